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

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lumora::print {

// The options the overview of `source` is calculated with.
LifeCycleOptions overviewOptions(const PrintSource& source);

void printOverviewPage(PageWriter& w);

// Where everything of the overview's chart goes, worked out before anything is drawn (page
// units, y upwards).
struct OverviewChartLayout {
    using Curve = std::vector<std::pair<double, double>>; // (year, amount) as drawn
    struct LegendEntry {
        QString text;
        std::optional<std::size_t> unit; // none: the pay-back marker
        int x, y;                        // the entry's sample at (x, y + 10), its text at x + 75
    };
    struct PaybackMark {
        int x, y;         // on alternative 1's curve
        std::size_t unit; // the alternative that meets it there, from 0
        QString years;    // written centred over the mark
        int labelBottom;  // a line higher where it would touch a year written before
    };
    std::vector<Curve> curves; // each unit's: running costs as a slope, steps at their years
    std::vector<double> ticks; // the amounts with a grid line and a figure
    double yLow = 0, yHigh = 0;
    int years = 0;
    int interval = 1; // between the year figures
    int plotLeft = 0, plotRight = 0, plotTop = 0, plotBottom = 0;
    std::vector<LegendEntry> legend;
    std::vector<PaybackMark> marks;

    int px(double t) const;
    int py(double v) const;
};
// The layout in the rectangle from (left, top) `width` wide and `height` high, texts measured
// by `textWidth` in the chart's font; none when a unit has no years to draw (a damaged record).
std::optional<OverviewChartLayout>
overviewChartLayout(const Overview& overview, int left, int top, int width, int height,
                    const std::function<int(const QString&)>& textWidth);

// The chart alone, in the rectangle from (left, top) `width` wide and `height` high (page
// units, y upwards), legend included.
void printOverviewChart(const Overview& overview, int left, int top, int width, int height,
                        PrintSheet& sheet);

} // namespace lumora::print
