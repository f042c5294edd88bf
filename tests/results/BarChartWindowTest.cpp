// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/BarChartWindow.h"
#include "TestDocument.h"
#include "core/ProjectRecord.h"
#include "platform/testing/Doubles.h"

#include <QPointer>
#include <QTest>

using namespace lumora;

// Tests the bar chart window on the shared test document: its title and least size, its deletion
// on closing, its painting and its help key. init() saves the document's record and gives two
// systems known costs, and cleanup() puts the record back, so no test sees another's changes.
// Windows built on the stack switch off deletion on close, because Qt must not delete an object it
// did not get from new.
class BarDiagramWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        saved_ = testDocument().record();
        auto h = testDocument().record().header();
        h.setAltNo(1);
        h.setSystNo(2);
        testDocument().record().syst(1).setTotalCost(47300);
        testDocument().record().syst(2).setTotalCost(12000);
    }
    void cleanup() { testDocument().record() = saved_; }

    void windowProperties() {
        BarChartWindow w(testDocument());
        w.setAttribute(Qt::WA_DeleteOnClose, false); // on the stack here
        QCOMPARE(w.windowTitle(), QString("Resultat från Ekonomikalkyl - Stapeldiagram"));
        QCOMPARE(w.minimumSize(), QSize(380, 270));
        // Asks for less than the minimum; Qt holds the size at 380 x 270 or more.
        w.resize(200, 100);
        QVERIFY(w.width() >= 380 && w.height() >= 270);
    }

    void closingDestroysIt() {
        QPointer<BarChartWindow> w = new BarChartWindow(testDocument());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        w->show();
        w->close();
        // Deletion on close is deferred to the event loop, so the pointer is polled while events
        // run and not read at once.
        QTRY_VERIFY(w.isNull());
    }

    void paintsTheChartAndRepaintsOnResize() {
        BarChartWindow w(testDocument());
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.resize(600, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage small = w.chart()->grab().toImage();
        // The white plot area is there: the frame's inside at the centre of the plot.
        const QPoint inside(small.width() * 15 / 100 + 5, small.height() * 15 / 100 + 5);
        QCOMPARE(QColor(small.pixel(inside)), QColor(Qt::white));
        w.resize(700, 500);
        const QImage large = w.chart()->grab().toImage();
        QCOMPARE(large.size(), w.chart()->size());
        QCOMPARE(QColor(large.pixel(large.width() * 15 / 100 + 5, large.height() * 15 / 100 + 5)),
                 QColor(Qt::white));
    }

    void f1OpensItsHelpContext() {
        platform::testing::ScopedTestServices services;
        BarChartWindow w(testDocument());
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        // Focus, and with it the key press below, needs an active window; being exposed is not
        // enough.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.chart()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(services.help.contexts, std::vector<int>{902});
    }

private:
    ProjectRecord saved_;
};

QTEST_MAIN(BarDiagramWindowTest)
#include "BarChartWindowTest.moc"
