// Measuring equals drawing, the direction of drawn and logical text, and the
// placement of marks in reversed code-page text.
#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/TextDraw.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>

namespace {

QString Codes(std::initializer_list<int> bytes) {
    QString s;
    for (int b : bytes) s += Chr(b);
    return s;
}

FontSpec Spec(const char* name, int charset, bool backwards = false, double size = 12) {
    FontSpec f;
    f.Name = QString::fromLatin1(name);
    f.Charset = charset;
    f.Size = size;
    f.Backwards = backwards;
    return f;
}

QString Reversed(const QString& s) {
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

struct WidthCase {
    FontSpec font;
    QString codes;  // reading order
};

std::vector<WidthCase> WidthCases() {
    return {
        {Spec("Arial", 0), QStringLiteral("Haus am See, AV Wa.")},
        {Spec("Times New Roman", 0, false, 14), QStringLiteral("Überfahrt ")},
        {Spec("Courier New", 0), QStringLiteral("mensa, -ae f")},
        {Spec("MS Sans Serif", 0), QStringLiteral("Tisch")},
        {Spec("Some Missing Font", 0), QStringLiteral("Tisch")},
        {Spec("bwhebb", 0), QStringLiteral("bere'yi$it")},
        {Spec("bwhebb", 0, true), QStringLiteral("bere'yi$it")},
        {Spec("bwgrkl", 0), QStringLiteral("lo/goj")},
        {Spec("Arial", 177), Codes({0xE1, 0xCC, 0xC8, 0xF8, 0xE0, 0xF9, 0xE9, 0xFA})},
        {Spec("Arial", 177, true), Codes({0xE1, 0xCC, 0xC8, 0xF8, 0xE0, 0xF9, 0xE9, 0xFA})},
        {Spec("davidy", 0), Codes({0xF9, 0xEC, 0xE5, 0xED})},
        {Spec("Arial", 161), Codes({0xEB, 0xDC, 0xE3, 0xEF, 0xF2})},
        {Spec("sgfixed", 0, false, 9), Codes({0xEB, 0xDC, 0xE3, 0xEF, 0xF2})},
        {Spec("Arial", 204), Codes({0xCC, 0xEE, 0xF1, 0xEA, 0xE2, 0xE0})},
    };
}

// Draws the text as the drawing code will: a Backwards run reversed into drawn order.
double DrawnAdvance(QPaintDevice& device, double unitsPerInch, const WidthCase& c, QPointF at = QPointF(100, 100)) {
    QPainter p(&device);
    if (unitsPerInch > 0) {
        const double s = device.logicalDpiX() / unitsPerInch;
        p.scale(s, s);
    }
    const QString drawn = c.font.Backwards ? Reversed(c.codes) : c.codes;
    return DrawText(p, c.font, drawn, at, {}, CodeOrder::Drawn);
}

TEST(TextDraw, WidthEqualsDrawnAdvanceOnScreenAndPrinter) {
    QImage screen(1200, 200, QImage::Format_ARGB32);
    screen.setDotsPerMeterX(3780);  // 96 dpi
    screen.setDotsPerMeterY(3780);
    screen.fill(Qt::white);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("w.pdf")));
    for (const WidthCase& c : WidthCases()) {
        SCOPED_TRACE(c.font.Name.toStdString() + " " + std::to_string(c.font.Charset) +
                     (c.font.Backwards ? " backwards" : ""));
        const double onScreen = TextWidth(c.font, c.codes, TextDevice{&screen, 0});
        EXPECT_GT(onScreen, 0);
        EXPECT_DOUBLE_EQ(onScreen, DrawnAdvance(screen, 0, c));
        const double twips = TextWidth(c.font, c.codes, TextDevice{&printer, 1440});
        EXPECT_NEAR(twips, DrawnAdvance(printer, 1440, c), 1e-6);
        // The same text is about as wide on paper as on the screen (15 twips a pixel).
        EXPECT_NEAR(twips / 15.0, onScreen, onScreen * 0.12 + 2);
    }
}

TEST(TextDraw, InkStaysInsideTheMeasuredWidth) {
    for (const WidthCase& c : WidthCases()) {
        SCOPED_TRACE(c.font.Name.toStdString() + " " + std::to_string(c.font.Charset));
        QImage img(800, 100, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        img.fill(Qt::white);
        const double w = TextWidth(c.font, c.codes, TextDevice{&img, 0});
        DrawnAdvance(img, 0, c, QPointF(100, 10));
        int minX = img.width(), maxX = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        ASSERT_GE(maxX, 0);
        // Italic overhangs aside, letters lie within the advance (a pixel of slack each side).
        EXPECT_GE(minX, 100 - 3);
        EXPECT_LE(maxX, 100 + w + 3);
    }
}

// The x positions of the display units of codes, in code order.
std::vector<double> CodeXs(const FontSpec& font, const QString& codes, CodeOrder order) {
    QTextLayout layout;
    BuildTextLayout(layout, font, codes, nullptr, order);
    const DisplayString ds = BuildDisplayString(font, codes, order);
    std::vector<double> xs;
    for (int u : ds.unitOfCode) xs.push_back(layout.lineAt(0).cursorToX(u));
    return xs;
}

TEST(TextDraw, DrawnOrderRisesAndForwardHebrewFalls) {
    // Drawn-order Backwards runs are painted left to right as given.
    for (const FontSpec& f : {Spec("bwhebb", 0, true), Spec("Arial", 177, true), Spec("Arial", 0, true)}) {
        const QString codes =
            f.Charset == 177 ? Codes({0xFA, 0xE9, 0xF9, 0xE0, 0xF8, 0xE1}) : QStringLiteral("twlk$rb");
        const auto xs = CodeXs(f, codes, CodeOrder::Drawn);
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]) << f.Name.toStdString();
    }
    // Forward code-page Hebrew keeps the platform's bidi: logical order runs right to left.
    const auto xs = CodeXs(Spec("Arial", 177), Codes({0xE1, 0xF8, 0xE0, 0xF9, 0xE9, 0xFA}), CodeOrder::Reading);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i], xs[i - 1]);
    // ... inside a left-to-right paragraph: a Latin word before it stays on the left.
    const auto mixed = CodeXs(Spec("Arial", 177), QStringLiteral("ab ") + Codes({0xE1, 0xF8}), CodeOrder::Reading);
    EXPECT_LT(mixed[0], mixed[1]);
    EXPECT_LT(mixed[1], mixed[4]);
}

TEST(TextDraw, ReversedHebrewKeepsBothMarksOnTheirLetter) {
    // bet, dagesh, qamats in reading order; a Backwards fragment draws it reversed.
    const FontSpec font = Spec("Arial", 177, true, 24);
    const QString drawn = Codes({0xC8, 0xCC, 0xE1});
    const DisplayString ds = BuildDisplayString(font, drawn, CodeOrder::Drawn);
    EXPECT_EQ(ds.text, QString::fromUtf16(u"\u202D\u05D1\u05BC\u05B8\u202C"));
    EXPECT_EQ(ds.unitOfCode, (QList<int>{3, 2, 1}));
    // The same from reading order.
    EXPECT_EQ(BuildDisplayString(font, Reversed(drawn), CodeOrder::Reading).text, ds.text);

    QTextLayout layout;
    BuildTextLayout(layout, font, drawn, nullptr, CodeOrder::Drawn);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_EQ(runs.size(), 1);
    const QGlyphRun& run = runs.first();
    const QRawFont raw = run.rawFont();
    const QList<quint32> dotted = raw.glyphIndexesForString(QStringLiteral("\u25CC"));
    ASSERT_GE(run.glyphIndexes().size(), 2);
    double betLeft = 1e9, betRight = -1e9;
    // The widest glyph is the letter; every other glyph's ink lies over it.
    int bet = 0;
    for (int i = 0; i < run.glyphIndexes().size(); ++i) {
        EXPECT_FALSE(!dotted.isEmpty() && run.glyphIndexes()[i] == dotted.first() && dotted.first() != 0);
        const QRectF r = raw.boundingRect(run.glyphIndexes()[i]).translated(run.positions()[i]);
        if (r.width() > betRight - betLeft) {
            betLeft = r.left();
            betRight = r.right();
            bet = i;
        }
    }
    int marks = 0;
    for (int i = 0; i < run.glyphIndexes().size(); ++i) {
        const QRectF r = raw.boundingRect(run.glyphIndexes()[i]).translated(run.positions()[i]);
        if (i == bet || r.width() <= 0) continue;  // the letter, and the empty glyphs of the controls
        ++marks;
        EXPECT_GE(r.center().x(), betLeft);
        EXPECT_LE(r.center().x(), betRight);
    }
    EXPECT_GE(marks, 1);  // the dagesh may come precomposed with the letter
}

TEST(TextDraw, RedStretchesDoNotChangeTheAdvance) {
    QImage img(600, 80, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    const FontSpec font = Spec("Arial", 0);
    const QString codes = QStringLiteral("Fehler hier");
    QPainter p(&img);
    const double adv = DrawText(p, font, codes, QPointF(0, 0), {CodeRange{0, 6}}, CodeOrder::Drawn);
    p.end();
    EXPECT_DOUBLE_EQ(adv, TextWidth(font, codes, TextDevice{&img, 0}));
    bool red = false;
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) red = true;
        }
    EXPECT_TRUE(red);
}

}  // namespace

namespace {

// Arabic code-page text in "Arial": its metric twin has no Arabic letters, so the
// run is drawn in the fallback face, and its line height is that face's.
TEST(TextDraw, LineHeightIsMeasuredOnTheFaceThatDraws) {
    const FontSpec arial = Spec("Arial", 178, false, 24);
    const QString arabic = Codes({0xC7, 0xE1, 0xDA, 0xD1, 0xC8, 0xED, 0xC9});
    const DisplayString ds = BuildDisplayString(arial, arabic, CodeOrder::Reading);
    const QString own = ResolveFace(arial.Name, arial.Charset).family;
    ASSERT_NE(ds.face.family, own) << "the run falls back";
    const QFontMetricsF drawn(MakeQFont(arial, ds.face.family));
    EXPECT_DOUBLE_EQ(TextHeight(arial, {}, arabic), drawn.ascent() + drawn.descent());
    EXPECT_DOUBLE_EQ(TextAscent(arial, {}, arabic), drawn.ascent());
    EXPECT_NE(TextHeight(arial, {}, arabic), TextHeight(arial)) << "measured on the face before fallback";
    // In twips the same, scaled.
    EXPECT_NE(TextHeight(arial, {nullptr, 1440}, arabic), TextHeight(arial, {nullptr, 1440}));
    // Latin text in the same font is measured on the font's own face.
    EXPECT_DOUBLE_EQ(TextHeight(arial, {}, QStringLiteral("abc")), TextHeight(arial));
}

}  // namespace
