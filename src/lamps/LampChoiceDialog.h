// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light source choice dialog: shows the lamp list and reports which position the user
// picked. It changes nothing itself.

#include "lamps/LampList.h"

#include <QDialog>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <optional>

class QListWidget;
class QPushButton;

namespace lumora {

inline constexpr int kLampChoiceHelpContext = 700;
// Where the list's power column starts at the least, in average character widths, and its
// line height in pixels.
inline constexpr int kLampTabStopChars = 22;
inline constexpr int kLampItemHeight = 16;

// One list line: the part of the type a project keeps (projectLampTypeCapacity() characters),
// a tab, the power in a width of 4 with every decimal it has (formatExact), " W".
QString lampLine(const LampItem& item);
// Where the power column of `lines` ends in `font`, in pixels from the line's start: the column
// starts kLampTabStopChars average character widths in, or one average width past the widest
// type where that is further, and is as wide as the widest power.
qreal lampPowerColumnEnd(const QStringList& lines, const QFont& font);
// How a list line is laid out: one right-aligned tab stop at `powerEnd`, the same for every
// line, so every power ends in one column whatever its type's width.
QTextOption lampLineOption(qreal powerEnd);

// Draws a line's text after its tab right-aligned in the power column, in place of a tab-stop
// list box.
class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TabStopDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where the power column ends (lampPowerColumnEnd of the list's lines).
    void setPowerColumnEnd(qreal end) { powerEnd_ = end; }

private:
    qreal powerEnd_ = 0;
};

// What one use of the choice dialog gave: cancelled, OK with no line selected, or OK on a light
// source.
struct LampChoice {
    bool accepted = false;
    std::optional<LampItem> lamp; // only when accepted with a line selected
};

class LampChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit LampChoiceDialog(QWidget* parent = nullptr);

    // Runs the dialog through platform::execDialog, after reading the light source file again
    // when another program has changed it since it was read.
    LampChoice choose();
    // The selected line, which is the lamp list position; -1 when none is selected.
    int selectedIndex() const;
    // Refills the list from the lamp list, with no line selected (done at every opening). A
    // line shows the part of the type a project keeps; a longer type is whole in its tooltip.
    void refill();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes with OK when a line is selected; otherwise nothing happens.
    void acceptIfSelected();

    QListWidget* lampListWidget_;
    TabStopDelegate* delegate_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* helpButton_;
};

} // namespace lumora
