// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintJob.h"

#include "core/ProjectDocument.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "core/Version.h"
#include "model/OutdoorRecord.h"
#include "print/InputPages.h"
#include "print/OverviewPage.h"
#include "print/PrintBarChart.h"
#include "print/ResultPages.h"

namespace lumora::print {

using platform::HAlign;
using platform::VAlign;

namespace {

// The file's path as it fits in `width`: whole, or its end after "…" with as many of its
// folders as fit (the name itself always stands, even when it alone is too wide).
QString pathThatFits(platform::IDrawSurface& surface, const QString& path, int width) {
    // The width is measured in the font now in force, so the value font must be set before this
    // call.
    if (surface.textWidth(path) <= width)
        return path;
    QString rest = path;
    // The search starts at index 1 because after the first cut `rest` itself begins with a slash;
    // from 0 it would find that same slash for ever. "/a/b/c.lum" is tried as "…/b/c.lum", then as
    // "…/c.lum", which is returned even if too wide, as no slash is left.
    for (qsizetype slash = rest.indexOf(u'/', 1); slash >= 0; slash = rest.indexOf(u'/', 1)) {
        rest = rest.mid(slash);
        if (surface.textWidth(u'…' + rest) <= width)
            break;
    }
    return u'…' + rest;
}

} // namespace

void printPageHead(PrintSheet& sheet, const PrintSource& source, int page, int& y) {
    const int y0 = y;
    const auto h = source.rec.header();
    // Set afresh for each head, since the foot of the page before leaves the alignment centred.
    sheet.align(HAlign::Left, VAlign::Bottom);
    // No text on paper needs a background; one would blot out the end of a neighbouring text.
    sheet.surface().setTextOpaque(false);
    sheet.font(kLabelFace, 14, true);
    sheet.text(200, y0, QStringLiteral("RESULTAT FRÅN EKONOMIKALKYL"));
    sheet.font(kLabelFace, 10);
    sheet.text(1750, y0, QStringLiteral("Sida: ") + QString::number(page));
    const QString labels[] = {QStringLiteral("Projekt:"), QStringLiteral("Beskrivning:"),
                              QStringLiteral("Datum:"), QStringLiteral("Utförd av:"),
                              QStringLiteral("Filnamn:")};
    // Five rows 50 apart, from y0 - 55 down to y0 - 255; the values below use the same offsets, so
    // both loops must change together.
    for (int i = 0; i < 5; ++i)
        sheet.text(200, y0 - 55 - 50 * i, labels[i]);
    sheet.font(kValueFace, 10);
    // The path gets 1950 - 600 = 1350 units, from the value column to the right text edge.
    const QString values[] = {h.Project(), h.Descr(), h.Date(), h.Name(),
                              pathThatFits(sheet.surface(), source.fileName, kPageTextRight - 600)};
    for (int i = 0; i < 5; ++i)
        sheet.text(600, y0 - 55 - 50 * i, values[i]);
    // The height of the last row, not a free line below it: a head at -100 leaves -355, and the
    // caller adds its own gap.
    y = y0 - 255;
}

void printPageFoot(PrintSheet& sheet) {
    sheet.align(HAlign::Center, VAlign::Bottom);
    sheet.font(kLabelFace, 10);
    // x 1050 is the middle of a 210 mm sheet; y is fixed, so sections above must end before -2720.
    sheet.text(1050, -2720, QStringLiteral("Lumora - Ver ") + QLatin1String(kLumoraVersion));
}

void PageWriter::head(int& y) {
    printPageHead(sheet_, source_, device_.pageNumber(), y);
}

void PageWriter::foot() {
    printPageFoot(sheet_);
}

void PageWriter::breakPage(int& y) {
    // The foot must go out before the device turns the page, and the head after it, so that the
    // head reads the new page number.
    foot();
    device_.newPage();
    sheet_.forgetFont();
    y = -100;
    head(y);
}

namespace {
// Every page starts with its head at y = -100 and moves down by `step` to its first section.
int startPage(PageWriter& w, int step) {
    int y = -100;
    w.head(y);
    // A step of 145 gives -100 - 255 - 145 = -500 for the first section.
    return y - step;
}
} // namespace

void printSummaryPage(PageWriter& w) {
    const PrintSource& src = w.source();
    int y = startPage(w, 145);
    printCostSummary(src.rec, src.outdoor, y, w.sheet());
    y -= 200;
    printEnergyReport(src.rec, src.outdoor, y, w.sheet());
    y -= 200;
    // At scale 0.5 the plot is 400 units high, and its key and legend shrink with it.
    printBarChart(src.rec, 200, y, 0.5, w.sheet());
    w.foot();
}

void printResultTables(PageWriter& w) {
    const PrintSource& src = w.source();
    int y = startPage(w, 145);
    printResultSummary(src.rec, src.outdoor, y, w.sheet());
    printSystemTable(src.rec, src.outdoor, y, w.sheet());
    // The breakdown turns pages through this callback, which sets its y to -355 below the new
    // head. The foot that follows then lands on whichever page is the last.
    printCostBreakdown(src.rec, src.outdoor, y, w.sheet(), [&w](int& yy) { w.breakPage(yy); });
    w.foot();
}

void printInputPage(PageWriter& w) {
    int y = startPage(w, 145);
    printInputTable(w.source().rec, w.source().outdoor, y, w.sheet(), w.source().data);
    w.foot();
}

void printOutdoorPage(PageWriter& w) {
    int y = startPage(w, 145);
    printOutdoorTable(w.source().rec, w.source().outdoorRecords, y, w.sheet());
    w.foot();
}

void printChartPage(PageWriter& w) {
    const int y = startPage(w, 245);
    printBarChart(w.source().rec, 200, y, 1, w.sheet());
    w.foot();
}

void runPrintJob(IPrintDevice& device, const PrintScope& scope, const PrintSource& source) {
    // Must come before surface(): a device may create its surface only when the document begins.
    device.begin();
    PrintSheet sheet(device.surface(), printFontFactor(device.dpi()));
    PageWriter w(device, sheet, source);
    bool printed = false;
    // Each section after the first begins on a page of its own.
    const auto next = [&] {
        // begin() has already opened page 1, so the first chosen section must not turn the page.
        // With only summary and chart chosen, the chart alone does, and lands on page 2.
        if (printed) {
            device.newPage();
            sheet.forgetFont();
        }
        printed = true;
    };
    if (scope.overview) {
        next();
        printOverviewPage(w);
    }
    if (scope.summary) {
        next();
        printSummaryPage(w);
    }
    if (scope.tables) {
        next();
        printResultTables(w);
    }
    if (scope.inputs) {
        next();
        printInputPage(w);
        // The outdoor page belongs to the inputs section and has no choice of its own; the input
        // page always precedes it, so the page is turned without asking `printed`.
        if (source.outdoor) {
            device.newPage();
            sheet.forgetFont();
            printOutdoorPage(w);
        }
    }
    if (scope.chart) {
        next();
        printChartPage(w);
    }
    // Reached only when no section threw; otherwise closing the job is left to the device's
    // destructor.
    device.end();
}

} // namespace lumora::print
