// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar chart on paper: the screen chart's units, scale and bar slots in the page's own
// geometry, colours and text placement.

#include "print/PrintSheet.h"

namespace lumora {
class ProjectRecord;
}

namespace lumora::print {

// The chart with its top left corner at (x, y) at scale s (0.5 on the summary page, 1 on a
// page of its own). Leaves the alignment left/top, the pen black of width 1, the brush white.
void printBarChart(const ProjectRecord& rec, int x, int y, double s, PrintSheet& sheet);

} // namespace lumora::print
