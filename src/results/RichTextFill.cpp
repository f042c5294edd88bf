#include "results/RichTextFill.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace lumora {

QTextCharFormat charFormatOf(const TextStyle& style) {
    QTextCharFormat f;
    f.setFontFamilies({style.face});
    f.setFontPointSize(style.pointSize);
    f.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(false);
    f.setForeground(QBrush(style.colour));
    return f;
}

void fillTextView(QTextEdit& view, const StyledLines& lines) {
    view.clear();
    QTextCursor cursor(view.document());
    cursor.beginEditBlock();
    bool first = true;
    for (const StyledLine& line : lines) {
        QTextBlockFormat block;
        block.setAlignment(line.style.alignment);
        const QTextCharFormat chars = charFormatOf(line.style);
        if (first) {
            // The cleared document already holds one empty paragraph: the first line goes there.
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(chars);
            first = false;
        } else {
            cursor.insertBlock(block, chars);
        }
        cursor.setCharFormat(chars);
        cursor.insertText(line.text, chars);
    }
    cursor.endEditBlock();
    view.moveCursor(QTextCursor::Start);
    view.ensureCursorVisible();
}

void setUpResultView(QTextEdit& view) {
    view.setObjectName(QStringLiteral("textView"));
    view.setReadOnly(true);
    // Keyboard selection and copying still work in the read-only view.
    view.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view.setLineWrapMode(QTextEdit::NoWrap);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace lumora
