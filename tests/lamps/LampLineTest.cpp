// SPDX-License-Identifier: GPL-3.0-or-later
// The choice dialog's list line: the type, then power, price and life in columns.
#include "lamps/LampChoiceDialog.h"
#include "model/LampList.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Builds light source items field by field and compares the columns and the joined list line as
// whole strings, so padding counts as much as digits. The power is padded to four characters
// before its unit and grows when the number needs more: 36 gives two blanks in front, 12345 takes
// five characters and 17.25 keeps both decimals.
TEST(LampLine, PowerInFourCharactersWithEveryDecimalWiderWhenNeeded) {
    const struct {
        double power;
        const char* column;
    } cases[] = {
        {36, "  36 W"}, {1500, "1500 W"}, {12345, "12345 W"}, {57.5, "57.5 W"}, {17.25, "17.25 W"}};
    for (const auto& c : cases) {
        LampItem item;
        item.Type = QStringLiteral("TL-D 36W/840");
        item.Power = c.power;
        EXPECT_EQ(lampColumns(item).value(0), QLatin1String(c.column)) << c.power;
    }
}

TEST(LampLine, PriceAndLifeFollowThePowerEachAfterATab) {
    LampItem item;
    item.Type = QStringLiteral("LED-rör T8 120cm 18W");
    item.Power = 18;
    item.Price = 120;
    item.Life = 50000;
    EXPECT_EQ(lampColumns(item),
              (QStringList{QStringLiteral("  18 W"), QStringLiteral(" 120.00 kr"),
                           QStringLiteral("50000 h")}));
    // The line is the type and then the same columns, with a tab before each.
    EXPECT_EQ(lampLine(item), QStringLiteral("LED-rör T8 120cm 18W\t  18 W\t 120.00 kr\t50000 h"));
    item.Price = 12345.5;
    // The life at its limit and a price of eight characters show that wide values are not cut.
    item.Life = kMaxLampLife;
    EXPECT_EQ(lampColumns(item).mid(1),
              (QStringList{QStringLiteral("12345.50 kr"), QStringLiteral("1000000 h")}));
    // A light source with its flux gets a fourth column.
    item.Flux = 2000;
    EXPECT_EQ(lampColumns(item).value(3), QStringLiteral("2000 lm"));
}

} // namespace
