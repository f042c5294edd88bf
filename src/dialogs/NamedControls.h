// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs' controls as tests and the hint router find them: named by their role, with
// their hint as status tip.

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace lumora {

class FilteredEdit;

// An edit field with no character rule yet; a typing limit of 0 means none.
FilteredEdit* makeNamedEdit(QWidget* parent, const QString& name, const QString& hint,
                            int typingLimit = 0);

// A grid row of a caption and the field it names (its buddy) at `row`, which moves on by one.
// The label is named `labelName` when one is given.
QLabel* addLabelledRow(QGridLayout& grid, int& row, QWidget* parent, const QString& caption,
                       QWidget* field, const QString& labelName = QString());

} // namespace lumora
