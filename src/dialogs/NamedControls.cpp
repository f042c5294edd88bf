// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/NamedControls.h"

#include "dialogs/FilteredEdit.h"

#include <QPushButton>

namespace lumora {

// Creates controls as children of the given parent, which deletes them with itself, and sets their
// object name and status tip in the same call; character rules, positions and signal connections
// are left to the caller.
FilteredEdit* makeNamedEdit(QWidget* parent, const QString& name, const QString& hint,
                            int typingLimit) {
    auto* e = new FilteredEdit(parent);
    e->setObjectName(name);
    e->setTypingLimit(typingLimit);
    e->setStatusTip(hint);
    return e;
}

QPushButton* makeNamedButton(QWidget* parent, const QString& name, const QString& caption,
                             const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!hint.isEmpty())
        b->setStatusTip(hint);
    return b;
}

} // namespace lumora
