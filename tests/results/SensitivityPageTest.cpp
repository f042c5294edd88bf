// SPDX-License-Identifier: GPL-3.0-or-later
// The "Känslighet" page of the life-cycle window: the span field through real keys, the
// tornado's order, the table and break-even lines of each choice, following the window's
// period, and the open project left as it was.
#include "results/SensitivityPage.h"
#include "CoreTestUtil.h"
#include "TestDocument.h"
#include "core/CostCalculation.h"
#include "core/NumberFormat.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
#include "model/SensitivityTable.h"
#include "platform/testing/Doubles.h"
#include "results/LifeCycleWindow.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

namespace {

// The name "LED" set here is what the third measure choice is later expected to spell out, "ΔLCC
// för Alternativ 2: LED mot alternativ 1". Messages from the calculation go to a local recorder
// and are dropped with it.
ProjectRecord calculatedComparative() {
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(2).setAltName(QStringLiteral("LED"));
    platform::testing::RecordingMessageBox msgs;
    calculateCosts(rec, msgs);
    return rec;
}

// Replaces the focused field's text by typing, as a user does.
void retype(const QString& text) {
    // The caller must have put the focus in a line edit. A failed QVERIFY returns from this helper
    // only, so the calling test still runs on to its own checks.
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(field);
    field->selectAll();
    // The field is emptied and filled key by key, so the page meets every text on the way: "95"
    // passes through "9", which is a valid span in itself.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test slot. The tests share the global test
// document and settings, so each one starts from the same comparative project. A test declares its
// ScopedTestServices before its window, so that the window is destroyed first and has the services
// for its whole life.
class SensitivityPageTest : public QObject {
    Q_OBJECT

    ProjectRecord savedRecord_;
    // Taken in init() before the globals are overwritten, and put back in cleanup().
    SettingsRecord savedSettings_;

private slots:
    void init() {
        savedRecord_ = testDocument().record();
        savedSettings_ = settingsRecord();
        testDocument().record() = calculatedComparative();
        // Several tests type a span of their own, yet others expect a new window to open at 20 %,
        // so the starting values must not depend on the order of the tests.
        settingsRecord().setBuiltInDefaults();
        // The document holds data beside the record, such as the 100 000 h life set below. It must
        // not carry over to the project just put in.
        testDocument().clearData();
        LifeCycleWindow::optionsFile()->remove(QLatin1String(LifeCycleWindow::kCo2FactorKey));
    }
    void cleanup() {
        // The handler set by the print test captures that test's local variables by reference. It
        // has to be taken away here, which also happens when the test returned early on a failure.
        LifeCycleWindow::setPrintHandler({});
        testDocument().record() = savedRecord_;
        settingsRecord() = savedSettings_;
        testDocument().clearData();
    }

    // The what-if cases are those of the life the project keeps above the record's 65 535 h,
    // the light source life factor scaling that life.
    void casesUseTheProjectsLightSourceLife() {
        ScopedTestServices services;
        // The record holds its largest value, and the document's own data the real life of system
        // 1. Only a calculation that is given the document's lives can see the 100 000 h.
        testDocument().record().syst(1).setLampLife(kRecordLampLifeLimit);
        testDocument().data().setLampLife(1, 100000);
        LifeCycleWindow w(testDocument());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.pages->setCurrentWidget(w.sensitivityPage);
        // Forms the figures at once, so the result can be read without waiting for the event loop.
        w.sensitivityPage->ensureCalculated();
        const SensitivityResult& shown = w.sensitivityPage->result();
        // Options and span are taken from the page's own result, so the lamp lives are the only
        // input left that could make the two differ.
        const SensitivityResult expected = calculateSensitivity(
            testDocument().record(), shown.options, shown.span, testDocument().lampLives());
        const SensitivityResult recordOnly =
            calculateSensitivity(testDocument().record(), shown.options, shown.span);
        ASSERT_FALSE(shown.rows.empty());
        const auto lcc = [](const SensitivityResult& r, std::size_t row) {
            return r.rows[row].high.result->units[0].figures.lcc;
        };
        for (std::size_t row = 0; row < shown.rows.size(); ++row)
            QCOMPARE(lcc(shown, row), lcc(expected, row));
        // Guards the loop above: if 100 000 h and 65 535 h gave the same LCC, the comparison would
        // pass even for a page that ignored the document's lives.
        QVERIFY(lcc(shown, 0) != lcc(recordOnly, 0));
        w.close();
    }

    void spanFieldTakesKeysAndRefusesOutside1To90() {
        ScopedTestServices services;
        {
            // The inner block ends this window before the next one is made, so the last check
            // reads a value that was kept and not one still on screen.
            LifeCycleWindow w(testDocument());
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
            QTRY_COMPARE(w.pages->currentWidget(), w.sensitivityPage);
            SensitivityPage& page = *w.sensitivityPage;
            QCOMPARE(page.spanEdit->text(), QStringLiteral("20"));
            QCOMPARE(page.result().span, 20.0);

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), page.spanEdit);
            // The letter is refused with one beep while both digits go in, giving 35. The result
            // follows while typing, before the field is left.
            retype(QStringLiteral("3x5"));
            QCOMPARE(page.spanEdit->text(), QStringLiteral("35"));
            QCOMPARE(services.beeper.count, 1);
            QCOMPARE(page.result().span, 35.0);
            QCOMPARE(page.sensitivityTable->horizontalHeaderItem(0)->text(),
                     QStringLiteral("Lågt (-35 %)"));

            // Not the figures of the 9 typed on the way: none, the refusal in their place.
            const QString refusal = QStringLiteral("Variationen skall vara mellan 1 och 90 %!");
            retype(QStringLiteral("95"));
            // The 9 lies within 1 to 90 and would give figures, but the 95 does not, so the rows,
            // the table and the chart's series must all be emptied again.
            QVERIFY(page.result().rows.empty());
            QCOMPARE(page.sensitivityTable->rowCount(), 0);
            QCOMPARE(page.chart().title(), refusal);
            QVERIFY(page.chart().series().isEmpty());
            QCOMPARE(page.spanEdit->accessibleDescription(), refusal);
            // Typing only shows the refusal on the page. The message box comes when the field is
            // left, and the focus then stays in the field, which the next retype() relies on.
            QTest::keyClick(page.spanEdit, Qt::Key_Tab);
            QTRY_COMPARE(services.messages.texts, QStringList{refusal});
            QVERIFY(page.spanEdit->hasFocus());
            retype(QStringLiteral("0"));
            QTest::keyClick(page.spanEdit, Qt::Key_Tab);
            QTRY_COMPARE(services.messages.texts.size(), 2);
            retype(QStringLiteral("12.5"));
            QTest::keyClick(page.spanEdit, Qt::Key_Tab);
            // Gives a late message time to turn up. A QTRY_COMPARE on the count would pass at
            // once, since it is already 2.
            QTest::qWait(10);
            QCOMPARE(services.messages.texts.size(), 2);
            QVERIFY(!page.spanEdit->hasFocus());
            QCOMPARE(page.result().span, 12.5);
            QCOMPARE(page.spanEdit->accessibleDescription(), QString());
            w.close();
        }
        // Kept for the next window, as the window's other fields.
        LifeCycleWindow next(testDocument());
        QCOMPARE(next.sensitivityPage->spanEdit->text(), QStringLiteral("12.5"));
    }

    // Alt+U clicks the print button without taking the focus from the field: a span half
    // typed ("95", after the 9 was taken) is refused with its message, not printed as ±9 %.
    // So is a period half typed, which the page's figures are made from too.
    void halfTypedSpanIsNotPrinted() {
        ScopedTestServices services;
        LifeCycleWindow w(testDocument());
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        QStringList printed;
        // Stands in for real printing: the title comes first in the list, followed by the lines
        // the page would print. An empty list therefore means that nothing was printed.
        LifeCycleWindow::setPrintHandler([&](QWidget*, const QString& title, const auto&) {
            printed = QStringList{title} + w.sensitivityPage->printedLines();
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(w.pages->currentWidget(), w.sensitivityPage);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w.sensitivityPage->spanEdit);

        retype(QStringLiteral("95"));
        QTest::keyClick(w.sensitivityPage->spanEdit, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(services.messages.texts,
                     QStringList{QStringLiteral("Variationen skall vara mellan 1 och 90 %!")});
        QVERIFY(printed.isEmpty());
        QVERIFY(w.sensitivityPage->spanEdit->hasFocus());

        // Typed without clearing the field, so the refusal must have left the old text selected.
        // With the cursor merely at its end the text would become "9545" and be refused again.
        QTest::keyClicks(w.sensitivityPage->spanEdit, QStringLiteral("45"));
        QTest::keyClick(w.sensitivityPage->spanEdit, Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(!printed.isEmpty());
        QCOMPARE(printed.first(), QStringLiteral("Lumora - Känslighet"));
        QVERIFY2(printed.contains(QStringLiteral("Variation: ±45 %")),
                 qPrintable(printed.join('|')));
        QCOMPARE(w.sensitivityPage->result().span, 45.0);

        // Emptied so that the last check speaks of the second attempt alone.
        printed.clear();
        w.yearsEdit->setFocus();
        // The period passes through 1 and 10, both valid, before 101 exceeds the limit of 100. The
        // span is still a good 45, so the empty rows come from the period.
        retype(QStringLiteral("101"));
        QVERIFY(w.sensitivityPage->result().rows.empty());
        QTest::keyClick(w.yearsEdit, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(services.messages.texts.size(), 2);
        QCOMPARE(services.messages.texts[1],
                 QStringLiteral("Analysperioden skall vara mellan 1 och 100 år!"));
        QVERIFY(printed.isEmpty());
        w.close();
    }

    // The bars run from the largest swing on top down to the smallest; the table keeps the
    // factors in their fixed order with the base in the middle.
    void tornadoAndTableOfEachChoice() {
        ScopedTestServices services;
        LifeCycleWindow w(testDocument());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.pages->setCurrentWidget(w.sensitivityPage);
        SensitivityPage& page = *w.sensitivityPage;
        QTRY_VERIFY(!page.result().rows.empty());
        QCOMPARE(page.measureCombo->count(), 3);
        QCOMPARE(page.measureCombo->itemText(0), QStringLiteral("LCC för Alternativ 1"));
        QCOMPARE(page.measureCombo->itemText(2),
                 QStringLiteral("ΔLCC för Alternativ 2: LED mot alternativ 1"));

        // Each round after the first presses Down once, so the combo box steps through LCC of
        // alternative 1, LCC of alternative 2 and the difference between them.
        for (int choice = 0; choice < 3; ++choice) {
            page.measureCombo->setFocus();
            if (choice > 0)
                QTest::keyClick(page.measureCombo, Qt::Key_Down);
            QCOMPARE(page.measureCombo->currentIndex(), choice);
            const SensitivityMeasure m = page.measure();
            const std::vector<TornadoBar> bars = tornadoBars(page.result(), m);
            auto* axis = qobject_cast<QBarCategoryAxis*>(page.chart().axes(Qt::Vertical).value(0));
            QVERIFY(axis);
            const QStringList categories = axis->categories();
            QCOMPARE(categories.size(), kSensitivityFactorCount);
            // Bottom to top: the last category is the largest swing.
            for (int i = 0; i < kSensitivityFactorCount; ++i)
                QCOMPARE(categories[kSensitivityFactorCount - 1 - i],
                         sensitivityFactorInfo(bars[std::size_t(i)].factor).label);
            // The loop compares the axis with tornadoBars() only. This checks that the function
            // itself puts a larger swing first.
            QVERIFY(bars.front().swing >= bars.back().swing);

            QCOMPARE(page.sensitivityTable->rowCount(), kSensitivityFactorCount);
            QCOMPARE(page.sensitivityTable->verticalHeaderItem(0)->text(),
                     QStringLiteral("Energipris"));
            // Low, base and high make three columns; a difference between alternatives has two
            // more.
            QCOMPARE(page.sensitivityTable->columnCount(), m.delta ? 5 : 3);
            // The base does not depend on the factor varied, so one row serves as a sample, and
            // the chart's title must end with the same rounded amount.
            const QString base = formatFixed(*measureOf(page.result().base, m), 0, 0);
            QCOMPARE(page.sensitivityTable->item(3, 1)->text(), base);
            QVERIFY(page.chart().title().endsWith(base + QStringLiteral(" kr")));
        }
        QCOMPARE(page.breakEvenLabel->text(), breakEvenLines(page.result()).join(u'\n'));
        // Alternative 2 costs more to install but draws less: 10 x 31 W against 10 x 2 x 45 W,
        // even before its saving factor. A higher energy price therefore speaks for it, hence
        // "över".
        QVERIFY(page.breakEvenLabel->text().startsWith(
            QStringLiteral("Alternativ 2 lönar sig vid energipris över ")));
        QVERIFY(services.messages.texts.isEmpty());
        w.close();
    }

    // At the window's first size every factor's name stands beside its bar: the category axis
    // leaves out labels that have no room.
    void everyFactorIsLabelledAtTheFirstSize() {
        ScopedTestServices services;
        LifeCycleWindow w(testDocument());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.pages->setCurrentWidget(w.sensitivityPage);
        SensitivityPage& page = *w.sensitivityPage;
        QTRY_VERIFY(!page.result().rows.empty());
        // Collects the visible texts of the chart's scene and returns the factor names not among
        // them. Whole texts are compared, so a shortened label counts as missing too.
        const auto unlabelled = [&page] {
            QStringList shown;
            for (QGraphicsItem* item : page.chart().scene()->items())
                if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                    shown << text->toPlainText();
            QStringList missing;
            for (int f = 0; f < kSensitivityFactorCount; ++f)
                if (const QString label = sensitivityFactorInfo(SensitivityFactor(f)).label;
                    !shown.contains(label))
                    missing << label;
            return missing;
        };
        // The chart lays out its axes on a later turn of the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(unlabelled().isEmpty(), 5000);
        w.close();
    }

    // The page follows the window's period and increase, and never writes the open project.
    void followsTheWindowAndLeavesTheProjectAsItWas() {
        // A copy made before the window opens, used both to calculate the expected figures and to
        // show at the end that the project is unchanged.
        const ProjectRecord before = testDocument().record();
        ScopedTestServices services;
        LifeCycleWindow w(testDocument());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Not shown yet: nothing formed.
        QVERIFY(w.sensitivityPage->result().rows.empty());
        // Both fields are changed while the page is still hidden, so its first calculation has to
        // pick up values typed earlier.
        w.yearsEdit->setFocus();
        retype(QStringLiteral("35"));
        w.escalationEdit->setFocus();
        retype(QStringLiteral("-3"));
        w.pages->setCurrentWidget(w.sensitivityPage);
        QTRY_COMPARE(w.sensitivityPage->result().options.years, 35);
        QCOMPARE(w.sensitivityPage->result().options.escalation, -3.0);
        const SensitivityResult expected = calculateSensitivity(before, {35, -3, std::nullopt}, 20);
        // Index 1 is alternative 2, in the high case of the third factor. The expected figures use
        // the span of 20 % that the window opens with.
        QCOMPARE(w.sensitivityPage->result().rows[2].high.result->units[1].figures.lcc,
                 expected.rows[2].high.result->units[1].figures.lcc);
        w.sensitivityPage->spanEdit->setFocus();
        retype(QStringLiteral("60"));
        QVERIFY(testDocument().record() == before);
        w.close();
    }
};

// Supplies main() with an application object and runs the private slots. The class is declared in
// a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(SensitivityPageTest)
#include "SensitivityPageTest.moc"
