#include "lamps/LampList.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/ProjectRecord.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QFile>

namespace lumora {

namespace {
constexpr int kType = 0;
constexpr int kPower = 32;
constexpr int kBallast = 40;
constexpr int kPrice = 48;
constexpr int kLife = 56;
} // namespace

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    items_.clear();
    for (;;) {
        LampRecord rec;
        const qint64 got = file.read(reinterpret_cast<char*>(rec.bytes.data()), kLampRecordSize);
        if (got < 0)
            throw IoError(QStringLiteral("%1: %2").arg(path, file.errorString()));
        if (got < kLampRecordSize)
            break; // end of file; a trailing part record is ignored
        items_.emplace_back(rec);
    }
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
