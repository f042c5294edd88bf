// SPDX-License-Identifier: GPL-3.0-or-later
// The light source choice dialog, headless: list lines, no selection at each opening, double
// click and keys.
#include "WidgetTestSupport.h"

#include "lamps/LampChoiceDialog.h"
#include "lamps/LampList.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QDir>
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

// Replaces the contents of the program-wide lamp list, so each caller takes a GlobalsGuard first.
// The three powers have two, four and five digits, to cover padding, an exact fit and a number
// wider than the column.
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

// Looks the widget up by its object name, so renaming it in the dialog breaks these tests. The
// dialog keeps ownership of the widget.
QListWidget* list(const QDialog& d) {
    return lumora::testing::child<QListWidget>(&d, QStringLiteral("lampListWidget"));
}
QPushButton* button(const QDialog& d, const char* name) {
    return lumora::testing::child<QPushButton>(&d, QString::fromLatin1(name));
}

// Each call counts as one opening of the dialog. Key and focus tests need an active window, so a
// timeout returns false and the caller's QVERIFY ends the test. show() does not block as exec()
// would, so the test can go on to click and type.
bool showActive(QDialog& d) {
    d.show();
    return QTest::qWaitForWindowActive(&d);
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared. A slot ending in _data is not a
// test itself but supplies the rows for the one with the same name.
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
    void powerEndsInOneColumnForEveryLine();
    void firstArrowKeySelectsTheFirstLine_data();
    void firstArrowKeySelectsTheFirstLine();
    void windowHasAFixedSize();
    void chooseGivesTheSelectedLightSource();
    void chooseReadsAFileChangedByAnotherCopy();
};

void LampChoiceDialogTest::linesFollowTheLampList() {
    // Locals are destroyed in reverse order, so with the guard first the dialog is gone before the
    // guard's destructor runs.
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QCOMPARE(d.windowTitle(), QString::fromUtf8("Välj ljuskälla"));
    QVERIFY(showActive(d));
    QCOMPARE(list(d)->count(), 3);
    // Type, tab, then the power padded to four characters: 36 gets two spaces and 1500 fills the
    // field. 12345 is wider and is shown whole rather than cut.
    QCOMPARE(list(d)->item(0)->text(), QStringLiteral("TL-D 36W/840\t  36 W"));
    QCOMPARE(list(d)->item(1)->text(), QStringLiteral("HQI-TS 1500W\t1500 W"));
    QCOMPARE(list(d)->item(2)->text(), QStringLiteral("Provlampa\t12345 W"));
    QCOMPARE(list(d)->visualItemRect(list(d)->item(0)).height(), kLampItemHeight);
    // The tab-stop lines paint, a selected one and one whose type runs past the first stop.
    list(d)->addItem(QStringLiteral("En mycket lång typbeteckning för en lampa\t  70 W"));
    list(d)->setCurrentRow(0);
    // Grabbing renders the list at once, so the painting code runs inside the test. A non-null
    // picture shows that it finished, not that it looks right.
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
    // Accepted does not mean that a lamp was chosen. Callers have to handle an index of -1
    // together with OK.
    QCOMPARE(d.selectedIndex(), -1);
    // OK closed the dialog, so it is opened again to try Cancel.
    QVERIFY(showActive(d));
    button(d, "cancelButton")->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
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
    // The selection has to outlive the closing, because a caller reads the index only after the
    // dialog has gone.
    button(d, "okButton")->click();
    QCOMPARE(d.selectedIndex(), 2);

    lampList().removeAt(0); // the list is read afresh at each opening
    QVERIFY(showActive(d));
    QCOMPARE(d.selectedIndex(), -1);
    QCOMPARE(list(d)->count(), 2);
    d.close();
}

// Restoring a window can bring a further show event, although it is not a new opening. Clearing
// the selection on every show event would lose the user's choice here.
void LampChoiceDialogTest::restoreFromMinimisedKeepsTheSelection() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    list(d)->setFocus();
    QTest::keyClick(list(d), Qt::Key_Down);
    QTest::keyClick(list(d), Qt::Key_Down);
    QCOMPARE(d.selectedIndex(), 1);
    lumora::testing::minimiseAndRestore(d);
    QCOMPARE(d.selectedIndex(), 1);
    d.close();
}

void LampChoiceDialogTest::doubleClickNeedsASelectedLine() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    QWidget* viewport = list(d)->viewport();
    // A point near the bottom edge, below the three short lines. The next check confirms that no
    // line lies there, so the double click really hits empty space.
    const QPoint below(10, viewport->height() - 5);
    QVERIFY(!list(d)->itemAt(below));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
    QVERIFY(d.isVisible());

    const QPoint second = list(d)->visualItemRect(list(d)->item(1)).center();
    // The single click selects the line first; the double click then accepts it. Mouse events go
    // to the viewport, whose coordinates visualItemRect uses.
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
    // Only the first 20 of the 29 characters are shown, which cuts "400W" to "400". The tooltip
    // keeps the full type, so the user can still tell similar lamps apart.
    QCOMPARE(list(d)->item(0)->text(), QStringLiteral("Högtrycksnatrium 400\t 400 W"));
    QCOMPARE(list(d)->item(0)->toolTip(), lamp.Type);
    d.close();
}

void LampChoiceDialogTest::powerEndsInOneColumnForEveryLine() {
    const QFont font = QApplication::font();
    const qreal average = QFontMetricsF(font).averageCharWidth();
    // Types shorter and longer than the least column start, wide and narrow letters: in a
    // column of repeating tab stops the longer ones would put their power a stop further.
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    const QStringList lines = {QStringLiteral("T5 14W\t  14 W"),
                               QStringLiteral("iiiiiiiiiiiiiiiiiiii\t1500 W"),
                               QStringLiteral("LED-rör T8 150cm 24W\t  24 W"), wide + "\t 150 W"};
    // The column end is worked out from all lines together, since one long type has to push the
    // power column out for every line. It must clear the widest type by at least an average
    // character and never fall below the least column start.
    const qreal end = lampPowerColumnEnd(lines, font);
    QVERIFY(end >= QFontMetricsF(font).horizontalAdvance(wide) + average);
    QVERIFY(end >= kLampTabStopChars * average);
    QList<qreal> ends, typeEnds, powerStarts;
    for (const QString& text : lines) {
        QTextLayout layout(text, font);
        // Lays out each line with the same tab option that the column end is meant for, so
        // positions can be measured without painting.
        layout.setTextOption(lampLineOption(end));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QVERIFY(line.isValid());
        // The tab splits the line: the cursor position at the tab is the right edge of the type,
        // the one after it is the left edge of the power, and the one at the end of the text is
        // the power's right edge.
        const int tab = int(text.indexOf(u'\t'));
        ends.append(line.cursorToX(int(text.size())));
        typeEnds.append(line.cursorToX(tab));
        powerStarts.append(line.cursorToX(tab + 1));
    }
    // Compared in whole pixels, because font metrics give fractions that need not match exactly.
    for (qreal e : ends)
        QCOMPARE(qRound(e), qRound(end));
    // Every power stands clear of every type.
    QVERIFY(*std::min_element(powerStarts.begin(), powerStarts.end()) >
            *std::max_element(typeEnds.begin(), typeEnds.end()));
}

void LampChoiceDialogTest::firstArrowKeySelectsTheFirstLine_data() {
    QTest::addColumn<int>("key");
    // Both keys have to land on the first line: with nothing selected, Up has no line to move
    // from.
    QTest::newRow("down") << int(Qt::Key_Down);
    QTest::newRow("up") << int(Qt::Key_Up);
}

void LampChoiceDialogTest::firstArrowKeySelectsTheFirstLine() {
    QFETCH(int, key);
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    // Moves to the list with Shift+Tab as a user would, because focus arriving by keyboard must
    // not select a line on its own.
    button(d, "okButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button(d, "okButton"), Qt::Key_Backtab, Qt::ShiftModifier);
    // Polls until the focus has moved, since that may take a pass through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), list(d));
    QCOMPARE(d.selectedIndex(), -1);
    QTest::keyClick(list(d), Qt::Key(key));
    QCOMPARE(d.selectedIndex(), 0);
    QTest::keyClick(list(d), Qt::Key_Down);
    QCOMPARE(d.selectedIndex(), 1);
}

void LampChoiceDialogTest::windowHasAFixedSize() {
    LampChoiceDialog d;
    // Equal minimum and maximum sizes prevent resizing. The dialog is never shown here, so the
    // size has to be fixed by the constructor.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.size(), d.minimumSize());
}

void LampChoiceDialogTest::chooseGivesTheSelectedLightSource() {
    GlobalsGuard guard;
    ScopedTestServices services;
    fillLamps();
    // Lamp life does not appear in the list's text, so finding 9000 in the answer shows that the
    // whole lamp was returned, not one rebuilt from the line.
    lampList().item(1).Life = 9000;
    LampChoiceDialog d;
    // The answer picks line `row` (-1: none) and closes with `result`.
    const auto answer = [&](int row, int result) {
        // The test services run this script in place of a real modal dialog. It fills the lines
        // itself, and it copies row and result because it runs only later, inside choose(), when
        // answer() has already returned.
        services.dialogs.scripts.push_back([row, result](QDialog& shown) {
            static_cast<LampChoiceDialog&>(shown).refill();
            if (row >= 0)
                list(shown)->setCurrentRow(row);
            return result;
        });
    };
    // Each answer must be queued before its choose() call; otherwise there is no script to close
    // the dialog.
    answer(1, QDialog::Accepted);
    const LampChoice picked = d.choose();
    QVERIFY(picked.accepted);
    QVERIFY(picked.lamp);
    QCOMPARE(picked.lamp->Type, QStringLiteral("HQI-TS 1500W"));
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
    // One entry for each of the three choose() calls, so none of them skipped the dialog.
    QCOMPARE(services.dialogs.shown, QStringList(3, QStringLiteral("LampChoiceDialog")));
}

void LampChoiceDialogTest::chooseReadsAFileChangedByAnotherCopy() {
    GlobalsGuard guard;
    ScopedTestServices services;
    QTemporaryDir dir;
    // The lamp file is saved under a relative name, so the test works in a temporary directory and
    // remembers where to go back to.
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    fillLamps();
    QVERIFY(lampList().saveToFile());
    LampChoiceDialog d;
    QStringList lines;
    const auto look = [&] {
        services.dialogs.scripts.push_back([&lines](QDialog& shown) {
            static_cast<LampChoiceDialog&>(shown).refill();
            lines.clear();
            for (int i = 0; i < list(shown)->count(); ++i)
                lines << list(shown)->item(i)->text();
            // Rejected, because the script only reads the lines that the dialog shows.
            return int(QDialog::Rejected);
        });
    };
    look();
    d.choose();
    QCOMPARE(lines.size(), 3);

    // A separate list object plays the other running copy. The program-wide list is not told of
    // the added lamp, so a fourth line can only come from reading the file again.
    LampList second;
    QVERIFY(second.readFile(QString::fromLatin1(kLampFileName)));
    LampItem added;
    added.Type = QStringLiteral("Ny från kollegan");
    added.Power = 7;
    second.append(added);
    QVERIFY(second.saveToFile());
    look();
    d.choose();
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[3].startsWith(QStringLiteral("Ny från kollegan\t")));
    // The reread must happen silently, without a message to the user.
    QVERIFY(services.messages.texts.isEmpty());
    // Leaves the temporary directory before its object is destroyed and removes it; some platforms
    // refuse to delete the current directory.
    QVERIFY(QDir::setCurrent(old));
}

// Supplies main() and the application object. The .moc include after it is required because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(LampChoiceDialogTest)
#include "LampChoiceDialogTest.moc"
