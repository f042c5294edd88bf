// SPDX-License-Identifier: GPL-3.0-or-later
// The default values dialog's values over the settings record.
#include "model/DefaultValues.h"

#include "CoreTestUtil.h"
#include "core/SettingsRecord.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Checks the default values dialog's texts against the settings record in both directions.
// defaultValuesOf formats the record's fields as text, and storeDefaultValues parses the texts
// back, reporting with its result whether each number could be read. Each test starts from the
// built-in defaults and changes what it needs, so the remaining fields show what a plain pass
// through text does to them.
SettingsRecord builtIn() {
    SettingsRecord s;
    s.setBuiltInDefaults();
    return s;
}

} // namespace

TEST(DefaultValuesFill, RecordInItsFormatsWithEveryDecimal) {
    SettingsRecord s = builtIn();
    s.setDesigner(QStringLiteral("Åsa"));
    // Three decimals are more than the usual two. They must all be shown, or storing an unchanged
    // dialog would round the price.
    s.setLampChange(1234.565);
    const DefaultValues v = defaultValuesOf(s);
    EXPECT_EQ(v.energyPrice, QStringLiteral("    0.60"));
    EXPECT_EQ(v.burningTime, QStringLiteral("2000"));
    EXPECT_EQ(v.writeOff, QStringLiteral("20"));
    EXPECT_EQ(v.rate, QStringLiteral("    8.00"));
    EXPECT_EQ(v.lampChange, QStringLiteral("1234.565"));
    EXPECT_EQ(v.cleaning, QStringLiteral("   75.00"));
    EXPECT_EQ(v.cleaningInterval, QStringLiteral("24"));
    EXPECT_EQ(v.designer, QStringLiteral("Åsa"));
}

// One bad number does not stop the store: that field becomes 0, the others are still written and
// the result is false.
TEST(DefaultValuesStore, UnreadableNumbersBecomeZeroAndAreReported) {
    struct Case {
        QString burning, rate;
        int storedBurning;
        double storedRate;
        bool valid;
    };
    // A leading blank is accepted, but a blank inside the number or a decimal comma is not.
    // Wrapped to 16 bits, 65537 would be stored as 1, hence the check for 0.
    const Case cases[] = {
        {QStringLiteral(" 3000"), QStringLiteral("6.5"), 3000, 6.5, true},
        {QStringLiteral("1 500"), QStringLiteral("6.5"), 0, 6.5, false},
        {QStringLiteral("x"), QString(), 0, 0.0, false},
        {QStringLiteral("3000"), QStringLiteral("6,5"), 3000, 0.0, false},
        {QStringLiteral("3000"), QStringLiteral("1e1"), 3000, 10.0, true},
        // Out of the 16-bit field: never wrapped.
        {QStringLiteral("65537"), QStringLiteral("6.5"), 0, 6.5, false},
        {QStringLiteral("65535"), QStringLiteral("6.5"), 65535, 6.5, true},
    };
    for (const Case& c : cases) {
        SettingsRecord s = builtIn();
        DefaultValues v = defaultValuesOf(s);
        v.burningTime = c.burning;
        v.rate = c.rate;
        v.designer.clear();
        EXPECT_EQ(storeDefaultValues(v, s), c.valid) << c.burning.toStdString();
        EXPECT_EQ(int(s.BurningTime()), c.storedBurning) << c.burning.toStdString();
        EXPECT_EQ(s.Rate(), c.storedRate) << c.rate.toStdString();
        EXPECT_EQ(s.Designer(), QString());
        EXPECT_EQ(s.WriteOff(), 20); // untouched fields read back as shown
        EXPECT_EQ(s.EnergyPrice(), 0.6);
    }
}

TEST(DefaultValuesStore, RoundTripKeepsTheRecord) {
    SettingsRecord s = builtIn();
    s.setDesigner(QStringLiteral("Eva Ek"));
    s.setMaintTermin(36);
    // The copy starts out equal, so a byte that differs afterwards was changed by the trip through
    // text.
    SettingsRecord copy = s;
    EXPECT_TRUE(storeDefaultValues(defaultValuesOf(s), copy));
    EXPECT_EQ(copy.bytes(), s.bytes());
}

// The two lines are separated by a carriage return alone.
TEST(DefaultValuesStore, OneMessageOnTwoLines) {
    EXPECT_EQ(invalidDefaultsMessage(),
              QStringLiteral("Något värde är felaktigt angett.\rDet kommer att sättas till noll"));
}
