// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes read as a project file and calculated: the reader and the calculation alone,
// fast enough to reach every field. ProjectPagesFuzz.cpp takes what is read through every
// table, page and report as well.
#include "FuzzSupport.h"
#include "core/ProjectRecord.h"
#include "report/Report.h"

#include <sstream>

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProjectRecord rec;
    QString why;
    if (!fuzz::readAsFile(data, size,
                          [&](const QString& path) { return readProjectFile(path, rec, &why); })) {
        // A refusal always says why.
        if (why.isEmpty())
            std::abort();
        return 0;
    }
    std::ostringstream err;
    const report::CalcOutcome outcome = report::calculateProject(rec, err);
    // A calculation that did not end says so on the error stream.
    if (!outcome.calculated && err.str().empty())
        std::abort();
    return 0;
}
