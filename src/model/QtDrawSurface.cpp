// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/QtDrawSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <cmath>

namespace lumora::platform {

namespace {
QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}
// Normalizing lets callers give the corners in any order, as they may when y runs upwards: (10,50)
// and (30,20) give left 10, top 20, width 20, height 30.
QRectF between(int x1, int y1, int x2, int y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}
} // namespace

QtDrawSurface::QtDrawSurface(QPainter& painter) : QtDrawSurface(painter, 0, false) {}

QtDrawSurface::QtDrawSurface(QPainter& painter, double unitsPerPoint, bool yUp)
    : p_(painter), unitsPerPoint_(unitsPerPoint), yUp_(yUp) {
    // makeFont reads unitsPerPoint_, which the initializer list has set by now.
    font_ = makeFont(FontSpec{QStringLiteral("Arial"), 10, false});
    applyPen();
}

void QtDrawSurface::setBrushColor(Rgb color) {
    brush_ = toQColor(color);
}

void QtDrawSurface::setPenColor(Rgb color) {
    pen_ = toQColor(color);
    applyPen();
}

void QtDrawSurface::setPenWidth(int width) {
    penWidth_ = width;
    applyPen();
}

// The pen is rebuilt from the stored colour and width, so the two setters can be called in any
// order without losing the other's value. The miter join gives rectangles sharp corners.
void QtDrawSurface::applyPen() {
    QPen pen(pen_);
    pen.setWidth(penWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    p_.setPen(pen);
}

void QtDrawSurface::rectangle(int x1, int y1, int x2, int y2) {
    p_.setBrush(brush_);
    p_.drawRect(between(x1, y1, x2, y2));
}

// Unlike rectangle, this draws no outline and leaves the painter's own brush alone.
void QtDrawSurface::fillRect(int x1, int y1, int x2, int y2) {
    p_.fillRect(between(x1, y1, x2, y2), brush_);
}

void QtDrawSurface::moveTo(int x, int y) {
    pos_ = QPoint(x, y);
}

// The end point becomes the next start, so one moveTo and several lineTo calls draw a connected
// line.
void QtDrawSurface::lineTo(int x, int y) {
    p_.drawLine(pos_, QPoint(x, y));
    pos_ = QPoint(x, y);
}

// With 254 / 72 units to the point, 10 points give 35.28, rounded to 35 pixels. The floor of 1 is
// there because Qt accepts only pixel sizes above 0.
QFont QtDrawSurface::makeFont(const FontSpec& spec) const {
    QFont f(spec.face);
    // On paper the window already scales: a point size would be scaled twice.
    if (unitsPerPoint_ > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.points * unitsPerPoint_))));
    else
        f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    return f;
}

void QtDrawSurface::setFont(const FontSpec& font) {
    font_ = makeFont(font);
}

void QtDrawSurface::setTextAlign(HAlign h, VAlign v) {
    h_ = h;
    v_ = v;
}

void QtDrawSurface::setTextOpaque(bool opaque) {
    opaque_ = opaque;
}

// The offsets `left` and `baseline` place the text around (x, y). With a width of 40, centring
// gives -20 and right alignment -40. Save and restore keep the font, the pen and the shifted
// coordinates from reaching later drawing.
void QtDrawSurface::textOut(int x, int y, const QString& text) {
    p_.save();
    p_.setFont(font_);
    const QFontMetricsF fm(font_, p_.device());
    const double w = fm.horizontalAdvance(text);
    double left = 0;
    if (h_ == HAlign::Center)
        left = -w / 2;
    else if (h_ == HAlign::Right)
        left = -w;
    // Zero puts the baseline on the reference point. With ascent 12 and descent 3, Top gives 12
    // and the text fills 0 to 15; Bottom gives -3 and it fills -15 to 0.
    double baseline = 0;
    if (v_ == VAlign::Top)
        baseline = fm.ascent();
    else if (v_ == VAlign::Bottom)
        baseline = -fm.descent();
    p_.translate(x, y);
    // Under a flipped window the text would stand on its head; flip it back locally, so the
    // offsets below are measured downwards from the reference point as on screen.
    if (yUp_)
        p_.scale(1, -1);
    if (opaque_)
        p_.fillRect(QRectF(left, baseline - fm.ascent(), w, fm.ascent() + fm.descent()), brush_);
    p_.setPen(pen_);
    p_.drawText(QPointF(left, baseline), text);
    p_.restore();
}

int QtDrawSurface::textWidth(const QString& text) {
    return static_cast<int>(std::lround(QFontMetricsF(font_, p_.device()).horizontalAdvance(text)));
}

// The height depends on the font alone, so the text is ignored.
int QtDrawSurface::textHeight(const QString&) {
    return static_cast<int>(std::lround(QFontMetricsF(font_, p_.device()).height()));
}

} // namespace lumora::platform
