// SPDX-License-Identifier: GPL-3.0-or-later
// Number reading, whole-number conversion, fixed-width number text, coordinate rounding.
#include "core/NumberFormat.h"
#include "CoreTestUtil.h"
#include "ExactRounding.h"
#include "core/Errors.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace lumora;

namespace {

// A code of 0 means the text was read. Any other code is a position counted from 1, with leading
// blanks included. A text that ends too soon gives its length plus one: "1e" has two characters
// and gives 3.
struct RealCase {
    const char* text;
    double value;
    int code;
};

TEST(RealReading, ReadsValidAndBadTexts) {
    const RealCase cases[] = {
        {"0", 0, 0},
        {"12", 12, 0},
        {"12.5", 12.5, 0},
        {"  3.25", 3.25, 0},
        {"-0.6", -0.6, 0},
        {"+7", 7, 0},
        {"1e3", 1000, 0},
        {"2.5E-2", 0.025, 0},
        {"1e+2", 100, 0},
        {"12.", 12, 0},
        {".5", 0.5, 0},
        {"0.1", 0.1, 0}, // exactly rounded, not accumulated
        {"1e400", std::numeric_limits<double>::infinity(), 0},
        {"1e-400", 0, 0},
        // Bad texts: position of the first bad character, value = digits read, unscaled.
        {"", 0, 1},
        {"   ", 0, 4},
        {"abc", 0, 1},
        {"12.5x", 125, 5},
        {"12,5", 12, 3},
        {"-12a", 12, 4},
        {"1.5e3x", 15, 6},
        {"1e", 1, 3},
        {"1e+", 1, 4},
        {"-", 0, 2},
        {".", 0, 2},
        {"1.2.3", 12, 4},
        {"12 ", 12, 3},
        {"1 2", 1, 2},
    };
    // A failed reading still has a value, built from the digits alone. For "1.5e3x" that is 15:
    // neither the point nor the exponent is applied, and "-12a" likewise loses its sign. Overflow
    // is no failure: "1e400" reads as infinity with code 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RealReading v = readReal(QString::fromUtf8(c.text));
        EXPECT_EQ(v.code, c.code);
        // Compares without tolerance, so "0.1" must give the very double that the compiler makes
        // of 0.1.
        EXPECT_EQ(v.value, c.value);
        EXPECT_EQ(v.ok(), c.code == 0);
    }
}

TEST(RealReading, IgnoresLocale) {
    // The point is the separator whatever the locale; a comma is a bad character.
    EXPECT_EQ(readReal(QStringLiteral("0.75")).value, 0.75);
    EXPECT_EQ(readReal(QStringLiteral("0,75")).code, 2);
}

// The codes count as in RealCase, and a failed reading again leaves out the sign: "-12x" gives 12.
struct IntCase {
    const char* text;
    std::int64_t value;
    int code;
};

TEST(IntReading, ReadsValidAndBadTexts) {
    const IntCase cases[] = {
        {"0", 0, 0},
        {"2000", 2000, 0},
        {"  -15", -15, 0},
        {"+8", 8, 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), 0},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), 0},
        {"", 0, 1},
        {"12.5", 12, 3},
        {"-12x", 12, 4},
        {"1e3", 1, 2},
        {"9223372036854775808", 922337203685477580, 19},
        {"x", 0, 1},
        {"-", 0, 2},
    };
    // A number too large stops at the digit that no longer fits. 9223372036854775808 has 19
    // digits, so the value is its first 18 and the code is 19. The same digits with a minus are
    // accepted, as the negative range reaches one further.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const IntReading v = readInt(QString::fromUtf8(c.text));
        EXPECT_EQ(v.code, c.code);
        EXPECT_EQ(v.value, c.value);
    }
}

// Blanks are accepted before the number but not after it, as "1 " in the next test shows.
TEST(StrToInt, ConvertsWholeNumbersThatFit32Bits) {
    EXPECT_EQ(toIntStrict(QStringLiteral("42")), 42);
    EXPECT_EQ(toIntStrict(QStringLiteral("  -7")), -7);
    EXPECT_EQ(toIntStrict(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(toIntStrict(QStringLiteral("-2147483648")), std::numeric_limits<std::int32_t>::min());
}

TEST(StrToInt, FailsWithTheTextInTheMessage) {
    // The two long numbers lie one beyond each end of the 32-bit range. "%1" is the place marker
    // of QString::arg, and the message must still show it as it was given.
    const char* bad[] = {"", "2147483648", "-2147483649", "12.5", "abc", "1 ", "%1"};
    for (const char* t : bad) {
        SCOPED_TRACE(t);
        const QString text = QString::fromUtf8(t);
        try {
            toIntStrict(text);
            // Reached when toIntStrict returns instead of throwing; the failure is recorded and
            // the loop goes on to the next text.
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), "'" + text + "' is not a valid integer value");
        }
    }
}

// The width is a minimum: shorter texts get spaces on the left, longer ones stay whole.
struct FixedCase {
    double value;
    int width;
    int decimals;
    const char* text;
};

// The double's binary value decides, not the decimal written in the source. Scaling first would
// spoil this: 0.15 * 10 comes out as exactly 1.5 in double arithmetic and would round to 0.2,
// while the stored value lies just below the tie and must give 0.1.
TEST(FmtFixed, RoundsHalfAwayFromZeroOnTheExactValue) {
    const FixedCase cases[] = {
        {2.25, 0, 1, "2.3"},   // exact tie: away from zero (printf gives 2.2)
        {0.125, 0, 2, "0.13"}, // exact tie
        {-2.25, 0, 1, "-2.3"}, // away from zero for negatives too
        {2.5, 0, 0, "3"},
        {3.5, 0, 0, "4"},
        {-0.5, 0, 0, "-1"},
        {0.15, 0, 1, "0.1"},   // 0.1499999999999999944... is below the tie
        {1.005, 0, 2, "1.00"}, // 1.00499999999999989...
        {0.35, 0, 1, "0.3"},   // 0.34999999999999997...
        {2.675, 0, 2, "2.67"}, // 2.67499999999999982...
        {1.45, 0, 1, "1.4"},   // 1.4499999999999999555...
        {9.96, 0, 1, "10.0"},
        {99.5, 0, 0, "100"},
        {1731.4869, 10, 2, "   1731.49"},
        {17000, 8, 0, "   17000"},
        {-3.14159, 8, 3, "  -3.142"},
        {123456.789, 4, 1, "123456.8"}, // never cut
        {0, 5, 2, " 0.00"},
        {-0.0, 0, 1, "0.0"},
        {-0.04, 0, 1, "0.0"}, // rounds to zero: no minus
        {1e20, 0, 0, "100000000000000000000"},
        {5e-324, 0, 3, "0.000"},
        {0.6, 0, 20, "0.59999999999999997780"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " w" << c.width << " d" << c.decimals);
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), QString::fromUtf8(c.text));
    }
}

TEST(FmtFixed, AgreesWithTheExactExpansionOnManyValues) {
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> exponent(-40, 60);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::vector<double> values = {0.5,    1.5,  2.5,  9.5,   99.95,   999.995, -9.995,
                                  0.0625, 1e-7, 5e-8, 1e300, -1e-300, 4.35,    1e15 + 0.5};
    // Scaling by a power of two changes no digits of the mantissa. Exponents from -40 to 60 spread
    // the sizes from far below one to about 1e19.
    for (int i = 0; i < 5000; ++i)
        values.push_back(std::ldexp(mantissa(random), exponent(random)));
    // Halves and quarters: exact ties at every number of decimals.
    for (int i = -2000; i <= 2000; ++i)
        values.push_back(i / 8.0);
    // Among the eighths, 0.5 is a tie at 0 decimals, 0.25 at 1 and 0.125 at 2. From 3 decimals on
    // they are written exactly, which checks the zeros filled in after them.
    for (const double v : values)
        for (const int decimals : {0, 1, 2, 3, 6, 40, 300}) {
            // Hexadecimal notation shows the double without rounding, so the failing value can be
            // entered again exactly.
            SCOPED_TRACE(testing::Message() << std::hexfloat << v << " d" << decimals);
            ASSERT_EQ(formatFixed(v, 0, decimals).toStdString(),
                      reference::roundedByHand(v, decimals));
        }
}

// The words are padded to the width like numbers, and infinity keeps its sign.
TEST(FmtFixed, NonFiniteValuesGiveWords) {
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::infinity(), 6, 2), "   INF");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 0, 2), "-INF");
    EXPECT_EQ(formatFixed(std::nan(""), 0, 2), "NAN");
}

TEST(FmtFixed, LargestDoubleIsWrittenInFull) {
    const QString s = formatFixed(std::numeric_limits<double>::max(), 0, 2);
    // The largest double is about 1.8e308, so it has 309 whole digits; the point and two decimals
    // add 3.
    EXPECT_EQ(s.size(), 309 + 3);
    EXPECT_TRUE(s.startsWith("17976931348623157"));
    EXPECT_TRUE(s.endsWith(".00"));
}

TEST(FmtExact, ShowsEveryDecimalTheValueHasAndAtLeastTheMinimum) {
    const struct {
        double value;
        int width;
        int decimals;
        const char* text;
    } cases[] = {
        {17.5, 0, 0, "17.5"},        {17.25, 0, 0, "17.25"},
        {17.25, 0, 1, "17.25"},      {58.6, 8, 0, "    58.6"},
        {18, 8, 0, "      18"},      {40, 6, 2, " 40.00"},
        {995.505, 8, 2, " 995.505"}, {0.1, 0, 2, "0.10"},
        {0.125, 4, 2, "0.125"},      {1e22, 0, 0, "10000000000000000000000"},
        {-2.5, 6, 2, " -2.50"},      {-0.0, 0, 0, "-0"},
        {1e-7, 0, 0, "0.0000001"},   {123456789, 4, 0, "123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " w" << c.width << " d" << c.decimals);
        EXPECT_EQ(formatExact(c.value, c.width, c.decimals), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(formatExact(std::numeric_limits<double>::infinity(), 6, 2), "   INF");
    EXPECT_EQ(formatExact(std::nan(""), 0, 2), "NAN");
}

TEST(FmtExact, ReadsBackAsExactlyTheSameDouble) {
    std::mt19937_64 random(20270105);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::vector<double> values = {std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::min(), -0.0, 0.1 + 0.2};
    // Any finite bit pattern, as a damaged or foreign file may hold.
    while (values.size() < 5000) {
        // Random bits reach every exponent and the subnormal numbers, which a uniform draw of
        // values would hardly touch. Infinities and NaNs are left out, because their words are not
        // numbers to read back.
        const double v = std::bit_cast<double>(bits(random));
        if (std::isfinite(v))
            values.push_back(v);
    }
    for (const double v : values)
        for (const int decimals : {0, 2}) {
            // Width 8 puts blanks before short numbers, so this also relies on readReal skipping
            // leading blanks.
            const RealReading back = readReal(formatExact(v, 8, decimals));
            ASSERT_TRUE(back.ok()) << std::hexfloat << v;
            // Compares bits because == holds 0.0 and -0.0 to be equal and would miss a lost sign.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(back.value), std::bit_cast<std::uint64_t>(v))
                << std::hexfloat << v << " d" << decimals;
        }
}

TEST(FmtInt, RightAlignsPlainDigits) {
    EXPECT_EQ(formatInt(42), "42");
    EXPECT_EQ(formatInt(42, 5), "   42");
    EXPECT_EQ(formatInt(-42, 5), "  -42");
    EXPECT_EQ(formatInt(123456, 3), "123456");
    // The smallest value has no positive counterpart in 64 bits, so its digits cannot be had by
    // simply negating it.
    EXPECT_EQ(formatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// Client figures: "\u00a0" is the no-break space between groups and before the unit,
// "\u2212" the minus sign.
TEST(ClientFigure, GroupsThousandsWithADecimalCommaAndTheUnitAfter) {
    // The unit sets the number of decimals as well as the text after the figure: none for kronor,
    // one for years, two for kronor per kWh and three for kg per kWh. Ties go away from zero, so
    // -12345.5 shows 12 346 after the minus sign.
    const struct {
        double value;
        ClientUnit unit;
        const char16_t* text;
    } cases[] = {
        {1758000, ClientUnit::Kronor, u"1\u00a0758\u00a0000\u00a0kr"},
        {1.6, ClientUnit::KronorPerKwh, u"1,60\u00a0kr/kWh"},
        {6.45, ClientUnit::Years, u"6,5\u00a0år"}, // 6.4500000000000001776...: up
        {5.5, ClientUnit::Percent, u"5,5\u00a0%"},
        {999.5, ClientUnit::KronorPerYear, u"1\u00a0000\u00a0kr/år"}, // the carry makes a group
        {-12345.5, ClientUnit::Kronor, u"\u221212\u00a0346\u00a0kr"},
        {-0.004, ClientUnit::Tonnes, u"0,00\u00a0ton"}, // rounds to zero: no minus
        {123, ClientUnit::KwhPerYear, u"123\u00a0kWh/år"},
        {1234, ClientUnit::Kwh, u"1\u00a0234\u00a0kWh"},
        {0.05, ClientUnit::KgPerKwh, u"0,050\u00a0kg CO₂-ekv/kWh"},
        {3000, ClientUnit::HoursPerYear, u"3\u00a0000\u00a0h/år"},
        {1234567.891, ClientUnit::TonnesPerYear, u"1\u00a0234\u00a0567,89\u00a0ton/år"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(clientFigure(c.value, c.unit), QString::fromUtf16(c.text));
    }
}

TEST(SwedishNumber, HasFormatFixedsDigitsInGroups) {
    // The same rounding as formatFixed: only the separators differ.
    std::mt19937_64 random(20260301);
    // Draws the power of ten instead of the value, so small numbers come up as often as large
    // ones. A uniform draw up to 1e12 would give hardly any below a million.
    std::uniform_real_distribution<double> magnitude(-9, 12);
    for (int i = 0; i < 3000; ++i) {
        const double v = (i % 2 ? -1 : 1) * std::pow(10.0, magnitude(random));
        for (const int decimals : {0, 1, 2}) {
            const QString text = swedishNumber(v, decimals);
            QString plain = text;
            // Undoes the Swedish separators and the minus sign; what is left must match
            // formatFixed character for character.
            plain.remove(QChar(0x00A0)).replace(u',', u'.').replace(QChar(0x2212), u'-');
            ASSERT_EQ(plain, formatFixed(v, 0, decimals)) << text.toStdString();
            // Groups of three whole digits, the first of one to three.
            const QString whole = text.section(u',', 0, 0).remove(QChar(0x2212));
            // 1234567 splits into 1, 234 and 567. With no decimals there is no comma, and
            // section() then returns the whole text.
            const QStringList groups = whole.split(QChar(0x00A0));
            ASSERT_LE(groups.first().size(), 3);
            for (qsizetype g = 1; g < groups.size(); ++g)
                ASSERT_EQ(groups[g].size(), 3) << text.toStdString();
        }
    }
    EXPECT_EQ(swedishNumber(std::numeric_limits<double>::infinity(), 0), "INF");
}

// Halves go to the even neighbour, so 2.5 gives 2 where formatFixed gives 3. Adding 0.5 and
// rounding down would fail on 0.49999999999999994, because that sum becomes exactly 1.0. Values
// beyond the int range stop at its ends and NaN gives 0; a plain cast of either is undefined in
// C++.
TEST(RoundCoord, NearestWithHalvesToEven) {
    const std::pair<double, int> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4, 2},
        {2.6, 3},
        {-2.6, -3},
        {0.49999999999999994, 0},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
        {std::nan(""), 0},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(roundCoord(value), expected);
    }
}

} // namespace
