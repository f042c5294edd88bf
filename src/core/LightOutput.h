// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an installation gives for its money: the luminous flux of its luminaires, the flux per
// watt and the yearly cost per million lumen-hours, so that alternatives that give different
// light are not compared as equals.

#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <optional>
#include <span>

namespace lumora {

// A system's flux in lm: luminaires times (lamps times the light source's flux times the light
// output ratio, or the luminaire's flux); none without a flux.
std::optional<double> systemFlux(const ProjectRecord& rec, int system,
                                 const std::optional<LightInput>& light);

// The light of several systems together (a unit of the summary); every figure none unless
// every system has a flux.
struct UnitLight {
    std::optional<double> flux;        // Ljusflöde, lm
    std::optional<double> efficacy;    // Ljusutbyte, lm/W of the installed power
    std::optional<double> costPerMlmh; // Kostnad per ljusmängd, kr per million lumen-hours
};
// `systems` are record system numbers; their calculated InstPower, TotalCost, BurningTime and
// SaveFactor give the figures, each system at its own hours.
UnitLight unitLight(const ProjectRecord& rec, const ProjectData& data,
                    std::span<const int> systems);

// Alternative k's flux as a percentage of alternative 1's; none unless both have a flux.
std::optional<double> fluxRelative(const UnitLight& unit, const UnitLight& first);

// How much less light an alternative may give before the comparison says it is not like for
// like, percent.
inline constexpr double kLessLightNoticeLimit = 10;

} // namespace lumora
