// SPDX-License-Identifier: GPL-3.0-or-later
// The page frame, the font size rule, the printed bar chart and the page breaks of the job,
// on the recording surface (each character half a point wide, one point high).
#include "PrintTestSupport.h"
#include "ReportFixtures.h"
#include "core/ProjectRecord.h"
#include "print/PrintBarChart.h"

#include <gtest/gtest.h>
#include <string>

namespace lumora::print {
namespace {

using platform::testing::RecordingSurface;
using testing::lines;
using testing::RecordingDevice;

// nominal is the size asked for; points is that size times printFontFactor(dpi), rounded, and em
// follows from the rounded points: 10 points at 300 dpi are 10 x 300 / 72 = 41.7, so 42.
struct FontCase {
    int dpi;
    int nominal;
    int points;
    int em; // tenths of a millimetre
};

class FontRule : public ::testing::TestWithParam<FontCase> {};

// emHeight() gets the points after rounding, so the rounding shows in the height: nominal 10
// becomes 2 points at 1200 dpi and gives 33, where 300 and 600 dpi give 42.
TEST_P(FontRule, NominalSizeBecomesPointsAndEmHeight) {
    const FontCase c = GetParam();
    const int points = printPoints(c.nominal, printFontFactor(c.dpi));
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(emHeight(points, c.dpi), c.em);
}

INSTANTIATE_TEST_SUITE_P(Printers, FontRule,
                         ::testing::Values(FontCase{300, 10, 10, 42}, FontCase{300, 12, 12, 50},
                                           FontCase{300, 14, 14, 58}, FontCase{600, 10, 5, 42},
                                           FontCase{600, 12, 6, 50}, FontCase{600, 14, 7, 58},
                                           // 1200 dpi: 2.5 and 3.5 points go to the even 2 and 4
                                           FontCase{1200, 10, 2, 33}, FontCase{1200, 14, 4, 67}),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             // "dpi600_size12": the printer and the nominal size.
                             return "dpi" + std::to_string(info.param.dpi) + "_size" +
                                    std::to_string(info.param.nominal);
                         });

PrintSource sourceOf(const ProjectRecord& rec, bool outdoor = false) {
    return PrintSource{rec, outdoor, QStringLiteral("/hem/åsa/Kontor.LM1"), {}, {}};
}

TEST(PageFrame, HeadAtTwoPageNumbersAndFoot) {
    const ProjectRecord rec = testfix::normalProject();
    for (int page : {1, 3}) {
        RecordingSurface paper;
        PrintSheet sheet(paper, 1);
        // y goes in as the baseline of the title and comes back as that of the last head row: 55
        // down to the first row, then four steps of 50, -100 - 55 - 200 = -355. The foot takes no
        // y and stands at its own height.
        int y = -100;
        printPageHead(sheet, sourceOf(rec), page, y);
        printPageFoot(sheet);
        EXPECT_EQ(y, -355);
        // Text on paper has no background that could cover its neighbour.
        EXPECT_EQ(lines(paper.ops), "align left/bottom\n"
                                    "transparent\n"
                                    "font Arial 14 bold\n"
                                    "text 200,-100 \"RESULTAT FRÅN EKONOMIKALKYL\"\n"
                                    "font Arial 10\n"
                                    "text 1750,-100 \"Sida: " +
                                        std::to_string(page) +
                                        "\"\n"
                                        "text 200,-155 \"Projekt:\"\n"
                                        "text 200,-205 \"Beskrivning:\"\n"
                                        "text 200,-255 \"Datum:\"\n"
                                        "text 200,-305 \"Utförd av:\"\n"
                                        "text 200,-355 \"Filnamn:\"\n"
                                        "font Courier New 10\n"
                                        "text 600,-155 \"Kontorshus Norr\"\n"
                                        "text 600,-205 \"Plan 2, kontor\"\n"
                                        "text 600,-255 \"2024-03-01\"\n"
                                        "text 600,-305 \"Åsa Öberg\"\n"
                                        "text 600,-355 \"/hem/åsa/Kontor.LM1\"\n"
                                        "align centre/bottom\n"
                                        "font Arial 10\n"
                                        "text 1050,-2720 \"Lumora - Ver 1.50\"\n");
    }
}

// A path too long for the page keeps its file name and as many of its last folders as fit
// after "…"; a name too long for the page alone still stands whole.
TEST(PageFrame, LongFileNameKeepsItsEndWithinThePage) {
    const ProjectRecord rec = testfix::normalProject();
    const auto fileNameShown = [&rec](const QString& path) {
        RecordingSurface paper;
        paper.charWidth = 3; // 30 units a character at 10 points: 45 characters fit
        PrintSheet sheet(paper, 1);
        print::PrintSource source = sourceOf(rec);
        source.fileName = path;
        int y = -100;
        printPageHead(sheet, source, 1, y);
        QString shown;
        // Finds the file name by its place in the head, x 600 and y -355. If the head is laid out
        // anew, nothing matches, shown stays empty and the comparisons below fail.
        for (const auto& op : paper.ops)
            if (op.kind == platform::DrawOp::Kind::TextOut && op.y1 == -355 && op.x1 == 600)
                shown = op.text;
        return shown;
    };
    EXPECT_EQ(fileNameShown("/hem/åsa/Kontor.LM1"), "/hem/åsa/Kontor.LM1");
    // The shortened text has 42 characters and fits the 45; with "/Projekt" kept as well it would
    // be 50, so that folder goes too.
    EXPECT_EQ(fileNameShown("/hem/åsa/Projekt/Fastigheter 2027/Skolor/Norra skolan.LM1"),
              "…/Fastigheter 2027/Skolor/Norra skolan.LM1");
    const QString longName = QStringLiteral("/a/") + QString(60, u'x') + QStringLiteral(".LM1");
    // This is 66 characters with the "…", well over the 45: the folder is dropped, yet the name is
    // not cut.
    EXPECT_EQ(fileNameShown(longName), u'…' + longName.mid(2));
}

// One system: 40 000 kr of which 5 000 maintenance, 10 000 light sources, 15 000 energy.
ProjectRecord oneBar() {
    ProjectRecord rec = testfix::normalProject();
    rec.header().setSystNo(1);
    auto s = rec.syst(1);
    // No capital cost is set: the chart takes it as what the other three leave of the total, 40
    // 000 - 5 000 - 10 000 - 15 000 = 10 000.
    s.setTotalCost(40000);
    s.setMaintCost(5000);
    s.setLampCost(10000);
    s.setEnergyCost(15000);
    return rec;
}

TEST(PrintedChart, ScaleOneWithOneBar) {
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    // The frame's left edge is 200 right of the given x, its top is y and the plot is 800 high, so
    // 40 000 kr give 0.02 units a krona.
    printBarChart(oneBar(), 200, -600, 1, sheet);
    // Smax 40 000 with three inner grid lines; bands 800, 700, 500 and 200 high.
    EXPECT_EQ(lines(paper.ops), R"(brush 255,255,255
pen 0,0,0
penwidth 5
rect 400,-600 1120,-1400
align centre/bottom
font Arial 12 bold
text 760,-588 "KOSTNADSFÖRDELNING"
font Arial 12
penwidth 1
pen 0,0,0
brush 255,255,255
rect 1290,-600 1630,-680
brush 255,255,255
text 1460,-598 "Underhåll"
brush 255,255,0
rect 1290,-840 1630,-920
brush 255,255,255
text 1460,-838 "Ljuskällor"
brush 255,0,0
rect 1290,-1080 1630,-1160
brush 255,255,255
text 1460,-1078 "Energi"
brush 0,0,0
rect 1290,-1320 1630,-1400
brush 255,255,255
text 1460,-1318 "Kapital"
move 400,-800
line 1120,-800
move 400,-1000
line 1120,-1000
move 400,-1200
line 1120,-1200
align right/baseline
text 380,-1404 "     0"
text 380,-1204 " 10000"
text 380,-1004 " 20000"
text 380,-804 " 30000"
text 380,-604 " 40000"
brush 255,255,255
rect 580,-1400 940,-600
brush 255,255,0
rect 580,-1400 940,-700
brush 255,0,0
rect 580,-1400 940,-900
brush 0,0,0
rect 580,-1400 940,-1200
brush 255,255,255
align centre/top
text 760,-1406 "1"
align left/top
text 400,-1600 "Förklaring till stapeldiagram"
font Arial 10
text 400,-1670 "1  System 1  Korridor"
)");
}

// Six alternatives of n x 1000 kr each, all capital; alternative n named after system n.
ProjectRecord sixAlternatives() {
    ProjectRecord rec;
    rec.header().setSystNo(6);
    // With 6 alternatives the chart draws one bar for each alternative and takes the totals from
    // alt(n); the names still come from syst(n).
    rec.header().setAltNo(6);
    for (int n = 1; n <= 6; ++n) {
        rec.syst(n).setAlternative(n);
        rec.syst(n).setAltName(QStringLiteral("Förslag %1").arg(n));
        rec.alt(n).setTotalCost(n * 1000);
    }
    return rec;
}

TEST(PrintedChart, ScaleOneWithSixAlternatives) {
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    printBarChart(sixAlternatives(), 200, -600, 1, sheet);
    // 96 mm wide; Smax 6000, three inner lines; bar slots of 160 from x = 400, bars 80 wide;
    // heights 133, 267, 400, 533, 667, 800.
    std::string bars;
    // n x 1000 of Smax 6000 on 800 units, rounded: 1000 gives 133.3, so 133, and 5000 gives 666.7,
    // so 667.
    const int heights[] = {133, 267, 400, 533, 667, 800};
    for (int n = 1; n <= 6; ++n) {
        // Centre of slot n: 480 for the first, 640 for the second. The bar takes half its slot, 40
        // to each side, as the single bar above takes 360 of 720.
        const int x = 400 + (2 * n - 1) * 80;
        const std::string rect = "rect " + std::to_string(x - 40) + ",-1400 " +
                                 std::to_string(x + 40) + "," +
                                 std::to_string(-1400 + heights[n - 1]) + "\n";
        // With no maintenance, light source or energy cost the four rectangles coincide, and the
        // black one, drawn last, is what shows. They are still expected in the list, with the
        // brush back at white after each bar.
        bars += "brush 255,255,255\n" + rect + "brush 255,255,0\n" + rect + "brush 255,0,0\n" +
                rect + "brush 0,0,0\n" + rect + "brush 255,255,255\n";
    }
    EXPECT_EQ(lines(paper.ops), R"(brush 255,255,255
pen 0,0,0
penwidth 5
rect 400,-600 1360,-1400
align centre/bottom
font Arial 12 bold
text 880,-588 "KOSTNADSFÖRDELNING"
font Arial 12
penwidth 1
pen 0,0,0
brush 255,255,255
rect 1470,-600 1690,-680
brush 255,255,255
text 1580,-598 "Underhåll"
brush 255,255,0
rect 1470,-840 1690,-920
brush 255,255,255
text 1580,-838 "Ljuskällor"
brush 255,0,0
rect 1470,-1080 1690,-1160
brush 255,255,255
text 1580,-1078 "Energi"
brush 0,0,0
rect 1470,-1320 1690,-1400
brush 255,255,255
text 1580,-1318 "Kapital"
move 400,-800
line 1360,-800
move 400,-1000
line 1360,-1000
move 400,-1200
line 1360,-1200
align right/baseline
text 380,-1404 "     0"
text 380,-1204 "  1500"
text 380,-1004 "  3000"
text 380,-804 "  4500"
text 380,-604 "  6000"
)" + bars + R"(align centre/top
text 480,-1406 "1"
text 640,-1406 "2"
text 800,-1406 "3"
text 960,-1406 "4"
text 1120,-1406 "5"
text 1280,-1406 "6"
align left/top
text 400,-1600 "Förklaring till stapeldiagram"
font Arial 10
text 400,-1670 "1  Alt 1  Förslag 1"
text 400,-1740 "2  Alt 2  Förslag 2"
text 400,-1810 "3  Alt 3  Förslag 3"
text 400,-1880 "4  Alt 4  Förslag 4"
text 400,-1950 "5  Alt 5  Förslag 5"
text 400,-2020 "6  Alt 6  Förslag 6"
)");
}

TEST(PrintedChart, EachAlternativeIsExplainedByTheNameOfItsFirstSystem) {
    // Alternatives of systems 1 and 2 (A), 3 (B), 4 and 5 (C): line 2 names B, which is not
    // the name system 2 carries.
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    printBarChart(testfix::comparativeProject(), 200, -600, 1, sheet);
    const auto texts = testing::textsOf(paper.ops);
    // Stops here on a shorter list, since end() - 3 would point before its start. The explanation
    // lines are the last texts the chart writes.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{"text 400,-1670 \"1  Alt 1  A\"",
                                        "text 400,-1740 \"2  Alt 2  B\"",
                                        "text 400,-1810 \"3  Alt 3  C\""}));
}

TEST(PrintedChart, HalfScaleOnASixHundredDotPrinter) {
    ProjectRecord rec = testfix::normalProject();
    const double parts[2][4] = {{12000, 2000, 1000, 4000}, {3000, 500, 500, 1000}};
    for (int i = 1; i <= 2; ++i) {
        auto s = rec.syst(i);
        s.setTotalCost(parts[i - 1][0]);
        s.setMaintCost(parts[i - 1][1]);
        s.setLampCost(parts[i - 1][2]);
        s.setEnergyCost(parts[i - 1][3]);
    }
    RecordingSurface paper;
    // The scale 0.5 and the font factor 0.5 multiply for the axis and key texts, 12 x 0.5 x 0.5 =
    // 3 points, while the chart's title takes the factor alone and stays at 6.
    PrintSheet sheet(paper, printFontFactor(600));
    printBarChart(rec, 200, -1690, 0.5, sheet);
    // Plot 36 x 40 mm, frame pen 2; key 70 half-wide, shifted 100 right; Smax 20 000 with three
    // inner lines; unit lines every 50 at nominal 12 x 0.5 (the factor is 0.5).
    EXPECT_EQ(lines(paper.ops), R"(brush 255,255,255
pen 0,0,0
penwidth 2
rect 400,-1690 760,-2090
align centre/bottom
font Arial 6 bold
text 580,-1684 "KOSTNADSFÖRDELNING"
font Arial 3
penwidth 1
pen 0,0,0
brush 255,255,255
rect 910,-1690 1050,-1730
brush 255,255,255
text 980,-1688 "Underhåll"
brush 255,255,0
rect 910,-1810 1050,-1850
brush 255,255,255
text 980,-1808 "Ljuskällor"
brush 255,0,0
rect 910,-1930 1050,-1970
brush 255,255,255
text 980,-1928 "Energi"
brush 0,0,0
rect 910,-2050 1050,-2090
brush 255,255,255
text 980,-2048 "Kapital"
move 400,-1790
line 760,-1790
move 400,-1890
line 760,-1890
move 400,-1990
line 760,-1990
align right/baseline
text 380,-2091 "     0"
text 380,-1991 "  5000"
text 380,-1891 " 10000"
text 380,-1791 " 15000"
text 380,-1691 " 20000"
brush 255,255,255
rect 445,-2090 535,-1850
brush 255,255,0
rect 445,-2090 535,-1890
brush 255,0,0
rect 445,-2090 535,-1910
brush 0,0,0
rect 445,-2090 535,-1990
brush 255,255,255
brush 255,255,255
rect 625,-2090 715,-2030
brush 255,255,0
rect 625,-2090 715,-2040
brush 255,0,0
rect 625,-2090 715,-2050
brush 0,0,0
rect 625,-2090 715,-2070
brush 255,255,255
align centre/top
text 490,-2091 "1"
text 670,-2091 "2"
align left/top
font Arial 6
text 400,-2190 "Förklaring till stapeldiagram"
font Arial 3
text 400,-2260 "1  System 1  Korridor"
text 400,-2310 "2  System 2  Trapphus"
)");
}

TEST(PrintedChart, AllTotalsZeroGiveFiveIntervalsAndFlatBars) {
    ProjectRecord rec = oneBar();
    // The parts go to zero along with the total; left as they were, they would exceed it and the
    // capital remainder would be negative.
    rec.syst(1).setTotalCost(0);
    rec.syst(1).setMaintCost(0);
    rec.syst(1).setLampCost(0);
    rec.syst(1).setEnergyCost(0);
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    printBarChart(rec, 200, -600, 1, sheet);
    // A scale end of 1 keeps a division by it defined when the total is 0. Labels are rounded to
    // whole numbers: 0.4 prints as 0 and 0.6 as 1. The bar becomes a rectangle whose top and base
    // are both -1400.
    const std::string all = lines(paper.ops);
    // Smax 1, G = 160: four inner lines, labels 0, 0, 1, 1, 1, 1 in steps of 0.2.
    for (const char* expected :
         {"move 400,-1240\nline 1120,-1240\n", "text 380,-1404 \"     0\"\n",
          "text 380,-1244 \"     0\"\n", "text 380,-1084 \"     0\"\n",
          "text 380,-924 \"     1\"\n", "text 380,-604 \"     1\"\n", "rect 580,-1400 940,-1400\n"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
}

// Page breaks: which composer (known by its first heading) stands on which page.
struct BreakCase {
    const char* name;
    PrintScope scope;
    bool outdoor;
    bool sixAlternatives;
    std::vector<std::pair<int, QString>> pages; // page, first heading after the head
};

class PageBreaks : public ::testing::TestWithParam<BreakCase> {};

// kTables is the beginning of kSummary, so the test must compare whole texts; a search for the
// start of the heading would not tell the two pages apart.
const QString kSummary = QStringLiteral("SAMMANSTÄLLNING AV KOSTNADER");
const QString kTables = QStringLiteral("SAMMANSTÄLLNING");
const QString kBreakdown = QStringLiteral("Uppdelning av kostnader per system mm");
const QString kInputs = QStringLiteral("KALKYLFÖRUTSÄTTNINGAR OCH MELLANRESULTAT");
const QString kOutdoor = QStringLiteral("FÖRUTSÄTTNINGAR FÖR UTOMHUSKALKYL");
const QString kChart = QStringLiteral("KOSTNADSFÖRDELNING");

TEST_P(PageBreaks, ComposersLandOnTheirPages) {
    const BreakCase& c = GetParam();
    ProjectRecord rec = c.sixAlternatives ? sixAlternatives() : testfix::normalProject();
    RecordingDevice device;
    runPrintJob(device, c.scope, sourceOf(rec, c.outdoor));
    EXPECT_EQ(device.begun, 1);
    EXPECT_EQ(device.ended, 1);
    // With no section chosen the device still has its one page, but not even the head and foot are
    // drawn on it.
    if (c.pages.empty()) {
        EXPECT_EQ(device.pages(), 1);
        EXPECT_TRUE(device.paper.ops.empty());
        return;
    }
    ASSERT_EQ(device.pages(), static_cast<int>(c.pages.size()));
    for (const auto& [page, heading] : c.pages) {
        const auto texts = device.texts(page);
        ASSERT_GT(texts.size(), 12u);
        EXPECT_EQ(texts[1], QStringLiteral("Sida: %1").arg(page));
        // The head writes texts 0 to 11: title, page number, five labels and five values. Index 12
        // is therefore the composer's first text, and a row added to the head moves it; the size
        // check above keeps the index in range.
        EXPECT_EQ(texts[12], heading) << "page " << page;
        EXPECT_EQ(texts.back(), QStringLiteral("Lumora - Ver 1.50"));
    }
}

// Page numbers count what is printed: the chart is page 1 on its own and page 5 in allOutdoor. The
// outdoor page follows the inputs; the breakdown gets a page of its own with six alternatives,
// whereas the normal project's tables end on page 2.
INSTANTIATE_TEST_SUITE_P(
    Job, PageBreaks,
    ::testing::Values(
        BreakCase{"nothing", {false, false, false, false}, false, false, {}},
        BreakCase{"chartOnly", {false, false, false, true}, false, false, {{1, kChart}}},
        BreakCase{"inputsOutdoor",
                  {false, false, true, false},
                  true,
                  false,
                  {{1, kInputs}, {2, kOutdoor}}},
        BreakCase{"summaryTables",
                  {true, true, false, false},
                  false,
                  false,
                  {{1, kSummary}, {2, kTables}}},
        BreakCase{"allOutdoor",
                  {true, true, true, true},
                  true,
                  false,
                  {{1, kSummary}, {2, kTables}, {3, kInputs}, {4, kOutdoor}, {5, kChart}}},
        BreakCase{"sixAlternativesBreakdownOnPage3",
                  {true, true, false, false},
                  false,
                  true,
                  {{1, kSummary}, {2, kTables}, {3, kBreakdown}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lumora::print
