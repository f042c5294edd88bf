// SPDX-License-Identifier: GPL-3.0-or-later
// The client's overview: figures of hand-checked projects, the pay-off verdicts in the
// calculation's order, the lowest life-cycle cost and the assumptions.
#include "core/Overview.h"
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "platform/testing/Doubles.h"

#include <functional>

using namespace lumora;
using lumora::platform::testing::RecordingMessageBox;

namespace {

ProjectRecord calculated(ProjectRecord rec) {
    RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs)) << msgs.texts.join(' ').toStdString();
    return rec;
}

const LifeCycleOptions kTwentyYears{20, 0, std::nullopt};

TEST(Overview, WorkedComparisonByHand) {
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(1).setAltName(QStringLiteral("Befintlig"));
    rec.syst(2).setAltName(QStringLiteral("LED"));
    rec = calculated(rec);
    const Overview o = calculateOverview(rec, {20, 0, 0.05});
    ASSERT_TRUE(o.comparative);
    ASSERT_EQ(o.units.size(), 2u);
    EXPECT_FALSE(o.total);
    EXPECT_EQ(o.units[0].name, QStringLiteral("Alternativ 1: Befintlig"));
    EXPECT_EQ(o.units[1].name, QStringLiteral("Alternativ 2: LED"));
    // 10 x (1000 + 200) + 5000 and 10 x (1500 + 200) + 6000.
    EXPECT_DOUBLE_EQ(o.units[0].investment, 17000);
    EXPECT_DOUBLE_EQ(o.units[1].investment, 23000);
    // Energy 1800 kWh x 0.6 kr, light sources 2000 h x 65 kr / 10000 h x 20, cleaning
    // 10 x 75 x 12 / 24 less 20 changes of 2000 x 25 / 10000 kr: 1080 + 260 + 275.
    EXPECT_DOUBLE_EQ(o.units[0].runningCost, 1615);
    // 0.7 x 2000 h x 310 W = 434 kWh x 0.6; 2000 x 85 / 20000 x 10; 375 - 10 x 2.5.
    EXPECT_NEAR(o.units[1].runningCost, 260.4 + 85 + 350, 1e-9);
    EXPECT_DOUBLE_EQ(o.units[0].energyUse, 1800);
    EXPECT_NEAR(o.units[1].energyUse, 434, 1e-9);
    EXPECT_EQ(o.units[0].yearlyCost, rec.alt(1).TotalCost());
    EXPECT_NEAR(o.units[0].co2PerYear.value(), 0.09, 1e-12); // 1800 kWh x 0.05 kg

    ASSERT_EQ(o.comparisons.size(), 1u);
    const OverviewComparison& c = o.comparisons[0];
    EXPECT_EQ(c.alternative, 2);
    EXPECT_DOUBLE_EQ(c.extraInvestment, 6000);
    EXPECT_NEAR(c.runningSaving, 919.6, 1e-9);
    EXPECT_NEAR(c.energySaving, 1366, 1e-9);
    EXPECT_NEAR(c.energySavingPercent.value(), 100 * 1366.0 / 1800, 1e-9);
    EXPECT_EQ(c.payOffVerdict, PayOffVerdict::Years);
    EXPECT_NEAR(c.payOff.value(), 6000 / 919.6, 1e-9);
    EXPECT_EQ(payOffText(c), QStringLiteral("6,5\u00a0år"));
    EXPECT_EQ(c.discountedPaybackVerdict, DiscountedPaybackVerdict::Years);
    EXPECT_NEAR(c.discountedPayback.value(), 9.5995, 1e-4);
    EXPECT_TRUE(c.irr);
    EXPECT_DOUBLE_EQ(c.deltaLcc, o.units[1].lcc - o.units[0].lcc);
    EXPECT_NEAR(c.co2Saving.value(), 1366 * 0.05 / 1000 * 20, 1e-12);

    // Alternative 2 has the lower LCC: named, with how much lower, in kr.
    EXPECT_EQ(o.lowestLcc, 2);
    EXPECT_EQ(lowestLccSentence(o),
              QStringLiteral("Lägst livscykelkostnad över 20 år har Alternativ 2: LED, %1 lägre "
                             "än alternativ 1.")
                  .arg(clientFigure(-c.deltaLcc, ClientUnit::Kronor)));
}

// Alternative 2 changed from the worked one to reach each verdict of the pay-off, and of the
// discounted pay-back over 20 years.
struct VerdictCase {
    const char* name;
    std::function<void(SystemRecordRef)> change;
    PayOffVerdict payOff;
    DiscountedPaybackVerdict discounted;
};

TEST(Overview, PayOffVerdictsInTheCalculationsOrder) {
    const VerdictCase cases[] = {
        // Dearer to install, cheaper to run: both pay-offs in years.
        {"years", [](SystemRecordRef) {}, PayOffVerdict::Years, DiscountedPaybackVerdict::Years},
        // The same system at a higher price: dearer every year, never paid back.
        {"never",
         [](SystemRecordRef s) {
             testutil::setExampleSystem(s);
             s.setAlternative(2);
             s.setLumPrice(2000);
         },
         PayOffVerdict::Never, DiscountedPaybackVerdict::Never},
        // Cheaper per year and cheaper to install.
        {"immediate",
         [](SystemRecordRef s) {
             s.setLumPrice(800);
             s.setCommon(5000);
         },
         PayOffVerdict::Immediate, DiscountedPaybackVerdict::Immediate},
        // Cheaper per year only by its longer write-off period; dearer to install and to run:
        // the calculation's pay-off is below 0. Its residual value at 20 years repays it.
        {"none",
         [](SystemRecordRef s) {
             testutil::setExampleSystem(s);
             s.setAlternative(2);
             s.setLumPrice(1100);
             s.setWriteOff(40);
             s.setEnergyPrice(0.61);
         },
         PayOffVerdict::None, DiscountedPaybackVerdict::Years},
        // As costly as alternative 1 per year: "not cheaper" comes first.
        {"equal",
         [](SystemRecordRef s) {
             testutil::setExampleSystem(s);
             s.setAlternative(2);
             s.setCommon(5000);
         },
         PayOffVerdict::Never, DiscountedPaybackVerdict::Immediate},
    };
    for (const VerdictCase& vc : cases) {
        SCOPED_TRACE(vc.name);
        ProjectRecord rec = testutil::comparativeExample();
        vc.change(rec.syst(2));
        rec = calculated(rec);
        const OverviewComparison c = calculateOverview(rec, kTwentyYears).comparisons.at(0);
        EXPECT_EQ(c.payOffVerdict, vc.payOff);
        EXPECT_EQ(c.payOff.has_value(), vc.payOff == PayOffVerdict::Years);
        EXPECT_EQ(c.discountedPaybackVerdict, vc.discounted);
        EXPECT_EQ(c.discountedPayback.has_value(),
                  vc.discounted == DiscountedPaybackVerdict::Years);
    }
}

TEST(Overview, CheaperToInstallButDearerToRunIsOvertakenNotPaidOffAtOnce) {
    // Keeping the old luminaires costs nothing at year 0 and is dearer from 8.8 years on: not
    // "Lönsam direkt", and its saving at year 0 is a loan, not an investment with a return.
    const ProjectRecord rec = calculated(testutil::ledRenewalExample());
    const Overview o = calculateOverview(rec, {15, 0, std::nullopt});
    const OverviewComparison& c = o.comparisons.at(0);
    EXPECT_DOUBLE_EQ(c.extraInvestment, -400000);
    EXPECT_DOUBLE_EQ(c.runningSaving, -60000);
    EXPECT_EQ(c.payOffVerdict, PayOffVerdict::Never);
    EXPECT_EQ(c.discountedPaybackVerdict, DiscountedPaybackVerdict::Overtaken);
    EXPECT_FALSE(c.discountedPayback);
    // 400 000 kr less at year 0, 60 000 kr a year more at 6 %: -27 410.83 after 8 years,
    // +8 103.69 after 9.
    EXPECT_NEAR(c.dearerAfter.value(), 8 + 27410.83 / (27410.83 + 8103.69), 1e-4);
    EXPECT_EQ(discountedPaybackText(c, 15), QStringLiteral("Dyrare efter 8,8\u00a0år"));
    EXPECT_STREQ(discountedPaybackVerdictName(c.discountedPaybackVerdict), "overtaken");
    EXPECT_FALSE(c.irr);
    EXPECT_EQ(clientFigure(c.deltaLcc, ClientUnit::Kronor), QStringLiteral("182\u00a0735\u00a0kr"));
    EXPECT_EQ(o.lowestLcc, 1);
    EXPECT_TRUE(o.differingTerms.empty());
}

TEST(Overview, DifferingEnergyPricesAndBurningTimesAreNamed) {
    // Three alternatives, the third left at other terms; values in the order systems have them.
    ProjectRecord rec = testutil::comparativeExample();
    rec.header().setSystNo(4);
    rec.header().setAltNo(3);
    rec.syst(1).setEnergyPrice(1.5);
    rec.syst(2).setEnergyPrice(1.5);
    testutil::setExampleSystem(rec.syst(3));
    rec.syst(3).setAlternative(3);
    rec.syst(3).setEnergyPrice(2);
    testutil::setExampleSystem(rec.syst(4));
    rec.syst(4).setAlternative(3);
    rec.syst(4).setEnergyPrice(2);
    rec.syst(1).setBurningTime(2800);
    rec.syst(2).setBurningTime(2800);
    rec.syst(3).setBurningTime(2800);
    rec.syst(4).setBurningTime(4000);
    rec = calculated(rec);
    const Overview o = calculateOverview(rec, kTwentyYears);
    ASSERT_EQ(o.differingTerms.size(), 2u);
    EXPECT_EQ(o.differingTerms[0].term, OverviewTerm::EnergyPrice);
    EXPECT_EQ(differingTermSentence(o.differingTerms[0]),
              QString::fromUtf16(u"Alternativen räknas med olika elpris: 1,50\u00a0kr/kWh "
                                 u"(alternativ 1 och 2), 2,00\u00a0kr/kWh (alternativ 3)."));
    EXPECT_EQ(differingTermSentence(o.differingTerms[1]),
              QString::fromUtf16(u"Alternativen räknas med olika drifttid: 2\u00a0800\u00a0h/år "
                                 u"(alternativ 1, 2 och 3), 4\u00a0000\u00a0h/år (alternativ 3)."));

    // One price, and the same two burning times in every alternative: nothing to say.
    rec.header().setSystNo(6);
    const int alternativeOf[] = {1, 1, 2, 2, 3, 3};
    const double timeOf[] = {2800, 4000, 4000, 2800, 2800, 4000};
    for (int i = 1; i <= 6; ++i) {
        testutil::setExampleSystem(rec.syst(i));
        rec.syst(i).setAlternative(alternativeOf[i - 1]);
        rec.syst(i).setBurningTime(timeOf[i - 1]);
    }
    rec = calculated(rec);
    EXPECT_TRUE(calculateOverview(rec, kTwentyYears).differingTerms.empty());
    // A normal project has nothing to compare.
    EXPECT_TRUE(calculateOverview(calculated(testutil::exampleProject()), kTwentyYears)
                    .differingTerms.empty());
}

TEST(Overview, VerdictWordsAndNames) {
    OverviewComparison c;
    const struct {
        PayOffVerdict verdict;
        const char* name;
        const char* text;
    } payOff[] = {{PayOffVerdict::Never, "never", "Betalar sig inte"},
                  {PayOffVerdict::Immediate, "immediate", "Lönsam direkt"},
                  {PayOffVerdict::None, "none", "Ingen återbetalningstid"}};
    for (const auto& p : payOff) {
        c.payOffVerdict = p.verdict;
        EXPECT_STREQ(payOffVerdictName(p.verdict), p.name);
        EXPECT_EQ(payOffText(c), QString::fromUtf8(p.text));
    }
    c.discountedPaybackVerdict = DiscountedPaybackVerdict::Never;
    EXPECT_EQ(discountedPaybackText(c, 25), QStringLiteral("Inte inom 25 år"));
    c.discountedPaybackVerdict = DiscountedPaybackVerdict::Immediate;
    EXPECT_EQ(discountedPaybackText(c, 25), QStringLiteral("Lönsam direkt"));
}

TEST(Overview, ThreeAlternativesWithTheReferenceLowest) {
    // Alternative 2 is dearer in every way, alternative 3 the reference's copy: the reference
    // has the lowest LCC, and on the tie with alternative 3 the lower number wins.
    ProjectRecord rec = testutil::comparativeExample();
    rec.header().setSystNo(3);
    rec.header().setAltNo(3);
    testutil::setExampleSystem(rec.syst(2));
    rec.syst(2).setAlternative(2);
    rec.syst(2).setLumPrice(2000);
    testutil::setExampleSystem(rec.syst(3));
    rec.syst(3).setAlternative(3);
    rec.syst(3).setAltName(QStringLiteral("Kopia"));
    rec = calculated(rec);
    const Overview o = calculateOverview(rec, kTwentyYears);
    ASSERT_EQ(o.units.size(), 3u);
    ASSERT_EQ(o.comparisons.size(), 2u);
    EXPECT_EQ(o.comparisons[1].alternative, 3);
    EXPECT_EQ(o.comparisons[1].energySavingPercent, 0.0);
    EXPECT_FALSE(o.comparisons[0].co2Saving); // no emission factor
    EXPECT_EQ(o.lowestLcc, 1);
    EXPECT_EQ(lowestLccSentence(o),
              QStringLiteral("Lägst livscykelkostnad över 20 år har Alternativ 1, referensen."));
}

TEST(Overview, ANormalProjectAddsItsTotalAndHasNoComparison) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(2);
    rec.syst(1).setDescr(QStringLiteral("Kontor"));
    testutil::setExampleSystem(rec.syst(2));
    rec.syst(2).setCommon(0);
    rec.syst(2).setRate(6.5);
    rec.syst(2).setWriteOff(15);
    rec.syst(2).setEnergyPrice(1.6);
    rec = calculated(rec);
    const Overview o = calculateOverview(rec, {25, 2, 0.04});
    ASSERT_FALSE(o.comparative);
    ASSERT_EQ(o.units.size(), 2u);
    EXPECT_EQ(o.units[0].name, QStringLiteral("System 1: Kontor"));
    EXPECT_EQ(o.units[1].name, QStringLiteral("System 2"));
    EXPECT_DOUBLE_EQ(o.units[0].investment, 17000); // the common cost on system 1 only
    EXPECT_DOUBLE_EQ(o.units[1].investment, 12000);
    ASSERT_TRUE(o.total);
    EXPECT_EQ(o.total->name, QStringLiteral("Totalt"));
    EXPECT_DOUBLE_EQ(o.total->investment, 29000);
    EXPECT_DOUBLE_EQ(o.total->energyUse, 3600);
    EXPECT_EQ(o.total->yearlyCost, rec.syst(1).TotalCost() + rec.syst(2).TotalCost());
    EXPECT_EQ(o.total->lcc, o.units[0].lcc + o.units[1].lcc);
    EXPECT_NEAR(o.total->co2PerYear.value(), 3600 * 0.04 / 1000, 1e-12);
    EXPECT_TRUE(o.comparisons.empty());
    EXPECT_FALSE(o.lowestLcc);
    EXPECT_TRUE(lowestLccSentence(o).isEmpty());

    // The assumptions: one value where the systems agree, their range where they do not.
    const std::vector<OverviewLine> lines = assumptionLines(o.assumptions);
    QStringList shown;
    for (const OverviewLine& l : lines)
        shown << l.label + QStringLiteral(": ") + l.value;
    EXPECT_EQ(shown.join(u'\n'), QString::fromUtf16(u"Tid som kalkylen omfattar: 25\u00a0år\n"
                                                    u"Årlig energiprisökning: 2,0\u00a0%\n"
                                                    u"Kalkylränta: 6,5–8,0\u00a0%\n"
                                                    u"Avskrivningstid: 15–20\u00a0år\n"
                                                    u"Elpris: 0,60–1,60\u00a0kr/kWh\n"
                                                    u"Drifttid: 2\u00a0000\u00a0h/år\n"
                                                    u"Beräkningsfaktor för klimatpåverkan: "
                                                    u"0,040\u00a0kg CO₂-ekv/kWh"));
}

TEST(Overview, AgreesWithTheLifeCycleCalculation) {
    // The overview's life-cycle figures are calculateLifeCycle's, unit by unit.
    const ProjectRecord rec = calculated(testutil::comparativeExample());
    const LifeCycleOptions options{30, 3, 0.1};
    const Overview o = calculateOverview(rec, options);
    const LifeCycleResult lc = calculateLifeCycle(rec, options);
    for (std::size_t i = 0; i < lc.units.size(); ++i) {
        EXPECT_EQ(o.units[i].lcc, lc.units[i].figures.lcc);
        EXPECT_EQ(o.units[i].eac, lc.units[i].figures.eac);
        EXPECT_EQ(o.units[i].co2Total, lc.units[i].co2Total);
    }
    EXPECT_EQ(o.comparisons[0].irr, lc.comparisons[0].irr);
    EXPECT_EQ(o.assumptions.years, 30);
    EXPECT_EQ(o.assumptions.escalation, 3);
}

} // namespace
