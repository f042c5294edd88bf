#include "core/ProjectRecord.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/SessionState.h"

#include <QFile>

namespace lumora {

namespace {
constexpr FieldDesc kHeaderFields[] = {LUMORA_HEADER_FIELDS(LUMORA_FIELD_DESC)};
constexpr FieldDesc kSystemFields[] = {LUMORA_SYSTEM_FIELDS(LUMORA_FIELD_DESC)};
constexpr FieldDesc kAltFields[] = {LUMORA_ALTERNATIVE_FIELDS(LUMORA_FIELD_DESC)};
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
