// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paragraph of report text with its look. The result table and the luminaire information are
// built as lists of these by pure builders, so the windows, the printed pages and the
// command-line report all show the same lines.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumora {

struct TextStyle {
    QString face;           // font family asked for by name ("Arial", "Courier New")
    int pointSize = 12;     // in points
    QColor colour{0, 0, 0}; // text colour
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bold = false;

    bool operator==(const TextStyle&) const = default;
};

struct StyledLine {
    QString text; // one paragraph; empty for an empty line, which still carries its style
    TextStyle style;

    bool operator==(const StyledLine&) const = default;
};

using StyledLines = QList<StyledLine>;

// The texts alone, one entry per paragraph.
inline QStringList plainTexts(const StyledLines& lines) {
    QStringList out;
    out.reserve(lines.size());
    for (const StyledLine& l : lines)
        out.append(l.text);
    return out;
}

} // namespace lumora
