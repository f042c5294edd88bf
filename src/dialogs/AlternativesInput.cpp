// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AlternativesInput.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "dialogs/AlternativesDialog.h"

namespace lumora {

// Moves texts between the alternatives dialog and a project record, in both directions. Reading
// gives one row per shown alternative with name and common cost, and leaves the row's systems text
// unset. Storing a new project spreads each row over as many consecutive systems as it asks for,
// while storing an edit writes row k back to system k.
AlternativesInput alternativesInputOf(const ProjectRecord& rec) {
    AlternativesInput input;
    const int rows = rowsShownFor(rec.header().AltNo());
    for (int k = 1; k <= rows; ++k) {
        AlternativeRow row;
        row.name = rec.syst(k).AltName();
        row.commonCost = formatFixed(rec.syst(k).Common(), 8, 0);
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
    // With counts 2 and 3, s goes 0, 2, 5: alternative 1 gets systems 1 and 2, alternative 2 gets
    // 3 to 5, and the costs go to systems 1 and 3.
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
    for (int k = 1; k <= int(input.rows.size()); ++k) {
        rec.syst(k).setAltName(input.rows[k - 1].name);
        rec.syst(k).setCommon(readReal(input.rows[k - 1].commonCost).value);
    }
}

} // namespace lumora
