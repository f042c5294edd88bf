// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report overview: the client's overview, the figures of the printed section
// "Sammanfattning", as text or as one JSON object.
#include "report/Report.h"

#include "core/Overview.h"
#include "model/OverviewTable.h"
#include "report/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumora::report {

namespace {

QJsonObject unitJson(const OverviewUnit& u) {
    return QJsonObject{{"name", u.name},
                       {"investment", u.investment},
                       {"yearlyCost", u.yearlyCost},
                       {"runningCost", u.runningCost},
                       {"energyUse", u.energyUse},
                       {"LCC", u.lcc},
                       {"CO2PerYear", optionalJsonNumber(u.co2PerYear)}};
}

QJsonObject comparisonJson(const OverviewComparison& c) {
    return QJsonObject{
        {"alternative", c.alternative},
        {"extraInvestment", c.extraInvestment},
        {"runningSaving", c.runningSaving},
        {"energySaving", c.energySaving},
        {"energySavingPercent", optionalJsonNumber(c.energySavingPercent)},
        {"payOff", optionalJsonNumber(c.payOff)},
        {"payOffVerdict", QString::fromLatin1(payOffVerdictName(c.payOffVerdict))},
        {"DiscountedPayback", optionalJsonNumber(c.discountedPayback)},
        {"discountedPaybackVerdict",
         QString::fromLatin1(discountedPaybackVerdictName(c.discountedPaybackVerdict))},
        {"dearerAfter", optionalJsonNumber(c.dearerAfter)},
        {"IRR", optionalJsonNumber(c.irr)},
        {"DeltaLCC", c.deltaLcc},
        {"CO2Saving", optionalJsonNumber(c.co2Saving)}};
}

QJsonObject differingTermJson(const OverviewDifferingTerm& d) {
    QJsonArray values;
    for (const OverviewTermValue& v : d.values) {
        QJsonArray alternatives;
        for (const int k : v.alternatives)
            alternatives.append(k);
        values.append(QJsonObject{{"value", v.value}, {"alternatives", alternatives}});
    }
    return QJsonObject{{"term", QString::fromLatin1(overviewTermName(d.term))},
                       {"values", values},
                       {"text", differingTermSentence(d)}};
}

} // namespace

QByteArray overviewJson(const Overview& overview) {
    QJsonObject root;
    root.insert("years", overview.assumptions.years);
    root.insert("escalation", overview.assumptions.escalation);
    root.insert("co2Factor", optionalJsonNumber(overview.assumptions.co2Factor));
    QJsonArray units;
    for (const OverviewUnit& u : overview.units)
        units.append(unitJson(u));
    root.insert("units", units);
    root.insert("total", overview.total ? QJsonValue(unitJson(*overview.total)) : QJsonValue());
    QJsonArray comparisons;
    for (const OverviewComparison& c : overview.comparisons)
        comparisons.append(comparisonJson(c));
    root.insert("comparisons", comparisons);
    root.insert("lowestLCC", overview.lowestLcc ? QJsonValue(*overview.lowestLcc) : QJsonValue());
    QJsonArray terms;
    for (const OverviewDifferingTerm& d : overview.differingTerms)
        terms.append(differingTermJson(d));
    root.insert("differingTerms", terms);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

int reportOverview(CommandContext& ctx) {
    return lifeCycleCommand(
        ctx,
        QStringLiteral("overview takes one project file, --years T, --escalation PCT, --co2 "
                       "KG_PER_KWH and --json"),
        [&ctx](const ProjectRecord& rec, const ProjectData&, const LifeCycleOptions& options,
               bool json) {
            const Overview overview = calculateOverview(rec, options);
            writeJsonOrLines(
                ctx, json, [&] { return overviewJson(overview); },
                [&] { return overviewText(rec, overview); });
        });
}

} // namespace lumora::report
