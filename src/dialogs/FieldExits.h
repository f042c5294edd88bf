// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a dialog with checked fields treats their exits: a field left for another control of the
// dialog (not for its cancel button by a click or its key, not for another window) runs its
// check; a refused field has the focus again and must not see itself lose it, and the click
// that tried to leave it does not go on to press what it hit.

#include <QtGlobal>
#include <functional>
#include <optional>

class QDialog;
class QEvent;
class QObject;
class QWidget;

namespace lumora {

class FieldExits {
public:
    // For the dialog's event filter: whether the event is to be swallowed. `check(watched)`
    // runs the check of a checked field and tells whether it passes; nullopt when `watched` is
    // no checked field or the dialog is putting the focus back itself.
    bool filter(QObject* watched, QEvent* event, const QDialog& dialog, const QWidget* cancel,
                const std::function<std::optional<bool>(QObject*)>& check);
    // Where a refused field takes the focus back: a click that tried to leave it is swallowed.
    void refused();

private:
    Qt::FocusReason exitReason_ = Qt::OtherFocusReason;
    bool swallowPress_ = false;
};

} // namespace lumora
