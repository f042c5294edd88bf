// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts styled lines into a rich text view, one paragraph per line.

#include "model/StyledLine.h"

#include <QTextCharFormat>

class QTextDocument;
class QTextEdit;

namespace lumora {

// The character format that shows a style: face by name, size, colour, weight.
QTextCharFormat charFormatOf(const TextStyle& style);

// Replaces the view's text with the lines, each with its own style (an empty line keeps its
// style too, so its height matches its font), and puts the caret at the start so the top of
// the text is in view.
void fillTextView(QTextEdit& view, const StyledLines& lines);

// Makes the document exactly as wide as its widest line. A view that does not wrap lines lays
// the text out over its own visible width, which would centre a centred line (the report's
// title) over whatever part of the report is in view; over the widest line it stays centred
// over the report however the window is sized.
void fitWidthToWidestLine(QTextDocument& document);
// Gives the width back to whoever lays the document out (a printed page uses its own width).
void freeWidth(QTextDocument& document);

// Sets a view up as the result windows show text: named "textView", read-only but selectable
// from mouse and keyboard, no wrapping, both scroll bars always shown.
void setUpResultView(QTextEdit& view);

} // namespace lumora
