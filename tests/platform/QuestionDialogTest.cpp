// SPDX-License-Identifier: GPL-3.0-or-later
// The question with buttons of its own, shown for real and answered with keys: Enter gives the
// default button, Esc the escape button, Alt and a letter that button.

#include "platform/QuestionDialog.h"
#include "platform/testing/Doubles.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lumora::platform;
using lumora::platform::testing::ScopedTestServices;

namespace {

// Default and escape buttons apart, so that each key shows which it pressed.
const Question kQuestion{QStringLiteral("ProjectInUseQuestion"),
                         QStringLiteral("Projektet a.LM1 används redan."),
                         {QStringLiteral("Öppna &skrivskyddat"), QStringLiteral("Öppna &ändå"),
                          QStringLiteral("&Avbryt")},
                         1,
                         2};

} // namespace

class QuestionDialogTest : public QObject {
    Q_OBJECT
private slots:
    void keysAnswer_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter: the default") << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("Esc: the escape button") << int(Qt::Key_Escape) << 0 << 2;
        QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << 0;
        QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << 2;
        QTest::newRow("Alt+Ä") << int(Qt::Key_Adiaeresis) << int(Qt::AltModifier) << 1;
    }
    void keysAnswer() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, answer);
        QuestionDialog d(kQuestion);
        QCOMPARE(d.objectName(), kQuestion.name);
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("textLabel"))->text(), kQuestion.text);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d,
                        Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(d.answerOf(d.result()), answer);
    }

    // Through the dialog runner, as the program asks: a script's answer code is the button.
    void askGivesTheScriptedButton() {
        ScopedTestServices services;
        services.dialogs.answer(QuestionDialog::answerCode(1));
        QCOMPARE(ask(nullptr, kQuestion), 1);
        services.dialogs.answer(QDialog::Rejected);
        QCOMPARE(ask(nullptr, kQuestion), 2);
        QCOMPARE(services.dialogs.shown, QStringList(2, kQuestion.name));
    }
};

QTEST_MAIN(QuestionDialogTest)
#include "QuestionDialogTest.moc"
