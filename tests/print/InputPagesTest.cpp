// SPDX-License-Identifier: GPL-3.0-or-later
// The printed input page and outdoor page on the recording surface.
#include "print/InputPages.h"
#include "PrintTestSupport.h"
#include "ReportFixtures.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"
#include "model/OutdoorRecord.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>

namespace lumora::print {
namespace {

using platform::testing::RecordingSurface;
using testing::lines;
using testing::textsOf;

// Alternatives of 2, 1 and 3 systems with the same inputs; common costs on systems 1, 3, 4.
ProjectRecord twoOneThree() {
    // Nothing here runs the cost calculation, so the results are set by hand next to the inputs. A
    // printed figure that differs from the value set below therefore comes from the printing code.
    ProjectRecord rec;
    auto h = rec.header();
    h.setSystNo(6);
    h.setAltNo(3);
    h.setArea(50);
    // Indexed by i - 1, because systems are numbered from 1: systems 1 and 2 belong to alternative
    // 1, system 3 to alternative 2, and systems 4 to 6 to alternative 3.
    const int alternative[] = {1, 1, 2, 3, 3, 3};
    const double common[] = {500, 0, 700, 900, 0, 0};
    for (int i = 1; i <= 6; ++i) {
        auto s = rec.syst(i);
        s.setAlternative(alternative[i - 1]);
        s.setCommon(common[i - 1]);
        s.setLumNo(10);
        s.setLumPrice(1000);
        s.setLumMont(200);
        // The totals follow from the inputs: 10 × (1000 + 200) = 12000 here, and 12000 × 0.1064 =
        // 1276.8 for the capital cost. Change an input and its total has to be changed by hand,
        // along with the expected text.
        s.setInstallCost(12000);
        s.setWriteOff(15);
        s.setRate(6.5);
        s.setAnnuityFactor(0.1064);
        s.setCapitalCost(1276.8);
        s.setEnergyPrice(0.85);
        s.setBurningTime(3000);
        s.setSaveFactor(0.2);
        s.setInstPower(1160);
        // 1160 W × 3000 h × (1 - 0.2) / 1000 = 2784 kWh, and at 0.85 per kWh that gives the 2366.4
        // below.
        s.setEnergyUse(2784);
        s.setEnergyCost(2366.4);
        s.setLampNo(2);
        s.setLampPower(58);
        s.setBallast(6);
        s.setLampLife(12000);
        s.setLampPrice(45.5);
        s.setLampChange(25);
        s.setLampCost(350.25);
        s.setLumCleaning(80);
        s.setMaintTermin(24);
        // 10 luminaires at 80 each, cleaned every 24 months: 800 / 2 years = 400 a year.
        s.setMaintCost(400);
    }
    return rec;
}

// Builds a value row in which all six systems show the same figure. The cell must bring its own
// padding to eight characters, such as "      10", since nothing is added between the copies.
std::string six(const std::string& cell) {
    std::string row;
    for (int i = 0; i < 6; ++i)
        row += cell;
    return row;
}

TEST(InputPage, ComparativeWithAlternativesOfTwoOneAndThreeSystems) {
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    // Passed by reference: it goes in as the height of the title and comes back as the height of
    // the last line printed. Heights are negative and fall by 50 from one row to the next within a
    // block.
    int y = -500;
    printInputTable(twoOneThree(), false, y, sheet);
    EXPECT_EQ(y, -2250);
    // The whole recording is compared, so the order counts too: title, bold section headings,
    // labels, then values in the fixed-width font that keeps the columns aligned. The raw string
    // is closed and reopened around each six(...) call, and the lone quote at the start of each
    // new piece ends the printed text. Unlike the input values, the figures are rounded: 0.1064
    // prints as 0.106, 1276.8 as 1277 and 45.5 as 46. The density is 1160 / 50 = 23.20.
    const std::string expected = R"(font Arial 12 bold
text 200,-500 "KALKYLFÖRUTSÄTTNINGAR OCH MELLANRESULTAT"
font Arial 10 bold
text 200,-570 "Installationskostnader"
text 200,-990 "Kapitalkostnader"
text 200,-1260 "Energikostnader"
text 200,-1680 "Ljuskällekostnader"
text 200,-2100 "Underhållskostnader"
font Arial 10
text 200,-620 "Kalkylalternativ:"
text 200,-670 "Armatursystem:"
text 200,-720 "Armaturantal (st):"
text 200,-770 "Armaturkostnad (kr/st):"
text 200,-820 "Montagekostnad (kr/st):"
text 200,-870 "Gemens. kostnader (kr):"
text 200,-920 "Installationskostnad (kr):"
text 200,-1040 "Avskrivningstid (år):"
text 200,-1090 "Kalkylränta (%):"
text 200,-1140 "Annuitetsfaktor:"
text 200,-1190 "Kapitalkostnad (kr):"
text 200,-1310 "Energipris (kr/kWh):"
text 200,-1360 "Brinntid (tim):"
text 200,-1410 "Besparingsfaktor:"
text 200,-1460 "Effekt (W):"
text 200,-1510 "Effekttäthet (W/m²):"
text 200,-1560 "Energiförbrukning (kWh):"
text 200,-1610 "Energikostnad (kr):"
text 200,-1730 "Ljuskällor/armatur:"
text 200,-1780 "Ljuskälla effekt (W):"
text 200,-1830 "Egenförbr.Driftdon (W):"
text 200,-1880 "Lamplivslängd (tim):"
text 200,-1930 "Lamppris (kr):"
text 200,-1980 "Byteskostnad (kr):"
text 200,-2030 "Lampkostnad (kr):"
text 200,-2150 "Armaturrengöring (kr/st):"
text 200,-2200 "Rengöringstermin (mån):"
text 200,-2250 "Underhållskostnad (kr):"
font Courier New 10
text 650,-620 "       1               2       3                "
text 650,-670 "       1       2       1       1       2       3"
text 650,-720 ")" + six("      10") +
                                 R"("
text 650,-770 ")" + six("    1000") +
                                 R"("
text 650,-820 ")" + six("     200") +
                                 R"("
text 650,-870 "     500             700     900                "
text 650,-920 ")" + six("   12000") +
                                 R"("
text 650,-1040 ")" + six("      15") +
                                 R"("
text 650,-1090 ")" + six("    6.50") +
                                 R"("
text 650,-1140 ")" + six("   0.106") +
                                 R"("
text 650,-1190 ")" + six("    1277") +
                                 R"("
text 650,-1310 ")" + six("    0.85") +
                                 R"("
text 650,-1360 ")" + six("    3000") +
                                 R"("
text 650,-1410 ")" + six("    0.20") +
                                 R"("
text 650,-1460 ")" + six("    1160") +
                                 R"("
text 650,-1510 ")" + six("   23.20") +
                                 R"("
text 650,-1560 ")" + six("    2784") +
                                 R"("
text 650,-1610 ")" + six("    2366") +
                                 R"("
text 650,-1730 ")" + six("       2") +
                                 R"("
text 650,-1780 ")" + six("      58") +
                                 R"("
text 650,-1830 ")" + six("     6.0") +
                                 R"("
text 650,-1880 ")" + six("   12000") +
                                 R"("
text 650,-1930 ")" + six("      46") +
                                 R"("
text 650,-1980 ")" + six("      25") +
                                 R"("
text 650,-2030 ")" + six("     350") +
                                 R"("
text 650,-2150 ")" + six("      80") +
                                 R"("
text 650,-2200 ")" + six("      24") +
                                 R"("
text 650,-2250 ")" + six("     400") +
                                 R"("
)";
    EXPECT_EQ(lines(paper.ops), expected);
}

// A normal calculation: one identification row, the common cost of system 1 alone; with no
// floor area the density cells are blank; the outdoor flag changes three labels.
struct NormalCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold just
    // letters, digits and underscores.
    const char* name;
    bool outdoor;
    double area;
    std::vector<std::string> expected; // texts from the identification row on, first four rows
    // The full density row for two systems, 16 characters. Without an area it is 16 spaces, so the
    // row is still printed, with empty cells.
    std::string density;
};

// Needs no members; it exists to give TEST_P its parameter type.
class NormalInputPage : public ::testing::TestWithParam<NormalCase> {};

TEST_P(NormalInputPage, RowsAndWordings) {
    const NormalCase& c = GetParam();
    ProjectRecord rec = testfix::normalProject();
    // Set before printing because the density is worked out from the area at that point; 0 is the
    // case where there is nothing to divide by.
    rec.header().setArea(c.area);
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -500;
    printInputTable(rec, c.outdoor, y, sheet);
    // One row of 50 higher than the comparative page's -2250, as the row of alternative numbers is
    // left out.
    EXPECT_EQ(y, -2200);
    const auto texts = textsOf(paper.ops);
    // Texts 0 to 5 are the title and the five section headings, so 6 to 10 are the first five
    // labels, from the system numbers to the common costs.
    const std::vector<std::string> labels(texts.begin() + 6, texts.begin() + 11);
    EXPECT_EQ(labels, c.expected);
    // Values: identification row, then the common cost row (fifth value).
    EXPECT_EQ(texts[6 + 27], "text 650,-620 \"       1       2\"");
    // The 27 labels fill texts 6 to 32 and the value rows start at 33 in the same order, so a
    // value's offset is its label's row counted from 0. This row ends after system 1's cell,
    // whereas the comparative page pads it to all six columns.
    EXPECT_EQ(texts[6 + 27 + 4], "text 650,-820 \"    5000\"");
    // Offset 14 is the density row. Adding or removing a row above it shifts this index and the
    // height in the text.
    EXPECT_EQ(texts[6 + 27 + 14], "text 650,-1460 \"" + c.density + "\"");
}

// The lambda at the end names each test after its case, giving "indoor" and "outdoorNoArea"
// instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Wordings, NormalInputPage,
                         ::testing::Values(NormalCase{"indoor",
                                                      false,
                                                      100,
                                                      {"text 200,-620 \"Armatursystem:\"",
                                                       "text 200,-670 \"Armaturantal (st):\"",
                                                       "text 200,-720 \"Armaturkostnad (kr/st):\"",
                                                       "text 200,-770 \"Montagekostnad (kr/st):\"",
                                                       "text 200,-820 \"Gemens. kostnader (kr):\""},
                                                      "   11.60    2.32"},
                                           NormalCase{
                                               "outdoorNoArea",
                                               true,
                                               0,
                                               {"text 200,-620 \"Armatursystem:\"",
                                                "text 200,-670 \"Antal stolpar, linsp (st):\"",
                                                "text 200,-720 \"Materialkostand / mast (kr):\"",
                                                "text 200,-770 \"Arbetskostnad / mast (kr);\"",
                                                "text 200,-820 \"Gemens. kostnader (kr):\""},
                                               "                "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutdoorPage, CodesValuesAndLegend) {
    OutdoorRecord first;
    // Code 1 prints as "EP" in the geometry row.
    first.Geometry = 1;
    first.Poles = 20;
    first.LumPerPole = 1;
    // Lies exactly halfway between two one-decimal values and is expected as 30.3, so a formatter
    // that rounds halves to even, giving 30.2, would fail here.
    first.Spacing = 30.25;
    first.RoadKm = 0.6;
    first.LumCost = 2500;
    first.PoleCost = 3000;
    first.FoundationCost = 800;
    first.CablePerM = 45.5;
    first.MountCost = 400;
    first.ErectCost = 600;
    first.FoundationSetCost = 500;
    first.CableLayPerM = 30;
    OutdoorRecord second;
    // An unknown code must leave a blank cell of full width, not shift the row or fail. The fields
    // left at their defaults print as 0 or 0.0, not as blanks.
    second.Geometry = 7; // no such code
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -500;
    printOutdoorTable(testfix::normalProject(),
                      {&first, &second, nullptr, nullptr, nullptr, nullptr}, y, sheet);
    EXPECT_EQ(lines(paper.ops), R"(font Arial 12 bold
text 200,-500 "FÖRUTSÄTTNINGAR FÖR UTOMHUSKALKYL"
font Arial 10 bold
text 200,-890 "Priser"
font Arial 10
text 200,-560 "Armatursystem nr:"
text 200,-620 "Stolpgeometri:"
text 200,-670 "Antal stolpar / master:"
text 200,-720 "Armaturer per mast:"
text 200,-770 "Ljuspunktsavstånd:"
text 200,-820 "Längd belyst väg (km):"
text 200,-940 "Armatur exkl lampa (kr):"
text 200,-990 "Stolpe inkl stolpsäkr (kr):"
text 200,-1040 "Fundament (kr):"
text 200,-1090 "Kabel per m (kr):"
text 200,-1140 "Montage av armatur (kr):"
text 200,-1190 "Resning av stolpe (kr):"
text 200,-1240 "Sättning av fundament (kr):"
text 200,-1290 "Kabelförläggning per m (kr):"
font Courier New 10
text 650,-560 "       1       2"
text 650,-620 "      EP        "
text 650,-670 "      20       0"
text 650,-720 "       1       0"
text 650,-770 "    30.3     0.0"
text 650,-820 "     0.6     0.0"
text 650,-940 "    2500       0"
text 650,-990 "    3000       0"
text 650,-1040 "     800       0"
text 650,-1090 "      46       0"
text 650,-1140 "     400       0"
text 650,-1190 "     600       0"
text 650,-1240 "     500       0"
text 650,-1290 "      30       0"
font Arial 12
text 200,-1435 "Förklaringar till stolpgeometri"
font Arial 10
text 200,-1495 "ES  Enstaka stolpe/mast"
text 200,-1545 "EP  Enkelsidig stolpplacering"
text 200,-1595 "SS  Sicksack placering"
text 200,-1645 "DS  Dubbelsidig placering"
text 200,-1695 "MP  Mittremseplacering"
text 200,-1745 "LS  Linspänn"
)");
}

TEST(OutdoorPage, ComparativeHasAlternativeAndPositionRows) {
    // One default record serves all six slots, since this test looks at the identification rows
    // and the default geometry.
    const OutdoorRecord empty;
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -500;
    printOutdoorTable(twoOneThree(), {&empty, &empty, &empty, &empty, &empty, &empty}, y, sheet);
    const auto texts = textsOf(paper.ops);
    EXPECT_EQ(texts[2], "text 200,-560 \"Kalkylalternativ nr:\"");
    // The extra row for the alternative moves the system numbers from -560 to -610 and the rows
    // after them down by the same 50.
    EXPECT_EQ(texts[3], "text 200,-610 \"Armatursystem nr:\"");
    EXPECT_EQ(texts[4], "text 200,-670 \"Stolpgeometri:\"");
    // The title, the "Priser" heading and 15 labels take texts 0 to 16, so the values begin at 17.
    // An alternative's number stands over its first system, with blank cells over the others.
    EXPECT_EQ(texts[17], "text 650,-560 \"       1               2       3                \"");
    EXPECT_EQ(texts[18], "text 650,-610 \"       1       2       1       1       2       3\"");
    // The default geometry code prints as "ES", unlike the unknown code 7, which prints blank.
    EXPECT_EQ(texts[19], "text 650,-670 \"" + six("      ES") + "\"");
}

// With the project's own data: the true light source life in its row, and below the table the
// photometric file each system came from.
TEST(InputPage, OwnDataGivesTheTrueLifeAndThePhotometricFile) {
    ProjectRecord rec = testfix::normalProject();
    // The record's own figure, the largest an unsigned 16-bit number can hold. The project data's
    // 100000 must be printed in its place.
    rec.syst(1).setLampLife(65535);
    ProjectData data;
    data.setLampLife(1, 100000);
    // Set for system 2 alone, so a single line is expected under the table. That line shows the
    // file name and the third and fourth values, but not the format or the date.
    data.setPhotometricFile(2, PhotometricSource{"armatur.ldt", "EULUMDAT", "Ljusfabriken AB",
                                                 "LP-600-40", "", "2027-01-05"});
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    int y = -500;
    printInputTable(rec, false, y, sheet, &data);
    const auto texts = textsOf(paper.ops);
    // The life row's values, at the row's height beside its label.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text 200,-1830 \"Lamplivslängd (tim):\""),
              texts.end());
    // System 2 has no life in the project data, so its cell falls back to the record's 10000.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "text 650,-1830 \"  100000   10000\""),
              texts.end());
    // Must be the last text on the page, one row of 50 below the table's last row at -2200.
    EXPECT_EQ(texts.back(),
              "text 200,-2250 \"System 2: Fotometrisk fil: armatur.ldt, Ljusfabriken AB, "
              "LP-600-40\"");
    // 120 from the title to the first row, 1580 from there to the last row and 50 for the file
    // line: -2250. The returned height has to include that line, or whatever is placed by it would
    // overlap the line.
    EXPECT_EQ(y, -500 - 120 - 1580 - 50);
}

} // namespace
} // namespace lumora::print
