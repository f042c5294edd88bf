// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report lcc: options, defaults, text and JSON against the life-cycle calculation.
#include "CoreTestUtil.h"
#include "ReportRun.h"
#include "core/CostCalculation.h"
#include "core/LifeCycleCost.h"
#include "platform/testing/Doubles.h"
#include "report/Report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

using namespace lumora;
using namespace lumora::report;
using namespace lumora::reporttest;

namespace {

// Runs the lcc command on a project file written for the test and compares its output with the
// figures that the core calculation gives for the same record and options. The expected figures go
// through the cost calculation first and the life-cycle calculation second, since the latter
// builds on the results of the former. Doubles are compared exactly, so the JSON must carry them
// without loss. The other tests cover the text layout, the limits of the options and the exit
// codes.
class ReportLifeCycle : public testing::Test {
protected:
    // Uses one fixed name, so a second call within a test overwrites the first project.
    QString file(const ProjectRecord& rec) {
        const QString p = dir.filePath("p.LM1");
        writeProjectFile(p, rec);
        return p;
    }
    // What the window would show for the same options.
    static LifeCycleResult expected(ProjectRecord rec, const LifeCycleOptions& options) {
        platform::testing::RecordingMessageBox msgs;
        EXPECT_TRUE(calculateCosts(rec, msgs));
        return calculateLifeCycle(rec, options);
    }
    QTemporaryDir dir;
};

// The optional figures are dereferenced without a check, so the example must be one where they
// exist: an emission factor is given, and alternative 2 has both a payback time and a rate of
// return.
TEST_F(ReportLifeCycle, JsonOfAComparativeProject) {
    const ProjectRecord rec = testutil::comparativeExample();
    const Outcome o =
        run({"lcc", file(rec), "--json", "--years", "30", "--escalation", "2", "--co2", "0.05"});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const QJsonObject j = o.json();
    const LifeCycleResult r = expected(rec, {30, 2, 0.05});
    EXPECT_EQ(j["years"].toInt(), 30);
    EXPECT_EQ(j["escalation"].toDouble(), 2.0);
    EXPECT_EQ(j["co2Factor"].toDouble(), 0.05);
    const QJsonArray units = j["units"].toArray();
    ASSERT_EQ(units.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const QJsonObject u = units[k].toObject();
        const LifeCycleUnit& e = r.units[k];
        EXPECT_EQ(u["LCC"].toDouble(), e.figures.lcc);
        EXPECT_EQ(u["EAC"].toDouble(), e.figures.eac);
        EXPECT_EQ(u["CO2PerYear"].toDouble(), *e.co2PerYear);
        EXPECT_EQ(u["CO2Total"].toDouble(), *e.co2Total);
        const QJsonArray c = u["cumulative"].toArray();
        // Year 0 is included, so 30 years give 31 cumulative values.
        ASSERT_EQ(c.size(), 31);
        for (int t = 0; t <= 30; ++t)
            EXPECT_EQ(c[t].toDouble(), e.figures.cumulative[t]);
    }
    const QJsonArray cmp = j["comparisons"].toArray();
    // Alternative 1 is the reference and gets no entry of its own, so two units give one
    // comparison.
    ASSERT_EQ(cmp.size(), 1);
    const QJsonObject c = cmp[0].toObject();
    EXPECT_EQ(c["alternative"].toInt(), 2);
    EXPECT_EQ(c["DeltaLCC"].toDouble(), r.comparisons[0].deltaLcc);
    EXPECT_EQ(c["DiscountedPayback"].toDouble(), *r.comparisons[0].discountedPayback);
    EXPECT_EQ(c["IRR"].toDouble(), *r.comparisons[0].irr);
}

// Also puts the option before the file name, which must work as well as after it.
TEST_F(ReportLifeCycle, DefaultsAndNullsOfANormalProject) {
    ProjectRecord rec = testutil::exampleProject();
    rec.syst(1).setWriteOff(25);
    const Outcome o = run({"lcc", "--json", file(rec)});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const QJsonObject j = o.json();
    // The longest write-off period, no price increase, no emission factor.
    EXPECT_EQ(j["years"].toInt(), 25);
    EXPECT_EQ(j["escalation"].toDouble(), 0.0);
    // A missing key would read as undefined and not as null, so this demands that the key is
    // present with the value null. The comparisons, by contrast, must be left out entirely for a
    // normal project.
    EXPECT_TRUE(j["co2Factor"].isNull());
    EXPECT_FALSE(j.contains("comparisons"));
    const QJsonObject u = j["units"].toArray()[0].toObject();
    EXPECT_TRUE(u["CO2PerYear"].isNull());
    EXPECT_TRUE(u["CO2Total"].isNull());
    EXPECT_EQ(u["LCC"].toDouble(), expected(rec, {25, 0, std::nullopt}).units[0].figures.lcc);
}

TEST_F(ReportLifeCycle, NotShownFiguresAreNull) {
    // Alternative 2 costs less to install: no pay-off and, as it saves every year, no sign
    // change for a rate of return.
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(2).setLumPrice(500);
    rec.syst(2).setCommon(0);
    const Outcome o = run({"lcc", file(rec), "--json"});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const QJsonObject c = o.json()["comparisons"].toArray()[0].toObject();
    EXPECT_TRUE(c["DiscountedPayback"].isNull());
    EXPECT_TRUE(c["IRR"].isNull());
    // The difference is alternative 2 minus alternative 1, so a negative value means that
    // alternative 2 is the cheaper one over the period.
    EXPECT_LT(c["DeltaLCC"].toDouble(), 0);
}

// Checks chosen lines by pattern, leaving the column spacing free. The emission row must say "ej
// angivet" once for each of the two alternatives when no factor is given.
TEST_F(ReportLifeCycle, TextShowsTheWindowsFigures) {
    const Outcome o = run({"lcc", file(testutil::comparativeExample()), "--years", "20"});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const QString text = QString::fromStdString(o.out);
    EXPECT_TRUE(text.startsWith("Livscykelkostnad\nAnalysperiod: 20 år\n")) << o.out;
    EXPECT_TRUE(text.contains("Emissionsfaktor: ej angivet\n")) << o.out;
    // The even yearly cost is named so that it is never taken for the annuity.
    EXPECT_TRUE(text.contains(QRegularExpression("\\nJämn årskostnad över 20 år \\(kr/år\\) +\\d")))
        << o.out;
    EXPECT_TRUE(
        text.contains(QRegularExpression("Diskonterad återbetalningstid \\(år\\) +9\\.6\\n")))
        << o.out;
    EXPECT_TRUE(text.contains(QRegularExpression("CO₂ \\(ton/år\\) +ej angivet +ej angivet\\n")))
        << o.out;
}

// A name such as "Alternativ 4: Armaturbyte etapp 4 norr" is 38 characters long, so four of them
// side by side would need 152, well over the 100 allowed.
TEST_F(ReportLifeCycle, UnitsAreNamedAndLongNamesKeepTheTextWithin100Columns) {
    ProjectRecord rec = testutil::comparativeExample();
    rec.header().setSystNo(4);
    rec.header().setAltNo(4);
    for (int i = 1; i <= 4; ++i) {
        testutil::setExampleSystem(rec.syst(i));
        rec.syst(i).setAlternative(i);
        rec.syst(i).setAltName(QStringLiteral("Armaturbyte etapp %1 norr").arg(i));
    }
    const QString p = file(rec);
    const Outcome j = run({"lcc", p, "--json"});
    ASSERT_EQ(j.code, kExitOk) << j.err;
    EXPECT_EQ(j.json()["units"].toArray()[3].toObject()["name"].toString(),
              QStringLiteral("Alternativ 4: Armaturbyte etapp 4 norr"));
    const Outcome t = run({"lcc", p});
    ASSERT_EQ(t.code, kExitOk) << t.err;
    // Splitting a QString makes the length count characters and not UTF-8 bytes, so å, ä and ö do
    // not use up extra width. The list's contains compares whole lines, which means the name must
    // stand on a line of its own.
    const QStringList lines = QString::fromStdString(t.out).split(u'\n');
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 100) << line.toStdString();
    // Four such columns do not fit side by side: a block per unit.
    EXPECT_TRUE(lines.contains(QStringLiteral("Alternativ 4: Armaturbyte etapp 4 norr"))) << t.out;
}

// The project is valid and readable, so a refusal comes from the arguments alone. Years must be
// whole numbers from 1 to 100, the price change may not go below -50 or above 100, and the
// emission factor may not exceed 10. Also refused are a missing or empty value, a repeated option,
// a second file and an option that lcc does not take.
TEST_F(ReportLifeCycle, WrongOptionsAreUsageErrors) {
    const QString p = file(testutil::exampleProject());
    const QStringList bad[] = {
        {"lcc"},
        {"lcc", p, "--years"},
        {"lcc", p, "--years", "0"},
        {"lcc", p, "--years", "101"},
        {"lcc", p, "--years", "2.5"},
        {"lcc", p, "--escalation", "-51"},
        {"lcc", p, "--escalation", "-50.01"},
        {"lcc", p, "--escalation", "100.5"},
        {"lcc", p, "--escalation", "x"},
        {"lcc", p, "--co2", ""},
        {"lcc", p, "--co2", "11"},
        {"lcc", p, "--years", "5", "--years", "6"},
        {"lcc", p, p},
        {"lcc", p, "--outdoor"},
    };
    for (const QStringList& args : bad) {
        const Outcome o = run(args);
        EXPECT_EQ(o.code, kExitUsage) << args.join(' ').toStdString();
        EXPECT_TRUE(o.out.empty());
    }
    // The upper limits themselves are allowed, all three in one run.
    EXPECT_EQ(run({"lcc", p, "--years", "100", "--escalation", "100", "--co2", "10"}).code,
              kExitOk);
}

// As in the program's fields, every number option takes a decimal comma as a point.
TEST_F(ReportLifeCycle, NumberOptionsTakeADecimalComma) {
    const QString p = file(testutil::comparativeExample());
    const struct {
        QStringList comma, point;
    } same[] = {
        {{"lcc", p, "--json", "--escalation", "2,5", "--co2", "0,05"},
         {"lcc", p, "--json", "--escalation", "2.5", "--co2", "0.05"}},
        {{"sensitivity", p, "--json", "--span", "12,5", "--escalation", "-1,5"},
         {"sensitivity", p, "--json", "--span", "12.5", "--escalation", "-1.5"}},
    };
    for (const auto& c : same) {
        SCOPED_TRACE(c.comma.join(' ').toStdString());
        const Outcome comma = run(c.comma);
        ASSERT_EQ(comma.code, kExitOk) << comma.err;
        // The whole output must match, so the comma may not leak into the JSON either.
        EXPECT_EQ(comma.out, run(c.point).out);
    }
    // Equal outputs alone would also pass if both spellings were misread in the same way, so the
    // values are checked once against plain numbers.
    EXPECT_EQ(run(same[0].comma).json()["escalation"].toDouble(), 2.5);
    EXPECT_EQ(run(same[1].comma).json()["span"].toDouble(), 12.5);

    // A comma reads no further than a point does, and the message quotes what was given.
    for (const QString& bad : {QStringLiteral("2,5"), QStringLiteral("1,2,3")}) {
        const Outcome o = run({"lcc", p, "--years", bad});
        EXPECT_EQ(o.code, kExitUsage);
        EXPECT_NE(o.err.find("'" + bad.toStdString() + "'"), std::string::npos) << o.err;
    }
}

TEST_F(ReportLifeCycle, AFallingEnergyPriceKeepsItsSign) {
    const ProjectRecord rec = testutil::exampleProject();
    for (const double e : {-1.0, -50.0}) {
        // The value starts with a minus sign and must still be read as the option's value, not as
        // another option. No years are given, so the example's own period of 20 applies, as in the
        // expected figures.
        const Outcome o = run({"lcc", file(rec), "--json", "--escalation", QString::number(e)});
        ASSERT_EQ(o.code, kExitOk) << o.err;
        const QJsonObject j = o.json();
        EXPECT_EQ(j["escalation"].toDouble(), e);
        const double lcc = j["units"].toArray()[0].toObject()["LCC"].toDouble();
        EXPECT_EQ(lcc, expected(rec, {20, e, std::nullopt}).units[0].figures.lcc);
        // Guards against a lost sign: a falling energy price must cost less over the period than
        // an unchanged one.
        EXPECT_LT(lcc, expected(rec, {20, 0, std::nullopt}).units[0].figures.lcc);
    }
}

TEST_F(ReportLifeCycle, UnreadableAndUncalculatedProjects) {
    EXPECT_EQ(run({"lcc", dir.filePath("missing.LM1")}).code, kExitUnreadable);
    ProjectRecord rec = testutil::exampleProject();
    // A lamp life of 0 makes the cost calculation fail, although the file itself can be read, so
    // the exit code differs from that of the missing file above.
    rec.syst(1).setLampLife(0);
    const Outcome o = run({"lcc", file(rec), "--json"});
    EXPECT_EQ(o.code, kExitFailed);
    EXPECT_TRUE(o.out.empty()); // no figures from stored results
    EXPECT_NE(o.err.find("Felaktig lamplivslängd angiven."), std::string::npos);
}

TEST_F(ReportLifeCycle, HelpListsTheCommand) {
    const Outcome o = run({"--help"});
    EXPECT_NE(o.out.find("lcc FILE.LM1 [--years T] [--escalation PCT] [--co2 KG_PER_KWH] [--json]"),
              std::string::npos);
}

} // namespace
