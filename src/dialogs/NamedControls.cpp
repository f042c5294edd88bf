// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/NamedControls.h"

#include "dialogs/FilteredEdit.h"

namespace lumora {

FilteredEdit* makeNamedEdit(QWidget* parent, const QString& name, const QString& hint,
                            int typingLimit) {
    auto* e = new FilteredEdit(parent);
    e->setObjectName(name);
    e->setTypingLimit(typingLimit);
    e->setStatusTip(hint);
    return e;
}

} // namespace lumora
