#include "core/text/MarkupUtils.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

#define EXPECT_QSTR(actual, expected) EXPECT_EQ((actual).toStdString(), QString(expected).toStdString())

TEST(MarkupUtils, RemoveParts) {
    EXPECT_QSTR(RemoveEnclosed("a[b]c[d", "[", "]"), "ac[d");
    EXPECT_QSTR(RemoveEnclosed("a{{b}}c", "{", "}"), "a}c");
    EXPECT_QSTR(RemoveEnclosed("abc", "", "]"), "abc");
    EXPECT_QSTR(RemoveMedParts("x<med>1</med>y<med>2"), "xy<med>2");
    EXPECT_QSTR(RemoveMedParts("no media"), "no media");
    EXPECT_QSTR(RemoveMedParts("<me<med>1</med>d>a</med>b"), "b");  // a cut that forms "<med>"
    EXPECT_QSTR(RemoveSrtTags("der <srt>Hund<srt>"), "der Hund");
    EXPECT_QSTR(RemoveSrtTags("<sr<srt>t>x"), "x");
}

TEST(MarkupUtils, EscapeUnescapeStrip) {
    QString t = "a<b>c";
    EscapeTags(t);
    EXPECT_QSTR(t, "a<lt>b<gt>c");
    UnescapeTags(t);
    EXPECT_QSTR(t, "a<b>c");
    t = "<lt>gt>";  // the inserted "<" is not read again
    UnescapeTags(t);
    EXPECT_QSTR(t, "<gt>");
    EXPECT_QSTR(StripTags("<wrd>a<lt>b</wrd>"), "a<b");
    EXPECT_QSTR(StripTags("a<b"), "a<b");
    EXPECT_QSTR(StripTags("a<<b>c<gt>"), "ac>");
}

TEST(MarkupUtils, StyleInForce) {
    const QString t = "<sty 2>ab<sty 3>cd";
    EXPECT_QSTR(GetStyAt(t, 9, "d"), "2");
    EXPECT_QSTR(GetStyAt(t, 16, "d"), "3");
    EXPECT_QSTR(GetStyAt(t, 4, "d"), "d");
    EXPECT_QSTR(GetStyAt(t, -7, "d"), "d");
    EXPECT_QSTR(GetStyAt(t, 1000, "d"), "3");
    EXPECT_QSTR(GetStyAt("a<sty 2", 100, "d"), "d");  // no ">"
}

TEST(MarkupUtils, RemoveRedundantStyleTags) {
    const struct {
        QString in, out;
    } cases[] = {
        {"<sty 0>a", "a"},
        {"<sty 2><sty 3>a", "<sty 3>a"},
        {"<sty 2>a<sty 2>b", "<sty 2>ab"},
        {"<sty 2>a<lin><sty 2>b</lin><sty 2>c", "<sty 2>a<lin><sty 2>b</lin>c"},
        {"<sty 1>a<sty 01>b", "<sty 1>a<sty 01>b"},
        {"<lin><rig><inf><sty 0>x", "<lin><rig><inf><sty 0>x"},  // a fourth level ends the walk
        {"</lin><sty 0>x", "</lin><sty 0>x"},                    // below level 0 ends the walk
        {"<sty 0>a<sty 0", "a<sty 0"},                           // "<" without ">" ends the walk
    };
    for (const auto& c : cases) EXPECT_QSTR(RemoveRedundantSty(c.in), c.out) << c.in.toStdString();
}

TEST(MarkupUtils, InsideTags) {
    const QString t = "a<gap>bc</gap>d";
    EXPECT_TRUE(IsInsideTag(t, 7, "<gap>", "</gap>"));
    EXPECT_TRUE(IsInsideTag(t, 9, "<gap>", "</gap>"));
    EXPECT_FALSE(IsInsideTag(t, 15, "<gap>", "</gap>"));
    EXPECT_FALSE(IsInsideTag(t, 1, "<gap>", "</gap>"));
    EXPECT_FALSE(IsInsideTag("a<gap>bc", 7, "<gap>", "</gap>"));  // no closing tag
    EXPECT_FALSE(IsInsideTag(t, 7, "", "</gap>"));
}

TEST(MarkupUtils, FirstOfSeveralWords) {
    const struct {
        qsizetype start;
        QString text, words;
        bool missingAsEnd;
        QString position, found;
    } cases[] = {
        {1, "x, y; z", ", &; ", false, "2", ", "},
        {3, "x, y; z", ", &; ", false, "5", "; "},
        {1, "xyz", ", &; ", true, "4", ""},
        {1, "xyz", ", &; ", false, "0", ""},
        {1, "a[b{c", "{&[&}", true, "2", "["},
        {1, "ab", "b&ab", false, "1", "ab"},  // same place: the earlier word
        {1, "ab", "ab&a", false, "1", "ab"},
        {9, "ab", "a", true, "3", ""},
    };
    for (const auto& c : cases) {
        const FirstWord f = FindFirstWord(c.start, c.text, c.words, c.missingAsEnd);
        EXPECT_QSTR(f.Position, c.position) << c.text.toStdString() << " " << c.words.toStdString();
        EXPECT_QSTR(f.Word, c.found) << c.text.toStdString() << " " << c.words.toStdString();
    }
}

}  // namespace
