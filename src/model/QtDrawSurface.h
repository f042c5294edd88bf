// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface over a QPainter, for windows and for paper.

#include "model/DrawSurface.h"

#include <QColor>
#include <QFont>
#include <QPoint>

class QPainter;

namespace lumora::platform {

class QtDrawSurface : public IDrawSurface {
public:
    // Screen: units are the painter's pixels with y downwards; fonts are sized in points.
    explicit QtDrawSurface(QPainter& painter);
    // Paper: the painter's window gives the units (for example 0.1 mm with a negative window
    // height for y upwards). `unitsPerPoint` sizes fonts in those units (0.1 mm: 254 / 72);
    // `yUp` keeps text upright under a flipped window.
    QtDrawSurface(QPainter& painter, double unitsPerPoint, bool yUp);

    void setBrushColor(Rgb color) override;
    void setPenColor(Rgb color) override;
    void setPenWidth(int width) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void setFont(const FontSpec& font) override;
    void setTextAlign(HAlign h, VAlign v) override;
    void setTextOpaque(bool opaque) override;
    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) override;
    int textHeight(const QString& text) override;

private:
    void applyPen();
    QFont makeFont(const FontSpec& spec) const;

    QPainter& p_;
    double unitsPerPoint_ = 0; // 0: point sizes for the device
    bool yUp_ = false;
    QColor brush_{Qt::white};
    QColor pen_{Qt::black};
    int penWidth_ = 1;
    QPoint pos_;
    QFont font_;
    HAlign h_ = HAlign::Left;
    VAlign v_ = VAlign::Top;
    bool opaque_ = true;
};

} // namespace lumora::platform
