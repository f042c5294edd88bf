// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BarChartLayout.h"
#include "platform/testing/RecordingSurface.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

using namespace lumora;
using platform::DrawOp;
using platform::DrawOps;

namespace {

// Checks the cost bar chart as a list of drawing operations, and the rule that picks its scale.
// Helpers put costs into a project record, either per system or per alternative, and
// barDiagramLayout turns the record into operations for a given width, height and face colour. The
// golden tests compare the complete list as text, while others pick out the scale labels or the
// bar tops. barScale is also tested alone, for its top value, its grid lines and its clamping.
constexpr platform::Rgb kFace{240, 240, 240};

// The total includes the other three. Capital has no field of its own: it is what remains of the
// total after maintenance, lamps and energy, so 47300 less 300, 7000 and 20000 leaves 20000.
struct Costs {
    double total, maint, lamp, energy;
};

// With one alternative in the header the chart takes its bars from the systems, so the costs go
// into syst, numbered from 1.
ProjectRecord normalRecord(std::initializer_list<Costs> systems) {
    ProjectRecord rec;
    rec.header().setAltNo(1);
    rec.header().setSystNo(static_cast<int>(systems.size()));
    int i = 1;
    for (const Costs& c : systems) {
        auto s = rec.syst(i++);
        s.setTotalCost(c.total);
        s.setMaintCost(c.maint);
        s.setLampCost(c.lamp);
        s.setEnergyCost(c.energy);
    }
    return rec;
}

// With several alternatives the bars come from the alt entries, so the costs are put there and the
// systems get none.
ProjectRecord comparativeRecord(std::initializer_list<Costs> alternatives) {
    ProjectRecord rec;
    rec.header().setAltNo(static_cast<int>(alternatives.size()));
    rec.header().setSystNo(6);
    int k = 1;
    for (const Costs& c : alternatives) {
        auto a = rec.alt(k++);
        a.setTotalCost(c.total);
        a.setMaintCost(c.maint);
        a.setLampCost(c.lamp);
        a.setEnergyCost(c.energy);
    }
    return rec;
}

// The texts drawn after the scale's alignment and before the first bar: the scale labels.
QStringList scaleLabels(const DrawOps& ops) {
    QStringList labels;
    bool inScale = false;
    // The title and legend are drawn centred and the labels right-aligned. The centred alignment
    // before the first bar's number switches collecting off again; without that, the "1" under the
    // bar would count as a label.
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Kind::TextAlign)
            inScale = op.h == platform::HAlign::Right;
        else if (inScale && op.kind == DrawOp::Kind::TextOut)
            labels << op.text;
    }
    return labels;
}

// The chart frame and legend are the same for every record at a given size; the golden lists
// share this head.
const char* kHeadW600H400 = R"(opaque
brush 255,255,255
pen 0,0,0
penwidth 3
rect 90,60 330,300
align centre/top
brush 240,240,240
font Arial 14 bold
text 210,20 "Resultat från Ekonomikalkyl"
align centre/bottom
penwidth 1
pen 0,0,0
font Arial 12
brush 255,255,0
rect 398,60 532,94
brush 240,240,240
text 465,58 "Underhåll"
brush 255,0,0
rect 398,128 532,162
brush 240,240,240
text 465,126 "Ljuskällor"
brush 128,0,0
rect 398,196 532,230
brush 240,240,240
text 465,194 "Energi"
brush 0,128,128
rect 398,264 532,298
brush 240,240,240
text 465,262 "Kapital"
)";

} // namespace

TEST(BarLayout, OneSystemGolden) {
    // W 600, H 400: L 90, PW 240, T 60, PH 240; legend R 270, LX 465, LHW 67, S 34.
    // M 47300: Smax 50000, D 4, G 48. One bar: P 120, B 60, x 210, bottom 300.
    const auto rec = normalRecord({{47300, 300, 7000, 20000}});
    // A bar is four boxes from the same base, each painted over the one before: 47300, then 47000
    // without maintenance, 40000 without lamps and 20000 for capital. The tops are 300 - v / 50000
    // x 240, so 47300 gives 73 and 40000 gives 108. The order matters, since a taller box painted
    // later would hide the shorter ones.
    const std::string expected = std::string(kHeadW600H400) + R"(align right/baseline
move 90,108
line 330,108
move 90,156
line 330,156
move 90,204
line 330,204
move 90,252
line 330,252
text 85,305 "     0"
text 85,257 " 10000"
text 85,209 " 20000"
text 85,161 " 30000"
text 85,113 " 40000"
text 85,65 " 50000"
brush 255,255,0
rect 150,300 270,73
brush 255,0,0
rect 150,300 270,74
brush 128,0,0
rect 150,300 270,108
brush 0,128,128
rect 150,300 270,204
brush 240,240,240
align centre/top
text 210,305 "1"
)";
    EXPECT_EQ(platform::toString(barDiagramLayout(rec, 600, 400, kFace)), expected);
}

TEST(BarLayout, SixAlternativesGolden) {
    // W 810, H 470: L round(64.8) 65, PW 486, T round(70.5) 70 (half to even), PH 282.
    // Legend R 259, LX 681, LHW 64, S 40. M 12000: Smax 20000, D 3, G round(70.5) 70.
    // Bars: P round(40.5) 40, B 20, x 105 + 80 (n - 1), bottom 352; heights v / 20000 x 282.
    const auto rec = comparativeRecord({{12000, 1000, 2000, 3000},
                                        {10000, 0, 0, 0},
                                        {0, 0, 0, 0},
                                        {5000, 500, 500, 500},
                                        {2500, 2500, 0, 0},
                                        {7500, 1500, 0, 6000}});
    // Alternative 2 has no parts, so its four boxes coincide and the capital colour is what shows.
    // Alternative 3 costs nothing but still gets flat boxes and its number. The labels step down
    // from the top by the rounded G of 70, so the zero label lands at 75 + 4 x 70 = 355, not at
    // 352 + 5.
    const std::string expected = R"(opaque
brush 255,255,255
pen 0,0,0
penwidth 3
rect 65,70 551,352
align centre/top
brush 240,240,240
font Arial 14 bold
text 308,23 "Resultat från Ekonomikalkyl"
align centre/bottom
penwidth 1
pen 0,0,0
font Arial 12
brush 255,255,0
rect 617,70 745,110
brush 240,240,240
text 681,68 "Underhåll"
brush 255,0,0
rect 617,150 745,190
brush 240,240,240
text 681,148 "Ljuskällor"
brush 128,0,0
rect 617,230 745,270
brush 240,240,240
text 681,228 "Energi"
brush 0,128,128
rect 617,310 745,350
brush 240,240,240
text 681,308 "Kapital"
align right/baseline
move 65,140
line 551,140
move 65,210
line 551,210
move 65,280
line 551,280
text 60,355 "     0"
text 60,285 "  5000"
text 60,215 " 10000"
text 60,145 " 15000"
text 60,75 " 20000"
brush 255,255,0
rect 85,352 125,183
brush 255,0,0
rect 85,352 125,197
brush 128,0,0
rect 85,352 125,225
brush 0,128,128
rect 85,352 125,267
brush 240,240,240
align centre/top
text 105,357 "1"
brush 255,255,0
rect 165,352 205,211
brush 255,0,0
rect 165,352 205,211
brush 128,0,0
rect 165,352 205,211
brush 0,128,128
rect 165,352 205,211
brush 240,240,240
align centre/top
text 185,357 "2"
brush 255,255,0
rect 245,352 285,352
brush 255,0,0
rect 245,352 285,352
brush 128,0,0
rect 245,352 285,352
brush 0,128,128
rect 245,352 285,352
brush 240,240,240
align centre/top
text 265,357 "3"
brush 255,255,0
rect 325,352 365,282
brush 255,0,0
rect 325,352 365,289
brush 128,0,0
rect 325,352 365,296
brush 0,128,128
rect 325,352 365,303
brush 240,240,240
align centre/top
text 345,357 "4"
brush 255,255,0
rect 405,352 445,317
brush 255,0,0
rect 405,352 445,352
brush 128,0,0
rect 405,352 445,352
brush 0,128,128
rect 405,352 445,352
brush 240,240,240
align centre/top
text 425,357 "5"
brush 255,255,0
rect 485,352 525,246
brush 255,0,0
rect 485,352 525,267
brush 128,0,0
rect 485,352 525,267
brush 0,128,128
rect 485,352 525,352
brush 240,240,240
align centre/top
text 505,357 "6"
)";
    EXPECT_EQ(platform::toString(barDiagramLayout(rec, 810, 470, kFace)), expected);
}

// The surface records the calls it receives, so equal lists mean that replaying neither drops,
// changes nor reorders an operation.
TEST(BarLayout, ReplayOnASurfaceDrawsTheSameOperations) {
    const auto rec = normalRecord({{47300, 300, 7000, 20000}, {1000, 10, 10, 10}});
    const DrawOps ops = barDiagramLayout(rec, 500, 300, kFace);
    platform::testing::RecordingSurface surface;
    platform::replay(ops, surface);
    EXPECT_EQ(surface.ops, ops);
}

// M is the largest value to show, Smax the top of the scale and D the number of grid lines between
// bottom and top. The scale thus has D + 1 steps: 50000 with 4 lines gives steps of 10000, 20000
// with 3 lines steps of 5000.
struct ScaleCase {
    double M;
    std::int32_t Smax;
    int D;
};

class BarScaleRule : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(BarScaleRule, GivesTopValueAndGridLines) {
    const ScaleCase c = GetParam();
    const BarScale s = barScale(c.M);
    EXPECT_EQ(s.Smax, c.Smax) << "M = " << c.M;
    EXPECT_EQ(s.D, c.D) << "M = " << c.M;
    // This holds for 2e9 too: the largest scale counts as clamped only when the value lies above
    // it.
    EXPECT_FALSE(s.clamped);
}

// Zero still gets a top of 1, because the bar heights are divided by the top.
INSTANTIATE_TEST_SUITE_P(
    Table, BarScaleRule,
    ::testing::Values(ScaleCase{47300, 50000, 4}, ScaleCase{12000, 20000, 3}, ScaleCase{0.7, 1, 4},
                      ScaleCase{0, 1, 4}, ScaleCase{0.5, 1, 4}, ScaleCase{3, 3, 3},
                      ScaleCase{10, 10, 4}, ScaleCase{100000, 100000, 4}, ScaleCase{6.5, 8, 3},
                      ScaleCase{8.5, 10, 4}, ScaleCase{601, 800, 3}, ScaleCase{2e9, 2000000000, 3},
                      // on a step: stays there, just above: the next
                      ScaleCase{20000, 20000, 3}, ScaleCase{300, 300, 3}, ScaleCase{8000, 8000, 3},
                      ScaleCase{20000.01, 30000, 3}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) {
        // "M47300_to_50000", "M0p7_to_1": the largest value and the top of the scale.
        std::ostringstream m;
        // With the default six digits 2e9 would print as 2e+09, and a plus sign is not allowed in
        // a test name. Twelve digits also keep 20000.01 apart from 20000.
        m << std::setprecision(12) << info.param.M;
        std::string name = "M" + m.str() + "_to_" + std::to_string(info.param.Smax);
        // A dot is not allowed in a test name either.
        std::replace(name.begin(), name.end(), '.', 'p');
        return name;
    });

// The step after 2000000000 would be 3000000000, which does not fit in 32 bits. One above the
// limit is therefore enough to clamp, and infinity takes the same way.
TEST(BarScale, TooLargeOrInfiniteClampsToTheLargest32BitScale) {
    for (double M : {2000000001.0, 1e10, 1e300, std::numeric_limits<double>::infinity()}) {
        const BarScale s = barScale(M);
        EXPECT_TRUE(s.clamped) << M;
        EXPECT_EQ(s.Smax, kMaxBarScale) << M;
        EXPECT_EQ(s.D, 3) << M;
    }
}

TEST(BarLayout, ScaleLabelsRoundEachFraction) {
    // Smax 3: 2.25 and 1.5 print as 2, 0.75 as 1. All zero: Smax 1 in five steps.
    EXPECT_EQ(scaleLabels(barDiagramLayout(normalRecord({{3, 0, 0, 0}}), 600, 400, kFace)),
              QStringList({"     0", "     1", "     2", "     2", "     3"}));
    // The fractions are 0, 0.2, 0.4, 0.6, 0.8 and 1, which round to three zeros and three ones.
    EXPECT_EQ(
        scaleLabels(barDiagramLayout(normalRecord({{0, 0, 0, 0}, {0, 0, 0, 0}}), 600, 400, kFace)),
        QStringList({"     0", "     0", "     0", "     1", "     1", "     1"}));
}

TEST(BarLayout, HugeTotalIsCutAtThePlotTop) {
    const auto rec = normalRecord({{1e12, 1e11, 1e11, 1e11}, {1e9, 0, 0, 0}});
    const DrawOps ops = barDiagramLayout(rec, 600, 400, kFace);
    // The labels run from the bottom up, so the last one is the top of the scale.
    EXPECT_EQ(scaleLabels(ops).last(), "2000000000");
    // Bars: yellow of the first unit reaches the frame's top (T 60), the second stops halfway
    // (1e9 of 2e9 over PH 240).
    std::vector<int> yellowTops;
    // The legend uses the same yellow early in the list. Head and scale take 29 + 1 + 6 + 5 = 41
    // operations with three grid lines, so the bars start at index 41. The box follows its brush
    // directly, and its y2 is the top of the bar.
    for (size_t i = 0; i + 1 < ops.size(); ++i)
        if (ops[i] == DrawOp::brushColor({255, 255, 0}) && i > 40)
            yellowTops.push_back(ops[i + 1].y2);
    EXPECT_EQ(yellowTops, (std::vector<int>{60, 180}));
}

TEST(BarLayout, NotANumberTotalDrawsAZeroBarAndKeepsTheScale) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The NaN totals stand both before and after 47300, so neither order may let one replace the
    // largest value.
    const auto rec = normalRecord({{nan, 0, 0, 0}, {47300, 0, 0, 0}, {nan, nan, nan, nan}});
    const DrawOps ops = barDiagramLayout(rec, 600, 400, kFace);
    EXPECT_EQ(scaleLabels(ops).last(), " 50000");
    // Infinity, unlike NaN, does count as the largest value and leads to the clamped scale.
    const auto inf = std::numeric_limits<double>::infinity();
    const DrawOps infOps = barDiagramLayout(normalRecord({{inf, inf, 0, 0}}), 600, 400, kFace);
    EXPECT_EQ(scaleLabels(infOps).last(), "2000000000");
}
