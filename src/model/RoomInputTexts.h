// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the room dialog shows and returns for one system's room: the group of room types, the
// room type and the control by their stored names, and the floor area and the two powers per
// luminaire as texts. Every part is optional. The functions below fill the texts from a stored
// room, check them as the dialog does, and read them back into a room.

#include "core/ProjectData.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

struct RoomInputTexts {
    QString group;          // "KONTOR", "SKOLOR", ...; empty for none
    QString type;           // a room type of the group, as the criterion names it; empty for none
    QString control;        // "manual", "presence" or "daylight"; empty for none
    QString area;           // m²
    QString standbyPower;   // W per luminaire
    QString emergencyPower; // W per luminaire
    bool operator==(const RoomInputTexts&) const = default;
};

// The parts of the input, in the dialog's order.
enum class RoomField { Group, Type, Control, Area, StandbyPower, EmergencyPower };

// The choices as the user reads them: "Kontor" for "KONTOR", "Närvarostyrning" for
// "presence"; the stored name itself for a name of no group or control.
QString roomGroupCaption(const QString& group);
QString roomControlCaption(const QString& control);
// The stored names of every group and every control, in the criterion's order.
QStringList roomGroupNames();
QStringList roomControlNames();
// The room types of a group, exactly as the criterion names them; none for an unknown group.
QStringList roomTypeNames(const QString& group);

// A stored room's texts: the numbers with every decimal they have (formatExact); none gives
// empty texts.
RoomInputTexts roomInputTexts(const std::optional<RoomInput>& room);

// The check of a number field on leaving it: the message that refuses `text`, none when it may
// stand. An empty field passes (the value is optional); the area must lie in 0.1..1 000 000 m²
// and a power in 0..100 W. Group, type and control have no check of their own.
std::optional<QString> roomNumberRefusal(RoomField field, const QString& text);

// Everything OK needs of the texts: each number field's check, then that a room type has its
// group and a control. The first refusal, with the part to put the focus in.
struct RoomRefusal {
    RoomField field;
    QString message;
    bool operator==(const RoomRefusal&) const = default;
};
std::optional<RoomRefusal> roomInputRefusal(const RoomInputTexts& texts);

// The room the texts give, for a room `shown` shown as roomInputTexts(shown): a field whose
// text is the one shown keeps exactly the shown value, and texts all as shown give `shown`
// itself. Empty texts give no room. Throws RangeError for texts that roomInputRefusal refuses.
std::optional<RoomInput> roomInputOf(const RoomInputTexts& texts,
                                     const std::optional<RoomInput>& shown);

// The criterion's limit for the chosen room type and control at its group's utilisation time,
// as the dialog's read-only line shows it: "15 kWh/m²/år vid 2000 h/år"; with a group but no
// type or control, what is still to choose and the group's time.
QString roomLimitText(const QString& group, const QString& type, const QString& control);

} // namespace lumora
