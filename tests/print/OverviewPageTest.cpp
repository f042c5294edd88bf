// SPDX-License-Identifier: GPL-3.0-or-later
// The printed section "Sammanfattning" on the recording surface: its place in the job, its
// figures, a layout that stays within the writing area, and the pay-back marks on the chart.
#include "print/OverviewPage.h"
#include "CoreTestUtil.h"
#include "PrintTestSupport.h"
#include "core/CostCalculation.h"
#include "core/OverviewOutputs.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"
#include "model/ChartPalette.h"
#include "platform/testing/Doubles.h"

#include <gtest/gtest.h>

namespace lumora::print {
namespace {

using platform::DrawOp;
using platform::HAlign;
using platform::testing::RecordingSurface;
using testing::RecordingDevice;

ProjectRecord calculated(ProjectRecord rec) {
    platform::testing::RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs));
    return rec;
}

// The worked comparison (alternative 2 "LED" pays off in 6.5 years) and a third alternative,
// the reference's system at a higher price, that never pays off.
ProjectRecord threeAlternatives() {
    ProjectRecord rec = testutil::comparativeExample();
    rec.header().setProject(QStringLiteral("Skola"));
    rec.header().setSystNo(3);
    rec.header().setAltNo(3);
    rec.syst(1).setAltName(QStringLiteral("Befintlig"));
    rec.syst(2).setAltName(QStringLiteral("LED"));
    auto s3 = rec.syst(3);
    testutil::setExampleSystem(s3);
    s3.setAlternative(3);
    s3.setLumPrice(2000);
    s3.setAltName(QStringLiteral("Dyr"));
    return calculated(rec);
}

// Six units with long names, normal or comparative.
ProjectRecord sixUnits(bool comparative) {
    ProjectRecord rec = testutil::exampleProject();
    rec.header().setSystNo(6);
    rec.header().setAltNo(comparative ? 6 : 1);
    for (int i = 1; i <= 6; ++i) {
        auto s = rec.syst(i);
        testutil::setExampleSystem(s);
        s.setAlternative(comparative ? i : 1);
        s.setLumNo(std::uint16_t(100 * i));
        s.setSaveFactor(0.1 * i);
        s.setDescr(QStringLiteral("Kontorsrum plan %1 öst").arg(i));
        s.setAltName(QStringLiteral("Nya armaturer steg %1").arg(i));
    }
    return calculated(rec);
}

PrintSource sourceOf(const ProjectRecord& rec, std::optional<LifeCycleOptions> options) {
    return PrintSource{rec, false, QStringLiteral("/hem/åsa/Skola.LM1"), {}, options};
}

const PrintScope kOverviewOnly{false, false, false, false, true};

std::vector<QString> allTexts(const RecordingDevice& device) {
    std::vector<QString> texts;
    for (int p = 1; p <= device.pages(); ++p) {
        const auto page = device.texts(p);
        texts.insert(texts.end(), page.begin(), page.end());
    }
    return texts;
}

bool has(const std::vector<QString>& texts, const QString& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(OverviewPage, ComesFirstAndTheOtherSectionsFollowOnPagesOfTheirOwn) {
    const ProjectRecord rec = threeAlternatives();
    RecordingDevice device;
    runPrintJob(device, {true, false, false, true, true}, sourceOf(rec, std::nullopt));
    ASSERT_EQ(device.pages(), 3);
    // After the twelve texts of the page head.
    EXPECT_EQ(device.texts(1).at(12), QStringLiteral("SAMMANFATTNING"));
    EXPECT_EQ(device.texts(2).at(12), QStringLiteral("SAMMANSTÄLLNING AV KOSTNADER"));
    EXPECT_EQ(device.texts(1).back(), QStringLiteral("Lumora - Ver 1.50"));
    EXPECT_EQ(device.texts(1).at(1), QStringLiteral("Sida: 1"));
}

TEST(OverviewPage, ThreeAlternativesOnOnePageWithTheirFigures) {
    const ProjectRecord rec = threeAlternatives();
    RecordingDevice device;
    device.paper.charWidth = 2.3; // about Arial's: a page's worth of text fills a page
    runPrintJob(device, kOverviewOnly, sourceOf(rec, LifeCycleOptions{20, 0, 0.05}));
    ASSERT_EQ(device.pages(), 1);
    const std::vector<QString> texts = device.texts(1);
    const auto nb = [](const char16_t* s) { return QString::fromUtf16(s); };
    for (const QString& expected :
         {QStringLiteral("Alternativ 2"), QStringLiteral("LED"), QStringLiteral("Dyr"),
          QStringLiteral("Investering (kr)"), nb(u"23\u00a0000\u00a0kr"),
          QStringLiteral("Jämfört med alternativ 1"), nb(u"6\u00a0000\u00a0kr"), nb(u"6,5\u00a0år"),
          QStringLiteral("Betalar sig inte"), QStringLiteral("Inte inom 20 år"),
          QStringLiteral("Minskade CO₂-utsläpp under 20 år (ton)"),
          QStringLiteral("Förutsättningar"), QStringLiteral("Tid som kalkylen omfattar:"),
          nb(u"20\u00a0år"), nb(u"0,050\u00a0kg CO₂-ekv/kWh"),
          QStringLiteral("Diskonterad återbetalningstid"),
          QStringLiteral("Alternativ 1: Befintlig")})
        EXPECT_TRUE(has(texts, expected)) << expected.toStdString();
    // The discounted pay-back in its cell and at its mark on the chart.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), nb(u"9,6\u00a0år")), 2);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Lägst livscykelkostnad över 20 år har"));
    }));
}

// The page's texts in order, one space between: a sentence wrapped over lines reads whole.
QString joined(const std::vector<QString>& texts) {
    QStringList all;
    for (const QString& t : texts)
        all << t;
    return all.join(u' ');
}

TEST(OverviewPage, AnAlternativeCheaperOnlyAtFirstIsDearerAfterItsYearsWithoutARate) {
    // Keeping the old luminaires: cheaper for 8.8 years, 182 735 kr dearer over 15.
    const ProjectRecord rec = calculated(testutil::ledRenewalExample());
    RecordingDevice device;
    runPrintJob(device, kOverviewOnly, sourceOf(rec, LifeCycleOptions{15, 0, std::nullopt}));
    const std::vector<QString> texts = allTexts(device);
    EXPECT_TRUE(has(texts, QString::fromUtf16(u"Dyrare efter 8,8\u00a0år")));
    EXPECT_TRUE(has(texts, QString::fromUtf16(u"182\u00a0735\u00a0kr")));
    EXPECT_FALSE(has(texts, QStringLiteral("Lönsam direkt")));
    // The internal rate's row holds the dash: the saving at year 0 is no investment.
    const auto irr = std::find(texts.begin(), texts.end(), kTermIrr);
    ASSERT_NE(irr, texts.end());
    EXPECT_EQ(*(irr + 1), QStringLiteral("–"));
    EXPECT_FALSE(joined(texts).contains(QStringLiteral("Alternativen räknas med olika")));
}

TEST(OverviewPage, DifferentEnergyPricesAreSaidUnderTheComparison) {
    ProjectRecord rec = threeAlternatives();
    rec.syst(3).setEnergyPrice(2);
    rec = calculated(rec);
    RecordingDevice device;
    device.paper.charWidth = 2.3;
    runPrintJob(device, kOverviewOnly, sourceOf(rec, LifeCycleOptions{20, 0, std::nullopt}));
    const QString page = joined(allTexts(device));
    const QString sentence =
        QString::fromUtf16(u"Alternativen räknas med olika elpris: 0,60\u00a0kr/kWh (alternativ 1 "
                           u"och 2), 2,00\u00a0kr/kWh (alternativ 3).");
    EXPECT_TRUE(page.contains(sentence)) << page.toStdString();
    // Under the comparison, above the chart.
    EXPECT_LT(page.indexOf(sentence), page.indexOf(kTermDiscountedCumulativeCost));
    EXPECT_GT(page.indexOf(sentence), page.indexOf(kTermDeltaLcc));
}

TEST(OverviewPage, EveryTextStaysWithinTheWritingArea) {
    // Six units with long names need bands of columns and a second page; no text may run
    // past the right edge, into the foot or off the page.
    for (const bool comparative : {false, true}) {
        SCOPED_TRACE(comparative);
        const ProjectRecord rec = sixUnits(comparative);
        RecordingDevice device;
        device.paper.charWidth = 2.3;
        runPrintJob(device, kOverviewOnly, sourceOf(rec, LifeCycleOptions{25, 2, 0.05}));
        int checked = 0;
        HAlign align = HAlign::Left;
        double points = 10;
        bool body = false; // past the page head
        for (const DrawOp& op : device.paper.ops) {
            if (op.kind == DrawOp::Kind::TextAlign)
                align = op.h;
            if (op.kind == DrawOp::Kind::Font)
                points = op.font.points;
            if (op.kind != DrawOp::Kind::TextOut)
                continue;
            if (op.text == QStringLiteral("SAMMANFATTNING"))
                body = true;
            if (op.text == QStringLiteral("RESULTAT FRÅN EKONOMIKALKYL") ||
                op.text == QStringLiteral("Lumora - Ver 1.50"))
                body = false;
            if (!body)
                continue;
            const int width = int(std::lround(op.text.size() * 2.3 * points));
            const int left = align == HAlign::Left    ? op.x1
                             : align == HAlign::Right ? op.x1 - width
                                                      : op.x1 - width / 2;
            EXPECT_GE(left, 200) << op.toString();
            EXPECT_LE(left + width, 1900) << op.toString();
            EXPECT_GE(op.y1, -2680) << op.toString();
            ++checked;
        }
        EXPECT_GT(checked, 60);
        const std::vector<QString> texts = allTexts(device);
        // Every unit's name is printed, in its two parts.
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(has(texts, comparative ? QStringLiteral("Nya armaturer steg %1").arg(i)
                                               : QStringLiteral("Kontorsrum plan %1 öst").arg(i)))
                << i;
        EXPECT_EQ(has(texts, QStringLiteral("Totalt")), !comparative);
        EXPECT_EQ(device.texts(device.pages()).back(), QStringLiteral("Lumora - Ver 1.50"));
        EXPECT_EQ(device.texts(device.pages()).at(1),
                  QStringLiteral("Sida: %1").arg(device.pages()));
    }
}

// The texts of the section's body on each page, as boxes: the recording surface's width of
// `charWidth` page units a point a character, and a line of text about 4.5 units a point high.
struct TextBox {
    std::size_t page;
    int left, right, bottom, top;
    QString text;
    HAlign align;
};
// The page head's texts, which every page starts with.
constexpr int kHeadTexts = 12;
std::vector<TextBox> bodyTexts(const RecordingDevice& device, double charWidth) {
    std::vector<TextBox> boxes;
    HAlign align = HAlign::Left;
    platform::VAlign valign = platform::VAlign::Bottom;
    double points = 10;
    std::size_t page = 0;
    int onPage = 0;
    for (std::size_t i = 0; i < device.paper.ops.size(); ++i) {
        for (; page < device.pageStarts.size() && device.pageStarts[page] <= i; ++page)
            onPage = 0;
        const DrawOp& op = device.paper.ops[i];
        if (op.kind == DrawOp::Kind::TextAlign) {
            align = op.h;
            valign = op.v;
        }
        if (op.kind == DrawOp::Kind::Font)
            points = op.font.points;
        if (op.kind != DrawOp::Kind::TextOut || ++onPage <= kHeadTexts || op.text.isEmpty() ||
            op.text == QStringLiteral("Lumora - Ver 1.50"))
            continue;
        const int width = int(std::lround(op.text.size() * charWidth * points));
        const int height = int(std::lround(4.5 * points));
        const int left = align == HAlign::Left    ? op.x1
                         : align == HAlign::Right ? op.x1 - width
                                                  : op.x1 - width / 2;
        const int bottom = valign == platform::VAlign::Top ? op.y1 - height : op.y1;
        boxes.push_back({page, left, left + width, bottom, bottom + height, op.text, align});
    }
    return boxes;
}

// Light data for every system and a school's classroom for each: the unit table's light rows,
// the sentence on less light under the comparison and the LENI block with the criterion's
// verdicts and the building's, every text within the writing area and none over another.
TEST(OverviewPage, LightAndLeniOfEachUnitWithTheirChecks) {
    const ProjectRecord rec = threeAlternatives();
    ProjectData data;
    data.setLight(1, LightInput{2500, 80, {}}); // two tubes a luminaire
    data.setLight(2, LightInput{{}, {}, 3040}); // 76 % of alternative 1's 4 000 lm
    data.setLight(3, LightInput{{}, {}, 4000});
    for (int i = 1; i <= 3; ++i)
        data.setRoom(i, RoomInput{QStringLiteral("SKOLOR"), QStringLiteral("Klassrum"),
                                  QStringLiteral("presence"), 60.0 * i, 0.5, 1.0});
    data.setBuildingKind(QStringLiteral("skola"));
    PrintSource source = sourceOf(rec, LifeCycleOptions{20, 0, 0.05});
    source.data = &data;
    RecordingDevice device;
    device.paper.charWidth = 2.3;
    runPrintJob(device, kOverviewOnly, source);
    const std::vector<QString> texts = allTexts(device);
    for (const QString& term :
         {kTermLuminousFlux, kTermEfficacy, kTermFluxRelative, kTermCostPerLight, kLeniHeading,
          QStringLiteral("System 1, Klassrum (närvarostyrning):"),
          QStringLiteral("Alternativ 3: Dyr, byggnad (skola):")})
        EXPECT_TRUE(has(texts, term)) << term.toStdString();
    const QString page = joined(texts);
    const QString less = QStringLiteral("Alternativ 2 ger 24 % mindre ljusflöde än alternativ 1; "
                                        "jämförelsen gäller inte samma ljus.");
    EXPECT_TRUE(page.contains(less)) << page.toStdString();
    EXPECT_GT(page.indexOf(less), page.indexOf(kTermDeltaLcc));
    EXPECT_LT(page.indexOf(less), page.indexOf(kTermDiscountedCumulativeCost));
    EXPECT_TRUE(page.contains(QStringLiteral(": uppfyller")));

    const std::vector<TextBox> boxes = bodyTexts(device, 2.3);
    EXPECT_GT(boxes.size(), 80u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TextBox& a = boxes[i];
        // The chart's year figures stand centred under their ticks, the last one half in the
        // margin; every other text keeps within the writing area.
        if (a.align != HAlign::Center) {
            EXPECT_GE(a.left, 200) << a.text.toStdString();
            EXPECT_LE(a.right, 1900) << a.text.toStdString();
        }
        EXPECT_GE(a.bottom, -2680) << a.text.toStdString();
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox& b = boxes[j];
            const bool over = a.page == b.page && a.left < b.right && b.left < a.right &&
                              a.bottom < b.top && b.bottom < a.top;
            EXPECT_FALSE(over) << a.text.toStdString() << " | " << b.text.toStdString();
        }
    }
}

// Where the polyline drawn from `from` in the operations crosses x, by linear interpolation.
std::optional<double> polylineAt(const platform::DrawOps& ops, std::size_t from, int x) {
    int px = ops[from].x1, py = ops[from].y1;
    for (std::size_t i = from + 1; i < ops.size() && ops[i].kind == DrawOp::Kind::LineTo; ++i) {
        const int qx = ops[i].x1, qy = ops[i].y1;
        if (qx > px && x >= px && x <= qx)
            return py + double(qy - py) * (x - px) / (qx - px);
        px = qx;
        py = qy;
    }
    return std::nullopt;
}

TEST(OverviewChart, ThePayBackMarkSitsOnTheReferenceCurveAtItsYear) {
    const ProjectRecord rec = calculated(testutil::comparativeExample());
    const Overview overview = calculateOverview(rec, {20, 0, std::nullopt});
    const double payback = overview.comparisons.at(0).discountedPayback.value();
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    printOverviewChart(overview, 200, -1000, 1700, 700, sheet);
    const platform::DrawOps& ops = paper.ops;

    // The frame first; then, after the scales, one polyline per unit across the whole frame.
    const auto frame = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Rectangle;
    });
    ASSERT_NE(frame, ops.end());
    const int left = frame->x1, right = frame->x2;
    std::vector<std::size_t> curves;
    for (std::size_t i = 0; i + 1 < ops.size(); ++i)
        if (ops[i].kind == DrawOp::Kind::MoveTo && ops[i + 1].kind == DrawOp::Kind::LineTo &&
            i + 2 < ops.size() && ops[i + 2].kind == DrawOp::Kind::LineTo)
            curves.push_back(i);
    ASSERT_GE(curves.size(), 2u);
    for (const std::size_t c : {curves[0], curves[1]}) {
        EXPECT_EQ(ops[c].x1, left);
        std::size_t last = c + 1;
        while (last + 1 < ops.size() && ops[last + 1].kind == DrawOp::Kind::LineTo)
            ++last;
        EXPECT_EQ(ops[last].x1, right);
    }

    // The mark: a square centred on alternative 1's curve at the pay-back time.
    const auto mark = std::find_if(frame + 1, ops.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Rectangle && op.x2 - op.x1 == 32;
    });
    ASSERT_NE(mark, ops.end());
    const int x = (mark->x1 + mark->x2) / 2, y = (mark->y1 + mark->y2) / 2;
    EXPECT_EQ(x, left + roundCoord((right - left) * payback / 20));
    const auto onCurve = polylineAt(ops, curves[0], x);
    ASSERT_TRUE(onCurve);
    EXPECT_NEAR(y, *onCurve, 2);
    // Alternative 2's curve meets it there.
    EXPECT_NEAR(y, polylineAt(ops, curves[1], x).value(), 3);
}

// Each alternative's curve, legend line and pay-back mark are drawn in its colour of every
// chart of the program.
TEST(OverviewChart, EachAlternativeInItsColourOfThePalette) {
    const ProjectRecord rec = threeAlternatives();
    const Overview overview = calculateOverview(rec, {20, 0, std::nullopt});
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    printOverviewChart(overview, 200, -1000, 1700, 700, sheet);
    std::vector<platform::Rgb> curves, legend, marks;
    platform::Rgb pen;
    const platform::DrawOps& ops = paper.ops;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == DrawOp::Kind::PenColor)
            pen = ops[i].color;
        std::size_t lines = 0;
        while (ops[i].kind == DrawOp::Kind::MoveTo && i + lines + 1 < ops.size() &&
               ops[i + lines + 1].kind == DrawOp::Kind::LineTo)
            ++lines;
        if (lines >= 2)
            curves.push_back(pen);
        else if (lines == 1 && ops[i + 1].x1 - ops[i].x1 == 60)
            legend.push_back(pen);
        if (ops[i].kind == DrawOp::Kind::Rectangle && ops[i].x2 - ops[i].x1 == 32)
            marks.push_back(pen);
    }
    const std::vector<platform::Rgb> palette{unitColour(0), unitColour(1), unitColour(2)};
    EXPECT_EQ(curves, palette);
    EXPECT_EQ(legend, palette);
    // Alternative 2 pays back, alternative 3 never; the legend's mark is black.
    EXPECT_EQ(marks, (std::vector<platform::Rgb>{unitColour(1), platform::kBlack}));
}

TEST(OverviewChart, MarksAtTheSameYearKeepTheirYearsApart) {
    // Alternatives 2 and 3 alike: both pay back at the same time, at the same mark.
    ProjectRecord rec = testutil::comparativeExample();
    testutil::addComparativeAlternative(rec, 3);
    rec = calculated(rec);
    RecordingSurface paper;
    PrintSheet sheet(paper, 1);
    printOverviewChart(calculateOverview(rec, {20, 0, std::nullopt}), 200, -1000, 1700, 700, sheet);
    std::vector<DrawOp> years;
    for (const DrawOp& op : paper.ops)
        if (op.kind == DrawOp::Kind::TextOut && op.text.endsWith(QStringLiteral("år")))
            years.push_back(op);
    ASSERT_EQ(years.size(), 2u);
    EXPECT_EQ(years[0].x1, years[1].x1);
    EXPECT_GE(std::abs(years[0].y1 - years[1].y1), paper.textHeight(years[0].text));
}

// The layout without a surface: a legend too wide for the plot runs onto a second row, which
// lifts the plot's bottom by a line and keeps every entry within the plot's width.
TEST(OverviewChart, ALegendWiderThanThePlotWrapsAndLiftsThePlot) {
    ProjectRecord rec = testutil::comparativeExample();
    testutil::addComparativeAlternative(rec, 3);
    const Overview overview = calculateOverview(calculated(rec), {20, 0, std::nullopt});
    const auto width = [](int perChar) {
        return [perChar](const QString& text) { return int(text.size()) * perChar; };
    };
    const auto narrow = overviewChartLayout(overview, 200, -1000, 1700, 700, width(1));
    const auto wide = overviewChartLayout(overview, 200, -1000, 1700, 700, width(40));
    ASSERT_TRUE(narrow && wide);
    ASSERT_EQ(wide->legend.size(), narrow->legend.size());
    EXPECT_TRUE(std::all_of(narrow->legend.begin(), narrow->legend.end(),
                            [&](const auto& e) { return e.y == narrow->legend.front().y; }));
    EXPECT_LT(wide->legend.back().y, wide->legend.front().y);
    for (const auto& e : wide->legend)
        EXPECT_LE(e.x + 75 + int(e.text.size()) * 40, wide->plotRight) << e.text.toStdString();
    // One line a row more.
    EXPECT_EQ(wide->plotBottom - narrow->plotBottom,
              wide->legend.front().y - wide->legend.back().y);
}

TEST(OverviewPage, OptionsOfTheSourceOrThoseOfLcc) {
    ProjectRecord rec = testutil::exampleProject();
    rec.syst(1).setWriteOff(17);
    EXPECT_EQ(overviewOptions(sourceOf(rec, std::nullopt)).years, 17);
    EXPECT_FALSE(overviewOptions(sourceOf(rec, std::nullopt)).co2Factor);
    EXPECT_EQ(overviewOptions(sourceOf(rec, LifeCycleOptions{30, 1, 0.1})).years, 30);
}

} // namespace
} // namespace lumora::print
