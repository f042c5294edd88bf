// SPDX-License-Identifier: GPL-3.0-or-later
// The overview's light and energy per square metre: LED retrofit tubes that give a quarter less
// light than the luminaires they are compared with, alternatives without light data, and a
// school of three classrooms and a corridor checked against the criteria.
#include "core/OverviewOutputs.h"
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "platform/testing/Doubles.h"

using namespace lumora;

namespace {

ProjectRecord calculated(ProjectRecord rec) {
    platform::testing::RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs));
    return rec;
}

// Alternative 1 new luminaires with two T8 tubes of 3350 lm at 85 %; alternative 2 LED retrofit
// tubes in the old luminaires, 2000 lm at 85 %: 24 % less light (two a luminaire in both).
ProjectRecord retrofitComparison(ProjectData& data) {
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(2).setLampNo(2);
    data.setLight(1, LightInput{3350.0, 85.0, {}});
    data.setLight(2, LightInput{2546.0, 85.0, {}});
    return calculated(rec);
}

TEST(OverviewOutputs, LessLightIsSaidAndEveryUnitHasItsLightFigures) {
    ProjectData data;
    const ProjectRecord rec = retrofitComparison(data);
    const OverviewOutputs o = calculateOverviewOutputs(rec, data);
    ASSERT_EQ(o.units.size(), 2u);
    EXPECT_TRUE(o.lightCompared);
    const double flux1 = 10 * 2 * 3350 * 0.85;
    EXPECT_DOUBLE_EQ(*o.units[0].light.flux, flux1);
    EXPECT_DOUBLE_EQ(*o.units[0].light.efficacy, flux1 / rec.syst(1).InstPower());
    EXPECT_FALSE(o.units[0].fluxRelative);
    EXPECT_NEAR(*o.units[1].fluxRelative, 2546.0 / 3350 * 100, 1e-9); // 76 %
    EXPECT_EQ(lightSentences(o),
              std::vector<QString>{"Alternativ 2 ger 24 % mindre ljusflöde än alternativ 1; "
                                   "jämförelsen gäller inte samma ljus."});
    // The unit's yearly cost over its light: lumen-hours at its own hours and saving.
    const auto s2 = rec.syst(2);
    const double mlmh = *o.units[1].light.flux * s2.BurningTime() * (1 - s2.SaveFactor()) / 1e6;
    EXPECT_DOUBLE_EQ(*o.units[1].light.costPerMlmh, s2.TotalCost() / mlmh);
}

TEST(OverviewOutputs, TenPercentLessIsStillLikeForLike) {
    ProjectData data;
    ProjectRecord rec = retrofitComparison(data);
    data.setLight(2, LightInput{3015.0, 85.0, {}}); // exactly 90 %
    const OverviewOutputs o = calculateOverviewOutputs(rec, data);
    EXPECT_TRUE(lightSentences(o).empty());
}

TEST(OverviewOutputs, WithoutLightDataTheLightIsNotCompared) {
    ProjectData data;
    const ProjectRecord rec = retrofitComparison(data);
    data.setLight(2, std::nullopt);
    const OverviewOutputs o = calculateOverviewOutputs(rec, data);
    EXPECT_FALSE(o.lightCompared);
    EXPECT_FALSE(o.units[1].light.flux);
    EXPECT_EQ(lightSentences(o),
              std::vector<QString>{"Ljusflödet jämförs inte: ljusdata saknas för något "
                                   "alternativ."});
    EXPECT_FALSE(o.lowestCostPerLight);
}

TEST(OverviewOutputs, LowestCostPerLightIsNamedWhenItIsAnotherAlternative) {
    ProjectData data;
    const ProjectRecord rec = retrofitComparison(data);
    const OverviewOutputs o = calculateOverviewOutputs(rec, data);
    ASSERT_TRUE(o.lowestCostPerLight);
    const int other = *o.lowestCostPerLight == 1 ? 2 : 1;
    EXPECT_EQ(lowestCostPerLightSentence(o, other),
              QStringLiteral("Lägst kostnad per ljusmängd har alternativ %1.")
                  .arg(*o.lowestCostPerLight));
    EXPECT_TRUE(lowestCostPerLightSentence(o, *o.lowestCostPerLight).isEmpty());
}

// Three classrooms and a corridor of a school, presence control and standby power: each room
// against its limit at the school's 2000 h, and the school against 13,0 kWh/m²/år.
TEST(OverviewOutputs, SchoolOfThreeClassroomsAndACorridor) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(4);
    for (int i = 1; i <= 4; ++i) {
        testutil::setExampleSystem(rec.syst(i));
        rec.syst(i).setSaveFactor(0.25);
    }
    rec.syst(4).setLumNo(4);
    rec = calculated(rec);
    ProjectData data;
    const RoomInput classroom{"SKOLOR", "Klassrum", "presence", 60.0, 0.3, 0.0};
    for (int i = 1; i <= 3; ++i)
        data.setRoom(i, classroom);
    data.setRoom(4, RoomInput{"SKOLOR", "Korridor", "presence", 40.0, 0.3, 1.0});
    data.setBuildingKind(QStringLiteral("skola"));
    const OverviewOutputs o = calculateOverviewOutputs(rec, data);
    EXPECT_TRUE(o.anyArea);
    ASSERT_EQ(checkedRooms(o).size(), 4u);
    for (const SystemLeni& room : checkedRooms(o)) {
        const auto s = rec.syst(room.system);
        const double lighting = s.EnergyUse();
        const double parasitic = (room.room->standbyPower.value_or(0) * (8760 - s.BurningTime()) +
                                  room.room->emergencyPower.value_or(0) * 8760) *
                                 s.LumNo() / 1000;
        EXPECT_DOUBLE_EQ(*room.leni, (lighting + parasitic) / *room.area);
        EXPECT_EQ(room.limit, room.system < 4 ? 15.0 : 7.0);
        EXPECT_EQ(*room.meets, *room.leniAtCriterionHours <= *room.limit);
    }
    ASSERT_TRUE(o.total && o.total->building);
    EXPECT_EQ(o.total->building->limit, 13.0);
    double energy = 0;
    for (const SystemLeni& s : o.systems)
        energy += s.lightingEnergy + s.parasiticEnergy;
    EXPECT_DOUBLE_EQ(o.total->building->leni, energy / 220);
    EXPECT_DOUBLE_EQ(*o.total->leni, energy / 220);
    EXPECT_DOUBLE_EQ(*o.units[0].leni, *o.systems[0].leni);
    EXPECT_FALSE(o.units[0].building); // a system of a normal project is no building
}

TEST(OverviewOutputs, AreaMissingForOneSystemLeavesTheUnitWithoutLeni) {
    ProjectData data;
    ProjectRecord rec = retrofitComparison(data);
    data.setRoom(1, RoomInput{{}, {}, {}, 50.0, {}, {}});
    const OverviewOutputs o = calculateOverviewOutputs(rec, data);
    EXPECT_TRUE(o.anyArea);
    EXPECT_TRUE(o.units[0].leni);
    EXPECT_FALSE(o.units[1].leni);
    EXPECT_FALSE(o.units[0].building); // no building kind named
    EXPECT_TRUE(checkedRooms(o).empty());
}

} // namespace
