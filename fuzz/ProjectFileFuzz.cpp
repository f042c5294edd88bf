// Arbitrary bytes read as a project file, then everything that shows or reports a project:
// the calculation, the result table, the luminaire information, the bar chart layout and the
// JSON report.
#include "FuzzSupport.h"
#include "core/CostCalculation.h"
#include "core/ProjectRecord.h"
#include "report/Report.h"
#include "results/BarChartLayout.h"
#include "results/LuminaireInfoBuilder.h"
#include "results/ResultTableBuilder.h"

#include <sstream>

using namespace lumora;
using namespace lumora::report;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProjectRecord rec;
    if (!fuzz::readAsFile(data, size,
                          [&](const QString& path) { return readProjectFile(path, rec); }))
        return 0;

    std::ostringstream err;
    const CalcOutcome outcome = calculateProject(rec, err);
    const ProjectRecord& shown = rec;
    buildResultTable(shown, false);
    buildResultTable(shown, true);
    buildLuminaireInfo(shown);
    barDiagramLayout(shown, 640, 480, platform::Rgb{192, 192, 192});
    barDiagramLayout(shown, 1, 1, platform::Rgb{192, 192, 192});
    projectJson(shown, outcome);
    return 0;
}
