// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AlternativesInput.h"

#include "core/AlternativeGroups.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"

#include <algorithm>

namespace lumora {

int rowsShownFor(int altNo) {
    return std::clamp(altNo, 2, kAltRows);
}

AlternativesInput alternativesInputOf(const ProjectRecord& rec) {
    AlternativesInput input;
    const int rows = rowsShownFor(rec.header().AltNo());
    for (int k = 1; k <= rows; ++k) {
        // An alternative without systems (a damaged file) shows an empty row.
        const int first = firstSystemOfAlternative(rec, k);
        AlternativeRow row;
        row.name = first ? rec.syst(first).AltName() : QString();
        row.commonCost = formatExact(first ? rec.syst(first).Common() : 0, 8, 0);
        input.rows.append(row);
    }
    return input;
}

void storeNewAlternatives(const AlternativesInput& input, ProjectRecord& rec) {
    const int altNo = rec.header().AltNo();
    if (altNo < 2)
        return;
    // Every alternative needs its row: storing part of them would leave a broken project.
    if (altNo > input.rows.size())
        throw RangeError();
    int s = 0;
    for (int k = 1; k <= altNo; ++k) {
        const AlternativeRow& row = input.rows[k - 1];
        const int n = toIntStrict(row.systems);
        rec.header().setSystNo(s + n);
        for (int j = 1; j <= n; ++j) {
            auto sys = rec.syst(s + j);
            sys.setAltName(row.name);
            sys.setAlternative(k);
        }
        rec.syst(s + 1).setCommon(readReal(row.commonCost).value);
        s += n;
    }
}

void storeEditedAlternatives(const AlternativesInput& input, ProjectRecord& rec) {
    // A name or cost still showing what the record holds keeps the record's bytes.
    const AlternativesInput shown = alternativesInputOf(rec);
    const std::vector<int> group = alternativeOfSystems(rec);
    for (int i = 1; i <= int(group.size()); ++i) {
        const int k = group[i - 1];
        if (k > int(input.rows.size()))
            continue;
        const AlternativeRow& row = input.rows[k - 1];
        const bool shownRow = k <= int(shown.rows.size());
        auto s = rec.syst(i);
        if (!shownRow || row.name != shown.rows[k - 1].name)
            s.setAltName(row.name);
        // Only the first system's common cost is calculated with.
        if ((i == 1 || group[i - 2] != k) &&
            (!shownRow || row.commonCost != shown.rows[k - 1].commonCost))
            s.setCommon(readReal(row.commonCost).value);
    }
}

} // namespace lumora
