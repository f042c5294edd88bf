// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions shared by every dialog, window and printed page.

#include <QString>
#include <cstdint>

namespace lumora {

// Lenient number reading: leading blanks skipped, optional sign, digits, and for reals an
// optional point with digits and an optional exponent. The point is the decimal separator
// whatever the locale. `code` is 0 when the whole text is a valid number, otherwise the
// 1-based position of the first bad character (an empty text is bad at position 1).
// For a bad text, `value` is what was read before the bad character as digits only,
// without sign and without the point's scaling ("12.5x" reads as 125). Digits may stand on
// either side of the point alone ("12.", ".5"); a text that ends where more was needed is bad
// at the position after its end ("1e" at 3). A valid number too large for a double reads as
// infinity, one too small as 0.
struct RealReading {
    double value = 0;
    int code = 0;
    bool ok() const { return code == 0; }
};
RealReading readReal(const QString& text);

// The same for whole numbers (no point, no exponent). A number too large for 64 bits is bad
// at the digit where it overflows.
struct IntReading {
    std::int64_t value = 0;
    int code = 0;
    bool ok() const { return code == 0; }
};
IntReading readInt(const QString& text);

// Strict whole-number conversion: the text (leading blanks allowed) must be a whole number
// that fits in 32 bits; otherwise throws ConversionError "'<text>' is not a valid integer value".
std::int32_t toIntStrict(const QString& text);

// Fixed-width number text: `decimals` digits after a point, rounded half away from zero on the
// exact binary value, leading minus when negative, right-aligned with blanks to `width`,
// never cut. A negative value that rounds to zero is written without a minus ("0.0"); values
// that are not finite are written "INF", "-INF" and "NAN".
QString formatFixed(double value, int width, int decimals);
// A number as an edit field shows it: the shortest digits that read back (readReal) as exactly
// `value`, with at least `minDecimals` digits after the point (zeros added), right-aligned with
// blanks to `width`, never cut: 17.5 with 0 decimals is "17.5", 17.25 with 1 is "17.25", 40 with
// 2 is "40.00". A dialog that shows a stored value so stores it back unchanged; formatFixed would
// round it to its decimals. Negative zero keeps its minus; values that are not finite are
// written as formatFixed writes them.
QString formatExact(double value, int width, int minDecimals);
// A whole number right-aligned to `width` (0: plain digits).
QString formatInt(std::int64_t value, int width = 0);
// A figure as a client reads it: the digits of formatFixed (the same rounding), whole digits
// grouped by three with a no-break space (U+00A0), a decimal comma and a minus sign (U+2212)
// when negative ("−1 758 000,5"). Values that are not finite keep formatFixed's words.
QString swedishNumber(double value, int decimals);

// The units of Lumora's client figures, each with its number of decimals: 0 for kr and kWh,
// 2 for kr/kWh and tonnes, 1 for years and percent, 0 for hours, 3 for kg CO2 per kWh.
enum class ClientUnit {
    Kronor,        // "kr"
    KronorPerYear, // "kr/år"
    Kwh,           // "kWh"
    KwhPerYear,    // "kWh/år"
    KronorPerKwh,  // "kr/kWh"
    Tonnes,        // "ton"
    TonnesPerYear, // "ton/år"
    Years,         // "år"
    Percent,       // "%"
    HoursPerYear,  // "h/år"
    KgPerKwh,      // "kg CO₂-ekv/kWh"
};
int clientDecimals(ClientUnit unit);
QString clientUnitText(ClientUnit unit);
// swedishNumber with the unit's decimals, then a no-break space and the unit: "1 758 000 kr",
// "1,60 kr/kWh", "6,5 år", "5,5 %".
QString clientFigure(double value, ClientUnit unit);

// A floor area is held to a tenth of a square metre: the decimals it is shown with, 1 where
// it has tenths and 0 for whole square metres.
int areaDecimals(double area);
// An area as held: rounded half away from zero to a tenth.
double areaToTenths(double area);

// A real coordinate to a whole pixel or page unit: nearest integer, halves to even.
// Values outside the int range are clamped.
int roundCoord(double value);

} // namespace lumora
