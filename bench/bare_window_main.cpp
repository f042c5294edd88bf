// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt program with what every document program
// has (menu bar, toolbar, status bar, MDI area), shown maximized, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

// Builds the window on the stack, shows it and hands control to the event loop until the window is
// closed. Its 30 menu items and 8 toolbar buttons are real actions with texts, but nothing is
// connected to them, so choosing one has no effect. The application object comes before the window
// because Qt needs it before the first widget is made and until the last one is gone.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    // The main window takes ownership of its central widget, so nothing here deletes it.
    window.setCentralWidget(new QMdiArea(&window));
    for (const char* title : {"&File", "&Edit", "&Settings", "&Window", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 6; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon,
                                            QStyle::SP_DialogOpenButton,
                                            QStyle::SP_DialogSaveButton,
                                            QStyle::SP_FileDialogContentsView,
                                            QStyle::SP_FileDialogDetailedView,
                                            QStyle::SP_FileDialogListView,
                                            QStyle::SP_FileDialogInfoView,
                                            QStyle::SP_DialogCloseButton};
    for (QStyle::StandardPixmap icon : icons)
        tools->addAction(window.style()->standardIcon(icon), QStringLiteral("Command"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.showMaximized();
    return app.exec();
}
