// SPDX-License-Identifier: GPL-3.0-or-later
// The alternatives dialog: rows and shrinking per AltNo, the key filters, the count check when
// a count field is left, the refusal of more than six systems on OK, and the edit use.
#include "dialogs/AlternativesDialog.h"
#include "OkKeys.h"
#include "TestDocument.h"
#include "WidgetTestSupport.h"
#include "core/Errors.h"
#include "dialogs/FilteredEdit.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;
using lumora::testing::GlobalsGuard;
using lumora::testing::OkBy;

namespace {

// Rows are numbered from 1 and their fields are found by object name, so the tests drive the
// dialog as a user does: focus a field, send keys, leave it or press OK, then look at the recorded
// messages and beeps. The rule behind most of them is that all rows together may hold six systems,
// with an empty row counted as one. The limit for a row is thus six less what the other rows hold.
// Names and costs are then carried into the project record by the store functions, which the later
// tests check system by system.
QLineEdit* nameEdit(const AlternativesDialog& dlg, int k) {
    return child<QLineEdit>(&dlg, QStringLiteral("nameEdit%1").arg(k));
}
FilteredEdit* countEdit(const AlternativesDialog& dlg, int k) {
    return child<FilteredEdit>(&dlg, QStringLiteral("countEdit%1").arg(k));
}
FilteredEdit* costEdit(const AlternativesDialog& dlg, int k) {
    return child<FilteredEdit>(&dlg, QStringLiteral("costEdit%1").arg(k));
}

// Keys are sent to QApplication::focusWidget(), which is null until a window of the application is
// active. Callers therefore verify the result before they type.
bool showActive(AlternativesDialog& dlg) {
    dlg.show();
    return QTest::qWaitForWindowActive(&dlg);
}

// Types `count` into count field k and leaves it with Tab, letting the check run.
void enterCount(AlternativesDialog& dlg, int k, const QString& count) {
    FilteredEdit* e = countEdit(dlg, k);
    e->setFocus();
    // Backspace deletes to the left, so End first puts the cursor behind the single digit. An
    // empty `count` types nothing and leaves the field empty.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), count);
    // Tab is what triggers the check. The events are then processed so that work queued by the
    // focus change has run before the caller looks at messages or beeps.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the one of the same name. Every test builds its own dialog, so no field contents carry over. The
// recorded services are created before the dialog, and a GlobalsGuard is taken before the shared
// test document is changed; keep both orders when adding a test.
class AlternativesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAndShrinkFollowAltNo_data();
    void rowsAndShrinkFollowAltNo();
    void valuesAreTheShownRows();
    void keyFilters_data();
    void keyFilters();
    void countCheckOnLeaving_data();
    void countCheckOnLeaving();
    void tabbingThroughKeepsTheLimits();
    void okRefusesMoreThanSixSystems();
    void okRunsTheCountCheckOfTheFieldInTheFocus_data();
    void okRunsTheCountCheckOfTheFieldInTheFocus();
    void editConfirmedUnchangedKeepsNamesAndCosts();
    void okReadsBackForNew();
    void emptyCountFailsStrictReading();
    void editUseHidesCountsAndWritesNamesAndCosts();
    void helpOpensContext600();
    void countEnteredWithTheMouseTakesTypedDigit();
};

void AlternativesDialogTest::rowsAndShrinkFollowAltNo_data() {
    QTest::addColumn<int>("altNo");
    QTest::addColumn<int>("rows");
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("six") << 6 << 6;
}

void AlternativesDialogTest::rowsAndShrinkFollowAltNo() {
    QFETCH(int, altNo);
    QFETCH(int, rows);
    // The six-row dialog is the reference for the geometry, so the test holds no absolute
    // positions.
    AlternativesDialog full(6);
    AlternativesDialog dlg(altNo);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Beskrivning av alternativ"));
    for (int k = 1; k <= 6; ++k) {
        const bool shown = k <= rows;
        // The dialog is not shown in this test, so isVisible() would be false for all rows;
        // isHidden() tells which were hidden on purpose.
        for (const char* name : {"rowLabel%1", "nameEdit%1", "countEdit%1", "costEdit%1"})
            QCOMPARE(!child<QWidget>(&dlg, QString(name).arg(k))->isHidden(), shown);
    }
    QCOMPARE(child<QLabel>(&dlg, "rowLabel3")->text(), QStringLiteral("3"));
    // Each missing row takes 32 pixels: two alternatives give (6 - 2) * 32 = 128, six give 0. The
    // frame, the dialog and the buttons below must all move by the same amount, or a gap or an
    // overlap appears.
    const int d = (6 - altNo) * 32;
    QCOMPARE(child<QFrame>(&dlg, "frame")->height(), child<QFrame>(&full, "frame")->height() - d);
    QCOMPARE(dlg.height(), full.height() - d);
    for (const char* name : {"okButton", "cancelButton", "helpButton"})
        QCOMPARE(child<QPushButton>(&dlg, name)->y(), child<QPushButton>(&full, name)->y() - d);
    // A new row starts with one system and no common cost, which other tests here build on.
    QCOMPARE(child<FilteredEdit>(&dlg, "countEdit1")->text(), QStringLiteral("1"));
    QCOMPARE(child<FilteredEdit>(&dlg, "costEdit1")->text(), QString());
}

void AlternativesDialogTest::valuesAreTheShownRows() {
    AlternativesDialog dlg(4);
    QCOMPARE(dlg.values().rows.size(), 4);
    QVERIFY(nameEdit(dlg, 4)->isVisibleTo(&dlg));
    QVERIFY(!nameEdit(dlg, 5)->isVisibleTo(&dlg));
    // Rows past the shown ones are left alone.
    AlternativesInput input;
    // Five rows go into a dialog showing four. The fifth must be dropped, so it is taken off the
    // expected value before the comparison, and its hidden name field must still be empty.
    for (int k = 1; k <= 5; ++k)
        input.rows.append(
            {QStringLiteral("N%1").arg(k), QString::number(k), QString::number(100 * k)});
    dlg.setValues(input);
    input.rows.removeLast();
    QCOMPARE(dlg.values(), input);
    QCOMPARE(nameEdit(dlg, 5)->text(), QString());
    QCOMPARE(child<FilteredEdit>(&dlg, "costEdit3")->text(), QStringLiteral("300"));
}

void AlternativesDialogTest::keyFilters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    // None of the three keys passes the filter, so the starting 1 stays and each key gives one
    // beep.
    QTest::newRow("count refuses 6, 0 and letters") << "countEdit2"
                                                    << "60x"
                                                    << "1" << 3;
    // Backspace makes room and 5 is taken. The 4 is a permitted digit but the field is full, so it
    // is dropped without a beep: only the key filter beeps, not the length limit.
    QTest::newRow("count takes 1 to 5, one digit") << "countEdit2"
                                                   << "\b54"
                                                   << "5" << 0;
    QTest::newRow("common refuses a point") << "costEdit1"
                                            << "12.5"
                                            << "125" << 1;
}

void AlternativesDialogTest::keyFilters() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    ScopedTestServices services;
    AlternativesDialog dlg(2);
    QVERIFY(showActive(dlg));
    child<FilteredEdit>(&dlg, field)->setFocus();
    // Puts the cursor behind the present text, so a leading \b deletes the digit and other keys
    // are tried at the end.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    for (QChar c : typed) {
        if (c == u'\b')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    QCOMPARE(child<FilteredEdit>(&dlg, field)->text(), result);
    QCOMPARE(services.beeper.count, beeps);
}

// The limit for a row is 6 less the counts of the other rows, where rows not yet entered still
// hold their starting 1. For 3, 2, 2 the limits are 6 - 1 - 1 = 4, then 6 - 3 - 1 = 2, then 6 - 3
// - 2 = 1, so only the third entry is refused. With six alternatives every row is held at 1.
void AlternativesDialogTest::countCheckOnLeaving_data() {
    QTest::addColumn<int>("altNo");
    QTest::addColumn<QStringList>("counts"); // entered in row order, each left with Tab
    QTest::addColumn<int>("refusedRow");     // 0: none
    QTest::addColumn<int>("limit");
    QTest::newRow("2 alts, 5 then 1") << 2 << QStringList{"5", "1"} << 0 << 0;
    QTest::newRow("2 alts, 5 then 2") << 2 << QStringList{"5", "2"} << 2 << 1;
    QTest::newRow("3 alts, 3 2 2") << 3 << QStringList{"3", "2", "2"} << 3 << 1;
    QTest::newRow("6 alts, row 4 at 2") << 6 << QStringList{"1", "1", "1", "2"} << 4 << 1;
    QTest::newRow("6 alts, row 1 at 2") << 6 << QStringList{"2"} << 1 << 1;
}

void AlternativesDialogTest::countCheckOnLeaving() {
    QFETCH(int, altNo);
    QFETCH(QStringList, counts);
    QFETCH(int, refusedRow);
    QFETCH(int, limit);
    ScopedTestServices services;
    AlternativesDialog dlg(altNo);
    QVERIFY(showActive(dlg));
    // Counts before the refused row must pass silently, since the comparison below allows one
    // message and one beep in total.
    for (int k = 1; k <= counts.size(); ++k)
        enterCount(dlg, k, counts[k - 1]);
    if (refusedRow == 0) {
        QCOMPARE(services.messages.texts, QStringList());
        QCOMPARE(services.beeper.count, 0);
        return;
    }
    QCOMPARE(services.messages.texts,
             QStringList{QStringLiteral("Max %1 system kan användas").arg(limit)});
    QCOMPARE(services.beeper.count, 1);
    FilteredEdit* refused =
        child<FilteredEdit>(&dlg, QStringLiteral("countEdit%1").arg(refusedRow));
    // Focus has already moved on with Tab and comes back afterwards, so this waits for it. The
    // refused digit stays in the field for the user to correct.
    QTRY_COMPARE(QApplication::focusWidget(), refused);
    QCOMPARE(refused->text(), counts[refusedRow - 1]);
}

void AlternativesDialogTest::tabbingThroughKeepsTheLimits() {
    ScopedTestServices services;
    AlternativesDialog dlg(3);
    QVERIFY(showActive(dlg));
    enterCount(dlg, 1, "3");
    // The limit has to come from what the fields hold now. A running total changed on each visit
    // would drift here, and the 2 below would be refused or the 3 accepted.
    for (int i = 0; i < 3; ++i) { // in and out of row 1 again and again
        countEdit(dlg, 1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    enterCount(dlg, 2, "2"); // 6 - 3 - 1 = 2 is still allowed
    QCOMPARE(services.messages.texts, QStringList());
    enterCount(dlg, 2, "3");
    QCOMPARE(services.messages.texts, QStringList{"Max 2 system kan användas"});
}

void AlternativesDialogTest::okRefusesMoreThanSixSystems() {
    ScopedTestServices services;
    AlternativesDialog dlg(3);
    QVERIFY(showActive(dlg));
    // Counts set without a check of their fields; Enter in a field without one tries OK.
    countEdit(dlg, 1)->setText("4");
    // setText() sends no focus change, so the row check has not seen these values. The sum is 4 +
    // 4 + 1 = 9, which only the check on OK can catch.
    countEdit(dlg, 2)->setText("4");
    nameEdit(dlg, 3)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(services.messages.texts, QStringList{"Max 6 system kan användas"});
    QVERIFY(dlg.isVisible());
    // Rejected is also the result of a dialog nobody has closed, so it means a refusal only
    // together with the dialog still being visible.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // The cursor lands on row 2, where the sum from the top, 4 + 4 = 8, passes six.
    QTRY_COMPARE(QApplication::focusWidget(), countEdit(dlg, 2));
}

void AlternativesDialogTest::okRunsTheCountCheckOfTheFieldInTheFocus_data() {
    QTest::addColumn<OkBy>("by");
    QTest::addColumn<QStringList>("others"); // the other rows' counts, as set
    QTest::addColumn<QString>("typed");      // typed into each row in turn, which keeps the focus
    for (OkBy by : lumora::testing::kEveryOkWay) {
        const QString way = QString::fromLatin1(lumora::testing::okByName(by));
        // With 1 and 1 in the other rows the limit is 6 - 2 = 4, so 5 is refused here and 4, in
        // the next row, is just accepted.
        QTest::newRow(qPrintable(way + ", 5 over 1 1")) << by << QStringList{"1", "1"} << "5";
        QTest::newRow(qPrintable(way + ", 4 over 1 1")) << by << QStringList{"1", "1"} << "4";
        // The sum stays within six, but the empty rows count as one system each.
        QTest::newRow(qPrintable(way + ", 5 over empty")) << by << QStringList{"", ""} << "5";
    }
}

// OK by Enter, Alt+O or a click runs the check of the count field in the focus first, as Tab
// would: the same refusal, the focus kept in the field.
void AlternativesDialogTest::okRunsTheCountCheckOfTheFieldInTheFocus() {
    QFETCH(OkBy, by);
    QFETCH(QStringList, others);
    QFETCH(QString, typed);
    // Each row takes its turn as the one in focus, because the check must not depend on where the
    // field stands.
    for (int k = 1; k <= 3; ++k) {
        ScopedTestServices services;
        AlternativesDialog dlg(3);
        QVERIFY(showActive(dlg));
        std::array<int, 3> counts{};
        // `o` moves on only for rows other than k, so the two given counts fill the remaining rows
        // in order. Empty text is passed to countLimit() as 0.
        for (int j = 1, o = 0; j <= 3; ++j) {
            const QString count = j == k ? typed : others[o++];
            if (j != k)
                countEdit(dlg, j)->setText(count);
            counts[j - 1] = count.isEmpty() ? 0 : count.toInt();
        }
        FilteredEdit* field = countEdit(dlg, k);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), typed);
        // The expected limit comes from the dialog's own rule, with the row given from 0. It is
        // worked out before OK is pressed, from the counts this test set.
        const int limit = countLimit(counts, k - 1);
        lumora::testing::pressOk(dlg, by);
        QCoreApplication::processEvents();
        if (counts[k - 1] > limit) {
            QCOMPARE(services.messages.texts,
                     QStringList{QStringLiteral("Max %1 system kan användas").arg(limit)});
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            // The focus must return to the field that was checked, even when OK was clicked and
            // the button had taken it.
            QTRY_COMPARE(QApplication::focusWidget(), field);
        } else {
            QCOMPARE(services.messages.texts, QStringList());
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
    }
}

// Edit alternatives opened and confirmed unchanged leaves every name and cost as it was.
void AlternativesDialogTest::editConfirmedUnchangedKeepsNamesAndCosts() {
    GlobalsGuard guard;
    ScopedTestServices services;
    ProjectRecord& rec = testDocument().record();
    rec.header().setAltNo(3);
    rec.header().setSystNo(4);
    // Systems 2 and 3 share alternative 2 but have different costs, 99.95 and 7, while the dialog
    // has one row for both. Writing the row's cost to each system would change at least one of
    // them.
    const int alternative[] = {1, 2, 2, 3};
    const double common[] = {1500.4, 99.95, 7, 1e-3};
    for (int i = 1; i <= 4; ++i) {
        rec.syst(i).setAlternative(alternative[i - 1]);
        rec.syst(i).setAltName(QStringLiteral("Alt %1").arg(alternative[i - 1]));
        rec.syst(i).setCommon(common[i - 1]);
    }
    rec.syst(3).setAltName(QStringLiteral("annat namn")); // a damaged file's
    const ProjectRecord before = rec;
    // The record is not reset between the ways of pressing OK, so each must leave it exactly as it
    // was found.
    for (OkBy by : lumora::testing::kEveryOkWay) {
        AlternativesDialog dlg(rec.header().AltNo());
        dlg.hideCountColumn();
        dlg.setValues(alternativesInputOf(rec));
        QVERIFY(showActive(dlg));
        lumora::testing::pressOk(dlg, by);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        storeEditedAlternatives(dlg.values(), rec);
        // Compares the whole record, so a change to a field the dialog does not show is caught as
        // well.
        QVERIFY2(rec == before, lumora::testing::okByName(by));
    }
    QCOMPARE(services.messages.texts, QStringList());
}

void AlternativesDialogTest::okReadsBackForNew() {
    ScopedTestServices services;
    AlternativesDialog dlg(2);
    QVERIFY(showActive(dlg));
    nameEdit(dlg, 1)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "A");
    enterCount(dlg, 1, "2");
    QTest::keyClicks(QApplication::focusWidget(), "1500"); // Tab led to row 1's common cost
    nameEdit(dlg, 2)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "B");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(services.messages.texts, QStringList());
    // Row 2 was given only a name: its count is the starting 1 and its cost is still empty.
    QCOMPARE(dlg.values(), (AlternativesInput{{{"A", "2", "1500"}, {"B", "1", ""}}}));
    GlobalsGuard guard;
    testDocument().record().header().setAltNo(2);
    storeNewAlternatives(dlg.values(), testDocument().record());
    // Each row becomes as many systems as its count: A with 2 gives systems 1 and 2, B with 1
    // gives system 3, three in all.
    QCOMPARE(testDocument().record().header().SystNo(), 3);
    QCOMPARE(testDocument().record().syst(2).AltName(), QStringLiteral("A"));
    QCOMPARE(testDocument().record().syst(3).AltName(), QStringLiteral("B"));
    QCOMPARE(testDocument().record().syst(1).Common(), 1500.0);
    // An empty common cost is stored as 0, unlike an empty count, which is an error.
    QCOMPARE(testDocument().record().syst(3).Common(), 0.0);
}

void AlternativesDialogTest::emptyCountFailsStrictReading() {
    ScopedTestServices services;
    AlternativesDialog dlg(2);
    QVERIFY(showActive(dlg));
    enterCount(dlg, 2, ""); // an empty count passes the row check
    QCOMPARE(services.messages.texts, QStringList());
    GlobalsGuard guard;
    testDocument().record().header().setAltNo(2);
    // The row check lets the empty count through, so the conversion on storing is what stops it.
    // QFAIL is reached only if nothing is thrown, and the message must quote the text that could
    // not be read.
    try {
        storeNewAlternatives(dlg.values(), testDocument().record());
        QFAIL("an empty count must not convert");
    } catch (const ConversionError& e) {
        QCOMPARE(e.message(), QStringLiteral("'' is not a valid integer value"));
    }
}

void AlternativesDialogTest::editUseHidesCountsAndWritesNamesAndCosts() {
    GlobalsGuard guard;
    ScopedTestServices services;
    // Alternative 1 of systems 1 and 2, alternative 2 of system 3.
    ProjectRecord& rec = testDocument().record();
    rec.header().setAltNo(2);
    rec.header().setSystNo(3);
    const int alternative[] = {1, 1, 2};
    for (int i = 1; i <= 3; ++i) {
        rec.syst(i).setAlternative(alternative[i - 1]);
        rec.syst(i).setAltName(i < 3 ? "A" : "B");
        rec.syst(i).setCommon(0);
    }
    // Systems 1 and 2 share alternative 1 but only system 1 has a cost, and the row is expected to
    // show that one.
    rec.syst(1).setCommon(1500.4);
    AlternativesDialog dlg(rec.header().AltNo());
    dlg.hideCountColumn();
    dlg.setValues(alternativesInputOf(rec));
    QVERIFY(showActive(dlg));
    QVERIFY(!child<QLabel>(&dlg, "countHeading")->isVisible());
    // Goes through all six rows, so hiding the column must not bring back the rows above AltNo.
    for (int k = 1; k <= 6; ++k)
        QVERIFY(!countEdit(dlg, k)->isVisible());
    QCOMPARE(nameEdit(dlg, 1)->text(), QStringLiteral("A"));
    // Costs are shown right-aligned in eight characters, hence the leading spaces. The dialog must
    // hand them back unchanged for a cost to be recognised as not edited.
    QCOMPARE(costEdit(dlg, 1)->text(), QStringLiteral("  1500.4"));
    QCOMPARE(nameEdit(dlg, 2)->text(), QStringLiteral("B")); // row 2 is alternative 2
    QCOMPARE(costEdit(dlg, 2)->text(), QStringLiteral("       0"));

    nameEdit(dlg, 2)->setFocus();
    // Selected so that C replaces B instead of being added to it.
    nameEdit(dlg, 2)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "C");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    storeEditedAlternatives(dlg.values(), rec);
    QCOMPARE(rec.syst(1).AltName(), QStringLiteral("A"));
    QCOMPARE(rec.syst(1).Common(), 1500.4); // shown unchanged, so kept
    // System 2 belongs to alternative 1, so the new name for row 2 must not reach it. Rows stand
    // for alternatives, not systems.
    QCOMPARE(rec.syst(2).AltName(), QStringLiteral("A"));
    QCOMPARE(rec.syst(3).AltName(), QStringLiteral("C"));
    QCOMPARE(services.messages.texts, QStringList());
}

void AlternativesDialogTest::helpOpensContext600() {
    ScopedTestServices services;
    AlternativesDialog dlg(2);
    QVERIFY(showActive(dlg));
    QTest::mouseClick(child<QPushButton>(&dlg, "helpButton"), Qt::LeftButton);
    // The whole list is compared, so one click must ask for help exactly once.
    QCOMPARE(services.help.contexts, std::vector<int>{600});
    nameEdit(dlg, 1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // An untouched dialog also has the result Rejected, so it is the closed window that shows
    // Escape worked.
    QVERIFY(!dlg.isVisible());
}

void AlternativesDialogTest::countEnteredWithTheMouseTakesTypedDigit() {
    ScopedTestServices services;
    AlternativesDialog dlg(3);
    QVERIFY(showActive(dlg));
    nameEdit(dlg, 1)->setFocus();
    FilteredEdit* count = countEdit(dlg, 2);
    // Clicked at its end, where the cursor would sit after the one digit it holds.
    QTest::mouseClick(count, Qt::LeftButton, {}, QPoint(count->width() - 4, count->height() / 2));
    QTRY_COMPARE(QApplication::focusWidget(), count);
    // No Backspace is sent first. The field holds one digit already, and with the cursor merely
    // placed behind it the 3 would find no room, so entering by mouse must let the typed digit
    // replace the old one.
    QTest::keyClick(count, '3');
    QCOMPARE(count->text(), QStringLiteral("3"));
    QCOMPARE(services.beeper.count, 0);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(AlternativesDialogTest)
#include "AlternativesDialogTest.moc"
