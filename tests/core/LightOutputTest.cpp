// SPDX-License-Identifier: GPL-3.0-or-later
// Equal light: a system's flux from a light source and its luminaire or from a luminaire as a
// whole, and a unit's flux, efficacy and cost per unit of light worked by hand.
#include "core/LightOutput.h"
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "platform/testing/Doubles.h"

using namespace lumora;

namespace {

// Builds two systems whose figures differ in every factor of the light sum. System 2 has half the
// luminaires of system 1, so 450 W against 900 W. The costs are calculated before the record is
// returned, because the unit test reads TotalCost() from it.
ProjectRecord twoSystems() {
    ProjectRecord rec = testutil::exampleProject(); // 10 luminaires of 2 lamps, 900 W, 2000 h
    rec.header().setSystNo(2);
    testutil::setExampleSystem(rec.syst(2));
    rec.syst(2).setLumNo(5);
    rec.syst(2).setBurningTime(4000);
    rec.syst(2).setSaveFactor(0.5);
    platform::testing::RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs));
    return rec;
}

TEST(LightOutput, SystemFluxFromLightSourceOrLuminaire) {
    const ProjectRecord rec = twoSystems();
    // LightInput holds the light source flux, the output ratio in percent and the flux of a whole
    // luminaire, in that order. The first row gives 10 * 2 * 3350 * 0.8 = 53 600 lm.
    const struct {
        const char* what;
        std::optional<LightInput> light;
        std::optional<double> flux;
    } cases[] = {
        {"light source and ratio", LightInput{3350.0, 80.0, {}}, 10 * 2 * 3350 * 0.8},
        {"ratio not given is 100 %", LightInput{3350.0, {}, {}}, 10 * 2 * 3350.0},
        {"luminaire as a whole", LightInput{{}, {}, 4200.0}, 10 * 4200.0},
        {"luminaire flux wins", LightInput{3350.0, 80.0, 4200.0}, 10 * 4200.0},
        {"a ratio alone is no flux", LightInput{{}, 80.0, {}}, std::nullopt},
        {"no light data", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares optionals, so a missing flux must be empty and not 0.
        EXPECT_EQ(systemFlux(rec, 1, c.light), c.flux);
    }
}

TEST(LightOutput, UnitFiguresWorkedByHand) {
    const ProjectRecord rec = twoSystems();
    ProjectData data;
    data.setLight(1, LightInput{3000.0, 90.0, {}}); // 10 * 2 * 2700 = 54 000 lm
    data.setLight(2, LightInput{{}, {}, 5000.0});   // 5 * 5000 = 25 000 lm
    const int systems[] = {1, 2};
    const UnitLight u = unitLight(rec, data, systems);
    // Stops here when the flux is missing, since the next lines dereference it.
    ASSERT_TRUE(u.flux);
    EXPECT_DOUBLE_EQ(*u.flux, 79000);
    // Total flux over total power: 79 000 / 1350 = 58.5 lm/W. Averaging the systems' own 60 and
    // 55.6 would give 57.8. The saving factor lowers the light over a year but not this power.
    EXPECT_DOUBLE_EQ(*u.efficacy, 79000 / (900 + 450.0));
    // 54 000 lm * 2000 h + 25 000 lm * 4000 h * 0.5 = 158 Mlmh a year.
    const double cost = rec.syst(1).TotalCost() + rec.syst(2).TotalCost();
    EXPECT_DOUBLE_EQ(*u.costPerMlmh, cost / 158);

    const int first[] = {1};
    const UnitLight one = unitLight(rec, data, first);
    // The second argument is the 100 %, so the result is about 146 %.
    EXPECT_DOUBLE_EQ(*fluxRelative(u, one), 79000 / 54000.0 * 100);

    data.setLight(2, std::nullopt); // a system without light data: the unit has none
    const UnitLight none = unitLight(rec, data, systems);
    // A sum over system 1 alone would pass for the unit's full light, so all three figures are
    // empty.
    EXPECT_FALSE(none.flux || none.efficacy || none.costPerMlmh);
    EXPECT_FALSE(fluxRelative(none, one));
}

TEST(LightOutput, LightDataReadsBackFromTheBlock) {
    ProjectData data;
    data.setLight(1, LightInput{3350.0, 85.5, {}});
    data.setLight(2, LightInput{{}, {}, 4100.0});
    const DataBlockReading r = readDataBlock(dataBlockBytes(data), 2);
    ASSERT_EQ(r.kind, DataBlockReading::Kind::Read) << r.reason.toStdString();
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(r.data.light(1), (LightInput{3350.0, 85.5, {}}));
    EXPECT_EQ(r.data.light(2), (LightInput{{}, {}, 4100.0}));
    for (const char* bad : {R"({"systems": [{"system": 1, "lightOutputRatio": 0}]})",
                            R"({"systems": [{"system": 1, "lightOutputRatio": 101}]})",
                            R"({"systems": [{"system": 1, "lightSourceFlux": -5}]})",
                            R"({"systems": [{"system": 1, "luminaireFlux": "4100"}]})"}) {
        SCOPED_TRACE(bad);
        const QByteArray json(bad);
        // The checksum is right for each bad text, so a refusal comes from the value itself. It
        // covers the JSON alone, as eight upper-case hex digits; the padding restores leading
        // zeros that number() drops.
        const QByteArray block =
            "LUMORA-DATA 1\n" + json + "\nCRC32 " +
            QByteArray::number(crc32Of(json), 16).toUpper().rightJustified(8, '0') + '\n';
        EXPECT_EQ(readDataBlock(block, 2).kind, DataBlockReading::Kind::Damaged);
    }
}

} // namespace
