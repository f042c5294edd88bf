// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed result sections. Each draws from the running line y (by reference) and leaves y
// at the line of the last row it printed. Values of a row stand in one text of 8-character
// cells, one cell a system (normal calculation) or an alternative (comparative calculation).

#include "print/PrintSheet.h"

#include <functional>

namespace lumora {
class ProjectRecord;
}

namespace lumora::print {

void printCostSummary(const ProjectRecord& rec, bool outdoor, int& y, PrintSheet& sheet);
// With the outdoor flag only the rows without floor area.
void printEnergyReport(const ProjectRecord& rec, bool outdoor, int& y, PrintSheet& sheet);
void printResultSummary(const ProjectRecord& rec, bool outdoor, int& y, PrintSheet& sheet);
void printSystemTable(const ProjectRecord& rec, bool outdoor, int& y, PrintSheet& sheet);
// Below y = -2100 it first moves to a new page through `newPage` (foot, next page, head; y
// then the head's last line); for fewer than two systems it prints nothing more.
void printCostBreakdown(const ProjectRecord& rec, bool outdoor, int& y, PrintSheet& sheet,
                        const std::function<void(int& y)>& newPage);

} // namespace lumora::print
