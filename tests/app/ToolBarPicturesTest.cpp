// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar pictures: every button has a full-contrast normal image and its own clearly
// greyed disabled image, and a button shows the one that matches its state.

#include "app/ToolBarPictures.h"
#include "TestDocument.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"

#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "model/LampList.h"
#include "platform/testing/Doubles.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace lumora;
using Picture = ToolBarPictures::Picture;

namespace {

// Colour figures over the drawn (non-transparent) pixels, weighted by their opacity.
struct Figures {
    double coverage = 0;   // share of the square that is drawn, 0..1
    double saturation = 0; // mean HSV saturation, 0..255
    double lightness = 0;  // mean grey level, 0..255
    double contrast = 0;   // spread (standard deviation) of the grey level
    int darkest = 255;     // darkest grey level of a mostly opaque pixel
};

Figures figuresOf(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Figures f;
    double weight = 0, grey = 0, grey2 = 0, sat = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            const double a = c.alphaF();
            if (a <= 0)
                continue;
            const int g = qGray(c.rgb());
            weight += a;
            grey += a * g;
            grey2 += a * g * g;
            sat += a * c.hsvSaturation();
            if (a > 0.7)
                f.darkest = std::min(f.darkest, g);
        }
    if (weight <= 0)
        return f;
    f.coverage = weight / (image.width() * image.height());
    f.saturation = sat / weight;
    f.lightness = grey / weight;
    f.contrast = std::sqrt(std::max(0.0, grey2 / weight - f.lightness * f.lightness));
    return f;
}

// The picture as it looks on a background of the given colour.
QImage over(const QImage& picture, const QColor& background) {
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

// Mean colour difference between the picture and the part of `image` at (dx, dy).
double distance(const QImage& image, const QImage& picture, int dx = 0, int dy = 0) {
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = image.pixel(dx + x, dy + y);
            const QRgb b = picture.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (picture.width() * picture.height());
}

// The difference between the picture and the square of its size at the best place inside the
// grabbed button.
double bestDistance(const QImage& grab, const QImage& picture) {
    const QImage shown = over(picture, grab.pixelColor(0, 0));
    double best = 1e9;
    for (int dy = 0; dy + shown.height() <= grab.height(); ++dy)
        for (int dx = 0; dx + shown.width() <= grab.width(); ++dx)
            best = std::min(best, distance(grab, shown, dx, dy));
    return best;
}

QList<const CommandTable::Entry*> buttonEntries() {
    QList<const CommandTable::Entry*> buttons;
    for (const CommandTable::Entry& entry : CommandTable::entries())
        if (entry.kind == CommandTable::Kind::Button)
            buttons.append(&entry);
    return buttons;
}

} // namespace

class ToolBarPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void disabledImageIsClearlyGreyerThanTheNormalOne_data() {
        QTest::addColumn<Picture>("picture");
        for (const CommandTable::Entry* entry : buttonEntries())
            QTest::newRow(entry->name) << entry->picture;
    }

    void disabledImageIsClearlyGreyerThanTheNormalOne() {
        QFETCH(Picture, picture);
        const QImage normal = ToolBarPictures::normalImage(picture);
        const QImage disabled = ToolBarPictures::disabledImage(normal);
        QCOMPARE(normal.size(), QSize(ToolBarPictures::kSize, ToolBarPictures::kSize));
        QCOMPARE(disabled.size(), normal.size());

        const Figures n = figuresOf(normal);
        const Figures d = figuresOf(disabled);
        // The normal image is a real drawing with dark ink: full contrast, nothing pale.
        QVERIFY2(n.coverage > 0.2, qPrintable(QString::number(n.coverage)));
        QVERIFY2(n.darkest < 60, qPrintable(QString::number(n.darkest)));
        QVERIFY2(n.contrast > 25, qPrintable(QString::number(n.contrast)));
        // The disabled one is grey, lighter and flatter.
        QVERIFY2(d.saturation < 5, qPrintable(QString::number(d.saturation)));
        QVERIFY2(d.lightness > n.lightness + 30,
                 qPrintable(QStringLiteral("%1 vs %2").arg(d.lightness).arg(n.lightness)));
        QVERIFY2(d.contrast < n.contrast / 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(d.contrast).arg(n.contrast)));
        QVERIFY2(d.darkest > 120, qPrintable(QString::number(d.darkest)));

        // The icon carries exactly these two images.
        const QIcon icon = ToolBarPictures::icon(picture);
        const QSize size(ToolBarPictures::kSize, ToolBarPictures::kSize);
        // (Compared as shown on white: the icon keeps its images premultiplied.)
        const QColor white(255, 255, 255);
        QVERIFY(distance(over(icon.pixmap(size, 1.0, QIcon::Normal).toImage(), white),
                         over(normal, white)) < 1);
        QVERIFY(distance(over(icon.pixmap(size, 1.0, QIcon::Disabled).toImage(), white),
                         over(disabled, white)) < 1);
    }

    void everyButtonHasItsOwnPicture() {
        QSet<QByteArray> seen;
        for (const CommandTable::Entry* entry : buttonEntries()) {
            const QImage image = ToolBarPictures::normalImage(entry->picture);
            const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                                   image.sizeInBytes());
            QVERIFY2(!seen.contains(bytes), entry->name);
            seen.insert(bytes);
        }
        QCOMPARE(seen.size(), buttonEntries().size());
    }

    void buttonsShowTheImageOfTheirState() {
        QTemporaryDir dir;
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        platform::testing::ScopedTestServices services;
        {
            MainWindow w(testDocument());
            if (w.startupSplash())
                w.startupSplash()->close();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            for (bool open : {false, true}) {
                w.setProjectState(open);
                for (const CommandTable::Entry* entry : buttonEntries()) {
                    QToolButton* button = w.*entry->button;
                    const QImage normal = ToolBarPictures::normalImage(entry->picture);
                    const QImage disabled = ToolBarPictures::disabledImage(normal);
                    const QImage grab =
                        button->grab().toImage().convertToFormat(QImage::Format_RGB32);
                    const double toNormal = bestDistance(grab, normal);
                    const double toDisabled = bestDistance(grab, disabled);
                    const QString why = QStringLiteral("%1 open=%2: normal %3, disabled %4")
                                            .arg(entry->name)
                                            .arg(open)
                                            .arg(toNormal)
                                            .arg(toDisabled);
                    // Drawn as the picture itself (a few levels of rounding at most), and
                    // far from the other image.
                    const double shown = button->isEnabled() ? toNormal : toDisabled;
                    const double other = button->isEnabled() ? toDisabled : toNormal;
                    QVERIFY2(shown < 3, qPrintable(why));
                    QVERIFY2(other > 20, qPrintable(why));
                }
            }
        }
        lampList().clear();
        settingsRecord() = SettingsRecord();
        testDocument().state() = SessionState();
        QDir::setCurrent(cwd);
    }
};

QTEST_MAIN(ToolBarPicturesTest)
#include "ToolBarPicturesTest.moc"
