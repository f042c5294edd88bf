// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary arguments of lumora-report (separated by NUL bytes in the input, UTF-8), checked
// as the tool checks them before its first file: every subcommand's options, their values and
// the --sections list. The answer is a usage error on the error stream, help or the version
// on standard output, or the go-ahead with nothing said; no file is made.
#include "FuzzArguments.h"
#include "FuzzSupport.h"
#include "report/Report.h"

#include <QDir>
#include <cstdlib>
#include <sstream>

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList arguments = fuzz::argumentList(data, size);
    std::ostringstream out, err;
    int code;
    {
        // Relative names would land in the scratch folder, which must stay empty.
        const fuzz::WorkingFolder here(fuzz::scratchFolder() + QStringLiteral("/x"));
        code = report::checkReportArguments(arguments, out, err);
    }
    const std::string said = err.str();
    const std::string hint = "Skriv 'lumora-report --help' för hjälp.\n";
    if (code == report::kExitUsage) {
        if (!out.str().empty() || said.rfind("lumora-report: ", 0) != 0 ||
            said.size() < hint.size() || said.compare(said.size() - hint.size(), hint.size(), hint))
            std::abort();
    } else if (code != report::kExitOk || !said.empty()) {
        std::abort();
    }
    if (!QDir(fuzz::scratchFolder()).isEmpty())
        std::abort();
    return 0;
}
