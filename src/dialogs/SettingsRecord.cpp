/*
 * Keeps the program's default settings as a fixed image of bytes that is read from and written to
 * the settings file as it stands. The accessors convert between typed values and bytes at fixed
 * offsets, so there is no separate parsing step and a setter changes the image at once. One shared
 * record serves the whole run: loadSettings fills it from the file or with built-in defaults, and
 * saveSettings writes the full image back. A setter alone does not reach the disk.
 */
#include "dialogs/SettingsRecord.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/ProjectRecord.h"

#include <QFile>
#include <cstring>

namespace lumora {

namespace {
// Field offsets in the 120-byte file image.
constexpr int kCalcMethod = 0;
// The offsets are the file format: moving one makes existing files read wrongly. Bytes 2 to 7, 36
// to 39 and 70 to 72 have no name here; they are loaded and saved unchanged.
constexpr int kRecalcOnEdit = 1;
constexpr int kEnergyPrice = 8;
constexpr int kEnergyPriceRise = 16;
// Has no accessor in this code; setBuiltInDefaults writes it as 0 and otherwise it passes through
// from file to file.
constexpr int kReserved24 = 24;
constexpr int kBurningTime = 32;
constexpr int kWriteOff = 34;
// The two 16-bit values at 32 and 34 end at 36, and this double starts at the next multiple of 8.
constexpr int kRate = 40;
constexpr int kLampChange = 48;
constexpr int kLumCleaning = 56;
constexpr int kMaintTermin = 64;
constexpr int kPrintSummary = 66;
constexpr int kPrintTables = 67;
constexpr int kPrintInputs = 68;
constexpr int kPrintChart = 69;
constexpr int kDesigner = 73;
constexpr int kDesignerCapacity = 40;
} // namespace

std::uint8_t SettingsRecord::CalcMethod() const {
    return bytes_[kCalcMethod];
}
void SettingsRecord::setCalcMethod(std::uint8_t v) {
    bytes_[kCalcMethod] = v;
}
bool SettingsRecord::RecalcOnEdit() const {
    // Any nonzero byte counts as true, while the setter stores exactly 1; the print flags work the
    // same way.
    return bytes_[kRecalcOnEdit] != 0;
}
void SettingsRecord::setRecalcOnEdit(bool v) {
    bytes_[kRecalcOnEdit] = v ? 1 : 0;
}
double SettingsRecord::EnergyPrice() const {
    return raw::getF64(&bytes_[kEnergyPrice]);
}
void SettingsRecord::setEnergyPrice(double v) {
    raw::setF64(&bytes_[kEnergyPrice], v);
}
double SettingsRecord::EnergyPriceRise() const {
    return raw::getF64(&bytes_[kEnergyPriceRise]);
}
void SettingsRecord::setEnergyPriceRise(double v) {
    raw::setF64(&bytes_[kEnergyPriceRise], v);
}
std::uint16_t SettingsRecord::BurningTime() const {
    return raw::getU16(&bytes_[kBurningTime]);
}
void SettingsRecord::setBurningTime(std::uint16_t v) {
    // Stored in 16 bits, so the largest value is 65535.
    raw::setU16(&bytes_[kBurningTime], v);
}
std::uint16_t SettingsRecord::WriteOff() const {
    return raw::getU16(&bytes_[kWriteOff]);
}
void SettingsRecord::setWriteOff(std::uint16_t v) {
    raw::setU16(&bytes_[kWriteOff], v);
}
double SettingsRecord::Rate() const {
    return raw::getF64(&bytes_[kRate]);
}
void SettingsRecord::setRate(double v) {
    raw::setF64(&bytes_[kRate], v);
}
double SettingsRecord::LampChange() const {
    return raw::getF64(&bytes_[kLampChange]);
}
void SettingsRecord::setLampChange(double v) {
    raw::setF64(&bytes_[kLampChange], v);
}
double SettingsRecord::LumCleaning() const {
    return raw::getF64(&bytes_[kLumCleaning]);
}
void SettingsRecord::setLumCleaning(double v) {
    raw::setF64(&bytes_[kLumCleaning], v);
}
std::uint16_t SettingsRecord::MaintTermin() const {
    return raw::getU16(&bytes_[kMaintTermin]);
}
void SettingsRecord::setMaintTermin(std::uint16_t v) {
    raw::setU16(&bytes_[kMaintTermin], v);
}
bool SettingsRecord::PrintSummary() const {
    return bytes_[kPrintSummary] != 0;
}
void SettingsRecord::setPrintSummary(bool v) {
    bytes_[kPrintSummary] = v ? 1 : 0;
}
bool SettingsRecord::PrintTables() const {
    return bytes_[kPrintTables] != 0;
}
void SettingsRecord::setPrintTables(bool v) {
    bytes_[kPrintTables] = v ? 1 : 0;
}
bool SettingsRecord::PrintInputs() const {
    return bytes_[kPrintInputs] != 0;
}
void SettingsRecord::setPrintInputs(bool v) {
    bytes_[kPrintInputs] = v ? 1 : 0;
}
bool SettingsRecord::PrintChart() const {
    return bytes_[kPrintChart] != 0;
}
void SettingsRecord::setPrintChart(bool v) {
    bytes_[kPrintChart] = v ? 1 : 0;
}
QString SettingsRecord::Designer() const {
    // Reading and writing pass the same capacity, which keeps both to the same field size.
    return raw::getText(&bytes_[kDesigner], kDesignerCapacity);
}
void SettingsRecord::setDesigner(const QString& v) {
    raw::setText(&bytes_[kDesigner], kDesignerCapacity, v);
}

void SettingsRecord::setBuiltInDefaults() {
    // Clears the unnamed bytes as well, so a default record does not depend on what the image held
    // before.
    bytes_.fill(0);
    setCalcMethod(1);
    setRecalcOnEdit(false);
    setEnergyPrice(0.6);
    setEnergyPriceRise(0);
    raw::setF64(&bytes_[kReserved24], 0);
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

// Created at the first call and the same object from then on, so a change made through one
// reference is seen by all callers.
SettingsRecord& settingsRecord() {
    static SettingsRecord record;
    return record;
}

void loadSettings(SettingsRecord& rec) {
    QFile file(QString::fromLatin1(kSettingsFileName));
    // Any failure to open, not just a missing file, gives the defaults without an error.
    if (!file.open(QIODevice::ReadOnly)) {
        rec.setBuiltInDefaults();
        return;
    }
    SettingsRecord::Bytes buffer{};
    // Reads into a separate buffer so that the record changes only by the bytes received. A
    // 48-byte file replaces everything up to and including Rate, leaves the rest, and then ends in
    // an IoError. Bytes beyond the record size are not read.
    const qint64 got = file.read(reinterpret_cast<char*>(buffer.data()), kSettingsRecordSize);
    // Whatever arrived lands in the record, the rest keeps its previous bytes.
    if (got > 0)
        std::memcpy(rec.bytes().data(), buffer.data(), static_cast<std::size_t>(got));
    // A failed read leaves the record untouched. Both errors are thrown after the copy, so a
    // caller that catches them still has a record to work with.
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
        // Only IoError is swallowed; another exception still reaches the caller.
        writeFileAtomically(QString::fromLatin1(kSettingsFileName),
                            reinterpret_cast<const char*>(rec.bytes().data()), kSettingsRecordSize);
    } catch (const IoError&) {
    }
}

} // namespace lumora
