// Pictures read from files: the content decides the format, whatever the ending
// says, and what is no picture reads as a null image.
#include "platform/ImageFile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray Encoded(const char* format, QRgb colour) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

}  // namespace

TEST(ImageFile, TheContentDecidesTheFormat) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QRgb kGreen = qRgb(0, 200, 0);
    const struct {
        const char* name;
        QByteArray bytes;
        bool picture;
    } cases[] = {
        {"bar.png", Encoded("PNG", kGreen), true},
        {"named-wrong.bmp", Encoded("PNG", kGreen), true},
        {"bitmap.bmp", Encoded("BMP", kGreen), true},
        {"bitmap-named-wrong.png", Encoded("BMP", kGreen), true},
        {"photo-named-wrong.png", Encoded("JPG", kGreen), true},
        {"icon-named-png.png", Encoded("ICO", kGreen), true},
        {"cut.png", Encoded("PNG", kGreen).left(20), false},
        {"text-beginning-like-a-bitmap.bmp", QByteArray("BMW and other notes\n"), false},
        {"empty.png", QByteArray(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const QImage image = ReadImageFile(dir.filePath(c.name));
        ASSERT_EQ(!image.isNull(), c.picture);
        if (!c.picture) continue;
        EXPECT_EQ(image.size(), QSize(3, 2));
        const QColor pixel = image.pixelColor(1, 1);
        EXPECT_NEAR(pixel.green(), 200, 8);  // a JPEG is close, not exact
        EXPECT_LT(pixel.red(), 12);
    }
}
