// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report xlsx: the calculated project as a workbook whose formulas recalculate it,
// written atomically so that a failed run leaves an old file intact.
#include "report/Report.h"
#include "workbook/Workbook.h"

#include <QFileInfo>

namespace lumora::report {

int reportWorkbook(CommandContext& ctx) {
    const QString usage = QStringLiteral("xlsx takes one project file, -o OUT.xlsx, and "
                                         "optionally --years T, --escalation PCT, --co2 "
                                         "KG_PER_KWH and --outdoor");
    int exitCode = kExitOk;
    std::vector<FieldOption> options = lifeCycleFieldOptions();
    options.insert(options.begin(), {"-o", std::nullopt});
    const auto args = fieldArguments(ctx, usage, options, {QStringLiteral("--outdoor")}, exitCode);
    if (!args)
        return exitCode;
    const std::optional<QString> out = args->value("-o");
    if (!out || out->isEmpty())
        return usageError(ctx, usage);
    if (ctx.argumentsOnly)
        return kExitOk;

    ProjectRecord rec;
    ProjectData data;
    if (!loadProject(args->path, rec, ctx.err, &data))
        return kExitUnreadable;
    const LampLifeOverrides lives = lampLifeOverrides(rec, data);
    const CalcOutcome outcome = calculateProject(rec, ctx.err, lives);
    // Stored results are never exported: without a calculation there is no workbook.
    if (!outcome.calculated)
        return exitCodeFor(outcome);
    workbook::WorkbookOptions workbookOptions;
    workbookOptions.lifeCycle = lifeCycleOptionsOf(rec, *args, data);
    workbookOptions.lampLives = lives;
    workbookOptions.data = &data;
    workbookOptions.outdoor = args->has("--outdoor");
    workbookOptions.projectFile = QFileInfo(args->path).fileName();
    return writeOutputFile(ctx, *out, [&] { workbook::writeWorkbook(*out, rec, workbookOptions); });
}

} // namespace lumora::report
