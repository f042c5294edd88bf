// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FieldExits.h"

#include "dialogs/FilteredEdit.h"

#include <QDialog>
#include <QEvent>
#include <QFocusEvent>

namespace lumora {

bool FieldExits::filter(QObject* watched, QEvent* event, const QDialog& dialog,
                        const QWidget* cancel,
                        const std::function<std::optional<bool>(QObject*)>& check) {
    switch (event->type()) {
    case QEvent::FocusOut: {
        if (!dialog.isVisible())
            return false;
        const auto* focusOut = static_cast<QFocusEvent*>(event);
        if (!FilteredEdit::isExitToDialog(*focusOut, dialog, cancel))
            return false;
        // A refusal puts the focus back, and the control that had taken it loses it in turn:
        // that inner exit must not hide how the field was left.
        const Qt::FocusReason outer = exitReason_;
        exitReason_ = focusOut->reason();
        const std::optional<bool> passed = check(watched);
        exitReason_ = outer;
        // A refused field has the focus again; it must not see itself lose it.
        return passed.has_value() && !*passed;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (swallowPress_) {
            swallowPress_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void FieldExits::refused() {
    if (exitReason_ == Qt::MouseFocusReason)
        swallowPress_ = true;
}

} // namespace lumora
