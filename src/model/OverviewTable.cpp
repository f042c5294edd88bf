// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OverviewTable.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// For figures whose decimals and unit text follow from a ClientUnit; outputFigure is its
// counterpart for outputs, where the caller sets the decimals. Both show a missing value as
// kOverviewNone, not as zero.
QString figureOr(const std::optional<double>& value, ClientUnit unit) {
    return value ? clientFigure(*value, unit) : kOverviewNone;
}

QString outputFigure(const std::optional<double>& value, int decimals) {
    return value ? swedishNumber(*value, decimals) : kOverviewNone;
}

// The decimals the outputs are shown with: whole lumens, watts and percent, öre per Mlmh and
// tenths of a kWh per square metre, as the criteria's limits are written.
constexpr int kLeniDecimals = 1;
constexpr int kCostPerLightDecimals = 2;

// A control text that roomControlOf does not recognise is worded as manual control, the same as a
// stated manual one.
QString controlWords(const QString& control) {
    switch (roomControlOf(control).value_or(RoomControl::Manual)) {
    case RoomControl::Presence:
        return QStringLiteral("närvarostyrning");
    case RoomControl::Daylight:
        return QStringLiteral("dagsljusstyrning");
    case RoomControl::Manual:
        break;
    }
    return QStringLiteral("manuell styrning");
}

// The room, its criterion group, the LENI at the criterion's hours, the limit and the verdict are
// all dereferenced without a test, so a system must have every one of them. leniLines passes only
// those that checkedRooms returns.
OverviewLine roomLine(const SystemLeni& s) {
    // The type and the control go in through one arg call, which replaces both in a single pass: a
    // room type that itself contains "%3" is left as written.
    const QString label = QStringLiteral("System %1, %2 (%3)")
                              .arg(s.system)
                              .arg(s.room->type, controlWords(s.room->control));
    const double hours = criterionGroup(s.room->group)->hours;
    QString value =
        swedishNumber(*s.leniAtCriterionHours, kLeniDecimals) + QStringLiteral(" kWh/m²/år");
    // The tolerance keeps rounding noise from counting as a difference. With 12.0 at the
    // criterion's hours and 15.0 at the system's own, both are shown; when they agree, the hours
    // and the parenthesis are left out.
    if (s.leni && std::abs(*s.leni - *s.leniAtCriterionHours) > 1e-9)
        value += QStringLiteral(" vid %1 h (%2 vid egen brinntid)")
                     .arg(swedishNumber(hours, 0), swedishNumber(*s.leni, kLeniDecimals));
    value += QStringLiteral(", gränsvärde %1: %2")
                 .arg(swedishNumber(*s.limit, kLeniDecimals), meetsWords(*s.meets));
    return {label, value};
}

OverviewLine buildingLine(const QString& unitName, const BuildingCheck& b) {
    return {QStringLiteral("%1, byggnad (%2)").arg(unitName, b.kind),
            QStringLiteral("%1 kWh/m²/år, gränsvärde %2: %3")
                .arg(swedishNumber(b.leni, kLeniDecimals), swedishNumber(b.limit, kLeniDecimals),
                     meetsWords(b.meets))};
}

} // namespace

// Adds rows to a table whose columns are already in place. Outputs are matched to columns by
// position, not by name, so the units must come in the same order in both.
void appendOutputRows(LifeCycleTable& table, const OverviewOutputs& outputs, bool withLeni) {
    std::vector<const UnitOutputs*> of;
    for (const UnitOutputs& u : outputs.units)
        of.push_back(&u);
    // The total is taken in only when the table has a column left for it: two units against three
    // columns add it as the third, while two units against two columns leave it out.
    if (qsizetype(of.size()) < table.columns.size() && outputs.total)
        of.push_back(&*outputs.total);
    // When the counts still differ the table is left as it was, since the figures would otherwise
    // stand under the wrong names.
    if (qsizetype(of.size()) != table.columns.size())
        return;
    const auto row = [&](const QString& label, auto cellOf) {
        LifeCycleTable::Row r{label, {}};
        for (const UnitOutputs* u : of)
            r.cells << cellOf(*u);
        table.rows << r;
    };
    // One unit with a flux is enough for the light rows to appear; units without one then show
    // kOverviewNone in them. With no flux anywhere the rows are left out altogether.
    const bool anyLight = std::any_of(
        of.begin(), of.end(), [](const UnitOutputs* u) { return u->light.flux.has_value(); });
    if (anyLight) {
        row(kTermLuminousFlux, [](const UnitOutputs& u) { return outputFigure(u.light.flux, 0); });
        row(kTermEfficacy, [](const UnitOutputs& u) { return outputFigure(u.light.efficacy, 0); });
        if (outputs.comparative)
            row(kTermFluxRelative,
                [](const UnitOutputs& u) { return outputFigure(u.fluxRelative, 0); });
        row(kTermCostPerLight, [](const UnitOutputs& u) {
            return outputFigure(u.light.costPerMlmh, kCostPerLightDecimals);
        });
    }
    // overviewUnitTable passes false for withLeni, and overviewText prints the LENI figures in a
    // table of their own from overviewLeniTable.
    if (withLeni && outputs.anyArea)
        row(kTermLeni, [](const UnitOutputs& u) { return outputFigure(u.leni, kLeniDecimals); });
}

LifeCycleTable overviewUnitTable(const Overview& overview, const OverviewOutputs* outputs) {
    // Holds pointers into `overview` so that the units and the total can be walked as one list
    // without copying. They are used only within this call.
    std::vector<const OverviewUnit*> columns;
    for (const OverviewUnit& u : overview.units)
        columns.push_back(&u);
    // A project with a single unit gets no total column.
    if (overview.total && overview.units.size() > 1)
        columns.push_back(&*overview.total);

    LifeCycleTable table;
    for (const OverviewUnit* u : columns)
        table.columns << u->name;
    // Walks the same list that gave the column names, so each row has exactly one cell per column,
    // in the same order.
    const auto row = [&](const QString& label, auto cellOf) {
        LifeCycleTable::Row r{label, {}};
        for (const OverviewUnit* u : columns)
            r.cells << cellOf(*u);
        table.rows << r;
    };
    row(kTermInvestment,
        [](const OverviewUnit& u) { return clientFigure(u.investment, ClientUnit::Kronor); });
    row(kTermYearlyCost, [](const OverviewUnit& u) {
        return clientFigure(u.yearlyCost, ClientUnit::KronorPerYear);
    });
    row(kTermRunningCost, [](const OverviewUnit& u) {
        return clientFigure(u.runningCost, ClientUnit::KronorPerYear);
    });
    row(kTermEnergyUse,
        [](const OverviewUnit& u) { return clientFigure(u.energyUse, ClientUnit::KwhPerYear); });
    row(lccTerm(overview.assumptions.years),
        [](const OverviewUnit& u) { return clientFigure(u.lcc, ClientUnit::Kronor); });
    // Two cases are kept apart: without an emission factor the row is missing, while with one a
    // unit that lacks a CO2 figure shows kOverviewNone.
    if (overview.assumptions.co2Factor)
        row(kTermCo2PerYear, [](const OverviewUnit& u) {
            return figureOr(u.co2PerYear, ClientUnit::TonnesPerYear);
        });
    // Must come after the columns are filled, because appendOutputRows compares its units with
    // them. A null `outputs` gives the cost and energy rows alone.
    if (outputs)
        appendOutputRows(table, *outputs, false);
    return table;
}

LifeCycleTable overviewComparisonTable(const Overview& overview) {
    LifeCycleTable table;
    // Alternatives are numbered from 1 and units from 0, so alternative 2 takes its name from
    // units[1]. at() throws std::out_of_range for a number with no unit, also for 0, which wraps
    // to a huge index.
    for (const OverviewComparison& c : overview.comparisons)
        table.columns << overview.units.at(std::size_t(c.alternative - 1)).name;
    const auto row = [&](const QString& label, auto cellOf) {
        LifeCycleTable::Row r{label, {}};
        for (const OverviewComparison& c : overview.comparisons)
            r.cells << cellOf(c);
        table.rows << r;
    };
    const int years = overview.assumptions.years;
    row(kTermExtraInvestment, [](const OverviewComparison& c) {
        return clientFigure(c.extraInvestment, ClientUnit::Kronor);
    });
    row(kTermRunningSaving, [](const OverviewComparison& c) {
        return clientFigure(c.runningSaving, ClientUnit::KronorPerYear);
    });
    row(kTermEnergySaving, [](const OverviewComparison& c) {
        return clientFigure(c.energySaving, ClientUnit::KwhPerYear);
    });
    row(kTermEnergySavingPercent, [](const OverviewComparison& c) {
        return figureOr(c.energySavingPercent, ClientUnit::Percent);
    });
    row(kTermPayOff, [](const OverviewComparison& c) { return payOffText(c); });
    row(kTermDiscountedPayback,
        [years](const OverviewComparison& c) { return discountedPaybackText(c, years); });
    // The rate is held as a fraction and shown in percent: 0.085 is passed on as 8.5. It is
    // optional, and a comparison without one shows kOverviewNone.
    row(kTermIrr, [](const OverviewComparison& c) {
        return c.irr ? clientFigure(*c.irr * 100, ClientUnit::Percent) : kOverviewNone;
    });
    row(kTermDeltaLcc,
        [](const OverviewComparison& c) { return clientFigure(c.deltaLcc, ClientUnit::Kronor); });
    if (overview.assumptions.co2Factor)
        row(co2SavingTerm(years),
            [](const OverviewComparison& c) { return figureOr(c.co2Saving, ClientUnit::Tonnes); });
    return table;
}

// Gives the rooms first, then the buildings of the units and last the building of the total.
// Without any area the list is empty, which lets overviewText loop over it without a test of its
// own.
std::vector<OverviewLine> leniLines(const Overview& overview, const OverviewOutputs& outputs) {
    std::vector<OverviewLine> lines;
    if (!outputs.anyArea)
        return lines;
    for (const SystemLeni& s : checkedRooms(outputs))
        lines.push_back(roomLine(s));
    // The name comes from one list and the check from the other, paired by index, so the loop
    // stops at the end of the shorter. A unit without a building check gives no line.
    for (std::size_t i = 0; i < outputs.units.size() && i < overview.units.size(); ++i)
        if (outputs.units[i].building)
            lines.push_back(buildingLine(overview.units[i].name, *outputs.units[i].building));
    if (outputs.total && outputs.total->building && overview.total)
        lines.push_back(buildingLine(overview.total->name, *outputs.total->building));
    return lines;
}

LifeCycleTable overviewLeniTable(const Overview& overview, const OverviewOutputs& outputs) {
    LifeCycleTable table;
    if (!outputs.anyArea)
        return table;
    LifeCycleTable::Row row{kTermLeni, {}};
    // Adds the name and the cell in one step, so that the single row stays as long as the list of
    // columns even when a unit has no LENI to show.
    const auto column = [&](const OverviewUnit& unit, const UnitOutputs& o) {
        table.columns << unit.name;
        row.cells << outputFigure(o.leni, kLeniDecimals);
    };
    for (std::size_t i = 0; i < outputs.units.size() && i < overview.units.size(); ++i)
        column(overview.units[i], outputs.units[i]);
    // The total follows the same rule as in overviewUnitTable: a column of its own only beside
    // more than one unit.
    if (outputs.total && overview.total && overview.units.size() > 1)
        column(*overview.total, *outputs.total);
    table.rows << row;
    return table;
}

QStringList lightNotes(const Overview& overview, const OverviewOutputs& outputs) {
    QStringList notes;
    // A project without any light data is not about light: nothing to say of it.
    const bool anyLight =
        std::any_of(outputs.units.begin(), outputs.units.end(),
                    [](const UnitOutputs& u) { return u.light.flux.has_value(); });
    if (!anyLight)
        return notes;
    for (const QString& sentence : lightSentences(outputs))
        notes << sentence;
    // The sentence can come back empty; it is then skipped so that no blank line ends up among the
    // notes.
    const QString lowest = lowestCostPerLightSentence(outputs, overview.lowestLcc);
    if (!lowest.isEmpty())
        notes << lowest;
    return notes;
}

// Puts the text together from top to bottom: unit table, comparisons, sentences, light and LENI,
// assumptions. Parts with nothing to show leave out their blank line and heading too. A null
// `outputs` drops the light and LENI parts.
QStringList overviewText(const ProjectRecord& rec, const Overview& overview,
                         const OverviewOutputs* outputs) {
    QStringList lines;
    lines << QStringLiteral("Sammanfattning");
    const QString project = rec.header().Project().trimmed();
    if (!project.isEmpty())
        lines << QStringLiteral("Projekt: ") + project;
    // Appending a list adds its lines one by one, and the empty string before it is the blank line
    // between parts. The corner is empty as this table has no heading of its own.
    lines << QString() << textTable(QString(), overviewUnitTable(overview, outputs));
    if (!overview.comparisons.empty())
        lines << QString() << textTable(kComparisonHeading, overviewComparisonTable(overview));
    const QString lowest = lowestLccSentence(overview);
    if (!lowest.isEmpty())
        lines << QString() << lowest;
    for (const OverviewDifferingTerm& term : overview.differingTerms)
        lines << differingTermSentence(term);
    if (outputs) {
        lines << lightNotes(overview, *outputs);
        // Filled before the heading is written but printed after the table. It is empty whenever
        // anyArea is false, so the loop below cannot print lines without their heading.
        const std::vector<OverviewLine> leni = leniLines(overview, *outputs);
        if (outputs->anyArea)
            lines << QString() << kLeniHeading
                  << textTable(QString(), overviewLeniTable(overview, *outputs));
        // Label and figures on lines of their own: a long room type keeps within the width.
        for (const OverviewLine& line : leni)
            lines << line.label + u':' << QStringLiteral("  ") + line.value;
    }
    lines << QString() << kAssumptionsHeading;
    for (const OverviewLine& line : assumptionLines(overview.assumptions))
        lines << line.label + QStringLiteral(": ") + line.value;
    return lines;
}

} // namespace lumora
