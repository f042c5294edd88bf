#include "core/SettingsRecord.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"

#include <QFile>

#include <cstring>

namespace lumora {

namespace {
constexpr FieldDesc kSettingsFields[] = {LUMORA_SETTINGS_FIELDS(LUMORA_FIELD_DESC)};
} // namespace

std::span<const FieldDesc> settingsFields() {
    return kSettingsFields;
}

void SettingsRecord::setBuiltInDefaults() {
    bytes_.fill(0);
    setCalcMethod(1);
    setRecalcOnEdit(false);
    setEnergyPrice(0.6);
    setEnergyPriceRise(0);
    setBurningTime(2000);
    setWriteOff(20);
    setRate(8.0);
    setLampChange(25.0);
    setLumCleaning(75.0);
    setMaintTermin(24);
    setPrintSummary(true);
    setPrintTables(true);
    setPrintInputs(true);
    setPrintChart(true);
    setDesigner(QString());
}

SettingsRecord& settingsRecord() {
    static SettingsRecord record;
    return record;
}

void loadSettings(SettingsRecord& rec) {
    QFile file(QString::fromLatin1(kSettingsFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        rec.setBuiltInDefaults();
        return;
    }
    SettingsRecord::Bytes buffer{};
    const qint64 got = file.read(reinterpret_cast<char*>(buffer.data()), kSettingsRecordSize);
    // Whatever arrived lands in the record, the rest keeps its previous bytes.
    if (got > 0)
        std::memcpy(rec.bytes().data(), buffer.data(), static_cast<std::size_t>(got));
    if (got < 0)
        throw IoError(QStringLiteral("%1: %2").arg(QString::fromLatin1(kSettingsFileName),
                                                   file.errorString()));
    if (got < kSettingsRecordSize)
        throw IoError(QStringLiteral("%1: Read beyond end of file")
                          .arg(QString::fromLatin1(kSettingsFileName)));
}

void saveSettings(const SettingsRecord& rec) {
    // Failures are not reported: the settings are a convenience, and the previous file stays.
    try {
        writeFileAtomically(QString::fromLatin1(kSettingsFileName),
                            reinterpret_cast<const char*>(rec.bytes().data()), kSettingsRecordSize);
    } catch (const IoError&) {
    }
}

} // namespace lumora
