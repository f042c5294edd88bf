// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LampList.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/FileLock.h"
#include "core/ProjectRecord.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace lumora {

namespace {
constexpr int kType = 0;
constexpr int kPower = 32;
constexpr int kBallast = 40;
constexpr int kPrice = 48;
constexpr int kLife = 56;
constexpr int kExtraMark = 31;
constexpr std::uint8_t kExtraMarkValue = 'L';
constexpr int kFlux = 58;
constexpr int kLongLife = 61;

int getU24(const std::uint8_t* p) {
    return int(p[0]) | int(p[1]) << 8 | int(p[2]) << 16;
}
void setU24(std::uint8_t* p, int v) {
    p[0] = std::uint8_t(v & 0xFF);
    p[1] = std::uint8_t((v >> 8) & 0xFF);
    p[2] = std::uint8_t((v >> 16) & 0xFF);
}

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

int projectLampTypeCapacity() {
    for (const FieldDesc& f : systemFields())
        if (std::strcmp(f.name, "LampType") == 0)
            return f.capacity;
    throw RangeError();
}

LampItem::LampItem(const LampRecord& rec)
    : Type(raw::getText(rec.bytes.data() + kType, kLampTypeCapacity)),
      Power(raw::getF64(rec.bytes.data() + kPower)),
      Ballast(raw::getF64(rec.bytes.data() + kBallast)),
      Price(raw::getF64(rec.bytes.data() + kPrice)), Life(raw::getU16(rec.bytes.data() + kLife)) {
    // Another program's filler bytes mean nothing without the mark; a long life counts only
    // while the life field holds its largest value, as Lumora writes it.
    if (rec.bytes[kExtraMark] != kExtraMarkValue)
        return;
    Flux = std::min(getU24(rec.bytes.data() + kFlux), kMaxLampFlux);
    const int longLife = getU24(rec.bytes.data() + kLongLife);
    if (Life == kLampRecordLifeLimit && longLife > kLampRecordLifeLimit)
        Life = std::min(longLife, kMaxLampLife);
}

LampRecord LampItem::toRecord() const {
    LampRecord rec; // zero-filled, so every filler byte is 0
    raw::setText(rec.bytes.data() + kType, kLampTypeCapacity, Type);
    raw::setF64(rec.bytes.data() + kPower, Power);
    raw::setF64(rec.bytes.data() + kBallast, Ballast);
    raw::setF64(rec.bytes.data() + kPrice, Price);
    const int life = std::clamp(Life, 0, kMaxLampLife);
    raw::setU16(rec.bytes.data() + kLife, std::uint16_t(std::min(life, kLampRecordLifeLimit)));
    const int flux = std::clamp(Flux, 0, kMaxLampFlux);
    if (flux > 0 || life > kLampRecordLifeLimit) {
        rec.bytes[kExtraMark] = kExtraMarkValue;
        setU24(rec.bytes.data() + kFlux, flux);
        setU24(rec.bytes.data() + kLongLife, life > kLampRecordLifeLimit ? life : 0);
    }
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

bool LampList::readFile(const QString& path, QString* reason) {
    // More light sources than anyone keeps; a larger file is not read further.
    constexpr qint64 kMaxFileSize = qint64(kLampRecordSize) * 65535;
    // Stamped before reading: a change in between counts as a change at the next save.
    const FileStamp stamp = fileStamp(path);
    const FileStart file = readFileStart(path, kMaxFileSize);
    if (!file.bytes) {
        // A missing file is remembered too: one that appears later is another program's.
        source_ = {absolute(path), stamp, file.missing ? QString() : file.reason};
        if (file.missing) {
            if (reason)
                *reason = file.reason;
            return false;
        }
        throw IoError(QStringLiteral("%1: %2").arg(path, file.reason));
    }
    source_ = {absolute(path), stamp, QString()};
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
    if (file.fileSize % kLampRecordSize != 0 || file.fileSize > bytes.size())
        damagedPath_ = path;
    return true;
}

bool LampList::reloadIfChanged(const QString& path) {
    if (source_.path != absolute(path) || !changedSince(source_.stamp, fileStamp(path)))
        return false;
    return readFile(path);
}

QString LampList::unreadableReason(const QString& path) const {
    if (source_.path != absolute(path) || source_.unreadable.isEmpty())
        return {};
    return QStringLiteral("%1: Ljuskälledatabasen kunde inte läsas (%2) och skrivs därför inte "
                          "över.")
        .arg(path, source_.unreadable);
}

bool LampList::saveToFile(const QString& path) const {
    const auto refuse = [&path](const QString& reason) {
        throw IoError(QStringLiteral("%1: %2").arg(path, reason));
    };
    const bool known = source_.path == absolute(path);
    // An empty list standing in for a file that could not be read would replace all of it.
    if (const QString reason = unreadableReason(path); !reason.isEmpty())
        throw IoError(reason);
    // The rename would replace a file whose bits forbid writing (and root may write anything).
    if (const QString reason = writeProtection(path); !reason.isEmpty())
        refuse(reason);
    FileLock lock(path);
    if (lock.lock(kShortLockWait) == FileLock::HeldByOther) {
        const LockHolder holder = lock.holder();
        refuse(QStringLiteral("Filen är låst av %1 (process %2), %3.")
                   .arg(holder.application)
                   .arg(holder.pid)
                   .arg(lockHolderText(holder)));
    }
    if (known && changedSince(source_.stamp, fileStamp(path)))
        return false;

    QByteArray image;
    image.reserve(count() * kLampRecordSize);
    for (const LampItem& item : items_) {
        const LampRecord rec = item.toRecord();
        image.append(reinterpret_cast<const char*>(rec.bytes.data()), kLampRecordSize);
    }
    try {
        if (!damagedPath_.isEmpty() && damagedPath_ == path) {
            keepDamagedCopy(path);
            damagedPath_.clear();
        }
        writeFileAtomically(path, image.constData(), image.size());
    } catch (const IoError& e) {
        refuse(e.message());
    }
    source_ = {absolute(path), contentStamp(image), QString()};
    return true;
}

LampList& lampList() {
    static LampList list;
    return list;
}

} // namespace lumora
