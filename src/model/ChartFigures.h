// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures behind each chart, as a screen reader reads them: the bar diagram's yearly costs
// per unit and component, the life-cycle chart's discounted cumulative cost per year and
// unit, and the tornado's low, base and high case per factor. Pure functions of what the
// chart draws.

#include "core/LifeCycleCost.h"
#include "core/ProjectRecord.h"
#include "core/Sensitivity.h"
#include "model/FiguresTable.h"

#include <QString>

namespace lumora {

// An amount in kronor the Swedish way: "12 345 kr" (grouped thousands, whole kronor).
QString swedishKronor(double amount);

// Rows: the systems (normal) or alternatives (comparative); columns: the bar's components
// "Underhåll", "Ljuskällor", "Energi", "Kapital" (top to bottom, as the legend lists them)
// and "Totalt".
platform::FiguresTable barChartFigures(const ProjectRecord& rec);

// Rows: the years 0..T; columns: the units, named as the life-cycle table names them. The
// description names the discounted pay-off of each alternative that has one.
platform::FiguresTable lifeCycleCurveFigures(const ProjectRecord& rec,
                                             const LifeCycleResult& result);

// Rows: the factors, the largest swing first (as the bars stand from the top); columns: the
// low case, the base value and the high case of the measure `measureName` names.
platform::FiguresTable tornadoFigures(const SensitivityResult& result,
                                      const SensitivityMeasure& measure,
                                      const QString& measureName);

} // namespace lumora
