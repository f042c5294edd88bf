// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolBarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace lumora {

namespace {

// The pictures are drawn on a grid of this many units a side, scaled to the size asked for.
constexpr int kGrid = 20;

// Paints the toolbar pictures as vector shapes and turns them into icons. Each draw function works
// in grid units on a painter that normalImage has already scaled, so the same coordinates serve
// every pixel size. Shapes drawn later cover earlier ones, which makes the order of calls inside a
// draw function part of the picture. The icon function takes each normal image, derives the greyed
// one from it pixel by pixel, and stores both.
const QColor kInk(20, 20, 20);
const QColor kPaper(255, 255, 255);
const QColor kYellow(250, 200, 0);
const QColor kBlue(30, 90, 200);
const QColor kRed(210, 30, 30);
const QColor kGreen(20, 150, 50);

// The width is in grid units and scales with the painter: 1.2 units become 1.44 pixels in a 24
// pixel image.
QPen inkPen(qreal width = 1.2) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawPage(QPainter& p, const QRectF& r) {
    const qreal fold = 4;
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawPath(page);
    p.setBrush(Qt::NoBrush);
    // The flap of the fold: its two inner edges meet the ends of the cut corner, so both must use
    // the same fold value as the outline.
    p.drawPolyline(
        QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                   QPointF(r.right(), r.top() + fold)}));
}

void drawNew(QPainter& p) {
    drawPage(p, QRectF(4.5, 2.5, 12, 15));
    // A spark in the corner: something new.
    p.setPen(QPen(kYellow.darker(130), 1.0));
    p.setBrush(kYellow);
    QPainterPath star;
    const QPointF c(5.5, 5.5);
    // Eight points, 45 degrees apart, alternate between radius 5 and 2, which gives four tips.
    // Point 0 is the tip at (10.5, 5.5), point 1 the notch near (6.9, 6.9).
    for (int i = 0; i < 8; ++i) {
        const qreal radius = (i % 2 == 0) ? 5.0 : 2.0;
        const qreal angle = i * M_PI / 4;
        const QPointF pt = c + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

void drawOpen(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(kYellow.darker(115));
    p.drawPolygon(QPolygonF({QPointF(1.5, 4.5), QPointF(7, 4.5), QPointF(8.5, 6.5),
                             QPointF(16.5, 6.5), QPointF(16.5, 16.5), QPointF(1.5, 16.5)}));
    p.setBrush(kYellow);
    // The front shares its bottom edge with the back, but its top edge is shifted to the right, so
    // the folder seems to lean open.
    p.drawPolygon(
        QPolygonF({QPointF(4.5, 9.5), QPointF(19, 9.5), QPointF(16.5, 16.5), QPointF(1.5, 16.5)}));
}

void drawSave(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 2.5, 9, 6));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(5.5, 11.5, 9, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(11, 3.5, 2, 4));
}

void drawPrint(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 1.5, 9, 7));
    p.setBrush(QColor(120, 120, 130));
    // The body starts at 7.5 and the upper sheet ends at 8.5, so the body hides the sheet's lower
    // edge. The lower sheet is drawn after the body to lie in front of it.
    p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 11.5, 9, 7));
    p.drawLine(QPointF(7, 14), QPointF(13, 14));
    p.drawLine(QPointF(7, 16.5), QPointF(12, 16.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(16, 10), 1, 1);
}

void drawTable(QPainter& p) {
    const QRectF r(2.5, 3.5, 15, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setBrush(kBlue);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 3.5));
    // The fills come first without an outline; the frame and grid lines go on top, or the fills
    // would cover half their width.
    p.setPen(inkPen(1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    for (qreal y : {7.0, 10.0, 13.0})
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    for (qreal x : {7.5, 12.5})
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

void drawBarChart(QPainter& p) {
    p.setPen(inkPen(1.0));
    const struct {
        qreal x;
        qreal top;
        QColor colour;
    } bars[] = {{4, 9, kBlue}, {8.5, 4, kRed}, {13, 11, kGreen}};
    for (const auto& bar : bars) {
        p.setBrush(bar.colour);
        // y grows downward, so a smaller top means a taller bar: top 4 gives height 13, top 11
        // gives 6. All bars end at 17, where the axis drawn afterwards covers their lower edge.
        p.drawRect(QRectF(bar.x, bar.top, 3.5, 17 - bar.top));
    }
    p.setPen(inkPen(1.5));
    p.drawLine(QPointF(2, 17.5), QPointF(18.5, 17.5));
    p.drawLine(QPointF(2, 2), QPointF(2, 17.5));
}

void drawLuminaireInfo(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(10, 8), 6.5, 6.5);
    p.setBrush(QColor(140, 140, 150));
    p.drawRect(QRectF(7, 14, 6, 4.5));
    p.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::RoundCap));
    // The round cap turns this single point into a dot 2 units across, the pen's width.
    p.drawPoint(QPointF(10, 4.5));
    p.drawLine(QPointF(10, 7.5), QPointF(10, 11.5));
}

void drawLifeCycle(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(10, 10), 4.5, 4.5);
    // A circle of arrows around the coin: costs over the years.
    p.setPen(QPen(kGreen, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(2, 2, 16, 16);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // runs from 100 to 350 degrees and leaves a gap at the upper right.
    p.drawArc(ring, 100 * 16, 250 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    // The arrowhead sits on the arc's 100 degree end, near (8.6, 2.1), and points right into the
    // gap. It must be moved along if the start angle changes.
    p.drawPolygon(QPolygonF({QPointF(8.0, 0.2), QPointF(12.5, 2.3), QPointF(8.3, 5.0)}));
}

void drawExit(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(QRectF(2.5, 1.5, 9, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(9.5, 10.5), 1, 1);
    p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(10, 10), QPointF(18, 10));
    p.drawPolyline(QPolygonF({QPointF(15, 7), QPointF(18.2, 10), QPointF(15, 13)}));
}

} // namespace

QImage ToolBarPictures::normalImage(Picture picture, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 24 one grid unit is 1.2 pixels, at 48 it is 2.4.
    p.scale(qreal(size) / kGrid, qreal(size) / kGrid);
    switch (picture) {
    case Picture::New:
        drawNew(p);
        break;
    case Picture::Open:
        drawOpen(p);
        break;
    case Picture::Save:
        drawSave(p);
        break;
    case Picture::Print:
        drawPrint(p);
        break;
    case Picture::Table:
        drawTable(p);
        break;
    case Picture::BarChart:
        drawBarChart(p);
        break;
    case Picture::LuminaireInfo:
        drawLuminaireInfo(p);
        break;
    case Picture::LifeCycle:
        drawLifeCycle(p);
        break;
    case Picture::Exit:
        drawExit(p);
        break;
    }
    // Painting must be finished before the image is handed on, as the painter refers to it until
    // then.
    p.end();
    return image;
}

QImage ToolBarPictures::disabledImage(const QImage& normal) {
    // Without premultiplied alpha the colour channels can be changed independently of the alpha,
    // and each pixel is one QRgb, as the cast below needs. The caller's image stays untouched.
    QImage out = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb px = line[x];
            // Grey from the luminance, squeezed into the light end: dark ink becomes mid grey,
            // white stays near white.
            const int grey = qGray(px);
            // Maps 0..255 to 150..252: the ink's grey 20 becomes 158, white becomes 252.
            const int light = 150 + grey * 2 / 5;
            // Opaque pixels drop to alpha 191, and fully transparent ones stay at 0.
            line[x] = qRgba(light, light, light, qAlpha(px) * 3 / 4);
        }
    }
    return out;
}

QIcon ToolBarPictures::icon(Picture picture) {
    QIcon icon;
    for (int scale : {1, 2}) {
        const QImage normal = normalImage(picture, kSize * scale);
        // QPixmap needs a running QGuiApplication, so icons can't be made before it exists; the
        // two image functions use QImage only.
        icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(disabledImage(normal)), QIcon::Disabled);
    }
    return icon;
}

} // namespace lumora
