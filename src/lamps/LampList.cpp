#include "lamps/LampList.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/ProjectRecord.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <cstring>

namespace lumora {

namespace {
constexpr int kType = 0;
constexpr int kTypeCapacity = 30;
constexpr int kPower = 32;
constexpr int kBallast = 40;
constexpr int kPrice = 48;
constexpr int kLife = 56;
} // namespace

LampItem::LampItem(const LampRecord& rec)
    : Type(raw::getText(rec.bytes.data() + kType, kTypeCapacity)),
      Power(raw::getF64(rec.bytes.data() + kPower)),
      Ballast(raw::getF64(rec.bytes.data() + kBallast)),
      Price(raw::getF64(rec.bytes.data() + kPrice)), Life(raw::getU16(rec.bytes.data() + kLife)) {}

LampRecord LampItem::ToRecord() const {
    LampRecord rec; // zero-filled, so every filler byte is 0
    raw::setText(rec.bytes.data() + kType, kTypeCapacity, Type);
    raw::setF64(rec.bytes.data() + kPower, Power);
    raw::setF64(rec.bytes.data() + kBallast, Ballast);
    raw::setF64(rec.bytes.data() + kPrice, Price);
    raw::setU16(rec.bytes.data() + kLife, Life);
    return rec;
}

LampItem& LampList::Items(int index) {
    if (index < 0 || index >= Count())
        throw RangeError();
    return items_[static_cast<std::size_t>(index)];
}

const LampItem& LampList::Items(int index) const {
    if (index < 0 || index >= Count())
        throw RangeError();
    return items_[static_cast<std::size_t>(index)];
}

void LampList::Add(const LampItem& item) {
    items_.push_back(item);
}

void LampList::Insert(int index, const LampItem& item) {
    // Inserting at Count() appends, as an ordered list allows.
    if (index < 0 || index > Count())
        throw RangeError();
    items_.insert(items_.begin() + index, item);
}

void LampList::Delete(int index) {
    if (index < 0 || index >= Count())
        throw RangeError();
    items_.erase(items_.begin() + index);
}

void LampList::LoadFromFile(const QString& path) {
    // More light sources than anyone keeps; a larger file is not read further.
    constexpr qint64 kMaxFileSize = qint64(kLampRecordSize) * 65535;
    const FileStart file = readFileStart(path, kMaxFileSize);
    if (!file.bytes) {
        if (file.missing) {
            platform::showMessage(QStringLiteral("Fil med lampdata ej hittad!"));
            return;
        }
        throw IoError(QStringLiteral("%1: %2").arg(path, file.reason));
    }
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
}

void LampList::SaveToFile(const QString& path) const {
    QByteArray image;
    image.reserve(Count() * kLampRecordSize);
    for (const LampItem& item : items_) {
        const LampRecord rec = item.ToRecord();
        image.append(reinterpret_cast<const char*>(rec.bytes.data()), kLampRecordSize);
    }
    try {
        if (!damagedPath_.isEmpty() && damagedPath_ == path) {
            keepDamagedCopy(path);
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
