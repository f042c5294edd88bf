// SPDX-License-Identifier: GPL-3.0-or-later
// Zonal flux sums against distributions whose flux is known: a uniform sphere, a Lambertian
// downlight, and one distribution given over each part of the circle a photometric file may
// cover (every plane, one plane, half and a quarter of the circle, and the half about C90).
#include "core/ZonalFlux.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

using namespace lumora;

namespace {

constexpr double kPi = std::numbers::pi;

std::vector<double> steps(double from, double to, double step) {
    std::vector<double> v;
    for (double a = from; a <= to + 1e-9; a += step)
        v.push_back(a);
    return v;
}

IntensityTable tableOf(std::vector<double> c, std::vector<double> g,
                       const std::function<double(double, double)>& intensity) {
    IntensityTable t{std::move(c), std::move(g), {}};
    for (double cc : t.cAngles)
        for (double gg : t.gammaAngles)
            t.candela.push_back(intensity(cc, gg));
    return t;
}

double lambertian(double, double g) {
    return g <= 90 ? 1000 * std::cos(g * kPi / 180) : 0;
}

// Stronger across the C0-C180 plane than along it, symmetric about both main planes.
double batwing(double c, double g) {
    return lambertian(c, g) * (1 + 0.5 * std::cos(2 * c * kPi / 180));
}

TEST(ZonalFlux, UniformSphereIsFourPiTimesItsIntensity) {
    const auto uniform = [](double, double) { return 1000.0; };
    for (double step : {1.0, 2.5, 5.0, 10.0}) {
        SCOPED_TRACE(step);
        const IntensityTable t = tableOf(steps(0, 345, 15), steps(0, 180, step), uniform);
        EXPECT_NEAR(zonalFlux(t, {0, 360}), 4 * kPi * 1000, 1e-9);
        EXPECT_NEAR(zonalFlux(tableOf({0}, steps(0, 180, step), uniform), {0, 360}), 4 * kPi * 1000,
                    1e-9);
    }
}

TEST(ZonalFlux, LambertianDownlightIsPiTimesItsPeak) {
    // 5 degree zones: the midpoint sum is within 0.1 % of the integral.
    const IntensityTable t = tableOf({0}, steps(0, 90, 5), lambertian);
    EXPECT_NEAR(zonalFlux(t, {0, 360}), kPi * 1000, kPi * 1000 * 2e-3);
    // Given up to 180 degrees with zeros above the horizon: the same.
    EXPECT_NEAR(zonalFlux(tableOf({0}, steps(0, 180, 5), lambertian), {0, 360}),
                zonalFlux(t, {0, 360}), 1e-9);
}

TEST(ZonalFlux, EveryPartOfTheCircleGivesTheSameFlux) {
    const std::vector<double> g = steps(0, 180, 5);
    const double full = zonalFlux(tableOf(steps(0, 345, 15), g, batwing), {0, 360});
    EXPECT_NEAR(full, kPi * 1000, kPi * 1000 * 2e-3); // cos 2C adds nothing over the circle
    const struct {
        const char* what;
        std::vector<double> planes;
        CoveredPlanes covered;
    } cases[] = {
        {"EULUMDAT symmetry 0: every plane", steps(0, 345, 15), {0, 360}},
        {"IES 0-360, last plane repeating the first", steps(0, 360, 15), {0, 360}},
        {"EULUMDAT symmetry 2, IES 0-180: half about C0-C180", steps(0, 180, 15), {0, 180}},
        {"EULUMDAT symmetry 3: half about C90-C270", steps(90, 270, 15), {90, 270}},
        {"EULUMDAT symmetry 4, IES 0-90: a quarter", steps(0, 90, 15), {0, 90}},
        {"finer planes", steps(0, 355, 5), {0, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(zonalFlux(tableOf(c.planes, g, batwing), c.covered), full, full * 1e-9);
    }
}

TEST(ZonalFlux, InconsistentTableHasNoFlux) {
    IntensityTable t = tableOf({0, 90}, {0, 90}, lambertian);
    t.candela.pop_back();
    EXPECT_EQ(zonalFlux(t, {0, 360}), 0);
    EXPECT_EQ(zonalFlux(IntensityTable{}, {0, 360}), 0);
    EXPECT_EQ(zonalFlux(tableOf({0}, {0}, lambertian), {0, 360}), 0); // one angle is no zone
}

} // namespace
