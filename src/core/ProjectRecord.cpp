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

bool readProjectFile(const QString& path, ProjectRecord& rec, QString* whyNot,
                     DataBlockReading* own) {
    // Only the record and at most one data block are read, and never from anything but a
    // regular file, so a pipe, a device or a huge file can neither hang the program nor flood
    // its memory. One byte more than the largest file tells a block that is too large.
    const FileStart file = readFileStart(path, kMaxProjectFileSize + 1);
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
    const QByteArrayView tail = QByteArrayView(*file.bytes).sliced(kProjectRecordSize);
    ProjectRecord read;
    std::memcpy(read.bytes().data(), file.bytes->constData(), kProjectRecordSize);
    DataBlockReading block = readDataBlock(tail, read.header().SystNo());
    // A file far larger than any project (a disk image, a 2 GB sparse file) is no project file,
    // unless what follows its record is a block of Lumora's that is too large.
    if (file.fileSize > kMaxProjectFileSize && block.kind == DataBlockReading::Kind::None)
        return refuse(QStringLiteral("filen är för stor för en projektfil"));
    rec = read;
    if (own)
        *own = std::move(block);
    return true;
}

void writeProjectFile(const QString& path, const ProjectRecord& rec, const QByteArray& ownBlock) {
    if (ownBlock.isEmpty()) {
        writeFileAtomically(path, reinterpret_cast<const char*>(rec.bytes().data()),
                            kProjectRecordSize);
        return;
    }
    QByteArray image(reinterpret_cast<const char*>(rec.bytes().data()), kProjectRecordSize);
    image += ownBlock;
    writeFileAtomically(path, image.constData(), image.size());
}

} // namespace lumora
