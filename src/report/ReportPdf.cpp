// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report pdf: the printed pages of a project as a PDF file, the same pages the print
// command prints, written atomically so that a failed run leaves an old file intact.
#include "report/Report.h"

#include "core/Errors.h"
#include "model/OutdoorRecord.h"
#include "print/PagedPrintDevice.h"

#include <QFileInfo>

namespace lumora::report {

namespace {

const QString kPdfUsage = QStringLiteral(
    "pdf takes one project file, -o OUT.pdf, and optionally --sections LIST, --years T, "
    "--escalation PCT, --co2 KG_PER_KWH and --outdoor");

// "overview,summary,tables,inputs,chart" or any of them; false for an unknown or empty list.
bool parseSections(const QString& list, print::PrintScope& scope) {
    scope = {false, false, false, false, false};
    const QStringList names = list.split(u',');
    for (const QString& name : names) {
        if (name == QLatin1String("overview"))
            scope.overview = true;
        else if (name == QLatin1String("summary"))
            scope.summary = true;
        else if (name == QLatin1String("tables"))
            scope.tables = true;
        else if (name == QLatin1String("inputs"))
            scope.inputs = true;
        else if (name == QLatin1String("chart"))
            scope.chart = true;
        else
            return false;
    }
    return true;
}

} // namespace

int reportPdf(CommandContext& ctx) {
    int exitCode = kExitOk;
    std::vector<FieldOption> options{{"-o", std::nullopt}, {"--sections", std::nullopt}};
    for (const FieldOption& o : lifeCycleFieldOptions())
        options.push_back(o);
    const auto args =
        fieldArguments(ctx, kPdfUsage, options, {QStringLiteral("--outdoor")}, exitCode);
    if (!args)
        return exitCode;
    const QString out = args->value("-o").value_or(QString());
    if (out.isEmpty())
        return usageError(ctx, kPdfUsage);
    print::PrintScope scope{true, true, true, true, true};
    if (const auto sections = args->value("--sections");
        sections && !parseSections(*sections, scope))
        return usageError(ctx, QStringLiteral("unknown section in '%1'").arg(*sections));
    if (ctx.argumentsOnly)
        return kExitOk;

    // Stored results are never printed: without a calculation there are no pages.
    ProjectData data;
    const auto calculated = calculatedProject(ctx, args->path, exitCode, &data);
    if (!calculated)
        return exitCode;
    const ProjectRecord& rec = *calculated;
    // The outdoor inputs are never saved with a project: the outdoor page shows empty ones.
    const OutdoorRecord empty;
    print::PrintSource source{rec,
                              args->has("--outdoor"),
                              QFileInfo(args->path).absoluteFilePath(),
                              {},
                              lifeCycleOptionsOf(rec, *args, data)};
    source.outdoorRecords.fill(&empty);
    source.data = &data;
    return writeOutputFile(ctx, out,
                           [&] { print::writePdf(out, scope, source, print::jobTitle(source)); });
}

} // namespace lumora::report
