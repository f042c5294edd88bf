// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light source choice dialog: shows the lamp list, narrowed by what is typed in its search
// field, and reports which position the user picked. It changes nothing itself.

#include "model/LampList.h"

#include <QDialog>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <optional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumora {

inline constexpr int kLampChoiceHelpContext = 700;
// Where the list's first column starts at the least, in average character widths; the blank
// between two columns, in average character widths; and the line height in pixels.
inline constexpr int kLampTabStopChars = 22;
inline constexpr int kLampColumnGapChars = 2;
inline constexpr int kLampItemHeight = 16;

// The columns of a list line after its type: power, price, life and the luminous flux (only
// when given), each with its unit and every
// decimal it has (formatExact), the power in a width of 4, the price with 2 decimals at least.
QStringList lampColumns(const LampItem& item);
// One list line: the part of the type a project keeps (projectLampTypeCapacity() characters),
// then each column after a tab.
QString lampLine(const LampItem& item);
// Where each column of `lines` ends in `font`, in pixels from the line's start: the first
// starts kLampTabStopChars average character widths in, or one average width past the widest
// type where that is further; each next one kLampColumnGapChars past the one before; each is as
// wide as its widest text.
QList<qreal> lampColumnEnds(const QStringList& lines, const QFont& font);
// How a list line is laid out: a right-aligned tab stop at each column end, the same for every
// line, so every figure ends in its column whatever its type's width.
QTextOption lampLineOption(const QList<qreal>& columnEnds);

// The positions in `types` of the lines a search keeps: those whose type holds every word of
// `search` (split at blanks) somewhere, in any letter case. A search of no words keeps all.
std::vector<int> lampSearchMatches(const QStringList& types, const QString& search);

// Draws a line's texts after its tabs right-aligned in their columns, in place of a tab-stop
// list box.
class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TabStopDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where the columns end (lampColumnEnds of the list's lines).
    void setColumnEnds(const QList<qreal>& ends) { columnEnds_ = ends; }

private:
    QList<qreal> columnEnds_;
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
    // Refills the list from the lamp list, with an empty search and no line selected (done at
    // every opening). A line shows the part of the type a project keeps; a longer type is whole
    // in its tooltip.
    void refill();
    // OK: takes the selected line or, when none is selected and a search is typed, the first
    // line the search keeps.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes with OK when a line is selected; otherwise nothing happens.
    void acceptIfSelected();
    // Shows only the lines the search keeps; a selected line it hides is no longer selected.
    void applySearch();
    // The first line the search keeps; -1 when it keeps none.
    int firstShownRow() const;
    bool listKeyPress(QKeyEvent* key);

    QStringList types_; // the whole type of each line, which the search looks in
    QLineEdit* searchEdit_;
    QListWidget* lampListWidget_;
    TabStopDelegate* delegate_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* helpButton_;
};

} // namespace lumora
