// The special-character bar in a real picture box (offscreen): two sets in equal
// cells with the line between them, each in its language's font, cut when too
// long, and a click that picks the character under it.
#include "render/SpecCharBar.h"

#include "StylesTestTable.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/Win1252.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace {

class SpecCharBarTest : public testing::Test {
protected:
    void SetUp() override {
        styletest::MakeStyles(3, 0);
        gStyles[2].FontName = QStringLiteral("bwhebb");
        gStyles[3].FontName = QStringLiteral("Times New Roman");
        box.SetScaleMode(vbPixels);
        box.resize(400, 24);
        QFont f = box.font();
        f.setPointSize(12);
        box.setFont(f);
        box.show();
    }
    void TearDown() override { styletest::ResetStyles(); }

    // Columns of the box's drawing that hold a dark vertical line from top to bottom.
    std::vector<int> FullLines() const {
        std::vector<int> xs;
        const QImage& img = box.Image();
        for (int x = 0; x < img.width(); ++x) {
            bool full = true;
            for (int y = 0; y < img.height() && full; ++y) full = qGray(img.pixel(x, y)) < 100;
            if (full) xs.push_back(x);
        }
        return xs;
    }

    PictureBox box;
};

TEST_F(SpecCharBarTest, TwoSetsInEqualCellsWithTheLineBetween) {
    const QString hebrew = QStringLiteral("abgd");
    const QString greek = QString(Chr(0xE1)) + Chr(0xE2) + Chr(0xE3);
    int32_t cell = 0;
    DrawSpecChars(box, hebrew, greek, 2, 3, 0, 161, cell);
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(GetTag(&box), hebrew + greek);
    EXPECT_EQ(cell, 57);  // (400 - 2) / 7, rounded
    EXPECT_EQ(FullLines(), std::vector<int>{cell * 4});
    // Each cell holds ink of its character, centred: none in the cell's outer fifths.
    const QImage& img = box.Image();
    for (int k = 0; k < 7; ++k) {
        int ink = 0;
        for (int x = k * cell + cell / 5; x < (k + 1) * cell - cell / 5; ++x)
            for (int y = 0; y < img.height(); ++y) ink += qGray(img.pixel(x, y)) < 128;
        EXPECT_GT(ink, 0) << k;
    }
    // The fonts: language 2's for its first character, language 1's for the first.
    SetSpecCharFont(box, 5, 4, 2, 3, 0, 161);
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(ShownFont(&box).Charset, 161);
    SetSpecCharFont(box, 1, 4, 2, 3, 0, 161);
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("bwhebb"));
    SetSpecCharFont(box, 3, 4, 2, 3, 0, 161);  // not the start of a set: unchanged
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("bwhebb"));
    SetSpecCharFont(box, 1, 4, 0, 3, 0, 161);  // style 0 draws in Arial
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("Arial"));
}

TEST_F(SpecCharBarTest, AClickPicksTheCharacterUnderIt) {
    int32_t cell = 0;
    DrawSpecChars(box, QStringLiteral("xyz"), QStringLiteral("UV"), 1, 3, 0, 0, cell);
    QString clicked;
    struct Catcher : QObject {
        PictureBox* box;
        int32_t cell;
        QString* out;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress)
                *out = SpecCharAt(*box, box->FromPixels(static_cast<QMouseEvent*>(e)->position().x()), cell);
            return false;
        }
    } catcher;
    catcher.box = &box;
    catcher.cell = cell;
    catcher.out = &clicked;
    box.installEventFilter(&catcher);
    const struct {
        int x;
        const char* expected;
    } clicks[] = {{2, "x"}, {cell + cell / 2, "y"}, {3 * cell + 1, "U"}, {4 * cell + 3, "V"}, {399, "V"}};
    for (const auto& c : clicks) {
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(c.x, 10));
        EXPECT_EQ(clicked, QString::fromLatin1(c.expected)) << c.x;
    }
    int32_t pos = 0;
    EXPECT_EQ(SpecCharAt(box, 4 * cell + 3, cell, &pos), QStringLiteral("V"));
    EXPECT_EQ(pos, 5);  // beyond language 1's three characters: language 2
}

TEST_F(SpecCharBarTest, HiddenWhenEmptyOrTooNarrow) {
    int32_t cell = -1;
    DrawSpecChars(box, QString(), QString(), 1, 1, 0, 0, cell);
    EXPECT_FALSE(box.isVisible());
    box.show();
    box.resize(8, 24);
    DrawSpecChars(box, QStringLiteral("a"), QString(), 1, 1, 0, 0, cell);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(SpecCharBarTest, OnlyLanguageTwoHasNoLineAndItsFont) {
    int32_t cell = 0;
    DrawSpecChars(box, QString(), QStringLiteral("ab"), 3, 2, 0, 0, cell);
    EXPECT_TRUE(FullLines().empty());
    EXPECT_EQ(GetTag(&box), QStringLiteral("ab"));
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("bwhebb"));
}

TEST_F(SpecCharBarTest, TooManyCharactersAreCut) {
    box.resize(60, 24);
    const QString many = QStringLiteral("WWWWWWWWWWMMMMMMMMMM");
    int32_t cell = 0;
    DrawSpecChars(box, many, QString(), 1, 1, 0, 0, cell);
    const QString tag = GetTag(&box);
    EXPECT_LT(tag.size(), many.size());
    EXPECT_GE(tag.size(), 1);
    EXPECT_EQ(tag, many.left(tag.size()));
    EXPECT_EQ(cell, int(std::nearbyint(58.0 / tag.size())));  // halves to even
}

// Wide characters get cells as wide as they are, at every width of the bar: "æ"
// and "œ" never reach into each other.
TEST_F(SpecCharBarTest, WideCharactersNeverOverlap) {
    const QString chars = QString(Chr(0xE6)) + Chr(0x9C) + QStringLiteral("iiiiiiiil") + Chr(0xE6) + Chr(0x9C);
    for (int width = 40; width <= 400; width += 9) {
        box.resize(width, 24);
        int32_t cell = 0;
        DrawSpecChars(box, chars, QString(), 1, 1, 0, 0, cell);
        const QString tag = GetTag(&box);
        ASSERT_GE(tag.size(), 1) << width;
        SetSpecCharFont(box, 1, int32_t(chars.size()), 1, 1, 0, 0);
        for (QChar c : tag) {
            const double w = box.FromPixels(TextWidth(ShownFont(&box), QString(c), TextDevice{&box.Image(), 0}));
            EXPECT_GE(cell, w) << width << " " << int(c.unicode());
        }
    }
}

}  // namespace
