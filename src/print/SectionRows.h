// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row tables the printed sections are made of, and the cell formats they share with the
// result table.

#include "print/PrintSheet.h"
#include "results/ResultTableBuilder.h"

#include <QString>
#include <climits>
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

// One line of a section: a label at x = 200 and its value text, or a group heading.
struct Row {
    int y = 0;
    QString label;
    QString value;        // empty: no value on this line
    int valueX = 0;       // 0: the section's value column
    bool rule = false;    // the rule under this row reaches past this value
    int valueY = INT_MIN; // where the value stands when not on the label's line
    bool group = false;   // a group heading instead of a label
    int valueLine() const { return valueY == INT_MIN ? y : valueY; }
};
using Rows = std::vector<Row>;

// Draws the group headings, then the labels, then the values (at `valueX` unless a row says
// otherwise), so that each font is set once.
void printRows(PrintSheet& sheet, const Rows& rows, int valueX);

} // namespace lumora::print
