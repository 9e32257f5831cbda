#include "core/text/TextHelpers.h"

#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

#include <gtest/gtest.h>

#include <limits>

TEST(TextHelpers, ReplaceAllGoesOnAfterTheReplacement) {
    struct Case {
        const char* text;
        const char* search;
        const char* repl;
        const char* want;
    };
    const Case cases[] = {
        {"aab", "ab", "b", "ab"},                               // the inserted "b" is not searched again
        {"aXa", "a", "aa", "aaXaa"},                            // a replacement holding the search text doubles once
        {"abc", "", "x", "abc"},                                // empty search text: nothing
        {"abcabc", "bc", "", "aa"},  {"ABC", "b", "x", "ABC"},  // exact comparison
    };
    for (const Case& c : cases) {
        QString t = c.text;
        ReplaceAll(t, c.search, c.repl);
        EXPECT_EQ(t, QString(c.want)) << c.text << " / " << c.search;
    }
}

TEST(TextHelpers, CutRangeAndSetStrLen) {
    EXPECT_EQ(CutRange("abcdef", 2, 4), "aef");
    EXPECT_EQ(CutRange("abcdef", 1, 1), "bcdef");
    EXPECT_EQ(CutRange("abcdef", 5, 99), "abcd");   // a last position past the end cuts to the end
    EXPECT_EQ(CutRange("abcdef", 4, 3), "abcdef");  // an empty range removes nothing

    QString t = "abc";
    SetStrLen(t, 5);
    EXPECT_EQ(t, "abc  ");
    SetStrLen(t, 2);
    EXPECT_EQ(t, "ab");
    SetStrLen(t, 2);
    EXPECT_EQ(t, "ab");
    SetStrLen(t, -1);
    EXPECT_EQ(t, "");
}

TEST(TextHelpers, StartEndAndSuffix) {
    EXPECT_EQ(StripSuffix("Lesson.VT2", ".vt2"), "Lesson");
    EXPECT_EQ(StripSuffix("Lesson", ".vt2"), "Lesson");
    EXPECT_EQ(StripSuffix(".vt2", ".VT2"), "");
    EXPECT_TRUE(StartsWith("abc", ""));
    EXPECT_TRUE(EndsWith("", ""));
    EXPECT_TRUE(StartsWith("abc", "ab"));
    EXPECT_FALSE(StartsWith("abc", "AB"));  // exact
    EXPECT_FALSE(EndsWith("bc", "abc"));
    EXPECT_TRUE(EndsWith("abc", "bc"));
}

TEST(TextHelpers, CountOccur) {
    struct Case {
        const char* text;
        const char* search;
        int start, limit, want;
    };
    const Case cases[] = {
        {"xaxbx", "x", 2, 4, 1}, {"xaxbx", "x", 1, 0, 3}, {"aaa", "aa", 1, 0, 2},  // overlapping occurrences count
        {"aaa", "aa", 1, 2, 1},                                                    // the second ends after the limit
        {"aaa", "aa", 0, 0, 2},  // start below 1 counts from the beginning
        {"abc", "c", 9, 0, 0},   {"abc", "", 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountOccur(c.text, c.search, c.start, c.limit), c.want)
            << c.text << " / " << c.search << " from " << c.start << " limit " << c.limit;
}

TEST(TextHelpers, FormatThousands) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},
        {-123, "-123"},
        {-1234, "-1.234"},
        {999, "999"},
        {1000, "1.000"},
        {123456, "123.456"},
        {1234567, "1.234.567"},
        {-100000, "-100.000"},
        {std::numeric_limits<int32_t>::min(), "-2.147.483.648"},
        {std::numeric_limits<int32_t>::max(), "2.147.483.647"},
    };
    for (const auto& [value, want] : cases) EXPECT_EQ(FormatThousands(value), QString(want)) << value;
}

TEST(TextHelpers, SmallOnes) {
    EXPECT_EQ(PickSgPl("Datei", "Dateien", -1), "Datei");
    EXPECT_EQ(PickSgPl("Datei", "Dateien", 1), "Datei");
    EXPECT_EQ(PickSgPl("Datei", "Dateien", 0), "Dateien");
    EXPECT_EQ(PickSgPl("Datei", "Dateien", 1.5f), "Dateien");

    EXPECT_EQ(AscFirst(""), 0);
    EXPECT_EQ(AscFirst("Ab"), 65);
    EXPECT_EQ(AscFirst(QString(Chr(149))), 149);  // Windows-1252 code, not the Unicode one

    EXPECT_EQ(GetCmpMode(177), kCompareExact);
    EXPECT_EQ(GetCmpMode(161), kCompareExact);
    EXPECT_EQ(GetCmpMode(204), kCompareExact);
    EXPECT_EQ(GetCmpMode(0), kCompareNoCase);
    EXPECT_EQ(GetCmpMode(2), kCompareNoCase);
    EXPECT_EQ(GetCmpMode(238), kCompareNoCase);
}

TEST(TextHelpers, Str4ToLong) {
    auto codes = [](std::initializer_list<int> list) {
        QString s;
        for (int c : list) s += Chr(c);
        return s;
    };
    EXPECT_EQ(Str4ToLong(codes({1, 0, 0, 0})), 1);
    EXPECT_EQ(Str4ToLong(codes({0, 1, 0, 0})), 256);
    EXPECT_EQ(Str4ToLong(codes({1, 2})), 513);
    EXPECT_EQ(Str4ToLong(codes({1, 2, 3, 4, 5})), 0x04030201);  // after the fourth: ignored
    EXPECT_EQ(Str4ToLong(codes({255, 255, 255, 127})), 0x7FFFFFFF);
    EXPECT_EQ(Str4ToLong(""), 0);
    try {
        Str4ToLong(codes({0, 0, 0, 128}));
        FAIL() << "no overflow";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), errOverflow);
    }
}

TEST(TextHelpers, NumericPops) {
    QString list = "12/x/";
    EXPECT_EQ(PopListInt(list), 12);
    EXPECT_EQ(list, "x/");
    EXPECT_EQ(PopListInt(list), 0);
    EXPECT_EQ(list, "");

    list = "7";
    EXPECT_EQ(PopListInt(list), 7);
    EXPECT_EQ(list, "");

    list = "2.5/3.5/-2.5/ 1 2/&H10/";
    EXPECT_EQ(PopListInt(list), 2);  // halves to even
    EXPECT_EQ(PopListInt(list), 4);
    EXPECT_EQ(PopListInt(list), -2);
    EXPECT_EQ(PopListInt(list), 12);  // blanks are skipped inside a number
    EXPECT_EQ(PopListInt(list), 16);
    EXPECT_EQ(list, "");

    list = "100000/1.5,7/";
    EXPECT_EQ(PopListLong(list), 100000);
    EXPECT_FLOAT_EQ(PopListSng(list), 1.5f);  // a "," ends the number
    EXPECT_EQ(list, "");

    QString nul = QString("3") + QChar(0) + "-4.25" + QChar(0) + "70000";
    EXPECT_EQ(PopNulInt(nul), 3);
    EXPECT_FLOAT_EQ(PopNulSng(nul), -4.25f);
    EXPECT_EQ(PopNulLong(nul), 70000);
    EXPECT_EQ(nul, "");
}

TEST(TextHelpers, NumericPopOverflowLeavesTheList) {
    QString list = "32768/1/";
    try {
        PopListInt(list);
        FAIL() << "no overflow";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), errOverflow);
    }
    EXPECT_EQ(list, "32768/1/");
    EXPECT_EQ(PopListLong(list), 32768);
    EXPECT_EQ(list, "1/");

    QString nul = "3000000000";
    EXPECT_THROW(PopNulLong(nul), RunTimeError);
}

TEST(TextHelpers, TextPops) {
    QString list = "abc";
    EXPECT_EQ(PopListStr(list), "");
    EXPECT_EQ(list, "abc");  // no separator: nothing taken

    list = "/abc";
    EXPECT_EQ(PopListStr(list), "");
    EXPECT_EQ(list, "abc");  // the empty item is taken off

    list = "eins/zwei/";
    EXPECT_EQ(PopListStr(list), "eins");
    EXPECT_EQ(PopListStr(list), "zwei");
    EXPECT_EQ(list, "");

    QString nul = QString("a b") + QChar(0) + "c";
    EXPECT_EQ(PopNulStr(nul), "a b");
    EXPECT_EQ(PopNulStr(nul), "");
    EXPECT_EQ(nul, "c");

    QString items = "x#y##z";
    EXPECT_EQ(PopItem(items, "#"), "x");
    EXPECT_EQ(PopItem(items, "#"), "y");
    EXPECT_EQ(PopItem(items, "#"), "");
    EXPECT_EQ(items, "z");
    EXPECT_EQ(PopItem(items, "#"), "");
    EXPECT_EQ(items, "z");

    items = "a::b";
    EXPECT_EQ(PopItem(items, "::"), "a");  // a separator of more than one character
    EXPECT_EQ(items, "b");
    EXPECT_EQ(PopItem(items, ""), "");
    EXPECT_EQ(items, "b");
}
