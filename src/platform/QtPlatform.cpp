// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPlatform.h"

#include "platform/Accessibility.h"
#include "platform/HelpWindow.h"
#include "platform/SwedishFileListModel.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStatusTipEvent>
#include <QWindow>

namespace lumora::platform {

namespace {

QPointer<QWidget>& mainWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The window a modal box belongs to: the modal dialog in front, else the active window,
// else the main window; never a window that closes by itself.
QWidget* ownerWindow() {
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && !closesByItself(*w))
            return w;
    return mainWindow().data();
}

class QtMessageBox : public IMessageBox {
public:
    void showMessage(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lumora"), messageBoxText(text),
                        QMessageBox::Ok, ownerWindow());
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        const ModalInFront inFront(box);
        box.exec();
    }
};

class QtBeep : public IBeep {
public:
    void beep() override { QApplication::beep(); }
};

class QtKeyState : public IKeyState {
public:
    bool capsLock() override { return x11CapsLock(); }
    bool canReadCapsLock() override { return x11CapsLockReadable(); }
};

class QtHelp : public IHelp {
public:
    void showContents() override {
        present();
        window_->showContents();
    }
    void showContext(int context) override {
        present();
        window_->showContext(context);
    }

private:
    void present() {
        if (!window_) {
            window_ = new HelpWindow; // top-level, so it is not hidden behind its caller
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, window_, &QObject::deleteLater);
        }
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        // Dialogs run modally and block every other window. Help asked for from inside one
        // is shown modal itself so that it can be read and closed.
        QWidget* modal = QApplication::activeModalWidget();
        const bool needModal = modal && modal != window_;
        const Qt::WindowModality wanted = needModal ? Qt::ApplicationModal : Qt::NonModal;
        if (window_->windowModality() != wanted) {
            window_->hide();
            window_->setWindowModality(wanted);
        }
        // Shown modal, it must not open beneath a window that stays on top (ModalInFront).
        const bool onTop = needModal && anotherWindowStaysOnTop(*window_);
        if (window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
            window_->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        window_->show();
        window_->raise();
        window_->activateWindow();
    }

    QPointer<HelpWindow> window_;
};

class QtFileDialogs : public IFileDialogs {
public:
    QString openFileName(QWidget* parent, const FileDialogOptions& o) override {
        QFileDialog dialog(parent ? parent : ownerWindow(), o.caption, o.folder, o.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // A name typed without its ending finds the file with it.
        if (!o.defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(o.defaultSuffix);
        if (!run(dialog, o))
            return {};
        return dialog.selectedFiles().value(0);
    }
    SaveChoice saveFileName(QWidget* parent, const FileDialogOptions& o) override {
        QFileDialog dialog(parent ? parent : ownerWindow(), o.caption, o.folder, o.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // platform::saveFileName adds the chosen filter's ending and asks in Swedish before a
        // file is replaced, for the name with its ending: the dialog does neither itself.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!run(dialog, o))
            return {};
        return {dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
    }

private:
    static bool run(QFileDialog& dialog, const FileDialogOptions& o) {
        // Our own dialog, not the desktop's, so that it speaks Swedish on any machine.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new SwedishFileListModel(&dialog));
        if (!o.selectedFilter.isEmpty())
            dialog.selectNameFilter(o.selectedFilter);
        if (!o.fileName.isEmpty())
            dialog.selectFile(o.fileName);
        const ModalInFront inFront(dialog);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Sees every event of the application. A key press is offered to the focus widget and then
// to its parents, each time through the application's filters, so one press is counted once
// by remembering the event until the next key event begins.
class InsertToggleFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Insert && event != counted_) {
                counted_ = event;
                flipInsertToggle();
            }
            break;
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
            counted_ = nullptr;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QEvent* counted_ = nullptr;
};

class HintRouter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StatusTip) {
            showHint(static_cast<QStatusTipEvent*>(event)->tip());
            return true;
        }
        // A dialog closing under the mouse gets no Leave event: its field's hint would stay.
        if (event->type() == QEvent::Hide && !event->spontaneous() &&
            qobject_cast<QDialog*>(watched) && static_cast<QWidget*>(watched)->isWindow())
            showHint(QString());
        // The hint is for those who never see the status bar too: a screen reader reads the
        // description of the control that takes the focus, a mouse shows its tooltip.
        if ((event->type() == QEvent::Polish || event->type() == QEvent::FocusIn) &&
            watched->isWidgetType())
            describeByHint(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString messageBoxText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

class QtDialogRunner : public IDialogRunner {
public:
    int exec(QDialog& dialog) override { return dialog.exec(); }
};

void installQtServices(QWidget* window) {
    static QtMessageBox messages;
    static QtBeep beeper;
    static QtKeyState keys;
    static QtHelp help;
    static QtFileDialogs files;
    static QtDialogRunner dialogs;
    mainWindow() = window;
    services() = Services{&messages, &beeper, &keys, &help, &files, &dialogs};
}

void installInsertToggle(QApplication& app) {
    static QPointer<InsertToggleFilter> filter;
    if (filter)
        return;
    filter = new InsertToggleFilter(&app);
    app.installEventFilter(filter);
}

void centreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

bool windowsCanStayOnTop(const QString& platformName) {
    return !platformName.startsWith(QLatin1String("wayland"));
}

void setStaysOnTop(QWidget& window, bool on) {
    Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow* native = window.windowHandle()) {
        window.overrideWindowFlags(flags);
        native->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
}

void installHintRouter(QApplication& app) {
    static QPointer<HintRouter> router;
    if (router)
        return;
    router = new HintRouter(&app);
    app.installEventFilter(router);
}

} // namespace lumora::platform

#include "QtPlatform.moc"
