#include "core/SettingsRecord.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"

#include <QFileInfo>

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

namespace {
// The file read at start when it was damaged: it is copied aside before it is overwritten.
QString gDamagedFile;
} // namespace

void loadSettings(SettingsRecord& rec) {
    const QString name = QString::fromLatin1(kSettingsFileName);
    gDamagedFile.clear();
    const FileStart file = readFileStart(name, kSettingsRecordSize);
    if (!file.bytes) {
        rec.setBuiltInDefaults();
        // A missing file is the first start; anything else (a folder, a pipe, a device, no
        // permission) is worth telling, and the program goes on with the defaults.
        if (file.missing)
            return;
        throw IoError(QStringLiteral("%1: %2").arg(name, file.reason));
    }
    // Whatever arrived lands in the record, the rest keeps its previous bytes.
    const QByteArray& bytes = *file.bytes;
    std::memcpy(rec.bytes().data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (bytes.size() < kSettingsRecordSize) {
        QString text = QStringLiteral("%1: Read beyond end of file").arg(name);
        if (!bytes.isEmpty()) {
            gDamagedFile = QFileInfo(name).absoluteFilePath();
            text += QStringLiteral("\rEn kopia av filen sparas som %1 innan den skrivs över.")
                        .arg(damagedCopyName(name));
        }
        throw IoError(text);
    }
}

void saveSettings(const SettingsRecord& rec) {
    // Failures are not reported: the settings are a convenience, and the previous file stays.
    const QString name = QString::fromLatin1(kSettingsFileName);
    try {
        if (!gDamagedFile.isEmpty() && gDamagedFile == QFileInfo(name).absoluteFilePath()) {
            keepDamagedCopy(name);
            gDamagedFile.clear();
        }
        writeFileAtomically(name, reinterpret_cast<const char*>(rec.bytes().data()),
                            kSettingsRecordSize);
    } catch (const IoError&) {
    }
}

} // namespace lumora
