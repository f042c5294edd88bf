// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report overview: its JSON agrees with `lcc --json` and `json` on random projects, its
// text keeps within 100 columns, and its arguments are checked as lcc's.
#include "CoreTestUtil.h"
#include "ReportRun.h"
#include "core/CostCalculation.h"
#include "platform/testing/Doubles.h"
#include "report/Report.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace lumora;
using namespace lumora::report;
using namespace lumora::reporttest;

namespace {

// Each test saves a project with file(), runs commands on it through run() and reads their exit
// code, output and messages. The random test draws its projects from randomProject(), drops those
// that calculates() refuses, and holds the overview's JSON against the figures of the two other
// commands on the same file. The remaining tests use fixed projects to pin single verdicts,
// sentences, layouts and refused arguments. file() gives the same path each time, so a test must
// finish its runs on one project before it saves the next.
class ReportOverview : public testing::Test {
protected:
    QString file(const ProjectRecord& rec) {
        const QString p = dir.filePath("p.LM1");
        writeProjectFile(p, rec);
        return p;
    }
    QTemporaryDir dir;
};

// Plausible projects of one to six systems, normal or comparative, that the calculation takes;
// alternatives differ enough to reach every pay-off verdict.
ProjectRecord randomProject(std::mt19937_64& gen) {
    std::uniform_real_distribution<double> unit(0, 1);
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setProject(QStringLiteral("Slump"));
    // The order of the draws from gen is part of the test data: a draw added, removed or moved
    // changes this project and those after it.
    const int systNo = 1 + int(gen() % 6);
    // One draw in three gives a normal project. Otherwise 2 to 6 alternatives are drawn and capped
    // at the number of systems, so a single system is normal in either case: systNo 3 with a drawn
    // 6 gives 3 alternatives, systNo 1 gives 1.
    const int altNo = gen() % 3 == 0 ? 1 : std::min(systNo, 2 + int(gen() % 5));
    rec.header().setSystNo(systNo);
    rec.header().setAltNo(altNo);
    for (int i = 1; i <= systNo; ++i) {
        auto s = rec.syst(i);
        testutil::setExampleSystem(s);
        // System i goes to alternative i, and those beyond altNo join the last one, so no
        // alternative is left without a system. Five systems in three alternatives are numbered 1,
        // 2, 3, 3, 3.
        s.setAlternative(altNo == 1 ? 1 : std::min(i, altNo));
        s.setDescr(QStringLiteral("S%1").arg(i));
        s.setAltName(QStringLiteral("Alt %1").arg(i));
        s.setRate(0.5 + 15 * unit(gen));
        s.setWriteOff(std::uint16_t(1 + gen() % 40));
        s.setLumNo(std::uint16_t(1 + gen() % 100));
        s.setLumPrice(100 + 3000 * unit(gen));
        s.setCommon(gen() % 3 == 0 ? 0 : 10000 * unit(gen));
        s.setLampPower(1 + 100 * unit(gen));
        s.setSaveFactor(gen() % 4 == 0 ? 1 : 0.9 * unit(gen)); // now and then no energy used
        s.setBurningTime(std::uint16_t(100 + gen() % 8000));
        s.setEnergyPrice(0.1 + 3 * unit(gen));
        // 500 to 60 499, which stays within the 16 bits of the field.
        s.setLampLife(std::uint16_t(500 + gen() % 60000));
        s.setMaintTermin(std::uint16_t(1 + gen() % 1200));
    }
    return rec;
}

// Takes the record by value, so the results of this trial calculation do not reach the caller's
// copy. A false result and a standard exception both count as refused, and the messages end up in
// the local box.
bool calculates(ProjectRecord rec) {
    platform::testing::RecordingMessageBox msgs;
    try {
        return calculateCosts(rec, msgs);
    } catch (const std::exception&) {
        return false;
    }
}

// The yearly cost without the capital part. The callers compare for exact equality, and adding the
// three terms in another order may round differently.
double runningCost(const QJsonObject& o) {
    return o["EnergyCost"].toDouble() + o["LampCost"].toDouble() + o["MaintCost"].toDouble();
}

TEST_F(ReportOverview, JsonAgreesWithLccAndJsonOnRandomProjects) {
    // A fixed seed, so that a failing project comes back in the next run. The engine's sequence is
    // laid down by the C++ standard, but that of uniform_real_distribution is not, so the decimals
    // may differ between standard libraries.
    std::mt19937_64 gen(20260320);
    std::set<QString> payOffVerdicts, discountedVerdicts;
    int normal = 0;
    for (int n = 0; n < 30; ++n) {
        const ProjectRecord rec = randomProject(gen);
        if (!calculates(rec)) {
            // A refused project does not use up a turn: 30 accepted ones are compared. The
            // generator has moved on, so the next try gets other values.
            --n;
            continue;
        }
        const QString p = file(rec);
        // 1 to 40 years and an escalation of -2 to 6 per cent. The remainder is cast to int before
        // 2 is taken off, since an unsigned 0 - 2 would wrap to a huge number.
        QStringList options{QStringLiteral("--years"), QString::number(1 + gen() % 40),
                            QStringLiteral("--escalation"), QString::number(int(gen() % 9) - 2)};
        // About half of the runs have a CO2 factor, so that both the null and the calculated CO2
        // saving are met further down.
        if (gen() % 2)
            options << QStringLiteral("--co2") << QStringLiteral("0.05");
        SCOPED_TRACE(testing::Message()
                     << "project " << n << ' ' << options.join(' ').toStdString());
        const Outcome ov = run(QStringList{"overview", p, "--json"} + options);
        // Same file and same options as the overview; json takes the file alone, since it is read
        // here for the record's own figures, which the options do not touch.
        const Outcome lcc = run(QStringList{"lcc", p, "--json"} + options);
        const Outcome js = run({"json", p});
        // Fatal, because the comparisons below mean nothing without a report to read.
        ASSERT_EQ(ov.code, kExitOk) << ov.err;
        ASSERT_TRUE(ov.err.empty()) << ov.err;
        const QJsonObject o = ov.json(), l = lcc.json(), j = js.json();

        for (const char* key : {"years", "escalation", "co2Factor"})
            EXPECT_EQ(o[key], l[key]) << key;
        const bool comparative = j["header"].toObject()["AltNo"].toInt() >= 2;
        normal += !comparative;
        // The record's figures of each unit: systems of a normal project, alternatives of a
        // comparative one.
        const QJsonArray recordUnits = j[comparative ? "alternatives" : "systems"].toArray();
        const QJsonArray units = o["units"].toArray(), lccUnits = l["units"].toArray();
        ASSERT_EQ(units.size(), lccUnits.size());
        for (qsizetype i = 0; i < units.size(); ++i) {
            const QJsonObject u = units[i].toObject(), lu = lccUnits[i].toObject(),
                              r = recordUnits[i].toObject();
            EXPECT_EQ(u["LCC"], lu["LCC"]);
            EXPECT_EQ(u["CO2PerYear"], lu["CO2PerYear"]);
            EXPECT_EQ(u["investment"].toDouble(), r["InstallCost"].toDouble());
            EXPECT_EQ(u["yearlyCost"].toDouble(), r["TotalCost"].toDouble());
            EXPECT_EQ(u["runningCost"].toDouble(), runningCost(r));
            EXPECT_EQ(u["energyUse"].toDouble(), r["EnergyUse"].toDouble());
            EXPECT_TRUE(u["name"].toString().startsWith(comparative ? "Alternativ " : "System "));
        }

        if (!comparative) {
            const QJsonObject t = o["total"].toObject();
            EXPECT_EQ(t["name"].toString(), QStringLiteral("Totalt"));
            // Added up in the order of the units, from the figures of the other two commands,
            // because the totals are compared exactly.
            double investment = 0, lccSum = 0;
            for (qsizetype i = 0; i < units.size(); ++i) {
                investment += recordUnits[i].toObject()["InstallCost"].toDouble();
                lccSum += lccUnits[i].toObject()["LCC"].toDouble();
            }
            EXPECT_EQ(t["investment"].toDouble(), investment);
            EXPECT_EQ(t["LCC"].toDouble(), lccSum);
            // A normal project has no alternatives to weigh: the list is empty, the lowest LCC is
            // null, and the rest of the loop body is skipped.
            EXPECT_TRUE(o["comparisons"].toArray().isEmpty());
            EXPECT_TRUE(o["lowestLCC"].isNull());
            continue;
        }

        EXPECT_TRUE(o["total"].isNull());
        const QJsonArray cmps = o["comparisons"].toArray(), lccCmps = l["comparisons"].toArray();
        // Alternative 1 is the base and gets no comparison of its own. Comparison i therefore
        // belongs to unit i + 1 and carries the number i + 2: the first one, i = 0, is alternative
        // 2.
        ASSERT_EQ(cmps.size(), units.size() - 1);
        const QJsonObject r1 = recordUnits[0].toObject();
        const QJsonArray c1 = lccUnits[0].toObject()["cumulative"].toArray();
        for (qsizetype i = 0; i < cmps.size(); ++i) {
            const QJsonObject c = cmps[i].toObject(), lc = lccCmps[i].toObject(),
                              rk = recordUnits[i + 1].toObject();
            const QJsonArray ck = lccUnits[i + 1].toObject()["cumulative"].toArray();
            EXPECT_EQ(c["alternative"].toInt(), i + 2);
            for (const char* key : {"alternative", "DeltaLCC", "DiscountedPayback",
                                    "discountedPaybackVerdict", "dearerAfter", "IRR"})
                EXPECT_EQ(c[key], lc[key]) << key;
            // A rate of return only of an extra investment.
            if (c["extraInvestment"].toDouble() <= 0)
                EXPECT_TRUE(c["IRR"].isNull());
            // Positive when the alternative costs more to install than alternative 1, whereas the
            // savings below are positive when it costs or uses less. Investments of 17 000 and 23
            // 000 kr give an extra investment of 6 000.
            EXPECT_EQ(c["extraInvestment"].toDouble(),
                      rk["InstallCost"].toDouble() - r1["InstallCost"].toDouble());
            EXPECT_EQ(c["runningSaving"].toDouble(), runningCost(r1) - runningCost(rk));
            // The percentage is of alternative 1's use: 2 000 against 500 gives 75, and a higher
            // use gives a negative figure. When alternative 1 uses no energy there is nothing to
            // divide by, and null is expected.
            const double e1 = r1["EnergyUse"].toDouble(), ek = rk["EnergyUse"].toDouble();
            EXPECT_EQ(c["energySaving"].toDouble(), e1 - ek);
            if (e1 == 0)
                EXPECT_TRUE(c["energySavingPercent"].isNull());
            else
                EXPECT_EQ(c["energySavingPercent"].toDouble(), 100 * (e1 - ek) / e1);

            // The verdict by the calculation's tests, in its order.
            const QString verdict = c["payOffVerdict"].toString();
            payOffVerdicts.insert(verdict);
            // The first match wins. An alternative whose yearly cost is no lower never pays off,
            // even if it is cheaper to install. With a lower yearly cost it pays off at once if it
            // needs no extra investment, else after PayOff years. "none" is left for an extra
            // investment with a lower yearly cost but no positive PayOff in the record.
            const QString expected =
                rk["TotalCost"].toDouble() >= r1["TotalCost"].toDouble()       ? "never"
                : rk["InstallCost"].toDouble() <= r1["InstallCost"].toDouble() ? "immediate"
                : rk["PayOff"].toDouble() > 0                                  ? "years"
                                                                               : "none";
            EXPECT_EQ(verdict, expected);
            if (verdict == "years")
                EXPECT_EQ(c["payOff"].toDouble(), rk["PayOff"].toDouble());
            else
                EXPECT_TRUE(c["payOff"].isNull());

            const QString discounted = c["discountedPaybackVerdict"].toString();
            discountedVerdicts.insert(discounted);
            // Judged over every year 0..T of the accumulated costs.
            bool dearerLater = false;
            // Year 0 is left out because the verdict below looks at it separately. One dearer year
            // is enough, whatever the years after it show.
            for (qsizetype t = 1; t < ck.size(); ++t)
                dearerLater = dearerLater || ck[t].toDouble() > c1[t].toDouble();
            // A payback time decides first. Without one, the alternative is dearer from year 0
            // ("never"), starts level or cheaper and falls behind later ("overtaken"), or is not
            // dearer in any year ("immediate"). With 10 000 against 12 000 in year 0 and 31 000
            // against 29 000 in year 5, it is overtaken.
            EXPECT_EQ(discounted, !c["DiscountedPayback"].isNull()      ? "years"
                                  : ck[0].toDouble() > c1[0].toDouble() ? "never"
                                  : dearerLater                         ? "overtaken"
                                                                        : "immediate");
            // The time after which the alternative is dearer goes with "overtaken" alone; the
            // other verdicts must leave it null.
            EXPECT_EQ(c["dearerAfter"].isNull(), discounted != "overtaken");
            if (l["co2Factor"].isNull())
                EXPECT_TRUE(c["CO2Saving"].isNull());
            else
                EXPECT_EQ(c["CO2Saving"].toDouble(),
                          lccUnits[0].toObject()["CO2Total"].toDouble() -
                              lccUnits[i + 1].toObject()["CO2Total"].toDouble());
        }
        // The lowest LCC, the lower number on a tie.
        qsizetype lowest = 0;
        for (qsizetype i = 1; i < lccUnits.size(); ++i)
            if (lccUnits[i].toObject()["LCC"].toDouble() <
                lccUnits[lowest].toObject()["LCC"].toDouble())
                lowest = i;
        // lowest is an index from 0, the report numbers from 1: LCCs of 500, 400 and 400 leave
        // index 1, which is alternative 2.
        EXPECT_EQ(o["lowestLCC"].toInt(), lowest + 1);
    }
    // The random projects reached both kinds of project and every verdict but the rare "none".
    EXPECT_GT(normal, 0);
    for (const char* v : {"never", "immediate", "years"})
        EXPECT_TRUE(payOffVerdicts.count(QString::fromLatin1(v))) << v;
    // "overtaken" is not asked of the random projects; the next test pins it with a fixed one.
    for (const char* v : {"never", "immediate", "years"})
        EXPECT_TRUE(discountedVerdicts.count(QString::fromLatin1(v))) << v;
}

// Over 15 years the alternative starts no dearer than alternative 1 and falls behind before the
// end, so there is neither a payback time nor a rate of return. Both commands must say so with the
// same figures.
TEST_F(ReportOverview, KeepingTheOldLuminairesIsOvertakenWithoutARateOfReturn) {
    const QString p = file(testutil::ledRenewalExample());
    for (const char* command : {"overview", "lcc"}) {
        SCOPED_TRACE(command);
        const Outcome o = run({command, p, "--json", "--years", "15"});
        ASSERT_EQ(o.code, kExitOk) << o.err;
        const QJsonObject c = o.json()["comparisons"].toArray().at(0).toObject();
        EXPECT_EQ(c["discountedPaybackVerdict"].toString(), QStringLiteral("overtaken"));
        EXPECT_NEAR(c["dearerAfter"].toDouble(), 8.77, 0.01);
        EXPECT_TRUE(c["DiscountedPayback"].isNull());
        EXPECT_TRUE(c["IRR"].isNull());
        EXPECT_EQ(std::lround(c["DeltaLCC"].toDouble()), 182735);
    }
    const Outcome o = run({"overview", p, "--json", "--years", "15"});
    EXPECT_EQ(o.json()["differingTerms"].toArray(), QJsonArray());
    // The 8.77 years of the JSON are shown with one decimal, a decimal comma and a no-break space
    // before the unit; an ordinary space there would not match.
    const Outcome text = run({"overview", p, "--years", "15"});
    EXPECT_TRUE(
        QString::fromStdString(text.out).contains(QString::fromUtf16(u"Dyrare efter 8,8\u00a0år")))
        << text.out;
}

TEST_F(ReportOverview, DifferingTermsNameTheFigureAndTheAlternatives) {
    ProjectRecord rec = testutil::comparativeExample();
    // Only alternative 2 is changed, so each term gets two values with one alternative each. The
    // price of alternative 1 stays at the example's 0.6.
    rec.syst(2).setEnergyPrice(2);
    rec.syst(2).setBurningTime(2800);
    const Outcome o = run({"overview", file(rec), "--json"});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    const QJsonArray terms = o.json()["differingTerms"].toArray();
    // Just the two changed terms, the price before the burning time. Figures that are meant to
    // differ between alternatives, such as the investment, are not listed.
    ASSERT_EQ(terms.size(), 2);
    const QJsonObject price = terms[0].toObject();
    EXPECT_EQ(price["term"].toString(), QStringLiteral("energyPrice"));
    EXPECT_EQ(price["values"].toArray(),
              (QJsonArray{QJsonObject{{"value", 0.6}, {"alternatives", QJsonArray{1}}},
                          QJsonObject{{"value", 2.0}, {"alternatives", QJsonArray{2}}}}));
    EXPECT_EQ(price["text"].toString(),
              QString::fromUtf16(u"Alternativen räknas med olika elpris: 0,60\u00a0kr/kWh "
                                 u"(alternativ 1), 2,00\u00a0kr/kWh (alternativ 2)."));
    EXPECT_EQ(terms[1].toObject()["term"].toString(), QStringLiteral("burningTime"));
    // The same sentence in the text.
    const Outcome text = run({"overview", file(rec)});
    // Found only if the text keeps the sentence on one line and with the same no-break spaces as
    // the JSON.
    EXPECT_TRUE(QString::fromStdString(text.out).contains(price["text"].toString()));
}

TEST_F(ReportOverview, TextKeepsWithin100Columns) {
    // Six alternatives with long names cannot stand side by side: one block each.
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(6);
    rec.header().setAltNo(6);
    for (int i = 1; i <= 6; ++i) {
        auto s = rec.syst(i);
        testutil::setExampleSystem(s);
        s.setAlternative(i);
        s.setLumPrice(1000 + 100 * i);
        s.setSaveFactor(0.05 * i);
        s.setAltName(QStringLiteral("Armaturbyte %1 med nya").arg(i));
    }
    const Outcome o = run({"overview", file(rec), "--co2", "0.05", "--years", "25"});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    // Split as a QString so that size() counts å, ä and ö as one column each; in the UTF-8 bytes
    // of o.out they take two.
    const QStringList lines = QString::fromStdString(o.out).split(u'\n');
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 100) << line.toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("Sammanfattning"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Alternativ 3: Armaturbyte 3 med nya")));
    EXPECT_TRUE(lines.contains(QString::fromUtf16(u"  Investering (kr): 18\u00a0000\u00a0kr")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Förutsättningar")));
    EXPECT_TRUE(lines.contains(QString::fromUtf16(u"Tid som kalkylen omfattar: 25\u00a0år")));
    // Which alternative wins is left open; the sentence only has to name one.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("Lägst livscykelkostnad över 25 år har Alternativ "));
    }));

    // Two units fit side by side.
    const Outcome two = run({"overview", file(testutil::comparativeExample())});
    ASSERT_EQ(two.code, kExitOk) << two.err;
    // The line breaks at both ends make this one whole line. Only blanks may stand between the
    // label and 6,5, as alternative 1 has no pay-off time to show in its column.
    EXPECT_TRUE(QString::fromStdString(two.out).contains(
        QRegularExpression(QString::fromUtf16(u"\\nÅterbetalningstid \\(år\\) +6,5\u00a0år\\n"))))
        << two.out;
}

TEST_F(ReportOverview, ArgumentsAreCheckedAsLccChecksThem) {
    const QString p = file(testutil::exampleProject());
    // In turn: no file, a period of 0 years, a CO2 factor out of range, an escalation that is no
    // number, and --span, which sensitivity takes but overview does not. The project itself is
    // readable, so the refusal comes from the arguments.
    for (const QStringList& args : {QStringList{"overview"},
                                    {"overview", p, "--years", "0"},
                                    {"overview", p, "--co2", "11"},
                                    {"overview", p, "--escalation", "x"},
                                    {"overview", p, "--span", "20"}}) {
        const Outcome o = run(args);
        EXPECT_EQ(o.code, kExitUsage) << args.join(' ').toStdString();
        EXPECT_TRUE(o.out.empty());
    }
    // Correct arguments with a missing file give another exit code than wrong arguments.
    EXPECT_EQ(run({"overview", dir.filePath("missing.LM1")}).code, kExitUnreadable);
    EXPECT_NE(
        run({"--help"})
            .out.find(
                "overview FILE.LM1 [--years T] [--escalation PCT] [--co2 KG_PER_KWH] [--json]"),
        std::string::npos);
}

} // namespace
