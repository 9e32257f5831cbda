// The texts of a turned memory card: the half each card shows by direction and
// content, the part marks, sentences on request, the layout templates of card face
// and text field, and the keys of the learning-aid and sentence buttons.
#include "training/memory/MemoCardText.h"

#include "training/services/LessonRecords.h"

#include <gtest/gtest.h>

TEST(MemoCardTextTest, HalvesAndMarksByDirectionAndContent) {
    struct Case {
        int16_t dir, isForms, side;
        float r;
        QString text, words;
        int16_t kind;
    };
    const Case cases[] = {
        {0, 0, 0, 0.2f, "lat", "Q", 1},
        {0, 0, 1, 0.2f, "deu", "A", 2},
        {1, 0, 0, 0.9f, "deu", "Q", 1},
        {1, 0, 1, 0.9f, "lat", "A", 2},
        {2, 0, 0, 0.3f, "deu", "Q", 1},
        {2, 0, 0, 0.7f, "lat", "Q", 1},
        {2, 0, 1, 0.3f, "lat", "A", 2},
        // Forms and gaps: both cards show the question half; a gap entry (1)
        // keeps the question's marks on the answer card, forms (2) the answer's.
        {0, 1, 1, 0.2f, "lat", "Q", 2},
        {0, 2, 1, 0.2f, "lat", "A", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir << "/" << c.isForms << "/" << c.side << "/" << c.r);
        UnitEntry e;
        e.Direction = c.dir;
        e.IsForms = c.isForms;
        e.QuWordMask = "Q";
        e.AnWordMask = "A";
        TextBoxRec box;
        MemoFillCardBox(box, e, 5, c.side, "lat", "deu", c.r, 0);
        EXPECT_EQ(box.Text, c.text);
        EXPECT_EQ(box.WordMask, c.words);
        EXPECT_EQ(box.WinInt, c.kind);
        EXPECT_EQ(box.ListPos, 5);
        EXPECT_EQ(box.ShowSent, -1);
    }
}

TEST(MemoCardTextTest, SentencesOnRequest) {
    UnitEntry e;
    e.PartKind = 1;
    e.QuSentMask = "3303";
    TextBoxRec box;
    for (int16_t disp : {0, 3}) {
        MemoFillCardBox(box, e, 1, 0, "a", "b", 0, disp);
        EXPECT_EQ(box.ShowSent, -1) << disp;
    }
    int16_t hidden = 0;
    MemoFillCardBox(box, e, 1, 0, "a", "b", 0, 1);
    EXPECT_EQ(box.ShowSent, 0);
    EXPECT_EQ(MemoShownSentences(box, 1, hidden), "");
    EXPECT_EQ(hidden, 3);
    EXPECT_EQ(MemoShownSentences(box, 2, hidden), "4404");
    box.ShowSent = 2;
    EXPECT_EQ(MemoShownSentences(box, 1, hidden), "33");
    EXPECT_EQ(hidden, 1);
    e.PartKind = 0;  // sentences not step by step: all shown
    MemoFillCardBox(box, e, 1, 0, "a", "b", 0, 1);
    EXPECT_EQ(box.ShowSent, -1);
}

TEST(MemoCardTextTest, TemplatesOfFaceAndField) {
    const QString head = "0<a><b><c><p>01<a><=><b><=><c><e><wrd>Mx33<p>01<a><=><b><=><c><e><phr>Mx0";
    EXPECT_EQ(MemoCardTemplate("33", "0", false, 0, 1, true), head + "<+><+><+><+><+>0103<a><b><+>100110");
    const QString aid = "<+><a> (<b><c>)<p>01<a><=><b><=><c><e><inf>Mx";
    const QString media = "<+><a><b><c><p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt>";
    EXPECT_EQ(MemoCardTemplate("33", "0", true, 1, 1, false),
              head + aid + aid + aid + media + "<p>01<a><c><e><aud><+>1113<a><b><+>100110");
    EXPECT_EQ(MemoCardTemplate("33", "0", true, 2, 2, true),
              head + aid + aid + aid + media + "<p>01<a><c><e><pho><p>01<a><c><e><aud><+>1123<a><b><+>100110");
}

TEST(MemoCardTextTest, CommandKeysPressTheirButtons) {
    std::array<int16_t, 19> keys{}, shifts{};
    for (int n = 1; n <= 18; ++n) keys[size_t(n)] = int16_t(111 + n);  // F1 = 112 ...
    shifts[16] = 1;
    const std::pair<int, int> expect[] = {{9, 0},   {10, 1},  {13, 2}, {14, 3}, {11, 10},
                                          {12, 11}, {15, 12}, {3, -1}, {17, -1}};
    for (auto [n, button] : expect) EXPECT_EQ(MemoAidCommand(int16_t(111 + n), 0, keys, shifts), button) << n;
    EXPECT_EQ(MemoAidCommand(127, 1, keys, shifts), 13);  // command 16 with Shift
    EXPECT_EQ(MemoAidCommand(127, 0, keys, shifts), -2);  // without Shift it matches nothing
    EXPECT_EQ(MemoAidCommand(65, 0, keys, shifts), -2);
}
