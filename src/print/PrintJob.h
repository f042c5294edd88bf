// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print job: which page composer runs for which section, where pages break, and the page
// head and foot every page carries. Pure over a print device, so tests run it on a recording
// one and the program on a printer or a PDF file.

#include "core/Errors.h"
#include "core/LifeCycleCost.h"
#include "print/PrintSheet.h"

#include <QString>
#include <array>
#include <optional>

namespace lumora {
class ProjectData;
class ProjectDocument;
class ProjectRecord;
struct OutdoorRecord;
} // namespace lumora

namespace lumora::print {

// What the pages print: the record, the shell state they show and the outdoor inputs.
struct PrintSource {
    const ProjectRecord& rec;
    bool outdoor = false; // the outdoor flag: pole wording and the outdoor page
    QString fileName;     // the project's file, shown in every page head (empty: never saved)
    std::array<const OutdoorRecord*, 6> outdoorRecords{}; // systems 1..6; null prints zeros
    // The period, increase and emission factor of the client's overview; none: those of
    // `lumora-report lcc` by default (the longest write-off period, 0 %, no factor).
    std::optional<LifeCycleOptions> lifeCycle;
    // The project's own data (true light source lives, photometric files); none: the record's.
    const ProjectData* data = nullptr;
};

// The printing system failed: no printer, a refused job, a file that cannot be written. The
// text names the reason for the general error report.
class PrintError : public Exception {
public:
    using Exception::Exception;
};

// The sections the user chose in the scope dialog. The client's overview, printed first, is
// chosen apart from the four sections the settings record keeps: off unless asked for.
struct PrintScope {
    bool summary = true, tables = true, inputs = true, chart = true;
    bool overview = false;
    bool operator==(const PrintScope&) const = default;
};

// A printer as the job sees it. Failures (no printer, job refused, a file that cannot be
// written) throw PrintError.
class IPrintDevice {
public:
    virtual ~IPrintDevice() = default;
    // Portrait, the document begun on page 1 in page units.
    virtual void begin() = 0;
    virtual int dpi() const = 0;
    virtual platform::IDrawSurface& surface() = 0;
    // Ends the current page and starts the next one.
    virtual void newPage() = 0;
    virtual int pageNumber() const = 0;
    virtual void end() = 0;
};

// A page being printed: the sheet, the source and the device that turns pages.
class PageWriter {
public:
    PageWriter(IPrintDevice& device, PrintSheet& sheet, const PrintSource& source)
        : device_(device), sheet_(sheet), source_(source) {}
    PrintSheet& sheet() { return sheet_; }
    const PrintSource& source() const { return source_; }
    // Page head at y; leaves y 255 lower.
    void head(int& y);
    void foot();
    // Finishes the page with its foot, starts the next and prints its head: y is then -355.
    void breakPage(int& y);

private:
    IPrintDevice& device_;
    PrintSheet& sheet_;
    const PrintSource& source_;
};

// The page head at y (the current page number in it); leaves y = y - 255.
void printPageHead(PrintSheet& sheet, const PrintSource& source, int page, int& y);
// The page foot, the same on every page.
void printPageFoot(PrintSheet& sheet);

// The page composers, each one whole page (the result tables may run onto a second).
void printSummaryPage(PageWriter& w);
void printResultTables(PageWriter& w);
void printInputPage(PageWriter& w);
void printOutdoorPage(PageWriter& w);
void printChartPage(PageWriter& w);

// The whole job: the chosen sections, each after a new page when something came before it.
void runPrintJob(IPrintDevice& device, const PrintScope& scope, const PrintSource& source);

} // namespace lumora::print
