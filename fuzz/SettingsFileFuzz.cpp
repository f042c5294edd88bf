// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the settings file in the working folder, loaded as at start, then every
// field put to the use the program puts it to: the default values dialog's fields, a new
// project and its first system made from them, the life-cycle window's energy price increase
// and the print scope.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "core/SettingsRecord.h"
#include "model/DefaultValues.h"
#include "model/LifeCycleTable.h"
#include "model/ProjectInput.h"
#include "model/SystemInput.h"

#include <QDate>

using namespace lumora;

namespace {

// Every getter once, so that a field the list gets later is read here too.
void readEveryField(const SettingsRecord& rec) {
#define LUMORA_FUZZ_READ_FIELD(Kind, Name, Offset, Capacity) (void)rec.Name();
    LUMORA_SETTINGS_FIELDS(LUMORA_FUZZ_READ_FIELD)
#undef LUMORA_FUZZ_READ_FIELD
}

void useSettings(const SettingsRecord& rec) {
    readEveryField(rec);
    // The default values dialog shows the stored values; confirmed unchanged, they are stored
    // again as they were, or refused as a whole.
    const DefaultValues shown = defaultValuesOf(rec);
    SettingsRecord again = rec;
    if (storeDefaultValues(shown, again) && defaultValuesOf(again) != shown)
        std::abort();
    // File > New: the project and its first system take the defaults, and the system dialog
    // confirmed unchanged stores them.
    ProjectRecord project;
    storeNewProject(newProjectInput(rec, QDate(2027, 1, 5)), rec, project);
    AltNumbering numbering;
    try {
        storeSystemInput(newSystemInput(project, rec, 1, numbering), project, 1);
    } catch (const Exception&) {
        // A default that does not fit its field is refused as the dialog refuses it.
    }
    // The life-cycle window's first escalation field and the print scope.
    const double rise = rec.EnergyPriceRise();
    lifeCycleFieldMessage(
        LifeCycleField::Escalation,
        formatFixed(rise >= kMinEscalation && rise <= kMaxEscalation ? rise : 0, 0, 2));
}

} // namespace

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
            useSettings(rec);
            return true;
        },
        QStringLiteral("QXGLOBAL.DAT"));
    return 0;
}
