// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which systems make up each alternative of a comparative calculation, grouped as the
// alternative totals are: system 1 is in alternative 1, and a system whose Alternative is
// above the running count moves the count on by one (whatever the jump). The first system of
// an alternative names it (its AltName) and carries its common cost.

#include "core/ProjectRecord.h"

#include <vector>

namespace lumora {

// The alternative of each of systems 1..SystNo (only those that exist, at most six): element
// i - 1 for system i.
std::vector<int> alternativeOfSystems(const ProjectRecord& rec);
// The systems of alternative k in storage order; none for an alternative without systems.
std::vector<int> systemsOfAlternative(const ProjectRecord& rec, int k);
// The first system of alternative k, 0 when it has none.
int firstSystemOfAlternative(const ProjectRecord& rec, int k);

} // namespace lumora
