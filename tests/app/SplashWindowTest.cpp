// The splash window: the start-up timer, About without a timer, and a damaged picture.

#include "app/SplashWindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace lumora;

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void startupTimerClosesTheWindow();
    void okClosesTheStartupWindowAtOnce();
    void aboutRunsWithoutTimerUntilOk();
    void truncatedPictureIsReportedNotShownGrey();
};

void SplashTest::startupTimerClosesTheWindow() {
    QPointer<SplashWindow> splash = new SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(!splash->closeTimer->isActive()); // disabled until the start-up enables it
    splash->showStartup();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->hasPicture());
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash->closeTimer->interval(), 3000);
    QVERIFY(splash->closeTimer->isSingleShot());
    QVERIFY(splash->closeTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 10000);
}

void SplashTest::okClosesTheStartupWindowAtOnce() {
    SplashWindow splash;
    splash.showStartup();
    QTest::mouseClick(splash.okButton, Qt::LeftButton);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.closeTimer->isActive());
}

void SplashTest::aboutRunsWithoutTimerUntilOk() {
    SplashWindow splash;
    bool sawItOpen = false;
    bool timerWasOff = false;
    bool openAfterStartupTime = false;
    QTimer::singleShot(0, &splash, [&] {
        sawItOpen = splash.isVisible() && splash.isModal();
        timerWasOff = !splash.closeTimer->isActive();
        // Still there well after the start-up time would have run out; then OK.
        QTimer::singleShot(3500, &splash, [&] {
            openAfterStartupTime = splash.isVisible();
            QTest::mouseClick(splash.okButton, Qt::LeftButton);
        });
    });
    const int result = splash.showAbout();
    QVERIFY(sawItOpen);
    QVERIFY(timerWasOff);
    QVERIFY(openAfterStartupTime);
    QCOMPARE(result, int(QDialog::Accepted));
}

void SplashTest::truncatedPictureIsReportedNotShownGrey() {
    SplashWindow splash;
    const QByteArray good = SplashWindow::builtInPicture();
    splash.setPicture(good.left(good.size() * 2 / 3));
    QVERIFY(!splash.hasPicture());
    QVERIFY(!splash.pictureError().isEmpty());
    QVERIFY(splash.pictureLabel->pixmap().isNull());
    QCOMPARE(splash.pictureLabel->text(), splash.pictureError());
    // A good picture afterwards replaces the message.
    splash.setPicture(good);
    QVERIFY(splash.hasPicture());
    QVERIFY(splash.pictureError().isEmpty());
}

QTEST_MAIN(SplashTest)
#include "SplashWindowTest.moc"
