// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ZonalFlux.h"

#include <cmath>
#include <numbers>

namespace lumora {

namespace {

constexpr double kRadian = std::numbers::pi / 180;

// The width in degrees of each plane's sector within `covered`.
std::vector<double> sectorWidths(const std::vector<double>& c, CoveredPlanes covered) {
    std::size_t n = c.size();
    std::vector<double> widths(n, 0);
    if (n == 1) {
        widths[0] = 360; // one plane: the same in every direction around the axis
        return widths;
    }
    if (covered.fullCircle()) {
        // A closing plane at 360 is the plane at 0 again: it gets no sector of its own.
        if (std::abs(c[n - 1] - c[0] - 360) < 1e-9)
            --n;
        for (std::size_t i = 0; i < n; ++i) {
            const double before = i == 0 ? c[n - 1] - 360 : c[i - 1];
            const double after = i + 1 == n ? c[0] + 360 : c[i + 1];
            widths[i] = (after - before) / 2;
        }
        return widths;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double low = i == 0 ? covered.from : (c[i - 1] + c[i]) / 2;
        const double high = i + 1 == n ? covered.to : (c[i] + c[i + 1]) / 2;
        widths[i] = high - low;
    }
    return widths;
}

// The solid angle of each γ zone for a full turn of C: 2π (cos low − cos high).
std::vector<double> zoneFactors(const std::vector<double>& g) {
    const std::size_t n = g.size();
    std::vector<double> factors(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const double low = i == 0 ? g[0] : (g[i - 1] + g[i]) / 2;
        const double high = i + 1 == n ? g[n - 1] : (g[i] + g[i + 1]) / 2;
        factors[i] = std::cos(low * kRadian) - std::cos(high * kRadian);
    }
    return factors; // a single angle is no zone: 0
}

} // namespace

double zonalFlux(const IntensityTable& table, CoveredPlanes covered) {
    const std::size_t planes = table.cAngles.size();
    const std::size_t angles = table.gammaAngles.size();
    if (planes == 0 || angles == 0 || table.candela.size() != planes * angles ||
        !(covered.to > covered.from))
        return 0;
    const std::vector<double> widths = sectorWidths(table.cAngles, covered);
    const std::vector<double> zones = zoneFactors(table.gammaAngles);
    // The mirror images of a part of the circle carry the same flux as the part.
    const double mirrors =
        planes == 1 || covered.fullCircle() ? 1 : 360 / (covered.to - covered.from);
    double flux = 0;
    for (std::size_t p = 0; p < planes; ++p) {
        double plane = 0;
        for (std::size_t a = 0; a < angles; ++a)
            plane += table.candela[p * angles + a] * zones[a];
        flux += plane * widths[p] * kRadian;
    }
    return flux * mirrors;
}

} // namespace lumora
