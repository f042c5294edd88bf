// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's six fields as texts: how an entry is shown in them, how they are checked
// before storing, and how they are read back into an entry. No widgets here.

#include "model/LampList.h"

#include <QChar>
#include <QString>
#include <optional>

namespace lumora {

enum class LampField { Type, Power, Price, Life, Ballast, Flux };

struct LampFields {
    QString type;
    QString power;
    QString price;
    QString life;
    QString ballast;
    QString flux; // lm; empty when not given

    bool operator==(const LampFields&) const = default;
};

// The entry as the fields show it: power in a width of 4, price and ballast in a width of 6
// with at least 2 decimals, each with every decimal it has (formatExact); life as plain digits;
// the flux as plain digits, empty when the entry has none.
LampFields lampFields(const LampItem& item);

// Why the fields cannot be stored, and which field gets the focus.
struct FieldRefusal {
    LampField field;
    QString message;
};

// The checks before storing, in order; the first that fails is returned. Type, power, price
// and life must not be empty; a life above 1 000 000 h or a flux above 10 000 000 lm is refused
// rather than cut.
std::optional<FieldRefusal> checkLampFields(const LampFields& fields);

// The entry the fields describe. The type is cut to 30 characters and kept as the file will
// hold it (code page 1252). A decimal field must be digits with at most one point after
// leading blanks, the life and the flux digits only; anything else reads as 0 without a message.
LampItem lampFromFields(const LampFields& fields);
// The same for fields that showed `shown` (lampFields): a field whose text is still the one
// shown keeps the entry's value exactly, even one no text reads back to.
LampItem lampFromFields(const LampFields& fields, const LampItem& shown);

// What a screen reader announces when the editor shows entry `position` (1..count): "Ljuskälla
// 2 av 3: T8 36W, effekt 36 W, pris 40,00 kr, livslängd 15000 h, egenförbrukning 9,00 W,
// ljusflöde 3350 lm", the figures as the fields show them with a decimal comma; the flux only
// when given.
QString lampAnnouncement(int position, int count, const LampFields& fields);

// The numeric fields' filter for one typed character: digits and "." pass, "," becomes ".",
// anything else is refused.
std::optional<QChar> numericKey(QChar typed);

} // namespace lumora
