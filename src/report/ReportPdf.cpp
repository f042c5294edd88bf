// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report pdf: the printed pages of a project as a PDF file, the same pages the print
// command prints, written atomically so that a failed run leaves an old file intact.
#include "report/Report.h"

#include "core/Errors.h"
#include "dialogs/OutdoorDialog.h"
#include "print/QtPrintDevice.h"

#include <QFileInfo>

namespace lumora::report {

namespace {

const QString kPdfUsage = QStringLiteral(
    "pdf takes one project file, -o OUT.pdf, and optionally --sections LIST and --outdoor");

// "summary,tables,inputs,chart" or any of them; false for an unknown or empty list.
bool parseSections(const QString& list, print::PrintScope& scope) {
    scope = {false, false, false, false};
    const QStringList names = list.split(u',');
    for (const QString& name : names) {
        if (name == QLatin1String("summary"))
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
    QString path, out;
    bool outdoor = false;
    print::PrintScope scope;
    const QStringList& a = ctx.args;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--outdoor")) {
            outdoor = true;
        } else if (a[i] == QLatin1String("-o") && i + 1 < a.size()) {
            out = a[++i];
        } else if (a[i] == QLatin1String("--sections") && i + 1 < a.size()) {
            if (!parseSections(a[++i], scope))
                return usageError(ctx, QStringLiteral("unknown section in '%1'").arg(a[i]));
        } else if (a[i].startsWith(u'-') || !path.isEmpty()) {
            return usageError(ctx, kPdfUsage);
        } else {
            path = a[i];
        }
    }
    if (path.isEmpty() || out.isEmpty())
        return usageError(ctx, kPdfUsage);

    ProjectRecord rec;
    if (!loadProject(path, rec, ctx.err))
        return kExitUnreadable;
    const CalcOutcome outcome = calculateProject(rec, ctx.err);
    // Stored results are never printed: without a calculation there are no pages.
    if (!outcome.calculated)
        return exitCodeFor(outcome);
    // The outdoor inputs are never saved with a project: the outdoor page shows empty ones.
    const OutdoorRecord empty;
    print::PrintSource source{rec, outdoor, QFileInfo(path).absoluteFilePath(), {}};
    source.outdoorRecords.fill(&empty);
    return writeOutputFile(ctx, out,
                           [&] { print::writePdf(out, scope, source, print::jobTitle(source)); });
}

} // namespace lumora::report
