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

void printOverviewChart(const Overview& overview, int left, int top, int width, int height,
                        PrintSheet& sheet) {
    const LifeCycleResult& lc = overview.lifeCycle;
    // A unit the calculation gave no years (a damaged record) has no curve to draw.
    const bool drawable =
        !lc.units.empty() && std::all_of(lc.units.begin(), lc.units.end(), [](const auto& u) {
            return !u.figures.cumulative.empty() &&
                   u.figures.steps.size() == u.figures.cumulative.size();
        });
    if (!drawable)
        return;
    platform::IDrawSurface& s = sheet.surface();
    const int years = lc.options.years;

    // The curve as drawn: each year's running costs as a slope, a new installation or the
    // remaining value as a step at its year.
    const auto curve = [](const LifeCycleFigures& f) {
        std::vector<std::pair<double, double>> points{{0.0, f.cumulative.front()}};
        for (std::size_t t = 1; t < f.cumulative.size(); ++t) {
            points.emplace_back(double(t), f.cumulative[t] - f.steps[t]);
            if (f.steps[t] != 0)
                points.emplace_back(double(t), f.cumulative[t]);
        }
        return points;
    };
    std::vector<std::vector<std::pair<double, double>>> curves;
    double lo = 0, hi = 0;
    for (const LifeCycleUnit& u : lc.units) {
        curves.push_back(curve(u.figures));
        for (const auto& p : curves.back()) {
            lo = std::min(lo, p.second);
            hi = std::max(hi, p.second);
        }
    }
    const double span = hi - lo > 0 ? hi - lo : std::max(1.0, std::abs(hi));
    const double step = niceStep(span, 5);
    const double yLow = std::floor(lo / step) * step;
    double yHigh = std::ceil(hi / step) * step;
    if (yHigh <= yLow)
        yHigh = yLow + step;

    sheet.font(kLabelFace, kTextSize);
    std::vector<double> ticks;
    int tickWidth = 0;
    for (int k = 0; yLow + k * step <= yHigh + step / 2; ++k) {
        ticks.push_back(yLow + k * step);
        tickWidth =
            std::max(tickWidth, s.textWidth(clientFigure(ticks.back(), ClientUnit::Kronor)));
    }

    // The legend's rows under the plot: every unit, and the marker when there is one.
    struct Entry {
        QString text;
        std::optional<std::size_t> unit; // none: the pay-back marker
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < overview.units.size(); ++i)
        entries.push_back({overview.units[i].name, i});
    const bool anyPayback =
        std::any_of(overview.comparisons.begin(), overview.comparisons.end(),
                    [](const OverviewComparison& c) { return c.discountedPayback.has_value(); });
    if (anyPayback)
        entries.push_back({QStringLiteral("Diskonterad återbetalningstid"), std::nullopt});
    const int plotLeft = left + tickWidth + 40;
    const int plotRight = left + width;
    std::vector<std::pair<int, int>> placed; // x and row of each entry
    {
        int x = plotLeft, row = 0;
        for (const Entry& e : entries) {
            const int w = 60 + 15 + s.textWidth(e.text);
            if (x > plotLeft && x + w > plotRight) {
                x = plotLeft;
                ++row;
            }
            placed.emplace_back(x, row);
            x += w + 50;
        }
    }
    const int legendRows = placed.empty() ? 0 : placed.back().second + 1;
    const int plotTop = top;
    // Under the plot: the year figures, the axis title, then the legend.
    const int plotBottom = top - height + (legendRows + 3) * kLine + 20;

    const auto px = [&](double t) {
        return plotLeft + roundCoord((plotRight - plotLeft) * t / std::max(years, 1));
    };
    const auto py = [&](double v) {
        return plotBottom + roundCoord((plotTop - plotBottom) * (v - yLow) / (yHigh - yLow));
    };

    // Frame, grid and scales.
    s.setBrushColor(platform::kWhite);
    s.setPenColor(platform::kBlack);
    s.setPenWidth(2);
    s.rectangle(plotLeft, plotTop, plotRight, plotBottom);
    sheet.align(HAlign::Right, VAlign::Baseline);
    for (const double v : ticks) {
        s.setPenColor(v == 0 ? platform::kBlack : kGrid);
        s.moveTo(plotLeft, py(v));
        s.lineTo(plotRight, py(v));
    }
    s.setPenColor(platform::kBlack); // texts are drawn in the pen's colour
    // Far enough left of the frame that the lowest amount keeps clear of the first year under it.
    for (const double v : ticks)
        sheet.text(plotLeft - 25, py(v) - 12, clientFigure(v, ClientUnit::Kronor));
    const int interval = years <= 10 ? 1 : years <= 20 ? 2 : years <= 50 ? 5 : 10;
    sheet.align(HAlign::Center, VAlign::Top);
    s.setPenColor(platform::kBlack);
    for (int t = 0; t <= years; t += interval) {
        s.moveTo(px(t), plotBottom);
        s.lineTo(px(t), plotBottom - 12);
        sheet.text(px(t), plotBottom - 18, QString::number(t));
    }
    sheet.text((plotLeft + plotRight) / 2, plotBottom - 18 - kLine, QStringLiteral("År"));

    // The curves, then the pay-back marks on alternative 1's curve where alternative k meets it.
    s.setPenWidth(7);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        s.setPenColor(unitColour(i));
        s.moveTo(px(curves[i].front().first), py(curves[i].front().second));
        for (std::size_t p = 1; p < curves[i].size(); ++p)
            s.lineTo(px(curves[i][p].first), py(curves[i][p].second));
    }
    const auto mark = [&](int x, int y, Rgb colour) {
        s.setPenWidth(5);
        s.setPenColor(colour);
        s.setBrushColor(platform::kWhite);
        s.rectangle(x - 16, y + 16, x + 16, y - 16);
    };
    // Marks close together keep their years apart: a year that would touch one already
    // written stands a line higher.
    struct Label {
        int left, right, bottom;
    };
    std::vector<Label> labels;
    sheet.align(HAlign::Center, VAlign::Bottom);
    for (const OverviewComparison& c : overview.comparisons) {
        if (!c.discountedPayback)
            continue;
        const double t = *c.discountedPayback;
        const int x = px(t);
        const int y = py(drawnCumulativeAt(lc.units.front().figures, t));
        mark(x, y, unitColour(std::size_t(c.alternative - 1)));
        const QString years = clientFigure(t, ClientUnit::Years);
        const int half = s.textWidth(years) / 2 + 10;
        Label label{x - half, x + half, y + 30};
        const auto touches = [&label](const Label& o) {
            return label.left < o.right && o.left < label.right &&
                   std::abs(label.bottom - o.bottom) < kLine;
        };
        while (std::any_of(labels.begin(), labels.end(), touches))
            label.bottom += kLine;
        labels.push_back(label);
        sheet.text(x, label.bottom, years);
    }

    // Legend.
    const int legendTop = plotBottom - 18 - 3 * kLine;
    sheet.align(HAlign::Left, VAlign::Baseline);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const int x = placed[e].first;
        const int y = legendTop - placed[e].second * kLine;
        if (entries[e].unit) {
            s.setPenWidth(7);
            s.setPenColor(unitColour(*entries[e].unit));
            s.moveTo(x, y + 10);
            s.lineTo(x + 60, y + 10);
        } else {
            mark(x + 30, y + 10, platform::kBlack);
        }
        sheet.text(x + 75, y, entries[e].text);
    }
    s.setPenWidth(2);
    s.setPenColor(platform::kBlack);
}

void printOverviewPage(PageWriter& w) {
    const PrintSource& src = w.source();
    const Overview overview = calculateOverview(src.rec, overviewOptions(src));
    PrintSheet& sheet = w.sheet();
    platform::IDrawSurface& s = sheet.surface();

    int y = -100;
    w.head(y);
    y -= 145;
    sheet.align(HAlign::Left, VAlign::Bottom);
    sheet.heading();
    sheet.text(kLeft, y, QStringLiteral("SAMMANFATTNING"));
    Cursor at{w, y - 90};

    printTable(at, sheet, QString(), overviewUnitTable(overview));
    if (!overview.comparisons.empty())
        printTable(at, sheet, kComparisonHeading, overviewComparisonTable(overview));

    // Under the comparison: the lowest life-cycle cost in bold, then each running term the
    // alternatives are not calculated alike with.
    const auto sentence = [&](const QString& text, bool bold) {
        sheet.font(kLabelFace, kTextSize, bold);
        const QStringList lines = wrapped(s, text, kRight - kLeft);
        at.room(int(lines.size()) * kLine + 20);
        sheet.align(HAlign::Left, VAlign::Bottom);
        for (const QString& line : lines) {
            sheet.text(kLeft, at.y, line);
            at.y -= kLine;
        }
        at.y -= 20;
    };
    const QString lowest = lowestLccSentence(overview);
    if (!lowest.isEmpty())
        sentence(lowest, true);
    for (const OverviewDifferingTerm& term : overview.differingTerms)
        sentence(differingTermSentence(term), false);

    at.room(kChartHeight + 60);
    sheet.groupHeading();
    sheet.align(HAlign::Left, VAlign::Bottom);
    sheet.text(kLeft, at.y, kTermDiscountedCumulativeCost + QStringLiteral(" (kr, nuvärde)"));
    printOverviewChart(overview, kLeft, at.y - 40, kRight - kLeft, kChartHeight, sheet);
    at.y -= 40 + kChartHeight + 40;

    const std::vector<OverviewLine> lines = assumptionLines(overview.assumptions);
    at.room((int(lines.size()) + 1) * kLine + 20);
    sheet.groupHeading();
    sheet.align(HAlign::Left, VAlign::Bottom);
    sheet.text(kLeft, at.y, kAssumptionsHeading);
    sheet.font(kLabelFace, kTextSize);
    int labelWidth = 0;
    for (const OverviewLine& l : lines)
        labelWidth = std::max(labelWidth, s.textWidth(l.label + u':'));
    for (const OverviewLine& l : lines) {
        at.y -= kLine;
        sheet.text(kLeft, at.y, l.label + u':');
        sheet.text(kLeft + labelWidth + 30, at.y, l.value);
    }
    w.foot();
}

} // namespace lumora::print
