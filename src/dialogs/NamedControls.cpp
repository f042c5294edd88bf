// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/NamedControls.h"

#include "dialogs/FilteredEdit.h"

#include <QGridLayout>
#include <QLabel>

namespace lumora {

// Creates the named edits and labelled grid rows that the dialogs share; the given parent owns
// each new widget, so callers need not delete it.
FilteredEdit* makeNamedEdit(QWidget* parent, const QString& name, const QString& hint,
                            int typingLimit) {
    auto* e = new FilteredEdit(parent);
    e->setObjectName(name);
    e->setTypingLimit(typingLimit);
    e->setStatusTip(hint);
    return e;
}

QLabel* addLabelledRow(QGridLayout& grid, int& row, QWidget* parent, const QString& caption,
                       QWidget* field, const QString& labelName) {
    auto* label = new QLabel(caption, parent);
    if (!labelName.isEmpty())
        label->setObjectName(labelName);
    // With a buddy set, Alt and the caption's & letter move the focus to the field.
    label->setBuddy(field);
    grid.addWidget(label, row, 0);
    grid.addWidget(field, row, 1);
    ++row;
    return label;
}

} // namespace lumora
