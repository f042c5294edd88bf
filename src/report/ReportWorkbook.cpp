// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report xlsx: the calculated project as a workbook whose formulas recalculate it,
// written atomically so that a failed run leaves an old file intact.
#include "report/Report.h"
#include "report/Workbook.h"

#include <QFileInfo>

namespace lumora::report {

int reportWorkbook(CommandContext& ctx) {
    const QString usage = QStringLiteral("xlsx takes one project file, -o OUT.xlsx, and "
                                         "optionally --years T, --escalation PCT and --outdoor");
    QString path, out;
    std::optional<QString> years, escalation;
    bool outdoor = false;
    const QStringList& a = ctx.args;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto value = [&](std::optional<QString>& into) {
            if (i + 1 >= a.size() || into)
                return false;
            into = a[++i];
            return true;
        };
        bool ok = true;
        if (a[i] == QLatin1String("-o") && i + 1 < a.size() && out.isEmpty())
            out = a[++i];
        else if (a[i] == QLatin1String("--years"))
            ok = value(years);
        else if (a[i] == QLatin1String("--escalation"))
            ok = value(escalation);
        else if (a[i] == QLatin1String("--outdoor"))
            outdoor = true;
        else if (a[i].startsWith(u'-') || !path.isEmpty())
            ok = false;
        else
            path = a[i];
        if (!ok)
            return usageError(ctx, usage);
    }
    if (path.isEmpty() || out.isEmpty())
        return usageError(ctx, usage);
    const QString refused = lifeCycleArgumentsRefusal({years, escalation, std::nullopt});
    if (!refused.isEmpty())
        return usageError(ctx, refused);

    ProjectRecord rec;
    if (!loadProject(path, rec, ctx.err))
        return kExitUnreadable;
    const CalcOutcome outcome = calculateProject(rec, ctx.err);
    // Stored results are never exported: without a calculation there is no workbook.
    if (!outcome.calculated)
        return exitCodeFor(outcome);
    WorkbookOptions options;
    options.lifeCycle = lifeCycleOptionsOf(rec, {years, escalation, std::nullopt});
    options.outdoor = outdoor;
    options.projectFile = QFileInfo(path).fileName();
    return writeOutputFile(ctx, out, [&] { writeWorkbook(out, rec, options); });
}

} // namespace lumora::report
