// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes read as a project file, then everything that shows, prints or reports a
// project: the calculation, the result table, the luminaire information, the bar chart layout,
// every printed page and the JSON report. A byte after the record picks the display variant.
// Slow by nature (a few hundred inputs a second); ProjectFileFuzz.cpp fuzzes the reader fast.
#include "FuzzSupport.h"
#include "core/CostCalculation.h"
#include "core/Errors.h"
#include "core/ProjectRecord.h"
#include "model/BarChartLayout.h"
#include "model/LuminaireInfoBuilder.h"
#include "model/ResultTableBuilder.h"
#include "print/PrintJob.h"
#include "report/Report.h"

#include <sstream>

using namespace lumora;
using namespace lumora::report;

namespace {

// Paper that only measures: text is a fixed width a character, so page breaks still depend on
// what is printed.
class MeasuringSurface : public platform::IDrawSurface {
public:
    void setBrushColor(platform::Rgb) override {}
    void setPenColor(platform::Rgb) override {}
    void setPenWidth(int) override {}
    void rectangle(int, int, int, int) override {}
    void fillRect(int, int, int, int) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void setFont(const platform::FontSpec& f) override { points_ = f.points; }
    void setTextAlign(platform::HAlign, platform::VAlign) override {}
    void setTextOpaque(bool) override {}
    void textOut(int, int, const QString&) override {}
    int textWidth(const QString& s) override { return static_cast<int>(s.size() * points_ / 2); }
    int textHeight(const QString&) override { return static_cast<int>(points_); }

private:
    double points_ = 10;
};

class PaperDevice : public print::IPrintDevice {
public:
    void begin() override { page_ = 1; }
    int dpi() const override { return 600; }
    platform::IDrawSurface& surface() override { return paper_; }
    void newPage() override { ++page_; }
    int pageNumber() const override { return page_; }
    void end() override {}

private:
    MeasuringSurface paper_;
    int page_ = 1;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProjectRecord rec;
    if (!fuzz::readAsFile(data, size,
                          [&](const QString& path) { return readProjectFile(path, rec); }))
        return 0;

    // The reader takes the record and ignores what follows it, so the byte after the record
    // picks how the project is shown: with or without the outdoor pages and columns, in a
    // window or a chart squeezed to one pixel. Each input runs one variant; the fuzzer reaches
    // all of them by growing the file.
    const std::uint8_t shownAs =
        size > static_cast<std::size_t>(kProjectRecordSize) ? data[kProjectRecordSize] : 0;
    const bool outdoor = (shownAs & 1) != 0;
    const bool tinyChart = (shownAs & 2) != 0;

    std::ostringstream err;
    const CalcOutcome outcome = calculateProject(rec, err);
    const ProjectRecord& shown = rec;
    buildResultTable(shown, outdoor);
    buildLuminaireInfo(shown);
    barDiagramLayout(shown, tinyChart ? 1 : 640, tinyChart ? 1 : 480, platform::Rgb{192, 192, 192});
    projectJson(shown, outcome);

    // Every section, the client's overview too; outdoor records of zeros. A failure the
    // program reports through its command boundary is an answer, not a finding.
    PaperDevice device;
    print::PrintScope every;
    every.overview = true;
    try {
        print::runPrintJob(device, every,
                           print::PrintSource{shown, outdoor, QStringLiteral("fuzz.LM1"), {}, {}});
    } catch (const Exception&) {
    }
    return 0;
}
