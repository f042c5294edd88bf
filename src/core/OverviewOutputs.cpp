// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OverviewOutputs.h"

#include "core/AlternativeGroups.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"

#include <cmath>

namespace lumora {

namespace {

// System numbers count from 1 while `all` counts from 0, so system 3 is read from all[2]. Each
// number must lie in 1..all.size(); nothing is checked here.
std::vector<SystemLeni> systemFiguresOf(std::span<const SystemLeni> all,
                                        const std::vector<int>& systems) {
    std::vector<SystemLeni> picked;
    for (int i : systems)
        picked.push_back(all[std::size_t(i - 1)]);
    return picked;
}

// `all` must already hold every system's figures: LENI and the building check are combined from
// the picked entries, while the light is worked out from the record itself.
UnitOutputs unitOutputsOf(const ProjectRecord& rec, const ProjectData& data,
                          std::span<const SystemLeni> all, std::vector<int> systems,
                          bool checkBuilding) {
    UnitOutputs unit;
    unit.systems = std::move(systems);
    // Reads unit.systems, since the parameter was moved from on the line above.
    unit.light = unitLight(rec, data, unit.systems);
    const std::vector<SystemLeni> figures = systemFiguresOf(all, unit.systems);
    unit.leni = combinedLeni(figures);
    if (checkBuilding)
        unit.building = buildingCheck(figures, data.buildingKind());
    return unit;
}

} // namespace

OverviewOutputs calculateOverviewOutputs(const ProjectRecord& rec, const ProjectData& data) {
    const auto h = rec.header();
    // Checked before any room is looked up or any unit is built, so the loops below run within the
    // limits.
    if (h.SystNo() < 1 || h.SystNo() > kMaxSystems || h.AltNo() < 1 || h.AltNo() > kMaxAlternatives)
        throw RangeError();
    OverviewOutputs o;
    o.comparative = h.AltNo() >= 2;
    // Has to finish before the units are built, as they pick their figures out of o.systems.
    for (int i = 1; i <= h.SystNo(); ++i) {
        o.systems.push_back(systemLeni(rec, i, data.room(i)));
        o.anyArea = o.anyArea || o.systems.back().area.has_value();
    }
    if (o.comparative) {
        for (int k = 1; k <= h.AltNo(); ++k)
            o.units.push_back(
                unitOutputsOf(rec, data, o.systems, systemsOfAlternative(rec, k), true));
        // Starts at the second unit: alternative 1 is the reference, so its own fluxRelative stays
        // empty.
        for (std::size_t k = 1; k < o.units.size(); ++k)
            o.units[k].fluxRelative = fluxRelative(o.units[k].light, o.units[0].light);
    } else {
        std::vector<int> all;
        for (int i = 1; i <= h.SystNo(); ++i) {
            // A single system gets no building check; only the total over all systems does.
            o.units.push_back(unitOutputsOf(rec, data, o.systems, {i}, false));
            all.push_back(i);
        }
        o.total = unitOutputsOf(rec, data, o.systems, all, true);
    }
    // One unit without flux turns this false for good. The total of a normal project is not looked
    // at.
    o.lightCompared = true;
    for (const UnitOutputs& u : o.units)
        o.lightCompared = o.lightCompared && u.light.flux.has_value();
    if (o.comparative && o.lightCompared) {
        std::optional<std::size_t> lowest;
        // Units without a cost are skipped, and the strict < lets the earlier one win a tie: costs
        // 5, 4, 4 leave index 1, which is alternative 2.
        for (std::size_t k = 0; k < o.units.size(); ++k)
            if (const auto cost = o.units[k].light.costPerMlmh;
                cost && (!lowest || *cost < *o.units[*lowest].light.costPerMlmh))
                lowest = k;
        if (lowest)
            o.lowestCostPerLight = int(*lowest) + 1;
    }
    return o;
}

std::vector<SystemLeni> checkedRooms(const OverviewOutputs& outputs) {
    std::vector<SystemLeni> rooms;
    for (const SystemLeni& s : outputs.systems)
        if (s.limit)
            rooms.push_back(s);
    return rooms;
}

std::vector<QString> lightSentences(const OverviewOutputs& outputs) {
    std::vector<QString> sentences;
    if (!outputs.comparative)
        return sentences;
    if (!outputs.lightCompared) {
        sentences.push_back(QStringLiteral("Ljusflödet jämförs inte: ljusdata saknas för något "
                                           "alternativ."));
        return sentences;
    }
    for (std::size_t k = 1; k < outputs.units.size(); ++k) {
        const std::optional<double> relative = outputs.units[k].fluxRelative;
        // Compared unrounded, and a shortfall exactly at the limit gives no sentence. An
        // alternative with more light gives a negative difference.
        if (!relative || 100 - *relative <= kLessLightNoticeLimit)
            continue;
        sentences.push_back(QStringLiteral("Alternativ %1 ger %2 % mindre ljusflöde än "
                                           "alternativ 1; jämförelsen gäller inte samma ljus.")
                                .arg(k + 1)
                                .arg(swedishNumber(100 - *relative, 0)));
    }
    return sentences;
}

QString lowestCostPerLightSentence(const OverviewOutputs& outputs, std::optional<int> lowestLcc) {
    // An empty lowestLcc never equals a set alternative, so the sentence is then still given.
    if (!outputs.lowestCostPerLight || outputs.lowestCostPerLight == lowestLcc)
        return {};
    return QStringLiteral("Lägst kostnad per ljusmängd har alternativ %1.")
        .arg(*outputs.lowestCostPerLight);
}

QString meetsWords(bool meets) {
    return meets ? QStringLiteral("uppfyller") : QStringLiteral("uppfyller inte");
}

} // namespace lumora
