// SPDX-License-Identifier: GPL-3.0-or-later
// Picture decoding, hint splitting and the column layout of "Dela".

#include "app/JpegDecoder.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(JpegDecode, BuiltInPictureDecodesCompletely) {
    const QByteArray data = SplashWindow::builtInPicture();
    ASSERT_FALSE(data.isEmpty());
    const JpegDecodeResult r = decodeJpeg(data);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.image.size(), QSize(280, 170));
    // Not a flat grey: the lit cone is much brighter than the dark top corner.
    EXPECT_GT(qGray(r.image.pixel(140, 120)), qGray(r.image.pixel(5, 5)) + 60);
}

// Both cuts come from the picture that decodes in full in the test above, so the lost bytes alone
// cause the failure. A refusal has three marks: not ok, a null image and a reason. A half-decoded
// picture must not be handed out.
TEST(JpegDecode, DamagedDataIsRefusedWithAReason) {
    const QByteArray good = SplashWindow::builtInPicture();
    struct Case {
        const char* what;
        QByteArray data;
    };
    const Case cases[] = {
        {"truncated in the middle", good.left(good.size() / 2)},
        {"missing the last bytes", good.left(good.size() - 40)},
        {"not a JPEG", QByteArray("GIF89a this is no jpeg at all")},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        const JpegDecodeResult r = decodeJpeg(c.data);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.image.isNull()) << c.what;
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
    }
}

// The bar itself is dropped, but the spaces around it stay, so "Nytt | Skapa nytt projekt" gives
// "Nytt " and " Skapa nytt projekt". A text without a bar serves as both halves.
TEST(Hints, ShortPartIsTooltipLongPartIsStatusLineAsTheyStand) {
    EXPECT_EQ(splitHint(QStringLiteral("Nytt | Skapa nytt projekt")).shortHint,
              QStringLiteral("Nytt "));
    EXPECT_EQ(splitHint(QStringLiteral("Nytt | Skapa nytt projekt")).longHint,
              QStringLiteral(" Skapa nytt projekt"));
    EXPECT_EQ(splitHint(QStringLiteral("Öppna|Öppna sparat projekt")).longHint,
              QStringLiteral("Öppna sparat projekt"));
    EXPECT_EQ(splitHint(QStringLiteral("Bara en")).shortHint, QStringLiteral("Bara en"));
    EXPECT_EQ(splitHint(QStringLiteral("Bara en")).longHint, QStringLiteral("Bara en"));
}

TEST(ColumnLayout, ColumnsSideBySideCoverTheAreaExactly) {
    // 1001 rarely divides evenly: for two columns 1001 / 2 is 500, so one must be 501 wide. This
    // is why a width may differ from the quotient by one pixel.
    const QRect area(0, 0, 1001, 600);
    for (int n = 1; n <= 7; ++n) {
        const QVector<QRect> cols = columnLayout(area, n);
        ASSERT_EQ(cols.size(), n);
        int x = area.left();
        for (const QRect& c : cols) {
            EXPECT_EQ(c.left(), x);
            EXPECT_EQ(c.top(), 0);
            EXPECT_EQ(c.height(), 600); // full height: columns, not a grid
            EXPECT_LE(std::abs(c.width() - area.width() / n), 1);
            x += c.width();
        }
        // QRect::right() is left + width - 1, here 1000, so the running edge has to end at 1001
        // with no gap or overlap.
        EXPECT_EQ(x, area.right() + 1) << n;
    }
    EXPECT_TRUE(columnLayout(area, 0).isEmpty());
}
