// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line edit field whose typed characters pass a character rule first, as the numeric
// fields of every input dialog need:
//   - a typed character the rule refuses is dropped and the platform beep sounds;
//   - the rule may turn a character into another (a decimal field turns "," into ".");
//   - backspace and other control keys (Enter, Esc, Tab, shortcuts) always pass;
//   - pasted or dropped text is taken only when the rule takes every character of it (mapped
//     the same way); otherwise nothing is inserted and the beep sounds, so a paste cannot
//     smuggle in what typing would refuse. Drops are not taken at all (as the classic
//     platform edit field, which has no drop target).
// The typing limit restricts only what the user types or pastes, never text the program sets
// with setText: a stored value wider than the field is shown whole and so read back whole.
// A field may carry the check its dialog runs when the user leaves it (setExitCheck); the
// dialog's OK runs the check of the field that has the focus first (focusedFieldPasses), so
// Enter or Alt+O in a field stores nothing that Tab out of it would refuse.
//
// Usage:
//   auto* e = new FilteredEdit(parent);
//   e->setRule(digitRule(u'0', u'9'));   // or decimalRule(); no rule takes everything
//   e->setTypingLimit(6);

#include <QChar>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>

class QFocusEvent;
class QMenu;

namespace lumora {

// What a typed character becomes, or nothing when it is refused.
using CharRule = std::function<std::optional<QChar>(QChar)>;

// Digits from `lo` to `hi` only.
CharRule digitRule(QChar lo, QChar hi);
// Digits, "." and ","; a "," becomes ".".
CharRule decimalRule();
// decimalRule and a minus sign, typed as "-" or as the typographic minus (U+2212, which a
// keyboard layout or a pasted text may bring); both become "-".
CharRule signedDecimalRule();
// The rule over a whole text: the mapped text, or nothing when any character is refused.
// An empty rule takes every text unchanged.
std::optional<QString> applyRule(const CharRule& rule, const QString& text);

class FilteredEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FilteredEdit(QWidget* parent = nullptr);

    void setRule(CharRule rule) { rule_ = std::move(rule); }
    const CharRule& rule() const { return rule_; }

    // The most characters the user can bring into the field; 0 means no limit.
    void setTypingLimit(int limit) { limit_ = limit; }
    int typingLimit() const { return limit_; }

    // Selects the whole text whenever the field gets the focus, by any means (the mouse
    // included), so that a typed character replaces it: a full one-character field would
    // otherwise drop it.
    void setSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }

    // The check the dialog runs when the user leaves the field. It tells the user why it refuses
    // and leaves the focus in the field; true when the text may stand.
    using ExitCheck = std::function<bool()>;
    void setExitCheck(ExitCheck check) { exitCheck_ = std::move(check); }
    bool hasExitCheck() const { return static_cast<bool>(exitCheck_); }
    // For a dialog's OK, pressed by Enter, a click or its accelerator: runs the exit check of the
    // field of `dialog` that has the focus, exactly as leaving it would. True when that field
    // has no check or passes it; false when it refuses (the dialog then stays open).
    static bool focusedFieldPasses(const QWidget& dialog);
    // For a dialog's focus-out filter: whether the focus loss `event` of one of its fields is the
    // user leaving the field for another control of `dialog`, which runs the field's check. Not
    // when another window takes the activation (a message box, another program, a menu), and
    // not when the focus goes to `cancel` by a click or its letter, which just cancels.
    static bool isExitToDialog(const QFocusEvent& event, const QWidget& dialog,
                               const QWidget* cancel);

    // Makes the field at least wide enough to show `count` digit-wide characters whole.
    void fitWidthToCharacters(int count);

    // Inserts `text` at the cursor as a paste: whole (mapped) when the rule takes every
    // character, cut to the room the typing limit leaves; otherwise nothing and a beep.
    void pasteText(const QString& text);
    // Points the paste entry of a standard context menu of this field at pasteText; false
    // when the menu has none.
    bool routePaste(QMenu* menu);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Room left for new characters when the selection is replaced.
    int room() const;

    CharRule rule_;
    ExitCheck exitCheck_;
    int limit_ = 0;
    bool selectAllOnFocus_ = false;
    // The press that brought the focus would place the cursor and undo the selection.
    bool selectAfterPress_ = false;
};

} // namespace lumora
