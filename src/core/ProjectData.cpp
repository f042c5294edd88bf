// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProjectData.h"

#include "core/Leni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <zlib.h>

namespace lumora {

namespace {

// Turns the bytes after the record into a ProjectData and back, and gives typed access to the JSON
// object it holds. Reading runs in stages, from signature and size through version, checksum and
// JSON syntax to the ranges of the known keys, and the first stage that fails decides the result.
// The setters work on copies taken from root_, change their own keys and put the copies back, so
// keys they do not know survive. They do not check ranges themselves: a value outside the limits
// is stored, and the block written from it is refused at the next reading.
const QByteArray kSignaturePrefix = QByteArrayLiteral("LUMORA-DATA ");
// The leading line feed belongs to the prefix. Compact JSON escapes line feeds inside strings, so
// this sequence cannot occur within the JSON text that dataBlockBytes writes.
const QByteArray kCrcPrefix = QByteArrayLiteral("\nCRC32 ");

// Builds the dotted name used in refusals: "systems[2]" and "room" give "systems[2].room", and an
// empty first part gives the key alone.
QString keyOf(const QString& system, const QString& key) {
    return system.isEmpty() ? key : system + QLatin1Char('.') + key;
}

// A known key's value that is out of its range or of the wrong kind, with the key named.
struct BlockRefusal {
    // Thrown by the check functions and caught in readDataBlock, which makes it the reason of a
    // Damaged reading. The first key that fails ends the checking, so the user is told of one
    // fault at a time.
    QString reason;
};

// Both limits are inclusive. With `whole`, 12.0 passes and 12.5 is refused, which is what lets the
// getters cast to int without losing anything.
void checkNumber(const QJsonObject& object, const QString& where, const QString& key, double low,
                 double high, bool whole) {
    // An absent key is undefined and passes, since every known number is optional here. A JSON
    // null is not undefined and is refused as no number.
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return;
    const QString name = keyOf(where, key);
    if (!value.isDouble())
        throw BlockRefusal{QStringLiteral("\"%1\" är inget tal").arg(name)};
    const double v = value.toDouble();
    if (!std::isfinite(v) || v < low || v > high || (whole && v != std::floor(v)))
        throw BlockRefusal{QStringLiteral("\"%1\" ligger utanför %2..%3")
                               .arg(name, QString::number(low), QString::number(high))};
}

// An absent object passes; the callers then go on with the empty object that toObject() returns,
// in which every key is absent too.
void checkObject(const QJsonValue& value, const QString& name) {
    if (!value.isUndefined() && !value.isObject())
        throw BlockRefusal{QStringLiteral("\"%1\" är inget objekt").arg(name)};
}

// The object is checked before its keys, because toObject() on a value of another kind gives an
// empty object, and the wrong kind would then pass unnoticed.
void checkAnalysis(const QJsonObject& root) {
    checkObject(root.value(QStringLiteral("analysis")), QStringLiteral("analysis"));
    const QJsonObject analysis = root.value(QStringLiteral("analysis")).toObject();
    const QString where = QStringLiteral("analysis");
    checkNumber(analysis, where, QStringLiteral("years"), 1, 100, true);
    checkNumber(analysis, where, QStringLiteral("escalation"), -50, 100, false);
    checkNumber(analysis, where, QStringLiteral("co2Factor"), 0, 10, false);
    checkNumber(analysis, where, QStringLiteral("span"), 1, 90, false);
    const QJsonValue kind = analysis.value(QStringLiteral("buildingKind"));
    if (!kind.isUndefined() && !buildingKindOf(kind.toString()))
        throw BlockRefusal{QStringLiteral("\"analysis.buildingKind\" är ingen känd byggnadstyp")};
}

// Returns an empty string for an absent key, so a caller that must tell absent from empty has to
// ask the object itself, as checkRoom does with contains().
QString textOf(const QJsonObject& object, const QString& name, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isUndefined() && !value.isString())
        throw BlockRefusal{
            QStringLiteral("\"%1\" är ingen text").arg(keyOf(name, QLatin1String(key)))};
    return value.toString();
}

// The three texts are read first, so a value of the wrong kind is refused before it is looked up.
// A room may name a group or a control alone, but a type is looked up within its group and
// therefore needs both beside it.
void checkRoom(const QJsonObject& system, const QString& where) {
    const QJsonValue value = system.value(QStringLiteral("room"));
    const QString name = keyOf(where, QStringLiteral("room"));
    checkObject(value, name);
    const QJsonObject room = value.toObject();
    const QString group = textOf(room, name, "group");
    const QString type = textOf(room, name, "type");
    const QString control = textOf(room, name, "control");
    if (room.contains(QStringLiteral("group")) && !criterionGroup(group))
        throw BlockRefusal{
            QStringLiteral("\"%1.group\" är ingen känd grupp av rumstyper").arg(name)};
    if (room.contains(QStringLiteral("control")) && !roomControlOf(control))
        throw BlockRefusal{QStringLiteral("\"%1.control\" är ingen känd styrning").arg(name)};
    if (room.contains(QStringLiteral("type"))) {
        if (!room.contains(QStringLiteral("group")) || !room.contains(QStringLiteral("control")))
            throw BlockRefusal{
                QStringLiteral("\"%1.type\" kräver både grupp och styrning").arg(name)};
        // The lookup takes the group along with the type, so a type name that belongs to a
        // different group is refused.
        if (!criterionRoomType(group, type))
            throw BlockRefusal{QStringLiteral("\"%1.type\" är ingen rumstyp i gruppen").arg(name)};
    }
    checkNumber(room, name, QStringLiteral("area"), 0.1, 1000000, false);
    checkNumber(room, name, QStringLiteral("standbyPower"), 0, 100, false);
    checkNumber(room, name, QStringLiteral("emergencyPower"), 0, 100, false);
}

void checkPhotometricFile(const QJsonObject& system, const QString& where) {
    const QJsonValue value = system.value(QStringLiteral("photometricFile"));
    const QString name = keyOf(where, QStringLiteral("photometricFile"));
    checkObject(value, name);
    const QJsonObject file = value.toObject();
    // These are the six texts that ProjectData::photometricFile hands out. Other keys in the
    // object are not looked at, so data with additional keys still passes.
    for (const char* key : {"name", "format", "manufacturer", "luminaire", "catalogue", "read"}) {
        const QJsonValue text = file.value(QLatin1String(key));
        if (!text.isUndefined() && !text.isString())
            throw BlockRefusal{
                QStringLiteral("\"%1\" är ingen text").arg(keyOf(name, QLatin1String(key)))};
    }
}

// Each entry must carry its own number, within the record's systems and not used twice.
// systemEntry relies on this: it returns the first entry with a matching number and would hide a
// second one.
void checkSystems(const QJsonObject& root, int systemCount) {
    const QJsonValue value = root.value(QStringLiteral("systems"));
    if (value.isUndefined())
        return;
    if (!value.isArray())
        throw BlockRefusal{QStringLiteral("\"systems\" är ingen lista")};
    QSet<int> seen;
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isObject())
            throw BlockRefusal{QStringLiteral("ett element i \"systems\" är inget objekt")};
        const QJsonObject system = entry.toObject();
        if (!system.contains(QStringLiteral("system")))
            throw BlockRefusal{QStringLiteral("ett element i \"systems\" saknar \"system\"")};
        // For a record of 3 systems the range is 1..3. For a count of 0 or less it becomes 1..0,
        // which no number meets, so a list with any entry is refused.
        checkNumber(system, QStringLiteral("systems"), QStringLiteral("system"), 1,
                    std::max(systemCount, 0), true);
        // Must follow the range check: toInt() gives 0 for a value that is missing or not whole,
        // which would otherwise pass for a system number.
        const int number = system.value(QStringLiteral("system")).toInt();
        if (seen.contains(number))
            throw BlockRefusal{
                QStringLiteral("system %1 står två gånger i \"systems\"").arg(number)};
        seen.insert(number);
        const QString where = QStringLiteral("systems[%1]").arg(number);
        // The range starts at 65536, one above what the record's own field holds. A life that fits
        // the record is refused here, so it cannot be stated in two places with different values.
        checkNumber(system, where, QStringLiteral("lampLife"), kRecordLampLifeLimit + 1,
                    kMaxProjectLampLife, true);
        checkPhotometricFile(system, where);
        checkNumber(system, where, QStringLiteral("lightSourceFlux"), 1, 1e7, false);
        checkNumber(system, where, QStringLiteral("lightOutputRatio"), 1, 100, false);
        checkNumber(system, where, QStringLiteral("luminaireFlux"), 1, 1e7, false);
        checkRoom(system, where);
    }
}

// The known keys of a parsed object, each in its range.
void checkObjectValues(const QJsonObject& root, int systemCount) {
    checkAnalysis(root);
    checkSystems(root, systemCount);
}

// Leaves `data` and `keptBlock` empty, so nothing of a refused block reaches the project.
DataBlockReading damaged(const QString& reason) {
    DataBlockReading reading;
    reading.kind = DataBlockReading::Kind::Damaged;
    reading.reason = reason;
    return reading;
}

// The version of a block's signature line, or nullopt when it is no number.
std::optional<int> signatureVersion(QByteArrayView tail, qsizetype* lineEnd) {
    // The caller has already matched the prefix, which holds no line feed, so the first one found
    // lies at or after the prefix's end and the length below cannot be negative.
    const qsizetype end = tail.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    const QByteArrayView digits =
        tail.sliced(kSignaturePrefix.size(), end - kSignaturePrefix.size());
    // Six digits at most keep the number far inside an int, so toInt() cannot overflow. For
    // "LUMORA-DATA 1\n" the line feed is at 13 and the prefix is 12 long, which leaves the one
    // digit "1".
    if (digits.isEmpty() || digits.size() > 6)
        return std::nullopt;
    // Signs and spaces are refused here, though toInt() might accept some of them. Leading zeros
    // pass: "01" is version 1.
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    *lineEnd = end;
    return digits.toInt();
}

// Takes exactly the form dataBlockBytes writes, eight upper-case hexadecimal digits. "0000001F"
// gives 31, while "1F" and "0000001f" are refused.
std::optional<quint32> crcDigits(QByteArrayView digits) {
    if (digits.size() != 8)
        return std::nullopt;
    quint32 value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        // Eight digits of 4 bits each fill the 32 bits exactly, so the value cannot overflow.
        value = value * 16 + quint32(d);
    }
    return value;
}

// Undefined stands for "not given" throughout the setters; putOrRemove takes it as the order to
// remove the key.
QJsonValue optionalNumber(const std::optional<double>& v) {
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Undefined);
}

void putOrRemove(QJsonObject& object, const QString& key, const QJsonValue& value) {
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
}

} // namespace

quint32 crc32Of(QByteArrayView bytes) {
    // This call returns zlib's starting value, which is 0, so an empty view gives 0 without
    // entering the loop.
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt; a block is far below that, but stay safe for any view.
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A piece is at most 2^30 bytes, which fits uInt. The running checksum is passed on to the
        // next call, so the result is the same as for one call over the whole view: 3 GiB would go
        // in three pieces.
        const uInt piece = static_cast<uInt>(std::min<qsizetype>(left, 1 << 30));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(data), piece);
        data += piece;
        left -= piece;
    }
    return static_cast<quint32>(crc);
}

AnalysisTerms ProjectData::analysis() const {
    const QJsonObject a = root_.value(QStringLiteral("analysis")).toObject();
    const auto number = [&a](const char* key) -> std::optional<double> {
        const QJsonValue v = a.value(QLatin1String(key));
        // An absent key becomes an empty optional rather than 0, since 0 is a valid value for some
        // terms, such as an escalation of 0 percent.
        return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
    };
    AnalysisTerms terms;
    if (const auto years = number("years"))
        terms.years = static_cast<int>(*years);
    terms.escalation = number("escalation");
    terms.co2Factor = number("co2Factor");
    terms.span = number("span");
    return terms;
}

void ProjectData::setAnalysis(const AnalysisTerms& terms) {
    // Starts from the stored object and not from an empty one: the building kind lives under the
    // same key and would be lost otherwise.
    QJsonObject a = root_.value(QStringLiteral("analysis")).toObject();
    putOrRemove(a, QStringLiteral("years"),
                terms.years ? QJsonValue(*terms.years) : QJsonValue(QJsonValue::Undefined));
    putOrRemove(a, QStringLiteral("escalation"), optionalNumber(terms.escalation));
    putOrRemove(a, QStringLiteral("co2Factor"), optionalNumber(terms.co2Factor));
    putOrRemove(a, QStringLiteral("span"), optionalNumber(terms.span));
    // An "analysis" object left empty is removed, so that isEmpty() can become true again and the
    // project is saved without a block.
    putOrRemove(root_, QStringLiteral("analysis"),
                a.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(a));
}

// Gives an empty object when the system has no entry. The setters therefore insert the number
// again before they store the entry, or setSystemEntry would file it without one.
QJsonObject ProjectData::systemEntry(int system) const {
    for (const QJsonValue& entry : root_.value(QStringLiteral("systems")).toArray())
        if (entry.toObject().value(QStringLiteral("system")).toInt() == system)
            return entry.toObject();
    return {};
}

void ProjectData::setSystemEntry(int system, const QJsonObject& entry) {
    QJsonArray systems;
    bool placed = false;
    // Every setter puts the number in, so an entry of size 1 says nothing about the system. It is
    // dropped, which is how clearing a system's last value removes its entry.
    const bool keep = entry.size() > 1; // more than its number alone
    for (const QJsonValue& old : root_.value(QStringLiteral("systems")).toArray()) {
        // Entries of other systems are copied as they are. The system's own entry is replaced
        // where it stood, and left out when there is nothing to keep or when it has been placed
        // already.
        if (old.toObject().value(QStringLiteral("system")).toInt() != system) {
            systems.append(old);
        } else if (keep && !placed) {
            systems.append(entry);
            placed = true;
        }
    }
    if (keep && !placed) {
        // Kept in system order, so that the same data always writes the same block.
        qsizetype at = 0;
        // Stops at the first entry with a higher number. With systems 1 and 4 stored, system 3
        // goes in at index 1, between them.
        while (at < systems.size() &&
               systems.at(at).toObject().value(QStringLiteral("system")).toInt() < system)
            ++at;
        systems.insert(at, entry);
    }
    putOrRemove(root_, QStringLiteral("systems"),
                systems.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(systems));
}

std::optional<int> ProjectData::lampLife(int system) const {
    const QJsonValue v = systemEntry(system).value(QStringLiteral("lampLife"));
    if (!v.isDouble())
        return std::nullopt;
    // Whole and at most 1000000 in a block that was read, so the cast loses nothing.
    return static_cast<int>(v.toDouble());
}

// Without hours the key is removed; if nothing but the number is left then, setSystemEntry drops
// the entry.
void ProjectData::setLampLife(int system, std::optional<int> hours) {
    QJsonObject entry = systemEntry(system);
    entry.insert(QStringLiteral("system"), system);
    putOrRemove(entry, QStringLiteral("lampLife"),
                hours ? QJsonValue(*hours) : QJsonValue(QJsonValue::Undefined));
    setSystemEntry(system, entry);
}

std::optional<PhotometricSource> ProjectData::photometricFile(int system) const {
    const QJsonValue v = systemEntry(system).value(QStringLiteral("photometricFile"));
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    const auto text = [&o](const char* key) { return o.value(QLatin1String(key)).toString(); };
    // The values are matched to the struct's fields by position, so this order must follow the
    // declaration of PhotometricSource.
    return PhotometricSource{text("name"),      text("format"),    text("manufacturer"),
                             text("luminaire"), text("catalogue"), text("read")};
}

void ProjectData::setPhotometricFile(int system, const std::optional<PhotometricSource>& source) {
    QJsonObject entry = systemEntry(system);
    entry.insert(QStringLiteral("system"), system);
    if (!source) {
        entry.remove(QStringLiteral("photometricFile"));
    } else {
        // Keys a later version added to the file's entry stay.
        QJsonObject o = entry.value(QStringLiteral("photometricFile")).toObject();
        // An empty text removes its key, so details of the previous file do not linger when the
        // new one does not name them.
        const auto put = [&o](const char* key, const QString& value) {
            putOrRemove(o, QLatin1String(key),
                        value.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(value));
        };
        put("name", source->name);
        put("format", source->format);
        put("manufacturer", source->manufacturer);
        put("luminaire", source->luminaire);
        put("catalogue", source->catalogue);
        put("read", source->read);
        // The object is stored even if it came out empty, so a source without any text still reads
        // back as a source. setRoom differs: it removes an empty room.
        entry.insert(QStringLiteral("photometricFile"), o);
    }
    setSystemEntry(system, entry);
}

std::optional<LightInput> ProjectData::light(int system) const {
    const QJsonObject entry = systemEntry(system);
    const auto number = [&entry](const char* key) -> std::optional<double> {
        const QJsonValue n = entry.value(QLatin1String(key));
        return n.isDouble() ? std::optional<double>(n.toDouble()) : std::nullopt;
    };
    const LightInput light{number("lightSourceFlux"), number("lightOutputRatio"),
                           number("luminaireFlux")};
    // A system with an entry for other reasons, such as a room, still has no light unless at least
    // one of the three figures is there.
    if (!light.lightSourceFlux && !light.lightOutputRatio && !light.luminaireFlux)
        return std::nullopt;
    return light;
}

void ProjectData::setLight(int system, const std::optional<LightInput>& light) {
    QJsonObject entry = systemEntry(system);
    entry.insert(QStringLiteral("system"), system);
    // No light is treated as a light without figures, so the three lines below remove the three
    // keys and leave the rest of the entry alone.
    const LightInput l = light.value_or(LightInput{});
    putOrRemove(entry, QStringLiteral("lightSourceFlux"), optionalNumber(l.lightSourceFlux));
    putOrRemove(entry, QStringLiteral("lightOutputRatio"), optionalNumber(l.lightOutputRatio));
    putOrRemove(entry, QStringLiteral("luminaireFlux"), optionalNumber(l.luminaireFlux));
    setSystemEntry(system, entry);
}

std::optional<RoomInput> ProjectData::room(int system) const {
    const QJsonValue v = systemEntry(system).value(QStringLiteral("room"));
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    const auto number = [&o](const char* key) -> std::optional<double> {
        const QJsonValue n = o.value(QLatin1String(key));
        return n.isDouble() ? std::optional<double>(n.toDouble()) : std::nullopt;
    };
    const auto text = [&o](const char* key) { return o.value(QLatin1String(key)).toString(); };
    // Matched by position to the fields of RoomInput, as the source above is.
    return RoomInput{text("group"),  text("type"),           text("control"),
                     number("area"), number("standbyPower"), number("emergencyPower")};
}

void ProjectData::setRoom(int system, const std::optional<RoomInput>& room) {
    QJsonObject entry = systemEntry(system);
    entry.insert(QStringLiteral("system"), system);
    if (!room) {
        entry.remove(QStringLiteral("room"));
    } else {
        // Starts from the stored room so that its unknown keys stay. If one is left, the room is
        // kept even when every known part is empty; if none is, the room is removed and room()
        // returns nothing.
        QJsonObject o = entry.value(QStringLiteral("room")).toObject();
        const auto putText = [&o](const char* key, const QString& value) {
            putOrRemove(o, QLatin1String(key),
                        value.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(value));
        };
        putText("group", room->group);
        putText("type", room->type);
        putText("control", room->control);
        putOrRemove(o, QStringLiteral("area"), optionalNumber(room->area));
        putOrRemove(o, QStringLiteral("standbyPower"), optionalNumber(room->standbyPower));
        putOrRemove(o, QStringLiteral("emergencyPower"), optionalNumber(room->emergencyPower));
        putOrRemove(entry, QStringLiteral("room"),
                    o.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(o));
    }
    setSystemEntry(system, entry);
}

QString ProjectData::buildingKind() const {
    return root_.value(QStringLiteral("analysis"))
        .toObject()
        .value(QStringLiteral("buildingKind"))
        .toString();
}

void ProjectData::setBuildingKind(const QString& kind) {
    // Changes the kind alone; the terms that setAnalysis stores in the same object stay.
    QJsonObject a = root_.value(QStringLiteral("analysis")).toObject();
    putOrRemove(a, QStringLiteral("buildingKind"),
                kind.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(kind));
    putOrRemove(root_, QStringLiteral("analysis"),
                a.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(a));
}

// Has to be called when the project shrinks: checkSystems refuses a number above the record's
// count, so one entry left behind would cost the whole block at the next reading.
void ProjectData::keepSystems(int systemCount) {
    QJsonArray systems;
    for (const QJsonValue& entry : root_.value(QStringLiteral("systems")).toArray())
        if (entry.toObject().value(QStringLiteral("system")).toInt() <= systemCount)
            systems.append(entry);
    putOrRemove(root_, QStringLiteral("systems"),
                systems.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(systems));
}

DataBlockReading readDataBlock(QByteArrayView tail, int systemCount) {
    // Bytes that do not begin with the signature, or no bytes at all, are not an error but a
    // record without a block: the kind stays None.
    if (!tail.startsWith(kSignaturePrefix))
        return {};
    // Comes before the version is read, so the limit holds for blocks of later versions as well.
    if (tail.size() > kMaxDataBlockSize)
        return damaged(QStringLiteral("uppgifterna är större än 1 MiB"));
    qsizetype signatureEnd = 0;
    const std::optional<int> version = signatureVersion(tail, &signatureEnd);
    if (!version)
        return damaged(QStringLiteral("uppgifternas versionsrad är felaktig"));
    // Decided before the checksum and the JSON are looked at, as a later version may lay these out
    // differently. The whole tail is kept, signature line included, so it can be written back byte
    // for byte.
    if (*version > kDataBlockVersion) {
        DataBlockReading reading;
        reading.kind = DataBlockReading::Kind::Newer;
        reading.keptBlock = tail.toByteArray();
        return reading;
    }
    if (*version != kDataBlockVersion)
        return damaged(QStringLiteral("uppgifternas version %1 är okänd").arg(*version));
    const QByteArrayView body = tail.sliced(signatureEnd + 1);
    // The last match is taken, because the checksum line ends the block. A block cut short lacks
    // that line or its final line feed and is refused as broken off.
    const qsizetype crcAt = body.lastIndexOf(kCrcPrefix);
    if (crcAt < 0 || !body.endsWith('\n'))
        return damaged(QStringLiteral("uppgifterna är avbrutna"));
    const QByteArrayView json = body.first(crcAt);
    // What lies between the prefix and the final line feed. For a 7-byte JSON text, crcAt is 7,
    // the prefix takes 7 and the body is 23 long: the digits start at 14 and are 23 - 7 - 7 - 1 =
    // 8. The prefix ends in a space and the body in a line feed, so the length is never negative.
    const QByteArrayView digits =
        body.sliced(crcAt + kCrcPrefix.size(), body.size() - crcAt - kCrcPrefix.size() - 1);
    const std::optional<quint32> crc = crcDigits(digits);
    if (!crc)
        return damaged(QStringLiteral("uppgifternas kontrollsumma är felaktigt skriven"));
    // The checksum covers the JSON bytes alone, without the signature line or the line feed after
    // the JSON. dataBlockBytes must sum the same bytes.
    if (*crc != crc32Of(json))
        return damaged(QStringLiteral("uppgifternas kontrollsumma stämmer inte"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return damaged(
            QStringLiteral("uppgifterna är ingen giltig JSON-text (%1)").arg(error.errorString()));
    if (!document.isObject())
        return damaged(QStringLiteral("uppgifterna är inget JSON-objekt"));
    // The object is checked as a whole before any of it is handed over, so one bad value refuses
    // the block and no half-read data gets out.
    try {
        checkObjectValues(document.object(), systemCount);
    } catch (const BlockRefusal& refusal) {
        return damaged(refusal.reason);
    }
    DataBlockReading reading;
    reading.kind = DataBlockReading::Kind::Read;
    reading.data = ProjectData(document.object());
    return reading;
}

QByteArray dataBlockBytes(const ProjectData& data) {
    if (data.isEmpty())
        return {};
    // QJsonObject keeps its keys sorted, so the same object gives the same bytes whatever order
    // its keys were set in.
    const QByteArray json = QJsonDocument(data.object()).toJson(QJsonDocument::Compact);
    QByteArray block = kSignaturePrefix + QByteArray::number(kDataBlockVersion) + '\n';
    block += json;
    block += kCrcPrefix;
    // number() drops leading zeros and writes lower case, neither of which crcDigits accepts: a
    // checksum of 0xABC comes out as "abc" and is written as "00000ABC".
    block += QByteArray::number(crc32Of(json), 16).toUpper().rightJustified(8, '0');
    block += '\n';
    return block;
}

QString dataBlockNotice(const QString& fileName, const DataBlockReading& reading) {
    switch (reading.kind) {
    case DataBlockReading::Kind::Damaged:
        return QStringLiteral("%1\n\nLumoras egna uppgifter i filen kunde inte läsas och används "
                              "inte: %2.")
            .arg(fileName, reading.reason);
    case DataBlockReading::Kind::Newer:
        return QStringLiteral("%1\n\nLumoras egna uppgifter i filen är från en senare version av "
                              "Lumora. De visas inte, men sparas oförändrade med projektet.")
            .arg(fileName);
    // Nothing to tell: either there was no block or it is in use. The empty text returned below
    // means that no notice is needed.
    case DataBlockReading::Kind::None:
    case DataBlockReading::Kind::Read:
        break;
    }
    return {};
}

QString photometricSourceText(const PhotometricSource& source) {
    QStringList parts;
    // The catalogue number stands in for the luminaire and is not shown beside it. Blank parts are
    // skipped, so the joined text has no stray commas.
    for (const QString& part : {source.name, source.manufacturer,
                                source.luminaire.isEmpty() ? source.catalogue : source.luminaire})
        if (!part.trimmed().isEmpty())
            parts += part.trimmed();
    return QStringLiteral("Fotometrisk fil: ") + parts.join(QStringLiteral(", "));
}

} // namespace lumora
