// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumora {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
        layout->addWidget(b);
        items_.append(b);
    }
    // idToggled fires for the button that goes off and for the one that comes on; report
    // only the latter.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            emit selectedIndexChanged(id);
    });
}

int RadioGroup::selectedIndex() const {
    return group_->checkedId();
}

void RadioGroup::setSelectedIndex(int index) {
    if (QRadioButton* b = items_.value(index))
        b->setChecked(true);
}

} // namespace lumora
