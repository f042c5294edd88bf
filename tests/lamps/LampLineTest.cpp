// SPDX-License-Identifier: GPL-3.0-or-later
// The choice dialog's list line.
#include "lamps/LampChoiceDialog.h"
#include "lamps/LampList.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

TEST(LampLine, PowerInFourCharactersWithEveryDecimalWiderWhenNeeded) {
    const struct {
        double power;
        const char* tail;
    } cases[] = {
        {36, "  36 W"}, {1500, "1500 W"}, {12345, "12345 W"}, {57.5, "57.5 W"}, {17.25, "17.25 W"}};
    for (const auto& c : cases) {
        LampItem item;
        item.Type = QStringLiteral("TL-D 36W/840");
        item.Power = c.power;
        EXPECT_EQ(lampLine(item), QStringLiteral("TL-D 36W/840\t") + QLatin1String(c.tail));
    }
}

} // namespace
