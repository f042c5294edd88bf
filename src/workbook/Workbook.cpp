// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook is written with libxlsxwriter. Formulas reference the cells by their defined
// names wherever they can, so that a client reads "=LumNo_1*(LumPrice_1+LumMont_1)" rather than
// cell addresses. Each formula does its step in the order the calculation does it, so that
// the spreadsheet's figures equal Lumora's to the last few bits; the cached value of every
// intermediate cell is worked out by the same steps.
#include "workbook/Workbook.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/Overview.h"
#include "workbook/SheetWriters.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

namespace lumora::workbook {

namespace {

// A text in a page header or footer: "&" starts a code there and is doubled.
QString pageText(QString text) {
    return text.replace(QLatin1String("&"), QLatin1String("&&"));
}

// "Lumora" at the left, the sheet in the middle, the project file's name at the right; the
// project and the page number below. Each holds at most 255 characters.
PageSetup withPageTexts(PageSetup setup, const ProjectRecord& rec, const WorkbookOptions& o) {
    const QString file = pageText(QFileInfo(o.projectFile).fileName());
    setup.header = (QStringLiteral("&LLumora&C&A&R") + file).left(255);
    const QString project = pageText(rec.header().Project().trimmed()).left(200);
    setup.footer = QStringLiteral("&L%1&RSida &P av &N").arg(project);
    return setup;
}

} // namespace

QByteArray workbookBytes(const ProjectRecord& rec, const WorkbookOptions& options) {
    const auto h = rec.header();
    ProjectShape shape;
    shape.systNo = h.SystNo();
    shape.altNo = h.AltNo();
    shape.comparative = shape.altNo >= 2;
    if (shape.systNo < 1 || shape.systNo > kMaxSystems || shape.altNo < 1 ||
        shape.altNo > kMaxAlternatives)
        throw RangeError();
    const Overview overview = calculateOverview(rec, options.lifeCycle);
    const ProjectData noData;
    const OverviewOutputs outputs =
        calculateOverviewOutputs(rec, options.data ? *options.data : noData);

    // The library writes only to a file: a private folder holds it and its own temporaries.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw IoError(
            QStringLiteral("Kalkylbladet kunde inte skapas (%1).").arg(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("workbook.xlsx"));
    {
        Book book(file, dir.path());
        // The sheets in the order a client meets them; written in the order they refer.
        Sheet summary(book, QStringLiteral("Sammanfattning"));
        Sheet inputs(book, QStringLiteral("Indata"));
        Sheet results(book, QStringLiteral("Resultat"));
        Sheet life(book, QStringLiteral("Livscykel"));
        std::optional<Sheet> helper; // only a comparison has rates of return and pay-backs
        if (shape.comparative)
            helper.emplace(book, QStringLiteral("Hjälpberäkningar"));
        const PageSetup inputSetup =
            writeInputSheet(inputs, rec, shape, options, overview.lifeCycle);
        const PageSetup resultSetup = writeResultSheet(results, rec, shape, options.lampLives,
                                                       options.data ? *options.data : noData);
        std::vector<LifeCycleBlock> blocks;
        const PageSetup lifeSetup =
            writeLifeCycleSheet(life, helper ? &*helper : nullptr, rec, shape, overview, blocks);
        const PageSetup summarySetup = writeSummarySheet(summary, helper ? &*helper : nullptr, rec,
                                                         shape, overview, life, blocks, outputs);
        PageSetup helperSetup;
        helperSetup.titleRows = 4; // the title and the column headings
        const std::pair<Sheet*, const PageSetup*> pages[] = {
            {&summary, &summarySetup},
            {&inputs, &inputSetup},
            {&results, &resultSetup},
            {&life, &lifeSetup},
            {helper ? &*helper : nullptr, &helperSetup}};
        for (const auto& [sheet, setup] : pages)
            if (sheet)
                sheet->finish(withPageTexts(*setup, rec, options));
        // The trial rates are the workings behind the rate of return, not a page for the
        // client: hidden, they stay in the calculation but leave the printout.
        if (helper)
            helper->lib().worksheet_hide(helper->raw());
        book.close();
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Kalkylbladet kunde inte läsas (%1).").arg(f.errorString()));
    return f.readAll();
}

void writeWorkbook(const QString& path, const ProjectRecord& calculated,
                   const WorkbookOptions& options) {
    const QByteArray bytes = workbookBytes(calculated, options);
    writeFileAtomically(path, bytes.constData(), bytes.size());
}

} // namespace lumora::workbook
