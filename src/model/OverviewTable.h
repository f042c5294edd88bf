// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the client's overview shows, without widgets: its two tables with every figure written
// the Swedish way, and the whole overview as text (`lumora-report overview`). The printed
// section draws the same tables.

#include "core/Overview.h"
#include "core/OverviewOutputs.h"
#include "model/LifeCycleTable.h"

#include <QString>
#include <QStringList>

namespace lumora {

// The text of a figure the overview does not have (no rate of return, no energy to save).
inline const QString kOverviewNone = QStringLiteral("–");

// The units side by side (a normal project's "Totalt" last): investment, annuity, running
// cost, energy, LCC and, with an emission factor, CO2 a year.
// With the units' outputs, the light rows when some unit has light data ("–" for a unit
// without them).
LifeCycleTable overviewUnitTable(const Overview& overview,
                                 const OverviewOutputs* outputs = nullptr);
// Alternatives 2..n against alternative 1; no columns for a normal project.
LifeCycleTable overviewComparisonTable(const Overview& overview);
// The corner heading of the comparison table.
inline const QString kComparisonHeading = QStringLiteral("Jämfört med alternativ 1");
// The heading of the assumptions.
inline const QString kAssumptionsHeading = QStringLiteral("Förutsättningar");

// Appends to a table whose columns are the units (and a normal project's total after them) the
// light rows when some unit has light data and, `withLeni`, the LENI row when some system has
// an area. A table of other columns is left as it is.
void appendOutputRows(LifeCycleTable& table, const OverviewOutputs& outputs, bool withLeni);

// The LENI of each unit (and of a normal project's total) in one row; no columns without an
// area.
LifeCycleTable overviewLeniTable(const Overview& overview, const OverviewOutputs& outputs);
// The lines of the LENI block under its table: each system with a room type of
// the criterion (its LENI at the criterion's hours, at its own hours when they differ, the limit
// and the verdict), then the building check of each unit that has one. Empty without an area.
std::vector<OverviewLine> leniLines(const Overview& overview, const OverviewOutputs& outputs);
// The sentences under the comparison: the light sentences (none while no unit has light data), then
// the lowest cost per light when another alternative than the lowest-LCC one gives it.
QStringList lightNotes(const Overview& overview, const OverviewOutputs& outputs);

// The overview as text within kTextWidth columns: the tables, the lowest-LCC sentence, the
// light sentences, the LENI block and the assumptions.
QStringList overviewText(const ProjectRecord& rec, const Overview& overview,
                         const OverviewOutputs* outputs = nullptr);

} // namespace lumora
