// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculated project as a spreadsheet workbook (.xlsx) whose formulas redo the cost
// calculation and the life-cycle cost, so that a client can change an input and see the result:
// the client's overview on "Sammanfattning" (first, with a chart), the inputs on "Indata", the
// cost calculation rule by rule on "Resultat", the life-cycle cost year by year on "Livscykel"
// and the trial rates and crossings behind its rate of return and discounted pay-back on
// "Hjälpberäkningar". Every formula cell carries Lumora's own figure as its cached value, and
// defined names find the cells whatever the layout:
//   inputs        <Field>_<i> (LumNo_1, Rate_1, ...), Area, Years, Escalation (percent),
//                 Co2Factor (kg/kWh, empty when none is given)
//   results       <Field>_<i> (AnnuityFactor_1, InstallCost_1, ..., TotalCost_1)
//   alternatives  Alt_<Field>_<k> (Alt_TotalCost_2, ...), PayOff_<k> for k >= 2
//   light, rooms  LightSourceFlux_<i>, LightOutputRatio_<i>, LuminaireFlux_<i>, RoomArea_<i>,
//                 StandbyPower_<i>, EmergencyPower_<i> (inputs), CriterionHours_<i>, Limit_<i>,
//                 BuildingLimit, and the figures SystemFlux_<i>, LumenHours_<i>,
//                 ParasiticEnergy_<i>, SystemLeni_<i>, SystemLeniAtCriterion_<i>; on the summary
//                 UnitFlux_<u>, UnitEfficacy_<u>, UnitFluxRelative_<u>, UnitCostPerMlmh_<u>,
//                 UnitLeni_<u>, RoomVerdict_<i>, BuildingVerdict_<u> (u "Total" for the total)
//   life cycle    LCC_<u>, EAC_<u> per unit, LCC_Total and EAC_Total for a normal project of
//                 several systems, DeltaLCC_<k>, DiscountedPayback_<k> and IRR_<k> for k >= 2
// Input cells are unlocked and shaded; every sheet is protected without a password and prints
// on A4, one page wide.

#include "core/CostCalculation.h"
#include "core/LifeCycleCost.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <QByteArray>
#include <QString>

namespace lumora::workbook {

struct WorkbookOptions {
    LifeCycleOptions lifeCycle;        // analysis period, energy price increase, emission factor
    bool outdoor = false;              // the system fields carry their outdoor captions
    QString projectFile;               // the project file's name for the page header; may be empty
    LampLifeOverrides lampLives{};     // the lives the calculation used in place of the record's
    const ProjectData* data = nullptr; // the project's light data and rooms; none: no such inputs
};

// The workbook of `calculated`, a record whose cost calculation has just succeeded. Throws
// IoError when the library cannot build it.
QByteArray workbookBytes(const ProjectRecord& calculated, const WorkbookOptions& options);

// workbookBytes written to `path` atomically: a failure leaves any old file as it was and
// throws IoError with the reason.
void writeWorkbook(const QString& path, const ProjectRecord& calculated,
                   const WorkbookOptions& options);

} // namespace lumora::workbook
