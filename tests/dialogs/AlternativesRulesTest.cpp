// SPDX-License-Identifier: GPL-3.0-or-later
// The pure rules of the alternatives dialog: rows shown, shrink size and the system counts.
#include "dialogs/AlternativesDialog.h"

#include <gtest/gtest.h>
#include <vector>

using namespace lumora;

TEST(AlternativesLayout, RowsAndShrinkPerAltNo) {
    struct Case {
        int altNo, rows, shrink;
    };
    for (const Case& c :
         {Case{1, 2, 160}, Case{2, 2, 128}, Case{3, 3, 96}, Case{5, 5, 32}, Case{6, 6, 0}}) {
        EXPECT_EQ(rowsShownFor(c.altNo), c.rows) << c.altNo;
        EXPECT_EQ(shrinkFor(c.altNo), c.shrink) << c.altNo;
    }
}

TEST(AlternativesCounts, LimitCountsOtherRowsAsAtLeastOne) {
    struct Case {
        std::vector<int> counts;
        int row, limit;
    };
    const Case cases[] = {
        {{5, 1}, 0, 5},             // two alternatives: up to 5 while the other keeps 1
        {{5, 2}, 1, 1},             // row 2 at 2 after row 1 took 5
        {{3, 2, 2}, 2, 1},          // three rows entered 3, 2, 2
        {{1, 1, 1, 2, 1, 1}, 3, 1}, // six alternatives: every row is held to 1
        {{3, 0, 1}, 2, 2},          // an empty row still needs one system
        {{3, 1, 1}, 0, 4},          // a row's own count does not limit it
    };
    for (const Case& c : cases)
        EXPECT_EQ(countLimit(c.counts, c.row), c.limit) << c.row;
}

TEST(AlternativesCounts, FirstRowOverSixFollowsRowOrder) {
    struct Case {
        std::vector<int> counts;
        int row;
    };
    const Case cases[] = {
        {{5, 1}, -1}, {{5, 2}, 1}, {{3, 2, 2}, 2}, {{4, 4, 1}, 1}, {{1, 1, 1, 1, 1, 1}, -1},
        {{0, 6}, -1}, {{5, 5}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstRowOverSix(c.counts), c.row);
}
