// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways a user confirms a dialog, for the tests that every one of them runs the check of the
// field in the focus: Enter on the main keyboard or the keypad, the OK button's accelerator
// Alt+O, or a mouse click on the button (named okButton).

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <array>

namespace lumora::testing {

enum class OkBy { Return, KeypadEnter, Accelerator, Click };
inline constexpr std::array<OkBy, 4> kEveryOkWay{OkBy::Return, OkBy::KeypadEnter, OkBy::Accelerator,
                                                 OkBy::Click};

inline const char* okByName(OkBy by) {
    switch (by) {
    case OkBy::Return:
        return "Enter";
    case OkBy::KeypadEnter:
        return "keypad Enter";
    case OkBy::Accelerator:
        return "Alt+O";
    case OkBy::Click:
        return "click";
    }
    return "";
}

// Presses OK of the active `dialog` the way `by` says, from the widget that has the focus, and
// lets the press take effect (the accelerator's animated click lasts a moment).
inline void pressOk(QDialog& dialog, OkBy by) {
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
    switch (by) {
    case OkBy::Return:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case OkBy::KeypadEnter:
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case OkBy::Accelerator:
        QTest::keyClick(focus, Qt::Key_O, Qt::AltModifier);
        if (!QTest::qWaitFor([ok] { return !ok->isDown(); }, 2000))
            qWarning("the OK button stayed down after Alt+O");
        break;
    case OkBy::Click:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    }
    QCoreApplication::processEvents();
}

} // namespace lumora::testing
