// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProjectRecord.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/SessionState.h"

#include <cstring>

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

bool readProjectFile(const QString& path, ProjectRecord& rec, QString* whyNot) {
    // Only the record's bytes are read, and never from anything but a regular file, so a
    // pipe, a device or a huge file can neither hang the program nor flood its memory.
    // A file far larger than any project (a disk image, a 2 GB sparse file) is no project file.
    constexpr qint64 kMaxProjectFileSize = qint64(1) << 20;
    const FileStart file = readFileStart(path, kProjectRecordSize);
    const auto refuse = [whyNot](const QString& reason) {
        if (whyNot)
            *whyNot = reason;
        return false;
    };
    if (!file.bytes)
        return refuse(file.systemReason);
    if (file.bytes->size() < kProjectRecordSize)
        return refuse(QStringLiteral("filen är %1 byte, en projektfil %2")
                          .arg(file.bytes->size())
                          .arg(kProjectRecordSize));
    if (file.fileSize > kMaxProjectFileSize)
        return refuse(QStringLiteral("filen är för stor för en projektfil"));
    std::memcpy(rec.bytes().data(), file.bytes->constData(), kProjectRecordSize);
    return true;
}

void writeProjectFile(const QString& path, const ProjectRecord& rec) {
    writeFileAtomically(path, reinterpret_cast<const char*>(rec.bytes().data()),
                        kProjectRecordSize);
}

} // namespace lumora
