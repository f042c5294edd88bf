#pragma once
// The light source choice dialog: shows the lamp list and reports which position the user
// picked. It changes nothing itself.

#include <QDialog>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <functional>

class QListWidget;
class QPushButton;

namespace lumora {

class LampItem;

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

class LampChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit LampChoiceDialog(QWidget* parent = nullptr);

    // Shows the dialog modally (through RunModal) and returns its result.
    int run() { return RunModal(); }
    // The selected line, which is the lamp list position; -1 when none is selected.
    int selectedIndex() const;

    // Refills the list from the lamp list, with no line selected.
    void refill();
    // Closes with OK when a line is selected; otherwise nothing happens.
    void acceptIfSelected();

    // Runs the modal loop; tests replace it to answer without one.
    std::function<int()> RunModal;

    QListWidget* lampListWidget;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace lumora
