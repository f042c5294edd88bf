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
} // namespace

void printBarChart(const ProjectRecord& rec, int x, int y, double s, PrintSheet& sheet) {
    const std::vector<BarUnit> units = barUnits(rec);
    const int N = static_cast<int>(units.size());
    if (N == 0)
        return;
    platform::IDrawSurface& p = sheet.surface();

    const int L = x + 200;
    const int W = roundCoord(1600 * s);
    const int PW = roundCoord(W * plotShare(N));
    const int T = y;
    const int PH = roundCoord(800 * s);

    // Frame.
    p.setBrushColor(kWhite);
    p.setPenColor(kBlack);
    p.setPenWidth(roundCoord(5 * s));
    p.rectangle(L, T, L + PW, T - PH);

    // Heading one text height above the frame; its size does not follow the scale.
    sheet.align(HAlign::Center, VAlign::Bottom);
    sheet.font(kLabelFace, 12, true);
    const QString title = QStringLiteral("KOSTNADSFÖRDELNING");
    sheet.text(L + PW / 2, T + p.textHeight(QStringLiteral("N")), title);

    // Colour key right of the plot, each word just above its box.
    const int R0 = (W + 200) - L - PW;
    const int LX = (W + 200) - R0 / 2 + (s < 1 ? 100 : 0);
    const int LHW = std::max(R0 / 4, 70);
    const int S = roundCoord(PH / 10.0);
    sheet.font(kLabelFace, 12 * s);
    p.setPenWidth(1);
    p.setPenColor(kBlack);
    const struct {
        Rgb color;
        const char16_t* text;
    } key[] = {
        {kWhite, u"Underhåll"}, {kYellow, u"Ljuskällor"}, {kRed, u"Energi"}, {kBlack, u"Kapital"}};
    for (int i = 0; i < 4; ++i) {
        const int Yi = T - 3 * i * S;
        p.setBrushColor(key[i].color);
        p.rectangle(LX - LHW, Yi, LX + LHW, Yi - S);
        p.setBrushColor(kWhite);
        sheet.text(LX, Yi + 2, QString::fromUtf16(key[i].text));
    }

    // Grid and scale labels, each label's baseline three tenths of its height below its line.
    const BarScale scale = barScaleOf(units);
    const int G = roundCoord(static_cast<double>(PH) / (scale.D + 1));
    for (int j = 1; j <= scale.D; ++j)
        sheet.rule(L, L + PW, T - j * G);
    sheet.align(HAlign::Right, VAlign::Baseline);
    for (int j = scale.D + 1; j >= 0; --j) {
        const QString label = scaleLabel(scale, j);
        sheet.text(L - 20, T - j * G - roundCoord(0.3 * p.textHeight(label)), label);
    }

    // Stacked bars from the plot bottom, each band drawn over the taller one before it.
    const BarSlots bar = barSlots(L, PW, N);
    const int Yb = T - PH;
    const Rgb bandColors[] = {kWhite, kYellow, kRed, kBlack};
    for (int n = 1; n <= N; ++n) {
        const int xn = bar.centre(n);
        const auto bands = barBands(units[static_cast<size_t>(n - 1)]);
        for (int b = 0; b < 4; ++b) {
            p.setBrushColor(bandColors[b]);
            p.rectangle(xn - bar.B, Yb, xn + bar.B, Yb + barHeight(bands[b], scale, PH));
        }
        p.setBrushColor(kWhite);
    }

    // Bar numbers half a text height below the plot.
    sheet.align(HAlign::Center, VAlign::Top);
    const int below = p.textHeight(QStringLiteral("N")) / 2;
    for (int n = 1; n <= N; ++n)
        sheet.text(bar.centre(n), Yb - below, QString::number(n));

    // What the bar numbers stand for.
    sheet.align(HAlign::Left, VAlign::Top);
    const int headY = Yb - roundCoord(200 * s);
    sheet.font(kLabelFace, s >= 1 ? 12 * s : 24 * s);
    sheet.text(L, headY, QStringLiteral("Förklaring till stapeldiagram"));
    int step = 70;
    if (s >= 1) {
        sheet.font(kLabelFace, 10 * s);
    } else {
        step = 50;
        sheet.font(kLabelFace, (sheet.fontFactor() > 0.75 ? 16 : 12) * s);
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
        sheet.text(L, headY - 70 - (n - 1) * step, line);
    }
}

} // namespace lumora::print
