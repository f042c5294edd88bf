// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the settings file in the working folder, loaded as at start.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/SettingsRecord.h"

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readAsFile(
        data, size,
        [](const QString& path) {
            fuzz::WorkingFolder here(path);
            SettingsRecord rec;
            try {
                loadSettings(rec);
            } catch (const IoError&) {
                // A short file is reported; what was read is still used below.
            }
            rec.Designer();
            rec.EnergyPrice();
            return true;
        },
        QStringLiteral("QXGLOBAL.DAT"));
    return 0;
}
