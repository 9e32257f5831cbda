#include "platform/PictureBox.h"

#include "core/text/NumberRules.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

int32_t PixelAt(const PictureBox& box, int x, int y) { return PictureBox::FromQColor(QColor(box.Image().pixel(x, y))); }

TEST(PictureBox, InnerSizeInEitherScaleMode) {
    PictureBox box;
    box.resize(102, 22);
    EXPECT_EQ(box.ScaleMode(), vbTwips);
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 102 * kTwipsPerPixel);
    EXPECT_DOUBLE_EQ(box.ScaleHeight(), 22 * kTwipsPerPixel);
    box.SetScaleMode(vbPixels);
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 102);
    EXPECT_DOUBLE_EQ(box.ScaleHeight(), 22);
    EXPECT_EQ(box.Image().size(), QSize(102, 22));
}

TEST(PictureBox, FilledBoxIncludesBothCornersInScaleUnits) {
    for (int mode : {vbPixels, vbTwips}) {
        PictureBox box;
        box.resize(20, 10);
        box.SetScaleMode(mode);
        box.SetBackColor(kWhite);
        const double u = mode == vbTwips ? kTwipsPerPixel : 1;
        box.FillBox(2 * u, 3 * u, 5 * u, 4 * u, kRed);
        int lit = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                if (PixelAt(box, x, y) == kRed) {
                    ++lit;
                    EXPECT_TRUE(x >= 2 && x <= 5 && y >= 3 && y <= 4) << x << "," << y;
                }
        EXPECT_EQ(lit, 8) << "mode " << mode;
        box.Cls();
        EXPECT_EQ(PixelAt(box, 3, 3), kWhite);
    }
}

TEST(PictureBox, GrowingKeepsTheDrawingAndTheWidgetShowsIt) {
    PictureBox box;
    box.SetScaleMode(vbPixels);
    box.resize(10, 10);
    box.SetBackColor(kWhite);
    box.FillBox(0, 0, 3, 3, kBlue);
    box.resize(30, 20);
    EXPECT_EQ(box.Image().size(), QSize(30, 20));
    EXPECT_EQ(PixelAt(box, 1, 1), kBlue);
    EXPECT_EQ(PixelAt(box, 25, 15), kWhite);

    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(PictureBox::FromQColor(QColor(shown.pixel(1, 1))), kBlue);
    EXPECT_EQ(PictureBox::FromQColor(QColor(shown.pixel(25, 15))), kWhite);
}

TEST(PictureBox, PaintPictureScalesAPartOfAnImage) {
    QImage source(20, 20, QImage::Format_RGB32);
    source.fill(PictureBox::ToQColor(kRed));
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) source.setPixel(x, y, PictureBox::ToQColor(kBlue).rgb());
    PictureBox box;
    box.resize(40, 40);
    box.SetBackColor(kWhite);
    // Twips: the right half of the source stretched over the upper half of the box.
    box.PaintPicture(source, 0, 0, 40 * kTwipsPerPixel, 20 * kTwipsPerPixel, QRectF(10, 0, 10, 20));
    EXPECT_EQ(PixelAt(box, 2, 2), kBlue);
    EXPECT_EQ(PixelAt(box, 38, 18), kBlue);
    EXPECT_EQ(PixelAt(box, 20, 30), kWhite);
}

}  // namespace
