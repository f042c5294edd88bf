// SPDX-License-Identifier: GPL-3.0-or-later
// What-if figures: a hand-worked energy price case, the scaling of whole-number fields, the
// break-even energy price, the order of the tornado and failed cases.
#include "core/Sensitivity.h"
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "platform/testing/Doubles.h"

#include <cmath>

using namespace lumora;

namespace {

ProjectRecord calculated(ProjectRecord rec) {
    platform::testing::RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs));
    return rec;
}

double lccOf(const SensitivityCase& c, int unit = 0) {
    EXPECT_TRUE(c.result.has_value()) << c.message.toStdString();
    return c.result ? c.result->units[std::size_t(unit)].figures.lcc : NAN;
}

} // namespace

// The worked example: 1800 kWh a year at 0.60 kr is 1080 kr of energy a year; over 20 years at
// 8 % and no price increase its present value is 1080 (1 - 1.08^-20) / 0.08. Energy price
// +-20 % moves the LCC by exactly 20 % of that and nothing else.
TEST(Sensitivity, EnergyPriceMovesLccByItsShareOfTheDiscountedEnergy) {
    const ProjectRecord rec = testutil::exampleProject();
    const SensitivityResult r = calculateSensitivity(rec, {20, 0, std::nullopt}, 20);
    const double energyPart = 1080 * (1 - std::pow(1.08, -20)) / 0.08;
    const SensitivityRow& row = r.rows[0];
    ASSERT_EQ(row.factor, SensitivityFactor::EnergyPrice);
    EXPECT_NEAR(lccOf(row.high) - lccOf(r.base), 0.2 * energyPart, 1e-7);
    EXPECT_NEAR(lccOf(row.low) - lccOf(r.base), -0.2 * energyPart, 1e-7);
    // The base is the life-cycle view's own figure.
    EXPECT_EQ(lccOf(r.base),
              calculateLifeCycle(calculated(rec), {20, 0, std::nullopt}).units[0].figures.lcc);
    ASSERT_EQ(r.rows.size(), std::size_t(kSensitivityFactorCount));
    EXPECT_TRUE(r.breakEven.empty());
    EXPECT_EQ(r.energyPrice, 0.6);
}

TEST(Sensitivity, WholeNumberFieldsRoundHalfAwayFromZeroWithin1To65535) {
    const struct {
        std::uint16_t value;
        double multiplier;
        std::uint16_t scaled;
    } cases[] = {
        {2000, 0.8, 1600}, {3, 0.5, 2}, {7, 0.5, 4},         {15, 0.9, 14},
        {2, 1.2, 2},       {1, 0.1, 1}, {60000, 1.9, 65535}, {65535, 1.01, 65535},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaledWholeNumber(c.value, c.multiplier), c.scaled)
            << c.value << " x " << c.multiplier;

    // Through a project: every system 1..SystNo, that field only.
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(2).setLampLife(3);
    rec.syst(3).setLampLife(7); // beyond SystNo: untouched
    const ProjectRecord scaled = scaledProject(rec, SensitivityFactor::LampLife, 0.5);
    EXPECT_EQ(scaled.syst(1).LampLife(), 5000);
    EXPECT_EQ(scaled.syst(2).LampLife(), 2);
    EXPECT_EQ(scaled.syst(3).LampLife(), 7);
    ProjectRecord back = scaled;
    back.syst(1).setLampLife(rec.syst(1).LampLife());
    back.syst(2).setLampLife(rec.syst(2).LampLife());
    EXPECT_TRUE(back == rec);
    // Installation scales all three of its fields.
    const ProjectRecord dear = scaledProject(rec, SensitivityFactor::InstallCost, 1.5);
    EXPECT_EQ(dear.syst(2).LumPrice(), 2250);
    EXPECT_EQ(dear.syst(2).LumMont(), 300);
    EXPECT_EQ(dear.syst(2).Common(), 9000);
}

// The reported factor, put on every energy price, makes the two alternatives cost the same.
// The light source life factor scales a kept life above the record's cap, not the cap.
TEST(Sensitivity, LampLifeFactorScalesTheTrueLife) {
    ProjectRecord rec = testutil::exampleProject();
    rec.syst(1).setLampLife(kRecordLampLifeLimit);
    LampLifeOverrides lives{};
    lives[0] = 100000;
    const SensitivityResult r = calculateSensitivity(rec, {20, 0, std::nullopt}, 20, lives);
    const SensitivityRow& row = r.rows[std::size_t(SensitivityFactor::LampLife)];
    ASSERT_EQ(row.factor, SensitivityFactor::LampLife);
    LampLifeOverrides low{};
    low[0] = 80000;
    EXPECT_EQ(lccOf(row.low), lccOf(lifeCycleCase(rec, r.options, low)));
    EXPECT_EQ(lccOf(r.base), lccOf(lifeCycleCase(rec, r.options, lives)));
    EXPECT_NE(lccOf(r.base), lccOf(lifeCycleCase(rec, r.options)));
}

TEST(Sensitivity, BreakEvenEnergyPriceEqualisesTheAlternatives) {
    const ProjectRecord rec = testutil::comparativeExample();
    for (const int years : {20, 35}) {
        const SensitivityResult r = calculateSensitivity(rec, {years, 2, std::nullopt}, 20);
        ASSERT_EQ(r.breakEven.size(), 1u);
        const BreakEven& b = r.breakEven[0];
        EXPECT_EQ(b.alternative, 2);
        ASSERT_TRUE(b.energyPriceFactor);
        EXPECT_TRUE(b.paysAbove); // the dearer system is cheaper to run
        const SensitivityCase at =
            lifeCycleCase(scaledProject(rec, SensitivityFactor::EnergyPrice, *b.energyPriceFactor),
                          {years, 2, std::nullopt});
        ASSERT_TRUE(at.result);
        EXPECT_NEAR(at.result->comparisons[0].deltaLcc, 0, 1e-6);
    }
    // An alternative that is cheaper to install and to run pays at every price: none.
    ProjectRecord cheap = rec;
    cheap.syst(2).setLumPrice(500);
    cheap.syst(2).setCommon(0);
    EXPECT_FALSE(
        calculateSensitivity(cheap, {20, 0, std::nullopt}, 20).breakEven[0].energyPriceFactor);
}

TEST(Sensitivity, TornadoPutsTheLargestSwingFirst) {
    SensitivityResult r;
    const auto withLcc = [](double lcc) {
        SensitivityCase c;
        c.result.emplace();
        c.result->units.resize(1);
        c.result->units[0].figures.lcc = lcc;
        return c;
    };
    const double lows[] = {90, 99, 50, 95, 0, 98, 99};
    const double highs[] = {110, 101, 120, 105, 0, 102, 101};
    for (int i = 0; i < kSensitivityFactorCount; ++i)
        r.rows.push_back({SensitivityFactor(i), withLcc(lows[i]), withLcc(highs[i])});
    r.rows[4].high = {}; // a failed case: no swing, last
    const std::vector<TornadoBar> bars = tornadoBars(r, {false, 0});
    std::vector<SensitivityFactor> order;
    for (const TornadoBar& b : bars)
        order.push_back(b.factor);
    // Swings 20, 2, 70, 10, none, 4, 2: equal swings keep the table order.
    EXPECT_EQ(order, (std::vector<SensitivityFactor>{
                         SensitivityFactor::BurningTime, SensitivityFactor::EnergyPrice,
                         SensitivityFactor::InstallCost, SensitivityFactor::LampLife,
                         SensitivityFactor::Rate, SensitivityFactor::LumCleaning,
                         SensitivityFactor::LampPrice}));
    EXPECT_EQ(bars[0].swing, 70);
    EXPECT_FALSE(bars.back().high);
    // A measure the cases do not have gives no swing at all.
    for (const TornadoBar& b : tornadoBars(r, {true, 0}))
        EXPECT_EQ(b.swing, 0);
}

// A copy that fails the calculation is a case without figures and with the message; the
// record given stays as it was.
TEST(Sensitivity, AFailedCaseKeepsItsMessageAndTheRecordIsUntouched) {
    ProjectRecord rec = testutil::exampleProject();
    rec.syst(1).setRate(-60); // 1 + r stays positive, but not at -60 % x 1.9
    const ProjectRecord before = rec;
    const SensitivityResult r = calculateSensitivity(rec, {20, 0, std::nullopt}, 90);
    EXPECT_TRUE(rec == before);
    ASSERT_TRUE(r.base.result);
    const SensitivityRow& rate = r.rows[1];
    EXPECT_TRUE(rate.low.result);
    EXPECT_FALSE(rate.high.result);
    EXPECT_FALSE(rate.high.message.isEmpty());
    for (const SensitivityRow& row : r.rows) {
        if (row.factor != SensitivityFactor::Rate) {
            EXPECT_TRUE(row.low.result && row.high.result);
        }
    }
    // The span is kept within 1..90.
    EXPECT_EQ(calculateSensitivity(before, {20, 0, std::nullopt}, 150).span, 90);
}
