// The generated legacy fonts: up to date with their tables, loaded at start, a
// glyph for every code, and each letter drawn with the outline of its source font.
#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/TextDraw.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

const char* const kLegacyNames[] = {"bwhebb", "shebrew", "shalom old style", "bwgrkl", "sgreek", "greek"};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Python() {
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

TEST(GeneratedFonts, AreUpToDateWithTheirTables) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString source = QStringLiteral(GLOSSA_SOURCE_DIR);
    QProcess tool;
    tool.start(Python(), {source + QStringLiteral("/tools/fonts/make_legacy_fonts.py"), source, out.path()});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QDir shipped(QStringLiteral(GLOSSA_DATA_DIR "/Data/Fonts"));
    const QStringList made = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_GE(made.size(), 8);
    for (const QString& name : made) {
        const QString shippedPath = name.endsWith(QLatin1String(".inc"))
                                        ? source + QStringLiteral("/src/platform/fonts/") + name
                                        : shipped.filePath(name);
        EXPECT_EQ(ReadAll(out.filePath(name)), ReadAll(shippedPath))
            << name.toStdString() << " differs: run tools/fonts/make_legacy_fonts.py";
    }
}

// The start notes the program's fonts and loads them when first needed: the first
// question about them loads a noted folder once, and a later one loads nothing.
TEST(GeneratedFonts, NotedFontsAreLoadedByTheFirstQuestionOnce) {
    // The application reads a loaded font's file while the tests run: each run of
    // the test (they may be repeated) notes a folder of its own that stays.
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    folders.push_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir& prg = *folders.back();
    ASSERT_TRUE(prg.isValid());
    ASSERT_TRUE(QDir().mkpath(prg.filePath(QStringLiteral("Data/Fonts"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLOSSA_DATA_DIR "/Data/Fonts/GlossaGreekA.ttf"),
                            prg.filePath(QStringLiteral("Data/Fonts/GlossaGreekA.ttf"))));
    LoadNotedProgramFonts();  // nothing noted: nothing happens
    const int before = ProgramFontsGeneration();
    NoteProgramFonts(prg.path());
    EXPECT_EQ(ProgramFontFamily(QStringLiteral("bwgrkl")), QStringLiteral("Glossa Greek A"));
    EXPECT_EQ(ProgramFontsGeneration(), before + 1);
    LoadNotedProgramFonts();
    EXPECT_EQ(ProgramFontsGeneration(), before + 1);
}

TEST(GeneratedFonts, AreLoadedAndHoldEveryCode) {
    for (const char* name : kLegacyNames) {
        SCOPED_TRACE(name);
        const QString legacy = QString::fromLatin1(name);
        const QString family = ProgramFontFamily(legacy);
        ASSERT_FALSE(family.isEmpty());
        EXPECT_TRUE(IsProgramFontFamily(family));
        // A style set to the generated family behaves as one set to the legacy font.
        EXPECT_EQ(LegacyFontName(family).toLower(), legacy);
        EXPECT_EQ(ResolveFace(family, 0).kind, FaceKind::Legacy);
        EXPECT_TRUE(IsLegacyGlyphFont(family));
        // its tables go by the legacy name, whichever name the style gives
        EXPECT_EQ(LegacyNameOf(family), legacy);
        EXPECT_EQ(LegacyNameOf(" " + legacy.toUpper() + " "), legacy);
        const bool hebrew = legacy == QLatin1String("bwhebb") || legacy == QLatin1String("shebrew") ||
                            legacy == QLatin1String("shalom old style");
        EXPECT_EQ(IsHebrewGlyphFont(family), hebrew);
        EXPECT_EQ(ResolveFace(legacy, 0).family, family);
        EXPECT_EQ(ResolveFace(legacy.toUpper(), 177).family, family);
        QFont font(family);
        font.setPixelSize(40);
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_EQ(raw.familyName(), family);
        for (int code = 32; code < 256; ++code)
            EXPECT_TRUE(raw.supportsCharacter(QChar(CodePageToUnicode(1252, code)))) << code;
    }
}

TEST(GeneratedFonts, LettersTakeTheOutlineOfTheirSourceGlyph) {
    for (const char* name : kLegacyNames) {
        SCOPED_TRACE(name);
        const QString legacy = QString::fromLatin1(name);
        QFont font(ProgramFontFamily(legacy));
        font.setPixelSize(2048);  // one pixel a font unit: hinting moves nothing
        font.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont raw = QRawFont::fromFont(font);
        const bool hebrew = legacy.contains(QLatin1String("heb")) || legacy.startsWith(QLatin1String("shalom"));
        QFont sourceFont(hebrew ? QStringLiteral("Ezra SIL") : QStringLiteral("Galatia SIL"));
        sourceFont.setPixelSize(2048);
        sourceFont.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont source = QRawFont::fromFont(sourceFont);
        int compared = 0;
        for (int code = 33; code < 256; ++code) {
            const LegacyEntry e = LegacyTableEntry(legacy, code);
            if (e.cls != LegacyClass::Base || e.display.size() != 1) continue;
            const QList<quint32> mine = raw.glyphIndexesForString(QString(QChar(CodePageToUnicode(1252, code))));
            const QList<quint32> theirs = source.glyphIndexesForString(e.display);
            ASSERT_EQ(mine.size(), 1);
            ASSERT_EQ(theirs.size(), 1);
            // Same outline, up to what the source font's hinting moves (it moves heights most).
            const QRectF a = raw.pathForGlyph(mine[0]).boundingRect();
            const QRectF b = source.pathForGlyph(theirs[0]).boundingRect();
            EXPECT_NEAR(a.left(), b.left(), 16.0) << code;
            EXPECT_NEAR(a.right(), b.right(), 16.0) << code;
            EXPECT_NEAR(a.height(), b.height(), 0.05 * b.height() + 64) << code;
            EXPECT_EQ(raw.advancesForGlyphIndexes(mine), source.advancesForGlyphIndexes(theirs)) << code;
            ++compared;
        }
        EXPECT_GT(compared, 20);
    }
}

// Every code a table gives an identity draws that identity, never the box of an
// unknown code: the vowel points of every Hebrew font, the digits of all of them,
// the separate accents and breathings of every Greek font.
TEST(GeneratedFonts, EveryDefinedCodeDrawsItsGlyph) {
    const struct {
        const char* name;
        const char* required;  // codes that must have an identity
    } fonts[] = {
        {"bwhebb", ";',e.io0123456789"}, {"shebrew", "aAeEiou;:0123456789"}, {"shalom old style", "-+=#`~!0123456789"},
        {"bwgrkl", ",./v`0123456789"},   {"sgreek", "/\\=)(+0123456789"},    {"greek", "v#/^\\0123456789"},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        const QString legacy = QString::fromLatin1(f.name);
        for (const char* c = f.required; *c; ++c)
            EXPECT_NE(LegacyTableEntry(legacy, uchar(*c)).cls, LegacyClass::None) << "code " << *c;
        QFont font(ProgramFontFamily(legacy));
        font.setPixelSize(2048);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont raw = QRawFont::fromFont(font);
        const bool hebrew = legacy.contains(QLatin1String("heb")) || legacy.startsWith(QLatin1String("shalom"));
        QFont sourceFont(hebrew ? QStringLiteral("Ezra SIL") : QStringLiteral("Galatia SIL"));
        sourceFont.setPixelSize(2048);
        const QRawFont source = QRawFont::fromFont(sourceFont);
        auto pathOf = [&](int code) {
            const QList<quint32> g = raw.glyphIndexesForString(QString(QChar(CodePageToUnicode(1252, code))));
            return g.size() == 1 ? raw.pathForGlyph(g[0]) : QPainterPath();
        };
        // The box that stands for a code without identity (the font's own missing glyph).
        const QPainterPath box = raw.pathForGlyph(0);
        int defined = 0;
        for (int code = 33; code < 256; ++code) {
            const LegacyEntry e = LegacyTableEntry(legacy, code);
            if (e.cls == LegacyClass::None) continue;
            ++defined;
            for (QChar u : e.display)
                EXPECT_TRUE(source.supportsCharacter(u)) << "code " << code << " U+" << std::hex << int(u.unicode());
            const QPainterPath path = pathOf(code);
            EXPECT_FALSE(path.isEmpty()) << "code " << code;
            EXPECT_NE(path.boundingRect(), box.boundingRect()) << "code " << code << " draws the box";
        }
        EXPECT_GT(defined, 60);
    }
}

TEST(GeneratedFonts, MarksSitOnTheLetterTheyAreDrawnWith) {
    enum Where { Below, Above, BeforeCapital };
    struct Case {
        const char* font;
        const char* drawn;  // a letter and its mark code in drawn order
        Where where;
    };
    const Case cases[] = {
        {"bwhebb", "b.", Below}, {"bwhebb", "n>", Below},         {"bwhebb", "dI", Below},
        {"bwhebb", "r]", Below}, {"bwhebb", "w\"", Below},        {"bwhebb", "bo", Above},
        {"bwhebb", "l{", Above}, {"bwhebb", "BU", Below},         {"bwgrkl", "a,", Above},
        {"bwgrkl", "w=", Above}, {"bwgrkl", "i[", Above},         {"bwgrkl", "h|", Below},
        {"bwgrkl", "u?", Above}, {"bwgrkl", "VE", BeforeCapital}, {"bwgrkl", "_W", BeforeCapital},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.drawn);
        QFont font(ProgramFontFamily(QString::fromLatin1(c.font)));
        font.setPixelSize(2048);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont raw = QRawFont::fromFont(font);
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromLatin1(c.drawn));
        ASSERT_EQ(glyphs.size(), 2);
        const QList<QPointF> adv = raw.advancesForGlyphIndexes(glyphs);
        const QRectF first = raw.pathForGlyph(glyphs[0]).boundingRect();
        const QRectF second = raw.pathForGlyph(glyphs[1]).boundingRect().translated(adv[0].x(), 0);
        if (c.where == BeforeCapital) {
            // a mark of its own width, left of the capital, not touching it
            EXPECT_GT(adv[0].x(), 0);
            EXPECT_GE(first.left(), 0);
            EXPECT_LE(first.right(), second.left() + 40);
            EXPECT_LT(first.bottom(), 0);
            continue;
        }
        EXPECT_EQ(adv[1].x(), 0) << "a mark takes no room";
        const double tolerance = 205;  // a tenth of the em
        EXPECT_GE(second.center().x(), first.left() - tolerance);
        EXPECT_LE(second.center().x(), first.right() + tolerance);
        // y grows downwards; small letters reach about half the em (2048) above the line
        if (c.where == Below) EXPECT_GT(second.top(), 0) << "under the line";
        else EXPECT_LT(second.bottom(), -1000) << "over a small letter";
    }
}

// Codes drawn through the program's drawing at (40, 40) on a transparent image of
// screen resolution.
QImage DrawnAt(const FontSpec& font, const QString& codes) {
    QImage img(int(font.Size * 3) + 80, int(font.Size * 3) + 80, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::black);
    DrawText(p, font, codes, QPointF(40, 40));
    return img;
}

bool Inked(const QImage& img, int x, int y) { return qAlpha(img.pixel(x, y)) > 127; }

// The iota subscript of each Greek glyph font drawn under alpha, eta and omega,
// large and at the sizes of the editor and the answer box: its ink stands under
// the line and within the letter's width, and in every column it inks, the letter's
// ink ends at least a blank row above it. Drawn into eta's legs or its descender,
// the subscript reads as part of the letter and is lost at screen sizes.
TEST(GeneratedFonts, TheIotaSubscriptStandsBelowTheInkOfItsLetter) {
    const struct {
        const char* font;
        char iota;
    } fonts[] = {{"Bwgrkl", '|'}, {"Greek", '|'}, {"SGreek", '\''}};
    for (const auto& f : fonts) {
        for (const double size : {10.0, 12.0, 14.0, 200.0}) {
            const FontSpec font{QString::fromLatin1(f.font), 0, size};
            const QImage device = DrawnAt(font, QString());
            const int baseline = 40 + int(std::lround(TextAscent(font, {&device, 0})));
            for (const char letter : {'a', 'h', 'w'}) {
                SCOPED_TRACE(std::string(f.font) + " " + letter + " at " + std::to_string(size));
                const QImage bare = DrawnAt(font, QString(QLatin1Char(letter)));
                const QImage with = DrawnAt(font, QString(QLatin1Char(letter)) + QLatin1Char(f.iota));
                int left = bare.width(), right = -1, iotaTop = bare.height();
                std::vector<int> letterBottom(size_t(bare.width()), -1), iotaFirst(size_t(bare.width()), -1);
                for (int y = 0; y < bare.height(); ++y)
                    for (int x = 0; x < bare.width(); ++x) {
                        if (Inked(bare, x, y)) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                            letterBottom[size_t(x)] = y;
                        }
                        if (Inked(with, x, y) && !Inked(bare, x, y)) {
                            iotaTop = std::min(iotaTop, y);
                            if (iotaFirst[size_t(x)] < 0) iotaFirst[size_t(x)] = y;
                        }
                    }
                ASSERT_LT(iotaTop, bare.height()) << "no ink of the iota";
                EXPECT_GT(iotaTop, baseline) << "under the line";
                for (int x = 0; x < bare.width(); ++x) {
                    if (iotaFirst[size_t(x)] < 0) continue;
                    EXPECT_GE(x, left) << "within the letter";
                    EXPECT_LE(x, right) << "within the letter";
                    // The letter in this column and its neighbours (antialiasing joins them).
                    int above = -1;
                    for (int n = std::max(0, x - 1); n <= std::min(bare.width() - 1, x + 1); ++n)
                        above = std::max(above, letterBottom[size_t(n)]);
                    EXPECT_LT(above + 1, iotaFirst[size_t(x)]) << "no blank row above the iota in column " << x;
                }
            }
        }
    }
}

TEST(GeneratedFonts, OnlyTheirOwnFamiliesCountAsProgramFonts) {
    EXPECT_FALSE(IsProgramFontFamily(QStringLiteral("Ezra SIL")));
    EXPECT_FALSE(IsProgramFontFamily(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(ProgramFontFamily(QStringLiteral("Arial")).isEmpty());
    EXPECT_TRUE(ProgramFontFamily(QStringLiteral("sgfixed")).isEmpty());
}

}  // namespace
