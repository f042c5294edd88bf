// SPDX-License-Identifier: GPL-3.0-or-later
// Life-cycle cost: the annuity identity, a worked example, pay-off, rate of return and CO2.
#include "core/LifeCycleCost.h"
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "platform/testing/Doubles.h"

#include <cmath>
#include <random>

using namespace lumora;
using lumora::platform::testing::RecordingMessageBox;

namespace {

ProjectRecord calculated(ProjectRecord rec) {
    RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs));
    return rec;
}

void expectRelative(double actual, double expected, double tolerance) {
    EXPECT_LE(std::abs(actual - expected), tolerance * std::abs(expected))
        << "actual " << actual << " expected " << expected;
}

// Plausible projects of one to six systems, normal or comparative, that the calculation takes.
ProjectRecord randomProject(std::mt19937_64& gen) {
    std::uniform_real_distribution<double> unit(0, 1);
    ProjectRecord rec = testutil::exampleProject();
    const int systNo = 1 + int(gen() % 6);
    const int altNo = gen() % 2 ? 1 : std::min(systNo, 2 + int(gen() % 5));
    rec.header().setSystNo(systNo);
    rec.header().setAltNo(altNo);
    for (int i = 1; i <= systNo; ++i) {
        auto s = rec.syst(i);
        testutil::setExampleSystem(s);
        s.setAlternative(altNo == 1 ? 1 : std::min(i, altNo));
        s.setRate(0.5 + 20 * unit(gen));
        s.setWriteOff(std::uint16_t(1 + gen() % 50));
        s.setLumNo(std::uint16_t(1 + gen() % 200));
        s.setLumPrice(100 + 5000 * unit(gen));
        s.setCommon(10000 * unit(gen));
        s.setLampPower(1 + 400 * unit(gen));
        s.setSaveFactor(0.9 * unit(gen));
        s.setBurningTime(std::uint16_t(100 + gen() % 8000));
        s.setEnergyPrice(0.1 + 3 * unit(gen));
        s.setLampLife(std::uint16_t(500 + gen() % 60000));
        s.setMaintTermin(std::uint16_t(1 + gen() % 1200));
    }
    return calculated(rec);
}

// With no price increase and T equal to the write-off period the life-cycle cost spread over
// T years by the annuity factor is exactly the annuity calculation's yearly total.
void expectAnnuityIdentity(const ProjectRecord& rec) {
    for (int i = 1; i <= rec.header().SystNo(); ++i) {
        const auto s = rec.syst(i);
        const LifeCycleFigures f = systemLifeCycle(systemCosts(rec, i), s.WriteOff(), 0);
        SCOPED_TRACE(i);
        expectRelative(f.eac, s.TotalCost(), 1e-9);
    }
}

TEST(LifeCycleIdentity, EacEqualsTotalCostOnTheWorkedExamples) {
    expectAnnuityIdentity(calculated(testutil::exampleProject()));
    expectAnnuityIdentity(calculated(testutil::comparativeExample()));
    // Through the whole calculation too: one system, T = its write-off period.
    const ProjectRecord rec = calculated(testutil::exampleProject());
    const LifeCycleResult r = calculateLifeCycle(rec, {20, 0, std::nullopt});
    ASSERT_EQ(r.units.size(), 1u);
    expectRelative(r.units[0].figures.eac, 3346.49, 1e-6);
}

TEST(LifeCycleIdentity, EacEqualsTotalCostOnRandomProjects) {
    std::mt19937_64 gen(1818);
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE(n);
        expectAnnuityIdentity(randomProject(gen));
    }
}

TEST(LifeCycleCost, WorkedExampleByHand) {
    // The worked example with 2 % price increase over 30 years: new luminaires at year 20,
    // half of them still unwritten at year 30.
    const ProjectRecord rec = calculated(testutil::exampleProject());
    const LifeCycleResult r = calculateLifeCycle(rec, {30, 2, std::nullopt});
    ASSERT_EQ(r.units.size(), 1u);
    const LifeCycleFigures& f = r.units[0].figures;
    ASSERT_EQ(f.amounts.size(), 31u);
    EXPECT_DOUBLE_EQ(f.amounts[0], 17000);
    EXPECT_DOUBLE_EQ(f.amounts[1], 1080 + 260 + 275);
    EXPECT_DOUBLE_EQ(f.amounts[20], 17000 + 1080 * std::pow(1.02, 19) + 535);
    EXPECT_DOUBLE_EQ(f.amounts[30], 1080 * std::pow(1.02, 29) + 535 - 8500);
    // 17000 + 17000/1.08^20 - 8500/1.08^30 = 19802.61; rising energy 14759.85; lamps and
    // maintenance 535 a year 6022.91.
    EXPECT_NEAR(f.lcc, 40585.38, 0.005);
    EXPECT_NEAR(f.eac, 3605.09, 0.005);
    EXPECT_DOUBLE_EQ(f.cumulative[0], 17000);
    EXPECT_DOUBLE_EQ(f.cumulative[30], f.lcc);
    // The residual value comes in only at the end.
    EXPECT_GT(f.cumulative[29], f.cumulative[30]);
}

TEST(LifeCycleCost, NewInstallationsAndResidualValue) {
    // No running costs: year T holds only the residual value, the other years the investments.
    struct Case {
        int years, writeOff;
        int investments;
        double residual;
    };
    for (const Case c : {Case{10, 20, 1, 500}, Case{20, 20, 1, 0}, Case{25, 20, 2, 750},
                         Case{3, 1, 3, 0}, Case{7, 3, 3, 2000.0 / 3}, Case{1, 1, 1, 0}}) {
        const SystemCosts s{1000, 0.05, c.writeOff, 0, 0, 0, 0};
        const LifeCycleFigures f = systemLifeCycle(s, c.years, 0);
        SCOPED_TRACE(c.years);
        ASSERT_EQ(f.amounts.size(), std::size_t(c.years + 1));
        EXPECT_NEAR(f.amounts[c.years], -c.residual, 1e-9);
        int investments = 0;
        for (int t = 0; t < c.years; ++t) {
            EXPECT_EQ(f.amounts[t], t % c.writeOff == 0 ? 1000 : 0) << t;
            investments += f.amounts[t] > 0;
        }
        EXPECT_EQ(investments, c.investments);
    }
}

TEST(LifeCycleCost, AlternativesSumTheirSystems) {
    // Alternative 1 has systems 1 and 2, alternative 2 system 3.
    ProjectRecord rec = testutil::comparativeExample();
    rec.header().setSystNo(3);
    testutil::setExampleSystem(rec.syst(3));
    rec.syst(3).setAlternative(2);
    rec.syst(2).setAlternative(1);
    rec.syst(2).setRate(5);
    rec = calculated(rec);
    const LifeCycleResult r = calculateLifeCycle(rec, {25, 3, 0.1});
    ASSERT_EQ(r.units.size(), 2u);
    const auto one = [&](int i) { return systemLifeCycle(systemCosts(rec, i), 25, 0.03); };
    EXPECT_DOUBLE_EQ(r.units[0].figures.lcc, one(1).lcc + one(2).lcc);
    EXPECT_DOUBLE_EQ(r.units[0].figures.eac, one(1).eac + one(2).eac);
    EXPECT_DOUBLE_EQ(r.units[1].figures.lcc, one(3).lcc);
    EXPECT_EQ(r.units[0].firstSystem, 1);
    EXPECT_EQ(r.units[1].firstSystem, 3);
    ASSERT_EQ(r.comparisons.size(), 1u);
    EXPECT_DOUBLE_EQ(r.comparisons[0].deltaLcc, one(3).lcc - one(1).lcc - one(2).lcc);
}

TEST(DiscountedPayback, InterpolatesWithinTheYearOfTheCrossing) {
    struct Case {
        std::vector<double> base, other;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {{100, 200, 300}, {150, 220, 260}, 1 + 20.0 / 60}, // 50, 20, -40
        {{100, 200, 300}, {150, 220, 300}, 2.0},           // meets exactly at a year end
        {{100, 200, 300}, {180, 200, 300}, 1.0},           // equal, not cheaper: still reached
        {{0, 10}, {40, 0}, 0.8},                           // within the first year
        {{100, 200, 300}, {150, 250, 330}, std::nullopt},  // never within the period
        {{100, 200, 300}, {100, 150, 200}, std::nullopt},  // no extra investment
        {{100, 200, 300}, {90, 150, 200}, std::nullopt},   // cheaper to install
        {{100}, {150}, std::nullopt},                      // no year to cross in
    };
    for (const Case& c : cases) {
        const auto p = discountedPayback(c.base, c.other);
        ASSERT_EQ(p.has_value(), c.expected.has_value());
        if (p) {
            EXPECT_NEAR(*p, *c.expected, 1e-12);
        }
    }
}

TEST(DiscountedPayback, VerdictOverEveryYearOfThePeriod) {
    struct Case {
        std::vector<double> base, other;
        DiscountedPaybackVerdict verdict;
        std::optional<double> dearerAfter;
    };
    const Case cases[] = {
        {{100, 200, 300}, {50, 120, 200}, DiscountedPaybackVerdict::Immediate, std::nullopt},
        {{100, 200, 300}, {100, 200, 300}, DiscountedPaybackVerdict::Immediate, std::nullopt},
        // -50, -20, +40: dearer from a third of the way through year 2.
        {{100, 200, 300}, {50, 180, 340}, DiscountedPaybackVerdict::Overtaken, 1 + 20.0 / 60},
        {{100, 200}, {100, 210}, DiscountedPaybackVerdict::Overtaken, 0.0}, // equal, then dearer
        {{100, 200, 300}, {150, 220, 260}, DiscountedPaybackVerdict::Years, std::nullopt},
        {{100, 200, 300}, {150, 250, 330}, DiscountedPaybackVerdict::Never, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(discountedPaybackVerdict(c.base, c.other), c.verdict);
        const auto d = dearerAfter(c.base, c.other);
        ASSERT_EQ(d.has_value(), c.dearerAfter.has_value());
        if (d) {
            EXPECT_NEAR(*d, *c.dearerAfter, 1e-12);
        }
    }
}

TEST(DiscountedPayback, WorkedComparisonPaysOffLaterThanTheSimplePayOff) {
    const ProjectRecord rec = calculated(testutil::comparativeExample());
    const LifeCycleResult r = calculateLifeCycle(rec, {20, 0, std::nullopt});
    ASSERT_EQ(r.comparisons.size(), 1u);
    const auto& cmp = r.comparisons[0];
    ASSERT_TRUE(cmp.discountedPayback);
    // Discounting delays the simple 6.52 years: 6000 kr more, 919.60 a year less at 8 %
    // leaves 255.36 after 9 years and -170.59 after 10, so 9 + 255.36 / 425.95.
    EXPECT_NEAR(*cmp.discountedPayback, 9.5995, 1e-4);
    EXPECT_GT(*cmp.discountedPayback, rec.alt(2).PayOff());
    EXPECT_LT(cmp.deltaLcc, 0);
    // A period that ends before the crossing shows none: with both written off over 8 years
    // no residual value is left at T = 8, and 919.60 a year has not yet repaid 6000.
    ProjectRecord shorter = testutil::comparativeExample();
    shorter.syst(1).setWriteOff(8);
    shorter.syst(2).setWriteOff(8);
    shorter = calculated(shorter);
    EXPECT_FALSE(
        calculateLifeCycle(shorter, {8, 0, std::nullopt}).comparisons[0].discountedPayback);
}

TEST(InternalRateOfReturn, KnownCashFlows) {
    struct Case {
        std::vector<double> amounts;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {{-100, 110}, 0.10},
        {{-100, 0, 121}, 0.10},
        {{-100, 50}, -0.50},
        {{-100, 1100}, 10.0},         // the top of the range is inside it
        {{-100, 1200}, std::nullopt}, // above 1000 %
        {{-100, 0.5}, std::nullopt},  // below -99 %
        {{100, 50}, std::nullopt},    // no sign change
        {{-100, -10}, std::nullopt},  // no sign change
        {{0, 0, 0}, std::nullopt},    // nothing to return
        {{-1000, 300, 300, 300, 300, 300}, 0.152382},
    };
    for (const Case& c : cases) {
        const auto irr = internalRateOfReturn(c.amounts);
        ASSERT_EQ(irr.has_value(), c.expected.has_value()) << c.amounts.size();
        if (irr) {
            EXPECT_NEAR(*irr, *c.expected, 1e-6);
            EXPECT_NEAR(presentValue(c.amounts, *irr), 0, 1e-6);
        }
    }
}

TEST(InternalRateOfReturn, OnlyOfAnExtraInvestmentWithOneRate) {
    struct Case {
        std::vector<double> saved;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {{-100, 110}, 0.10},
        {{-1000, 300, 300, 300, 300, 300}, 0.152382},
        // Cheaper at year 0 and dearer later: borrowing at 10 %, not a return.
        {{100, -110}, std::nullopt},
        {{0, 10, -5}, std::nullopt}, // no extra investment at year 0
        // A new installation in year 2 makes the present value cross 0 at 10 % and at 20 %.
        {{-100, 230, -132}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto irr = rateOfReturnOnExtraInvestment(c.saved);
        ASSERT_EQ(irr.has_value(), c.expected.has_value()) << c.saved.size() << ' ' << c.saved[0];
        if (irr) {
            EXPECT_NEAR(*irr, *c.expected, 1e-6);
        }
    }
    EXPECT_EQ(presentValueSignChanges({-100, 230, -132}), 2);
    EXPECT_EQ(presentValueSignChanges({-100, 110}), 1);
    EXPECT_EQ(presentValueSignChanges({100, 50}), 0);

    // The calculation gives none to an alternative that is cheaper to install.
    ProjectRecord kept = testutil::ledRenewalExample();
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(kept, msgs));
    EXPECT_FALSE(calculateLifeCycle(kept, {15, 0, std::nullopt}).comparisons.at(0).irr);
}

TEST(InternalRateOfReturn, PresentValueIsZeroAtTheReportedRate) {
    const ProjectRecord worked = calculated(testutil::comparativeExample());
    const LifeCycleResult w = calculateLifeCycle(worked, {30, 2, std::nullopt});
    ASSERT_TRUE(w.comparisons[0].irr);
    // The extra investment earns more than the 8 % it is discounted with: its LCC is lower.
    EXPECT_GT(*w.comparisons[0].irr, 0.08);

    EXPECT_NEAR(presentValue(
                    [&] {
                        std::vector<double> saved(31);
                        for (int t = 0; t <= 30; ++t)
                            saved[t] =
                                w.units[0].figures.amounts[t] - w.units[1].figures.amounts[t];
                        return saved;
                    }(),
                    *w.comparisons[0].irr),
                0, 1e-6);

    std::mt19937_64 gen(4711);
    int found = 0, strict = 0;
    for (int n = 0; n < 300; ++n) {
        const ProjectRecord rec = randomProject(gen);
        if (rec.header().AltNo() < 2)
            continue;
        const LifeCycleResult r = calculateLifeCycle(rec, {int(1 + gen() % 60), 3, std::nullopt});
        for (const auto& cmp : r.comparisons) {
            if (!cmp.irr)
                continue;
            ++found;
            std::vector<double> saved(r.units[0].figures.amounts.size());
            for (std::size_t t = 0; t < saved.size(); ++t)
                saved[t] =
                    r.units[0].figures.amounts[t] - r.units[cmp.alternative - 1].figures.amounts[t];
            // Zero to 1e-6 wherever a double can say so: a negative rate compounds the late
            // amounts into terms far beyond 1e6, whose rounding alone exceeds 1e-6.
            double scale = 0;
            for (std::size_t t = 0; t < saved.size(); ++t)
                scale += std::abs(saved[t]) * std::pow(1 + *cmp.irr, -double(t));
            EXPECT_LE(std::abs(presentValue(saved, *cmp.irr)), std::max(1e-6, 1e-12 * scale))
                << n << " rate " << *cmp.irr;
            strict += scale <= 1e6;
            EXPECT_GT(*cmp.irr, -0.99);
            EXPECT_LE(*cmp.irr, 10.0);
        }
    }
    EXPECT_GT(found, 20);
    EXPECT_GT(strict, 10); // most of them held to 1e-6 itself
}

TEST(LifeCycleCo2, EnergyUseTimesFactorInTonnes) {
    const ProjectRecord rec = calculated(testutil::comparativeExample());
    // 1800 kWh and 0.7 * 2000 * 310 W = 434 kWh a year.
    const LifeCycleResult r = calculateLifeCycle(rec, {30, 0, 0.05});
    ASSERT_EQ(r.units.size(), 2u);
    EXPECT_NEAR(*r.units[0].co2PerYear, 0.09, 1e-12);
    EXPECT_NEAR(*r.units[0].co2Total, 2.7, 1e-12);
    EXPECT_NEAR(*r.units[1].co2PerYear, 0.0217, 1e-12);
    EXPECT_NEAR(*r.units[1].co2Total, 0.651, 1e-12);
    const LifeCycleResult none = calculateLifeCycle(rec, {30, 0, std::nullopt});
    EXPECT_FALSE(none.units[0].co2PerYear);
    EXPECT_FALSE(none.units[0].co2Total);
}

TEST(LifeCycleCost, AnAlternativeNoSystemNamesHasEveryYearAtZero) {
    // A damaged record: three alternatives, but the systems name only the first two.
    ProjectRecord rec = calculated(testutil::comparativeExample());
    rec.header().setAltNo(3);
    const LifeCycleResult r = calculateLifeCycle(rec, {12, 0, std::nullopt});
    ASSERT_EQ(r.units.size(), 3u);
    const LifeCycleFigures& empty = r.units[2].figures;
    for (const std::vector<double>* years : {&empty.amounts, &empty.cumulative, &empty.steps})
        EXPECT_EQ(*years, std::vector<double>(13, 0.0));
}

TEST(LifeCycleCost, LongestWriteOffAndDamagedCounts) {
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(2).setWriteOff(35);
    rec.syst(3).setWriteOff(60); // not one of the project's systems
    EXPECT_EQ(longestWriteOff(rec), 35);
    rec.syst(1).setWriteOff(0);
    rec.syst(2).setWriteOff(400);
    EXPECT_EQ(longestWriteOff(rec), kMaxLifeCycleYears);
    rec.header().setAltNo(7);
    EXPECT_THROW(calculateLifeCycle(rec, {}), RangeError);
    rec.header().setAltNo(2);
    rec.header().setSystNo(0);
    EXPECT_THROW(calculateLifeCycle(rec, {}), RangeError);
}

} // namespace
