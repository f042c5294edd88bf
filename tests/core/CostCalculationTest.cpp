// SPDX-License-Identifier: GPL-3.0-or-later
// The annuity cost calculation: results, work values after a failed check, platform faults.
#include "core/CostCalculation.h"
#include "CoreTestUtil.h"
#include "core/Errors.h"
#include "platform/testing/Doubles.h"

#include <cmath>

using namespace lumora;
using lumora::platform::testing::RecordingMessageBox;

namespace {

// Halves are exact in binary, so the value survives being stored and read back bit for bit and the
// tests can compare it with plain equality.
constexpr double kSentinel = -12345.5; // a "previous value" no step can produce

// The tolerance scales with the expected value. For an expected 0 only 1e-300 is left, so the
// result must then be zero in practice; the maintenance cases that end at 0 rely on this.
void expectRel(double actual, double expected, double rel = 1e-12) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-300) << "expected " << expected;
}

// Fills every result field of systems 1..6 and every alternative total with the sentinel, so
// a test can tell which fields a calculation wrote.
void markResults(ProjectRecord& rec) {
    // Marks all six systems, whatever SystNo says, so that a test can also see that a system past
    // the failing one was not reached.
    for (int i = 1; i <= 6; ++i) {
        auto s = rec.syst(i);
        s.setAnnuityFactor(kSentinel);
        s.setInstallCost(kSentinel);
        s.setCapitalCost(kSentinel);
        s.setInstPower(kSentinel);
        s.setEnergyUse(kSentinel);
        s.setEnergyCost(kSentinel);
        s.setLampCost(kSentinel);
        s.setMaintCost(kSentinel);
        s.setTotalCost(kSentinel);
    }
    for (int k = 1; k <= 6; ++k) {
        auto t = rec.alt(k);
        // The totals are written through the field table at raw offsets, so every field the table
        // lists is marked. altUntouched walks the same table, which keeps the two in step.
        for (const auto& f : alternativeFields())
            raw::setF64(rec.bytes().data() + kAltOffset + (k - 1) * kAltSize + f.offset, kSentinel);
        (void)t;
    }
}

// True only while every listed field of alternative k still holds the sentinel. It means something
// only after markResults has run on the same record.
bool altUntouched(const ProjectRecord& rec, int k) {
    for (const auto& f : alternativeFields())
        if (raw::getF64(rec.bytes().data() + kAltOffset + (k - 1) * kAltSize + f.offset) !=
            kSentinel)
            return false;
    return true;
}

// The logarithm sets the domain: x must be above zero, so 0 and -1 throw even though 0 squared and
// (-1) squared exist. The rate tests further down depend on this.
TEST(powerOf, IsExpOfYTimesLnX) {
    EXPECT_DOUBLE_EQ(powerOf(2, 10), 1024);
    EXPECT_DOUBLE_EQ(powerOf(1.08, 20), std::pow(1.08, 20));
    EXPECT_EQ(powerOf(1, 1e6), 1);
    EXPECT_THROW(powerOf(0, 2), InvalidOperation);
    EXPECT_THROW(powerOf(-1, 2), InvalidOperation);
}

TEST(calculateCosts, WorkedExampleNormalCalculation) {
    ProjectRecord rec = testutil::exampleProject();
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(rec, msgs));
    EXPECT_TRUE(msgs.texts.isEmpty());
    const auto s = rec.syst(1);
    // The annuity factor is r / (1 - (1 + r)^-n) with r = 0.08 and n = 20, about 0.101852. It is
    // checked both against this formula and against a written-out number, so a mistake shared by
    // the formula here and the calculation would still show.
    const double af = 0.08 / (1 - std::pow(1.08, -20));
    expectRel(s.InstallCost(), 17000);
    EXPECT_NEAR(s.AnnuityFactor(), 0.101852, 5e-7);
    expectRel(s.AnnuityFactor(), af);
    expectRel(s.CapitalCost(), af * 17000);
    EXPECT_NEAR(s.CapitalCost(), 1731.49, 0.005);
    expectRel(s.InstPower(), 900);
    expectRel(s.EnergyUse(), 1800);
    expectRel(s.EnergyCost(), 1080);
    expectRel(s.LampCost(), 260);
    expectRel(s.MaintCost(), 275);
    // The total is the capital cost plus the three yearly running costs: 1731.49 + 1080 + 260 +
    // 275 = 3346.49. InstallCost is not part of it, as it enters only through the capital cost.
    EXPECT_NEAR(s.TotalCost(), 3346.49, 0.005);
}

// A normal calculation neither fills nor clears the alternative totals: whatever the record held
// there before stays. Code that reads the totals must therefore know that a comparative
// calculation wrote them.
TEST(calculateCosts, NormalCalculationLeavesAlternativeTotalsStale) {
    ProjectRecord rec = testutil::exampleProject();
    markResults(rec);
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(rec, msgs));
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(altUntouched(rec, k));
}

TEST(calculateCosts, WorkedExampleComparative) {
    ProjectRecord rec = testutil::comparativeExample();
    rec.header().setArea(50);
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(rec, msgs));
    const auto a1 = rec.alt(1);
    const auto a2 = rec.alt(2);
    expectRel(a1.InstallCost(), 17000);
    expectRel(a2.InstallCost(), 23000);
    EXPECT_NEAR(a2.TotalCost(), 3038.00, 0.005);
    // Running costs are energy, lamps and maintenance without capital: 1615.00 against 695.40, a
    // saving of 919.60 a year. This difference is the divisor of the pay-off time below.
    expectRel(a1.EnergyCost() + a1.LampCost() + a1.MaintCost(), 1615.00);
    expectRel(a2.EnergyCost() + a2.LampCost() + a2.MaintCost(), 695.40);
    EXPECT_EQ(a1.PayOff(), 0);
    // The extra installation cost, 23000 - 17000 = 6000, divided by the yearly saving of 919.6
    // gives about 6.52 years. Alternative 1 is the one the others are compared with, so its own
    // pay-off is 0.
    expectRel(a2.PayOff(), 6000 / 919.6);
    EXPECT_NEAR(a2.PayOff(), 6.52, 0.005);
    expectRel(a1.InstPower(), 900);
    expectRel(a2.InstPower(), 310);
    expectRel(a2.EnergyUse(), 434);
    expectRel(a1.PowerDensity(), 900.0 / 50);
    expectRel(a2.PowerDensity(), 310.0 / 50);
    // Totals of unused alternatives are zeroed, every one gets the area.
    for (int k = 3; k <= 6; ++k) {
        EXPECT_EQ(rec.alt(k).TotalCost(), 0);
        EXPECT_EQ(rec.alt(k).Area(), 50);
    }
}

// An area of 0 must not become a divisor. The totals are marked first, so the zeros found
// afterwards were written by the calculation, in the unused alternatives too.
TEST(calculateCosts, ZeroAreaLeavesPowerDensityZero) {
    ProjectRecord rec = testutil::comparativeExample();
    markResults(rec);
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(rec, msgs));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(rec.alt(k).PowerDensity(), 0);
        EXPECT_EQ(rec.alt(k).Area(), 0);
    }
}

// Each expected value is the yearly cleaning cost less what the lamp changes would cost, never
// below zero. Which yearly rate the lamp changes get depends on whether the cleaning interval in
// years, MaintTermin / 12, is shorter than the lamp life in years, LampLife / BurningTime.
TEST(calculateCosts, MaintenanceCases) {
    struct Case {
        const char* what;
        int maintTermin, lampLife, burningTime, lampNo;
        double lumCleaning, expected;
    };
    // LumNo 10, LampChange 25 throughout.
    const Case cases[] = {
        // The interval (83 years) is longer than the lamp life: s = LampChange*12/MaintTermin.
        {"999 months is cleaned", 999, 10000, 2000, 2, 75,
         10 * 75 * 12.0 / 999 - 20 * (25 * 12.0 / 999)},
        {"1000 months is not", 1000, 10000, 2000, 2, 75, 0},
        // 12/12 == 4000/4000: the tie uses LampChange*12/MaintTermin = 25.
        {"tie", 12, 4000, 4000, 2, 75, 750 - 20 * 25.0},
        // 10*5*12/12 = 50 less 20 * (4000*25/20000) = 100: below zero.
        {"negative is zero", 12, 20000, 4000, 2, 5, 0},
        // Lamps wear out within the interval: s = LampChange*12/MaintTermin.
        {"short lamp life", 24, 2000, 2000, 2, 75, 375 - 20 * 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh example record, so no field set by an earlier case carries
        // over.
        ProjectRecord rec = testutil::exampleProject();
        auto s = rec.syst(1);
        s.setMaintTermin(c.maintTermin);
        s.setLampLife(c.lampLife);
        s.setBurningTime(c.burningTime);
        s.setLampNo(c.lampNo);
        s.setLumCleaning(c.lumCleaning);
        RecordingMessageBox msgs;
        ASSERT_TRUE(calculateCosts(rec, msgs));
        expectRel(s.MaintCost(), c.expected);
    }
}

// A LED module's 100 000 h do not fit the record's 65 535: Lumora's own data keeps them, and
// both the light source cost and the maintenance rule (a ten-year cleaning interval against a
// life of 11.4 years at 8760 h, not 7.5) use them.
TEST(calculateCosts, LampLifeAboveTheRecordsCapComesFromOwnData) {
    ProjectRecord rec = testutil::exampleProject();
    auto s = rec.syst(1);
    s.setBurningTime(8760);
    // The record's field must hold exactly this limit for the life in the own data to count. Any
    // other value is taken as the real life, as the end of this test shows.
    s.setLampLife(kRecordLampLifeLimit);
    s.setMaintTermin(120);
    ProjectData own;
    own.setLampLife(1, 100000);
    // The overrides are worked out from record and own data together and handed to the calculation
    // as an argument; the record itself keeps the capped value.
    const LampLifeOverrides lives = lampLifeOverrides(rec, own);
    EXPECT_EQ(lampLifeOf(rec, 1, lives), 100000);
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(rec, msgs, lives));
    const double lumLamps = s.LumNo() * s.LampNo();
    // The lamp cost is inversely proportional to the life, so using the capped 65535 instead of
    // 100000 would make it about 1.53 times too high.
    expectRel(s.LampCost(), 8760 * (s.LampPrice() + s.LampChange()) / 100000 * lumLamps);
    // The lamps outlast the interval: the cleaning price covers the changes at the lamps' rate.
    const double cleaning = s.LumNo() * s.LumCleaning() * 12 / 120;
    // At the capped life of about 7.5 years the ten-year interval would be the longer one and the
    // other lamp change rate, LampChange * 12 / 120, would apply. The result therefore shows that
    // the comparison uses the long life as well.
    expectRel(s.MaintCost(), std::max(0.0, cleaning - lumLamps * 8760 * s.LampChange() / 100000));

    // Another program wrote its own life into the record: the record wins.
    s.setLampLife(50000);
    // Element 0 belongs to system 1, and 0 means no override. The overrides have to be worked out
    // again after the record changes, since the earlier ones still carry 100000.
    EXPECT_EQ(lampLifeOverrides(rec, own)[0], 0);
    ASSERT_TRUE(calculateCosts(rec, msgs, lampLifeOverrides(rec, own)));
    expectRel(s.LampCost(), 8760 * (s.LampPrice() + s.LampChange()) / 50000 * lumLamps);
}

TEST(calculateCosts, NormalCalculationAddsOnlySystemOnesCommon) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(3);
    for (int i = 2; i <= 3; ++i) {
        testutil::setExampleSystem(rec.syst(i));
        // If this were added, systems 2 and 3 would come to 12777 instead of 12000. Only system 1
        // carries its common cost: 12000 + 5000 = 17000.
        rec.syst(i).setCommon(777);
        rec.syst(i).setAlternative(5); // not used in a normal calculation
    }
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(rec, msgs));
    expectRel(rec.syst(1).InstallCost(), 17000);
    expectRel(rec.syst(2).InstallCost(), 12000);
    expectRel(rec.syst(3).InstallCost(), 12000);
}

TEST(calculateCosts, CommonOncePerAlternativeAndBothSystemsSummed) {
    ProjectRecord rec = testutil::comparativeExample();
    // Alternative 1 gets a second system between the two.
    rec.header().setSystNo(3);
    // Copies the whole of system 2 into place 3. This must come before system 2 is overwritten on
    // the next line, or the data of alternative 2 would be lost.
    std::copy_n(rec.bytes().begin() + kSystemOffset + kSystemSize, kSystemSize,
                rec.bytes().begin() + kSystemOffset + 2 * kSystemSize);
    testutil::setExampleSystem(rec.syst(2));
    rec.syst(2).setCommon(999); // second system of alternative 1: its Common is not used
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(rec, msgs));
    expectRel(rec.syst(1).InstallCost(), 17000);
    expectRel(rec.syst(2).InstallCost(), 12000);
    expectRel(rec.syst(3).InstallCost(), 23000);
    // The total is the plain sum of its systems, 17000 + 12000 = 29000; with the 999 counted it
    // would be 29999.
    expectRel(rec.alt(1).InstallCost(), 29000);
    expectRel(rec.alt(1).TotalCost(), rec.syst(1).TotalCost() + rec.syst(2).TotalCost());
    expectRel(rec.alt(2).TotalCost(), rec.syst(3).TotalCost());
}

// A system opens the next total when its stored number is above the counter, and the counter then
// goes from 1 to 2, not to the stored 3. Totals 3 stay at zero.
TEST(calculateCosts, AlternativeCounterStepsByOne) {
    // Alternative numbers 1, 3: the second system still lands in totals 2.
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(2).setAlternative(3);
    RecordingMessageBox msgs;
    ASSERT_TRUE(calculateCosts(rec, msgs));
    expectRel(rec.alt(2).InstallCost(), 23000);
    EXPECT_EQ(rec.alt(3).InstallCost(), 0);
}

// Pay-off is worked out only when an alternative costs more to install and less per year than
// alternative 1. Each block breaks one of these conditions, and the result is 0 with no message or
// error.
TEST(calculateCosts, PayOffIsZeroUnlessDearerToInstallAndCheaperToRun) {
    RecordingMessageBox msgs;
    {
        // Dearer per year: alternative 2 = alternative 1 with a higher energy price.
        ProjectRecord rec = testutil::comparativeExample();
        testutil::setExampleSystem(rec.syst(2));
        rec.syst(2).setAlternative(2);
        // Energy becomes 1800 * 0.9 = 1620 a year instead of 1080, so this alternative can never
        // earn anything back.
        rec.syst(2).setEnergyPrice(0.9);
        ASSERT_TRUE(calculateCosts(rec, msgs));
        EXPECT_GT(rec.alt(2).TotalCost(), rec.alt(1).TotalCost());
        EXPECT_EQ(rec.alt(2).PayOff(), 0);
    }
    {
        // Cheaper per year and cheaper to install.
        ProjectRecord rec = testutil::comparativeExample();
        testutil::setExampleSystem(rec.syst(2));
        rec.syst(2).setAlternative(2);
        rec.syst(2).setEnergyPrice(0.3);
        // 12000 + 4000 = 16000 to install, below the 17000 of alternative 1, so there is no extra
        // outlay to pay off.
        rec.syst(2).setCommon(4000);
        ASSERT_TRUE(calculateCosts(rec, msgs));
        EXPECT_LT(rec.alt(2).TotalCost(), rec.alt(1).TotalCost());
        EXPECT_EQ(rec.alt(2).PayOff(), 0);
    }
    EXPECT_TRUE(msgs.texts.isEmpty());
}

// False without a message means that the record's method is not the one calculated here, while a
// failed check returns false with a message. A caller has to look at the messages to tell the two
// apart.
TEST(calculateCosts, OtherCalcMethodIsNotCalculated) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setCalcMethod(2);
    const ProjectRecord before = rec;
    RecordingMessageBox msgs;
    EXPECT_FALSE(calculateCosts(rec, msgs));
    EXPECT_TRUE(msgs.texts.isEmpty());
    EXPECT_EQ(rec, before);
}

// A three-system normal calculation with every result marked, for the failure tests.
ProjectRecord threeSystems() {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(3);
    testutil::setExampleSystem(rec.syst(2));
    testutil::setExampleSystem(rec.syst(3));
    // The marking comes last, after the inputs of all three systems are in place. Tests then
    // change single inputs, which leaves the marks alone.
    markResults(rec);
    return rec;
}

// Systems are calculated one at a time and their fields written as each step finishes. A failed
// check in system 2 therefore leaves system 1 complete, system 2 filled up to the failing step and
// system 3 untouched; nothing is rolled back.
TEST(CalculateFailure, LampLifeZeroInSystemTwo) {
    ProjectRecord rec = threeSystems();
    rec.syst(2).setLampLife(0);
    RecordingMessageBox msgs;
    EXPECT_FALSE(calculateCosts(rec, msgs));
    EXPECT_EQ(msgs.texts, QStringList{QString::fromUtf8("Felaktig lamplivslängd angiven.")});
    expectRel(rec.syst(1).TotalCost(), 3346.4875499935601, 1e-9);
    const auto s = rec.syst(2);
    expectRel(s.InstallCost(), 12000);
    expectRel(s.AnnuityFactor(), 0.08 / (1 - std::pow(1.08, -20)));
    expectRel(s.CapitalCost(), 12000 * 0.08 / (1 - std::pow(1.08, -20)));
    expectRel(s.InstPower(), 900);
    expectRel(s.EnergyUse(), 1800);
    expectRel(s.EnergyCost(), 1080);
    EXPECT_EQ(s.LampCost(), 65); // work value: LampPrice + LampChange
    EXPECT_EQ(s.MaintCost(), kSentinel);
    EXPECT_EQ(s.TotalCost(), kSentinel);
    EXPECT_EQ(rec.syst(3).InstallCost(), kSentinel);
    EXPECT_EQ(rec.syst(3).TotalCost(), kSentinel);
}

TEST(CalculateFailure, RateCheckLeavesZeroFactor) {
    ProjectRecord rec = threeSystems();
    auto s = rec.syst(1);
    // 1 + r is 0.0001, and raised to 65535 it is far below the smallest double. The base is still
    // positive, so the logarithm exists and the case ends in the rate check with a message instead
    // of an error.
    s.setRate(-99.99); // (1 + r)^n underflows to exactly 0
    s.setWriteOff(65535);
    RecordingMessageBox msgs;
    EXPECT_FALSE(calculateCosts(rec, msgs));
    EXPECT_EQ(msgs.texts, QStringList{QString::fromUtf8("Felaktig ränta angiven.")});
    expectRel(s.InstallCost(), 17000);
    EXPECT_EQ(s.AnnuityFactor(), 0);
    EXPECT_EQ(s.CapitalCost(), kSentinel);
    EXPECT_EQ(s.InstPower(), kSentinel);
    EXPECT_EQ(rec.syst(2).InstallCost(), kSentinel);
}

TEST(CalculateFailure, MaintenanceCheckLeavesMaintCostAlone) {
    ProjectRecord rec = threeSystems();
    auto s = rec.syst(3);
    s.setMaintTermin(0);
    RecordingMessageBox msgs;
    EXPECT_FALSE(calculateCosts(rec, msgs));
    EXPECT_EQ(msgs.texts, QStringList{QString::fromUtf8("Felaktig tid för underhållsintervall.")});
    // System 2 lacks the common cost of 5000, so its capital cost is 5000 * 0.1018522088 = 509.26
    // lower, giving about 2837.23. The factor is rounded to ten decimals, which can shift the
    // result by 2.5e-7; hence the wider tolerance of 1e-9.
    expectRel(rec.syst(2).TotalCost(), 3346.4875499935601 - 5000 * 0.1018522088, 1e-9);
    expectRel(s.LampCost(), 260);
    EXPECT_EQ(s.MaintCost(), kSentinel);
    EXPECT_EQ(s.TotalCost(), kSentinel);
}

TEST(CalculateFailure, ChecksAreMadeInOrder) {
    // All three conditions in one system: the rate check comes first, then lamp life.
    ProjectRecord rec = threeSystems();
    auto s = rec.syst(1);
    // Lamp life and interval are both zero here, yet only the lamp life message appears: the
    // calculation stops at the first check that fails and shows one message.
    s.setLampLife(0);
    s.setMaintTermin(0);
    RecordingMessageBox msgs;
    EXPECT_FALSE(calculateCosts(rec, msgs));
    EXPECT_EQ(msgs.texts, QStringList{QString::fromUtf8("Felaktig lamplivslängd angiven.")});
}

// The totals are cleared and summed only after every system has passed its checks. A failure in
// the last system therefore keeps the old totals, although system 1 already has new results.
TEST(CalculateFailure, ComparativeFailureLeavesTotalsAlone) {
    ProjectRecord rec = testutil::comparativeExample();
    markResults(rec);
    rec.syst(2).setMaintTermin(0);
    RecordingMessageBox msgs;
    EXPECT_FALSE(calculateCosts(rec, msgs));
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(altUntouched(rec, k));
}

// Faults the calculation does not catch: the error and the fields written before it.
TEST(CalculateFault, RateZeroIsInvalidOperation) {
    ProjectRecord rec = threeSystems();
    auto s = rec.syst(2);
    // With a rate of 0 both r and 1 - 1/A are 0, and 0 / 0 is an invalid operation, not a division
    // by zero. The rate check does not catch this, so no message is shown.
    s.setRate(0);
    RecordingMessageBox msgs;
    EXPECT_THROW(calculateCosts(rec, msgs), InvalidOperation);
    EXPECT_TRUE(msgs.texts.isEmpty());
    expectRel(rec.syst(1).TotalCost(), 3346.4875499935601, 1e-9);
    expectRel(s.InstallCost(), 12000);
    EXPECT_EQ(s.AnnuityFactor(), 0); // 1 - 1/A with A = 1
    EXPECT_EQ(s.CapitalCost(), kSentinel);
}

// 1 + r is 0 at -100 and -0.5 at -150, and powerOf refuses both. The sum was already stored in
// AnnuityFactor, so that field holds a work value and not a factor when the error leaves the
// calculation.
TEST(CalculateFault, RateAtOrBelowMinusHundredHasNoLogarithm) {
    for (double rate : {-100.0, -150.0}) {
        SCOPED_TRACE(rate);
        ProjectRecord rec = threeSystems();
        auto s = rec.syst(1);
        s.setRate(rate);
        RecordingMessageBox msgs;
        EXPECT_THROW(calculateCosts(rec, msgs), InvalidOperation);
        expectRel(s.InstallCost(), 17000);
        EXPECT_EQ(s.AnnuityFactor(), 1 + rate / 100); // work value 1 + r
        EXPECT_EQ(s.CapitalCost(), kSentinel);
    }
}

TEST(CalculateFault, WriteOffZeroIsDivisionByZero) {
    ProjectRecord rec = threeSystems();
    auto s = rec.syst(1);
    // Any base to the power 0 is 1, so the divisor 1 - 1/A is 0 as with a zero rate. Here r is
    // 0.08, and a non-zero number over 0 gives the other error type.
    s.setWriteOff(0);
    RecordingMessageBox msgs;
    try {
        calculateCosts(rec, msgs);
        ADD_FAILURE() << "no fault";
    } catch (const DivisionByZero& e) {
        EXPECT_EQ(e.message(), "Floating point division by zero");
    }
    EXPECT_EQ(s.AnnuityFactor(), 0);
    EXPECT_EQ(s.CapitalCost(), kSentinel);
}

// With no burning hours the energy and lamp steps simply give 0. The first step to divide by the
// burning time is the maintenance rule, which needs the lamp life in years, so the error comes
// only there.
TEST(CalculateFault, BurningTimeZeroFailsInMaintenanceComparison) {
    ProjectRecord rec = threeSystems();
    auto s = rec.syst(1);
    s.setBurningTime(0);
    RecordingMessageBox msgs;
    EXPECT_THROW(calculateCosts(rec, msgs), DivisionByZero);
    EXPECT_EQ(s.EnergyUse(), 0);
    EXPECT_EQ(s.LampCost(), 0);
    EXPECT_EQ(s.MaintCost(), kSentinel);
    EXPECT_EQ(s.TotalCost(), kSentinel);
}

TEST(CalculateFault, EqualRunningCostsInPayOff) {
    // Alternative 2: the same running costs, dearer to install, cheaper capital (lower rate).
    ProjectRecord rec = testutil::comparativeExample();
    markResults(rec);
    testutil::setExampleSystem(rec.syst(2));
    rec.syst(2).setAlternative(2);
    rec.syst(2).setLumPrice(1100);
    // The lower rate brings the annuity factor over 20 years down from about 0.1019 to 0.0554.
    // That makes the alternative cheaper per year despite the higher luminaire price, without
    // touching its running costs, so the pay-off step goes on to divide by a saving of 0.
    rec.syst(2).setRate(1);
    RecordingMessageBox msgs;
    EXPECT_THROW(calculateCosts(rec, msgs), DivisionByZero);
    // These two conditions open the pay-off step. Asserting them shows that the error came from
    // the division there and not from an earlier step.
    ASSERT_GT(rec.alt(2).InstallCost(), rec.alt(1).InstallCost());
    ASSERT_LT(rec.alt(2).TotalCost(), rec.alt(1).TotalCost());
    EXPECT_EQ(rec.alt(2).PayOff(), 0); // cleared by the totals step, not yet written
    EXPECT_EQ(rec.alt(3).TotalCost(), 0);
}

TEST(CalculateFault, SevenSystemsCalculateSixThenRangeError) {
    ProjectRecord rec = threeSystems();
    rec.header().setSystNo(7);
    // Systems 4 to 6 need valid inputs, or one of them would stop the calculation before it
    // reaches the seventh, which has no place in the record.
    for (int i = 4; i <= 6; ++i)
        testutil::setExampleSystem(rec.syst(i));
    RecordingMessageBox msgs;
    try {
        calculateCosts(rec, msgs);
        ADD_FAILURE() << "no fault";
    } catch (const RangeError& e) {
        EXPECT_EQ(e.message(), "Range check error");
    }
    expectRel(rec.syst(6).TotalCost(), 3346.4875499935601 - 5000 * 0.1018522088, 1e-9);
}

TEST(CalculateFault, AlternativeCounterPastSix) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(6);
    rec.header().setAltNo(6);
    for (int i = 1; i <= 6; ++i) {
        testutil::setExampleSystem(rec.syst(i));
        // The counter starts at 1 and system 1 already names 2, so totals 1 get no system and stay
        // at the cleared 0. Systems 1 to 5 go to totals 2 to 6, and system 6 asks for a seventh.
        rec.syst(i).setAlternative(i + 1); // the counter reaches 7 at system 6
    }
    markResults(rec);
    RecordingMessageBox msgs;
    EXPECT_THROW(calculateCosts(rec, msgs), RangeError);
    EXPECT_EQ(rec.alt(1).TotalCost(), 0);
    expectRel(rec.alt(2).TotalCost(), rec.syst(1).TotalCost());
    expectRel(rec.alt(6).TotalCost(), rec.syst(5).TotalCost());
    // This is the cleared value: the error comes while the totals are being summed, before any
    // pay-off is worked out.
    EXPECT_EQ(rec.alt(2).PayOff(), 0);
}

TEST(CalculateFault, SevenAlternativesPayOffThenRangeError) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(6);
    rec.header().setAltNo(7);
    for (int i = 1; i <= 6; ++i) {
        testutil::setExampleSystem(rec.syst(i));
        rec.syst(i).setAlternative(i);
        // Every step adds 100 per luminaire, 1000 for ten, and so about 102 a year in capital
        // cost. The energy price falls by 0.08 per step, which saves 1800 * 0.08 = 144 a year, so
        // each alternative stays cheaper per year than the first.
        rec.syst(i).setLumPrice(1000 + 100 * i);    // dearer to install...
        rec.syst(i).setEnergyPrice(0.6 - 0.08 * i); // ...cheaper to run
    }
    markResults(rec);
    RecordingMessageBox msgs;
    EXPECT_THROW(calculateCosts(rec, msgs), RangeError);
    for (int k = 2; k <= 6; ++k) {
        const auto a1 = rec.alt(1);
        const auto ak = rec.alt(k);
        // Lamp and maintenance costs are the same in all six, so the energy difference alone is
        // the yearly saving. For alternative 2 this is 1000 / 144, about 6.94 years. The pay-offs
        // written before the error at the seventh alternative remain in the record.
        expectRel(ak.PayOff(),
                  (ak.InstallCost() - a1.InstallCost()) / (a1.EnergyCost() - ak.EnergyCost()),
                  1e-9);
    }
}

// Counts below 1 are refused before the first write, so the record stays equal to its copy. Counts
// that are too high behave differently: they fail only when the seventh item is reached, with
// earlier results already written.
TEST(CalculateFault, NoSystemsOrNoAlternativesIsRangeErrorAndTouchesNothing) {
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {1, 0}, {2, -1}};
    for (const auto& [systNo, altNo] : cases) {
        SCOPED_TRACE(testing::Message() << systNo << " " << altNo);
        ProjectRecord rec = threeSystems();
        rec.header().setSystNo(systNo);
        rec.header().setAltNo(altNo);
        const ProjectRecord before = rec;
        RecordingMessageBox msgs;
        EXPECT_THROW(calculateCosts(rec, msgs), RangeError);
        EXPECT_EQ(rec, before);
    }
}

} // namespace
