// The life-cycle cost window: first field values, typing into the fields with real keys,
// refusals on leaving a field, the kept emission factor, the chart, and the project file.
#include "results/LifeCycleWindow.h"
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "core/NumberFormat.h"
#include "dialogs/FilteredEdit.h"
#include "core/SettingsRecord.h"
#include "platform/testing/Doubles.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

namespace {

ProjectRecord calculatedComparative() {
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(1).setAltName(QStringLiteral("Lysrör"));
    rec.syst(2).setAltName(QStringLiteral("LED"));
    platform::testing::RecordingMessageBox msgs;
    calculateCosts(rec, msgs);
    return rec;
}

// Replaces the field's text by typing, as a user does: focus, select all, keys.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The cell of the row with `label` in the column of unit `column`.
QString cell(const QTableWidget* table, const QString& label, int column) {
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->verticalHeaderItem(r)->text() == label)
            return table->item(r, column)->text();
    qWarning("no row %s", qPrintable(label));
    return {};
}

void clearOptions() {
    LifeCycleWindow::optionsFile()->remove(QLatin1String(LifeCycleWindow::kCo2FactorKey));
}

} // namespace

class LifeCycleWindowTest : public QObject {
    Q_OBJECT

    ProjectRecord savedRecord_;
    SettingsRecord savedSettings_;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        savedRecord_ = projectRecord();
        savedSettings_ = settingsRecord();
        projectRecord() = calculatedComparative();
        settingsRecord().setBuiltInDefaults();
        settingsRecord().setEnergyPriceRise(2);
        clearOptions();
    }
    void cleanup() {
        projectRecord() = savedRecord_;
        settingsRecord() = savedSettings_;
        clearOptions();
    }

    void firstValuesAndFigures() {
        projectRecord().syst(2).setWriteOff(25);
        LifeCycleWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Livscykelkostnad"));
        QCOMPARE(w.yearsEdit->text(), QStringLiteral("25"));
        QCOMPARE(w.escalationEdit->text(), QStringLiteral("2.00"));
        QCOMPARE(w.co2Edit->text(), QString());
        QCOMPARE(w.resultTable->columnCount(), 2);
        QCOMPARE(w.resultTable->horizontalHeaderItem(1)->text(),
                 QStringLiteral("Alternativ 2: LED"));
        const LifeCycleResult r = calculateLifeCycle(projectRecord(), {25, 2, std::nullopt});
        QCOMPARE(cell(w.resultTable, QStringLiteral("Livscykelkostnad (LCC), kr"), 1),
                 formatFixed(r.units[1].figures.lcc, 0, 0));
        QCOMPARE(cell(w.resultTable, QStringLiteral("CO₂ per år, ton"), 0), kCo2NotGiven);
        QCOMPARE(cell(w.resultTable, QStringLiteral("Skillnad i LCC mot alternativ 1, kr"), 0),
                 QString());
    }

    void typedFieldsRecalculateAtOnce() {
        ScopedTestServices services;
        LifeCycleWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        typeInto(w.yearsEdit, QStringLiteral("3x0"));
        QCOMPARE(w.yearsEdit->text(), QStringLiteral("30"));
        QCOMPARE(services.beeper.count, 1); // the letter dropped with a beep
        QCOMPARE(w.result().options.years, 30);

        typeInto(w.escalationEdit, QStringLiteral("3,5"));
        QCOMPARE(w.escalationEdit->text(), QStringLiteral("3.5"));
        QCOMPARE(w.result().options.escalation, 3.5);

        typeInto(w.co2Edit, QStringLiteral("0.05"));
        QTest::keyClick(w.co2Edit, Qt::Key_Tab);
        QVERIFY(services.messages.texts.isEmpty());
        const LifeCycleResult r = calculateLifeCycle(projectRecord(), {30, 3.5, 0.05});
        QCOMPARE(cell(w.resultTable, QStringLiteral("Livscykelkostnad (LCC), kr"), 0),
                 formatFixed(r.units[0].figures.lcc, 0, 0));
        QCOMPARE(cell(w.resultTable, QStringLiteral("CO₂ per år, ton"), 0), QStringLiteral("0.09"));
        QCOMPARE(cell(w.resultTable, QStringLiteral("CO₂ under 30 år, ton"), 0),
                 QStringLiteral("2.70"));
        QCOMPARE(cell(w.resultTable, QStringLiteral("Diskonterad återbetalningstid, år"), 1),
                 formatFixed(*r.comparisons[0].discountedPayback, 0, 1));
        w.close();
    }

    void leavingAFieldWithAValueItDoesNotTake_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lastTaken"); // the text the figures stay at
        QTest::newRow("no years") << "yearsEdit"
                                  << ""
                                  << "Felaktig eller ingen inmatning!"
                                  << "20";
        QTest::newRow("0 years") << "yearsEdit"
                                 << "0"
                                 << "Analysperioden skall vara mellan 1 och 100 år!"
                                 << "20";
        QTest::newRow("101 years") << "yearsEdit"
                                   << "101"
                                   << "Analysperioden skall vara mellan 1 och 100 år!"
                                   << "10";
        QTest::newRow("two points") << "escalationEdit"
                                    << "1.2.3"
                                    << "Felaktig eller ingen inmatning!"
                                    << "1.2";
        QTest::newRow("over 100 %") << "escalationEdit"
                                    << "150"
                                    << "Energiprisökningen skall vara mellan 0 och 100 %!"
                                    << "15";
        QTest::newRow("factor 12") << "co2Edit"
                                   << "12"
                                   << "Emissionsfaktorn skall vara mellan 0 och 10 kg CO₂/kWh!"
                                   << "1";
    }
    void leavingAFieldWithAValueItDoesNotTake() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, lastTaken);
        ScopedTestServices services;
        LifeCycleWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* edit = w.findChild<FilteredEdit*>(field);
        QVERIFY(edit);
        QStringList texts{w.yearsEdit->text(), w.escalationEdit->text(), w.co2Edit->text()};
        texts[field == "yearsEdit" ? 0 : field == "escalationEdit" ? 1 : 2] = lastTaken;
        const LifeCycleResult kept =
            calculateLifeCycle(projectRecord(), lifeCycleOptionsFrom(texts[0], texts[1], texts[2]));

        typeInto(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_COMPARE(services.messages.texts, QStringList{message});
        QVERIFY(edit->hasFocus()); // back in the field
        // Every keystroke that left a value it takes recalculated; those figures stay.
        QCOMPARE(w.result().units[0].figures.lcc, kept.units[0].figures.lcc);
        QCOMPARE(w.result().units[0].co2PerYear, kept.units[0].co2PerYear);

        // Corrected, the field lets the focus go.
        typeInto(edit, QStringLiteral("7"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::qWait(10);
        QCOMPARE(services.messages.texts.size(), 1);
        QVERIFY(!edit->hasFocus());
        w.close();
    }

    void emissionFactorIsKeptForTheNextWindow() {
        ScopedTestServices services;
        {
            LifeCycleWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            typeInto(w.co2Edit, QStringLiteral("0.12"));
            w.close();
        }
        {
            LifeCycleWindow w;
            QCOMPARE(w.co2Edit->text(), QStringLiteral("0.12"));
            QCOMPARE(cell(w.resultTable, QStringLiteral("CO₂ per år, ton"), 0),
                     QStringLiteral("0.22")); // 1800 kWh * 0.12
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // Cleared: no factor given, and none kept.
            typeInto(w.co2Edit, QString());
            QCOMPARE(cell(w.resultTable, QStringLiteral("CO₂ per år, ton"), 0), kCo2NotGiven);
            w.close();
        }
        QVERIFY(!LifeCycleWindow::optionsFile()->contains(
            QLatin1String(LifeCycleWindow::kCo2FactorKey)));
        // A factor the window would refuse is not offered.
        LifeCycleWindow::optionsFile()->setValue(QLatin1String(LifeCycleWindow::kCo2FactorKey),
                                                 QStringLiteral("abc"));
        LifeCycleWindow w;
        QCOMPARE(w.co2Edit->text(), QString());
        QVERIFY(services.messages.texts.isEmpty());
    }

    void chartShowsEveryUnitAndThePayOff() {
        LifeCycleWindow w;
        const QList<QAbstractSeries*> series = w.chartView->chart()->series();
        QCOMPARE(series.size(), 3);
        auto* first = qobject_cast<QLineSeries*>(series[0]);
        QVERIFY(first);
        QCOMPARE(first->count(), 21); // years 0..20
        QCOMPARE(first->at(20).y(), w.result().units[0].figures.lcc);
        auto* crossing = qobject_cast<QScatterSeries*>(series[2]);
        QVERIFY(crossing);
        QCOMPARE(crossing->count(), 1);
        QCOMPARE(crossing->at(0).x(), *w.result().comparisons[0].discountedPayback);
    }

    void refreshFollowsTheProject() {
        LifeCycleWindow w;
        const double before = w.result().units[0].figures.lcc;
        projectRecord().syst(1).setEnergyPrice(1.2);
        platform::testing::RecordingMessageBox msgs;
        calculateCosts(projectRecord(), msgs);
        w.refresh();
        QVERIFY(w.result().units[0].figures.lcc > before);
    }

    void savedProjectIsTheSameWithTheWindow() {
        QTemporaryDir dir;
        const QString without = dir.filePath("without.LM1");
        const QString with = dir.filePath("with.LM1");
        writeProjectFile(without, projectRecord());
        {
            ScopedTestServices services;
            LifeCycleWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            typeInto(w.yearsEdit, QStringLiteral("40"));
            typeInto(w.escalationEdit, QStringLiteral("4"));
            typeInto(w.co2Edit, QStringLiteral("0.3"));
            QTest::keyClick(w.co2Edit, Qt::Key_Tab);
            w.close();
        }
        writeProjectFile(with, projectRecord());
        QFile a(without), b(with);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }
};

QTEST_MAIN(LifeCycleWindowTest)
#include "LifeCycleWindowTest.moc"
