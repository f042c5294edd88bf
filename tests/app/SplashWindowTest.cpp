// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: the start-up timer, About without a timer, and a damaged picture.

#include "app/SplashWindow.h"
#include "WidgetTestSupport.h"
#include "platform/testing/Doubles.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace lumora;
using lumora::testing::child;

namespace {
// The lookup goes by object name, so renaming the timer in the window breaks these tests although
// the program still works.
QTimer* closeTimer(const SplashWindow& w) {
    return child<QTimer>(&w, "closeTimer");
}
QPushButton* okButton(const SplashWindow& w) {
    return child<QPushButton>(&w, "okButton");
}
} // namespace

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void startupTimerClosesTheWindow();
    void okClosesTheStartupWindowAtOnce();
    void aboutRunsWithoutTimerUntilOk();
    void truncatedPictureIsReportedNotShownGrey();
};

void SplashTest::startupTimerClosesTheWindow() {
    // The window deletes itself when it closes, so it must live on the heap. The QPointer turns
    // null at that moment, which lets the last line prove both closing and deletion.
    QPointer<SplashWindow> splash = new SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(!closeTimer(*splash)->isActive()); // disabled until the start-up enables it
    splash->showStartup();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->hasPicture());
    QVERIFY(!child<QLabel>(splash, "licenseLabel")->isVisible()); // About only
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(closeTimer(*splash)->interval(), 3000);
    QVERIFY(closeTimer(*splash)->isSingleShot());
    QVERIFY(closeTimer(*splash)->isActive());
    // Keeps the event loop running while it waits. The limit of 10 s leaves ample room for the 3 s
    // timer on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 10000);
}

// Here the window is on the stack and does not delete itself, so its state can still be read after
// the click. The timer must stop too, not just the window hide.
void SplashTest::okClosesTheStartupWindowAtOnce() {
    SplashWindow splash;
    splash.showStartup();
    QTest::mouseClick(okButton(splash), Qt::LeftButton);
    QVERIFY(!splash.isVisible());
    QVERIFY(!closeTimer(splash)->isActive());
}

// showAbout blocks until the dialog ends, so the checks run from timers inside its event loop.
// They only set flags, because a failing QVERIFY in a lambda would leave just the lambda and the
// dialog would stay open.
void SplashTest::aboutRunsWithoutTimerUntilOk() {
    // Centred on its owner with the licence line it shows only as About.
    QWidget owner;
    // With this geometry the owner's centre is (599, 499). The check below allows a total offset
    // of 2 pixels, as whole-pixel centring can round either way.
    owner.setGeometry(100, 100, 1000, 800);
    owner.show();
    SplashWindow splash(&owner);
    bool sawItOpen = false;
    bool timerWasOff = false;
    bool licenceShown = false;
    bool openAfterStartupTime = false;
    bool centred = false;
    // Queued before showAbout and delivered as soon as the dialog's own loop starts.
    QTimer::singleShot(0, &splash, [&] {
        sawItOpen = splash.isVisible() && splash.isModal();
        timerWasOff = !closeTimer(splash)->isActive();
        licenceShown = child<QLabel>(&splash, "licenseLabel")->isVisible() &&
                       child<QLabel>(&splash, "licenseLabel")->text().contains("GPL-3.0-or-later");
        // Still there well after the start-up time would have run out; then OK.
        QTimer::singleShot(3500, &splash, [&] {
            // Reached 3500 ms after the first checks, 500 ms more than the start-up interval of
            // 3000 ms.
            openAfterStartupTime = splash.isVisible();
            centred =
                (splash.geometry().center() - owner.geometry().center()).manhattanLength() <= 2;
            // This click is what ends exec; without it showAbout would never return.
            QTest::mouseClick(okButton(splash), Qt::LeftButton);
        });
    });
    // About runs through the dialog runner; here the runner runs it for real.
    platform::testing::ScopedTestServices services;
    services.dialogs.scripts.push_back([](QDialog& d) { return d.exec(); });
    const int result = splash.showAbout();
    QCOMPARE(services.dialogs.shown, QStringList{"SplashWindow"});
    QVERIFY(sawItOpen);
    QVERIFY(timerWasOff);
    QVERIFY(licenceShown);
    QVERIFY(centred);
    QVERIFY(openAfterStartupTime);
    QCOMPARE(result, int(QDialog::Accepted));
}

void SplashTest::truncatedPictureIsReportedNotShownGrey() {
    SplashWindow splash;
    const QByteArray good = SplashWindow::builtInPicture();
    // Keeps the first two thirds, so 900 bytes would become 600. The beginning is intact and only
    // the end is missing, the case where a decoder could deliver a half-filled image.
    splash.setPicture(good.left(good.size() * 2 / 3));
    QVERIFY(!splash.hasPicture());
    QVERIFY(!splash.pictureError().isEmpty());
    QVERIFY(child<QLabel>(&splash, "pictureLabel")->pixmap().isNull());
    QCOMPARE(child<QLabel>(&splash, "pictureLabel")->text(), splash.pictureError());
    // A good picture afterwards replaces the message.
    splash.setPicture(good);
    QVERIFY(splash.hasPicture());
    QVERIFY(splash.pictureError().isEmpty());
}

QTEST_MAIN(SplashTest)
#include "SplashWindowTest.moc"
