// SPDX-License-Identifier: GPL-3.0-or-later
// The QPainter surface places text by its alignment, and keeps it upright on a page whose
// y axis points upwards.
#include "model/QtDrawSurface.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace lumora::platform;

namespace {

// The box of the dark pixels of an image, in device pixels.
QRect ink(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}
int darkInRow(const QImage& img, int y) {
    int n = 0;
    for (int x = 0; x < img.width(); ++x)
        n += qGray(img.pixel(x, y)) < 128;
    return n;
}

QImage draw(HAlign h, VAlign v, int x, int y, const QString& text, bool yUp) {
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    if (yUp)
        p.setWindow(0, 100, 200, -100); // y = 0 at the bottom
    QtDrawSurface s(p, yUp ? 1.0 : 0.0, yUp);
    s.setFont({QStringLiteral("Arial"), 30, false});
    s.setTextOpaque(false);
    s.setTextAlign(h, v);
    s.textOut(x, y, text);
    return img;
}

} // namespace

class QtDrawSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void centreTopHangsBelowTheReferencePoint() {
        const QRect box = ink(draw(HAlign::Center, VAlign::Top, 100, 20, "HH", false));
        QVERIFY2(box.top() >= 20 && box.top() < 32, qPrintable(QString::number(box.top())));
        QVERIFY(qAbs(box.center().x() - 100) <= 2);
    }
    void rightBaselineStandsLeftOfAndOnThePoint() {
        const QRect box = ink(draw(HAlign::Right, VAlign::Baseline, 150, 70, "HH", false));
        QVERIFY(box.right() <= 150 && box.right() > 140);
        QVERIFY(box.bottom() <= 70 && box.bottom() >= 68);
    }
    void textStaysUprightWithYUpwards() {
        // Top alignment at y 80 of a 100 high page: the text hangs down from 20 pixels below
        // the top edge, and the foot of the L is at its bottom.
        const QImage img = draw(HAlign::Left, VAlign::Top, 50, 80, "L", true);
        const QRect box = ink(img);
        QVERIFY2(box.top() >= 20 && box.top() < 32, qPrintable(QString::number(box.top())));
        QVERIFY(box.left() >= 50 && box.left() < 60);
        QVERIFY(darkInRow(img, box.bottom()) > 2 * darkInRow(img, box.top()));
    }
};

QTEST_MAIN(QtDrawSurfaceTest)
#include "QtDrawSurfaceTest.moc"
