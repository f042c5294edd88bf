/*
 * Converts lamp entries between fixed-size binary records and TLampItem values, and keeps the
 * items in an ordered list that is loaded from and saved to a file of such records laid end to
 * end. Loading builds one item per whole record through the TLampItem constructor; saving runs
 * ToRecord over the items and hands the finished image to a single atomic write. Both directions
 * share one set of byte offsets. lampList() gives its callers one common list.
 */
#include "Qx_Lamp.h"

#include "core/Qx_Dekl.h"
#include "core/Qx_Errors.h"
#include "core/Qx_SafeFile.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QFile>

namespace lumora {

namespace {
// kTypeCapacity is a length; the others are byte offsets into a record. The three F64 fields lie 8
// bytes apart from 32 to 48, and changing a number makes existing files read wrongly.
constexpr int kType = 0;
constexpr int kTypeCapacity = 30;
constexpr int kPower = 32;
constexpr int kBallast = 40;
constexpr int kPrice = 48;
constexpr int kLife = 56;
} // namespace

TLampItem::TLampItem(const LampRecord& rec)
    : Type(raw::getText(rec.bytes.data() + kType, kTypeCapacity)),
      Power(raw::getF64(rec.bytes.data() + kPower)),
      Ballast(raw::getF64(rec.bytes.data() + kBallast)),
      Price(raw::getF64(rec.bytes.data() + kPrice)), Life(raw::getU16(rec.bytes.data() + kLife)) {}

LampRecord TLampItem::ToRecord() const {
    LampRecord rec; // zero-filled, so every filler byte is 0
    raw::setText(rec.bytes.data() + kType, kTypeCapacity, Type);
    raw::setF64(rec.bytes.data() + kPower, Power);
    raw::setF64(rec.bytes.data() + kBallast, Ballast);
    raw::setF64(rec.bytes.data() + kPrice, Price);
    raw::setU16(rec.bytes.data() + kLife, Life);
    return rec;
}

TLampItem& TLampList::Items(int index) {
    if (index < 0 || index >= Count())
        throw ERangeError();
    return items_[static_cast<std::size_t>(index)];
}

const TLampItem& TLampList::Items(int index) const {
    if (index < 0 || index >= Count())
        throw ERangeError();
    return items_[static_cast<std::size_t>(index)];
}

void TLampList::Add(const TLampItem& item) {
    items_.push_back(item);
}

void TLampList::Insert(int index, const TLampItem& item) {
    // Inserting at Count() appends, as an ordered list allows.
    if (index < 0 || index > Count())
        throw ERangeError();
    items_.insert(items_.begin() + index, item);
}

void TLampList::Delete(int index) {
    if (index < 0 || index >= Count())
        throw ERangeError();
    items_.erase(items_.begin() + index);
}

void TLampList::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::showMessage(QStringLiteral("Fil med lampdata ej hittad!"));
        return;
    }
    // Cleared only once the file is open, so a missing file leaves the present list as it was.
    items_.clear();
    for (;;) {
        LampRecord rec;
        const qint64 got = file.read(reinterpret_cast<char*>(rec.bytes.data()), kLampRecordSize);
        if (got < 0)
            throw EInOutError(QStringLiteral("%1: %2").arg(path, file.errorString()));
        if (got < kLampRecordSize)
            break; // end of file; a trailing part record is ignored
        items_.emplace_back(rec);
    }
}

void TLampList::SaveToFile(const QString& path) const {
    QByteArray image;
    image.reserve(Count() * kLampRecordSize);
    for (const TLampItem& item : items_) {
        const LampRecord rec = item.ToRecord();
        image.append(reinterpret_cast<const char*>(rec.bytes.data()), kLampRecordSize);
    }
    try {
        writeFileAtomically(path, image.constData(), image.size());
    } catch (const EInOutError& e) {
        // Thrown again with the path in front, the same form LoadFromFile uses.
        throw EInOutError(QStringLiteral("%1: %2").arg(path, e.message()));
    }
}

TLampList& lampList() {
    static TLampList list;
    return list;
}

} // namespace lumora
