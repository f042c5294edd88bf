// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FilteredEdit.h"

#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <climits>
#include <memory>

namespace lumora {

// Filters what the user brings into a one-line field. A rule judges and maps one character at a
// time; key presses, pastes and input method commits each pass through it and are then cut to the
// room the typing limit leaves, before QLineEdit does the actual insertion. Pastes by shortcut,
// context menu and middle button all meet in pasteText. The two static functions serve the
// dialogs, which use them to decide when a field's exit check has to run.
CharRule digitRule(QChar lo, QChar hi) {
    return [lo, hi](QChar c) -> std::optional<QChar> {
        if (c >= lo && c <= hi)
            return c;
        return std::nullopt;
    };
}

CharRule decimalRule() {
    return [](QChar c) -> std::optional<QChar> {
        if (c >= u'0' && c <= u'9')
            return c;
        if (c == u'.' || c == u',')
            return QChar(u'.');
        return std::nullopt;
    };
}

CharRule signedDecimalRule() {
    // A rule does not know where its character stands, so a minus passes at any position; the form
    // of the number is left to whoever reads the text.
    return [decimal = decimalRule()](QChar c) -> std::optional<QChar> {
        if (c == u'-' || c == QChar(0x2212))
            return QChar(u'-');
        return decimal(c);
    };
}

std::optional<QString> applyRule(const CharRule& rule, const QString& text) {
    if (!rule)
        return text;
    // All or nothing: "1,5" becomes "1.5" under the decimal rule, but "1,5 kr" fails at the space.
    // An empty text gives an empty result, not a refusal.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const std::optional<QChar> m = rule(c);
        if (!m)
            return std::nullopt;
        out.append(*m);
    }
    return out;
}

namespace {

// A key whose text is a control character (backspace, Enter, Esc, Tab, Ctrl+letter) is an
// editing or dialog key, not a typed character.
bool isTypedText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

FilteredEdit::FilteredEdit(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
}

bool FilteredEdit::focusedFieldPasses(const QWidget& dialog) {
    auto* field = qobject_cast<FilteredEdit*>(dialog.focusWidget());
    // A read-only field passes unchecked, since the user cannot correct it.
    if (!field || !field->exitCheck_ || field->window() != dialog.window() || field->isReadOnly())
        return true;
    // A copy: the check may refill the dialog and so replace the field's check.
    const ExitCheck check = field->exitCheck_;
    return check();
}

bool FilteredEdit::isExitToDialog(const QFocusEvent& event, const QWidget& dialog,
                                  const QWidget* cancel) {
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return false;
    // Qt has already moved the focus when it sends the focus-out event, so this is the widget that
    // receives it. It is null when no widget of the program has the focus.
    const QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != dialog.window())
        return false;
    // Reaching the cancel button with Tab still counts as an exit and runs the check.
    return !(next == cancel &&
             (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason));
}

int FilteredEdit::room() const {
    if (limit_ <= 0)
        return INT_MAX;
    // Selected text is about to be replaced and takes no room: limit 6 and "1234" with "34"
    // selected leave 4. A text set by the program may exceed the limit, hence the floor of 0.
    const int used = int(text().size() - selectedText().size());
    return std::max(0, limit_ - used);
}

void FilteredEdit::pasteText(const QString& text) {
    if (isReadOnly())
        return;
    std::optional<QString> mapped = applyRule(rule_, text);
    if (!mapped) {
        platform::beep();
        return;
    }
    QString t = *mapped;
    t.truncate(std::min<qsizetype>(t.size(), room()));
    // Inserting an empty text still deletes the selection, so there is nothing to do only when
    // both are empty.
    if (t.isEmpty() && !hasSelectedText())
        return;
    insert(t);
}

void FilteredEdit::keyPressEvent(QKeyEvent* event) {
    // Must come before the test for typed text: Ctrl+V counts as a control key there and would
    // reach QLineEdit, which pastes without the rule.
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        pasteText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (isReadOnly() || !isTypedText(typed) || (!rule_ && limit_ <= 0)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString mapped;
    // Unlike a paste, refused characters are dropped one by one and the rest is kept.
    for (QChar c : typed) {
        const std::optional<QChar> m = rule_ ? rule_(c) : std::optional<QChar>(c);
        if (m)
            mapped.append(*m);
        else
            platform::beep();
    }
    mapped.truncate(std::min<qsizetype>(mapped.size(), room()));
    // Accepted even if nothing remains, so that a refused key does not travel on to the parent
    // widget.
    event->accept();
    if (mapped.isEmpty())
        return;
    if (mapped == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // QLineEdit inserts the text of the event, so a mapped character needs a new one: a typed ","
    // arrives as "." with its key code unchanged.
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), mapped,
                      event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&changed);
}

void FilteredEdit::fitWidthToCharacters(int count) {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // The edit's own inner margin (2 pixels a side) and room for the cursor, as in its size hint.
    const int text = fontMetrics().horizontalAdvance(QString(count, u'0')) + 2 * 2 + 1 +
                     margins.left() + margins.right();
    // Six digits of 8 pixels without text margins ask for 48 + 4 + 1 = 53 pixels; the style then
    // adds its frame.
    const QSize size =
        style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, height()), this);
    setMinimumWidth(size.width());
}

void FilteredEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!selectAllOnFocus_)
        return;
    selectAll();
    selectAfterPress_ = event->reason() == Qt::MouseFocusReason;
}

void FilteredEdit::mousePressEvent(QMouseEvent* event) {
    // QLineEdit goes first because its press handling clears the selection. The flag covers one
    // press, so the next click places the cursor as usual.
    QLineEdit::mousePressEvent(event);
    if (selectAfterPress_) {
        selectAfterPress_ = false;
        selectAll();
    }
}

bool FilteredEdit::routePaste(QMenu* menu) {
    // Newer Qt names the entry; otherwise it is known by the text Qt gives it.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        // The caption may be followed by a tab and the shortcut, so only the part before the tab
        // is compared.
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(u'\t', 0, 0) == pasteCaption) {
            // Qt's own paste must be cut off first, or the entry would insert the text twice, once
            // unfiltered.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { pasteText(QGuiApplication::clipboard()->text()); });
            return true;
        }
    }
    return false;
}

void FilteredEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The caller owns the standard menu; exec returns after it closes, so it can be deleted here.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    routePaste(menu.get());
    menu->exec(event->globalPos());
}

void FilteredEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clip = QGuiApplication::clipboard();
    // Where the platform has a mouse selection, QLineEdit would paste it unfiltered on this
    // release. Outside the field nothing is pasted, but the event still ends here.
    if (event->button() == Qt::MiddleButton && clip->supportsSelection() && !isReadOnly()) {
        if (rect().contains(event->position().toPoint()))
            pasteText(clip->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Without a commit string the event changes just the text being composed, which is not
    // filtered yet.
    if (event->commitString().isEmpty() || (!rule_ && limit_ <= 0)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    std::optional<QString> mapped = applyRule(rule_, event->commitString());
    QString commit;
    if (mapped)
        commit = mapped->left(room());
    else
        platform::beep();
    // Sent on even when the commit was refused, so that the composition in the field is still
    // updated.
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&changed);
}

} // namespace lumora
