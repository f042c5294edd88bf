// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The luminous flux of an intensity table, summed zone by zone: every sample stands for the
// cell of the sphere between the midpoints to its neighbours (the first and last of a range
// reach to its ends), and the flux is the sum of I(C, γ) times the cell's solid angle.

#include <vector>

namespace lumora {

struct IntensityTable {
    std::vector<double> cAngles;     // degrees, ascending
    std::vector<double> gammaAngles; // degrees, ascending, within 0..180
    std::vector<double> candela;     // plane after plane: cAngles.size() * gammaAngles.size()
};

// The part of the circle of C planes a table's planes cover; the rest is their mirror image.
struct CoveredPlanes {
    double from = 0; // degrees
    double to = 360;
    bool fullCircle() const { return to - from >= 360; }
};

// The flux in lumen of `table` (in cd) when its planes cover `covered`: a single plane stands
// for the whole circle (rotational symmetry), a part of the circle for its mirror images too.
// A full circle's planes wrap around; a last plane at the first one plus 360 degrees repeats
// it. 0 for an empty or inconsistent table.
double zonalFlux(const IntensityTable& table, CoveredPlanes covered);

} // namespace lumora
