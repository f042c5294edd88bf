// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writers of the workbook's sheets, one a sheet, each writing its cells and defined names
// and returning how its pages break. Workbook.cpp calls them in the order the sheets refer to
// each other; the summary comes first in the workbook but is written last.

#include "core/CostCalculation.h"
#include "core/LifeCycleCost.h"
#include "core/Overview.h"
#include "core/OverviewOutputs.h"
#include "core/ProjectRecord.h"
#include "workbook/Sheet.h"
#include "workbook/Workbook.h"

#include <vector>

namespace lumora::workbook {

struct ProjectShape {
    int systNo = 1;
    int altNo = 1;
    bool comparative = false;
};

// The year rows of Livscykel and Hjälpberäkningar run 0..100 whatever the period, so that a
// client can lengthen it; rows after the period are hidden.
inline constexpr int kLastYearRow = kMaxLifeCycleYears;
// Hjälpberäkningar: the summary's workings on the running terms, below the year rows.
inline constexpr int kHelperTermsRow = kLastYearRow + 8;

// The defined names of the project's texts on Indata.
inline constexpr const char* kNameProject = "ProjectName";
inline constexpr const char* kNameProjectDescr = "ProjectDescr";
inline constexpr const char* kNameProjectDate = "ProjectDate";
inline constexpr const char* kNameProjectAuthor = "ProjectAuthor";

// Indata: the project's texts, every system's inputs (named <Field>_<i>), the period, the
// energy price increase and the emission factor.
PageSetup writeInputSheet(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                          const WorkbookOptions& options, const LifeCycleResult& lcc);

// Resultat: the cost calculation of every system rule by rule and, in a comparison, the
// alternatives' totals and pay-off times.
// Below them each system's light and LENI from the light and room inputs on Indata.
PageSetup writeResultSheet(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                           const LampLifeOverrides& lives, const ProjectData& data);

// Where Livscykel keeps each unit's year rows, for the summary's chart.
struct LifeCycleBlock {
    int unit = 1;
    int titleRow = 0;     // the unit's name
    int firstYearRow = 0; // year 0
    int cumulativeCol = 0;
};

// Livscykel: one block of year rows per unit with its LCC and EAC, a normal project's total,
// and for alternatives 2..n the difference in LCC, the discounted pay-back and the internal
// rate of return. The trial rates and crossings behind the last two go to `helper`, which a
// comparison needs (null otherwise). `blocks` receives where each unit's rows are.
PageSetup writeLifeCycleSheet(Sheet& sh, Sheet* helper, const ProjectRecord& rec,
                              const ProjectShape& shape, const Overview& overview,
                              std::vector<LifeCycleBlock>& blocks);

// Sammanfattning: the project's lines, the client's overview as formulas over the other sheets'
// names, and a chart of the accumulated discounted costs drawn from the blocks of `lifeCycle`.
// The workings of the sentences on differing running terms go to `helper` (a comparison's).
// With light data the units' light rows, and with an area the LENI block and its checks.
PageSetup writeSummarySheet(Sheet& sh, Sheet* helper, const ProjectRecord& rec,
                            const ProjectShape& shape, const Overview& overview,
                            const Sheet& lifeCycle, const std::vector<LifeCycleBlock>& blocks,
                            const OverviewOutputs& outputs);

} // namespace lumora::workbook
