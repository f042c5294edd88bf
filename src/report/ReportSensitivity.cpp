// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report sensitivity: the figures of the life-cycle window's "Känslighet" page, as text
// or as one JSON object.
#include "report/Report.h"

#include "core/NumberFormat.h"
#include "core/Sensitivity.h"
#include "model/LifeCycleTable.h"
#include "model/SensitivityTable.h"
#include "report/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumora::report {

namespace {

// A case as `lcc --json` shows its figures: units with their LCC, comparisons with the
// difference and the pay-off; null for a case that did not calculate.
QJsonValue caseJson(const SensitivityCase& c) {
    if (!c.result)
        return QJsonValue();
    QJsonArray units;
    for (const LifeCycleUnit& u : c.result->units)
        units.append(QJsonObject{{"LCC", u.figures.lcc}});
    QJsonArray comparisons;
    for (const LifeCycleComparison& cmp : c.result->comparisons)
        comparisons.append(
            QJsonObject{{"alternative", cmp.alternative},
                        {"DeltaLCC", cmp.deltaLcc},
                        {"DiscountedPayback", optionalJsonNumber(cmp.discountedPayback)}});
    return QJsonObject{{"units", units}, {"comparisons", comparisons}};
}

} // namespace

QByteArray sensitivityJson(const ProjectRecord& rec, const SensitivityResult& result) {
    QJsonObject root;
    root.insert("span", result.span);
    root.insert("years", result.options.years);
    root.insert("escalation", result.options.escalation);
    // The units each case's "units" lists, in the same order; "name" below is a factor's.
    QJsonArray units;
    if (result.base.result)
        for (const LifeCycleUnit& u : result.base.result->units)
            units.append(QJsonObject{{"number", u.number},
                                     {"name", lifeCycleUnitName(rec, *result.base.result, u)}});
    root.insert("units", units);
    QJsonArray factors;
    for (const SensitivityRow& row : result.rows) {
        const SensitivityFactorInfo& info = sensitivityFactorInfo(row.factor);
        factors.append(QJsonObject{{"name", QString::fromLatin1(info.name)},
                                   {"label", info.label},
                                   {"low", caseJson(row.low)},
                                   {"high", caseJson(row.high)}});
    }
    root.insert("factors", factors);
    QJsonArray breakEven;
    for (const BreakEven& b : result.breakEven)
        breakEven.append(
            QJsonObject{{"alternative", b.alternative},
                        {"energyPriceFactor", optionalJsonNumber(b.energyPriceFactor)}});
    root.insert("breakEven", breakEven);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

int reportSensitivity(CommandContext& ctx) {
    int exitCode = kExitOk;
    const auto args =
        fieldArguments(ctx,
                       QStringLiteral("sensitivity takes one project file, --span PCT, --years T, "
                                      "--escalation PCT and --json"),
                       {{"--span", LifeCycleField::Span},
                        {"--years", LifeCycleField::Years},
                        {"--escalation", LifeCycleField::Escalation}},
                       {QStringLiteral("--json")}, exitCode);
    if (!args)
        return exitCode;
    if (ctx.argumentsOnly)
        return kExitOk;
    const bool json = args->has("--json");

    ProjectRecord rec;
    ProjectData data;
    if (!loadProject(args->path, rec, ctx.err, &data))
        return kExitUnreadable;
    // The base figures come from the project's own calculation, as for lcc.
    ProjectRecord calculated = rec;
    const LampLifeOverrides lives = lampLifeOverrides(rec, data);
    const CalcOutcome outcome = calculateProject(calculated, ctx.err, lives);
    if (!outcome.calculated)
        return exitCodeFor(outcome);
    const AnalysisTerms terms = reportTerms(rec, data, *args);
    const LifeCycleOptions options = lifeCycleOptionsOf(terms);
    const double pct = terms.span.value_or(kDefaultSensitivitySpan);
    const SensitivityResult result = calculateSensitivity(rec, options, pct, lives);

    // A case that did not calculate is null (or "----") with its message here.
    int code = kExitOk;
    for (const SensitivityRow& row : result.rows) {
        for (const auto* c : {&row.low, &row.high}) {
            if (c->result)
                continue;
            ctx.err << sensitivityFactorInfo(row.factor).name << ' '
                    << (c == &row.low ? "low" : "high") << ": " << c->message.toStdString() << '\n';
            code = kExitFailed;
        }
    }
    writeJsonOrLines(
        ctx, json, [&] { return sensitivityJson(calculated, result); },
        [&] { return sensitivityText(calculated, result); });
    return code;
}

} // namespace lumora::report
