#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/FontPresence.h"

#include "platform/Win1252.h"

#include <gtest/gtest.h>

namespace {

TEST(FontCodePages, CharsetsAndKnownLetters) {
    EXPECT_EQ(CodePageOfCharset(177), 1255);
    EXPECT_EQ(CodePageOfCharset(161), 1253);
    EXPECT_EQ(CodePageOfCharset(162), 1254);
    EXPECT_EQ(CodePageOfCharset(2), 0);
    EXPECT_EQ(CodePageToUnicode(1255, 224), u'\u05D0');  // alef
    EXPECT_EQ(CodePageToUnicode(1255, 250), u'\u05EA');  // tav
    EXPECT_EQ(CodePageToUnicode(1253, 193), u'\u0391');  // capital alpha
    EXPECT_EQ(CodePageToUnicode(1253, 242), u'\u03C2');  // final sigma
    EXPECT_EQ(CodePageToUnicode(1254, 240), u'\u011F');  // g with breve
    EXPECT_EQ(CodePageToUnicode(1251, 192), u'\u0410');
    EXPECT_EQ(CodePageOfCharset(222), 874);
    EXPECT_EQ(CodePageToUnicode(874, 0xA1), u'\u0E01');   // ko kai
    EXPECT_EQ(CodePageToUnicode(1253, 0xAA), u'\uF7AA');  // unused byte: private use
    EXPECT_EQ(CodePageToUnicode(1255, 0x8A), u'\uF78A');
    EXPECT_EQ(CodePageToUnicode(1252, 0x80), u'\u20AC');
    EXPECT_EQ(CodePageToUnicode(1252, 0xA0), u'\u00A0');  // bytes equal to their character are letters
    EXPECT_EQ(CodePageToUnicode(1250, 0xFC), u'\u00FC');
    EXPECT_EQ(CodePageToUnicode(1252, 0x81), u'\uF781');
    EXPECT_EQ(UnicodeToCodePage(1253, u'\u05D0'), -1);
}

TEST(FontCodePages, EveryDefinedByteRoundTrips) {
    for (int cp : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257}) {
        ASSERT_TRUE(HasCodePage(cp));
        for (int b = 0; b < 256; ++b) {
            const char16_t u = CodePageToUnicode(cp, b);
            if (u == u'\uFFFD') continue;
            EXPECT_EQ(UnicodeToCodePage(cp, u), b) << cp << " " << b;
        }
    }
    // Hebrew text as stored (Windows-1252 characters of its bytes) and back.
    const QString stored = QString(Chr(249)) + Chr(236) + Chr(229) + Chr(237);
    const QString shalom = CodePageTextToUnicode(stored, 1255);
    EXPECT_EQ(shalom, QString::fromUtf8("שלום"));
    EXPECT_EQ(UnicodeToCodePageText(shalom, 1255), stored);
    EXPECT_EQ(UnicodeToCodePageText(QString::fromUtf8("aש"), 1253), "a?");
}

TEST(FontCodePages, InstalledFonts) {
    EXPECT_TRUE(IsFontPresent("DejaVu Sans"));
    EXPECT_TRUE(IsFontPresent("dejavu sans"));
    EXPECT_FALSE(IsFontPresent("No Such Font 4711"));
    EXPECT_FALSE(IsFontPresent(""));
}

}  // namespace
