// SPDX-License-Identifier: GPL-3.0-or-later
// Manual page breaks keep a group of rows on one page where it fits: the model of the
// spreadsheet's pagination with repeated title rows and hidden rows.
#include "workbook/PageBreaks.h"

#include <gtest/gtest.h>

namespace lumora::workbook {
namespace {

struct BreakCase {
    const char* what;
    int rows;
    std::vector<RowSpan> hidden;
    double repeated;
    std::vector<RowSpan> groups;
    std::vector<int> breaks;
};

TEST(GroupPageBreaks, BreakBeforeAGroupThatWouldBeSplit) {
    // Rows of 15 points on pages of 100: six rows to the first page.
    const BreakCase cases[] = {
        {"groups within a page", 12, {}, 0, {{0, 2}, {3, 5}}, {}},
        {"a group across the page end", 12, {}, 0, {{0, 3}, {4, 7}}, {4}},
        {"a group taller than a page", 14, {}, 0, {{0, 3}, {4, 12}}, {}},
        {"a group at a page's start", 12, {}, 0, {{6, 10}}, {}},
        {"later pages lose the repeated rows", 14, {}, 30, {{9, 11}}, {9}},
        {"hidden rows take no room", 12, {{2, 5}}, 0, {{6, 9}}, {}},
        {"two breaks", 20, {}, 0, {{0, 4}, {5, 8}, {9, 13}}, {5, 9}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.what);
        PageModel model;
        model.pageHeight = 100;
        model.repeatedHeight = c.repeated;
        model.rowHeights.assign(std::size_t(c.rows), 15);
        for (const RowSpan& h : c.hidden)
            for (int r = h.first; r <= h.last; ++r)
                model.rowHeights[std::size_t(r)] = 0;
        EXPECT_EQ(groupPageBreaks(model, c.groups), c.breaks);
    }
}

} // namespace
} // namespace lumora::workbook
