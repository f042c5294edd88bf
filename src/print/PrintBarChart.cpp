// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintBarChart.h"

#include "core/AlternativeGroups.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "model/BarChartLayout.h"

#include <algorithm>

namespace lumora::print {

using platform::HAlign;
using platform::Rgb;
using platform::VAlign;

using platform::kBlack;
using platform::kRed;
using platform::kWhite;
using platform::kYellow;

namespace {
// Width share of the plot by the number of bars.
double plotShare(int N) {
    if (N <= 2)
        return 0.45;
    if (N <= 4)
        return 0.55;
    return 0.60;
}
// The chart's place on the page: the plot's left edge and top, its width and height, the
// chart's whole width and the scale of the sizes.
struct BarChartPlace {
    int L, W, PW, T, PH;
    double s;
};

// Frame, and the heading one text height above it; its size does not follow the scale.
void drawBarFrame(const BarChartPlace& g, PrintSheet& sheet) {
    platform::IDrawSurface& p = sheet.surface();
    p.setBrushColor(kWhite);
    p.setPenColor(kBlack);
    p.setPenWidth(roundCoord(5 * g.s));
    p.rectangle(g.L, g.T, g.L + g.PW, g.T - g.PH);

    sheet.align(HAlign::Center, VAlign::Bottom);
    sheet.font(kLabelFace, 12, true);
    const QString title = QStringLiteral("KOSTNADSFÖRDELNING");
    sheet.text(g.L + g.PW / 2, g.T + p.textHeight(QStringLiteral("N")), title);
}

// Colour key right of the plot, each word just above its box.
void drawBarKey(const BarChartPlace& g, PrintSheet& sheet) {
    platform::IDrawSurface& p = sheet.surface();
    const int R0 = (g.W + 200) - g.L - g.PW;
    const int LX = (g.W + 200) - R0 / 2 + (g.s < 1 ? 100 : 0);
    const int LHW = std::max(R0 / 4, 70);
    const int S = roundCoord(g.PH / 10.0);
    sheet.font(kLabelFace, 12 * g.s);
    p.setPenWidth(1);
    p.setPenColor(kBlack);
    const struct {
        Rgb color;
        const char16_t* text;
    } key[] = {
        {kWhite, u"Underhåll"}, {kYellow, u"Ljuskällor"}, {kRed, u"Energi"}, {kBlack, u"Kapital"}};
    for (int i = 0; i < 4; ++i) {
        const int Yi = g.T - 3 * i * S;
        p.setBrushColor(key[i].color);
        p.rectangle(LX - LHW, Yi, LX + LHW, Yi - S);
        p.setBrushColor(kWhite);
        sheet.text(LX, Yi + 2, QString::fromUtf16(key[i].text));
    }
}

// Grid and scale labels, each label's baseline three tenths of its height below its line.
void drawBarScale(const BarChartPlace& g, const BarScale& scale, PrintSheet& sheet) {
    platform::IDrawSurface& p = sheet.surface();
    // Grid and scale labels, each label'g.s baseline three tenths of its height below its line.
    const int G = roundCoord(static_cast<double>(g.PH) / (scale.D + 1));
    for (int j = 1; j <= scale.D; ++j)
        sheet.rule(g.L, g.L + g.PW, g.T - j * G);
    sheet.align(HAlign::Right, VAlign::Baseline);
    for (int j = scale.D + 1; j >= 0; --j) {
        const QString label = scaleLabel(scale, j);
        sheet.text(g.L - 20, g.T - j * G - roundCoord(0.3 * p.textHeight(label)), label);
    }
}

// Stacked bars from the plot bottom, each band drawn over the taller one before it, and the
// bar numbers half a text height below the plot.
void drawBars(const BarChartPlace& g, const std::vector<BarUnit>& units, const BarScale& scale,
              PrintSheet& sheet) {
    platform::IDrawSurface& p = sheet.surface();
    const int N = static_cast<int>(units.size());
    const BarSlots bar = barSlots(g.L, g.PW, N);
    const int Yb = g.T - g.PH;
    const Rgb bandColors[] = {kWhite, kYellow, kRed, kBlack};
    for (int n = 1; n <= N; ++n) {
        const int xn = bar.centre(n);
        const auto bands = barBands(units[static_cast<size_t>(n - 1)]);
        for (int b = 0; b < 4; ++b) {
            p.setBrushColor(bandColors[b]);
            p.rectangle(xn - bar.B, Yb, xn + bar.B, Yb + barHeight(bands[b], scale, g.PH));
        }
        p.setBrushColor(kWhite);
    }

    // Bar numbers half a text height below the plot.
    sheet.align(HAlign::Center, VAlign::Top);
    const int below = p.textHeight(QStringLiteral("N")) / 2;
    for (int n = 1; n <= N; ++n)
        sheet.text(bar.centre(n), Yb - below, QString::number(n));
}

// What the bar numbers stand for.
void drawBarLegend(const BarChartPlace& g, const ProjectRecord& rec, int N, PrintSheet& sheet) {
    const int Yb = g.T - g.PH;
    sheet.align(HAlign::Left, VAlign::Top);
    const int headY = Yb - roundCoord(200 * g.s);
    sheet.font(kLabelFace, g.s >= 1 ? 12 * g.s : 24 * g.s);
    sheet.text(g.L, headY, QStringLiteral("Förklaring till stapeldiagram"));
    int step = 70;
    if (g.s >= 1) {
        sheet.font(kLabelFace, 10 * g.s);
    } else {
        step = 50;
        sheet.font(kLabelFace, (sheet.fontFactor() > 0.75 ? 16 : 12) * g.s);
    }
    const bool comparative = rec.header().AltNo() > 1;
    for (int n = 1; n <= N; ++n) {
        const QString num = QString::number(n);
        // Alternative n is named by its first system, which need not be system n.
        const int first = comparative ? firstSystemOfAlternative(rec, n) : 0;
        const QString line = comparative
                                 ? num + QStringLiteral("  Alt ") + num + QStringLiteral("  ") +
                                       (first ? rec.syst(first).AltName() : QString())
                                 : num + QStringLiteral("  System ") + num + QStringLiteral("  ") +
                                       rec.syst(n).Descr();
        sheet.text(g.L, headY - 70 - (n - 1) * step, line);
    }
}

} // namespace

void printBarChart(const ProjectRecord& rec, int x, int y, double s, PrintSheet& sheet) {
    const std::vector<BarUnit> units = barUnits(rec);
    const int N = static_cast<int>(units.size());
    if (N == 0)
        return;
    const int L = x + 200;
    const int W = roundCoord(1600 * s);
    const BarChartPlace g{L, W, roundCoord(W * plotShare(N)), y, roundCoord(800 * s), s};
    drawBarFrame(g, sheet);
    drawBarKey(g, sheet);
    const BarScale scale = barScaleOf(units);
    drawBarScale(g, scale, sheet);
    drawBars(g, units, scale, sheet);
    drawBarLegend(g, rec, N, sheet);
}

} // namespace lumora::print
