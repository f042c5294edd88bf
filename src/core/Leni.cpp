// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Leni.h"

#include <array>

namespace lumora {

namespace {

// Criterion 11304's room types with their limits for manual, presence and daylight control,
// kWh/(m² år), at the utilisation time of their group.
constexpr CriterionRoomType kOfficeTypes[] = {
    {"Cellkontor >10 m²", 16, 12, 7},
    {"Storkontor >12 m²", 25, 23, 17},
    {"Korridor", 15, 11, 6},
    {"Pausrum större", 14, 12, 10},
    {"Pausrum mindre", 14, 12, 9},
    {"Konferensrum", 16, 11, 9},
    {"Förråd", 5, 2, 2},
    {"Trapphus kontor <30 m²", 30, 27, 27},
    {"Garage kontor, 75-100 lux", 5, 1, 1},
};
constexpr CriterionRoomType kSchoolTypes[] = {
    {"Klassrum", 19, 15, 12}, {"Grupprum", 18, 16, 13},    {"Korridor", 12, 7, 4},
    {"Aula", 19, 14, 9},      {"Uppehållsrum", 16, 10, 8},
};
constexpr CriterionRoomType kSportsHallTypes[] = {
    {"Sporthall", 56, 39, 33},
    {"Omklädning", 11, 10, 10},
    {"Förråd", 7, 2, 2},
    {"Kommunikationsytor <3 m höjd", 20, 15, 11},
    // The criterion's page prints "< m höjd" here: the taller of the two kinds is meant.
    {"Kommunikationsytor >3 m höjd", 36, 27, 19},
};
constexpr CriterionRoomType kRestaurantTypes[] = {
    {"Matsal", 20, 20, 17},
    {"Kök", 25, 25, 25},
    {"Kök/förråd", 11, 9, 9},
    {"Personalrum <30 m²", 14, 12, 10},
};
constexpr CriterionRoomType kHospitalTypes[] = {
    {"Vård/patientrum, multifunktion", 100, 64, 58},
    {"Vård/patientrum", 35, 35, 26},
    {"Undersökning 500 lux", 48, 42, 31},
    {"Operation", 95, 95, 95},
    {"Korridor, normal samt städning", 35, 35, 35},
    {"Korridor, multifunktion och OP-avdelning", 50, 50, 50},
    {"Väntrum", 40, 40, 40},
    {"Kulvert", 25, 11, 10},
};

// Each group's span points into the static tables above, so the pointers and spans handed out by
// the lookups stay valid for the whole run and nobody frees them.
const std::array<CriterionRoomGroup, 5> kGroups = {{
    {"KONTOR", 2500, kOfficeTypes},
    {"SKOLOR", 2000, kSchoolTypes},
    {"SPORTHALLAR", 4000, kSportsHallTypes},
    {"RESTAURANG", 4000, kRestaurantTypes},
    {"SJUKHUS", 5000, kHospitalTypes},
}};

constexpr BuildingKind kBuildingKinds[] = {
    {"kontor", 17.0},
    {"skola", 13.0},
    {"vårdlokal", 57.0},
};

// Indexed by the value of RoomControl, and the index is cast back in roomControlOf: the order here
// must follow the enumerators, or a stored name would select another control's limit.
const char* const kControlNames[] = {"manual", "presence", "daylight"};

} // namespace

double CriterionRoomType::limit(RoomControl control) const {
    switch (control) {
    case RoomControl::Manual:
        return manual;
    case RoomControl::Presence:
        return presence;
    case RoomControl::Daylight:
        return daylight;
    }
    // Reached only by a value outside the three enumerators.
    return manual;
}

std::span<const CriterionRoomGroup> criterionRoomGroups() {
    return kGroups;
}

// An exact, case-sensitive match. Group names are plain ASCII, so Latin-1 suffices; room type and
// building names hold letters such as å and are decoded as UTF-8.
const CriterionRoomGroup* criterionGroup(const QString& group) {
    for (const CriterionRoomGroup& g : kGroups)
        if (group == QLatin1String(g.name))
            return &g;
    return nullptr;
}

// The group is needed because type names repeat: "Korridor" under presence control is limited to
// 11 in KONTOR but 7 in SKOLOR.
const CriterionRoomType* criterionRoomType(const QString& group, const QString& type) {
    const CriterionRoomGroup* g = criterionGroup(group);
    if (!g)
        return nullptr;
    for (const CriterionRoomType& t : g->types)
        if (type == QString::fromUtf8(t.name))
            return &t;
    return nullptr;
}

QString roomControlName(RoomControl control) {
    return QLatin1String(kControlNames[int(control)]);
}

std::optional<RoomControl> roomControlOf(const QString& name) {
    for (int i = 0; i < 3; ++i)
        if (name == QLatin1String(kControlNames[i]))
            return RoomControl(i);
    return std::nullopt;
}

std::span<const BuildingKind> buildingKinds() {
    return kBuildingKinds;
}

const BuildingKind* buildingKindOf(const QString& name) {
    for (const BuildingKind& k : kBuildingKinds)
        if (name == QString::fromUtf8(k.name))
            return &k;
    return nullptr;
}

// Reads EnergyUse from the record, so the cost calculation must have filled it first. Figures that
// cannot be formed stay empty rather than becoming 0.
SystemLeni systemLeni(const ProjectRecord& rec, int system, const std::optional<RoomInput>& room) {
    const auto s = rec.syst(system);
    SystemLeni f;
    f.system = system;
    f.room = room;
    const double burning = s.BurningTime();
    const double luminaires = s.LumNo();
    const double standby = room ? room->standbyPower.value_or(0) : 0;
    const double emergency = room ? room->emergencyPower.value_or(0) : 0;
    // The powers are watts per luminaire. Standby 2 W and emergency 1 W on 10 luminaires burning
    // 2500 h give (2 * 6260 + 1 * 8760) * 10 / 1000 = 212.8 kWh.
    const auto parasitic = [&](double hours) {
        return (standby * (kHoursPerYear - hours) + emergency * kHoursPerYear) * luminaires / 1000;
    };
    f.lightingEnergy = s.EnergyUse();
    f.parasiticEnergy = parasitic(burning);
    // A missing or zero area leaves f.area empty, which also rules out the criterion check below
    // and makes combinedLeni return nothing.
    if (room && room->area && *room->area > 0) {
        f.area = room->area;
        f.leni = (f.lightingEnergy + f.parasiticEnergy) / *room->area;
    }
    const CriterionRoomType* type = room ? criterionRoomType(room->group, room->type) : nullptr;
    const std::optional<RoomControl> control =
        room ? roomControlOf(room->control) : std::optional<RoomControl>();
    // When a condition fails, `meets` stays empty: not checked, as distinct from false. A found
    // type implies its group exists, so criterionGroup is not null inside.
    if (type && control && f.area && burning > 0) {
        // The criterion's limits assume its group's utilisation time: the lighting energy is
        // scaled to that time, and the parasitic energy taken over the hours it leaves.
        const double hours = criterionGroup(room->group)->hours;
        // EnergyUse is proportional to burning time, so it scales linearly. With 3000 kWh at 3000
        // h, no parasitic power and 200 m², KONTOR's 2500 h gives 2500 / 200 = 12.5, while the
        // system's own LENI is 15.
        f.leniAtCriterionHours = (f.lightingEnergy * hours / burning + parasitic(hours)) / *f.area;
        f.limit = type->limit(*control);
        f.meets = *f.leniAtCriterionHours <= *f.limit;
    }
    return f;
}

// Weighted by area, not a mean of the LENI values: 1000 kWh on 50 m² and 1000 kWh on 200 m² give
// 2000 / 250 = 8, not 12.5.
std::optional<double> combinedLeni(std::span<const SystemLeni> systems) {
    if (systems.empty())
        return std::nullopt;
    double energy = 0;
    double area = 0;
    for (const SystemLeni& s : systems) {
        if (!s.area)
            return std::nullopt;
        energy += s.lightingEnergy + s.parasiticEnergy;
        area += *s.area;
    }
    // systemLeni stores only areas above 0 and the list is not empty here, so the divisor is
    // positive.
    return energy / area;
}

std::optional<BuildingCheck> buildingCheck(std::span<const SystemLeni> systems,
                                           const QString& buildingKind) {
    const BuildingKind* kind = buildingKindOf(buildingKind);
    if (!kind || systems.empty())
        return std::nullopt;
    // The type must be found in the criterion's tables, not just be filled in. The control is not
    // looked at, since the building limit does not depend on it.
    for (const SystemLeni& s : systems)
        if (!s.room || !criterionRoomType(s.room->group, s.room->type))
            return std::nullopt;
    const std::optional<double> leni = combinedLeni(systems);
    if (!leni)
        return std::nullopt;
    // Compares the LENI at the systems' own burning times, unlike the room check. A value equal to
    // the limit passes.
    return BuildingCheck{buildingKind, *leni, kind->limit, *leni <= kind->limit};
}

} // namespace lumora
