// SPDX-License-Identifier: GPL-3.0-or-later
// The light source choice dialog, headless: list lines and their columns, the search, no
// selection at each opening, double click and keys.
#include "WidgetTestSupport.h"

#include "lamps/LampChoiceDialog.h"
#include "model/LampList.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::GlobalsGuard;

namespace {

// Powers of two, four and five figures, so that the lines show padding, an exact fit and a figure
// wider than its column.
void fillLamps() {
    lampList().clear();
    for (const auto& [type, power] :
         {std::pair{"TL-D 36W/840", 36.0}, std::pair{"HQI-TS 1500W", 1500.0},
          std::pair{"Provlampa", 12345.0}}) {
        LampItem item;
        item.Type = QString::fromLatin1(type);
        item.Power = power;
        lampList().append(item);
    }
}

// The starter database's tubes, in its order: the 60 cm tube comes first, where a jump through
// the list by the typed start of a name lands.
void fillTubes() {
    // The rows become 0 for T8, 1 to 3 for the LED tubes of 60, 120 and 150 cm, and 4 for T5. The
    // search tests count on these numbers.
    lampList().clear();
    for (const char* type : {"T8 36W/840 konv. don", "LED-rör T8 60cm 9W", "LED-rör T8 120cm 18W",
                             "LED-rör T8 150cm 24W", "T5 28W/840 HF-don"}) {
        LampItem item;
        item.Type = QString::fromUtf8(type);
        // The same for all, as these tests tell the lines apart by type alone.
        item.Power = 18;
        lampList().append(item);
    }
}

QLineEdit* search(const QDialog& d) {
    return lumora::testing::child<QLineEdit>(&d, QStringLiteral("searchEdit"));
}

// The rows the list shows.
QList<int> shownRows(const QListWidget& list) {
    // Gives row numbers of the full list, not positions among the visible lines. Filtering hides
    // rows without removing them, so a row number still points at the same lamp.
    QList<int> rows;
    for (int row = 0; row < list.count(); ++row)
        if (!list.isRowHidden(row))
            rows << row;
    return rows;
}

// Looked up by object name, so renaming the widget in the dialog breaks the tests that use it.
QListWidget* list(const QDialog& d) {
    return lumora::testing::child<QListWidget>(&d, QStringLiteral("lampListWidget"));
}
QPushButton* button(const QDialog& d, const char* name) {
    return lumora::testing::child<QPushButton>(&d, QString::fromLatin1(name));
}

// Several tests call this more than once on the same dialog; each call after a close counts as a
// new opening and must start with nothing selected.
bool showActive(QDialog& d) {
    d.show();
    return QTest::qWaitForWindowActive(&d);
}

} // namespace

// QtTest runs the private slots in the order declared. A slot ending in _data is not a test but
// supplies the rows for the slot of the same name without the ending.
class LampChoiceDialogTest : public QObject {
    Q_OBJECT
private slots:
    void linesFollowTheLampList();
    void emptyListGivesOkWithoutChoice();
    void eachOpeningStartsWithoutSelection();
    void restoreFromMinimisedKeepsTheSelection();
    void doubleClickNeedsASelectedLine();
    void spaceActsAsDoubleClickEnterAsOk();
    void longTypeShowsThePartAProjectKeeps();
    void everyColumnEndsInOneLineForEveryLine();
    void searchKeepsLinesHoldingEveryWord_data();
    void searchKeepsLinesHoldingEveryWord();
    void typingFiltersAndEnterTakesTheFirstLineKept();
    void enterTakesTheSelectedLineOverTheFirstKept();
    void downMovesIntoTheListAndTypingThereGoesOnSearching();
    void aLineTheSearchHidesIsNoLongerSelected();
    void firstArrowKeySelectsTheFirstLine_data();
    void firstArrowKeySelectsTheFirstLine();
    void windowHasAFixedSize();
    void chooseGivesTheSelectedLightSource();
    void chooseReadsAFileChangedByAnotherCopy();
};

void LampChoiceDialogTest::linesFollowTheLampList() {
    GlobalsGuard guard;
    fillLamps();
    // Set before the dialog opens, since the lines are made from the lamp list at opening.
    lampList().item(0).Price = 40;
    lampList().item(0).Life = 15000;
    lampList().item(1).Price = 1234.5;
    lampList().item(2).Life = kMaxLampLife;
    LampChoiceDialog d;
    QCOMPARE(d.windowTitle(), QString::fromUtf8("Välj ljuskälla"));
    QVERIFY(showActive(d));
    QCOMPARE(list(d)->count(), 3);
    // Power is padded to four characters and price to seven with two decimals, while life is not
    // padded: 36 gives "  36 W" and 40 gives "  40.00 kr". The tabs separate the columns.
    QCOMPARE(list(d)->item(0)->text(), QStringLiteral("TL-D 36W/840\t  36 W\t  40.00 kr\t15000 h"));
    // A lamp whose life was never set shows 0 h.
    QCOMPARE(list(d)->item(1)->text(), QStringLiteral("HQI-TS 1500W\t1500 W\t1234.50 kr\t0 h"));
    // Five figures do not fit the four of the power column; the text grows and no figure is cut.
    QCOMPARE(list(d)->item(2)->text(), QStringLiteral("Provlampa\t12345 W\t   0.00 kr\t1000000 h"));
    QCOMPARE(list(d)->visualItemRect(list(d)->item(0)).height(), kLampItemHeight);
    // The tab-stop lines paint, a selected one and one whose type runs past the first stop.
    list(d)->addItem(
        QStringLiteral("En mycket lång typbeteckning för en lampa\t  70 W\t  10.00 kr\t9000 h"));
    list(d)->setCurrentRow(0);
    // grab() paints at once, without waiting for a paint event, so the drawing code is certain to
    // run within the test.
    QVERIFY(!list(d)->viewport()->grab().isNull());
    d.close();
}

void LampChoiceDialogTest::emptyListGivesOkWithoutChoice() {
    GlobalsGuard guard;
    ScopedTestServices services;
    lampList().clear();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    QCOMPARE(list(d)->count(), 0);
    button(d, "okButton")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Accepted and -1 together mean OK without a light source; callers must look at the index as
    // well as the result.
    QCOMPARE(d.selectedIndex(), -1);
    QVERIFY(showActive(d));
    button(d, "cancelButton")->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // click() works on the button although the dialog is closed by now, and the recorded contexts
    // show that help was asked for once.
    button(d, "helpButton")->click();
    QCOMPARE(services.help.contexts, std::vector<int>{700});
}

void LampChoiceDialogTest::eachOpeningStartsWithoutSelection() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    QCOMPARE(d.selectedIndex(), -1);
    list(d)->setCurrentRow(2);
    QCOMPARE(d.selectedIndex(), 2);
    button(d, "okButton")->click();
    // The index can still be read after closing, which is when a caller needs it.
    QCOMPARE(d.selectedIndex(), 2);

    lampList().removeAt(0); // the list is read afresh at each opening
    QVERIFY(showActive(d));
    // The old row 2 would now lie past the end of a list of two, so a selection left over from the
    // last opening could not be trusted.
    QCOMPARE(d.selectedIndex(), -1);
    QCOMPARE(list(d)->count(), 2);
    d.close();
}

void LampChoiceDialogTest::restoreFromMinimisedKeepsTheSelection() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    // The focus starts in the search, so the list must be given it. With nothing selected the
    // first Down takes row 0 and the second row 1.
    list(d)->setFocus();
    QTest::keyClick(list(d), Qt::Key_Down);
    QTest::keyClick(list(d), Qt::Key_Down);
    QCOMPARE(d.selectedIndex(), 1);
    // Restoring shows the window again, but it is not a new opening: the clearing done at an
    // opening must not happen here.
    lumora::testing::minimiseAndRestore(d);
    QCOMPARE(d.selectedIndex(), 1);
    d.close();
}

void LampChoiceDialogTest::doubleClickNeedsASelectedLine() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    // Mouse events go to the viewport, as the item rectangles are in its coordinates and not in
    // those of the list.
    QWidget* viewport = list(d)->viewport();
    const QPoint below(10, viewport->height() - 5);
    // Makes sure the point really lies below the last line; on a line the next check would test
    // something else.
    QVERIFY(!list(d)->itemAt(below));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
    // With no line selected a double click on the empty part must not accept.
    QVERIFY(d.isVisible());

    const QPoint second = list(d)->visualItemRect(list(d)->item(1)).center();
    // The single click selects the line first, as in a real double click, so the double click
    // finds a selection to accept.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, second);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, second);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedIndex(), 1);
}

void LampChoiceDialogTest::spaceActsAsDoubleClickEnterAsOk() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    list(d)->setFocus();
    list(d)->setCurrentRow(0);
    // Space chooses only while the list has the focus; in the search it is an ordinary character.
    QTest::keyClick(list(d), Qt::Key_Space);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedIndex(), 0);

    // Enter reaches the default OK button even with no line selected.
    QVERIFY(showActive(d));
    list(d)->setFocus();
    QTest::keyClick(list(d), Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The selection of the first round is gone, and with an empty search Enter does not fall back
    // on the first line either.
    QCOMPARE(d.selectedIndex(), -1);
}

void LampChoiceDialogTest::longTypeShowsThePartAProjectKeeps() {
    GlobalsGuard guard;
    lampList().clear();
    LampItem lamp;
    lamp.Type = QStringLiteral("Högtrycksnatrium 400W E40 rör"); // 29 characters
    lamp.Power = 400;
    lampList().append(lamp);
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    // Twenty characters are kept: "Högtrycksnatrium" is 16, the space makes 17 and "400" makes 20.
    // section() takes what stands before the first tab.
    QCOMPARE(list(d)->item(0)->text().section(u'\t', 0, 0), QStringLiteral("Högtrycksnatrium 400"));
    // The cut is for display only, and the whole type stays readable in the tooltip.
    QCOMPARE(list(d)->item(0)->toolTip(), lamp.Type);
    d.close();
}

void LampChoiceDialogTest::everyColumnEndsInOneLineForEveryLine() {
    // Needs no dialog: the column ends and the text option are computed from lines and a font
    // alone, then checked against a real text layout.
    const QFont font = QApplication::font();
    const qreal average = QFontMetricsF(font).averageCharWidth();
    // Types shorter and longer than the least column start, wide and narrow letters and figures:
    // in columns of repeating tab stops the longer ones would put their figures a stop further.
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    const QStringList lines = {QStringLiteral("T5 14W\t  14 W\t   9.00 kr\t0 h"),
                               QStringLiteral("iiiiiiiiiiiiiiiiiiii\t1500 W\t1234.50 kr\t65535 h"),
                               QStringLiteral("LED-rör T8 150cm 24W\t  24 W\t 150.00 kr\t50000 h"),
                               wide + "\t 150 W\t  11.11 kr\t111 h"};
    // One end for each tab: power, price and life. The type before the first tab has none.
    const QList<qreal> ends = lampColumnEnds(lines, font);
    QCOMPARE(ends.size(), 3);
    // The end of the power column must lie at least one average character beyond the widest type,
    // or the two would run together.
    QVERIFY(ends[0] >= QFontMetricsF(font).horizontalAdvance(wide) + average);
    QVERIFY(ends[0] >= kLampTabStopChars * average);
    // Per column: where each line's text ends, and where its text starts and the one before
    // ends.
    QList<QList<qreal>> columnEnds(3), starts(3), endsBefore(3);
    for (const QString& text : lines) {
        // Each line gets a layout of its own but the same ends, so equal positions below come from
        // the tab stops and not from similar texts.
        QTextLayout layout(text, font);
        layout.setTextOption(lampLineOption(ends));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QVERIFY(line.isValid());
        // Starting at -1 makes the first search begin at character 0.
        qsizetype tab = -1;
        for (int column = 0; column < 3; ++column) {
            // For "T5 14W" followed by "  14 W" the first tab is character 6 and the next 13, so
            // the type ends at 6 and the power runs from 7 to 13.
            tab = text.indexOf(u'\t', tab + 1);
            const qsizetype next = text.indexOf(u'\t', tab + 1);
            endsBefore[column].append(line.cursorToX(int(tab)));
            starts[column].append(line.cursorToX(int(tab + 1)));
            // The last column has no tab after it, so it ends where the text ends.
            columnEnds[column].append(line.cursorToX(int(next < 0 ? text.size() : next)));
        }
    }
    for (int column = 0; column < 3; ++column) {
        // Compared in whole pixels, since the layout works in fractions and tiny differences
        // cannot be seen.
        for (qreal e : columnEnds[column])
            QCOMPARE(qRound(e), qRound(ends[column]));
        // Every figure stands clear of everything before it.
        QVERIFY(*std::min_element(starts[column].begin(), starts[column].end()) >
                *std::max_element(endsBefore[column].begin(), endsBefore[column].end()));
    }
}

void LampChoiceDialogTest::searchKeepsLinesHoldingEveryWord_data() {
    QTest::addColumn<QString>("search");
    // The rows expected to stay, numbered by the list of types in the test itself, not by the lamp
    // list.
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("nothing typed") << QString() << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("blanks only") << QStringLiteral("   ") << QList<int>{0, 1, 2, 3, 4};
    // "led" and "t8" keep rows 1, 2 and 3; "12" is found only in the 120cm of row 2.
    QTest::newRow("every word, any case") << QStringLiteral("led t8 12") << QList<int>{2};
    QTest::newRow("words in any order") << QStringLiteral("12 T8 LED") << QList<int>{2};
    QTest::newRow("inside words, extra blanks")
        << QStringLiteral(" 0cm  T8 ") << QList<int>{1, 2, 3};
    // Row 4 holds "rör" as well, but has no 150 in it.
    QTest::newRow("Swedish letters in any case") << QStringLiteral("RÖR 150") << QList<int>{3};
    QTest::newRow("one word missing") << QStringLiteral("led t5") << QList<int>{};
    QTest::newRow("the whole type, past the part a project keeps")
        << QStringLiteral("natrium e40") << QList<int>{4};
}

void LampChoiceDialogTest::searchKeepsLinesHoldingEveryWord() {
    QFETCH(QString, search);
    QFETCH(QList<int>, kept);
    const QStringList types = {
        QStringLiteral("T8 36W/840 konv. don"), QStringLiteral("LED-rör T8 60cm 9W"),
        QStringLiteral("LED-rör T8 120cm 18W"), QStringLiteral("LED-rör T8 150cm 24W"),
        QStringLiteral("Högtrycksnatrium 400W E40 rör")};
    const std::vector<int> found = lampSearchMatches(types, search);
    // The order is compared too, so the matches must come in list order. The copy to a QList gives
    // both sides the same type.
    QCOMPARE(QList<int>(found.begin(), found.end()), kept);
}

void LampChoiceDialogTest::typingFiltersAndEnterTakesTheFirstLineKept() {
    GlobalsGuard guard;
    fillTubes();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    // The search has the focus at every opening and names itself to a screen reader.
    QCOMPARE(QApplication::focusWidget(), search(d));
    QVERIFY(!search(d)->accessibleName().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("led t8 12"));
    // The spaces were spaces: the dialog is still open on the typed search.
    QVERIFY(d.isVisible());
    QCOMPARE(search(d)->text(), QStringLiteral("led t8 12"));
    QCOMPARE(shownRows(*list(d)), QList<int>{2});
    // Filtering alone selects nothing, even when a single line is left; the choice is made by
    // Enter.
    QCOMPARE(d.selectedIndex(), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The answer is the row in the lamp list, 2, and not 0 for its place among the lines shown.
    QCOMPARE(d.selectedIndex(), 2);

    // The next opening starts afresh: no search, every line, the focus in the search.
    QVERIFY(showActive(d));
    QCOMPARE(search(d)->text(), QString());
    QCOMPARE(shownRows(*list(d)).size(), 5);
    QCOMPARE(QApplication::focusWidget(), search(d));
    // A search that keeps nothing: OK gives no light source.
    QTest::keyClicks(search(d), QStringLiteral("xyz"));
    // The keypad's Enter here and Return above are different key codes, and both must reach OK.
    QTest::keyClick(search(d), Qt::Key_Enter);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedIndex(), -1);
}

void LampChoiceDialogTest::enterTakesTheSelectedLineOverTheFirstKept() {
    GlobalsGuard guard;
    fillTubes();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    QTest::keyClicks(search(d), QStringLiteral("LED"));
    QCOMPARE(shownRows(*list(d)), (QList<int>{1, 2, 3}));
    // From the search, Down selects the first line kept, row 1; the two that follow in the list
    // move on to 2 and 3.
    QTest::keyClick(search(d), Qt::Key_Down);
    QTest::keyClick(list(d), Qt::Key_Down);
    QTest::keyClick(list(d), Qt::Key_Down);
    QCOMPARE(d.selectedIndex(), 3);
    // The first line kept is row 1, so getting 3 shows that a selection goes before that fallback.
    QTest::keyClick(list(d), Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedIndex(), 3);
}

void LampChoiceDialogTest::downMovesIntoTheListAndTypingThereGoesOnSearching() {
    GlobalsGuard guard;
    fillTubes();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    // The blank at the end adds no word, so all three lines with "cm" stay. It matters further
    // down, where the next character starts a word of its own.
    QTest::keyClicks(search(d), QStringLiteral("cm "));
    QTest::keyClick(search(d), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), list(d));
    // Row 0 is hidden, so the first line that can be selected is row 1.
    QCOMPARE(d.selectedIndex(), 1);
    // Up from the first line kept goes back to the search.
    QTest::keyClick(list(d), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), search(d));
    QTest::keyClick(search(d), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), list(d));
    // A letter typed in the list goes on at the end of the search, and does not jump to a line.
    QTest::keyClicks(list(d), QStringLiteral("2"));
    QVERIFY(d.isVisible());
    QCOMPARE(QApplication::focusWidget(), search(d));
    QCOMPARE(search(d)->text(), QStringLiteral("cm 2"));
    // "cm" and "2" together keep 120cm and the 150cm tube with its 24W; the 60cm 9W tube has no 2.
    QCOMPARE(shownRows(*list(d)), (QList<int>{2, 3}));
    // The label's accelerator reaches the search too.
    QCOMPARE(lumora::testing::child<QLabel>(&d, QStringLiteral("searchLabel"))->buddy(), search(d));
    d.close();
}

void LampChoiceDialogTest::aLineTheSearchHidesIsNoLongerSelected() {
    GlobalsGuard guard;
    fillTubes();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    list(d)->setCurrentRow(0);
    QCOMPARE(d.selectedIndex(), 0);
    QTest::keyClicks(search(d), QStringLiteral("24w"));
    QCOMPARE(shownRows(*list(d)), QList<int>{3});
    // If the hidden line stayed selected, OK would give a lamp the user can no longer see.
    QCOMPARE(d.selectedIndex(), -1);
    // Deleting the search shows every line again.
    QTest::keyClick(search(d), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search(d), Qt::Key_Backspace);
    QCOMPARE(shownRows(*list(d)).size(), 5);
    // OK with nothing typed and nothing selected gives no light source.
    QTest::keyClick(search(d), Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Row 0 is visible again but its selection does not return, and Return takes the first line
    // only while something is searched for.
    QCOMPARE(d.selectedIndex(), -1);
}

void LampChoiceDialogTest::firstArrowKeySelectsTheFirstLine_data() {
    // The key travels as a plain int, a type QtTest knows, and is cast back where it is used.
    QTest::addColumn<int>("key");
    QTest::newRow("down") << int(Qt::Key_Down);
    QTest::newRow("up") << int(Qt::Key_Up);
}

void LampChoiceDialogTest::firstArrowKeySelectsTheFirstLine() {
    QFETCH(int, key);
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    // Going back from OK with Shift+Tab reaches the list by keyboard alone. A click or Down from
    // the search would already select a line.
    button(d, "okButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button(d, "okButton"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), list(d));
    QCOMPARE(d.selectedIndex(), -1);
    QTest::keyClick(list(d), Qt::Key(key));
    // Up and Down both land on the first line when nothing is selected, so Up does not leave for
    // the search in this state.
    QCOMPARE(d.selectedIndex(), 0);
    QTest::keyClick(list(d), Qt::Key_Down);
    QCOMPARE(d.selectedIndex(), 1);
}

void LampChoiceDialogTest::windowHasAFixedSize() {
    // Needs no guard or lamps, as it changes no shared data and the size does not depend on the
    // lines.
    LampChoiceDialog d;
    // Equal least and greatest sizes are what stops the user from resizing the window.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.size(), d.minimumSize());
}

void LampChoiceDialogTest::chooseGivesTheSelectedLightSource() {
    GlobalsGuard guard;
    ScopedTestServices services;
    fillLamps();
    lampList().item(1).Life = 9000;
    LampChoiceDialog d;
    // The answer picks line `row` (-1: none) and closes with `result`.
    const auto answer = [&](int row, int result) {
        services.dialogs.scripts.push_back([row, result](QDialog& shown) {
            // The script fills the list itself, in place of a real opening, and must do so before
            // it picks a row: there is no row to pick in an empty list.
            static_cast<LampChoiceDialog&>(shown).refill();
            if (row >= 0)
                list(shown)->setCurrentRow(row);
            return result;
        });
    };
    answer(1, QDialog::Accepted);
    const LampChoice picked = d.choose();
    // Two separate answers: accepted tells OK from Cancel, and lamp tells whether a line was
    // chosen. The next two cases show OK without a lamp, and Cancel.
    QVERIFY(picked.accepted);
    QVERIFY(picked.lamp);
    QCOMPARE(picked.lamp->Type, QStringLiteral("HQI-TS 1500W"));
    // The whole lamp entry comes back, not just the type and power seen in most lines.
    QCOMPARE(picked.lamp->Life, 9000);

    answer(-1, QDialog::Accepted);
    const LampChoice none = d.choose();
    QVERIFY(none.accepted);
    QVERIFY(!none.lamp);

    // A line picked and then cancelled gives nothing.
    answer(2, QDialog::Rejected);
    const LampChoice cancelled = d.choose();
    QVERIFY(!cancelled.accepted);
    QVERIFY(!cancelled.lamp);
    // One name for each choose(), so none of the three calls answered without opening the dialog.
    QCOMPARE(services.dialogs.shown, QStringList(3, QStringLiteral("LampChoiceDialog")));
}

void LampChoiceDialogTest::chooseReadsAFileChangedByAnotherCopy() {
    GlobalsGuard guard;
    ScopedTestServices services;
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    // The lamp file is found by its bare name in the current directory, so the test moves to an
    // empty one of its own.
    QVERIFY(QDir::setCurrent(dir.path()));
    fillLamps();
    QVERIFY(lampList().saveToFile());
    LampChoiceDialog d;
    QStringList lines;
    // Queues a script that notes the lines as choose() would show them and then cancels. `lines`
    // is taken by reference and so must live until the last choose().
    const auto look = [&] {
        services.dialogs.scripts.push_back([&lines](QDialog& shown) {
            static_cast<LampChoiceDialog&>(shown).refill();
            lines.clear();
            for (int i = 0; i < list(shown)->count(); ++i)
                lines << list(shown)->item(i)->text();
            return int(QDialog::Rejected);
        });
    };
    look();
    d.choose();
    QCOMPARE(lines.size(), 3);

    // A list object of its own plays the other copy of the program: it shares only the file with
    // lampList().
    LampList second;
    QVERIFY(second.readFile(QString::fromLatin1(kLampFileName)));
    LampItem added;
    added.Type = QStringLiteral("Ny från kollegan");
    added.Power = 7;
    second.append(added);
    QVERIFY(second.saveToFile());
    // lampList() has not been touched since it was saved with three lamps, so a fourth line can
    // come only from the file being read again.
    look();
    d.choose();
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[3].startsWith(QStringLiteral("Ny från kollegan\t")));
    QVERIFY(services.messages.texts.isEmpty());
    // Done before `dir` goes out of scope and removes its directory, as some systems refuse to
    // delete the current one.
    QVERIFY(QDir::setCurrent(old));
}

QTEST_MAIN(LampChoiceDialogTest)
#include "LampChoiceDialogTest.moc"
