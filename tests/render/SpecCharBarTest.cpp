// The special-character bar in a real picture box (offscreen): two sets in equal
// cells with the line between them, each in its language's font, pages with arrows
// when too long, points and accents drawn large, and a click that picks the
// character under it.
#include "render/SpecCharBar.h"

#include "StylesTestTable.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/Win1252.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "support/KeptStyleTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QTest>

#include <cmath>

namespace {

class SpecCharBarTest : public testing::Test {
protected:
    KeptStyleTable styles_;
    void SetUp() override {
        styletest::MakeStyles(3, 0);
        styles_[2].FontName = QStringLiteral("bwhebb");
        styles_[3].FontName = QStringLiteral("Times New Roman");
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
    DrawSpecChars(box, hebrew, greek, 2, 3, 0, 161, cell, ProgramStyles());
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
    SetSpecCharFont(box, 5, 4, 2, 3, 0, 161, ProgramStyles());
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(ShownFont(&box).Charset, 161);
    SetSpecCharFont(box, 1, 4, 2, 3, 0, 161, ProgramStyles());
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("bwhebb"));
    SetSpecCharFont(box, 3, 4, 2, 3, 0, 161, ProgramStyles());  // not the start of a set: unchanged
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("bwhebb"));
    SetSpecCharFont(box, 1, 4, 0, 3, 0, 161, ProgramStyles());  // style 0 draws in Arial
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("Arial"));
}

TEST_F(SpecCharBarTest, AClickPicksTheCharacterUnderIt) {
    int32_t cell = 0;
    DrawSpecChars(box, QStringLiteral("xyz"), QStringLiteral("UV"), 1, 3, 0, 0, cell, ProgramStyles());
    QString clicked;
    struct Catcher : QObject {
        PictureBox* box;
        int32_t cell;
        QString* out;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress)
                *out = SpecCharAt(*box, box->FromPixels(static_cast<QMouseEvent*>(e)->position().x()));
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
    EXPECT_EQ(SpecCharAt(box, 4 * cell + 3, &pos), QStringLiteral("V"));
    EXPECT_EQ(pos, 5);  // beyond language 1's three characters: language 2
}

TEST_F(SpecCharBarTest, HiddenWhenEmptyOrTooNarrow) {
    int32_t cell = -1;
    DrawSpecChars(box, QString(), QString(), 1, 1, 0, 0, cell, ProgramStyles());
    EXPECT_FALSE(box.isVisible());
    box.show();
    box.resize(8, 24);
    DrawSpecChars(box, QStringLiteral("a"), QString(), 1, 1, 0, 0, cell, ProgramStyles());
    EXPECT_FALSE(box.isVisible());
}

TEST_F(SpecCharBarTest, OnlyLanguageTwoHasNoLineAndItsFont) {
    int32_t cell = 0;
    DrawSpecChars(box, QString(), QStringLiteral("ab"), 3, 2, 0, 0, cell, ProgramStyles());
    EXPECT_TRUE(FullLines().empty());
    EXPECT_EQ(GetTag(&box), QStringLiteral("ab"));
    EXPECT_EQ(ShownFont(&box).Name, QStringLiteral("bwhebb"));
}

TEST_F(SpecCharBarTest, TooManyCharactersShowTheirFirstPage) {
    box.resize(60, 24);
    const QString many = QStringLiteral("WWWWWWWWWWMMMMMMMMMM");
    int32_t cell = 0;
    DrawSpecChars(box, many, QString(), 1, 1, 0, 0, cell, ProgramStyles());
    const QString tag = GetTag(&box);
    EXPECT_LT(tag.size(), many.size());
    EXPECT_GE(tag.size(), 1);
    EXPECT_EQ(tag, many.left(tag.size()));
    // the characters shown and the arrows to the pages before and after share the width
    EXPECT_EQ(cell, int(std::nearbyint(58.0 / (tag.size() + 2))));  // halves to even
}

// Wide characters get cells as wide as they are, at every width of the bar: "æ"
// and "œ" never reach into each other.
TEST_F(SpecCharBarTest, WideCharactersNeverOverlap) {
    const QString chars = QString(Chr(0xE6)) + Chr(0x9C) + QStringLiteral("iiiiiiiil") + Chr(0xE6) + Chr(0x9C);
    for (int width = 40; width <= 400; width += 9) {
        box.resize(width, 24);
        int32_t cell = 0;
        DrawSpecChars(box, chars, QString(), 1, 1, 0, 0, cell, ProgramStyles());
        const QString tag = GetTag(&box);
        ASSERT_GE(tag.size(), 1) << width;
        SetSpecCharFont(box, 1, int32_t(chars.size()), 1, 1, 0, 0, ProgramStyles());
        for (QChar c : tag) {
            const double w = box.FromPixels(TextWidth(ShownFont(&box), QString(c), TextDevice{&box.Image(), 0}));
            EXPECT_GE(cell, w) << width << " " << int(c.unicode());
        }
    }
}

}  // namespace

namespace {

// Clicks go to the bar as real mouse events; what the bar picks is kept.
struct ClickCatcher : QObject {
    PictureBox* box = nullptr;
    QString picked;
    int32_t index = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress)
            picked = SpecCharAt(*box, box->FromPixels(static_cast<QMouseEvent*>(e)->position().x()), &index);
        return false;
    }
};

TEST(SpecCharPageTest, PagesOfCharactersAndArrows) {
    const struct {
        int32_t n;
        double avail, minCell;
        int32_t first;
        SpecCharPage expected;  // first, shown, before, after
    } cases[] = {
        {10, 200, 20, 0, {0, 10, false, false}},  // all fit
        // Every page keeps both arrow cells, also where one has no page to turn to.
        {11, 200, 20, 0, {0, 8, true, true}},    // the first page
        {11, 200, 20, 8, {8, 3, true, true}},    // the last page
        {30, 200, 20, 9, {9, 8, true, true}},    // a middle page
        {30, 200, 20, 45, {29, 1, true, true}},  // past the end: the last character
        {30, 50, 20, 0, {0, 2, false, false}},   // no room for arrows: cut
        {0, 200, 20, 0, {0, 0, false, false}},
    };
    for (const auto& c : cases) {
        const SpecCharPage p = PlanSpecCharPage(c.n, c.avail, c.minCell, c.first);
        EXPECT_EQ(p.first, c.expected.first) << c.n << " " << c.first;
        EXPECT_EQ(p.shown, c.expected.shown) << c.n << " " << c.first;
        EXPECT_EQ(p.before, c.expected.before) << c.n << " " << c.first;
        EXPECT_EQ(p.after, c.expected.after) << c.n << " " << c.first;
    }
}

// At a width too small for them, every character of both sets is reached by
// clicks on its cell, page by page through the arrows, and back again; the index
// says which set it belongs to.
TEST_F(SpecCharBarTest, EveryCharacterIsReachedByClicksPageByPage) {
    QString hebrew;  // letters and points of the Hebrew code page
    for (int c = 0xE0; c <= 0xFA; ++c) hebrew += QChar(c);
    for (int c = 0xC0; c <= 0xC8; ++c) hebrew += QChar(c);
    const QString german = QString(Chr(0xE4)) + Chr(0xF6) + Chr(0xFC) + Chr(0xDF);
    styles_[3].FontName = QStringLiteral("Arial");
    box.resize(300, 24);
    int32_t cell = 0;
    DrawSpecChars(box, hebrew, german, 3, 1, 177, 0, cell, ProgramStyles());
    ASSERT_LT(GetTag(&box).size(), hebrew.size() + german.size());
    ClickCatcher catcher;
    catcher.box = &box;
    box.installEventFilter(&catcher);
    auto clickCell = [&](int k) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(k * cell + cell / 2, 10)); };
    QString reached;
    std::vector<int32_t> indexes;
    int pages = 0;
    for (; pages < 20; ++pages) {
        const QString tag = GetTag(&box);
        const int lead = 1;  // the arrow back stands first on every page
        for (int k = 0; k < tag.size(); ++k) {
            clickCell(lead + k);
            reached += catcher.picked;
            indexes.push_back(catcher.index);
        }
        const bool more = reached.size() < hebrew.size() + german.size();
        if (!more) break;
        clickCell(lead + int(tag.size()));  // the arrow to the next page
        EXPECT_TRUE(catcher.picked.isEmpty());
        EXPECT_EQ(catcher.index, 0);
    }
    EXPECT_GE(pages, 1);
    EXPECT_EQ(reached, hebrew + german);
    for (size_t i = 0; i < indexes.size(); ++i) EXPECT_EQ(indexes[i], int32_t(i + 1));
    // Ctrl+F keys address the cells shown: the first character of the last page.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(int(SpecCharCellX(box, 1)), 10));
    EXPECT_EQ(catcher.picked, GetTag(&box).left(1));
    // The arrow back, and the wheel, turn to earlier pages up to the first.
    clickCell(0);
    EXPECT_TRUE(catcher.picked.isEmpty());
    for (int i = 0; i < 20; ++i) {
        QWheelEvent up(QPointF(10, 10), box.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &up);
    }
    EXPECT_EQ(GetTag(&box), (hebrew + german).left(GetTag(&box).size()));
    clickCell(1);
    EXPECT_EQ(catcher.picked, hebrew.left(1));
    // Drawn again for the same characters (a repaint), the bar keeps its page.
    clickCell(int(GetTag(&box).size()));
    const QString second = GetTag(&box);
    DrawSpecChars(box, hebrew, german, 3, 1, 177, 0, cell, ProgramStyles());
    EXPECT_EQ(GetTag(&box), second);
}

// One click on the arrow back of the second page shows the first page again. Its
// first cell is still the arrow back, which turns no page and types nothing, and
// the last page's arrow onward types nothing either: a learner who clicks on
// through the pages never types a character.
TEST_F(SpecCharBarTest, TheArrowBackOfTheSecondPageShowsTheFirstPage) {
    QString greek;  // the answer bar's Greek marks of the glyph font, and its letters
    for (const char c : {',', '.', '/', 'v', '`', ';', ':', '=', '[', ']', '-', '?', '<', '>', '+', '|', 'j'})
        greek += QLatin1Char(c);
    styles_[3].FontName = QStringLiteral("bwgrkl");
    for (const int width : {120, 160, 200}) {
        SCOPED_TRACE(width);
        box.resize(width, 24);
        int32_t cell = 0;
        DrawSpecChars(box, greek, QString(), 3, 1, 0, 0, cell, ProgramStyles());
        const QString first = GetTag(&box);
        ASSERT_LT(first.size(), greek.size());
        ClickCatcher catcher;
        catcher.box = &box;
        box.installEventFilter(&catcher);
        auto clickCell = [&](int k) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(k * cell + cell / 2, 10)); };
        clickCell(int(first.size()) + 1);  // the arrow to the second page, after the arrow back
        ASSERT_NE(GetTag(&box), first);
        clickCell(0);  // the arrow back
        EXPECT_EQ(GetTag(&box), first);
        clickCell(0);
        EXPECT_TRUE(catcher.picked.isEmpty()) << catcher.picked.toStdString();
        EXPECT_EQ(GetTag(&box), first);
        clickCell(1);
        EXPECT_EQ(catcher.picked, greek.left(1));
        // Onward to the last page, and once more.
        const int last = int(first.size()) + 1;
        for (int i = 0; i < int(greek.size()); ++i) clickCell(last);
        EXPECT_TRUE(greek.endsWith(GetTag(&box))) << GetTag(&box).toStdString();
        clickCell(last);
        EXPECT_TRUE(catcher.picked.isEmpty()) << catcher.picked.toStdString();
        EXPECT_EQ(catcher.index, 0);
        // Back to the first page, where the next width starts.
        for (int i = 0; i < int(greek.size()); ++i) clickCell(0);
        EXPECT_EQ(GetTag(&box), first);
        box.removeEventFilter(&catcher);
    }
}

// The ink a cell of the bar holds: dark (the character) and light grey (the
// placeholder circle), as bounding boxes.
struct CellInkBoxes {
    QRect dark, grey;
};

CellInkBoxes InkOfCell(const QImage& img, int x0, int x1) {
    CellInkBoxes r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < x1; ++x) {
            const int g = qGray(img.pixel(x, y));
            if (g < 90) r.dark |= QRect(x, y, 1, 1);
            else if (g < 235) r.grey |= QRect(x, y, 1, 1);
        }
    return r;
}

// Points and accents are drawn large enough to read, each on a dotted circle that
// stands for its letter; letters get no circle.
TEST_F(SpecCharBarTest, PointsAndAccentsAreDrawnLargeOnAPlaceholder) {
    styles_[3].FontName = QStringLiteral("bwgrkl");
    const struct {
        int style, charset;
        QChar code;
        const char* what;
        bool mark;
    } cases[] = {
        {2, 0, QLatin1Char(';'), "bwhebb patah", true},  {2, 0, QLatin1Char('\''), "bwhebb qamats", true},
        {2, 0, QLatin1Char('e'), "bwhebb tsere", true},  {2, 0, QLatin1Char('i'), "bwhebb hiriq", true},
        {2, 0, QLatin1Char('o'), "bwhebb holam", true},  {2, 0, QLatin1Char('u'), "bwhebb qubuts", true},
        {3, 0, QLatin1Char('/'), "bwgrkl accent", true}, {3, 0, QLatin1Char('v'), "bwgrkl breathing", true},
        {1, 177, QChar(0xC7), "code page patah", true},  {1, 177, QChar(0xC8), "code page qamats", true},
        {2, 0, QLatin1Char('b'), "bwhebb bet", false},   {1, 177, QChar(0xE0), "code page alef", false},
    };
    for (const auto& c : cases) {
        int32_t cell = 0;
        DrawSpecChars(box, QString(c.code), QString(), c.style, 1, c.charset, 0, cell, ProgramStyles());
        ASSERT_TRUE(box.isVisible()) << c.what;
        const CellInkBoxes ink = InkOfCell(box.Image(), 0, box.Image().width());
        ASSERT_FALSE(ink.dark.isEmpty()) << c.what;
        if (!c.mark) {
            EXPECT_LT(ink.grey.width() * 2, ink.dark.width() * 3) << c.what;  // antialiasing only
            continue;
        }
        // More than a dot of two pixels: at least 4 pixels one way and 9 in all.
        EXPECT_GE(std::max(ink.dark.width(), ink.dark.height()), 4) << c.what;
        EXPECT_GE(ink.dark.width() * ink.dark.height(), 9) << c.what;
        // The circle is as tall as a letter and holds the mark or stands beside it.
        EXPECT_GE(ink.grey.height(), 8) << c.what;
        EXPECT_GE(ink.grey.width(), 8) << c.what;
        EXPECT_TRUE(ink.grey.intersects(ink.dark.adjusted(-3, -3, 3, 3))) << c.what;
        EXPECT_LE(ink.grey.bottom(), box.Image().height() - 1) << c.what;
    }
}

// A line's style decides which set the bar offers: a glyph-font set only in lines
// of that font, an ordinary set only in ordinary lines.
TEST_F(SpecCharBarTest, TheSetsFollowTheLineStyle) {
    styletest::MakeStyles(4, 0);
    styles_[2].FontName = QStringLiteral("bwhebb");
    styles_[3].FontName = QStringLiteral("Times New Roman");
    styles_[4].FontName = QStringLiteral("Bwgrkl");
    const SpecCharSets hebrewGerman{QStringLiteral(";'e"), QString(Chr(0xE4)) + Chr(0xF6), 2, 1, 0, 0};
    const SpecCharSets latinGerman{QString(Chr(0xE2)) + Chr(0xEA), QString(Chr(0xE4)), 3, 1, 0, 0};
    const struct {
        SpecCharSets file;
        int32_t line;
        QString chars1, chars2;
        int32_t style1;
    } cases[] = {
        {hebrewGerman, 2, hebrewGerman.chars1, QString(), 2},       // a Hebrew line: the Hebrew set
        {hebrewGerman, 1, QString(), hebrewGerman.chars2, 2},       // a German line: the German set
        {hebrewGerman, 3, QString(), hebrewGerman.chars2, 2},       // any ordinary font
        {hebrewGerman, 4, LegacyBarCodes("bwgrkl"), QString(), 4},  // a Greek line: the Greek marks
        {hebrewGerman, 0, hebrewGerman.chars1, hebrewGerman.chars2, 2},
        {latinGerman, 1, latinGerman.chars1, latinGerman.chars2, 3},
        {latinGerman, 2, LegacyBarCodes("bwhebb"), QString(), 2},  // a Hebrew style picked in a Latin file
    };
    for (const auto& c : cases) {
        const SpecCharSets s = SpecCharSetsForLine(c.file, c.line, *styles_);
        EXPECT_EQ(s.chars1, c.chars1) << c.line;
        EXPECT_EQ(s.chars2, c.chars2) << c.line;
        EXPECT_EQ(s.style1, c.style1) << c.line;
    }
}

}  // namespace
