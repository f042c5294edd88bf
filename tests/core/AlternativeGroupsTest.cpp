// SPDX-License-Identifier: GPL-3.0-or-later
// The grouping of systems into alternatives, as the alternative totals sum them.
#include "core/AlternativeGroups.h"

#include <gtest/gtest.h>
#include <vector>

using namespace lumora;

namespace {

struct GroupCase {
    const char* name;
    int systNo;
    std::vector<int> stored; // Alternative of systems 1..6
    std::vector<int> groups; // the alternative of each of systems 1..SystNo
    std::vector<int> firsts; // the first system of alternatives 1..6, 0 for none
};

class AlternativeGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(AlternativeGroups, SystemsFallIntoTheAlternativeTheirTotalsGoTo) {
    const GroupCase& c = GetParam();
    ProjectRecord rec;
    rec.header().setSystNo(c.systNo);
    for (int i = 1; i <= 6; ++i)
        rec.syst(i).setAlternative(c.stored[size_t(i - 1)]);
    EXPECT_EQ(alternativeOfSystems(rec), c.groups);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(firstSystemOfAlternative(rec, k), c.firsts[size_t(k - 1)]) << k;
        std::vector<int> members;
        for (int i = 1; i <= int(c.groups.size()); ++i)
            if (c.groups[size_t(i - 1)] == k)
                members.push_back(i);
        EXPECT_EQ(systemsOfAlternative(rec, k), members) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, AlternativeGroups,
    ::testing::Values(
        GroupCase{"oneSystemEach", 3, {1, 2, 3, 0, 0, 0}, {1, 2, 3}, {1, 2, 3, 0, 0, 0}},
        GroupCase{"twoOneThree", 6, {1, 1, 2, 3, 3, 3}, {1, 1, 2, 3, 3, 3}, {1, 3, 4, 0, 0, 0}},
        // The count moves on by one at a time, whatever the jump, as the totals do.
        GroupCase{"jumps", 4, {1, 3, 3, 3, 0, 0}, {1, 2, 3, 3}, {1, 2, 3, 0, 0, 0}},
        // A damaged file: system 1 naming alternative 2 leaves alternative 1 empty, and the
        // count is kept to the six systems the record holds.
        GroupCase{"firstNamesTwo", 2, {2, 2, 0, 0, 0, 0}, {2, 2}, {0, 1, 0, 0, 0, 0}},
        GroupCase{"countPastSix", 9, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        GroupCase{"noSystems", -1, {1, 2, 0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
