// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed input sections: every input and intermediate result of every system, and the
// outdoor inputs. One 8-character cell a system, in record order, also when comparative.

#include "print/PrintSheet.h"

#include <array>

namespace lumora {
class ProjectData;
class ProjectRecord;
struct OutdoorRecord;
} // namespace lumora

namespace lumora::print {

// Heading at y; y is left at the last row. With the project's own data, the light source
// lives are the true ones and each system filled from a photometric file has a line naming it
// below the table.
void printInputTable(const ProjectRecord& rec, bool outdoor, int& y, PrintSheet& sheet,
                     const ProjectData* data = nullptr);
// The outdoor inputs of systems 1..SystNo (a null record prints as an empty one) and the legend
// of the pole geometry codes.
void printOutdoorTable(const ProjectRecord& rec, const std::array<const OutdoorRecord*, 6>& outdoor,
                       int& y, PrintSheet& sheet);

} // namespace lumora::print
