// SPDX-License-Identifier: GPL-3.0-or-later
// The filtered edit field: typed characters pass the rule or are dropped with a beep, pasted
// text obeys the same rule, and the typing limit does not cut what the program sets.
#include "dialogs/FilteredEdit.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <memory>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

// Sends key events to a visible FilteredEdit and compares the resulting text and, where a rule is
// set, the number of beeps counted by the test services. The typing test is driven by rows that
// name a rule, a starting text, the keys and the outcome. The paste test goes through both the
// shortcut and the context menu, and the last test sets a length limit without any rule.
class FilteredEditTest : public QObject {
    Q_OBJECT
private slots:
    void typedCharacters_data();
    void typedCharacters();
    void pasteTakesOnlyWholeAcceptableText();
    void typingLimitLeavesProgramTextWhole();
};

void FilteredEditTest::typedCharacters_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    // The point and the letter are dropped one by one with a beep each, while the digits around
    // them are kept: 12.5a3 becomes 1253.
    QTest::newRow("digits refuse point and letters") << "09"
                                                     << ""
                                                     << "12.5a3"
                                                     << "1253" << 2;
    QTest::newRow("range 1-6 refuses 0 and 7") << "16"
                                               << ""
                                               << "0716"
                                               << "16" << 2;
    QTest::newRow("decimal comma becomes point") << "dec"
                                                 << ""
                                                 << "3,5x"
                                                 << "3.5" << 1;
    // The plus sign accounts for the one beep. U+2212 is stored as an ordinary hyphen-minus, and
    // it is accepted even after 1.5, so the rule judges characters and not whether the whole text
    // is a number.
    QTest::newRow("signed decimal takes both minus signs")
        << "sdec"
        << "" << QString::fromUtf8("-1,5+\u22122") << "-1.5-2" << 1;
    QTest::newRow("backspace always passes") << "16"
                                             << "45"
                                             << "\b"
                                             << "4" << 0;
}

void FilteredEditTest::typedCharacters() {
    QFETCH(QString, rule);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    ScopedTestServices services;
    FilteredEdit e;
    // A rule name other than dec and sdec is read as the lowest and highest permitted digit, so
    // "16" means 1 to 6.
    e.setRule(rule == "dec"    ? decimalRule()
              : rule == "sdec" ? signedDecimalRule()
                               : digitRule(rule[0], rule[1]));
    // setText leaves the cursor at the end, so the backspace row removes the 5 from 45. It also
    // shows that program text is not filtered on the way in, or at least that these digits remain.
    e.setText(start);
    e.show();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    if (typed == "\b")
        QTest::keyClick(&e, Qt::Key_Backspace);
    else
        for (QChar c : typed) // keys beyond ASCII (the typographic minus) as their text
            if (c.unicode() < 128)
                QTest::keyClick(&e, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, &e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(e.text(), result);
    QCOMPARE(services.beeper.count, beeps);
}

void FilteredEditTest::pasteTakesOnlyWholeAcceptableText() {
    ScopedTestServices services;
    FilteredEdit e;
    e.setRule(decimalRule());
    e.setText("1");
    e.show();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QGuiApplication::clipboard()->setText("12 kr");
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    // The digits of "12 kr" are acceptable by themselves, yet nothing is inserted. The refusal
    // costs one beep for the whole paste, not one per bad character.
    QCOMPARE(e.text(), QString("1"));
    QCOMPARE(services.beeper.count, 1);

    QGuiApplication::clipboard()->setText("2,5");
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    // The comma is converted before insertion, and the text goes in after the existing 1, giving
    // 12.5. An accepted paste is silent, so the count stays at 1.
    QCOMPARE(e.text(), QString("12.5"));
    QCOMPARE(services.beeper.count, 1);

    // The context menu's paste obeys the rule too.
    std::unique_ptr<QMenu> menu(e.createStandardContextMenu());
    // The routing has to be in place before the paste action is triggered below. The menu belongs
    // to the caller, hence the unique_ptr.
    QVERIFY(e.routePaste(menu.get()));
    QGuiApplication::clipboard()->setText("abc");
    const QList<QAction*> actions = menu->actions();
    for (QAction* a : actions)
        if (a->text().startsWith(QLineEdit::tr("&Paste")))
            a->trigger();
    QCOMPARE(e.text(), QString("12.5"));
    // The second beep also proves that the loop found the paste action; without a match the text
    // would be unchanged but the count would still be 1.
    QCOMPARE(services.beeper.count, 2);
}

void FilteredEditTest::typingLimitLeavesProgramTextWhole() {
    ScopedTestServices services;
    FilteredEdit e;
    e.setTypingLimit(6);
    // QLineEdit's own maxLength would truncate here as well, so a stored value could be shortened
    // just by being displayed.
    e.setText("12345678"); // a stored value wider than the field
    QCOMPARE(e.text(), QString("12345678"));
    e.clear();
    e.show();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QTest::keyClicks(&e, "abcdefgh");
    QCOMPARE(e.text(), QString("abcdef"));
    QGuiApplication::clipboard()->setText("xyz");
    // The field is full at six characters, so a paste in the middle must neither insert anything
    // nor push out the characters after the cursor.
    e.setCursorPosition(2);
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.text(), QString("abcdef"));
}

QTEST_MAIN(FilteredEditTest)
#include "FilteredEditTest.moc"
