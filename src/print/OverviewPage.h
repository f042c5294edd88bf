// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed section "Sammanfattning": the client's overview of the project on the page head
// of the other sections. The units' figures and the comparisons with alternative 1 in tables
// (units that do not fit side by side continue in a band below), the lowest life-cycle cost in
// a sentence, the accumulated discounted cost of every unit over the years 0..T in a chart
// with the discounted pay-back years marked, and the assumptions. Figures are written the
// Swedish way. A section that does not fit on one page goes on onto the next.

#include "core/Overview.h"
#include "print/PrintJob.h"

namespace lumora::print {

// The options the overview of `source` is calculated with.
LifeCycleOptions overviewOptions(const PrintSource& source);

void printOverviewPage(PageWriter& w);

// The chart alone, in the rectangle from (left, top) `width` wide and `height` high (page
// units, y upwards), legend included.
void printOverviewChart(const Overview& overview, int left, int top, int width, int height,
                        PrintSheet& sheet);

} // namespace lumora::print
