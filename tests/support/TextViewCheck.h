// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compares what a rich text view holds with the styled lines it was filled from.

#include "model/StyledLine.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace lumora::testfix {

// The format the text of a paragraph is shown in: its first fragment's, or the paragraph's
// own when it is empty.
inline QTextCharFormat shownFormat(const QTextBlock& block) {
    const QTextBlock::iterator it = block.begin();
    return it.atEnd() ? block.charFormat() : it.fragment().charFormat();
}

inline bool sameText(const QTextEdit& view, const StyledLines& lines) {
    const QTextDocument* doc = view.document();
    if (doc->blockCount() != lines.size()) {
        qWarning() << "paragraphs:" << doc->blockCount() << "lines:" << lines.size();
        return false;
    }
    QTextBlock block = doc->begin();
    for (qsizetype i = 0; i < lines.size(); ++i, block = block.next()) {
        const StyledLine& line = lines[i];
        const QTextCharFormat f = shownFormat(block);
        const bool ok = block.text() == line.text &&
                        (block.blockFormat().alignment() & Qt::AlignHorizontal_Mask) ==
                            (line.style.alignment & Qt::AlignHorizontal_Mask) &&
                        f.foreground().color() == line.style.colour &&
                        f.fontPointSize() == line.style.pointSize &&
                        f.fontFamilies().toStringList().value(0) == line.style.face &&
                        (f.fontWeight() >= QFont::Bold) == line.style.bold;
        // Every fragment of the paragraph has the same look.
        for (auto it = block.begin(); ok && !it.atEnd(); ++it)
            if (it.fragment().charFormat() != f)
                return false;
        if (!ok) {
            qWarning() << "paragraph" << i << block.text() << "expected" << line.text
                       << f.foreground().color() << f.fontPointSize() << f.fontFamilies()
                       << f.fontWeight();
            return false;
        }
    }
    return true;
}

} // namespace lumora::testfix
