// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/RichTextFill.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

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

void freeWidth(QTextDocument& document) {
    QTextFrame* root = document.rootFrame();
    QTextFrameFormat frame = root->frameFormat();
    frame.setWidth(QTextLength());
    root->setFrameFormat(frame);
}

void fitWidthToWidestLine(QTextDocument& document) {
    // Measured without a width of our own: the lines never wrap, so the ideal width is the
    // widest line with the document's margins.
    freeWidth(document);
    QTextFrame* root = document.rootFrame();
    QTextFrameFormat frame = root->frameFormat();
    frame.setWidth(QTextLength(QTextLength::FixedLength, document.idealWidth()));
    root->setFrameFormat(frame);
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
    fitWidthToWidestLine(*view.document());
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
