#include "render/styles/Styles.h"

#include "StylesTestTable.h"

#include <gtest/gtest.h>

using namespace styletest;

TEST(StyleFlags, MakeStyleFlagsOfStylesOutsideTheTableIsAllZero) {
    StyleTable t = NewStyles(2, 2);
    t.Styles[4].FixStyle[kFixBold] = true;
    t.Styles[4].FixStyle[kFixBackwards] = true;
    EXPECT_EQ(MakeStyleFlags(t, 4), "00010000001");
    EXPECT_EQ(MakeStyleFlags(t, 0), "00000000000");
    EXPECT_EQ(MakeStyleFlags(t, -3), "00000000000");
    EXPECT_EQ(MakeStyleFlags(t, t.Count + 1), "00000000000");
}

TEST(StyleFlags, ParseStyleFlagsReadsOnlyOnesInTheFirstElevenPlaces) {
    struct Case {
        QString text;
        QString expected;  // the flags read, written back as text
    };
    const Case cases[] = {
        {"", "00000000000"},
        {"1", "10000000000"},
        {"11111111111111", "11111111111"},
        {"1x1", "10100000000"},
        {"0000000000 1", "00000000000"},
    };
    StyleTable t = NewStyles(1, 1);
    for (const Case& c : cases) {
        t.Styles[2].FixStyle.fill(true);  // flags not set by the text must be cleared
        ParseStyleFlags(c.text, t.Styles[2]);
        EXPECT_EQ(MakeStyleFlags(t, 2), c.expected) << c.text.toStdString();
    }
}

TEST(StyleFontSize, SizesFollowTheFontSizeList) {
    struct Case {
        float baseSize;
        float relSize;  // of style 2
        bool superScript;
        int16_t steps;
        int32_t style;
        bool applyScript;
        float expected;
    };
    const Case cases[] = {
        {12, 0, false, 0, 1, false, 12},    {13, 0, false, 0, 1, false, 12},  // between two listed sizes: the lower one
        {12, 0, false, 3, 1, false, 18},                                      // three places up
        {12, 2, false, 0, 2, false, 16},                                      // index 7 + 2
        {12, 2, true, 0, 2, true, 10},                                        // two thirds of 16 is 10.67: 10
        {12, 2, true, 0, 2, false, 16},     {12, -20, false, 0, 2, false, 6},  // limited to the first place
        {12, 30, false, 0, 2, false, 80},                                      // and to the last
        {12, .5f, false, 0, 2, false, 14},                                     // 7.5 rounds to the even 8
        {12, 1.5f, false, 0, 2, false, 14},                                    // 8.5 rounds to the even 8
        {12, -4, true, 0, 2, true, 6},                                         // 8 points as superscript: 6
        {12, -4, true, 0, 2, false, 8},     {12, 0, false, -30, 1, false, 6},
        {12, 5, false, 0, 99, false, 12},  // a style outside the table counts as relative size 0
    };
    for (const Case& c : cases) {
        StyleTable t = NewStyles(3, 0);
        t.Styles[1].Size = c.baseSize;
        t.Styles[2].Size = c.relSize;
        t.Styles[2].SuperScript = c.superScript;
        EXPECT_EQ(GetStyleFontSize(t, c.style, c.steps, c.applyScript), c.expected)
            << "base " << c.baseSize << " rel " << c.relSize << " style " << c.style << " steps " << c.steps;
    }
}

TEST(StyleFontSize, BaseSizeIsLimitedInTheTable) {
    StyleTable t = NewStyles(1, 0);
    t.Styles[1].Size = 13;
    GetStyleFontSize(t, 1, 0, false);
    EXPECT_EQ(t.Styles[1].Size, 13);  // within 6 to 80: kept
    t.Styles[1].Size = 100;
    EXPECT_EQ(GetStyleFontSize(t, 1, 0, false), 80);
    EXPECT_EQ(t.Styles[1].Size, 80);
}

TEST(StyleTable, CheckBackStylesLooksAtUserStylesOnly) {
    StyleTable t = NewStyles(3, 2);
    t.Styles[5].Backwards = true;  // a text-kind style
    CheckBackStyles(t);
    EXPECT_FALSE(t.Back);
    t.Styles[3].Backwards = true;
    CheckBackStyles(t);
    EXPECT_TRUE(t.Back);
    // A first text-kind number beyond the table looks no further than the table.
    t.Styles[3].Backwards = false;
    t.Add1 = 30000;
    CheckBackStyles(t);
    EXPECT_TRUE(t.Back);  // style 5 now counts as a user style
}

TEST(StyleTable, GrowStylesKeepsStylesAndNeverShrinks) {
    StyleTable t = NewStyles(3, 0);
    const int32_t capacity = t.Capacity();
    t.Grow(capacity - 1);
    EXPECT_EQ(t.Capacity(), capacity);
    t.Grow(40);
    EXPECT_EQ(t.Capacity(), 40);
    EXPECT_EQ(t.Styles[2].StyleName, "User 2");
    EXPECT_TRUE(t.Styles[40].StyleName.isEmpty());
    EXPECT_EQ(t.Styles[40].Size, 0);
}
