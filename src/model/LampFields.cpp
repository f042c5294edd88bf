// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LampFields.h"

#include "core/Cp1252.h"
#include "core/NumberFormat.h"

#include <cstdint>

namespace lumora {

namespace {

// Only u' ' is skipped, so a tab stays and makes the number checks fail. The result is a view into
// `text` and must not outlive that string.
QStringView afterBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return QStringView(text).mid(i);
}

// Only 0 to 9 count; QChar::isDigit would also pass the digits of other scripts.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text) {
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    // The loop lets empty text through, so it is ruled out here; a blank field then reads as -1 in
    // readWholeField.
    return !text.isEmpty();
}

// "  36" gives 36, while "-3", "1e3" and "36 " (a blank after the number) give 0, as one strange
// character is enough to end the reading.
double readDecimalField(const QString& text) {
    const QStringView number = afterBlanks(text);
    int digits = 0;
    int points = 0;
    for (QChar c : number) {
        if (isDigit(c))
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return 0;
    }
    // No digits covers both a blank field and a lone ".".
    if (digits == 0 || points > 1)
        return 0;
    return readReal(number.toString()).value;
}

// A whole-number field's digits as a number; -1 when the text is not digits only, and
// `limit` + 1 for any number beyond it (also one too long for 64 bits).
std::int64_t readWholeField(const QString& text, int limit) {
    const QStringView number = afterBlanks(text);
    if (!allDigits(number))
        return -1;
    const IntReading v = readInt(number.toString());
    // The limit is widened to 64 bits before 1 is added, so even the largest int does not
    // overflow.
    return v.ok() && v.value <= limit ? v.value : std::int64_t(limit) + 1;
}

} // namespace

// These texts are also what lampFromFields compares with to find the untouched fields, so a format
// changed here changes both sides alike. The padding in front is why the readers skip leading
// blanks.
LampFields lampFields(const LampItem& item) {
    return {item.Type,
            formatExact(item.Power, 4, 0),
            formatExact(item.Price, 6, 2),
            formatInt(item.Life),
            formatExact(item.Ballast, 6, 2),
            item.Flux > 0 ? formatInt(item.Flux) : QString()};
}

std::optional<FieldRefusal> checkLampFields(const LampFields& fields) {
    if (fields.type.isEmpty())
        return FieldRefusal{LampField::Type, QStringLiteral("Typ av ljuskälla måste anges !")};
    if (fields.power.isEmpty())
        return FieldRefusal{LampField::Power, QStringLiteral("Ljuskällans effekt måste anges !")};
    if (fields.price.isEmpty())
        return FieldRefusal{LampField::Price, QStringLiteral("Ljuskällans pris måste anges !")};
    if (fields.life.isEmpty())
        return FieldRefusal{LampField::Life, QStringLiteral("Ljuskällans livslängd måste anges !")};
    // Text that is not digits only reads as -1 and passes, to be stored as 0. 1000000 passes,
    // 1000001 is refused.
    if (readWholeField(fields.life, kMaxLampLife) > kMaxLampLife)
        return FieldRefusal{
            LampField::Life,
            QStringLiteral("Ljuskällans livslängd får vara högst 1000000 timmar !")};
    // An empty flux reads as -1 and passes too: it means that none is given.
    if (readWholeField(fields.flux, kMaxLampFlux) > kMaxLampFlux)
        return FieldRefusal{LampField::Flux,
                            QStringLiteral("Ljuskällans ljusflöde får vara högst 10000000 lm !")};
    return std::nullopt;
}

LampItem lampFromFields(const LampFields& fields) {
    LampItem item;
    const QByteArray type = toCp1252(fields.type.left(kLampTypeCapacity));
    item.Type = fromCp1252(type.constData(), static_cast<int>(type.size()));
    item.Power = readDecimalField(fields.power);
    item.Price = readDecimalField(fields.price);
    item.Ballast = readDecimalField(fields.ballast);
    const std::int64_t life = readWholeField(fields.life, kMaxLampLife);
    // Both marks of readWholeField, -1 and limit + 1, end as 0, and what is left fits an int.
    item.Life = life >= 0 && life <= kMaxLampLife ? int(life) : 0;
    const std::int64_t flux = readWholeField(fields.flux, kMaxLampFlux);
    item.Flux = flux >= 0 && flux <= kMaxLampFlux ? int(flux) : 0;
    return item;
}

// An entry with power -5 reads back as 0 because of the sign; left untouched, it stays -5. The
// comparison is on the exact text: "36" typed over "  36" counts as a change and is read anew,
// giving 36 again. `shown` must be the entry the fields were filled from.
LampItem lampFromFields(const LampFields& fields, const LampItem& shown) {
    LampItem item = lampFromFields(fields);
    const LampFields before = lampFields(shown);
    if (fields.type == before.type)
        item.Type = shown.Type;
    if (fields.power == before.power)
        item.Power = shown.Power;
    if (fields.price == before.price)
        item.Price = shown.Price;
    if (fields.life == before.life)
        item.Life = shown.Life;
    if (fields.ballast == before.ballast)
        item.Ballast = shown.Ballast;
    if (fields.flux == before.flux)
        item.Flux = shown.Flux;
    return item;
}

// One character is judged without the text around it; that a number has at most one point is
// checked in readDecimalField.
std::optional<QChar> numericKey(QChar typed) {
    if (isDigit(typed) || typed == u'.')
        return typed;
    if (typed == u',')
        return QChar(u'.');
    return std::nullopt;
}

QString lampAnnouncement(int position, int count, const LampFields& fields) {
    const auto figure = [](const QString& text) { return text.trimmed().replace(u'.', u','); };
    // The flux part brings its own comma, so the sentence ends cleanly at "W" when it is empty.
    const QString flux = fields.flux.trimmed().isEmpty()
                             ? QString()
                             : QStringLiteral(", ljusflöde %1 lm").arg(figure(fields.flux));
    // The six texts go into one arg call, which fills them in a single pass: a type containing
    // "%4" is announced as it stands instead of taking in the power.
    return QStringLiteral("Ljuskälla %1 av %2: %3, effekt %4 W, pris %5 kr, livslängd %6 h, "
                          "egenförbrukning %7 W%8")
        .arg(position)
        .arg(count)
        .arg(fields.type.trimmed(), figure(fields.power), figure(fields.price), figure(fields.life),
             figure(fields.ballast), flux);
}

} // namespace lumora
