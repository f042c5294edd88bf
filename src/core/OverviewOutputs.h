// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the units of the client's overview give besides their cost: the light (flux, efficacy,
// cost per unit of light, the flux against alternative 1) and the energy per square metre
// (LENI, SS-EN 15193-1) with the procurement criteria's checks. One pure function over the
// calculated record and Lumora's own data, beside calculateOverview: units in the same order
// (systems of a normal project, then its total; alternatives of a comparison).

#include "core/Leni.h"
#include "core/LightOutput.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <QString>
#include <optional>
#include <vector>

namespace lumora {

// The terms of these figures, said once.
inline const QString kTermLuminousFlux = QStringLiteral("Ljusflöde (lm)");
inline const QString kTermEfficacy = QStringLiteral("Ljusutbyte (lm/W)");
inline const QString kTermFluxRelative = QStringLiteral("Ljusflöde jämfört med alternativ 1 (%)");
inline const QString kTermCostPerLight = QStringLiteral("Kostnad per ljusmängd (kr/Mlmh)");
inline const QString kTermLeni = QStringLiteral("LENI (kWh/m²/år)");
inline const QString kLeniHeading = QStringLiteral("Energianvändning enligt SS-EN 15193-1 (LENI)");

struct UnitOutputs {
    std::vector<int> systems; // record system numbers
    UnitLight light;
    std::optional<double> fluxRelative; // percent of alternative 1's; none for 1, normal projects
    std::optional<double> leni;         // none unless every system has an area
    // The building check of criterion 11013:1: every unit of a comparison, a normal project's
    // total; none unless every system has a room type and the project names its building kind.
    std::optional<BuildingCheck> building;
};

struct OverviewOutputs {
    bool comparative = false;
    std::vector<UnitOutputs> units;
    std::optional<UnitOutputs> total;      // a normal project's whole
    std::vector<SystemLeni> systems;       // every system 1..SystNo
    bool anyArea = false;                  // some system has an area: the LENI block is shown
    bool lightCompared = false;            // every unit has light data
    std::optional<int> lowestCostPerLight; // the alternative giving light at the lowest cost
};

// SystNo or AltNo outside 1..6 throws RangeError; the record is only read.
OverviewOutputs calculateOverviewOutputs(const ProjectRecord& rec, const ProjectData& data);

// The systems with a room type of the criterion, checked at its utilisation time.
std::vector<SystemLeni> checkedRooms(const OverviewOutputs& outputs);

// "Alternativ 2 ger 24 % mindre ljusflöde än alternativ 1; jämförelsen gäller inte samma ljus."
// once for each alternative giving more than kLessLightNoticeLimit percent less light; or, when
// some alternative lacks light data, "Ljusflödet jämförs inte: ljusdata saknas för något
// alternativ." Empty for a normal project.
std::vector<QString> lightSentences(const OverviewOutputs& outputs);
// "Lägst kostnad per ljusmängd har alternativ 3." when that is another alternative than the one
// with the lowest life-cycle cost; empty otherwise.
QString lowestCostPerLightSentence(const OverviewOutputs& outputs, std::optional<int> lowestLcc);

// "uppfyller" / "uppfyller inte".
QString meetsWords(bool meets);

} // namespace lumora
