// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sensitivity page of the life-cycle window and `lumora-report sensitivity` show,
// without widgets: the measures to choose from, the table of one measure, the break-even
// lines and the whole analysis as text.

#include "core/ProjectRecord.h"
#include "core/Sensitivity.h"
#include "model/LifeCycleTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace lumora {

// One measure the page offers, with its name: "LCC för System 1: Kontor" for every unit and,
// in a comparative project, "ΔLCC för Alternativ 2: LED mot alternativ 1".
struct SensitivityChoice {
    SensitivityMeasure measure;
    QString label;
};
QVector<SensitivityChoice> sensitivityChoices(const ProjectRecord& rec,
                                              const LifeCycleResult& base);

// One row per factor in table order: low, base and high value of the measure and, for a
// difference, the discounted pay-off at low and high. A failed case shows "----".
LifeCycleTable buildSensitivityTable(const SensitivityResult& result,
                                     const SensitivityMeasure& measure);

// "Alternativ 2 lönar sig vid energipris över 0.43 kr/kWh" (the price where every system has
// the same one, the factor on today's prices otherwise), one line per alternative 2..AltNo.
QStringList breakEvenLines(const SensitivityResult& result);

// The whole analysis as fixed-pitch text: the options, one table per measure, the break-even
// lines.
QStringList sensitivityText(const ProjectRecord& rec, const SensitivityResult& result);

} // namespace lumora
