// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report overview: the client's overview, the figures of the printed section
// "Sammanfattning", as text or as one JSON object.
#include "report/Report.h"

#include "core/Overview.h"
#include "core/OverviewOutputs.h"
#include "model/OverviewTable.h"
#include "report/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumora::report {

namespace {

// Serves both the entries of "units" and the "total" object, so the two share these cost keys.
// overviewJson adds the light and LENI keys afterwards with insertOutputs.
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
    // The keys "alternative", "DeltaLCC" and "DiscountedPayback" are spelled as sensitivityJson
    // spells them, so a rename has to be made in both. Each verdict goes out as a name beside its
    // figure, and fromLatin1 requires those names to be Latin-1 text.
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
    // Alternatives are grouped by value: if 1 and 3 share one value and 2 has another, the result
    // is two entries, with "alternatives" [1, 3] and [2].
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

QJsonValue buildingJson(const std::optional<BuildingCheck>& b) {
    // A default QJsonValue is JSON null, which is why the return type is QJsonValue and not
    // QJsonObject.
    if (!b)
        return QJsonValue();
    return QJsonObject{
        {"kind", b->kind}, {"leni", b->leni}, {"limit", b->limit}, {"meets", b->meets}};
}

// A unit's light and LENI; the building check where the unit is one a building is checked as.
void insertOutputs(QJsonObject& unit, const UnitOutputs& o, bool withBuilding) {
    // Changes the caller's object in place. QJsonObject::insert replaces the value of a key
    // already there, so no key here may repeat one from unitJson.
    unit.insert("luminousFlux", optionalJsonNumber(o.light.flux));
    unit.insert("efficacy", optionalJsonNumber(o.light.efficacy));
    unit.insert("fluxRelative", optionalJsonNumber(o.fluxRelative));
    unit.insert("costPerMlmh", optionalJsonNumber(o.light.costPerMlmh));
    unit.insert("leni", optionalJsonNumber(o.leni));
    // Two kinds of absence: without withBuilding the key is left out, while with it a unit that
    // has no check gets "building": null.
    if (withBuilding)
        unit.insert("building", buildingJson(o.building));
}

QJsonArray roomsJson(const OverviewOutputs& outputs) {
    QJsonArray rooms;
    // The room pointer is used without a test, so checkedRooms must return only entries that have
    // one. "meets" has three states: true, false, and null where there is no verdict.
    for (const SystemLeni& s : checkedRooms(outputs))
        rooms.append(
            QJsonObject{{"system", s.system},
                        {"group", s.room->group},
                        {"type", s.room->type},
                        {"control", s.room->control},
                        {"leni", optionalJsonNumber(s.leni)},
                        {"leniAtCriterionHours", optionalJsonNumber(s.leniAtCriterionHours)},
                        {"limit", optionalJsonNumber(s.limit)},
                        {"meets", s.meets ? QJsonValue(*s.meets) : QJsonValue()}});
    return rooms;
}

} // namespace

QByteArray overviewJson(const Overview& overview, const OverviewOutputs& outputs) {
    // QJsonObject keeps its keys sorted, so the order of the inserts below doesn't show in the
    // output. The arrays do keep the order in which they are filled.
    QJsonObject root;
    root.insert("years", overview.assumptions.years);
    root.insert("escalation", overview.assumptions.escalation);
    root.insert("co2Factor", optionalJsonNumber(overview.assumptions.co2Factor));
    QJsonArray units;
    // Units and their outputs are paired by index alone, so outputs.units needs an entry, in the
    // same order, for every unit of the overview.
    for (std::size_t i = 0; i < overview.units.size(); ++i) {
        QJsonObject unit = unitJson(overview.units[i]);
        // Must come before the append, which stores a copy: a key added to unit later would not
        // reach the array. The units get the "building" key only when outputs.comparative is set.
        insertOutputs(unit, outputs.units.at(i), outputs.comparative);
        units.append(unit);
    }
    root.insert("units", units);
    // Stays null when the overview has no total, so the key is present either way.
    QJsonValue total;
    if (overview.total) {
        QJsonObject t = unitJson(*overview.total);
        // A total without outputs keeps its cost keys and lacks the light, LENI and building keys
        // altogether. With outputs it has "building" whatever outputs.comparative says.
        if (outputs.total)
            insertOutputs(t, *outputs.total, true);
        total = t;
    }
    root.insert("total", total);
    root.insert("rooms", roomsJson(outputs));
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
    // The callback returns nothing, so the exit code is the one lifeCycleCommand gives.
    return lifeCycleCommand(
        ctx,
        QStringLiteral("overview takes one project file, --years T, --escalation PCT, --co2 "
                       "KG_PER_KWH and --json"),
        [&ctx](const ProjectRecord& rec, const ProjectData& data, const LifeCycleOptions& options,
               bool json) {
            const Overview overview = calculateOverview(rec, options);
            // Worked out from the same record as the overview, which is what lets overviewJson
            // pair the units by index. The life-cycle options are not passed, so --years and
            // --escalation have no effect on these figures.
            const OverviewOutputs outputs = calculateOverviewOutputs(rec, data);
            writeJsonOrLines(
                ctx, json, [&] { return overviewJson(overview, outputs); },
                [&] { return overviewText(rec, overview, &outputs); });
        });
}

} // namespace lumora::report
