// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a printed sheet needs a manual page break so that a group of rows that fits on one
// page is not split over two. A pure model of the spreadsheet's own pagination: rows fill a
// page until the next one does not fit; every page after the first repeats the title rows.

#include <vector>

namespace lumora::workbook {

struct RowSpan {
    int first = 0, last = 0; // 0-based rows, inclusive
};

struct PageModel {
    std::vector<double> rowHeights; // of rows 0..n-1 in points as printed (0 for a hidden row)
    double pageHeight = 0;          // printable height in the same points
    double repeatedHeight = 0;      // the title rows repeated at the top of every later page
};

// The rows before which a page break keeps each group whole, in increasing order. A group
// taller than a page starts on a page of its own only where it does not start one anyway;
// groups are in increasing order and do not overlap.
std::vector<int> groupPageBreaks(const PageModel& model, const std::vector<RowSpan>& groups);

} // namespace lumora::workbook
