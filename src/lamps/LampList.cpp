/*
 * Turns the lamp file's fixed 64-byte records into LampItem values and back, and keeps them in a
 * vector addressed by position. Loading replaces the vector only after the file has been read, and
 * it notes the path when the file held bytes the vector cannot reproduce. Saving rebuilds the
 * whole file image from the vector and uses that note to copy the old file aside before replacing
 * it.
 */
#include "lamps/LampList.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/ProjectRecord.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <cstring>

namespace lumora {

namespace {
// Byte offsets in a record, shared by the constructor and toRecord, so changing one changes the
// file format. The reals take 8 bytes each from 32 to 55 and Life takes 56 and 57, which leaves 58
// to 63 as filler.
constexpr int kType = 0;
constexpr int kPower = 32;
constexpr int kBallast = 40;
constexpr int kPrice = 48;
constexpr int kLife = 56;
} // namespace

int projectLampTypeCapacity() {
    // Looks the capacity up in the record's field table by name, so a table without "LampType"
    // ends in RangeError.
    for (const FieldDesc& f : systemFields())
        if (std::strcmp(f.name, "LampType") == 0)
            return f.capacity;
    throw RangeError();
}

LampItem::LampItem(const LampRecord& rec)
    : Type(raw::getText(rec.bytes.data() + kType, kLampTypeCapacity)),
      Power(raw::getF64(rec.bytes.data() + kPower)),
      Ballast(raw::getF64(rec.bytes.data() + kBallast)),
      Price(raw::getF64(rec.bytes.data() + kPrice)), Life(raw::getU16(rec.bytes.data() + kLife)) {}

LampRecord LampItem::toRecord() const {
    LampRecord rec; // zero-filled, so every filler byte is 0
    raw::setText(rec.bytes.data() + kType, kLampTypeCapacity, Type);
    raw::setF64(rec.bytes.data() + kPower, Power);
    raw::setF64(rec.bytes.data() + kBallast, Ballast);
    raw::setF64(rec.bytes.data() + kPrice, Price);
    raw::setU16(rec.bytes.data() + kLife, Life);
    return rec;
}

LampItem& LampList::item(int index) {
    if (index < 0 || index >= count())
        throw RangeError();
    return items_[static_cast<std::size_t>(index)];
}

const LampItem& LampList::item(int index) const {
    if (index < 0 || index >= count())
        throw RangeError();
    return items_[static_cast<std::size_t>(index)];
}

void LampList::append(const LampItem& item) {
    items_.push_back(item);
}

void LampList::insert(int index, const LampItem& item) {
    // Inserting at count() appends, as an ordered list allows.
    if (index < 0 || index > count())
        throw RangeError();
    items_.insert(items_.begin() + index, item);
}

void LampList::removeAt(int index) {
    if (index < 0 || index >= count())
        throw RangeError();
    items_.erase(items_.begin() + index);
}

void LampList::loadFromFile(const QString& path) {
    if (!readFile(path))
        platform::showMessage(QStringLiteral("Fil med lampdata ej hittad!"));
}

bool LampList::readFile(const QString& path, QString* reason) {
    // More light sources than anyone keeps; a larger file is not read further.
    constexpr qint64 kMaxFileSize = qint64(kLampRecordSize) * 65535;
    const FileStart file = readFileStart(path, kMaxFileSize);
    if (!file.bytes) {
        if (file.missing) {
            // The reason is handed back only for a missing file; other failures carry it in the
            // exception.
            if (reason)
                *reason = file.reason;
            return false;
        }
        // The two-argument arg fills both places at once, so a "%1" inside the path is not taken
        // for a placeholder.
        throw IoError(QStringLiteral("%1: %2").arg(path, file.reason));
    }
    // Cleared only after both failure exits, which is how they keep the old content.
    items_.clear();
    const QByteArray& bytes = *file.bytes;
    // A trailing part record is ignored.
    for (qsizetype at = 0; at + kLampRecordSize <= bytes.size(); at += kLampRecordSize) {
        LampRecord rec;
        std::memcpy(rec.bytes.data(), bytes.constData() + at, kLampRecordSize);
        items_.emplace_back(rec);
    }
    // Bytes the list does not hold would be lost when it is saved: keep the file aside then.
    damagedPath_.clear();
    // A 200-byte file gives three records and 8 bytes over, so its path is noted.
    if (file.fileSize % kLampRecordSize != 0 || file.fileSize > bytes.size())
        damagedPath_ = path;
    return true;
}

void LampList::saveToFile(const QString& path) const {
    QByteArray image;
    image.reserve(count() * kLampRecordSize);
    for (const LampItem& item : items_) {
        const LampRecord rec = item.toRecord();
        image.append(reinterpret_cast<const char*>(rec.bytes.data()), kLampRecordSize);
    }
    try {
        // Saving to a different path leaves the note in place for the loaded one.
        if (!damagedPath_.isEmpty() && damagedPath_ == path) {
            keepDamagedCopy(path);
            // If the copy throws, neither this nor the write runs, so the next save tries the copy
            // again.
            damagedPath_.clear();
        }
        writeFileAtomically(path, image.constData(), image.size());
    } catch (const IoError& e) {
        throw IoError(QStringLiteral("%1: %2").arg(path, e.message()));
    }
}

LampList& lampList() {
    static LampList list;
    return list;
}

} // namespace lumora
