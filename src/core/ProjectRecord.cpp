#include "core/ProjectRecord.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/SessionState.h"

#include <QFile>
#include <algorithm>
#include <bit>
#include <cstring>

namespace lumora {

namespace raw {

QString getText(const std::uint8_t* p, int capacity) {
    const int length = std::min<int>(p[0], capacity);
    return fromCp1252(reinterpret_cast<const char*>(p + 1), length);
}

void setText(std::uint8_t* p, int capacity, const QString& text) {
    const QByteArray bytes = toCp1252(text);
    const int length = std::min<int>(static_cast<int>(bytes.size()), capacity);
    p[0] = static_cast<std::uint8_t>(length);
    std::memcpy(p + 1, bytes.constData(), static_cast<size_t>(length));
}

} // namespace raw

namespace {
constexpr FieldDesc kHeaderFields[] = {
    {"Project", 0, FieldType::Text, 40},   {"Descr", 41, FieldType::Text, 40},
    {"Date", 82, FieldType::Text, 10},     {"Name", 93, FieldType::Text, 40},
    {"CalcMethod", 140, FieldType::U8, 0}, {"Area", 144, FieldType::F64, 0},
    {"SystNo", 152, FieldType::I32, 0},    {"AltNo", 156, FieldType::I32, 0},
};
constexpr FieldDesc kSystemFields[] = {
    {"Descr", 0, FieldType::Text, 30},       {"AltName", 31, FieldType::Text, 30},
    {"SaveFactor", 64, FieldType::F64, 0},   {"EnergyPrice", 72, FieldType::F64, 0},
    {"BurningTime", 80, FieldType::U16, 0},  {"WriteOff", 82, FieldType::U16, 0},
    {"Rate", 88, FieldType::F64, 0},         {"AnnuityFactor", 96, FieldType::F64, 0},
    {"LumType", 104, FieldType::Text, 20},   {"LumNo", 126, FieldType::U16, 0},
    {"LumPrice", 128, FieldType::F64, 0},    {"LumMont", 136, FieldType::F64, 0},
    {"LampNo", 144, FieldType::U8, 0},       {"Common", 152, FieldType::F64, 0},
    {"LampType", 160, FieldType::Text, 20},  {"LampPower", 184, FieldType::F64, 0},
    {"LampPrice", 192, FieldType::F64, 0},   {"LampLife", 200, FieldType::U16, 0},
    {"Ballast", 208, FieldType::F64, 0},     {"LampChange", 216, FieldType::F64, 0},
    {"LumCleaning", 224, FieldType::F64, 0}, {"MaintTermin", 232, FieldType::U16, 0},
    {"InstPower", 240, FieldType::F64, 0},   {"EnergyUse", 248, FieldType::F64, 0},
    {"Alternative", 256, FieldType::I32, 0}, {"InstallCost", 264, FieldType::F64, 0},
    {"CapitalCost", 272, FieldType::F64, 0}, {"EnergyCost", 280, FieldType::F64, 0},
    {"LampCost", 288, FieldType::F64, 0},    {"MaintCost", 296, FieldType::F64, 0},
    {"TotalCost", 304, FieldType::F64, 0},
};
constexpr FieldDesc kAltFields[] = {
    {"InstallCost", 0, FieldType::F64, 0}, {"CapitalCost", 8, FieldType::F64, 0},
    {"EnergyCost", 16, FieldType::F64, 0}, {"LampCost", 24, FieldType::F64, 0},
    {"MaintCost", 32, FieldType::F64, 0},  {"TotalCost", 40, FieldType::F64, 0},
    {"PayOff", 48, FieldType::F64, 0},     {"InstPower", 56, FieldType::F64, 0},
    {"EnergyUse", 64, FieldType::F64, 0},  {"PowerDensity", 72, FieldType::F64, 0},
    {"Area", 80, FieldType::F64, 0},
};

} // namespace

std::span<const FieldDesc> headerFields() {
    return kHeaderFields;
}
std::span<const FieldDesc> systemFields() {
    return kSystemFields;
}
std::span<const FieldDesc> alternativeFields() {
    return kAltFields;
}

void ProjectRecord::rangeError() {
    throw RangeError();
}

ProjectRecord& projectRecord() {
    static ProjectRecord record;
    return record;
}

SessionState& sessionState() {
    static SessionState state;
    return state;
}

bool readProjectFile(const QString& path, ProjectRecord& rec) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read into a buffer first so a short or failing read leaves the record as it was.
    ProjectRecord::Bytes buffer;
    qint64 got = 0;
    while (got < kProjectRecordSize) {
        const qint64 n =
            file.read(reinterpret_cast<char*>(buffer.data()) + got, kProjectRecordSize - got);
        if (n <= 0)
            return false;
        got += n;
    }
    rec.bytes() = buffer;
    return true;
}

void writeProjectFile(const QString& path, const ProjectRecord& rec) {
    writeFileAtomically(path, reinterpret_cast<const char*>(rec.bytes().data()),
                        kProjectRecordSize);
}

} // namespace lumora
