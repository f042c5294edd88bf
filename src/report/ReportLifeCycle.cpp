// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report lcc: the life-cycle cost figures of the window, as text or as one JSON object.
#include "report/Report.h"

#include "core/AnalysisTerms.h"
#include "core/LifeCycleCost.h"
#include "model/LifeCycleTable.h"
#include "report/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace lumora::report {

namespace {

// Answers `lcc` and provides the argument and term handling that other life-cycle commands share.
// fieldArguments sorts and checks the command line, reportTerms lays the checked values over the
// project's own terms, and lifeCycleCommand runs these steps around the calculation before it
// hands the result to a writer. The checks must come first, because reportTerms reads the option
// texts again without handling errors.
QJsonArray numbers(const std::vector<double>& values) {
    QJsonArray a;
    for (double v : values)
        a.append(v);
    return a;
}

} // namespace

// The field tied to each name selects the check in fieldArguments. reportTerms looks the values up
// by the same names, so a renamed option has to change in both places. --span is not in this list;
// a command that accepts it must add it to its own options.
std::vector<FieldOption> lifeCycleFieldOptions() {
    return {{"--years", LifeCycleField::Years},
            {"--escalation", LifeCycleField::Escalation},
            {"--co2", LifeCycleField::Co2Factor}};
}

// Three layers, the later winning: the defaults, the project's data, the arguments. With 20 years
// in the project's data, --years 15 gives 15; without the option the 20 stays.
AnalysisTerms reportTerms(const ProjectRecord& rec, const ProjectData& data,
                          const FieldArguments& args) {
    // What the project's data and the arguments do not give: the starting terms, with no
    // price increase (the tool reads no settings).
    AnalysisTerms terms = completedTerms(data.analysis(), defaultAnalysisTerms(rec, 0, {}));
    // The options were checked as the window's fields when they were read.
    const auto given = [&](const char* name, LifeCycleField field) {
        const auto text = args.value(name);
        return text ? std::optional(readLifeCycleField(field, *text)) : std::nullopt;
    };
    // The value is dereferenced without a test. This relies on fieldArguments having refused blank
    // or invalid text, so `args` must come from there with the option tied to its field.
    if (const auto years = given("--years", LifeCycleField::Years))
        terms.years = int(*years->value);
    if (const auto escalation = given("--escalation", LifeCycleField::Escalation))
        terms.escalation = escalation->value;
    if (const auto co2 = given("--co2", LifeCycleField::Co2Factor))
        terms.co2Factor = co2->value; // an empty --co2: no factor
    if (const auto span = given("--span", LifeCycleField::Span))
        terms.span = span->value;
    return terms;
}

LifeCycleOptions lifeCycleOptionsOf(const ProjectRecord& rec, const FieldArguments& args,
                                    const ProjectData& data) {
    // The qualified name selects the outer namespace's function, which turns finished terms into
    // options, rather than this one.
    return lumora::lifeCycleOptionsOf(reportTerms(rec, data, args));
}

QByteArray lifeCycleJson(const ProjectRecord& rec, const LifeCycleResult& result) {
    QJsonObject root;
    root.insert("years", result.options.years);
    root.insert("escalation", result.options.escalation);
    root.insert("co2Factor", optionalJsonNumber(result.options.co2Factor));
    QJsonArray units;
    for (const LifeCycleUnit& u : result.units) {
        QJsonObject o;
        o.insert("name", lifeCycleUnitName(rec, result, u));
        o.insert("LCC", u.figures.lcc);
        o.insert("EAC", u.figures.eac);
        o.insert("CO2PerYear", optionalJsonNumber(u.co2PerYear));
        o.insert("CO2Total", optionalJsonNumber(u.co2Total));
        o.insert("cumulative", numbers(u.figures.cumulative));
        units.append(o);
    }
    root.insert("units", units);
    // A project that is not comparative gets no "comparisons" key at all, not an empty array.
    if (result.comparative) {
        QJsonArray comparisons;
        for (const LifeCycleComparison& c : result.comparisons) {
            QJsonObject o;
            o.insert("alternative", c.alternative);
            o.insert("DeltaLCC", c.deltaLcc);
            o.insert("DiscountedPayback", optionalJsonNumber(c.discountedPayback));
            o.insert("discountedPaybackVerdict",
                     QString::fromLatin1(discountedPaybackVerdictName(c.discountedPaybackVerdict)));
            o.insert("dearerAfter", optionalJsonNumber(c.dearerAfter));
            o.insert("IRR", optionalJsonNumber(c.irr));
            comparisons.append(o);
        }
        root.insert("comparisons", comparisons);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Works in two passes: the first sorts the arguments into flags, option values and the path, the
// second checks the values that have a field. `exitCode` is set only when nothing is returned, so
// the caller must give it a starting value.
std::optional<FieldArguments> fieldArguments(CommandContext& ctx, const QString& usage,
                                             const std::vector<FieldOption>& options,
                                             const QStringList& flags, int& exitCode) {
    FieldArguments parsed;
    const QStringList& args = ctx.args;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        bool ok = true;
        if (flags.contains(arg)) {
            // A repeated flag is harmless and kept once, whereas a repeated option is an error,
            // since it would be unclear which value counts.
            if (!parsed.flags.contains(arg))
                parsed.flags << arg;
        } else if (const auto o = std::find_if(options.begin(), options.end(),
                                               [&](const FieldOption& f) { return arg == f.name; });
                   o != options.end()) {
            // One value each, whatever it looks like ("-1" is a value, not an option).
            ok = i + 1 < args.size() && !parsed.values.count(o->name);
            // Advancing i here consumes the value, so the loop never classifies it. In
            // "--escalation -1" the "-1" is stored as the value; without the step it would be
            // refused as an unknown option.
            if (ok)
                parsed.values[o->name] = args[++i];
        } else if (arg.startsWith(u'-') || !parsed.path.isEmpty()) {
            // Reached by an unknown option and by a second path. A project file whose name starts
            // with '-' therefore has to be given with a directory in front, such as "./-a".
            ok = false;
        } else {
            parsed.path = arg;
        }
        if (!ok) {
            exitCode = usageError(ctx, usage);
            return std::nullopt;
        }
    }
    if (parsed.path.isEmpty()) {
        // The first word of `usage` is the command's name: "lcc takes one project file, ..." gives
        // "lcc".
        exitCode = usageError(
            ctx, QStringLiteral("%1 takes one project file").arg(usage.section(u' ', 0, 0)));
        return std::nullopt;
    }
    // The same checks as the window's fields; a value given may not be empty. A decimal comma
    // is a point, as the fields' keys make it.
    for (const FieldOption& o : options) {
        const auto it = parsed.values.find(o.name);
        if (it == parsed.values.end() || !o.field)
            continue;
        // Kept as typed for the error message, because the next step rewrites the stored value:
        // "2,5" is stored as "2.5", but a refusal quotes '2,5'.
        const QString given = it->second;
        it->second.replace(u',', u'.');
        QString why = lifeCycleFieldMessage(*o.field, it->second);
        // Catches blank text that the field's own check accepts; on the command line a named
        // option must carry a value.
        if (why.isEmpty() && it->second.trimmed().isEmpty())
            why = QStringLiteral("Felaktig eller ingen inmatning!");
        if (!why.isEmpty()) {
            exitCode = usageError(ctx, QStringLiteral("'%1': %2").arg(given, why));
            return std::nullopt;
        }
    }
    return parsed;
}

int lifeCycleCommand(CommandContext& ctx, const QString& usage, const LifeCycleWriter& write) {
    int exitCode = kExitOk;
    const auto args =
        fieldArguments(ctx, usage, lifeCycleFieldOptions(), {QStringLiteral("--json")}, exitCode);
    if (!args)
        return exitCode;
    // Placed after the argument check and before the first file access, which is what
    // argumentsOnly promises.
    if (ctx.argumentsOnly)
        return kExitOk;
    ProjectData data;
    const auto calculated = calculatedProject(ctx, args->path, exitCode, &data);
    if (!calculated)
        return exitCode;
    // The writer returns nothing, so once the project has calculated, the command ends with
    // kExitOk.
    write(*calculated, data, lifeCycleOptionsOf(*calculated, *args, data), args->has("--json"));
    return kExitOk;
}

int reportLifeCycle(CommandContext& ctx) {
    return lifeCycleCommand(
        ctx,
        QStringLiteral("lcc takes one project file, --years T, --escalation PCT, --co2 "
                       "KG_PER_KWH and --json"),
        [&ctx](const ProjectRecord& rec, const ProjectData&, const LifeCycleOptions& options,
               bool json) {
            // Calculated once, before the output form is chosen, so the JSON and the table show
            // figures from the same result.
            const LifeCycleResult result = calculateLifeCycle(rec, options);
            writeJsonOrLines(
                ctx, json, [&] { return lifeCycleJson(rec, result); },
                [&] { return lifeCycleTableText(result, buildLifeCycleTable(rec, result)); });
        });
}

} // namespace lumora::report
