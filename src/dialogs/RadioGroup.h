// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A titled group of radio buttons, one of which is selected: `selectedIndex` is its position
// (-1 when none). `selectedIndexChanged` fires whenever the selection changes, by the user or by
// the program, and never when a selection is set to what it already is.

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace lumora {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    int selectedIndex() const;
    void setSelectedIndex(int index);
    QRadioButton* item(int index) const { return items_.value(index); }
    int count() const { return int(items_.size()); }

signals:
    void selectedIndexChanged(int index);

private:
    QButtonGroup* group_;
    QList<QRadioButton*> items_;
};

} // namespace lumora
