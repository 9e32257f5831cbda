// Text-box services: status strings per line, the answer field of a translation
// entry, learning aids and sentences revealed on request, gap texts.
#include "support/ProgramOptions.h"
#include "training/services/TextBoxServices.h"

#include "core/settings/OptStore.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "support/CurrentMediaOwners.h"
#include "support/KeptStyleTable.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"
#include "support/TestLesson.h"

#include <gtest/gtest.h>

namespace {

class TextBoxServices : public ::testing::Test {
protected:
    TestLesson lesson;
    KeptStyleTable keptStyles_;  // the styles set up here go with the test
    void SetUp() override {
        ClearProgramOptions();
        ResetEntryParser(work.Parsed);
        ProgramStyles().Grow(3);
        keptStyles_->Count = 2;
        keptStyles_[1].Shortcut = "0";
        keptStyles_[1].FontName = "Arial";
        keptStyles_[1].Size = 12;
        keptStyles_[2].Shortcut = "g";
        keptStyles_[2].FontName = "Arial";
        lesson->Gaps.Base = 0;
        lesson->Gaps.Count = 0;
        for (auto& b : lesson->TextBoxes) b = gEmptyTextBox;
    }
    void Parse(int32_t slot, const QString& text, const QString& fill = "1") {
        work.Parsed.GapCounter = 0;
        ParseVocText(work.Parsed, slot, text, false, fill);
    }
    EntryWork work;  // the choice tables the answer field fills
};

TEST_F(TextBoxServices, PartMaskFollowsLearnableLines) {
    Parse(1,
          "<ent><wrd><lin.c>c</lin><lin>a</lin><lin.f>f</lin><lin>b</lin></wrd>"
          "<phr><lin>s1</lin><lin.c>sc</lin><lin>s2</lin></phr></ent>");
    // A words mask shorter than the word lines gives "0" for the rest; a comment
    // line of the words a blank, of the sentences "0".
    EXPECT_EQ(MakePartMaskOf(work.Parsed, "32", "33", 1), " 320303");
    EXPECT_EQ(MakePartMaskOf(work.Parsed, "", "", 1), "0000000");
    lesson->TextBoxes[1].WordMask = "333";
    lesson->TextBoxes[1].SentMask = "3";
    EXPECT_EQ(MakePartMask(*lesson, work.Parsed, 1, 1), " 333300");
}

TEST_F(TextBoxServices, AnswerFieldNumbersItsItemsByAskedLine) {
    const QString answer =
        "<ent><wrd><lin>amare<add><rig>diligere</rig><wro>amor</wro></add></lin>"
        "<lin>amavi</lin></wrd></ent>";
    struct Case {
        QString partMask;
        int32_t items;
        QList<int16_t> lines;
    };
    for (const Case& c : {Case{"33", 3, {1, 1, 2}}, Case{"30", 2, {0, 0}}, Case{"00", 0, {}}}) {
        Parse(2, answer);
        lesson->TextBoxes[2].Side = 2;
        lesson->TextBoxes[2].PartMask = c.partMask;
        lesson->PartsRebuilt = false;
        MakeAnswerParts(*lesson, work.Parsed, lesson->Gaps, work.Choices, work.Boxes, 2, 2, *keptStyles_);
        EXPECT_TRUE(lesson->PartsRebuilt);
        ASSERT_EQ(work.Choices.AnswerItemCount, c.items) << c.partMask.toStdString();
        QList<int16_t> lines;
        for (int32_t k = 1; k <= work.Choices.AnswerItemCount; ++k)
            lines << work.Choices.AnswerItems[size_t(k)].answerLine;
        EXPECT_EQ(lines, c.lines) << c.partMask.toStdString();
        ASSERT_EQ(lesson->Gaps.Count, 1);
        GapRec& field = lesson->Gaps.Recs[1];
        EXPECT_EQ(GapKind(field), 4);
        EXPECT_EQ(GapFirstItem(field), c.items ? 1 : 0);
        EXPECT_EQ(GapLastItem(field), c.items);
        EXPECT_EQ(GapPart(field), -1);
        EXPECT_EQ(GapFirstGrade(field), -1);
        EXPECT_EQ(GapSide(field), 2);
        if (c.items == 0) {
            EXPECT_TRUE(GapTypedText(field).isEmpty());
            EXPECT_EQ(GapLastChoice(field), 0);
        }
    }
    // The wrong alternative of the asked line went to the choice table.
    Parse(2, answer);
    work.Choices.TextPieceCount = 0;
    lesson->TextBoxes[2].PartMask = "3";
    MakeAnswerParts(*lesson, work.Parsed, lesson->Gaps, work.Choices, work.Boxes, 2, 2, *keptStyles_);
    EXPECT_EQ(work.Choices.TextPieceCount, 1);
    EXPECT_EQ(work.Choices.TextPieces[1].text, "amor");
    EXPECT_EQ(work.Choices.AnswerItems[2].text, "diligere");
}

TEST_F(TextBoxServices, NextAidComesFromTheShownSentenceThenWordsThenAnywhere) {
    Parse(1,
          "<ent><wrd><lin>w<add><inf>wi</inf></add></lin></wrd>"
          "<phr><lin>s1<add><inf>a</inf></add></lin><lin>s2<add><inf>b</inf></add></lin></phr></ent>");
    const ParsedSlot& p = work.Parsed[1];
    auto states = [&] {
        QString s;
        for (int32_t g = 1; g <= p.GapCount; ++g) s += p.Gaps[size_t(g)].InfState;
        return s;
    };
    ASSERT_EQ(states(), "111");
    lesson->TextBoxes[1].ShowSent = 2;
    ShowNextInfo(*lesson, work.Parsed, 0, 1, 1);
    EXPECT_EQ(states(), "113");  // the second sentence's aid
    ShowNextInfo(*lesson, work.Parsed, 0, 1, 1);
    EXPECT_EQ(states(), "313");  // then the word line's
    ShowNextInfo(*lesson, work.Parsed, 1, 1, 1);
    EXPECT_EQ(states(), "333");  // then any shown line

    // Aids only in still hidden sentences: nothing is revealed.
    Parse(1, "<ent><wrd><lin>w</lin></wrd><phr><lin>s1<add><inf>a</inf></add></lin></phr></ent>");
    lesson->TextBoxes[1].ShowSent = 0;
    ShowNextInfo(*lesson, work.Parsed, 0, 1, 1);
    EXPECT_EQ(states(), "1");
    // All aids at once take every shown line.
    lesson->TextBoxes[1].ShowSent = -1;
    ShowNextInfo(*lesson, work.Parsed, 2, 1, 1);
    EXPECT_EQ(states(), "3");
}

TEST_F(TextBoxServices, NextSentenceSkipsSentencesNotInTheLesson) {
    TextBoxRec& b = lesson->TextBoxes[1];
    b.PartKind = 1;
    b.SentMask = "303";
    b.ShowSent = 0;
    ShowNextSent(*lesson, 0, 1);
    EXPECT_EQ(b.ShowSent, 1);
    ShowNextSent(*lesson, 1, 1);
    EXPECT_EQ(b.ShowSent, 3);
    b.SentMask = "300";
    b.ShowSent = 1;
    ShowNextSent(*lesson, 0, 1);
    EXPECT_EQ(b.ShowSent, 1);  // the rest is "0": nothing changes
    ShowNextSent(*lesson, 2, 1);
    EXPECT_EQ(b.ShowSent, 3);  // all at once
    b.PartKind = 2;
    b.ShowSent = 0;
    ShowNextSent(*lesson, 2, 1);
    EXPECT_EQ(b.ShowSent, 0);
}

TEST_F(TextBoxServices, GapTextsJoinNonEmptyGapsInTheirStyle) {
    EXPECT_EQ(GetGapTexts("<sty g>Haus", *keptStyles_), "<sty g>Haus");
    EXPECT_EQ(GetGapTexts("a<gap></gap>b<gap>x</gap>", *keptStyles_), "<sty 0>x");
    EXPECT_EQ(GetGapTexts("<sty g>a<gap3>x</gap>b<gap>y</gap>", *keptStyles_),
              QString("<sty g>x") + QChar(0) + "<sty g>y");
    // A gap without its end ends the scan; the whole text without gap tags comes back.
    EXPECT_EQ(GetGapTexts("a<gap>x", *keptStyles_), "ax");
}

TEST_F(TextBoxServices, ClickOutsideEveryRunDoesNothing) {
    EntryWork work;  // nothing laid out
    EXPECT_EQ(ClickTextPart(CurrentMediaOwners(), work, work.Parsed, 1, 5, 5, 1, 34, nullptr, 1), 0);
    EXPECT_EQ(ClickTextPart(CurrentMediaOwners(), work, work.Parsed, 1, 5, 5, 1, 12, nullptr, 1), 0);
}

TEST_F(TextBoxServices, SolutionEntryKeepsTheAskedGapsAndForms) {
    TextBoxRec& b = lesson->TextBoxes[1];
    b.Text =
        "<ent><wrd><lin>x <gap>amo</gap> y <gap>amas</gap></lin><lin.f>forma</lin>"
        "<lin>skip</lin></wrd></ent>";
    b.WordMask = "333";
    MakeSolutionEntry(*lesson, work.Parsed, 1);
    EXPECT_EQ(b.Text,
              "\r\n<ent>\r\n <wrd>"
              "\r\n  <lin>amo</lin>"
              "\r\n  <lin><sep> / </sep><sty 0>amas</lin>"
              "\r\n  <lin><sep><par></sep>forma</lin>"
              "\r\n </wrd>\r\n</ent>");
    EXPECT_EQ(b.WordMask, "333");
    EXPECT_EQ(b.ShowSent, -1);
    EXPECT_EQ(b.IsForms, 0);
}

}  // namespace
