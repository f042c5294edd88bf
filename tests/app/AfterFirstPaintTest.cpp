// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up work deferred until the main window was first drawn.

#include "app/AfterFirstPaint.h"

#include <QMainWindow>
#include <QPaintEvent>
#include <QTest>

using namespace lumora;

namespace {

// Counts its paint events, so a test can tell whether work ran before or after the first.
class PaintCounter : public QMainWindow {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        ++paints;
        QMainWindow::paintEvent(e);
    }
};

} // namespace

class AfterFirstPaintTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstPaint() {
        PaintCounter window;
        int runs = 0;
        int paintsWhenRun = -1;
        window.show();
        runAfterFirstPaint(window, [&] {
            ++runs;
            paintsWhenRun = window.paints;
        });
        QCOMPARE(runs, 0); // never inside the call itself
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsWhenRun >= 1);
        window.update();
        QTest::qWait(100);
        QCOMPARE(runs, 1);
    }

    void runsAfterTheLatestTimeWhenTheWindowIsNeverShown() {
        PaintCounter window;
        window.winId(); // a native window that is never exposed
        int runs = 0;
        runAfterFirstPaint(
            window, [&] { ++runs; }, 50);
        QTest::qWait(20);
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QTest::qWait(100);
        QCOMPARE(runs, 1);
    }

    // The splash window carries the rest of the start-up; closed before it was drawn, the
    // rest must still run.
    void runsWhenTheWindowIsGoneBeforeItWasDrawn() {
        auto* window = new PaintCounter;
        window->winId();
        int runs = 0;
        runAfterFirstPaint(
            *window, [&] { ++runs; }, 50);
        delete window;
        QTRY_COMPARE(runs, 1);
        QTest::qWait(100);
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(AfterFirstPaintTest)
#include "AfterFirstPaintTest.moc"
