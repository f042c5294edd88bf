// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report overview and what the units give: the light and the LENI in its JSON equal
// the formulas worked out here from the calculated record and the project's data, on random
// projects; a school checked against the procurement criteria; a comparison that gives less
// light says so.
#include "CoreTestUtil.h"
#include "ReportRun.h"
#include "core/CostCalculation.h"
#include "core/Leni.h"
#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "platform/testing/Doubles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace lumora;
using namespace lumora::report;
using namespace lumora::reporttest;

namespace {

class ReportOverviewOutputs : public testing::Test {
protected:
    QJsonObject overviewJson(const ProjectRecord& rec, const ProjectData& data) {
        const Outcome r = run({"overview", file(rec, data), "--json"});
        EXPECT_EQ(r.code, kExitOk) << r.err;
        return r.json();
    }
    QString overviewText(const ProjectRecord& rec, const ProjectData& data) {
        const Outcome r = run({"overview", file(rec, data)});
        EXPECT_EQ(r.code, kExitOk) << r.err;
        return QString::fromStdString(r.out);
    }
    QString file(const ProjectRecord& rec, const ProjectData& data) {
        const QString p = dir.filePath(QStringLiteral("p.LM1"));
        writeProjectFile(p, rec, dataBlockBytes(data));
        return p;
    }
    QTemporaryDir dir;
};

ProjectRecord calculated(ProjectRecord rec) {
    platform::testing::RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs));
    return rec;
}

// The formulas, from the calculated record's fields and the data, one system at a time.
double fluxOf(const ProjectRecord& rec, int i, const LightInput& l) {
    const auto s = rec.syst(i);
    return l.luminaireFlux ? s.LumNo() * *l.luminaireFlux
                           : s.LumNo() * s.LampNo() * *l.lightSourceFlux *
                                 l.lightOutputRatio.value_or(100) / 100;
}
double energyOf(const ProjectRecord& rec, int i, const RoomInput& room, double hours) {
    const auto s = rec.syst(i);
    const double wl = s.InstPower() * s.BurningTime() * (1 - s.SaveFactor()) / 1000;
    const double wp =
        (room.standbyPower.value_or(0) * (8760 - hours) + room.emergencyPower.value_or(0) * 8760) *
        s.LumNo() / 1000;
    return wl * hours / s.BurningTime() + wp;
}

struct Expected {
    std::optional<double> flux, efficacy, costPerMlmh, leni;
};
Expected expectedOf(const ProjectRecord& rec, const ProjectData& data,
                    const std::vector<int>& systems) {
    double flux = 0, power = 0, cost = 0, mlmh = 0, energy = 0, area = 0;
    bool light = true, areas = true;
    for (int i : systems) {
        const auto s = rec.syst(i);
        const auto l = data.light(i);
        const auto room = data.room(i);
        light = light && l;
        areas = areas && room && room->area;
        if (l) {
            flux += fluxOf(rec, i, *l);
            mlmh += fluxOf(rec, i, *l) * s.BurningTime() * (1 - s.SaveFactor()) / 1e6;
        }
        power += s.InstPower();
        cost += s.TotalCost();
        if (room && room->area) {
            energy += energyOf(rec, i, *room, s.BurningTime());
            area += *room->area;
        }
    }
    Expected e;
    if (light) {
        e.flux = flux;
        e.efficacy = flux / power;
        e.costPerMlmh = cost / mlmh;
    }
    if (areas)
        e.leni = energy / area;
    return e;
}

void expectNear(const QJsonValue& v, const std::optional<double>& expected, const char* key) {
    if (!expected) {
        EXPECT_TRUE(v.isNull()) << key;
        return;
    }
    ASSERT_TRUE(v.isDouble()) << key;
    EXPECT_NEAR(v.toDouble(), *expected, 1e-9 * std::max(1.0, std::abs(*expected))) << key;
}

void expectUnit(const QJsonObject& u, const Expected& e) {
    expectNear(u["luminousFlux"], e.flux, "luminousFlux");
    expectNear(u["efficacy"], e.efficacy, "efficacy");
    expectNear(u["costPerMlmh"], e.costPerMlmh, "costPerMlmh");
    expectNear(u["leni"], e.leni, "leni");
}

// Light data of each of three kinds, or none now and then; a room now and then without an
// area, a type or powers.
void randomData(std::mt19937_64& gen, int systems, ProjectData& data) {
    std::uniform_real_distribution<double> unit(0, 1);
    const auto groups = criterionRoomGroups();
    for (int i = 1; i <= systems; ++i) {
        switch (gen() % 4) {
        case 0:
            data.setLight(i, LightInput{500 + 5000 * unit(gen), 40 + 60 * unit(gen), {}});
            break;
        case 1:
            data.setLight(i, LightInput{1000 + 3000 * unit(gen), {}, {}});
            break;
        case 2:
            data.setLight(i, LightInput{{}, {}, 800 + 8000 * unit(gen)});
            break;
        default:
            break;
        }
        if (gen() % 5 == 0)
            continue;
        RoomInput room;
        if (gen() % 4 != 0)
            room.area = 1 + 500 * unit(gen);
        if (gen() % 3 != 0) {
            const CriterionRoomGroup& g = groups[gen() % groups.size()];
            room.group = QString::fromUtf8(g.name);
            room.type = QString::fromUtf8(g.types[gen() % g.types.size()].name);
            room.control = roomControlName(RoomControl(gen() % 3));
        }
        if (gen() % 2)
            room.standbyPower = 2 * unit(gen);
        if (gen() % 2)
            room.emergencyPower = 3 * unit(gen);
        data.setRoom(i, room);
    }
    const char* kinds[] = {"", "kontor", "skola", "vårdlokal"};
    data.setBuildingKind(QString::fromUtf8(kinds[gen() % 4]));
}

ProjectRecord randomProject(std::mt19937_64& gen) {
    std::uniform_real_distribution<double> unit(0, 1);
    ProjectRecord rec = testutil::exampleProject();
    const int systNo = 1 + int(gen() % 6);
    const int altNo = gen() % 2 == 0 ? 1 : std::min(systNo, 2 + int(gen() % 5));
    rec.header().setSystNo(systNo);
    rec.header().setAltNo(altNo);
    for (int i = 1; i <= systNo; ++i) {
        auto s = rec.syst(i);
        testutil::setExampleSystem(s);
        // Alternatives in order, each of one or more systems, as the program groups them.
        s.setAlternative(1 + (i - 1) * altNo / systNo);
        s.setLumNo(std::uint16_t(1 + gen() % 100));
        s.setLampNo(std::uint8_t(1 + gen() % 4));
        s.setLampPower(5 + 60 * unit(gen));
        s.setSaveFactor(0.8 * unit(gen));
        s.setBurningTime(std::uint16_t(500 + gen() % 6000));
    }
    return rec;
}

std::vector<int> systemsOf(const ProjectRecord& rec, int alternative) {
    std::vector<int> systems;
    for (int i = 1; i <= rec.header().SystNo(); ++i)
        if (rec.header().AltNo() == 1 || rec.syst(i).Alternative() == alternative)
            systems.push_back(i);
    return systems;
}

// The criterion's check of one system, at its group's hours.
void expectRoom(const QJsonObject& r, const ProjectRecord& rec, const RoomInput& room) {
    const int i = r["system"].toInt();
    const CriterionRoomGroup* g = criterionGroup(room.group);
    const double atHours = energyOf(rec, i, room, g->hours) / *room.area;
    const double limit =
        criterionRoomType(room.group, room.type)->limit(*roomControlOf(room.control));
    expectNear(r["leni"], energyOf(rec, i, room, rec.syst(i).BurningTime()) / *room.area, "leni");
    expectNear(r["leniAtCriterionHours"], atHours, "leniAtCriterionHours");
    EXPECT_EQ(r["limit"].toDouble(), limit);
    EXPECT_EQ(r["meets"].toBool(), atHours <= limit);
    EXPECT_EQ(r["type"].toString(), room.type);
}

void expectBuilding(const QJsonValue& b, const ProjectRecord& rec, const ProjectData& data,
                    const std::vector<int>& systems) {
    bool typed = !data.buildingKind().isEmpty();
    for (int i : systems)
        typed = typed && data.room(i) && data.room(i)->area && !data.room(i)->type.isEmpty();
    if (!typed) {
        EXPECT_TRUE(b.isNull());
        return;
    }
    const double leni = *expectedOf(rec, data, systems).leni;
    const double limit = buildingKindOf(data.buildingKind())->limit;
    ASSERT_TRUE(b.isObject());
    expectNear(b["leni"], leni, "building leni");
    EXPECT_EQ(b["limit"].toDouble(), limit);
    EXPECT_EQ(b["meets"].toBool(), leni <= limit);
    EXPECT_EQ(b["kind"].toString(), data.buildingKind());
}

TEST_F(ReportOverviewOutputs, JsonEqualsTheFormulasOnRandomProjects) {
    std::mt19937_64 gen(20270105);
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(n);
        const ProjectRecord rec = calculated(randomProject(gen));
        ProjectData data;
        randomData(gen, rec.header().SystNo(), data);
        const QJsonObject o = overviewJson(rec, data);
        const bool comparative = rec.header().AltNo() >= 2;
        const QJsonArray units = o["units"].toArray();
        const int count = comparative ? rec.header().AltNo() : rec.header().SystNo();
        ASSERT_EQ(units.size(), count);
        const Expected first =
            expectedOf(rec, data, comparative ? systemsOf(rec, 1) : std::vector<int>{1});
        for (int k = 1; k <= count; ++k) {
            const auto systems = comparative ? systemsOf(rec, k) : std::vector<int>{k};
            const QJsonObject u = units[k - 1].toObject();
            const Expected e = expectedOf(rec, data, systems);
            expectUnit(u, e);
            std::optional<double> relative;
            if (comparative && k > 1 && e.flux && first.flux)
                relative = *e.flux / *first.flux * 100;
            expectNear(u["fluxRelative"], relative, "fluxRelative");
            EXPECT_EQ(u.contains("building"), comparative);
            if (comparative)
                expectBuilding(u["building"], rec, data, systems);
        }
        if (!comparative) {
            const QJsonObject t = o["total"].toObject();
            expectUnit(t, expectedOf(rec, data, systemsOf(rec, 1)));
            EXPECT_TRUE(t["fluxRelative"].isNull());
            expectBuilding(t["building"], rec, data, systemsOf(rec, 1));
        }
        int typed = 0;
        for (int i = 1; i <= rec.header().SystNo(); ++i)
            typed += data.room(i) && data.room(i)->area && !data.room(i)->type.isEmpty();
        const QJsonArray rooms = o["rooms"].toArray();
        ASSERT_EQ(rooms.size(), typed);
        for (const QJsonValue& r : rooms)
            expectRoom(r.toObject(), rec, *data.room(r["system"].toInt()));
    }
}

// Three classrooms and a corridor of a school, presence control and the detectors' standby
// power, burning 1 800 h against the criterion's 2 000 h.
TEST_F(ReportOverviewOutputs, SchoolIsCheckedPerRoomAndAsABuilding) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(4);
    const double areas[] = {60, 60, 55, 80};
    ProjectData data;
    for (int i = 1; i <= 4; ++i) {
        auto s = rec.syst(i);
        testutil::setExampleSystem(s);
        s.setLumNo(std::uint16_t(i == 4 ? 8 : 12));
        s.setLampNo(1);
        s.setLampPower(i == 4 ? 20 : 34);
        s.setBallast(0);
        s.setSaveFactor(0.3);
        s.setBurningTime(1800);
        data.setRoom(i, RoomInput{QStringLiteral("SKOLOR"),
                                  i == 4 ? QStringLiteral("Korridor") : QStringLiteral("Klassrum"),
                                  QStringLiteral("presence"),
                                  areas[i - 1],
                                  0.5,
                                  {}});
    }
    data.setBuildingKind(QStringLiteral("skola"));
    rec = calculated(rec);
    const QJsonObject o = overviewJson(rec, data);
    const QJsonArray rooms = o["rooms"].toArray();
    ASSERT_EQ(rooms.size(), 4);
    // A classroom: 12 × 34 W × 1 800 h × 0,7 = 514,08 kWh, standby 12 × 0,5 W × 6 960 h =
    // 41,76 kWh over 60 m²; at 2 000 h 571,2 + 40,56 kWh. The criterion's limit for a
    // classroom with presence control is 15, for a school's corridor 7.
    EXPECT_NEAR(rooms[0]["leni"].toDouble(), (514.08 + 41.76) / 60, 1e-9);
    EXPECT_NEAR(rooms[0]["leniAtCriterionHours"].toDouble(), (571.2 + 40.56) / 60, 1e-9);
    EXPECT_EQ(rooms[0]["limit"].toDouble(), 15);
    EXPECT_TRUE(rooms[0]["meets"].toBool());
    // The corridor: 8 × 20 × 2 000 × 0,7 = 224 kWh and 8 × 0,5 × 6 760 h = 27,04 kWh over
    // 80 m², 3,14 against 7.
    EXPECT_EQ(rooms[3]["type"].toString(), QStringLiteral("Korridor"));
    EXPECT_NEAR(rooms[3]["leniAtCriterionHours"].toDouble(), (224 + 27.04) / 80, 1e-9);
    EXPECT_EQ(rooms[3]["limit"].toDouble(), 7);
    const QJsonObject b = o["total"]["building"].toObject();
    const double energy = 2 * (514.08 + 41.76) + (514.08 + 41.76) + 8 * 20 * 1800 * 0.7 / 1000 +
                          8 * 0.5 * 6960 / 1000.0;
    EXPECT_NEAR(b["leni"].toDouble(), energy / 255, 1e-9);
    EXPECT_EQ(b["limit"].toDouble(), 13);
    EXPECT_EQ(b["kind"].toString(), QStringLiteral("skola"));

    const QString text = overviewText(rec, data);
    EXPECT_TRUE(text.contains(kLeniHeading)) << text.toStdString();
    // The figures the Swedish way, the thousands set apart.
    const QString hours = swedishNumber(2000, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("System 1, Klassrum (närvarostyrning):\n  10,2 "
                                             "kWh/m²/år vid %1 h (9,3 vid egen brinntid), "
                                             "gränsvärde 15,0: uppfyller")
                                  .arg(hours)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("System 4, Korridor (närvarostyrning):\n  3,1 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Totalt, byggnad (skola):\n  7,4 kWh/m²/år, "
                                             "gränsvärde 13,0: uppfyller")))
        << text.toStdString();
}

// Alternative 2 puts LED retrofit tubes in the old luminaires: 1 900 lm a tube against the
// fluorescent tubes' 2 500 lm, both at the luminaires' 80 %, gives 24 % less light.
TEST_F(ReportOverviewOutputs, LessLightIsSaidAndEveryAlternativeShowsItsLight) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(2);
    rec.header().setAltNo(2);
    for (int i = 1; i <= 2; ++i) {
        auto s = rec.syst(i);
        testutil::setExampleSystem(s);
        s.setAlternative(i);
        s.setLampNo(2);
        s.setLampPower(i == 1 ? 28 : 15);
    }
    ProjectData data;
    data.setLight(1, LightInput{2500, 80, {}});
    data.setLight(2, LightInput{1900, 80, {}});
    rec = calculated(rec);
    const QJsonObject o = overviewJson(rec, data);
    const QJsonArray units = o["units"].toArray();
    EXPECT_NEAR(units[1]["fluxRelative"].toDouble(), 1900.0 / 2500 * 100, 1e-9);
    EXPECT_TRUE(units[0]["fluxRelative"].isNull());
    for (const QJsonValue& u : units) {
        EXPECT_TRUE(u["efficacy"].isDouble());
        EXPECT_TRUE(u["costPerMlmh"].isDouble());
        EXPECT_TRUE(u["leni"].isNull());
        EXPECT_TRUE(u["building"].isNull());
    }
    const QString text = overviewText(rec, data);
    EXPECT_TRUE(text.contains(QStringLiteral("Alternativ 2 ger 24 % mindre ljusflöde än "
                                             "alternativ 1; jämförelsen gäller inte samma ljus.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(kTermEfficacy));
    EXPECT_FALSE(text.contains(kLeniHeading));
    // Without light data for one alternative the light is not compared.
    data.setLight(2, std::nullopt);
    EXPECT_TRUE(overviewText(rec, data).contains(QStringLiteral("Ljusflödet jämförs inte")));
}

} // namespace
