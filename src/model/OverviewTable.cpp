// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OverviewTable.h"

namespace lumora {

namespace {

QString figureOr(const std::optional<double>& value, ClientUnit unit) {
    return value ? clientFigure(*value, unit) : kOverviewNone;
}

} // namespace

LifeCycleTable overviewUnitTable(const Overview& overview) {
    std::vector<const OverviewUnit*> columns;
    for (const OverviewUnit& u : overview.units)
        columns.push_back(&u);
    if (overview.total && overview.units.size() > 1)
        columns.push_back(&*overview.total);

    LifeCycleTable table;
    for (const OverviewUnit* u : columns)
        table.columns << u->name;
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
    if (overview.assumptions.co2Factor)
        row(kTermCo2PerYear, [](const OverviewUnit& u) {
            return figureOr(u.co2PerYear, ClientUnit::TonnesPerYear);
        });
    return table;
}

LifeCycleTable overviewComparisonTable(const Overview& overview) {
    LifeCycleTable table;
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

QStringList overviewText(const ProjectRecord& rec, const Overview& overview) {
    QStringList lines;
    lines << QStringLiteral("Sammanfattning");
    const QString project = rec.header().Project().trimmed();
    if (!project.isEmpty())
        lines << QStringLiteral("Projekt: ") + project;
    lines << QString() << textTable(QString(), overviewUnitTable(overview));
    if (!overview.comparisons.empty())
        lines << QString() << textTable(kComparisonHeading, overviewComparisonTable(overview));
    const QString lowest = lowestLccSentence(overview);
    if (!lowest.isEmpty())
        lines << QString() << lowest;
    for (const OverviewDifferingTerm& term : overview.differingTerms)
        lines << differingTermSentence(term);
    lines << QString() << kAssumptionsHeading;
    for (const OverviewLine& line : assumptionLines(overview.assumptions))
        lines << line.label + QStringLiteral(": ") + line.value;
    return lines;
}

} // namespace lumora
