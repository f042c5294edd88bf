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
    QVERIFY(!splash->Timer1->isActive()); // disabled until the start-up enables it
    splash->ShowStartup();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->HasPicture());
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash->Timer1->interval(), 3000);
    QVERIFY(splash->Timer1->isSingleShot());
    QVERIFY(splash->Timer1->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 10000);
}

void SplashTest::okClosesTheStartupWindowAtOnce() {
    SplashWindow splash;
    splash.ShowStartup();
    QTest::mouseClick(splash.BtnOK, Qt::LeftButton);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.Timer1->isActive());
}

void SplashTest::aboutRunsWithoutTimerUntilOk() {
    SplashWindow splash;
    bool sawItOpen = false;
    bool timerWasOff = false;
    bool openAfterStartupTime = false;
    QTimer::singleShot(0, &splash, [&] {
        sawItOpen = splash.isVisible() && splash.isModal();
        timerWasOff = !splash.Timer1->isActive();
        // Still there well after the start-up time would have run out; then OK.
        QTimer::singleShot(3500, &splash, [&] {
            openAfterStartupTime = splash.isVisible();
            QTest::mouseClick(splash.BtnOK, Qt::LeftButton);
        });
    });
    const int result = splash.ShowAbout();
    QVERIFY(sawItOpen);
    QVERIFY(timerWasOff);
    QVERIFY(openAfterStartupTime);
    QCOMPARE(result, int(QDialog::Accepted));
}

void SplashTest::truncatedPictureIsReportedNotShownGrey() {
    SplashWindow splash;
    const QByteArray good = SplashWindow::BuiltInPicture();
    splash.SetPicture(good.left(good.size() * 2 / 3));
    QVERIFY(!splash.HasPicture());
    QVERIFY(!splash.PictureError().isEmpty());
    QVERIFY(splash.Image1->pixmap().isNull());
    QCOMPARE(splash.Image1->text(), splash.PictureError());
    // A good picture afterwards replaces the message.
    splash.SetPicture(good);
    QVERIFY(splash.HasPicture());
    QVERIFY(splash.PictureError().isEmpty());
}

QTEST_MAIN(SplashTest)
#include "SplashWindowTest.moc"
