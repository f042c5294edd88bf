// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar diagram's layout as a pure function of the project record and the client size, and
// the scale rule it shares with the printed chart.

#include "core/ProjectRecord.h"
#include "model/DrawSurface.h"

#include <array>
#include <cstdint>

namespace lumora {

// The scale of a chart: its top value and the number of inner grid lines.
struct BarScale {
    std::int32_t Smax = 1;
    int D = 4;
    // The largest total was not finite or its scale would not fit in 32 bits: the scale stays
    // at kMaxBarScale and taller bars are cut at the top of the plot.
    bool clamped = false;
};

// The largest scale that fits in 32 bits (k = 2, e = 9).
inline constexpr std::int32_t kMaxBarScale = 2000000000;

// The scale for the largest total M (k x 10^e from a 1-2-3-4-5-6-8-10 series).
BarScale barScale(double M);

// One plotted unit: a system of a normal calculation or an alternative of a comparative one.
struct BarUnit {
    double TotalCost = 0, MaintCost = 0, LampCost = 0, EnergyCost = 0;
};
// The systems (AltNo = 1) or the alternatives (AltNo > 1) of the record; at most six.
std::vector<BarUnit> barUnits(const ProjectRecord& rec);
// The scale of the units' largest total (a NaN total never becomes the maximum).
BarScale barScaleOf(const std::vector<BarUnit>& units);

// Bar geometry shared by the window and the printed chart: N equal slots of 2P across a plot
// of width PW starting at L, each with a bar of half-width B in its middle.
struct BarSlots {
    int L = 0, P = 0, B = 0;
    // The centre of bar n, 1..N.
    int centre(int n) const { return L + (2 * n - 1) * P; }
};
BarSlots barSlots(int L, int PW, int N);
// The four band tops of a stacked bar, tallest first: total, then without maintenance, without
// light sources and without energy (what remains is capital).
std::array<double, 4> barBands(const BarUnit& unit);
// The height of a band of `value` on a plot of height PH, never beyond the plot: only a clamped
// scale (or a negative cost) can take a bar outside it, and the limit keeps the corner
// arithmetic inside int.
int barHeight(double value, const BarScale& scale, int PH);
// The scale label of grid position j (0 at the top, D + 1 at the bottom), width 6.
QString scaleLabel(const BarScale& scale, int j);

// The window's drawing, in order, for a client area of W x H pixels. `buttonFace` is the
// background colour the texts stand on.
platform::DrawOps barDiagramLayout(const ProjectRecord& rec, int W, int H,
                                   platform::Rgb buttonFace);

} // namespace lumora
