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
// The list's tab stop, in average character widths, and its line height in pixels.
inline constexpr int kLampTabStopChars = 22;
inline constexpr int kLampItemHeight = 16;

// One list line: the type, a tab, the power in a width of 4 without decimals, " W".
QString lampLine(const LampItem& item);
// How a list line is laid out in `font`: one tab stop every kLampTabStopChars average
// character widths, so the power starts at the first multiple of it beyond the type.
QTextOption lampLineOption(const QFont& font);

// Draws a line's text after its tab at the next tab stop, in place of a tab-stop list box.
class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TabStopDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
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
    // Refills the list from the lamp list, with no line selected (done at every opening).
    void refill();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes with OK when a line is selected; otherwise nothing happens.
    void acceptIfSelected();

    QListWidget* lampListWidget_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* helpButton_;
};

} // namespace lumora
