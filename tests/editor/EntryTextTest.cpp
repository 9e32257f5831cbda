#include "editor/EntryText.h"

#include <gtest/gtest.h>

TEST(EntryText, IsPartEmpty) {
    struct Case {
        const char* text;
        bool empty;
    } cases[] = {
        {"", true},
        {"<ent>\r\n <lin><wrd> </wrd></lin>\r\n</ent>", true},
        {"key text before<ent><lin></lin></ent>", true},
        {"<ent><lin><lt></lin></ent>", false},
        {"<ent><lin><gt></lin></ent>", false},
        {"<ent><lin>amicus</lin></ent>", false},
        {"<sty h-1>amicus", false},
        {"<lin", false},  // an opener without a closer stays and counts as content
    };
    for (const Case& c : cases) EXPECT_EQ(IsPartEmpty(QString::fromUtf8(c.text)), c.empty) << c.text;
}

TEST(EntryText, CountLineCharsCountsOnlyLineTexts) {
    // Two lines: a main line with a style tag and four letters, a comment line with two.
    const QString text = QStringLiteral("xyz<ent>\r\n <lin><sty h-2>abcd</lin>\r\n <lin>ef</lin>\r\n</ent>");
    EXPECT_EQ(CountLineChars(text), 6);
    EXPECT_EQ(CountLineChars(QStringLiteral("<lin>abcd</lin>")), 4);  // no <ent>: from the start
    EXPECT_EQ(CountLineChars(QStringLiteral("<ent><linc>ab</lin><linf>c</lin></ent>")), 3);
    EXPECT_EQ(CountLineChars(QStringLiteral("<ent><lin>abc")), 0);  // unclosed line
}

TEST(EntryText, InputPoints) {
    struct Case {
        int chars;
        bool isNew;
        int entered;
        int points;
    } cases[] = {
        {100, true, 1, 30}, {250, true, 1, 50}, {0, true, 1, 10},     // new entry: 10 to 50
        {3, false, 0, 1},   {2, false, 0, 0},   {300, false, 0, 40},  // later saves: 0 to 40
        {5, false, 0, 1},   {2, true, 1, 10},                         // 0.4 rounds to 0
    };
    for (const Case& c : cases) {
        const InputGain g = InputPointsFor(c.chars, c.isNew);
        EXPECT_EQ(g.entered, c.entered) << c.chars;
        EXPECT_EQ(g.points, c.points) << c.chars;
    }
}
