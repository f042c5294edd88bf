// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the CSV file lamps-import is given: read within its size limit and then
// checked row by row. What is read is the whole file, byte for byte.
#include "FuzzSupport.h"
#include "model/LampCsv.h"

#include <cstdlib>
#include <cstring>

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readAsFile(
        data, size,
        [&](const QString& path) {
            const LampCsvFile file = readLampCsvFile(path);
            if (!file.bytes || file.bytes->size() != static_cast<qsizetype>(size) ||
                std::memcmp(file.bytes->constData(), data, size) != 0)
                std::abort();
            lampsFromCsv(*file.bytes);
            return true;
        },
        QStringLiteral("in.csv"));
    return 0;
}
