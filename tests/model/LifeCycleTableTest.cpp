// SPDX-License-Identifier: GPL-3.0-or-later
// The life-cycle window's fields read without widgets: which value a text gives, or the
// message that refuses it, also for the texts a user passes through while typing; and the
// table's pay-back and rate of return rows.
#include "model/LifeCycleTable.h"
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "platform/testing/Doubles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace lumora;

namespace {

struct FieldCase {
    LifeCycleField field;
    const char* text;
    std::optional<double> value; // none: refused, unless `message` is empty
    const char* message;
};

const char* const kBad = "Felaktig eller ingen inmatning!";

} // namespace

TEST(LifeCycleFieldReading, GivesTheValueOfTheTextOrItsRefusal) {
    const FieldCase cases[] = {
        {LifeCycleField::Years, "30", 30, ""},
        {LifeCycleField::Years, "", std::nullopt, kBad},
        {LifeCycleField::Years, "101", std::nullopt,
         "Analysperioden skall vara mellan 1 och 100 år!"},
        {LifeCycleField::Years, "0", std::nullopt,
         "Analysperioden skall vara mellan 1 och 100 år!"},
        // "15" on the way to "150": taken while it stands, refused once the 0 is typed.
        {LifeCycleField::Escalation, "15", 15, ""},
        {LifeCycleField::Escalation, "150", std::nullopt,
         "Energiprisökningen skall vara mellan -50 och 100 %!"},
        {LifeCycleField::Escalation, "-", std::nullopt, kBad},
        {LifeCycleField::Escalation, "-50", -50, ""},
        {LifeCycleField::Escalation, "1.2.3", std::nullopt, kBad},
        {LifeCycleField::Span, "9", 9, ""},
        {LifeCycleField::Span, "95", std::nullopt, "Variationen skall vara mellan 1 och 90 %!"},
        {LifeCycleField::Span, "12.5", 12.5, ""},
        {LifeCycleField::Co2Factor, "", std::nullopt, ""}, // taken: no factor given
        {LifeCycleField::Co2Factor, "0.05", 0.05, ""},
        {LifeCycleField::Co2Factor, "12", std::nullopt,
         "Emissionsfaktorn skall vara mellan 0 och 10 kg CO₂/kWh!"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string("field ") + std::to_string(int(c.field)) + " text \"" + c.text +
                     "\"");
        const LifeCycleFieldReading r = readLifeCycleField(c.field, QString::fromUtf8(c.text));
        EXPECT_EQ(r.message.toStdString(), c.message);
        EXPECT_EQ(r.taken(), *c.message == '\0');
        EXPECT_EQ(r.value, c.value);
    }
}

TEST(LifeCycleFieldReading, OptionsOnlyWhenEveryTextIsTaken) {
    const auto taken =
        takenLifeCycleOptions(QStringLiteral("25"), QStringLiteral("-2.5"), QStringLiteral("0.1"));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->years, 25);
    EXPECT_EQ(taken->escalation, -2.5);
    EXPECT_EQ(taken->co2Factor, 0.1);
    const auto noFactor = takenLifeCycleOptions(QStringLiteral("25"), QStringLiteral("2"), {});
    ASSERT_TRUE(noFactor);
    EXPECT_FALSE(noFactor->co2Factor);

    // One text not taken: no options at all, not its last taken value nor a clamped one.
    EXPECT_FALSE(takenLifeCycleOptions(QStringLiteral("250"), QStringLiteral("2"), QString()));
    EXPECT_FALSE(takenLifeCycleOptions(QStringLiteral("25"), QStringLiteral("150"), QString()));
    EXPECT_FALSE(
        takenLifeCycleOptions(QStringLiteral("25"), QStringLiteral("2"), QStringLiteral("x")));
}

namespace {

QString tableCell(const LifeCycleTable& table, const QString& label, int column) {
    for (const auto& r : table.rows)
        if (r.label == label)
            return r.cells.value(column);
    return QStringLiteral("(no row)");
}

TEST(LifeCycleTable, PayBackVerdictsInWordsAndNoRateWithoutAnExtraInvestment) {
    struct Case {
        const char* name;
        ProjectRecord rec;
        int years;
        QString payback, irr;
    };
    ProjectRecord cheaper = testutil::comparativeExample();
    cheaper.syst(2).setLumPrice(800);
    cheaper.syst(2).setCommon(5000);
    const Case cases[] = {
        // Dearer for 9.6 years: the years, and the return on the extra investment; figures
        // written as the window writes its others.
        {"years", testutil::comparativeExample(), 20, QStringLiteral("9.6"), QString()},
        // Keeping the old luminaires: cheaper only at first, and no return on a saving.
        {"overtaken", testutil::ledRenewalExample(), 15, QStringLiteral("Dyrare efter 8.8 år"),
         kNotShown},
        {"immediate", cheaper, 20, QStringLiteral("Lönsam direkt"), kNotShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRecord rec = c.rec;
        platform::testing::RecordingMessageBox box;
        ASSERT_TRUE(calculateCosts(rec, box));
        const LifeCycleResult r = calculateLifeCycle(rec, {c.years, 0, std::nullopt});
        const LifeCycleTable table = buildLifeCycleTable(rec, r);
        EXPECT_EQ(tableCell(table, kTermDiscountedPayback, 1), c.payback);
        if (c.irr.isEmpty())
            EXPECT_EQ(tableCell(table, kTermIrr, 1),
                      formatFixed(*r.comparisons[0].irr * 100, 0, 1));
        else
            EXPECT_EQ(tableCell(table, kTermIrr, 1), c.irr);
    }
}

} // namespace
