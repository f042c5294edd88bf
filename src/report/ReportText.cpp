// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report text and info: the result table and the luminaire information as plain text,
// exactly the lines the windows show, one line per paragraph, UTF-8.
#include "report/Report.h"

#include "model/LuminaireInfoBuilder.h"
#include "model/ResultTableBuilder.h"

namespace lumora::report {

namespace {

void writeLines(std::ostream& out, const StyledLines& lines) {
    for (const StyledLine& line : lines)
        out << line.text.toStdString() << '\n';
    out.flush();
}

} // namespace

int reportText(CommandContext& ctx) {
    // The outdoor flag is not kept in the file; the option stands in for it.
    QString path;
    bool outdoor = false;
    for (const QString& arg : ctx.args) {
        if (arg == QStringLiteral("--outdoor"))
            outdoor = true;
        else if (arg.startsWith(u'-') || !path.isEmpty())
            return usageError(ctx, QStringLiteral("text takes one project file and --outdoor"));
        else
            path = arg;
    }
    if (path.isEmpty())
        return usageError(ctx, QStringLiteral("text takes one project file and --outdoor"));
    if (ctx.argumentsOnly)
        return kExitOk;
    ProjectRecord rec;
    ProjectData data;
    if (!loadProject(path, rec, ctx.err, &data))
        return kExitUnreadable;
    const LampLifeOverrides lives = lampLifeOverrides(rec, data);
    const CalcOutcome outcome = calculateProject(rec, ctx.err, lives);
    // Stored results are never shown: without a calculation there is no table.
    if (!outcome.calculated)
        return exitCodeFor(outcome);
    writeLines(ctx.out, buildResultTable(rec, outdoor, lives));
    return kExitOk;
}

int reportInfo(CommandContext& ctx) {
    if (ctx.args.size() != 1 || ctx.args[0].startsWith(u'-'))
        return usageError(ctx, QStringLiteral("info takes one project file"));
    if (ctx.argumentsOnly)
        return kExitOk;
    ProjectRecord rec;
    ProjectData data;
    if (!loadProject(ctx.args[0], rec, ctx.err, &data))
        return kExitUnreadable;
    // Descriptions, types and fittings are inputs: no calculation is needed for them.
    writeLines(ctx.out, buildLuminaireInfo(rec, data));
    return kExitOk;
}

} // namespace lumora::report
