// SPDX-License-Identifier: GPL-3.0-or-later
// Energy per square metre: a hand-worked classroom, the criterion's utilisation time, several
// rooms together and the building check; the criterion's table as the project stores it.
#include "core/Leni.h"
#include "CoreTestUtil.h"
#include "core/CostCalculation.h"
#include "platform/testing/Doubles.h"

using namespace lumora;

namespace {

// Ten luminaires of one 30 W lamp, a fifth saved by the controls.
void setClassroom(SystemRecordRef s, int burningTime) {
    testutil::setExampleSystem(s);
    s.setLampNo(1);
    s.setLampPower(30);
    s.setBallast(0);
    s.setSaveFactor(0.2);
    s.setBurningTime(std::uint16_t(burningTime));
}

ProjectRecord school(int systems, int burningTime) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(systems);
    for (int i = 1; i <= systems; ++i)
        setClassroom(rec.syst(i), burningTime);
    platform::testing::RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs));
    return rec;
}

const RoomInput kClassroom{"SKOLOR", "Klassrum", "presence", 60.0, 0.5, 1.0};

TEST(Leni, ClassroomWorkedByHand) {
    const ProjectRecord rec = school(1, 2000);
    const SystemLeni f = systemLeni(rec, 1, kClassroom);
    // W_L = 0.8 * 2000 h * 300 W = 480 kWh; W_P = (0.5 W * 6760 h + 1 W * 8760 h) * 10 = 121.4 kWh.
    EXPECT_DOUBLE_EQ(f.lightingEnergy, 480);
    EXPECT_DOUBLE_EQ(f.parasiticEnergy, 121.4);
    EXPECT_DOUBLE_EQ(*f.leni, 601.4 / 60);
    // The school's 2000 h are the criterion's: the same figure, against 15 for presence control.
    EXPECT_DOUBLE_EQ(*f.leniAtCriterionHours, *f.leni);
    EXPECT_EQ(f.limit, 15.0);
    EXPECT_EQ(f.meets, true);
}

TEST(Leni, OtherBurningTimeIsCheckedAtTheCriterionsTime) {
    const ProjectRecord rec = school(1, 2500);
    const SystemLeni f = systemLeni(rec, 1, kClassroom);
    // Own hours: W_L = 600, W_P = (0.5 * 6260 + 8760) * 10 / 1000 = 118.9.
    EXPECT_DOUBLE_EQ(*f.leni, 718.9 / 60);
    // At 2000 h: W_L scaled to 480, W_P over 6760 off hours as above.
    EXPECT_DOUBLE_EQ(*f.leniAtCriterionHours, 601.4 / 60);
}

TEST(Leni, LimitFollowsTheControlAndAMissingPartLeavesNoCheck) {
    const ProjectRecord rec = school(1, 2000);
    const struct {
        const char* what;
        RoomInput room;
        std::optional<double> limit;
        bool hasLeni;
    } cases[] = {
        {"manual", {"SKOLOR", "Klassrum", "manual", 60.0, {}, {}}, 19.0, true},
        {"daylight", {"SKOLOR", "Klassrum", "daylight", 60.0, {}, {}}, 12.0, true},
        {"hospital corridor",
         {"SJUKHUS", "Korridor, normal samt städning", "manual", 60.0, {}, {}},
         35.0,
         true},
        {"no type", {"SKOLOR", "", "manual", 60.0, {}, {}}, std::nullopt, true},
        {"no area", {"SKOLOR", "Klassrum", "manual", {}, {}, {}}, std::nullopt, false},
        {"type of another group",
         {"KONTOR", "Klassrum", "manual", 60.0, {}, {}},
         std::nullopt,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SystemLeni f = systemLeni(rec, 1, c.room);
        EXPECT_EQ(f.limit, c.limit);
        EXPECT_EQ(f.leni.has_value(), c.hasLeni);
        EXPECT_EQ(f.meets.has_value(), c.limit.has_value());
    }
    EXPECT_FALSE(systemLeni(rec, 1, std::nullopt).leni.has_value());
}

TEST(Leni, RoomsTogetherAndTheBuildingCheck) {
    const ProjectRecord rec = school(4, 2000);
    RoomInput corridor{"SKOLOR", "Korridor", "presence", 40.0, 0.5, 1.0};
    std::vector<SystemLeni> rooms = {systemLeni(rec, 1, kClassroom), systemLeni(rec, 2, kClassroom),
                                     systemLeni(rec, 3, kClassroom), systemLeni(rec, 4, corridor)};
    // Every system has the same energy: 4 * 601.4 kWh over 3 * 60 + 40 m².
    EXPECT_DOUBLE_EQ(*combinedLeni(rooms), 4 * 601.4 / 220);
    const auto check = buildingCheck(rooms, QStringLiteral("skola"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->limit, 13.0);
    EXPECT_DOUBLE_EQ(check->leni, 4 * 601.4 / 220);
    EXPECT_TRUE(check->meets); // 10.9 kWh/m²
    // Twice the hours: 4 * (960 + 111.4) kWh over 220 m² is 19.5, above the limit.
    const ProjectRecord longer = school(4, 4000);
    std::vector<SystemLeni> late;
    for (int i = 1; i <= 4; ++i)
        late.push_back(systemLeni(longer, i, i < 4 ? kClassroom : corridor));
    EXPECT_DOUBLE_EQ(buildingCheck(late, QStringLiteral("skola"))->leni, 4 * 1071.4 / 220);
    EXPECT_FALSE(buildingCheck(late, QStringLiteral("skola"))->meets);
    EXPECT_FALSE(buildingCheck(rooms, QString()));                 // no kind named
    EXPECT_FALSE(buildingCheck(rooms, QStringLiteral("sjukhus"))); // not a kind of 11013:1
    rooms[3].room->type.clear();                                   // a room without its type
    EXPECT_FALSE(buildingCheck(rooms, QStringLiteral("skola")));
    rooms[3].area.reset();
    EXPECT_FALSE(combinedLeni(rooms));
}

TEST(Leni, CriterionTableAsStored) {
    EXPECT_EQ(criterionRoomGroups().size(), 5u);
    EXPECT_EQ(criterionGroup("SJUKHUS")->hours, 5000);
    EXPECT_EQ(criterionGroup("KONTOR")->types.size(), 9u);
    EXPECT_EQ(criterionRoomType("SPORTHALLAR", "Kommunikationsytor >3 m höjd")->daylight, 19);
    EXPECT_EQ(criterionRoomType("KONTOR", "Garage kontor, 75-100 lux")->presence, 1);
    EXPECT_EQ(buildingKindOf("vårdlokal")->limit, 57.0);
    for (RoomControl c : {RoomControl::Manual, RoomControl::Presence, RoomControl::Daylight})
        EXPECT_EQ(roomControlOf(roomControlName(c)), c);
}

} // namespace
