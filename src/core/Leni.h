// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yearly lighting energy per square metre (LENI, SS-EN 15193-1) of a system, of a unit of
// the summary and of a building, and the checks against the limits of the Swedish public
// procurement criteria: per room type and control (krav-ID 11304, "Energieffektiv
// belysningsanläggning") and per building (krav-ID 11013:1, "Energieffektiv
// belysningsanläggning i offentliga lokaler").
//
// The lighting energy W_L of a system is its EnergyUse: the saving factor stands for the
// controls (the standard's F_O, F_D and F_C together). The parasitic energy W_P is the
// controls' standby power over the hours the lights are off and the emergency lighting's
// charging power over the whole year.

#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace lumora {

inline constexpr double kHoursPerYear = 8760;

enum class RoomControl { Manual, Presence, Daylight };

// One room type of criterion 11304, its limits in kWh/(m² år) by control.
struct CriterionRoomType {
    const char* name;
    double manual, presence, daylight;
    double limit(RoomControl control) const;
};

// A group of room types, with the utilisation time the criterion's limits assume.
struct CriterionRoomGroup {
    const char* name; // as stored: "KONTOR", "SKOLOR", ...
    double hours;
    std::span<const CriterionRoomType> types;
};

// Every group and room type of the criterion, in its order.
std::span<const CriterionRoomGroup> criterionRoomGroups();
const CriterionRoomGroup* criterionGroup(const QString& group);
const CriterionRoomType* criterionRoomType(const QString& group, const QString& type);

// The stored name of a control ("manual", "presence", "daylight"), and back.
QString roomControlName(RoomControl control);
std::optional<RoomControl> roomControlOf(const QString& name);

// A building kind of criterion 11013:1 and its limit.
struct BuildingKind {
    const char* name; // as stored: "kontor", "skola", "vårdlokal"
    double limit;
};
std::span<const BuildingKind> buildingKinds();
const BuildingKind* buildingKindOf(const QString& name);

// The figures of one system.
struct SystemLeni {
    int system = 1;
    double lightingEnergy = 0;  // W_L, kWh a year
    double parasiticEnergy = 0; // W_P, kWh a year
    std::optional<double> area; // m²
    std::optional<double> leni; // (W_L + W_P) / A; none without an area
    // With a room type of the criterion: the check at the criterion's utilisation time.
    std::optional<RoomInput> room;
    std::optional<double> leniAtCriterionHours;
    std::optional<double> limit;
    std::optional<bool> meets;
};

// A system's figures from its calculated record fields and its room.
SystemLeni systemLeni(const ProjectRecord& rec, int system, const std::optional<RoomInput>& room);

// The LENI of several systems together: the sum of their energy over the sum of their areas,
// at their own burning times; none unless every one of them has an area.
std::optional<double> combinedLeni(std::span<const SystemLeni> systems);

// The building check of a unit (or of a normal project as a whole): only when every system
// has a room type and the project names its building kind.
struct BuildingCheck {
    QString kind;
    double leni = 0;
    double limit = 0;
    bool meets = false;
};
std::optional<BuildingCheck> buildingCheck(std::span<const SystemLeni> systems,
                                           const QString& buildingKind);

} // namespace lumora
