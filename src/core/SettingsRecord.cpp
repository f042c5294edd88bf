// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SettingsRecord.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/FileLock.h"
#include "core/FileStamp.h"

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

// The settings file as this copy last read or wrote it, and the record it then held.
struct Known {
    QString path; // absolute; empty before the first reading
    FileStamp stamp;
    SettingsRecord::Bytes record{};
};
Known gKnown;

QString absoluteName() {
    return QFileInfo(QString::fromLatin1(kSettingsFileName)).absoluteFilePath();
}

// Remembers the file stamped `stamp` and the record `rec` holds once loadSettings is done,
// whether it ends normally or with an error.
struct RememberLoaded {
    const FileStamp& stamp;
    const SettingsRecord& rec;
    ~RememberLoaded() { gKnown = {absoluteName(), stamp, rec.bytes()}; }
};
} // namespace

QString settingsChangedText() {
    return QStringLiteral("Inställningsfilen har ändrats av ett annat program. Dina ändringar "
                          "av inställningarna sparas inte.");
}

void loadSettings(SettingsRecord& rec) {
    const QString name = QString::fromLatin1(kSettingsFileName);
    gDamagedFile.clear();
    // Stamped before reading: a change in between counts as a change at the next save.
    const FileStamp stamp = fileStamp(name);
    const RememberLoaded remember{stamp, rec};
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

bool reloadSettingsIfChanged(SettingsRecord& rec) {
    const QString name = QString::fromLatin1(kSettingsFileName);
    if (gKnown.path != absoluteName() || rec.bytes() != gKnown.record ||
        !changedSince(gKnown.stamp, fileStamp(name)))
        return false;
    loadSettings(rec);
    return true;
}

SettingsSave saveSettings(const SettingsRecord& rec) {
    // Failures are not reported: the settings are a convenience, and the previous file stays.
    const QString name = QString::fromLatin1(kSettingsFileName);
    const bool damaged = !gDamagedFile.isEmpty() && gDamagedFile == absoluteName();
    const bool known = gKnown.path == absoluteName();
    FileLock lock(name);
    if (lock.lock(kShortLockWait) == FileLock::HeldByOther)
        return SettingsSave::Failed;
    if (known && !damaged && changedSince(gKnown.stamp, fileStamp(name)))
        return rec.bytes() == gKnown.record ? SettingsSave::Unneeded : SettingsSave::ChangedOnDisk;
    const QByteArray bytes(reinterpret_cast<const char*>(rec.bytes().data()), kSettingsRecordSize);
    try {
        if (damaged) {
            keepDamagedCopy(name);
            gDamagedFile.clear();
        }
        writeFileAtomically(name, bytes.constData(), bytes.size());
    } catch (const IoError&) {
        return SettingsSave::Failed;
    }
    gKnown = {absoluteName(), contentStamp(bytes), rec.bytes()};
    return SettingsSave::Written;
}

} // namespace lumora
