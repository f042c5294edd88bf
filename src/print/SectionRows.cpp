// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SectionRows.h"

#include <algorithm>

namespace lumora::print {

namespace {

// Lays out label and value rows so that figures neither touch each other nor run into their
// labels. Both fitting functions measure the labels in the label font first, then let
// stepValueFont try value sizes from large to small, with a callback that recomputes the columns
// for the size just set. The columns left by the last try belong to the font still set on the
// sheet, so the values are drawn straight after.
int leadingBlanks(const QString& s) {
    int n = 0;
    while (n < s.size() && s[n] == u' ')
        ++n;
    return n;
}

// Counts characters without the padding blanks, since cells arrive already filled up to a fixed
// width.
int widestFigure(const QStringList& figures) {
    int widest = 0;
    for (const QString& f : figures)
        widest = std::max(widest, int(f.trimmed().size()));
    return widest;
}

} // namespace

double stepValueFont(PrintSheet& sheet, const std::function<bool()>& fits) {
    // The loop has no end condition of its own: it stops at the first size that fits, or at the
    // smallest one even if the row is still too wide.
    for (double nominal = kValueNominal;; nominal -= 0.5) {
        if (nominal == kValueNominal)
            sheet.values();
        else
            sheet.smallerValues(nominal);
        // Laid out in every size tried, the smallest too: the caller keeps the last layout.
        if (fits() || nominal <= kSmallestValueNominal)
            return nominal;
    }
}

QString ValueColumns::text(const QStringList& cells) const {
    QString row;
    // rightJustified pads but does not cut. With cellChars at 10, an eight-character cell gets two
    // more blanks on its left, and a longer one stays whole.
    for (const QString& c : cells)
        row += c.rightJustified(cellChars);
    return row;
}

ValueColumns printRows(PrintSheet& sheet, const Rows& rows, int valueX) {
    if (std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.group; })) {
        sheet.groupHeading();
        for (const Row& r : rows)
            if (r.group)
                sheet.text(200, r.y, r.label);
    }
    sheet.labels();
    // 0 marks a row without a label, which then puts no limit on where the columns start.
    std::vector<int> labelRight(rows.size(), 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.group || r.label.isEmpty())
            continue;
        sheet.text(200, r.y, r.label);
        // Measured here because the label font is still set; the fitting below runs in the value
        // font.
        labelRight[i] = 200 + sheet.surface().textWidth(r.label);
    }

    // Texts outside the columns keep the value font's nominal size.
    sheet.values();
    for (const Row& r : rows)
        if (r.ownX && !r.cells.isEmpty())
            sheet.text(r.ownX, r.valueLine(), r.cells.join(QString()));

    // Only a figure with a neighbour needs a blank before it; a row of one figure stands alone.
    QStringList figures;
    for (const Row& r : rows)
        if (!r.ownX && r.cells.size() > 1)
            figures += r.cells;
    ValueColumns columns;
    // One blank at least before the widest figure, so that neighbours never touch.
    columns.cellChars = std::max(kCellWidth, widestFigure(figures) + 1);
    columns.nominal = stepValueFont(sheet, [&] {
        auto& surface = sheet.surface();
        const int gap = surface.textWidth(QStringLiteral(" "));
        // Starts afresh for each size, so that a shift needed by a larger font is not carried over
        // to a smaller one.
        columns.x = valueX;
        int widest = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            const QString text = columns.text(r.cells);
            if (r.ownX || text.trimmed().isEmpty())
                continue;
            // The blanks before the first figure may lie over the label; the figure may not.
            const int blanks = surface.textWidth(text.left(leadingBlanks(text)));
            // With a label ending at 720, a gap of 12 and 48 of leading blanks, the text has to
            // start at 720 + 12 - 48 = 684. A label ending at 660 asks for 624, and a valueX of
            // 640 stands.
            if (labelRight[i])
                columns.x = std::max(columns.x, labelRight[i] + gap - blanks);
            widest = std::max(widest, surface.textWidth(text));
        }
        return columns.x + widest <= kPageTextRight;
    });
    for (const Row& r : rows)
        if (!r.ownX && !r.cells.isEmpty())
            sheet.text(columns.x, r.valueLine(), columns.text(r.cells));
    return columns;
}

RightColumns fitRightColumns(PrintSheet& sheet, const QStringList& labels,
                             const QStringList& firstFigures, const QStringList& figures,
                             int firstRight, int pitch, int columns) {
    auto& surface = sheet.surface();
    sheet.labels();
    std::vector<int> labelRight;
    for (const QString& label : labels)
        labelRight.push_back(200 + surface.textWidth(label));
    RightColumns fit;
    fit.nominal = stepValueFont(sheet, [&] {
        const int gap = surface.textWidth(QStringLiteral(" "));
        int widest = 0;
        for (const QString& f : figures)
            widest = std::max(widest, surface.textWidth(f.trimmed()));
        // The pitch passed in is a minimum: figures 230 wide with a gap of 12 raise 200 to 242.
        fit.pitch = std::max(pitch, widest + gap);
        fit.firstRight = firstRight;
        // For a label ending at 560, a gap of 12 and a first figure 150 wide, the right edge moves
        // from 700 to 722. The longest such sum wins.
        for (int i = 0; i < int(labels.size()) && i < int(firstFigures.size()); ++i)
            fit.firstRight =
                std::max(fit.firstRight, labelRight[size_t(i)] + gap +
                                             surface.textWidth(firstFigures[i].trimmed()));
        return fit.firstRight + (columns - 1) * fit.pitch <= kPageTextRight;
    });
    return fit;
}

} // namespace lumora::print
