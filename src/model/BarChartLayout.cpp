// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BarChartLayout.h"

#include "core/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace lumora {

using platform::DrawOp;
using platform::HAlign;
using platform::Rgb;
using platform::VAlign;

using platform::kBlack;
using platform::kMaroon;
using platform::kRed;
using platform::kTeal;
using platform::kWhite;
using platform::kYellow;

BarScale barScale(double M) {
    const double lg = M > 0.5 ? std::log10(M) : 0;
    // 10^10 and more (and infinity) cannot be a 32-bit scale; checked before any conversion
    // to int, which would overflow.
    if (!(lg < 10))
        return BarScale{kMaxBarScale, 3, true};
    const int e = static_cast<int>(lg); // truncates toward zero
    // k is the first step with m = M / 10^e at or below it. Comparing M with step x 10^e (both
    // exact here) instead of computing m as 10^(lg - e) keeps a total that lies on a step,
    // such as 20 000, on that step: the rounded power would give 2.0000000000000004.
    const double p = std::pow(10.0, e);
    int k = 10;
    for (int step : {1, 2, 3, 4, 5, 6, 8}) {
        if (M <= step * p) {
            k = step;
            break;
        }
    }
    std::int64_t smax = k;
    for (int i = 0; i < e; ++i)
        smax *= 10;
    if (smax > kMaxBarScale)
        return BarScale{kMaxBarScale, 3, true};
    const int D = (k == 1 || k == 5 || k == 10) ? 4 : 3;
    return BarScale{static_cast<std::int32_t>(smax), D, false};
}

std::vector<BarUnit> barUnits(const ProjectRecord& rec) {
    std::vector<BarUnit> units;
    const auto h = rec.header();
    if (h.AltNo() <= 1) {
        const int n = std::clamp<int>(h.SystNo(), 0, kMaxSystems);
        for (int i = 1; i <= n; ++i) {
            const auto s = rec.syst(i);
            units.push_back({s.TotalCost(), s.MaintCost(), s.LampCost(), s.EnergyCost()});
        }
    } else {
        const int n = std::min<int>(h.AltNo(), kMaxAlternatives);
        for (int k = 1; k <= n; ++k) {
            const auto a = rec.alt(k);
            units.push_back({a.TotalCost(), a.MaintCost(), a.LampCost(), a.EnergyCost()});
        }
    }
    return units;
}

BarScale barScaleOf(const std::vector<BarUnit>& units) {
    double M = 0;
    for (const BarUnit& u : units)
        if (M < u.TotalCost) // a NaN total never becomes the maximum
            M = u.TotalCost;
    return barScale(M);
}

BarSlots barSlots(int L, int PW, int N) {
    const int P = roundCoord(PW / 2.0 / N);
    return BarSlots{L, P, P / 2};
}

std::array<double, 4> barBands(const BarUnit& u) {
    return {u.TotalCost, u.TotalCost - u.MaintCost, u.TotalCost - u.MaintCost - u.LampCost,
            u.TotalCost - u.MaintCost - u.LampCost - u.EnergyCost};
}

int barHeight(double value, const BarScale& scale, int PH) {
    return std::clamp(roundCoord(value / scale.Smax * PH), -PH, PH);
}

QString scaleLabel(const BarScale& scale, int j) {
    const double value = (1 - static_cast<double>(j) / (scale.D + 1)) * scale.Smax;
    return formatFixed(value, 6, 0);
}

namespace {

// The plot's place in the window: left edge, width, top and height, and the window's width.
struct BarDiagramPlace {
    int W, L, PW, T, PH;
};

// Plot frame and title.
void layOutBarFrame(platform::DrawOps& ops, const BarDiagramPlace& g, Rgb buttonFace) {
    // Plot frame.
    ops.push_back(DrawOp::brushColor(kWhite));
    ops.push_back(DrawOp::penColor(kBlack));
    ops.push_back(DrawOp::penWidth(3));
    ops.push_back(DrawOp::rectangle(g.L, g.T, g.L + g.PW, g.T + g.PH));

    // Title.
    ops.push_back(DrawOp::textAlign(HAlign::Center, VAlign::Top));
    ops.push_back(DrawOp::brushColor(buttonFace));
    ops.push_back(DrawOp::setFont({QStringLiteral("Arial"), 14, true}));
    ops.push_back(
        DrawOp::textOut(g.L + g.PW / 2, g.T / 3, QStringLiteral("Resultat från Ekonomikalkyl")));
}

void layOutBarLegend(platform::DrawOps& ops, const BarDiagramPlace& g, Rgb buttonFace) {
    // Legend right of the plot, each word just above its box.
    ops.push_back(DrawOp::textAlign(HAlign::Center, VAlign::Bottom));
    const int R = g.W - g.L - g.PW;
    const int LX = g.W - R / 2;
    const int LHW = R / 4;
    const int S = roundCoord(g.PH / 7.0);
    ops.push_back(DrawOp::penWidth(1));
    ops.push_back(DrawOp::penColor(kBlack));
    ops.push_back(DrawOp::setFont({QStringLiteral("Arial"), 12, false}));
    const struct {
        Rgb color;
        const char16_t* text;
    } legend[] = {
        {kYellow, u"Underhåll"}, {kRed, u"Ljuskällor"}, {kMaroon, u"Energi"}, {kTeal, u"Kapital"}};
    for (int i = 0; i < 4; ++i) {
        const int Y = g.T + 2 * i * S;
        ops.push_back(DrawOp::brushColor(legend[i].color));
        ops.push_back(DrawOp::rectangle(LX - LHW, Y, LX + LHW, Y + S));
        ops.push_back(DrawOp::brushColor(buttonFace));
        ops.push_back(DrawOp::textOut(LX, Y - 2, QString::fromUtf16(legend[i].text)));
    }
}

void layOutBarScale(platform::DrawOps& ops, const BarDiagramPlace& g, const BarScale& scale) {
    // Scale, grid and labels.
    const int D = scale.D;
    ops.push_back(DrawOp::textAlign(HAlign::Right, VAlign::Baseline));
    const int G = roundCoord(static_cast<double>(g.PH) / (D + 1));
    for (int j = 1; j <= D; ++j) {
        ops.push_back(DrawOp::moveTo(g.L, g.T + j * G));
        ops.push_back(DrawOp::lineTo(g.L + g.PW, g.T + j * G));
    }
    for (int j = D + 1; j >= 0; --j)
        ops.push_back(DrawOp::textOut(g.L - 5, g.T + 5 + j * G, scaleLabel(scale, j)));
}

void layOutBars(platform::DrawOps& ops, const BarDiagramPlace& g, const std::vector<BarUnit>& units,
                const BarScale& scale, Rgb buttonFace) {
    const int N = static_cast<int>(units.size());
    // Stacked bars, each band drawn over the taller one before it.
    const BarSlots bar = barSlots(g.L, g.PW, N);
    const int B = bar.B;
    const int Yb = g.T + g.PH;
    for (int n = 1; n <= N; ++n) {
        const int x = bar.centre(n);
        const auto bands = barBands(units[static_cast<size_t>(n - 1)]);
        const Rgb colors[] = {kYellow, kRed, kMaroon, kTeal};
        for (int b = 0; b < 4; ++b) {
            ops.push_back(DrawOp::brushColor(colors[b]));
            ops.push_back(
                DrawOp::rectangle(x - B, Yb, x + B, Yb - barHeight(bands[b], scale, g.PH)));
        }
        ops.push_back(DrawOp::brushColor(buttonFace));
        ops.push_back(DrawOp::textAlign(HAlign::Center, VAlign::Top));
        ops.push_back(DrawOp::textOut(x, g.T + g.PH + 5, QString::number(n)));
    }
}

} // namespace

platform::DrawOps barDiagramLayout(const ProjectRecord& rec, int W, int H, Rgb buttonFace) {
    platform::DrawOps ops;
    const std::vector<BarUnit> units = barUnits(rec);
    const int N = static_cast<int>(units.size());
    if (N == 0)
        return ops;

    double lf = 0.08, pwf = 0.60;
    if (N <= 2) {
        lf = 0.15;
        pwf = 0.40;
    } else if (N <= 4) {
        lf = 0.12;
        pwf = 0.50;
    }
    const BarDiagramPlace g{W, roundCoord(lf * W), roundCoord(pwf * W), roundCoord(0.15 * H),
                            roundCoord(0.60 * H)};
    // The canvas fills a text's box with the brush colour.
    ops.push_back(DrawOp::textOpaque(true));
    layOutBarFrame(ops, g, buttonFace);
    layOutBarLegend(ops, g, buttonFace);
    const BarScale scale = barScaleOf(units);
    layOutBarScale(ops, g, scale);
    layOutBars(ops, g, units, scale, buttonFace);
    return ops;
}

} // namespace lumora
