// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RoomInputTexts.h"

#include "core/Errors.h"
#include "core/Leni.h"
#include "core/NumberFormat.h"

#include <array>

namespace lumora {

namespace {

// One stored name with the caption shown for it. Stored names are compared as Latin-1 and captions
// are decoded as UTF-8, so a caption may hold Swedish letters.
struct NamedChoice {
    const char* stored;
    const char* caption;
};

// A group missing from this list is still usable: roomGroupCaption then shows its stored name.
constexpr NamedChoice kGroupCaptions[] = {
    {"KONTOR", "Kontor"},         {"SKOLOR", "Skolor"},   {"SPORTHALLAR", "Sporthallar"},
    {"RESTAURANG", "Restaurang"}, {"SJUKHUS", "Sjukhus"},
};

// By RoomControl.
constexpr std::array<const char*, 3> kControlCaptions = {"Manuell", "Närvarostyrning",
                                                         "Dagsljusstyrning"};

// An absent value becomes an empty text, which roomNumberOf reads back as absent, so an optional
// number survives the round trip.
QString roomNumberText(const std::optional<double>& value) {
    return value ? formatExact(*value, 0, 0) : QString();
}

// A number as the Swedish reader writes it, with every decimal it has: 17,5.
QString roomFigure(double value) {
    // For the read-only limit line. The editable numbers go through roomNumberText, which leaves
    // the text of formatExact as it is.
    return formatExact(value, 0, 0).replace(u'.', u',');
}

// A field's value: the shown one while its text is the one shown, else what the text reads as.
std::optional<double> roomNumberOf(const QString& text, const QString& shownText,
                                   const std::optional<double>& shownValue) {
    // This comparison must come first: an untouched field returns the stored double itself, with
    // no trip through text that could alter it.
    if (text == shownText)
        return shownValue;
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // The reading is not tested here, because roomInputOf has already let roomInputRefusal turn
    // away texts that are no number.
    return readReal(text).value;
}

} // namespace

QString roomGroupCaption(const QString& group) {
    for (const NamedChoice& c : kGroupCaptions)
        if (group == QLatin1String(c.stored))
            return QString::fromUtf8(c.caption);
    return group;
}

QString roomControlCaption(const QString& control) {
    const std::optional<RoomControl> c = roomControlOf(control);
    // The enum value is the index into kControlCaptions, so a new control needs its caption at the
    // matching place. A name that roomControlOf does not know is shown as it stands.
    return c ? QString::fromUtf8(kControlCaptions[static_cast<std::size_t>(*c)]) : control;
}

QStringList roomGroupNames() {
    QStringList names;
    for (const CriterionRoomGroup& g : criterionRoomGroups())
        names << QLatin1String(g.name);
    return names;
}

QStringList roomControlNames() {
    return {roomControlName(RoomControl::Manual), roomControlName(RoomControl::Presence),
            roomControlName(RoomControl::Daylight)};
}

QStringList roomTypeNames(const QString& group) {
    QStringList names;
    if (const CriterionRoomGroup* g = criterionGroup(group))
        for (const CriterionRoomType& t : g->types)
            names << QString::fromUtf8(t.name);
    return names;
}

// The texts are filled by position and are all QString, so swapped entries would still compile.
// roomInputOf calls this again to learn what the dialog showed, so the same room must give the
// same texts each time.
RoomInputTexts roomInputTexts(const std::optional<RoomInput>& room) {
    if (!room)
        return {};
    return {room->group,
            room->type,
            room->control,
            roomNumberText(room->area),
            roomNumberText(room->standbyPower),
            roomNumberText(room->emergencyPower)};
}

// The limits start as those of a power, and the area replaces them. A text of 0.05 is therefore
// refused as an area, being below 0.1, but passes as a standby power.
std::optional<QString> roomNumberRefusal(RoomField field, const QString& text) {
    double lo = 0;
    double hi = 100;
    QString range = QStringLiteral("Effekten skall ligga mellan 0 och 100 W!");
    switch (field) {
    case RoomField::Area:
        lo = 0.1;
        hi = 1000000;
        range = QStringLiteral("Golvytan skall ligga mellan 0.1 och 1000000 m²!");
        break;
    case RoomField::StandbyPower:
    case RoomField::EmergencyPower:
        break;
    case RoomField::Group:
    case RoomField::Type:
    case RoomField::Control:
        return std::nullopt;
    }
    // Tested before reading, since a cleared optional field would otherwise be reported as faulty
    // input.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const RealReading v = readReal(text);
    if (!v.ok())
        return QStringLiteral("Felaktig eller ingen inmatning!");
    // Written so that NaN is refused too.
    if (!(v.value >= lo && v.value <= hi))
        return range;
    return std::nullopt;
}

std::optional<RoomRefusal> roomInputRefusal(const RoomInputTexts& t) {
    const std::pair<RoomField, const QString*> numbers[] = {
        {RoomField::Area, &t.area},
        {RoomField::StandbyPower, &t.standbyPower},
        {RoomField::EmergencyPower, &t.emergencyPower},
    };
    for (const auto& [field, text] : numbers)
        if (const std::optional<QString> message = roomNumberRefusal(field, *text))
            return RoomRefusal{field, *message};
    // The names come from the dialog's lists; one from elsewhere is refused as the project's
    // own check would refuse it.
    if (!t.group.isEmpty() && !criterionGroup(t.group))
        return RoomRefusal{RoomField::Group, QStringLiteral("Okänd lokaltyp!")};
    if (!t.control.isEmpty() && !roomControlOf(t.control))
        return RoomRefusal{RoomField::Control, QStringLiteral("Okänd styrning!")};
    // A group or a control may stand alone; only a room type needs both. The group is tested first
    // because the type is looked up within it.
    if (!t.type.isEmpty()) {
        if (t.group.isEmpty())
            return RoomRefusal{RoomField::Group,
                               QStringLiteral("Lokaltyp måste anges för rumstypen!")};
        if (!criterionRoomType(t.group, t.type))
            return RoomRefusal{RoomField::Type, QStringLiteral("Okänd rumstyp för lokaltypen!")};
        if (t.control.isEmpty())
            return RoomRefusal{RoomField::Control,
                               QStringLiteral("Styrning måste anges för rumstypen!")};
    }
    return std::nullopt;
}

std::optional<RoomInput> roomInputOf(const RoomInputTexts& texts,
                                     const std::optional<RoomInput>& shown) {
    const RoomInputTexts was = roomInputTexts(shown);
    // Returned before any check, so a stored room with a value outside the limits can be confirmed
    // untouched. Once one text differs, all six are checked, and that same old value then raises
    // RangeError.
    if (texts == was)
        return shown;
    if (roomInputRefusal(texts))
        throw RangeError();
    // Reached only when the dialog showed at least one text and the user cleared them all, which
    // removes the room.
    if (texts == RoomInputTexts{})
        return std::nullopt;
    // A named object, because the reference below must have something to refer to when no room was
    // shown.
    const RoomInput none;
    const RoomInput& before = shown ? *shown : none;
    return RoomInput{texts.group,
                     texts.type,
                     texts.control,
                     roomNumberOf(texts.area, was.area, before.area),
                     roomNumberOf(texts.standbyPower, was.standbyPower, before.standbyPower),
                     roomNumberOf(texts.emergencyPower, was.emergencyPower, before.emergencyPower)};
}

QString roomLimitText(const QString& group, const QString& type, const QString& control) {
    const CriterionRoomGroup* g = criterionGroup(group);
    if (!g)
        return QStringLiteral("Välj lokaltyp, rumstyp och styrning");
    // The time belongs to the group, so it can be shown before a type or control is chosen.
    const QString hours = formatInt(static_cast<std::int64_t>(g->hours));
    const CriterionRoomType* t = criterionRoomType(group, type);
    const std::optional<RoomControl> c = roomControlOf(control);
    if (t && c)
        return QStringLiteral("%1 kWh/m²/år vid %2 h/år").arg(roomFigure(t->limit(*c)), hours);
    // At least one of the two is missing here. A known type in a group of 2000 hours but no
    // control gives "Välj styrning (2000 h/år)".
    const QString missing = !t && !c ? QStringLiteral("rumstyp och styrning")
                            : !t     ? QStringLiteral("rumstyp")
                                     : QStringLiteral("styrning");
    return QStringLiteral("Välj %1 (%2 h/år)").arg(missing, hours);
}

} // namespace lumora
