// SPDX-License-Identifier: GPL-3.0-or-later
// The life-cycle cost window: first field values, typing into the fields with real keys,
// refusals on leaving a field, the kept emission factor, the chart, and the project file.
#include "results/LifeCycleWindow.h"
#include "CoreTestUtil.h"
#include "TestDocument.h"
#include "core/CostCalculation.h"
#include "core/NumberFormat.h"
#include "core/Overview.h"
#include "core/OverviewOutputs.h"
#include "core/ProjectData.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
#include "model/ChartPalette.h"
#include "platform/testing/Doubles.h"
#include "results/ChartExport.h"
#include "results/SensitivityPage.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <random>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

namespace {

// Tests the life-cycle cost window on the shared test document, mostly by typing real keys into
// its fields and reading the table, the chart and the stored terms. init() installs a calculated
// project with two alternatives and known settings, and cleanup() restores everything, including
// the options file and the print handler. typeInto() edits a field as a user would and cell()
// finds a figure by its row label. Expected figures come from calculateLifeCycle() called with the
// same record and options. Windows must be active before keys are sent, as typeInto() requires
// focus.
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
    // The field is emptied first and then filled one key at a time, so the window sees every text
    // on the way: typing 150 passes through the empty text, 1 and 15.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar c : text) // keys beyond ASCII (the typographic minus) as their text
        if (c.unicode() < 128)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The cell of the row with `label` in the column of unit `column`.
QString cell(const QTableWidget* table, const QString& label, int column) {
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->verticalHeaderItem(r)->text() == label)
            return table->item(r, column)->text();
    // A label that is not found gives a null text; the warning tells that apart from an empty
    // cell.
    qWarning("no row %s", qPrintable(label));
    return {};
}

void clearOptions() {
    // Removes the emission factor kept between windows. Called before and after each test, so that
    // a factor typed in one does not show up in the next.
    LifeCycleWindow::optionsFile()->remove(QLatin1String(LifeCycleWindow::kCo2FactorKey));
}

} // namespace

class LifeCycleWindowTest : public QObject {
    Q_OBJECT

    ProjectRecord savedRecord_;
    SettingsRecord savedSettings_;

private slots:
    void init() {
        savedRecord_ = testDocument().record();
        savedSettings_ = settingsRecord();
        testDocument().record() = calculatedComparative();
        // The rise of 2 % must be set after the defaults, which would otherwise overwrite it.
        settingsRecord().setBuiltInDefaults();
        settingsRecord().setEnergyPriceRise(2);
        clearOptions();
        testDocument().clearData();
    }
    void cleanup() {
        // A test's handler refers to its local variables, so it must be gone before the next test
        // can print.
        LifeCycleWindow::setPrintHandler({});
        testDocument().record() = savedRecord_;
        settingsRecord() = savedSettings_;
        clearOptions();
        testDocument().clearData();
    }

    void firstValuesAndFigures() {
        // The other system has a write-off of 20 years. The first period shown is the longest of
        // them, so 25 here.
        testDocument().record().syst(2).setWriteOff(25);
        LifeCycleWindow w(testDocument());
        QCOMPARE(w.windowTitle(), QStringLiteral("Livscykelkostnad"));
        QCOMPARE(w.yearsEdit->text(), QStringLiteral("25"));
        QCOMPARE(w.escalationEdit->text(), QStringLiteral("2.00"));
        QCOMPARE(w.co2Edit->text(), QString());
        QCOMPARE(w.resultTable->columnCount(), 2);
        QCOMPARE(w.resultTable->horizontalHeaderItem(1)->text(),
                 QStringLiteral("Alternativ 2: LED"));
        // The options are years, yearly price increase in percent and emission factor; nullopt
        // means that no factor was given, as the empty field does.
        const LifeCycleResult r =
            calculateLifeCycle(testDocument().record(), {25, 2, std::nullopt});
        QCOMPARE(cell(w.resultTable, kTermLcc, 1), formatFixed(r.units[1].figures.lcc, 0, 0));
        QCOMPARE(cell(w.resultTable, kTermCo2PerYear, 0), kCo2NotGiven);
        // The first alternative is the one the others are compared with, so it has no difference
        // of its own.
        QCOMPARE(cell(w.resultTable, kTermDeltaLcc, 0), QString());
    }

    // The light and LENI rows follow the figures when the project has light data and areas,
    // and are not there without them.
    void lightAndLeniRowsPerUnit() {
        {
            LifeCycleWindow w(testDocument());
            for (const QString& term : {kTermLuminousFlux, kTermEfficacy, kTermLeni})
                for (int r = 0; r < w.resultTable->rowCount(); ++r)
                    QVERIFY(w.resultTable->verticalHeaderItem(r)->text() != term);
        }
        ProjectData& data = testDocument().data();
        data.setLight(1, LightInput{{}, {}, 4000});
        data.setLight(2, LightInput{{}, {}, 3040});
        data.setRoom(1, RoomInput{{}, {}, {}, 50.0, {}, {}});
        data.setRoom(2, RoomInput{{}, {}, {}, 40.0, {}, {}});
        const ProjectRecord& rec = testDocument().record();
        // Built after the light and room data are stored, since the window reads them when it is
        // made.
        LifeCycleWindow w(testDocument());
        for (int k = 0; k < 2; ++k) {
            const auto s = rec.syst(k + 1);
            // Flux is the number of luminaires times the flux of one. Efficacy divides that by the
            // installed power, and LENI divides the yearly energy by the area, 50 for the first
            // unit and 40 for the second.
            const double flux = s.LumNo() * (k == 0 ? 4000.0 : 3040.0);
            QCOMPARE(cell(w.resultTable, kTermLuminousFlux, k), swedishNumber(flux, 0));
            QCOMPARE(cell(w.resultTable, kTermEfficacy, k), swedishNumber(flux / s.InstPower(), 0));
            QCOMPARE(cell(w.resultTable, kTermLeni, k),
                     swedishNumber(s.EnergyUse() / (k == 0 ? 50 : 40), 1));
        }
        QCOMPARE(cell(w.resultTable, kTermFluxRelative, 0), QStringLiteral("–"));
        // 3040 / 4000 = 0.76, shown as 76 without a unit. The first unit is the reference and has
        // a dash.
        QCOMPARE(cell(w.resultTable, kTermFluxRelative, 1), QStringLiteral("76"));
        QVERIFY(w.printedLines().join(u'\n').contains(kTermCostPerLight));
    }

    void typedFieldsRecalculateAtOnce() {
        ScopedTestServices services;
        LifeCycleWindow w(testDocument());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        typeInto(w.yearsEdit, QStringLiteral("3x0"));
        QCOMPARE(w.yearsEdit->text(), QStringLiteral("30"));
        QCOMPARE(services.beeper.count, 1); // the letter dropped with a beep
        QCOMPARE(w.result().options.years, 30);

        // A falling price keeps its sign, typed with either minus.
        typeInto(w.escalationEdit, QStringLiteral("-1"));
        QCOMPARE(w.escalationEdit->text(), QStringLiteral("-1"));
        QCOMPARE(w.result().options.escalation, -1.0);
        typeInto(w.escalationEdit, QString(QChar(0x2212)) + QStringLiteral("50"));
        QCOMPARE(w.escalationEdit->text(), QStringLiteral("-50"));
        QCOMPARE(w.result().options.escalation, -50.0);
        // At -50 % a year the 30 years in the window still cost less than 20 years at unchanged
        // prices, so a sign that was lost on the way would show.
        QVERIFY(w.result().units[0].figures.lcc <
                calculateLifeCycle(testDocument().record(), {20, 0, std::nullopt})
                    .units[0]
                    .figures.lcc);
        // Still the one beep from the letter: neither form of the minus may be treated as a
        // refused key.
        QCOMPARE(services.beeper.count, 1);

        typeInto(w.escalationEdit, QStringLiteral("3,5"));
        // A typed decimal comma is turned into a point in the field itself.
        QCOMPARE(w.escalationEdit->text(), QStringLiteral("3.5"));
        QCOMPARE(w.result().options.escalation, 3.5);

        typeInto(w.co2Edit, QStringLiteral("0.05"));
        QTest::keyClick(w.co2Edit, Qt::Key_Tab);
        // Tab leaves the field with a value it takes, so no message may come.
        QVERIFY(services.messages.texts.isEmpty());
        const LifeCycleResult r = calculateLifeCycle(testDocument().record(), {30, 3.5, 0.05});
        QCOMPARE(cell(w.resultTable, kTermLcc, 0), formatFixed(r.units[0].figures.lcc, 0, 0));
        // The label of this row contains the period, so it has to be built from the 30 years typed
        // above; with the first period the row would not be found.
        QCOMPARE(cell(w.resultTable, evenYearlyCostTerm(30), 1),
                 formatFixed(r.units[1].figures.eac, 0, 0));
        // 1800 kWh a year at 0.05 kg per kWh is 90 kg, or 0.09 ton. Over the 30 years that makes
        // 2.70 in the row below.
        QCOMPARE(cell(w.resultTable, kTermCo2PerYear, 0), QStringLiteral("0.09"));
        QCOMPARE(cell(w.resultTable, QStringLiteral("CO₂ under 30 år (ton)"), 0),
                 QStringLiteral("2.70"));
        QCOMPARE(cell(w.resultTable, kTermDiscountedPayback, 1),
                 formatFixed(*r.comparisons[0].discountedPayback, 0, 1));
        w.close();
    }

    // A text the field does not take stands for nothing: the field is marked, the figures
    // are withheld with its message in their place (not kept from a text typed on the way,
    // as "15" before "150"), and leaving the field brings the message.
    void aFieldWithATextItDoesNotTake_data() {
        // The name of the field is the object name that findChild() looks up; the message is the
        // one expected both in the chart title and in the message box.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("no years") << "yearsEdit"
                                  << ""
                                  << "Felaktig eller ingen inmatning!";
        // 0 and 101 lie next to the limits 1 and 100, so a limit that moved by one would be
        // noticed.
        QTest::newRow("0 years") << "yearsEdit"
                                 << "0"
                                 << "Analysperioden skall vara mellan 1 och 100 år!";
        QTest::newRow("101 years") << "yearsEdit"
                                   << "101"
                                   << "Analysperioden skall vara mellan 1 och 100 år!";
        QTest::newRow("two points") << "escalationEdit"
                                    << "1.2.3"
                                    << "Felaktig eller ingen inmatning!";
        QTest::newRow("over 100 %") << "escalationEdit"
                                    << "150"
                                    << "Energiprisökningen skall vara mellan -50 och 100 %!";
        QTest::newRow("below -50 %") << "escalationEdit"
                                     << "-51"
                                     << "Energiprisökningen skall vara mellan -50 och 100 %!";
        // The filter has to let a lone minus through, because it begins a valid number; it is
        // refused as an unfinished value instead.
        QTest::newRow("minus alone") << "escalationEdit"
                                     << "-"
                                     << "Felaktig eller ingen inmatning!";
        QTest::newRow("factor 12") << "co2Edit"
                                   << "12"
                                   << "Emissionsfaktorn skall vara mellan 0 och 10 kg CO₂/kWh!";
    }
    void aFieldWithATextItDoesNotTake() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ScopedTestServices services;
        LifeCycleWindow w(testDocument());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* edit = w.findChild<FilteredEdit*>(field);
        QVERIFY(edit);
        // Read before anything is typed, to recognise both the marking and its removal.
        const QColor plain = edit->palette().color(QPalette::Base);

        typeInto(edit, typed);
        // The text must stand as typed. Characters are filtered while typing, but a value out of
        // range is left for the user to correct.
        QCOMPARE(edit->text(), typed);
        QVERIFY(w.result().units.empty());
        QCOMPARE(w.resultTable->rowCount(), 0);
        QCOMPARE(w.chartView->chart()->title(), message);
        QVERIFY(w.chartView->chart()->series().isEmpty());
        QCOMPARE(edit->accessibleDescription(), message);
        QVERIFY(edit->palette().color(QPalette::Base) != plain);

        QTest::keyClick(edit, Qt::Key_Tab);
        // The message comes after the change of focus, through the event loop, so it is waited
        // for. The focus must then be back in the field.
        QTRY_COMPARE(services.messages.texts, QStringList{message});
        QVERIFY(edit->hasFocus()); // back in the field

        // Corrected, the figures are those of the text shown and the field lets the focus go.
        typeInto(edit, QStringLiteral("7"));
        QCOMPARE(edit->accessibleDescription(), QString());
        QCOMPARE(edit->palette().color(QPalette::Base), plain);
        // Options are read from the three texts as they now stand, so the figures checked below
        // belong to what the user sees and not to an earlier keystroke.
        const auto options =
            takenLifeCycleOptions(w.yearsEdit->text(), w.escalationEdit->text(), w.co2Edit->text());
        QVERIFY(options);
        const LifeCycleResult shown = calculateLifeCycle(testDocument().record(), *options);
        QCOMPARE(w.result().units[0].figures.lcc, shown.units[0].figures.lcc);
        QCOMPARE(w.result().units[0].co2PerYear, shown.units[0].co2PerYear);
        QCOMPARE(w.chartView->chart()->title(), QStringLiteral("Diskonterad ackumulerad kostnad"));
        QCOMPARE(cell(w.resultTable, kTermLcc, 0), formatFixed(shown.units[0].figures.lcc, 0, 0));
        QTest::keyClick(edit, Qt::Key_Tab);
        // Gives a late message time to arrive; without the wait the count below could be read too
        // early and pass.
        QTest::qWait(10);
        QCOMPARE(services.messages.texts.size(), 1);
        QVERIFY(!edit->hasFocus());
        w.close();
    }

    // The print button (Alt+U clicks it without taking the focus from the field) and "Spara
    // diagram" refuse a text the field does not take with its message, instead of printing
    // the figures of a text typed on the way; the corrected text is what is printed.
    void halfTypedValueIsNeitherPrintedNorSaved_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QString>("printedLine");
        // Each refused text has a beginning the field takes, such as 15 before 150, which is the
        // value that must not be printed. The last column also fixes the decimals on paper: 12 is
        // printed as 12.00 and 0.5 as 0.500.
        QTest::newRow("increase 150") << "escalationEdit"
                                      << "150"
                                      << "Energiprisökningen skall vara mellan -50 och 100 %!"
                                      << "12"
                                      << "Energiprisökning: 12.00 %/år";
        QTest::newRow("period 101") << "yearsEdit"
                                    << "101"
                                    << "Analysperioden skall vara mellan 1 och 100 år!"
                                    << "35"
                                    << "Analysperiod: 35 år";
        QTest::newRow("factor 12") << "co2Edit"
                                   << "12"
                                   << "Emissionsfaktorn skall vara mellan 0 och 10 kg CO₂/kWh!"
                                   << "0.5"
                                   << "Emissionsfaktor: 0.500 kg CO₂/kWh";
    }
    void halfTypedValueIsNeitherPrintedNorSaved() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, corrected);
        QFETCH(QString, printedLine);
        ScopedTestServices services;
        LifeCycleWindow w(testDocument());
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        QStringList printed;
        int jobs = 0;
        // Takes the place of real printing: counts the jobs and keeps the lines as they were at
        // that moment. It holds references to locals of this test, which cleanup() makes harmless
        // by removing it.
        LifeCycleWindow::setPrintHandler([&](QWidget*, const QString&, const auto&) {
            ++jobs;
            printed = w.printedLines();
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* edit = w.findChild<FilteredEdit*>(field);
        QVERIFY(edit);

        typeInto(edit, typed);
        QTest::keyClick(edit, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(services.messages.texts, QStringList{message});
        QCOMPARE(jobs, 0);
        // The refusal must bring the user back to the field at fault, with its text selected.
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), typed); // the next key replaces it
        // Alt+D is the key for saving the diagram; it must refuse with a second message.
        QTest::keyClick(edit, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(services.messages.texts.size(), 2);
        QCOMPARE(services.files.lastSave.caption, QString()); // no file asked for

        // Typed without clearing first: the refused text is still selected, so the first key
        // replaces it. typeInto() would hide a lost selection.
        QTest::keyClicks(edit, corrected);
        QCOMPARE(edit->text(), corrected);
        QTest::keyClick(edit, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(jobs, 1);
        QVERIFY2(printed.contains(printedLine), qPrintable(printed.join(u'\n')));
        // The accepted print adds no message to the two refusals.
        QCOMPARE(services.messages.texts.size(), 2);
        w.close();
    }

    void emissionFactorIsKeptForTheNextWindow() {
        ScopedTestServices services;
        {
            LifeCycleWindow w(testDocument());
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // The braces close and destroy this window before the next one is built, so the value
            // must have been stored somewhere outside it.
            typeInto(w.co2Edit, QStringLiteral("0.12"));
            w.close();
        }
        {
            LifeCycleWindow w(testDocument());
            QCOMPARE(w.co2Edit->text(), QStringLiteral("0.12"));
            QCOMPARE(cell(w.resultTable, kTermCo2PerYear, 0),
                     QStringLiteral("0.22")); // 1800 kWh * 0.12
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // Cleared: no factor given, and none kept.
            typeInto(w.co2Edit, QString());
            QCOMPARE(cell(w.resultTable, kTermCo2PerYear, 0), kCo2NotGiven);
            w.close();
        }
        // Clearing the field must remove the key from the options file, not store an empty text
        // under it.
        QVERIFY(!LifeCycleWindow::optionsFile()->contains(
            QLatin1String(LifeCycleWindow::kCo2FactorKey)));
        // A factor the window would refuse is not offered.
        LifeCycleWindow::optionsFile()->setValue(QLatin1String(LifeCycleWindow::kCo2FactorKey),
                                                 QStringLiteral("abc"));
        // The unusable text in the options file is passed over in silence: the field stays empty
        // and no message is shown, since the user has not typed anything.
        LifeCycleWindow w(testDocument());
        QCOMPARE(w.co2Edit->text(), QString());
        QVERIFY(services.messages.texts.isEmpty());
    }

    // One rule for the fields: what the user gives becomes the project's term, kept through
    // edits and a new window; a project with terms of its own never takes another's, and one
    // without follows the defaults (a period that follows its systems).
    // The building kind is chosen by keys in the field row and is the project's: an edit like
    // the terms, shown again when the window opens, and none by default.
    void buildingKindIsTheProjects() {
        ScopedTestServices services;
        int edits = 0;
        {
            LifeCycleWindow w(testDocument());
            connect(&w, &LifeCycleWindow::termsChanged, this, [&edits] { ++edits; });
            QCOMPARE(w.buildingKindCombo->currentText(), QStringLiteral("(ingen)"));
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // Alt+B must move the focus to the list. The key goes to whatever has the focus, as it
            // would for a user.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), w.buildingKindCombo);
            QTest::keyClick(w.buildingKindCombo, Qt::Key_Down);
            QTest::keyClick(w.buildingKindCombo, Qt::Key_Down);
            w.close();
        }
        // Two steps down are two changes, each reported once. They lead from no kind at all to the
        // second kind in the list.
        QCOMPARE(edits, 2);
        // The project holds the lower-case key, while the list shows the kind with a capital.
        QCOMPARE(testDocument().data().buildingKind(), QStringLiteral("skola"));
        LifeCycleWindow w(testDocument());
        QCOMPARE(w.buildingKindCombo->currentText(), QStringLiteral("Skola"));
        testDocument().clearData();
    }

    void givenValuesAreTheProjectsTerms() {
        ScopedTestServices services;
        int edits = 0;
        {
            LifeCycleWindow w(testDocument());
            connect(&w, &LifeCycleWindow::termsChanged, this, [&edits] { ++edits; });
            QCOMPARE(edits, 0); // showing the defaults is no edit
            QVERIFY(testDocument().data().isEmpty());
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            typeInto(w.escalationEdit, QStringLiteral("-2"));
            typeInto(w.co2Edit, QStringLiteral("0.1"));
            w.close();
        }
        // The exact number is left open, because each key typed can be an edit of its own.
        QVERIFY(edits > 0);
        const AnalysisTerms given = testDocument().data().analysis();
        QCOMPARE(given.escalation, -2.0);
        QCOMPARE(given.co2Factor, 0.1);
        // The span was never typed. The first value given stores the others as they are shown, so
        // the whole set of terms becomes the project's.
        QCOMPARE(given.span, 20.0);
        // The same project with a longer write-off and other defaults: its terms stay.
        testDocument().record().syst(1).setWriteOff(30);
        settingsRecord().setEnergyPriceRise(4);
        {
            LifeCycleWindow w(testDocument());
            QCOMPARE(w.yearsEdit->text(), QString::number(*given.years));
            QCOMPARE(w.escalationEdit->text(), QStringLiteral("-2.00"));
            QCOMPARE(w.co2Edit->text(), QStringLiteral("0.1"));
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            typeInto(w.yearsEdit, QStringLiteral("12"));
            w.close();
        }
        testDocument().record().syst(1).setWriteOff(40);
        LifeCycleWindow w(testDocument());
        // The typed 12 wins over the write-off of 40 years, and the other terms keep their values
        // although only the period was typed.
        QCOMPARE(w.yearsEdit->text(), QStringLiteral("12"));
        QCOMPARE(w.result().options.years, 12);
        QCOMPARE(w.result().options.escalation, -2.0);
        // Another project, without terms of its own: today's defaults.
        testDocument().clearData();
        LifeCycleWindow fresh(testDocument());
        // With the terms cleared the period follows the write-off again, 40 years, and the price
        // rise follows the setting of 4 %. Showing them stores nothing.
        QCOMPARE(fresh.yearsEdit->text(), QStringLiteral("40"));
        QCOMPARE(fresh.escalationEdit->text(), QStringLiteral("4.00"));
        QVERIFY(testDocument().data().isEmpty());
        QVERIFY(services.messages.texts.isEmpty());
    }

    // The project's terms, shown and typed again unchanged, stay exactly as they were (every
    // decimal they have); a text a field refuses changes none of them.
    void storedTermsTypedAgainStayAndRefusedTextsStoreNothing() {
        ScopedTestServices services;
        // A fixed seed, so the twelve rounds use the same terms each time the test is run with the
        // same library.
        std::mt19937 random(43);
        for (int round = 0; round < 12; ++round) {
            AnalysisTerms terms;
            terms.years = std::uniform_int_distribution<int>(1, 100)(random);
            // Rounded to three decimals, one more than the two in a default such as 2.00, so a
            // field that cut the stored value to two would change it when typed again.
            terms.escalation =
                std::round(std::uniform_real_distribution<double>(-50, 100)(random) * 1000) / 1000;
            // Every third round, beginning with the first, has no factor, to cover the empty field
            // as well.
            if (round % 3 != 0)
                terms.co2Factor =
                    std::round(std::uniform_real_distribution<double>(0, 10)(random) * 10000) /
                    10000;
            terms.span =
                std::round(std::uniform_real_distribution<double>(1, 90)(random) * 10) / 10;
            testDocument().clearData();
            testDocument().data().setAnalysis(terms);
            LifeCycleWindow w(testDocument());
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            for (QLineEdit* edit :
                 {static_cast<QLineEdit*>(w.yearsEdit), static_cast<QLineEdit*>(w.escalationEdit),
                  static_cast<QLineEdit*>(w.co2Edit),
                  static_cast<QLineEdit*>(w.sensitivityPage->spanEdit)}) {
                const QString shown = edit->text();
                // Typing clears the field on the way, so the stored terms do change for a moment;
                // the comparison after the loop shows that they come back exactly.
                typeInto(edit, shown);
                QCOMPARE(edit->text(), shown);
            }
            QCOMPARE(testDocument().data().analysis(), terms);
            const std::pair<QLineEdit*, const char*> refused[] = {
                {w.yearsEdit, "101"},
                {w.escalationEdit, "150"},
                {w.co2Edit, "11"},
                {w.sensitivityPage->spanEdit, "95"}};
            // One field at a time, with its text put back before the next, so a difference in the
            // terms can be traced to a single field.
            for (const auto& [edit, text] : refused) {
                const QString was = edit->text();
                // Typed key by key, its taken beginnings ("1", "10") are edits; the refused
                // whole is never stored.
                typeInto(edit, QString::fromLatin1(text));
                const AnalysisTerms typed = testDocument().data().analysis();
                // The stored period must be one of the taken beginnings: for 101 that is 1 or 10,
                // never 101. The same holds for 15 before 150, 1 before 11 and 9 before 95.
                QVERIFY(*typed.years >= 1 && *typed.years <= 100);
                QVERIFY(*typed.escalation >= -50 && *typed.escalation <= 100);
                QVERIFY(!typed.co2Factor || (*typed.co2Factor >= 0 && *typed.co2Factor <= 10));
                QVERIFY(*typed.span >= 1 && *typed.span <= 90);
                typeInto(edit, was);
                QCOMPARE(testDocument().data().analysis(), terms);
            }
            QCOMPARE(testDocument().data().analysis(), terms);
            w.close();
        }
    }

    void normalProjectHasATotalColumn() {
        ProjectRecord rec = testutil::comparativeExample();
        // With one alternative, and both systems placed in it, the units are systems and no longer
        // alternatives. Their costs belong together, which is why a total makes sense here.
        rec.header().setAltNo(1);
        rec.syst(2).setAlternative(1);
        rec.syst(2).setDescr(QStringLiteral("Korridor"));
        platform::testing::RecordingMessageBox msgs;
        QVERIFY(calculateCosts(rec, msgs));
        testDocument().record() = rec;
        LifeCycleWindow w(testDocument());
        QCOMPARE(w.resultTable->columnCount(), 3);
        QCOMPARE(w.resultTable->horizontalHeaderItem(1)->text(),
                 QStringLiteral("System 2: Korridor"));
        QCOMPARE(w.resultTable->horizontalHeaderItem(2)->text(), QStringLiteral("Totalt"));
        const auto& u = w.result().units;
        // The sum is made from the full figures and rounded once. Adding the two rounded cells
        // could differ by one in the last digit.
        QCOMPARE(cell(w.resultTable, kTermLcc, 2),
                 formatFixed(u[0].figures.lcc + u[1].figures.lcc, 0, 0));
        QCOMPARE(cell(w.resultTable, evenYearlyCostTerm(w.result().options.years), 2),
                 formatFixed(u[0].figures.eac + u[1].figures.eac, 0, 0));
        QCOMPARE(cell(w.resultTable, kTermCo2PerYear, 2), kCo2NotGiven);
        // One system alone needs no total.
        testDocument().record() = calculatedComparative();
        testDocument().record().header().setAltNo(1);
        testDocument().record().header().setSystNo(1);
        // The record was replaced while the window was open, so it has to be told; the column
        // count must then fall from three to one.
        w.refresh();
        QCOMPARE(w.resultTable->columnCount(), 1);
    }

    // A new installation is a step at its year, not a slope from the year before.
    void replacementIsAStepAtItsYear() {
        testDocument().record() = testutil::exampleProject();
        // With a write-off of 10 years and a period of 15, one replacement falls at year 10. At
        // the end half of its life is left, and half the installation cost is credited.
        testDocument().record().syst(1).setWriteOff(10);
        platform::testing::RecordingMessageBox msgs;
        QVERIFY(calculateCosts(testDocument().record(), msgs));
        ScopedTestServices services;
        LifeCycleWindow w(testDocument());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        typeInto(w.yearsEdit, QStringLiteral("15"));
        auto* line = qobject_cast<QLineSeries*>(w.chartView->chart()->series().value(0));
        QVERIFY(line);
        const auto s = testDocument().record().syst(1);
        // Both amounts are discounted to year 0 with the system's rate, the replacement over 10
        // years and the remaining value over 15.
        const double install = s.InstallCost() * std::pow(1 + s.Rate() / 100, -10);
        const double residual = s.InstallCost() / 2 * std::pow(1 + s.Rate() / 100, -15);
        const std::vector<double>& c = w.result().units[0].figures.cumulative;
        QList<QPointF> at10, at15;
        // A vertical step is drawn as two points with the same x. They are collected in the order
        // of the line, so the first is the cost before the step and the second the cost after it.
        for (const QPointF& p : line->points()) {
            if (p.x() == 10)
                at10 << p;
            if (p.x() == 15)
                at15 << p;
        }
        QCOMPARE(at10.size(), 2);
        QVERIFY(std::abs(at10[1].y() - c[10]) < 1e-9);
        QVERIFY(std::abs(at10[1].y() - at10[0].y() - install) < 1e-6);
        // From year 9 to the point before the step only the year's running costs are added.
        QVERIFY(std::abs(at10[0].y() - c[9] - (c[11] - c[10])) < 0.2 * (c[11] - c[10]));
        QCOMPARE(at15.size(), 2); // the remaining half credited at the end
        QVERIFY(std::abs(at15[0].y() - at15[1].y() - residual) < 1e-6);
        // One point for each of the years 0 to 15, which is 16, and one extra for each of the two
        // steps.
        QCOMPARE(line->count(), 16 + 2);
        w.close();
    }

    // In a narrow window the field row scrolls sideways; no label is squeezed under a field.
    void narrowWindowKeepsTheFieldRowReadable() {
        LifeCycleWindow w(testDocument());
        w.resize(260, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* row = w.fieldScroll->widget();
        // The scroll bar appears when the layout has run, so the test waits for it.
        QTRY_VERIFY(w.fieldScroll->horizontalScrollBar()->isVisible());
        QVERIFY(row->width() >= row->minimumSizeHint().width());
        for (QLabel* label : row->findChildren<QLabel*>()) {
            QVERIFY(label->width() >= label->sizeHint().width());
            // Only direct children of the row are compared, since a widget's geometry is given
            // relative to its parent and those of deeper widgets would not match.
            for (QWidget* other : row->findChildren<QWidget*>())
                if (other != label && other->parentWidget() == row)
                    QVERIFY2(!label->geometry().intersects(other->geometry()),
                             qPrintable(label->text() + " / " + other->objectName()));
        }
        // Wide again (the row's three fields, the building kind and two buttons): no scroll
        // bar, the row as high as its controls.
        w.resize(1300, 500);
        QTRY_VERIFY(!w.fieldScroll->horizontalScrollBar()->isVisible());
        QCOMPARE(w.fieldScroll->height(), row->sizeHint().height());
    }

    void chartIsSavedAsPngOrSvg() {
        ScopedTestServices services;
        QTemporaryDir dir;
        // A plain file called fil. The third answer below asks for a file inside it, which cannot
        // be made on any system, whatever rights the user has.
        QFile blocker(dir.filePath("fil"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // One answer for each of the three clicks, taken in this order: a PNG, an SVG and the one
        // that must fail.
        services.files.saveAnswers = {dir.filePath("a.png"), dir.filePath("b.svg"),
                                      dir.filePath("fil/c.png")};
        LifeCycleWindow w(testDocument());
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (int i = 0; i < 3; ++i) {
            w.saveChartButton->setFocus();
            QTest::keyClick(w.saveChartButton, Qt::Key_Space);
        }
        QCOMPARE(services.files.lastSave.filter,
                 QStringLiteral("PNG-bild (*.png);;SVG-bild (*.svg)"));
        QImage png(dir.filePath("a.png"));
        QVERIFY(!png.isNull());
        // The window is 700 wide, so an image of at least 1200 pixels shows that the chart is
        // drawn larger for the file and not copied from the screen.
        QVERIFY(png.width() >= 2 * 600);
        QFile svg(dir.filePath("b.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("Diskonterad ackumulerad kostnad"));
        // A file that cannot be made reaches the error report and leaves nothing.
        QCOMPARE(services.messages.texts.size(), 1);
        QVERIFY(!QFile::exists(dir.filePath("fil/c.png")));
        w.close();
    }

    void chartShowsEveryUnitAndThePayOff() {
        LifeCycleWindow w(testDocument());
        const QList<QAbstractSeries*> series = w.chartView->chart()->series();
        // One line for each of the two alternatives and one point series for the pay-back.
        QCOMPARE(series.size(), 3);
        auto* first = qobject_cast<QLineSeries*>(series[0]);
        QVERIFY(first);
        QCOMPARE(first->count(), 21); // years 0..20, no step between (T = write-off period)
        // The line ends at the life-cycle cost itself, so chart and table agree on the final
        // figure.
        QCOMPARE(first->at(20).y(), w.result().units[0].figures.lcc);
        auto* crossing = qobject_cast<QScatterSeries*>(series[2]);
        QVERIFY(crossing);
        QCOMPARE(crossing->count(), 1);
        QCOMPARE(crossing->at(0).x(), *w.result().comparisons[0].discountedPayback);
    }

    // Each alternative in its colour of every chart of the program, on screen and in a saved
    // image; the pay-back mark on the curve in the colour of the alternative that pays back.
    void chartDrawsEachAlternativeInItsPaletteColour() {
        LifeCycleWindow w(testDocument());
        const auto colour = [](std::size_t k) {
            const platform::Rgb c = unitColour(k);
            return QColor(c.r, c.g, c.b);
        };
        const QList<QAbstractSeries*> series = w.chartView->chart()->series();
        QCOMPARE(series.size(), 3);
        for (std::size_t k = 0; k < 2; ++k)
            QCOMPARE(qobject_cast<QLineSeries*>(series[qsizetype(k)])->color(), colour(k));
        auto* crossing = qobject_cast<QScatterSeries*>(series[2]);
        // The colour is set on the single point, as each mark can belong to a different
        // alternative. The series' own colour must therefore match neither of them.
        QCOMPARE(crossing->pointConfiguration(0).value(QXYSeries::PointConfiguration::Color),
                 QVariant(colour(1)));
        QVERIFY(crossing->color() != colour(0) && crossing->color() != colour(1));

        const QImage image = QImage::fromData(chartPng(*w.chartView->chart()));
        QVERIFY(!image.isNull());
        for (std::size_t k = 0; k < 2; ++k) {
            int pixels = 0;
            for (int yy = 0; yy < image.height(); ++yy)
                for (int xx = 0; xx < image.width(); ++xx)
                    pixels += image.pixelColor(xx, yy) == colour(k);
            QVERIFY2(pixels > 200, qPrintable(QStringLiteral("unit %1: %2").arg(k).arg(pixels)));
        }
    }

    void refreshFollowsTheProject() {
        LifeCycleWindow w(testDocument());
        const double before = w.result().units[0].figures.lcc;
        testDocument().record().syst(1).setEnergyPrice(1.2);
        platform::testing::RecordingMessageBox msgs;
        // The record is changed and calculated directly, without the window's knowledge; refresh()
        // is what must bring the higher energy price into its figures.
        calculateCosts(testDocument().record(), msgs);
        w.refresh();
        QVERIFY(w.result().units[0].figures.lcc > before);
    }

    void savedProjectIsTheSameWithTheWindow() {
        QTemporaryDir dir;
        const QString without = dir.filePath("without.LM1");
        const QString with = dir.filePath("with.LM1");
        // Written before any window exists, as the reference for the comparison at the end.
        writeProjectFile(without, testDocument().record());
        {
            ScopedTestServices services;
            LifeCycleWindow w(testDocument());
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            typeInto(w.yearsEdit, QStringLiteral("40"));
            typeInto(w.escalationEdit, QStringLiteral("4"));
            typeInto(w.co2Edit, QStringLiteral("0.3"));
            QTest::keyClick(w.co2Edit, Qt::Key_Tab);
            w.close();
        }
        // Three terms were typed in between. They belong to the document's project data and not to
        // the record, so both files must agree byte for byte.
        writeProjectFile(with, testDocument().record());
        QFile a(without), b(with);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }
};

QTEST_MAIN(LifeCycleWindowTest)
#include "LifeCycleWindowTest.moc"
