// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/OverviewPage.h"
#include "core/Overview.h"

#include "core/AnalysisTerms.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "model/ChartPalette.h"
#include "model/OverviewTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace lumora::print {

using platform::HAlign;
using platform::Rgb;
using platform::VAlign;

namespace {

// The page's writing area and the bottom line above the foot.
constexpr int kLeft = 200;
constexpr int kRight = 1900;
constexpr int kBottom = -2640;
// Tables, sentence, chart texts and assumptions share one size, smaller than the other
// sections' so that a comparison of three alternatives fits on the page with its chart.
constexpr double kTextSize = 8;
constexpr int kLine = 42;      // between lines of that size
constexpr int kColumnGap = 40; // between table columns
constexpr int kChartHeight = 680;

// A unit has its one colour (model/ChartPalette.h) in the curves, the markers and the legend.
constexpr Rgb kGrid{200, 200, 200};

// The running line of the section and the page it is on.
struct Cursor {
    PageWriter& w;
    int y;
    // Moves to the next page first when `height` does not fit above the foot.
    void room(int height) {
        if (y - height >= kBottom)
            return;
        w.breakPage(y);
        y -= 100;
    }
};

// A unit's name over two lines where it has two parts: "Alternativ 2" above "LED".
QStringList headingLines(const QString& name) {
    const qsizetype colon = name.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return {name};
    return {name.left(colon), name.mid(colon + 2)};
}

// The words of `text` in lines no wider than `width` in the current font.
QStringList wrapped(platform::IDrawSurface& s, const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && s.textWidth(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void ruleAt(PrintSheet& sheet, int x1, int x2, int y) {
    platform::IDrawSurface& s = sheet.surface();
    s.setPenColor(platform::kBlack);
    s.setPenWidth(2);
    sheet.rule(x1, x2, y);
}

// A table: labels on the left, each column right-aligned under its heading. Columns that do not
// fit beside the labels continue in a band of their own below, labels repeated.
void printTable(Cursor& at, PrintSheet& sheet, const QString& corner, const LifeCycleTable& table) {
    if (table.columns.isEmpty())
        return;
    platform::IDrawSurface& s = sheet.surface();
    const auto n = std::size_t(table.columns.size());

    sheet.font(kLabelFace, kTextSize, true);
    int labelWidth = s.textWidth(corner);
    std::vector<int> widths(n, 0);
    int headingRows = 1;
    for (std::size_t c = 0; c < n; ++c) {
        const QStringList lines = headingLines(table.columns[qsizetype(c)]);
        headingRows = std::max(headingRows, int(lines.size()));
        for (const QString& line : lines)
            widths[c] = std::max(widths[c], s.textWidth(line));
    }
    sheet.font(kLabelFace, kTextSize);
    for (const auto& r : table.rows) {
        labelWidth = std::max(labelWidth, s.textWidth(r.label));
        for (std::size_t c = 0; c < n; ++c)
            widths[c] = std::max(widths[c], s.textWidth(r.cells.value(qsizetype(c))));
    }
    const int firstColumn = kLeft + labelWidth;

    for (std::size_t from = 0; from < n;) {
        // As many columns as fit, at least one.
        std::size_t to = from;
        int x = firstColumn;
        std::vector<int> rightEdges;
        while (to < n && (to == from || x + kColumnGap + widths[to] <= kRight)) {
            x += kColumnGap + widths[to];
            rightEdges.push_back(x);
            ++to;
        }
        const int height = (headingRows + int(table.rows.size())) * kLine + 30;
        at.room(height);
        int y = at.y;

        sheet.font(kLabelFace, kTextSize, true);
        sheet.align(HAlign::Left, VAlign::Bottom);
        sheet.text(kLeft, y - (headingRows - 1) * kLine, corner);
        sheet.align(HAlign::Right, VAlign::Bottom);
        for (std::size_t c = from; c < to; ++c) {
            const QStringList lines = headingLines(table.columns[qsizetype(c)]);
            // A one-line heading stands on the last heading line, next to the corner.
            const int first = headingRows - int(lines.size());
            for (int l = 0; l < lines.size(); ++l)
                sheet.text(rightEdges[c - from], y - (first + l) * kLine, lines[l]);
        }
        y -= (headingRows - 1) * kLine;
        ruleAt(sheet, kLeft, rightEdges.back(), y - 6);
        y -= 10; // the rows below the rule

        sheet.font(kLabelFace, kTextSize);
        for (const auto& r : table.rows) {
            y -= kLine;
            sheet.align(HAlign::Left, VAlign::Bottom);
            sheet.text(kLeft, y, r.label);
            sheet.align(HAlign::Right, VAlign::Bottom);
            for (std::size_t c = from; c < to; ++c)
                sheet.text(rightEdges[c - from], y, r.cells.value(qsizetype(c)));
        }
        at.y = y - kLine - 20;
        from = to;
    }
}

// A step of 1, 2 or 5 times a power of ten that divides `range` into about `parts` parts.
double niceStep(double range, int parts) {
    const double raw = range / parts;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * magnitude >= raw)
            return m * magnitude;
    return 10 * magnitude;
}

} // namespace

LifeCycleOptions overviewOptions(const PrintSource& source) {
    if (source.lifeCycle)
        return *source.lifeCycle;
    // Printed without the program's settings: the starting terms with no price increase.
    return lifeCycleOptionsOf(defaultAnalysisTerms(source.rec, 0, std::nullopt));
}

int OverviewChartLayout::px(double t) const {
    return plotLeft + roundCoord((plotRight - plotLeft) * t / std::max(years, 1));
}

int OverviewChartLayout::py(double v) const {
    return plotBottom + roundCoord((plotTop - plotBottom) * (v - yLow) / (yHigh - yLow));
}

namespace {

// A unit the calculation gave no years (a damaged record) has no curve to draw.
bool overviewChartDrawable(const LifeCycleResult& lc) {
    return !lc.units.empty() && std::all_of(lc.units.begin(), lc.units.end(), [](const auto& u) {
        return !u.figures.cumulative.empty() &&
               u.figures.steps.size() == u.figures.cumulative.size();
    });
}

// The curve as drawn: each year's running costs as a slope, a new installation or the
// remaining value as a step at its year.
OverviewChartLayout::Curve drawnCurve(const LifeCycleFigures& f) {
    OverviewChartLayout::Curve points{{0.0, f.cumulative.front()}};
    for (std::size_t t = 1; t < f.cumulative.size(); ++t) {
        points.emplace_back(double(t), f.cumulative[t] - f.steps[t]);
        if (f.steps[t] != 0)
            points.emplace_back(double(t), f.cumulative[t]);
    }
    return points;
}

// The curves and the amount scale over them.
void layOutCurves(OverviewChartLayout& l, const LifeCycleResult& lc) {
    double lo = 0, hi = 0;
    for (const LifeCycleUnit& u : lc.units) {
        l.curves.push_back(drawnCurve(u.figures));
        for (const auto& p : l.curves.back()) {
            lo = std::min(lo, p.second);
            hi = std::max(hi, p.second);
        }
    }
    const double span = hi - lo > 0 ? hi - lo : std::max(1.0, std::abs(hi));
    const double step = niceStep(span, 5);
    l.yLow = std::floor(lo / step) * step;
    l.yHigh = std::ceil(hi / step) * step;
    if (l.yHigh <= l.yLow)
        l.yHigh = l.yLow + step;
    for (int k = 0; l.yLow + k * step <= l.yHigh + step / 2; ++k)
        l.ticks.push_back(l.yLow + k * step);
}

// The legend's rows under the plot: every unit, and the marker when there is one, in rows as
// wide as the plot. The rows it takes.
int layOutLegend(OverviewChartLayout& l, const Overview& overview,
                 const std::function<int(const QString&)>& textWidth) {
    for (std::size_t i = 0; i < overview.units.size(); ++i)
        l.legend.push_back({overview.units[i].name, i, 0, 0});
    const bool anyPayback =
        std::any_of(overview.comparisons.begin(), overview.comparisons.end(),
                    [](const OverviewComparison& c) { return c.discountedPayback.has_value(); });
    if (anyPayback)
        l.legend.push_back({QStringLiteral("Diskonterad återbetalningstid"), std::nullopt, 0, 0});
    int x = l.plotLeft, row = 0;
    for (OverviewChartLayout::LegendEntry& e : l.legend) {
        const int w = 60 + 15 + textWidth(e.text);
        if (x > l.plotLeft && x + w > l.plotRight) {
            x = l.plotLeft;
            ++row;
        }
        e.x = x;
        e.y = row; // a row until the plot's bottom is known
        x += w + 50;
    }
    return l.legend.empty() ? 0 : l.legend.back().y + 1;
}

// The pay-back marks on alternative 1's curve where alternative k meets it. Marks close
// together keep their years apart: a year that would touch one already written stands a line
// higher.
void layOutPaybackMarks(OverviewChartLayout& l, const Overview& overview,
                        const std::function<int(const QString&)>& textWidth) {
    struct Label {
        int left, right, bottom;
    };
    std::vector<Label> labels;
    for (const OverviewComparison& c : overview.comparisons) {
        if (!c.discountedPayback)
            continue;
        const double t = *c.discountedPayback;
        const int x = l.px(t);
        const int y = l.py(drawnCumulativeAt(overview.lifeCycle.units.front().figures, t));
        const QString years = clientFigure(t, ClientUnit::Years);
        const int half = textWidth(years) / 2 + 10;
        Label label{x - half, x + half, y + 30};
        const auto touches = [&label](const Label& o) {
            return label.left < o.right && o.left < label.right &&
                   std::abs(label.bottom - o.bottom) < kLine;
        };
        while (std::any_of(labels.begin(), labels.end(), touches))
            label.bottom += kLine;
        labels.push_back(label);
        l.marks.push_back({x, y, std::size_t(c.alternative - 1), years, label.bottom});
    }
}

void drawPaybackMark(platform::IDrawSurface& s, int x, int y, Rgb colour) {
    s.setPenWidth(5);
    s.setPenColor(colour);
    s.setBrushColor(platform::kWhite);
    s.rectangle(x - 16, y + 16, x + 16, y - 16);
}

// Frame, grid and scales.
void drawOverviewFrame(const OverviewChartLayout& l, PrintSheet& sheet) {
    platform::IDrawSurface& s = sheet.surface();
    s.setBrushColor(platform::kWhite);
    s.setPenColor(platform::kBlack);
    s.setPenWidth(2);
    s.rectangle(l.plotLeft, l.plotTop, l.plotRight, l.plotBottom);
    sheet.align(HAlign::Right, VAlign::Baseline);
    for (const double v : l.ticks) {
        s.setPenColor(v == 0 ? platform::kBlack : kGrid);
        s.moveTo(l.plotLeft, l.py(v));
        s.lineTo(l.plotRight, l.py(v));
    }
    s.setPenColor(platform::kBlack); // texts are drawn in the pen's colour
    // Far enough left of the frame that the lowest amount keeps clear of the first year under it.
    for (const double v : l.ticks)
        sheet.text(l.plotLeft - 25, l.py(v) - 12, clientFigure(v, ClientUnit::Kronor));
    sheet.align(HAlign::Center, VAlign::Top);
    s.setPenColor(platform::kBlack);
    for (int t = 0; t <= l.years; t += l.interval) {
        s.moveTo(l.px(t), l.plotBottom);
        s.lineTo(l.px(t), l.plotBottom - 12);
        sheet.text(l.px(t), l.plotBottom - 18, QString::number(t));
    }
    sheet.text((l.plotLeft + l.plotRight) / 2, l.plotBottom - 18 - kLine, QStringLiteral("År"));
}

// The curves, then the pay-back marks with their years.
void drawOverviewCurves(const OverviewChartLayout& l, PrintSheet& sheet) {
    platform::IDrawSurface& s = sheet.surface();
    s.setPenWidth(7);
    for (std::size_t i = 0; i < l.curves.size(); ++i) {
        const OverviewChartLayout::Curve& curve = l.curves[i];
        s.setPenColor(unitColour(i));
        s.moveTo(l.px(curve.front().first), l.py(curve.front().second));
        for (std::size_t p = 1; p < curve.size(); ++p)
            s.lineTo(l.px(curve[p].first), l.py(curve[p].second));
    }
    sheet.align(HAlign::Center, VAlign::Bottom);
    for (const OverviewChartLayout::PaybackMark& m : l.marks) {
        drawPaybackMark(s, m.x, m.y, unitColour(m.unit));
        sheet.text(m.x, m.labelBottom, m.years);
    }
}

void drawOverviewLegend(const OverviewChartLayout& l, PrintSheet& sheet) {
    platform::IDrawSurface& s = sheet.surface();
    sheet.align(HAlign::Left, VAlign::Baseline);
    for (const OverviewChartLayout::LegendEntry& e : l.legend) {
        if (e.unit) {
            s.setPenWidth(7);
            s.setPenColor(unitColour(*e.unit));
            s.moveTo(e.x, e.y + 10);
            s.lineTo(e.x + 60, e.y + 10);
        } else {
            drawPaybackMark(s, e.x + 30, e.y + 10, platform::kBlack);
        }
        sheet.text(e.x + 75, e.y, e.text);
    }
    s.setPenWidth(2);
    s.setPenColor(platform::kBlack);
}

} // namespace

std::optional<OverviewChartLayout>
overviewChartLayout(const Overview& overview, int left, int top, int width, int height,
                    const std::function<int(const QString&)>& textWidth) {
    const LifeCycleResult& lc = overview.lifeCycle;
    if (!overviewChartDrawable(lc))
        return std::nullopt;
    OverviewChartLayout l;
    l.years = lc.options.years;
    layOutCurves(l, lc);
    int tickWidth = 0;
    for (const double v : l.ticks)
        tickWidth = std::max(tickWidth, textWidth(clientFigure(v, ClientUnit::Kronor)));
    l.plotLeft = left + tickWidth + 40;
    l.plotRight = left + width;
    const int legendRows = layOutLegend(l, overview, textWidth);
    l.plotTop = top;
    // Under the plot: the year figures, the axis title, then the legend.
    l.plotBottom = top - height + (legendRows + 3) * kLine + 20;
    const int legendTop = l.plotBottom - 18 - 3 * kLine;
    for (OverviewChartLayout::LegendEntry& e : l.legend)
        e.y = legendTop - e.y * kLine;
    l.interval = l.years <= 10 ? 1 : l.years <= 20 ? 2 : l.years <= 50 ? 5 : 10;
    layOutPaybackMarks(l, overview, textWidth);
    return l;
}

void printOverviewChart(const Overview& overview, int left, int top, int width, int height,
                        PrintSheet& sheet) {
    if (!overviewChartDrawable(overview.lifeCycle))
        return;
    sheet.font(kLabelFace, kTextSize);
    platform::IDrawSurface& s = sheet.surface();
    const std::optional<OverviewChartLayout> layout =
        overviewChartLayout(overview, left, top, width, height,
                            [&s](const QString& text) { return s.textWidth(text); });
    if (!layout)
        return;
    drawOverviewFrame(*layout, sheet);
    drawOverviewCurves(*layout, sheet);
    drawOverviewLegend(*layout, sheet);
}

namespace {

// A sentence under the comparison, wrapped to the writing width.
void printSentence(Cursor& at, PrintSheet& sheet, const QString& text, bool bold) {
    sheet.font(kLabelFace, kTextSize, bold);
    const QStringList lines = wrapped(sheet.surface(), text, kRight - kLeft);
    at.room(int(lines.size()) * kLine + 20);
    sheet.align(HAlign::Left, VAlign::Bottom);
    for (const QString& line : lines) {
        sheet.text(kLeft, at.y, line);
        at.y -= kLine;
    }
    at.y -= 20;
}

// Under the comparison: the lowest life-cycle cost in bold with the lowest cost per light
// beside it, each running term the alternatives are not calculated alike with, then what the
// alternatives give in light.
void printSentences(Cursor& at, PrintSheet& sheet, const Overview& overview,
                    const OverviewOutputs& outputs) {
    QString lowest = lowestLccSentence(overview);
    const QString perLight = lowestCostPerLightSentence(outputs, overview.lowestLcc);
    if (!lowest.isEmpty() && !perLight.isEmpty())
        lowest += u' ' + perLight;
    if (!lowest.isEmpty())
        printSentence(at, sheet, lowest, true);
    for (const OverviewDifferingTerm& term : overview.differingTerms)
        printSentence(at, sheet, differingTermSentence(term), false);
    for (const QString& note : lightNotes(overview, outputs))
        if (note != perLight || lowest.isEmpty())
            printSentence(at, sheet, note, false);
}

// A heading (none when empty) over lines of labels with their values beside them, lined up after
// the widest label; a value too wide for the rest of the line goes on over the next lines. The
// block is kept on one page.
void printLabelledLines(Cursor& at, PrintSheet& sheet, const QString& heading,
                        const std::vector<OverviewLine>& lines) {
    platform::IDrawSurface& s = sheet.surface();
    sheet.font(kLabelFace, kTextSize);
    int labelWidth = 0;
    for (const OverviewLine& l : lines)
        labelWidth = std::max(labelWidth, s.textWidth(l.label + u':'));
    const int valueLeft = kLeft + labelWidth + 30;
    std::vector<QStringList> values;
    int count = 0;
    for (const OverviewLine& l : lines) {
        values.push_back(wrapped(s, l.value, kRight - valueLeft));
        count += std::max(1, int(values.back().size()));
    }
    at.room((count + 1) * kLine + 20);
    sheet.align(HAlign::Left, VAlign::Bottom);
    if (!heading.isEmpty()) {
        sheet.groupHeading();
        sheet.text(kLeft, at.y, heading);
        sheet.font(kLabelFace, kTextSize);
        at.y -= kLine;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        sheet.text(kLeft, at.y, lines[i].label + u':');
        for (qsizetype k = 0; k < values[i].size(); ++k) {
            if (k > 0)
                at.y -= kLine;
            sheet.text(valueLeft, at.y, values[i][k]);
        }
        at.y -= kLine;
    }
    at.y += kLine; // the last line's place, as the caller counts on
}

// The LENI block: each unit's in a table, then the rooms checked against the criterion and
// the building checks.
void printLeniBlock(Cursor& at, PrintSheet& sheet, const Overview& overview,
                    const OverviewOutputs& outputs) {
    if (!outputs.anyArea)
        return;
    at.room(4 * kLine + 60);
    sheet.groupHeading();
    sheet.align(HAlign::Left, VAlign::Bottom);
    sheet.text(kLeft, at.y, kLeniHeading);
    at.y -= 40;
    printTable(at, sheet, QString(), overviewLeniTable(overview, outputs));
    const std::vector<OverviewLine> lines = leniLines(overview, outputs);
    if (lines.empty())
        return;
    printLabelledLines(at, sheet, QString(), lines);
    at.y -= kLine + 40;
}

// The accumulated discounted cost of every unit, under its heading.
void printChartBlock(Cursor& at, PrintSheet& sheet, const Overview& overview) {
    at.room(kChartHeight + 60);
    sheet.groupHeading();
    sheet.align(HAlign::Left, VAlign::Bottom);
    sheet.text(kLeft, at.y, kTermDiscountedCumulativeCost + QStringLiteral(" (kr, nuvärde)"));
    printOverviewChart(overview, kLeft, at.y - 40, kRight - kLeft, kChartHeight, sheet);
    at.y -= 40 + kChartHeight + 40;
}

} // namespace

void printOverviewPage(PageWriter& w) {
    const PrintSource& src = w.source();
    const Overview overview = calculateOverview(src.rec, overviewOptions(src));
    const ProjectData noData;
    const OverviewOutputs outputs =
        calculateOverviewOutputs(src.rec, src.data ? *src.data : noData);
    PrintSheet& sheet = w.sheet();

    int y = -100;
    w.head(y);
    y -= 145;
    sheet.align(HAlign::Left, VAlign::Bottom);
    sheet.heading();
    sheet.text(kLeft, y, QStringLiteral("SAMMANFATTNING"));
    Cursor at{w, y - 90};

    printTable(at, sheet, QString(), overviewUnitTable(overview, &outputs));
    if (!overview.comparisons.empty())
        printTable(at, sheet, kComparisonHeading, overviewComparisonTable(overview));
    printSentences(at, sheet, overview, outputs);
    printChartBlock(at, sheet, overview);
    printLeniBlock(at, sheet, overview, outputs);
    printLabelledLines(at, sheet, kAssumptionsHeading, assumptionLines(overview.assumptions));
    w.foot();
}

} // namespace lumora::print
