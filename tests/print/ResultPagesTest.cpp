// SPDX-License-Identifier: GPL-3.0-or-later
// The printed result sections on the recording surface (each character half a point wide).
#include "print/ResultPages.h"
#include "PrintTestSupport.h"
#include "ReportFixtures.h"
#include "core/ProjectRecord.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace lumora::print {
namespace {

using platform::testing::RecordingSurface;
using testing::lines;
using testing::textsOf;

// Lowering the count is enough to leave the second system out of the results: its data stays in
// the record, yet the summary below shows 20001 for installation where both systems together give
// 24401.
ProjectRecord oneSystem() {
    ProjectRecord rec = testfix::normalProject();
    rec.header().setSystNo(1);
    return rec;
}

// The section functions take y by reference and leave it at the last line they printed. Here the
// cost summary goes from its heading at -500 to the SUMMA row at -1030, a drop of 530.
TEST(SummaryPage, OneSystemNormal) {
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    const ProjectRecord rec = oneSystem();
    int y = -500;
    printCostSummary(rec, false, y, sheet);
    EXPECT_EQ(y, -1030);
    // The gap between two sections belongs to the caller: -1030 less 200 puts the energy heading
    // at -1230. The report then goes down 60 to its first row and 50 for each of the four others,
    // ending at -1490.
    y -= 200;
    printEnergyReport(rec, false, y, sheet);
    EXPECT_EQ(y, -1490);
    // Labels are drawn before the values, so the order of the list matters as well as the
    // positions. The total comes from unrounded amounts: the printed 2127, 2366, 350 and 400 add
    // up to 5243, but the row shows 5244. Installation is not part of that sum, as its cost enters
    // through the capital row. The densities are 1160 W / 100 m² = 11.60 and 2784 kWh / 100 m² =
    // 27.84.
    EXPECT_EQ(lines(paper.ops), R"(font Arial 12 bold
text 200,-500 "SAMMANSTÄLLNING AV KOSTNADER"
font Arial 10
text 200,-560 "Beräkningsmodell:"
text 200,-620 "Armatursystem nr:"
text 200,-680 "Installation (kr):"
text 200,-740 "Kapital (kr):"
text 200,-790 "Energi (kr):"
text 200,-840 "Ljuskällor (kr):"
text 200,-890 "Underhåll (kr):"
text 200,-950 "Summa / system (kr):"
text 200,-1030 "SUMMA (kr):"
font Courier New 10
text 690,-560 "Annuitetsberäkning"
text 640,-620 "       1"
text 640,-680 "   20001"
text 640,-740 "    2127"
text 640,-790 "    2366"
text 640,-840 "     350"
text 640,-890 "     400"
text 640,-950 "    5244"
text 640,-1030 "    5244"
move 200,-895
line 690,-895
font Arial 12 bold
text 200,-1230 "ENERGIREDOVISNING MM"
font Arial 10
text 200,-1290 "Lokalyta (m²):"
text 200,-1340 "Total effekt (kW):"
text 200,-1390 "Effekttäthet (W/m²):"
text 200,-1440 "Energi (kWh):"
text 200,-1490 "Energitäthet (kWh/m²):"
font Courier New 10
text 640,-1290 "     100"
text 640,-1340 "    1.16"
text 640,-1390 "   11.60"
text 640,-1440 "    2784"
text 640,-1490 "   27.84"
)");
}

// With alternatives the number row and the sum row change their labels, and the grand total gives
// way to the pay off row. Each value row is still one text, with eight characters for each
// alternative, so a changed cell width shows up as changed spacing inside the string.
TEST(SummaryPage, ThreeAlternatives) {
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    const ProjectRecord rec = testfix::comparativeProject();
    int y = -500;
    printCostSummary(rec, false, y, sheet);
    y -= 200;
    printEnergyReport(rec, false, y, sheet);
    // The raw string needs its own delimiter x because the pay off label ends in a parenthesis
    // followed by a quote, which would close a plain R"( literal early. The rule under the costs
    // grows with the columns: 24 characters of 5 units from 640, plus 10, end at 770, against 690
    // for a single column. In the pay off row the first column is blank, being the reference, and
    // alternative 2 gets dashes.
    EXPECT_EQ(lines(paper.ops), R"x(font Arial 12 bold
text 200,-500 "SAMMANSTÄLLNING AV KOSTNADER"
font Arial 10
text 200,-560 "Beräkningsmodell:"
text 200,-620 "Kalkylalternativ nr:"
text 200,-680 "Installation (kr):"
text 200,-740 "Kapital (kr):"
text 200,-790 "Energi (kr):"
text 200,-840 "Ljuskällor (kr):"
text 200,-890 "Underhåll (kr):"
text 200,-950 "Summa / alternativ (kr):"
text 200,-1030 "Pay off år (rel alt 1)"
font Courier New 10
text 690,-560 "Annuitetsberäkning"
text 640,-620 "       1       2       3"
text 640,-680 "   14000    7500   15000"
text 640,-740 "     962     602    1203"
text 640,-790 "    2160    1080    1500"
text 640,-840 "      47      23      47"
text 640,-890 "     133      67     133"
text 640,-950 "    3302    1772    2883"
text 640,-1030 "            ----     2.3"
move 200,-895
line 770,-895
font Arial 12 bold
text 200,-1230 "ENERGIREDOVISNING MM"
font Arial 10
text 200,-1290 "Lokalyta (m²):"
text 200,-1340 "Total effekt (kW):"
text 200,-1390 "Effekttäthet (W/m²):"
text 200,-1440 "Energi (kWh):"
text 200,-1490 "Energitäthet (kWh/m²):"
font Courier New 10
text 640,-1290 "      50      50      50"
text 640,-1340 "    0.60    0.30    0.42"
text 640,-1390 "   12.00    6.00    8.40"
text 640,-1440 "    2160    1080    1500"
text 640,-1490 "   43.20   21.60   30.00"
)x");
}

// The true argument selects the outdoor form, which leaves out the area and both densities. Its
// rows start 50 below the heading instead of 60, so two rows take y from -1230 to -1330.
TEST(SummaryPage, OutdoorEnergyReportHasOnlyTheRowsWithoutArea) {
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -1230;
    printEnergyReport(oneSystem(), true, y, sheet);
    EXPECT_EQ(y, -1330);
    EXPECT_EQ(textsOf(paper.ops),
              (std::vector<std::string>{
                  "text 200,-1230 \"ENERGIREDOVISNING MM\"",
                  "text 200,-1280 \"Total effekt (kW):\"", "text 200,-1330 \"Energi (kWh):\"",
                  "text 640,-1280 \"    1.16\"", "text 640,-1330 \"    2784\""}));
}

// The densities under the two thresholds: the energy report of a normal calculation divides
// above 0, the result summary and the comparative rows above 0.1.
struct AreaCase {
    // Becomes the suffix of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    // Chooses the three-alternative fixture instead of the one-system project, and with it the
    // expected position of the summary's last row.
    bool comparative;
    double area;
    const char* powerDensity;   // energy report
    const char* energyDensity;  // energy report
    // Eight characters, the width of one column; the further columns of a comparative project are
    // cut off before the comparison.
    const char* summaryDensity; // result summary, first column
};

// Carries the parameter and nothing else; each case builds its own record and surface in the test
// body.
class Densities : public ::testing::TestWithParam<AreaCase> {};

// An area of 0.05 lies between the two thresholds and tells them apart. The normal energy report
// still divides, 1160 / 0.05 = 23200.00 and 2784 / 0.05 = 55680.00, while the summary of the same
// record prints dashes.
TEST_P(Densities, FollowTheirThresholds) {
    const AreaCase& c = GetParam();
    ProjectRecord rec = c.comparative ? testfix::comparativeProject() : oneSystem();
    rec.header().setArea(c.area);
    // The area is held both in the header and in each alternative, so both are set to keep the
    // record consistent.
    if (c.comparative)
        for (int k = 1; k <= 3; ++k)
            rec.alt(k).setArea(c.area);
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -500;
    printEnergyReport(rec, false, y, sheet);
    const auto report = textsOf(paper.ops);
    // Text 0 is the heading, 1 to 5 are the labels and 6 to 10 the values, which makes 8 the power
    // density and 10 the energy density. A row added to the report shifts these indices.
    EXPECT_EQ(report[8], std::string("text 640,-660 \"") + c.powerDensity + "\"");
    EXPECT_EQ(report[10], std::string("text 640,-760 \"") + c.energyDensity + "\"");

    // The surface is reused, so the report's operations must go before the summary is read; y
    // starts over to give the summary fixed positions.
    paper.ops.clear();
    y = -500;
    printResultSummary(rec, false, y, sheet);
    const auto summary = textsOf(paper.ops);
    const std::string last = summary.back();
    // The density is the last text of the summary. The cut keeps everything through the first
    // quote plus eight characters, then puts a closing quote back. The comparative row stands at
    // -1328 instead of -1203 because that layout has two more rows, the alternative numbers and
    // the pay off.
    EXPECT_EQ(last.substr(0, last.find('"') + 1 + 8) + "\"",
              std::string("text 640,") + (c.comparative ? "-1328" : "-1203") + " \"" +
                  c.summaryDensity + "\"");
}

// The dashes differ in form: four right-aligned in the normal report, eight in the normal summary,
// and a blank with seven for each comparative column. The last argument names the cases from their
// name field, where GoogleTest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(
    Area, Densities,
    ::testing::Values(AreaCase{"normalZero", false, 0, "    ----", "    ----", "--------"},
                      AreaCase{"normalFiveHundredths", false, 0.05, "23200.00", "55680.00",
                               "--------"},
                      AreaCase{"comparativeZero", true, 0, " ------- ------- -------",
                               " ------- ------- -------", " -------"},
                      AreaCase{"comparativeFiveHundredths", true, 0.05, " ------- ------- -------",
                               " ------- ------- -------", " -------"}),
    [](const auto& info) { return std::string(info.param.name); });

// The area is printed with its tenth in the energy report and the result summary.
TEST(SummaryPage, AreaWithItsTenth) {
    for (const bool comparative : {false, true}) {
        SCOPED_TRACE(comparative);
        ProjectRecord rec = comparative ? testfix::comparativeProject() : oneSystem();
        rec.header().setArea(45.5);
        if (comparative)
            for (int k = 1; k <= 3; ++k)
                rec.alt(k).setArea(45.5);
        RecordingSurface paper;
        PrintSheet sheet(paper, 1);
        int y = -500;
        printEnergyReport(rec, false, y, sheet);
        printResultSummary(rec, false, y, sheet);
        // Counts texts, not columns: a comparative row holds 45.5 three times but adds one. One
        // area row from each of the two sections gives the two required below.
        int tenths = 0;
        for (const std::string& t : textsOf(paper.ops)) {
            EXPECT_EQ(t.find("\"    46"), std::string::npos) << t;
            if (t.find("    45.5") != std::string::npos)
                ++tenths;
        }
        EXPECT_GE(tenths, 2);
    }
}

TEST(ResultTables, NormalSummarySystemTableAndBreakdown) {
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    const ProjectRecord rec = testfix::normalProject();
    int y = -500;
    printResultSummary(rec, false, y, sheet);
    EXPECT_EQ(y, -1203);
    printSystemTable(rec, false, y, sheet);
    EXPECT_EQ(y, -1611);
    int breaks = 0;
    // The callback stands for the page break and may move y. This breakdown fits below the table,
    // so it must not be called.
    printCostBreakdown(rec, false, y, sheet, [&](int&) { ++breaks; });
    EXPECT_EQ(breaks, 0);
    // The heading stands 145 below the table, at -1756, and the last value line another 475 down,
    // at -2231. The returned y follows the values, which sit 3 lower than their labels in the last
    // rows.
    EXPECT_EQ(y, -1611 - 620);
    // Sums of the two systems: install 24400.5, capital 2739.04, energy 2859.4, lamps 402.45,
    // maintenance 400 (total of the four 6400.89), power 1392 W, energy 3364 kWh, 100 m².
    EXPECT_EQ(lines(paper.ops), R"(font Arial 12 bold
text 200,-500 "SAMMANSTÄLLNING"
font Arial 10
text 200,-560 "Beräkningsmodell:"
font Courier New 10
text 690,-560 "Annuitetsberäkning"
font Arial 12 bold
text 200,-655 "Sammanställning av totala kostnader mm"
font Arial 10
text 200,-715 "Installationskostnad (kr):"
text 200,-775 "Kostnad kapital (kr):"
text 200,-825 "Kostnad energi (kr):"
text 200,-875 "Kostnad ljuskällor (kr):"
text 200,-925 "Kostnad underhåll (kr):"
text 200,-977 "Kostnad totalt (kr):"
text 200,-1047 "Installerad effekt (kW):"
text 200,-1097 "Energiförbrukning (kWh):"
text 200,-1147 "Belyst lokalyta (m²):"
text 200,-1197 "Effekttäthet (W/m²):"
font Courier New 10
text 640,-715 "   24401"
text 640,-775 "    2739"
text 640,-825 "    2859"
text 640,-875 "     402"
text 640,-925 "     400"
text 640,-983 "    6401"
text 640,-1053 "    1.39"
text 640,-1103 "    3364"
text 640,-1153 "     100"
text 640,-1203 "   13.92"
move 200,-928
line 690,-928
font Arial 12 bold
text 200,-1348 "Beskrivning av armatursystem"
font Courier New 10
font Arial 10
text 200,-1408 "Nr"
text 260,-1408 "Beteckning"
text 780,-1408 "Armaturtyp/Bestyckning"
move 200,-1411
line 1900,-1411
font Courier New 10
text 200,-1461 "1"
text 260,-1461 "Korridor"
text 780,-1461 "Downlight 2x26"
text 780,-1511 "2 x 58 W T8"
text 200,-1561 "2"
text 260,-1561 "Trapphus"
text 780,-1561 "Plafond"
text 780,-1611 "1 x 55 W Kompaktlysrör"
font Arial 12 bold
text 200,-1756 "Uppdelning av kostnader per system mm"
font Arial 10
text 200,-1816 "System nr:"
text 200,-1866 "Installation (kr):"
text 200,-1916 "Kapital (kr):"
text 200,-1966 "Energi (kr):"
text 200,-2016 "Ljuskällor (kr):"
text 200,-2066 "Underhåll (kr):"
text 200,-2118 "Totalt (kr):"
text 200,-2178 "Effekt (kW):"
text 200,-2228 "Energi (kWh):"
align right/bottom
font Courier New 10
text 700,-1816 "1"
text 700,-1866 "   20001"
text 700,-1916 "    2127"
text 700,-1966 "    2366"
text 700,-2016 "     350"
text 700,-2066 "     400"
text 700,-2121 "    5244"
text 700,-2181 "    1.16"
text 700,-2231 "    2784"
text 900,-1816 "2"
text 900,-1866 "    4400"
text 900,-1916 "     612"
text 900,-1966 "     493"
text 900,-2016 "      52"
text 900,-2066 "       0"
move 200,-2069
line 900,-2069
text 900,-2121 "    1157"
text 900,-2181 "    0.23"
text 900,-2231 "     580"
)");
}

// Six alternatives of one system each: the system table reaches y = -2496 and the breakdown
// moves to a new page, whose head the job prints.
TEST(ResultTables, SixAlternativesPushTheBreakdownToANewPage) {
    ProjectRecord rec;
    rec.header().setSystNo(6);
    rec.header().setAltNo(6);
    for (int n = 1; n <= 6; ++n) {
        // One system to each alternative, so the table prints six groups. Lamp data is left at its
        // defaults, which is why the lamp line expected below reads "0 x 0 W ".
        rec.syst(n).setAlternative(n);
        rec.syst(n).setAltName(QStringLiteral("Alternativ %1").arg(n));
        rec.syst(n).setDescr(QStringLiteral("S%1").arg(n));
    }
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -500;
    printResultSummary(rec, false, y, sheet);
    // The same end as with three alternatives: more of them add columns, not rows.
    EXPECT_EQ(y, -1328);
    paper.ops.clear();
    printSystemTable(rec, false, y, sheet);
    EXPECT_EQ(y, -2496);
    std::vector<std::string> expected = {"text 200,-1473 \"Beskrivning av armatursystem\"",
                                         "text 200,-1533 \"Nr\"", "text 260,-1533 \"Beteckning\"",
                                         "text 780,-1533 \"Armaturtyp/Bestyckning\""};
    for (int n = 1; n <= 6; ++n) {
        // The rule under the table's head is at -1536, and each group takes 160: its title at 60,
        // the system at 110 and the lamp line at 160. The sixth group starts at -2336 and ends at
        // -2496, the y checked above.
        const int top = -1536 - 160 * (n - 1);
        const std::string ys = std::to_string(top - 110);
        expected.push_back("text 200," + std::to_string(top - 60) + " \"-- Alternativ " +
                           std::to_string(n) + " --\"");
        // System numbers start again at 1 within each alternative, although these are systems 1 to
        // 6 of the record.
        expected.push_back("text 200," + ys + " \"1\"");
        expected.push_back("text 260," + ys + " \"S" + std::to_string(n) + "\"");
        // An empty luminaire type is still drawn as an empty text, so it counts in the list.
        expected.push_back("text 780," + ys + " \"\"");
        expected.push_back("text 780," + std::to_string(top - 160) + " \"0 x 0 W \"");
    }
    EXPECT_EQ(textsOf(paper.ops), expected);

    paper.ops.clear();
    int breaks = 0;
    // Plays the part of the job: it sets y to where the new page's head would end. The breakdown
    // continues from the changed value, with its heading at -355 - 145 = -500 and its end at -355
    // - 620 = -975. From -2496 the same 620 would have reached -3116.
    printCostBreakdown(rec, false, y, sheet, [&](int& yy) {
        ++breaks;
        yy = -355;
    });
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(textsOf(paper.ops)[0], "text 200,-500 \"Uppdelning av kostnader per system mm\"");
    EXPECT_EQ(y, -975);
}

// A single system has nothing to split up. The section must leave y alone as well, so that what
// follows is not pushed down by an empty space, and must not ask for a new page.
TEST(ResultTables, BreakdownOfOneSystemPrintsNothing) {
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -1511;
    printCostBreakdown(oneSystem(), false, y, sheet, [](int&) { FAIL(); });
    EXPECT_TRUE(paper.ops.empty());
    EXPECT_EQ(y, -1511);
}

TEST(ResultTables, AHugeTotalIsPrintedInFullAndWidensEveryColumnOfItsSection) {
    ProjectRecord rec = testfix::normalProject();
    rec.syst(1).setInstallCost(123456789);
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -500;
    printCostSummary(rec, false, y, sheet);
    // Heading, nine labels, then the model and the system numbers come first, so 12 is the
    // installation row and 13 the capital row.
    const auto texts = textsOf(paper.ops);
    // Nine digits: every cell of the section takes ten characters, so a blank stands before it.
    EXPECT_EQ(texts[12], "text 640,-680 \" 123456789      4400\"");
    EXPECT_EQ(texts[13], "text 640,-740 \"      2127       612\"");
}

TEST(ResultTables, PayOffColumnsOfTheResultSummary) {
    ProjectRecord rec = testfix::comparativeProject();
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -500;
    printResultSummary(rec, false, y, sheet);
    const auto texts = textsOf(paper.ops);
    // The values are drawn after all the labels, so the last twelve texts are the value rows from
    // the alternative numbers down to the power density.
    const std::vector<std::string> values(texts.end() - 12, texts.end());
    EXPECT_EQ(values, (std::vector<std::string>{"text 640,-715 \"       1       2       3\"",
                                                "text 640,-775 \"   14000    7500   15000\"",
                                                "text 640,-835 \"     962     602    1203\"",
                                                "text 640,-885 \"    2160    1080    1500\"",
                                                "text 640,-935 \"      47      23      47\"",
                                                "text 640,-985 \"     133      67     133\"",
                                                "text 640,-1048 \"    3302    1772    2883\"",
                                                "text 640,-1108 \"            ----     2.3\"",
                                                "text 640,-1178 \"    0.60    0.30    0.42\"",
                                                "text 640,-1228 \"    2160    1080    1500\"",
                                                "text 640,-1278 \"      50      50      50\"",
                                                "text 640,-1328 \"   12.00    6.00    8.40\""}));
}

// The system table's columns with text measured as the fixed-pitch face prints it (0.6 em a
// character at 300 dots): a 30-character description pushes the type column right, heading
// and all, a blank past its end; texts that would then run off the page step the font down.
TEST(ResultTables, SystemTableColumnsMakeRoomForTheLongestTexts) {
    // The first case needs room for the description alone. In the second the twelve-digit lamp
    // power makes the lamp line too long for the page at the normal size.
    const struct {
        double lampPower;
        bool smaller;
    } cases[] = {{58, false}, {123456789012.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lampPower);
        ProjectRecord rec = testfix::normalProject();
        rec.syst(2).setDescr(QStringLiteral("Nya armaturer korridor plan 2B"));
        rec.syst(2).setLampType(QStringLiteral("LED-modul 4000K Ra90"));
        rec.syst(2).setLampPower(c.lampPower);
        RecordingSurface paper;
        // Gives 2.5 units a character for each point, 25 at 10 points. In the first case the 30
        // characters from 260 end at 1010 and the type column moves from 780 to 1035. It must be
        // set before printing, since the layout measures its texts on this surface.
        paper.charWidth = 0.6 * 300 / 72;
        PrintSheet sheet(paper, 1);
        int y = -500;
        printSystemTable(rec, false, y, sheet);

        // The list is replayed in order, as a text carries no size of its own: the latest font
        // operation applies to it. After the loop this holds the values' font, the last one set,
        // and the blank below is measured with it.
        double points = 0;
        int typeX = 0, descrEnd = 0, widestEnd = 0;
        for (const platform::DrawOp& op : paper.ops) {
            if (op.kind == platform::DrawOp::Kind::Font)
                points = op.font.points;
            if (op.kind != platform::DrawOp::Kind::TextOut)
                continue;
            const int end = op.x1 + int(std::lround(op.text.size() * paper.charWidth * points));
            if (op.text == QStringLiteral("Armaturtyp/Bestyckning"))
                typeX = op.x1;
            if (op.text == QStringLiteral("Nya armaturer korridor plan 2B")) {
                EXPECT_EQ(op.x1, 260);
                descrEnd = end;
            }
            widestEnd = std::max(widestEnd, end);
            // Matches the whole text, so it finds the first system's description and not the long
            // one. Checking it shows that the smaller size applies to the short texts too.
            if (op.text == QStringLiteral("Korridor")) // the values' font
                EXPECT_EQ(points < 10, c.smaller);
        }
        const int blank = int(std::lround(paper.charWidth * points));
        EXPECT_EQ(typeX, descrEnd + blank);
        // The heading and both lines of both systems stand in the type column.
        EXPECT_EQ(std::count_if(paper.ops.begin(), paper.ops.end(),
                                [typeX](const platform::DrawOp& op) {
                                    return op.kind == platform::DrawOp::Kind::TextOut &&
                                           op.x1 == typeX;
                                }),
                  5);
        // Holds for the headings as well as the values, since the widest end is taken over all
        // texts.
        EXPECT_LE(widestEnd, kPageTextRight);
    }
}

} // namespace
} // namespace lumora::print
