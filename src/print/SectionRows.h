// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row tables the printed sections are made of, and the cell formats they share with the
// result table.

#include "model/ResultTableBuilder.h"
#include "print/PrintSheet.h"

#include <QString>
#include <QStringList>
#include <climits>
#include <functional>
#include <vector>

namespace lumora {
class ProjectRecord;
}

namespace lumora::print {

// The cells and counts of the result table.
using report::alternativeCount;
using report::cell;
using report::cellInt;
using report::kBlankCell;
using report::kCellWidth;
using report::systemCount;

// One line of a section: a label at x = 200 and its figures, or a group heading.
struct Row {
    int y = 0;
    QString label;
    QStringList cells;    // one fixed-width cell a unit; none: no value on this line
    bool rule = false;    // the rule under this row reaches past its value text
    int valueY = INT_MIN; // where the value stands when not on the label's line
    bool group = false;   // a group heading instead of a label
    int ownX = 0;         // not 0: the cells stand joined at this x, outside the value columns
    int valueLine() const { return valueY == INT_MIN ? y : valueY; }
};
using Rows = std::vector<Row>;

// Where a section's value columns stand, so that every figure reads as itself: the cells are
// widened to leave at least one blank before the widest figure, the columns start where no
// figure reaches into its label, and the value font steps down until the widest row ends
// within the page.
struct ValueColumns {
    int x = 0;                  // left edge of the row texts
    int cellChars = kCellWidth; // characters a cell takes
    double nominal = 10;        // nominal size of the value font
    // A row's cells as one text, each right-aligned in its widened cell.
    QString text(const QStringList& cells) const;
};

// Tries the value font from its nominal size down in half steps: `fits` lays the columns out in
// the font set and says whether they end within the page. The smallest size is kept whatever
// it gives; returns the nominal size kept, which stays set.
double stepValueFont(PrintSheet& sheet, const std::function<bool()>& fits);

// Draws the group headings, then the labels, then the values (in columns from `valueX` on,
// moved right and made smaller where they must be; rows with their own x stay there), so that
// each font is set once. Returns where the columns stood; the value font stays set.
ValueColumns printRows(PrintSheet& sheet, const Rows& rows, int valueX);

// Right-aligned value columns (one a system), each first column's figure kept clear of its
// row's label: the first column's right edge, the step between columns and the value font.
struct RightColumns {
    int firstRight = 0;
    int pitch = 0;
    double nominal = 10;
};
// Sets the value font it chose. `labels` and `firstFigures` go together: a row's label (drawn
// at x = 200 in the label font) and its figure in the first column; `figures` are all of them.
RightColumns fitRightColumns(PrintSheet& sheet, const QStringList& labels,
                             const QStringList& firstFigures, const QStringList& figures,
                             int firstRight, int pitch, int columns);

} // namespace lumora::print
