// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs' controls as tests and the hint router find them: named by their role, with
// their hint as status tip.

#include <QString>

class QWidget;

namespace lumora {

class FilteredEdit;

// An edit field with no character rule yet; a typing limit of 0 means none.
FilteredEdit* makeNamedEdit(QWidget* parent, const QString& name, const QString& hint,
                            int typingLimit = 0);

} // namespace lumora
