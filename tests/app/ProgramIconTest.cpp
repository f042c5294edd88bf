// SPDX-License-Identifier: GPL-3.0-or-later
// Every window shows the program's own icon, not the toolkit's logo.

#include "app/ProgramIcon.h"
#include "TestDocument.h"
#include "app/MainWindow.h"

#include "results/BarChartWindow.h"
#include "results/LuminaireInfoWindow.h"
#include "results/ResultTableWindow.h"

#include "platform/testing/Doubles.h"

#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

namespace {

QImage picture(const QIcon& icon) {
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void iconIsDrawn();
    void windowsShowIt();
};

void ProgramIconTest::iconIsDrawn() {
    const QIcon icon = programIcon();
    for (int size : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // Not blank: the tile's corner is see-through, its middle is not.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

void ProgramIconTest::windowsShowIt() {
    const QImage ours = picture(programIcon());
    // The main window reads and writes its files in the working folder and may report a
    // missing one; the folder is put back only after the window is gone.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    struct FolderGuard {
        QString saved = QDir::currentPath();
        ~FolderGuard() { QDir::setCurrent(saved); }
    } guard;
    QVERIFY(QDir::setCurrent(folder.path()));
    ScopedTestServices services;
    MainWindow main(testDocument());
    main.show();
    const QImage qtLogo =
        picture(main.style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, &main));
    QVERIFY(ours != qtLogo);

    QDialog dialog(&main);
    QList<QWidget*> windows{&main, &dialog};
    for (QWidget* result : {static_cast<QWidget*>(new ResultTableWindow(testDocument())),
                            static_cast<QWidget*>(new BarChartWindow(testDocument())),
                            static_cast<QWidget*>(new LuminaireInfoWindow(testDocument()))}) {
        QMdiSubWindow* sub = main.findChild<QMdiArea*>()->addSubWindow(result);
        sub->show();
        windows << sub << result;
    }
    // The program sets its icon once the main window is on the screen: windows made before
    // and after both show it.
    installProgramIcon();
    QDialog later(&main);
    windows << &later;
    for (QWidget* window : windows) {
        const QImage shown = picture(window->windowIcon());
        QVERIFY2(shown == ours, window->metaObject()->className());
        QVERIFY2(shown != qtLogo, window->metaObject()->className());
    }
}

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
