// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LightOutput.h"

namespace lumora {

std::optional<double> systemFlux(const ProjectRecord& rec, int system,
                                 const std::optional<LightInput>& light) {
    if (!light)
        return std::nullopt;
    const auto s = rec.syst(system);
    // A flux given for the whole luminaire takes precedence; the lamp count, source flux and
    // output ratio are then ignored.
    if (light->luminaireFlux)
        return s.LumNo() * *light->luminaireFlux;
    if (!light->lightSourceFlux)
        return std::nullopt;
    // A missing ratio counts as 100 %, leaving the source flux unreduced.
    const double ratio = light->lightOutputRatio.value_or(100) / 100;
    return s.LumNo() * s.LampNo() * *light->lightSourceFlux * ratio;
}

UnitLight unitLight(const ProjectRecord& rec, const ProjectData& data,
                    std::span<const int> systems) {
    UnitLight unit;
    if (systems.empty())
        return unit;
    double flux = 0, power = 0, cost = 0, lumenHours = 0;
    for (int i : systems) {
        const std::optional<double> f = systemFlux(rec, i, data.light(i));
        // Nothing is stored in unit before the loop ends, so one system without a flux leaves all
        // three figures empty.
        if (!f)
            return unit;
        const auto s = rec.syst(i);
        flux += *f;
        power += s.InstPower();
        cost += s.TotalCost();
        // 10000 lm over 2000 hours with a SaveFactor of 0.25 is 15 million lumen-hours; a cost of
        // 3000 then gives 200 per million.
        lumenHours += *f * s.BurningTime() * (1 - s.SaveFactor());
    }
    unit.flux = flux;
    if (power > 0)
        unit.efficacy = flux / power;
    if (lumenHours > 0)
        unit.costPerMlmh = cost / (lumenHours / 1e6);
    return unit;
}

std::optional<double> fluxRelative(const UnitLight& unit, const UnitLight& first) {
    // The reference flux is a divisor, so zero gives no percentage.
    if (!unit.flux || !first.flux || *first.flux <= 0)
        return std::nullopt;
    return *unit.flux / *first.flux * 100;
}

} // namespace lumora
