// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AlternativeGroups.h"

#include <algorithm>

namespace lumora {

// Derives the grouping afresh from the record on each call; the two lookups below build on that
// one list, so they cannot disagree about it.
std::vector<int> alternativeOfSystems(const ProjectRecord& rec) {
    // A damaged file's count can be anything; only systems 1..6 exist in the record.
    const int systNo = std::clamp<int>(rec.header().SystNo(), 0, kMaxSystems);
    std::vector<int> group;
    int k = 1;
    for (int i = 1; i <= systNo; ++i) {
        // Stored values 1, 3, 3, 2 give groups 1, 2, 3, 3: the count rises by one at most and
        // never falls.
        if (rec.syst(i).Alternative() > k)
            ++k;
        group.push_back(k);
    }
    return group;
}

std::vector<int> systemsOfAlternative(const ProjectRecord& rec, int k) {
    const std::vector<int> group = alternativeOfSystems(rec);
    std::vector<int> systems;
    for (int i = 1; i <= int(group.size()); ++i)
        if (group[i - 1] == k)
            systems.push_back(i);
    return systems;
}

int firstSystemOfAlternative(const ProjectRecord& rec, int k) {
    const std::vector<int> systems = systemsOfAlternative(rec, k);
    // Systems are numbered from 1, which leaves 0 free for "none".
    return systems.empty() ? 0 : systems.front();
}

} // namespace lumora
