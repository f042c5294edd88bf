// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface that records what is drawn on it, for tests. Text is measured by a fixed
// rule (each character `charWidth` of a point, the height one point per point), so layouts
// that measure text give the same numbers everywhere; a test may give rules of its own.

#include "model/DrawSurface.h"

#include <cmath>
#include <functional>

namespace lumora::platform::testing {

class RecordingSurface : public IDrawSurface {
public:
    void setBrushColor(Rgb c) override { ops.push_back(DrawOp::brushColor(c)); }
    void setPenColor(Rgb c) override { ops.push_back(DrawOp::penColor(c)); }
    void setPenWidth(int w) override { ops.push_back(DrawOp::penWidth(w)); }
    void rectangle(int x1, int y1, int x2, int y2) override {
        ops.push_back(DrawOp::rectangle(x1, y1, x2, y2));
    }
    void fillRect(int x1, int y1, int x2, int y2) override {
        ops.push_back(DrawOp::fillRect(x1, y1, x2, y2));
    }
    void moveTo(int x, int y) override { ops.push_back(DrawOp::moveTo(x, y)); }
    void lineTo(int x, int y) override { ops.push_back(DrawOp::lineTo(x, y)); }
    void setFont(const FontSpec& f) override {
        font = f;
        ops.push_back(DrawOp::setFont(f));
    }
    void setTextAlign(HAlign h, VAlign v) override { ops.push_back(DrawOp::textAlign(h, v)); }
    void setTextOpaque(bool opaque) override { ops.push_back(DrawOp::textOpaque(opaque)); }
    void textOut(int x, int y, const QString& s) override {
        ops.push_back(DrawOp::textOut(x, y, s));
    }
    int textWidth(const QString& s) override {
        if (measureWidth)
            return measureWidth(font, s);
        return static_cast<int>(std::lround(s.size() * charWidth * font.points));
    }
    int textHeight(const QString&) override {
        if (measureHeight)
            return measureHeight(font);
        return static_cast<int>(std::lround(font.points));
    }

    DrawOps ops;
    FontSpec font{QStringLiteral("Arial"), 10, false};
    double charWidth = 0.5;
    // Rules of a test's own in place of the fixed ones, when set.
    std::function<int(const FontSpec&, const QString&)> measureWidth;
    std::function<int(const FontSpec&)> measureHeight;
};

} // namespace lumora::platform::testing
