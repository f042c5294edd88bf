// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the client's overview shows, without widgets: its two tables with every figure written
// the Swedish way, and the whole overview as text (`lumora-report overview`). The printed
// section draws the same tables.

#include "core/Overview.h"
#include "model/LifeCycleTable.h"

#include <QString>
#include <QStringList>

namespace lumora {

// The text of a figure the overview does not have (no rate of return, no energy to save).
inline const QString kOverviewNone = QStringLiteral("–");

// The units side by side (a normal project's "Totalt" last): investment, annuity, running
// cost, energy, LCC and, with an emission factor, CO2 a year.
LifeCycleTable overviewUnitTable(const Overview& overview);
// Alternatives 2..n against alternative 1; no columns for a normal project.
LifeCycleTable overviewComparisonTable(const Overview& overview);
// The corner heading of the comparison table.
inline const QString kComparisonHeading = QStringLiteral("Jämfört med alternativ 1");
// The heading of the assumptions.
inline const QString kAssumptionsHeading = QStringLiteral("Förutsättningar");

// The overview as text within kTextWidth columns: the tables, the lowest-LCC sentence and the
// assumptions.
QStringList overviewText(const ProjectRecord& rec, const Overview& overview);

} // namespace lumora
