// SPDX-License-Identifier: GPL-3.0-or-later
// Number reading and number text, shared by every dialog, window and printed page.
#include "core/NumberFormat.h"

#include "core/Errors.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace lumora {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Skips leading blanks; returns the index of the first other character.
qsizetype skipBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

// A bad text's value: the digits read so far as one whole number (no sign, no point scaling).
struct DigitRun {
    double value = 0;
    void add(QChar c) { value = value * 10 + (c.unicode() - u'0'); }
};

// For a number that does not fit a double: the power of ten of its first non-zero digit
// (positive: too large, reads as infinity; otherwise too small, reads as zero).
long long decimalExponent(const std::string& ascii) {
    const size_t e = ascii.find('e');
    const std::string mantissa = ascii.substr(0, e);
    long long exp10 = 0;
    if (e != std::string::npos) {
        size_t k = e + 1;
        const bool neg = k < ascii.size() && ascii[k] == '-';
        if (k < ascii.size() && (ascii[k] == '-' || ascii[k] == '+'))
            ++k;
        for (; k < ascii.size(); ++k)
            exp10 = std::min<long long>(exp10 * 10 + (ascii[k] - '0'), 1'000'000'000);
        if (neg)
            exp10 = -exp10;
    }
    const size_t point = mantissa.find('.');
    const size_t intLen = point == std::string::npos ? mantissa.size() : point;
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return -1; // zero
    const long long pos = first < intLen ? static_cast<long long>(intLen - first - 1)
                                         : -static_cast<long long>(first - intLen);
    return pos + exp10;
}

} // namespace

RealReading readReal(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = skipBlanks(text);
    DigitRun run;
    const auto bad = [&](qsizetype at) { return RealReading{run.value, static_cast<int>(at + 1)}; };

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The number is rebuilt as plain ASCII for an exactly rounded conversion.
    std::string ascii;
    int mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        ascii += static_cast<char>(text[i].unicode());
        run.add(text[i]);
        ++mantissaDigits;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            ascii += static_cast<char>(text[i].unicode());
            run.add(text[i]);
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0)
        return bad(i);
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            ascii += static_cast<char>(text[i].unicode());
            ++i;
        }
        int expDigits = 0;
        while (i < n && isDigit(text[i])) {
            ascii += static_cast<char>(text[i].unicode());
            ++expDigits;
            ++i;
        }
        if (expDigits == 0)
            return bad(i);
    }
    if (i < n)
        return bad(i);

    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                           std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range)
        value = decimalExponent(ascii) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return RealReading{negative ? -value : value, 0};
}

IntReading readInt(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = skipBlanks(text);
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Magnitude as unsigned so that the most negative 64-bit number is reachable.
    std::uint64_t magnitude = 0;
    const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    int digits = 0;
    const auto bad = [&](qsizetype at) {
        return IntReading{static_cast<std::int64_t>(magnitude), static_cast<int>(at + 1)};
    };
    while (i < n && isDigit(text[i])) {
        const std::uint64_t d = text[i].unicode() - u'0';
        if (magnitude > (limit - d) / 10)
            return bad(i);
        magnitude = magnitude * 10 + d;
        ++digits;
        ++i;
    }
    if (digits == 0 || i < n)
        return bad(i);
    if (negative)
        return IntReading{static_cast<std::int64_t>(0 - magnitude), 0};
    return IntReading{static_cast<std::int64_t>(magnitude), 0};
}

std::int32_t toIntStrict(const QString& text) {
    const IntReading v = readInt(text);
    if (!v.ok() || v.value < std::numeric_limits<std::int32_t>::min() ||
        v.value > std::numeric_limits<std::int32_t>::max())
        throw ConversionError(QStringLiteral("'") + text +
                              QStringLiteral("' is not a valid integer value"));
    return static_cast<std::int32_t>(v.value);
}

namespace {

// Characters on the stack for the usual sizes, on the heap for the rare large ones.
class CharBuffer {
public:
    explicit CharBuffer(size_t size)
        : data_(size > sizeof small_ ? (large_ = std::make_unique<char[]>(size)).get() : small_) {}
    char* data() { return data_; }

private:
    char small_[512];
    std::unique_ptr<char[]> large_;
    char* data_;
};

// The text right-aligned with blanks to `width`, in one allocation: number texts are made by
// the thousand for every table and printed page.
QString padLeft(std::string_view s, int width) {
    const size_t length = s.size();
    if (width <= 0 || length >= static_cast<size_t>(width))
        return QString::fromLatin1(s.data(), static_cast<qsizetype>(length));
    const auto total = static_cast<size_t>(width);
    CharBuffer buffer(total);
    char* padded = buffer.data();
    std::memset(padded, ' ', total - length);
    std::memcpy(padded + (total - length), s.data(), length);
    return QString::fromLatin1(padded, static_cast<qsizetype>(total));
}

// Digits after the point that the exact decimal form of |value| has (0 for whole numbers):
// one for each binary place after the point down to the lowest bit that is set.
int exactFractionDigits(double value) {
    if (value == 0)
        return 0;
    int exp2 = 0;
    const double fraction = std::frexp(value, &exp2); // |value| = f * 2^exp2, 0.5 <= f < 1
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 53));
    const int places = 53 - exp2 - std::countr_zero(mantissa);
    return places > 0 ? places : 0;
}

} // namespace

QString formatFixed(double value, int width, int decimals) {
    if (decimals < 0)
        decimals = 0;
    if (std::isnan(value))
        return padLeft("NAN", width);
    if (std::isinf(value))
        return padLeft(value < 0 ? "-INF" : "INF", width);

    const double magnitude = std::fabs(value);
    // Room for a sign, a carry digit, 309 whole digits, the point and the decimals.
    const size_t capacity = static_cast<size_t>(decimals) + 320;
    CharBuffer chars(capacity);
    char* const buffer = chars.data();
    char* begin = buffer + 2; // buffer[0..1]: room for a carry digit and the sign
    char* end = nullptr;
    if (exactFractionDigits(magnitude) > decimals + 1) {
        // The exact value has more digits than are kept plus one, so it never lies halfway
        // between two results: the correctly rounded text is also the one rounded half away
        // from zero.
        end = std::to_chars(begin, buffer + capacity, magnitude, std::chars_format::fixed, decimals)
                  .ptr;
    } else {
        // The exact value in decimals + 1 digits after the point; the last one decides: 5 or
        // more rounds away from zero. printf would round ties to even, which is why it does
        // not do this step.
        end = std::to_chars(begin, buffer + capacity, magnitude, std::chars_format::fixed,
                            decimals + 1)
                  .ptr;
        const bool roundUp = *--end >= '5';
        if (decimals == 0)
            --end; // the point
        bool carry = roundUp;
        for (char* k = end; carry && k != begin;) {
            --k;
            if (*k == '.')
                continue;
            carry = *k == '9';
            *k = carry ? '0' : static_cast<char>(*k + 1);
        }
        if (carry)
            *--begin = '1';
    }
    // A value that rounds to zero gets no minus sign.
    if (value < 0 && std::any_of(begin, end, [](char c) { return c >= '1' && c <= '9'; }))
        *--begin = '-';
    return padLeft(std::string_view(begin, static_cast<size_t>(end - begin)), width);
}

QString formatExact(double value, int width, int minDecimals) {
    if (!std::isfinite(value))
        return formatFixed(value, width, 0);
    // The longest shortest form: a sign, "0." and 324 places for the smallest subnormal, or
    // 309 whole digits for the largest double.
    const size_t capacity = static_cast<size_t>(std::max(minDecimals, 0)) + 340;
    CharBuffer chars(capacity);
    char* const begin = chars.data();
    char* end = std::to_chars(begin, begin + capacity, value, std::chars_format::fixed).ptr;
    const char* point = std::find(begin, end, '.');
    const auto places = point == end ? 0 : static_cast<int>(end - point - 1);
    if (places < minDecimals) {
        if (point == end)
            *end++ = '.';
        end = std::fill_n(end, minDecimals - places, '0');
    }
    return padLeft(std::string_view(begin, static_cast<size_t>(end - begin)), width);
}

QString formatInt(std::int64_t value, int width) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return padLeft(std::string_view(buf, static_cast<size_t>(res.ptr - buf)), width);
}

QString swedishNumber(double value, int decimals) {
    const QString plain = formatFixed(value, 0, decimals);
    if (!std::isfinite(value))
        return plain;
    const bool negative = plain.startsWith(u'-');
    const qsizetype start = negative ? 1 : 0;
    qsizetype point = plain.indexOf(u'.');
    if (point < 0)
        point = plain.size();
    QString text;
    text.reserve(plain.size() + plain.size() / 3 + 1);
    if (negative)
        text += QChar(0x2212);
    for (qsizetype k = start; k < point; ++k) {
        if (k > start && (point - k) % 3 == 0)
            text += QChar(0x00A0);
        text += plain[k];
    }
    if (point < plain.size())
        text += u',' + plain.mid(point + 1);
    return text;
}

int clientDecimals(ClientUnit unit) {
    switch (unit) {
    case ClientUnit::KronorPerKwh:
    case ClientUnit::Tonnes:
    case ClientUnit::TonnesPerYear:
        return 2;
    case ClientUnit::Years:
    case ClientUnit::Percent:
        return 1;
    case ClientUnit::KgPerKwh:
        return 3;
    case ClientUnit::Kronor:
    case ClientUnit::KronorPerYear:
    case ClientUnit::Kwh:
    case ClientUnit::KwhPerYear:
    case ClientUnit::HoursPerYear:
        break;
    }
    return 0;
}

QString clientUnitText(ClientUnit unit) {
    switch (unit) {
    case ClientUnit::Kronor:
        return QStringLiteral("kr");
    case ClientUnit::KronorPerYear:
        return QStringLiteral("kr/år");
    case ClientUnit::Kwh:
        return QStringLiteral("kWh");
    case ClientUnit::KwhPerYear:
        return QStringLiteral("kWh/år");
    case ClientUnit::KronorPerKwh:
        return QStringLiteral("kr/kWh");
    case ClientUnit::Tonnes:
        return QStringLiteral("ton");
    case ClientUnit::TonnesPerYear:
        return QStringLiteral("ton/år");
    case ClientUnit::Years:
        return QStringLiteral("år");
    case ClientUnit::Percent:
        return QStringLiteral("%");
    case ClientUnit::HoursPerYear:
        return QStringLiteral("h/år");
    case ClientUnit::KgPerKwh:
        return QStringLiteral("kg CO₂-ekv/kWh");
    }
    return {};
}

QString clientFigure(double value, ClientUnit unit) {
    return swedishNumber(value, clientDecimals(unit)) + QChar(0x00A0) + clientUnitText(unit);
}

int roundCoord(double value) {
    if (std::isnan(value))
        return 0;
    const double lower = std::floor(value);
    const double diff = value - lower; // exact for doubles
    double r = lower;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0))
        r = lower + 1;
    // Clamp before converting: a double outside the int range is undefined to convert.
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

double areaToTenths(double area) {
    if (!std::isfinite(area))
        return area;
    return std::round(area * 10) / 10;
}

int areaDecimals(double area) {
    if (!std::isfinite(area))
        return 0;
    return std::fmod(std::round(area * 10), 10) != 0 ? 1 : 0;
}

} // namespace lumora
