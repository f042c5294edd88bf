// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Light data as a project's block may hold them, drawn at random for the tests that the light
// data dialog and its texts store back what they were filled from.

#include "core/ProjectData.h"
#include "model/LightDataInput.h"

#include <cmath>
#include <optional>
#include <random>

namespace lumora::testing {

// Each value absent or anywhere in its range: whole, of two decimals or of every binary digit;
// none at all now and then.
inline std::optional<LightInput> randomLightInput(std::mt19937_64& random) {
    if (random() % 5 == 0)
        return std::nullopt;
    const auto value = [&random](double lo, double hi) -> std::optional<double> {
        const double v = std::uniform_real_distribution<double>(lo, hi)(random);
        switch (random() % 4) {
        case 0:
            return std::nullopt;
        case 1:
            return std::round(v);
        case 2:
            return std::round(v * 100) / 100;
        default:
            return v;
        }
    };
    LightInput light{value(kMinLightFlux, kMaxLightFlux),
                     value(kMinLightOutputRatio, kMaxLightOutputRatio),
                     value(kMinLightFlux, kMaxLightFlux)};
    if (!light.lightSourceFlux && !light.lightOutputRatio && !light.luminaireFlux)
        return std::nullopt;
    return light;
}

} // namespace lumora::testing
