// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report sensitivity: JSON and text against the sensitivity calculation, failed cases,
// wrong arguments.
#include "CoreTestUtil.h"
#include "ReportRun.h"
#include "core/Sensitivity.h"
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

// Runs the sensitivity command on project files and compares its output with calculateSensitivity
// called directly on the same record. The two agree only if the direct call gets the same years,
// escalation and span as the command line, or its defaults when no options are given. Other tests
// cover a normal project, a case that fails while the rest succeed, the names and width of the
// text, and refused arguments.
class ReportSensitivity : public testing::Test {
protected:
    // One fixed name for each test's folder: a second call would overwrite the first project.
    QString file(const ProjectRecord& rec) {
        const QString p = dir.filePath("p.LM1");
        writeProjectFile(p, rec);
        return p;
    }
    QTemporaryDir dir;
};

TEST_F(ReportSensitivity, JsonOfAComparativeProject) {
    const ProjectRecord rec = testutil::comparativeExample();
    // All three settings differ from the defaults, so an option that was ignored would show. The
    // -2 must be taken as the value of --escalation and not as an option.
    const Outcome o = run({"sensitivity", file(rec), "--json", "--span", "25", "--years", "30",
                           "--escalation", "-2"});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const QJsonObject j = o.json();
    EXPECT_EQ(j["span"].toDouble(), 25.0);
    EXPECT_EQ(j["years"].toInt(), 30);
    EXPECT_EQ(j["escalation"].toDouble(), -2.0);
    // Must repeat the years, escalation and span of the command line above, or the exact
    // comparisons below fail.
    const SensitivityResult r = calculateSensitivity(rec, {30, -2, std::nullopt}, 25);
    const QJsonArray factors = j["factors"].toArray();
    ASSERT_EQ(factors.size(), kSensitivityFactorCount);
    // The order is that of sensitivityFactors() and of the result's rows, since one index f serves
    // all of them. A new factor needs its name here at the same place.
    const char* names[] = {"EnergyPrice", "Rate",     "BurningTime", "InstallCost",
                           "LampPrice",   "LampLife", "LumCleaning"};
    for (int f = 0; f < kSensitivityFactorCount; ++f) {
        const QJsonObject factor = factors[f].toObject();
        EXPECT_EQ(factor["name"].toString(), names[f]);
        EXPECT_EQ(factor["label"].toString(), sensitivityFactors()[std::size_t(f)].label);
        for (const char* side : {"low", "high"}) {
            // c.result is read below without a test: the run ended with kExitOk, whereas a failed
            // case gives kExitFailed.
            const SensitivityCase& c = std::string(side) == "low" ? r.rows[std::size_t(f)].low
                                                                  : r.rows[std::size_t(f)].high;
            const QJsonObject o = factor[side].toObject();
            const QJsonArray units = o["units"].toArray();
            ASSERT_EQ(units.size(), 2);
            EXPECT_EQ(units[1].toObject()["LCC"].toDouble(), c.result->units[1].figures.lcc);
            const QJsonObject cmp = o["comparisons"].toArray()[0].toObject();
            EXPECT_EQ(cmp["alternative"].toInt(), 2);
            EXPECT_EQ(cmp["DeltaLCC"].toDouble(), c.result->comparisons[0].deltaLcc);
            // No payback within the calculation is an empty optional here and must be null in the
            // JSON, not 0, which would read as an immediate payback.
            const auto payback = c.result->comparisons[0].discountedPayback;
            if (payback) {
                EXPECT_EQ(cmp["DiscountedPayback"].toDouble(), *payback);
            } else {
                EXPECT_TRUE(cmp["DiscountedPayback"].isNull());
            }
        }
    }
    const QJsonArray breakEven = j["breakEven"].toArray();
    // One entry for the one alternative that is compared with alternative 1.
    ASSERT_EQ(breakEven.size(), 1);
    EXPECT_EQ(breakEven[0].toObject()["alternative"].toInt(), 2);
    EXPECT_EQ(breakEven[0].toObject()["energyPriceFactor"].toDouble(),
              *r.breakEven[0].energyPriceFactor);
}

TEST_F(ReportSensitivity, NormalProjectHasNoComparisonsAndNoBreakEven) {
    const Outcome o = run({"sensitivity", "--json", file(testutil::exampleProject())});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const QJsonObject j = o.json();
    EXPECT_EQ(j["span"].toDouble(), 20.0);
    EXPECT_EQ(j["years"].toInt(), 20); // the longest write-off period
    // Checked apart from the next line because toArray() also returns an empty array for a missing
    // or null value.
    EXPECT_TRUE(j["breakEven"].isArray());
    EXPECT_TRUE(j["breakEven"].toArray().isEmpty());
    const QJsonObject low = j["factors"].toArray()[0].toObject()["low"].toObject();
    EXPECT_EQ(low["units"].toArray().size(), 1);
    EXPECT_TRUE(low["comparisons"].toArray().isEmpty());
}

TEST_F(ReportSensitivity, AFailedCaseIsNullWithItsMessageAndExitStatus1) {
    ProjectRecord rec = testutil::exampleProject();
    // A span of 90 tries the rate at -60 * 0.1 = -6 and at -60 * 1.9 = -114. The first still gives
    // a result, while the second lies below -100 % and fails.
    rec.syst(1).setRate(-60);
    const Outcome o = run({"sensitivity", file(rec), "--json", "--span", "90"});
    EXPECT_EQ(o.code, kExitFailed);
    // Index 1 is the rate in the fixed order of the factors. The JSON must still be complete and
    // readable although the command reports failure.
    const QJsonObject rate = o.json()["factors"].toArray()[1].toObject();
    EXPECT_EQ(rate["name"].toString(), "Rate");
    EXPECT_TRUE(rate["high"].isNull());
    EXPECT_TRUE(rate["low"].isObject());
    // The message names the factor and the side, so the reader can tell which null it explains.
    EXPECT_NE(o.err.find("Rate high: "), std::string::npos) << o.err;
}

TEST_F(ReportSensitivity, TextShowsTablesAndTheBreakEvenPrice) {
    const ProjectRecord rec = testutil::comparativeExample();
    const Outcome o = run({"sensitivity", file(rec)});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const QString text = QString::fromStdString(o.out);
    EXPECT_TRUE(text.startsWith("Känslighetsanalys\nAnalysperiod: 20 år\n")) << o.out;
    EXPECT_TRUE(text.contains("Variation: ±20 %\n")) << o.out;
    EXPECT_TRUE(text.contains("LCC för Alternativ 1, kr")) << o.out;
    EXPECT_TRUE(text.contains("ΔLCC för Alternativ 2 mot alternativ 1, kr")) << o.out;
    // The line breaks make this a whole row: the factor's label and exactly three whole numbers.
    EXPECT_TRUE(text.contains(QRegularExpression("\\nLjuskällepris +\\d+ +\\d+ +\\d+\\n")))
        << o.out;
    // Every system has the same energy price: the break-even as a price.
    const SensitivityResult r = calculateSensitivity(rec, {20, 0, std::nullopt}, 20);
    // The break-even is a factor on the project's energy price, here 0.6 kr/kWh: a factor of 1.25
    // would give 0.75. QString::number writes a decimal point in any locale, so the sentence is
    // expected with a point too.
    const QString price = QString::number(*r.breakEven[0].energyPriceFactor * 0.6, 'f', 2);
    EXPECT_TRUE(text.contains("Alternativ 2 lönar sig vid energipris över " + price + " kr/kWh\n"))
        << o.out;
}

// Units are named in the JSON as the window heads them, and long names keep the text within
// 100 columns.
TEST_F(ReportSensitivity, UnitNamesInJsonAndTextWithin100Columns) {
    ProjectRecord rec = testutil::comparativeExample();
    rec.syst(1).setAltName(QStringLiteral("Befintliga lysrörsarmaturer"));
    rec.syst(2).setAltName(QStringLiteral("Nya LED-paneler med närvaro"));
    const QString p = file(rec);
    const Outcome j = run({"sensitivity", p, "--json"});
    ASSERT_EQ(j.code, kExitOk) << j.err;
    const QJsonArray units = j.json()["units"].toArray();
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[1].toObject()["number"].toInt(), 2);
    EXPECT_EQ(units[1].toObject()["name"].toString(),
              QStringLiteral("Alternativ 2: Nya LED-paneler med närvaro"));
    const Outcome t = run({"sensitivity", p});
    ASSERT_EQ(t.code, kExitOk) << t.err;
    const QStringList lines = QString::fromStdString(t.out).split(u'\n');
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 100) << line.toStdString();
    // contains() on the list compares whole lines, so the long name must appear in full and on one
    // line, not cut or wrapped to meet the limit.
    EXPECT_TRUE(lines.contains(
        QStringLiteral("ΔLCC för Alternativ 2: Nya LED-paneler med närvaro mot alternativ 1, kr")))
        << t.out;
}

TEST_F(ReportSensitivity, WrongArgumentsAndUnreadableFiles) {
    const QString p = file(testutil::exampleProject());
    // Covers no file, an option without its value, spans below, above and outside the numbers,
    // years and escalation out of range, an option of other commands and two files. The
    // failed-case test uses a span of 90, so 90.5 lies just past an accepted value.
    const QStringList bad[] = {
        {"sensitivity"},
        {"sensitivity", p, "--span"},
        {"sensitivity", p, "--span", "0"},
        {"sensitivity", p, "--span", "90.5"},
        {"sensitivity", p, "--span", "tjugo"},
        {"sensitivity", p, "--years", "0"},
        {"sensitivity", p, "--escalation", "-51"},
        {"sensitivity", p, "--co2", "0.1"},
        {"sensitivity", p, p},
    };
    for (const QStringList& args : bad) {
        const Outcome o = run(args);
        EXPECT_EQ(o.code, kExitUsage) << args.join(' ').toStdString();
        EXPECT_TRUE(o.out.empty());
        EXPECT_NE(o.err.find("lumora-report: "), std::string::npos);
    }
    // A span of 1 and 100 years must still be accepted, so the limits cannot be tightened past
    // them unnoticed.
    EXPECT_EQ(run({"sensitivity", p, "--span", "1", "--years", "100"}).code, kExitOk);
    EXPECT_EQ(run({"sensitivity", dir.filePath("missing.LM1")}).code, kExitUnreadable);
    EXPECT_NE(run({"--help"})
                  .out.find("sensitivity FILE.LM1 [--span PCT] [--years T] "
                            "[--escalation PCT] [--json]"),
              std::string::npos);
}

} // namespace
