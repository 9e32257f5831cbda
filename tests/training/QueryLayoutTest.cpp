// The arithmetic of the query window's layout.
#include "training/query/QueryLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(QueryLayout, AreasFollowModeAndLesson) {
    // A lesson of forms and gaps only, self-judged: no solution field, no input row.
    QueryAreaInput forms;
    forms.windowMode = -1;
    forms.anyForms = true;
    QueryAreas a = DecideAreas(forms);
    EXPECT_FALSE(a.solutionShown);
    EXPECT_FALSE(a.inputShown);
    // Typed forms get the input row only with special characters to offer.
    forms.windowMode = -2;
    EXPECT_FALSE(DecideAreas(forms).inputShown);
    forms.specialChars = true;
    EXPECT_TRUE(DecideAreas(forms).inputShown);
    EXPECT_TRUE(DecideAreas(forms).solutionShown);
    // Translation entries typed: input row and solution field.
    QueryAreaInput words;
    words.windowMode = -2;
    words.anyTranslation = true;
    a = DecideAreas(words);
    EXPECT_TRUE(a.inputShown && a.solutionShown && !a.choiceShown);
    // Dictation without special characters has no input row; an exam test no solution field.
    words.windowMode = 5;
    EXPECT_FALSE(DecideAreas(words).inputShown);
    words.examTest = true;
    EXPECT_FALSE(DecideAreas(words).solutionShown);
    // Choice gaps of forms give the multiple-choice field.
    forms.gapChoices = true;
    EXPECT_TRUE(DecideAreas(forms).choiceShown);
}

TEST(QueryLayout, DictationStacksTheFieldsWhenItsOptionSaysSo) {
    EXPECT_EQ(EffectiveQA(3, true, true), 1);
    EXPECT_EQ(EffectiveQA(2, true, true), 0);
    EXPECT_EQ(EffectiveQA(3, false, true), 3);
    EXPECT_EQ(EffectiveQA(3, true, false), 3);
    // QA 1: the solution field on top, the question below.
    const QAFields f = SplitQA({0, 0, 600 * 15, 400 * 15}, 1, true);
    EXPECT_LT(f.solution.Top, f.question.Top);
    EXPECT_EQ(f.question.Left, f.solution.Left);
    EXPECT_EQ(f.solution.Height, f.question.Height);
    EXPECT_EQ(f.question.Top, f.solution.Top + f.solution.Height + 8 * 15);
}

TEST(QueryLayout, LeastAreaCountsFieldsAndInputRow) {
    QueryAreas a;
    a.solutionShown = true;
    a.inputShown = true;
    const LeastArea l = LeastTextArea(a, 0, 0, 20 * 15);
    EXPECT_EQ(l.rows, 2);
    EXPECT_EQ(l.columns, 1);
    EXPECT_EQ(l.width, 28 * 15);
    EXPECT_EQ(l.height, (2 * 28 + 8 + 20 + 8) * 15);
    a.choiceShown = true;
    EXPECT_EQ(LeastTextArea(a, 2, 1, 0).columns, 2);
    EXPECT_EQ(LeastTextArea(a, 2, 1, 0).rows, 2);
}

TEST(QueryLayout, ChoiceFieldTakesItsShareOfTheArea) {
    PanelRect area{0, 0, 600 * 15, 500 * 15};
    const PanelRect mc = PlaceChoiceField(area, 0, 20, 30);
    EXPECT_EQ(mc.Height, 100 * 15);
    EXPECT_EQ(mc.Top, 0);
    EXPECT_EQ(area.Top, 108 * 15);
    EXPECT_EQ(area.Height, 392 * 15);
    // Question and solution share the rest less 8 pixels.
    const QAFields f = SplitQA(area, 0, true);
    EXPECT_EQ(f.question.Height + f.solution.Height + 8 * 15, 392 * 15);

    PanelRect right{0, 0, 600 * 15, 500 * 15};
    const PanelRect side = PlaceChoiceField(right, 3, 20, 30);
    EXPECT_EQ(side.Width, 180 * 15);
    EXPECT_EQ(side.Left, 420 * 15);
    EXPECT_EQ(right.Width, 412 * 15);
}

TEST(QueryLayout, EmptyAreaGivesLeastFieldsNotACrash) {
    const QAFields f = SplitQA({0, 0, 0, 0}, 0, true);
    EXPECT_EQ(f.question.Width, 8 * 15);
    EXPECT_EQ(f.question.Height, 8 * 15);
    const QAFields single = SplitQA({0, 0, 0, 0}, 0, false);
    EXPECT_EQ(single.question.Width, 8 * 15);
    EXPECT_EQ(FieldMargin(0), 4);
    EXPECT_EQ(FieldMargin(200), 10);
    EXPECT_EQ(FieldMargin(1000), 14);
}

TEST(QueryLayout, WidestStretchIsTheFirstOfTheWidest) {
    const GapStretch s[3] = {{0, 49, 0, 10}, {0, 59, 12, 22}, {0, 59, 24, 34}};
    EXPECT_EQ(WidestStretch(s, 3), 1);
    EXPECT_EQ(WidestStretch(s, 0), -1);
}

TEST(QueryLayout, ScrollOffsetBringsTheGapIntoView) {
    GapRanges r;
    r.top = {100, 100, 80};
    r.bottom = {120, 130, 200};
    // The block is within view: nothing moves.
    EXPECT_EQ(ScrollOffsetFor(r, 50, 200), 50);
    // A range as tall as the view that starts above the offset: offset to its top.
    GapRanges tall;
    tall.top = {-1, -1, 100};
    tall.bottom = {-1, -1, 300};
    EXPECT_EQ(ScrollOffsetFor(tall, 150, 200), 100);
    // A range below the visible part: its bottom becomes the visible bottom.
    GapRanges below;
    below.top = {-1, -1, 500};
    below.bottom = {-1, -1, 540};
    EXPECT_EQ(ScrollOffsetFor(below, 0, 200), 340);
    // Bar value and the 10-unit threshold.
    EXPECT_EQ(ScrollTargetFor(340, 1000, 200, 32000), 13600);
    EXPECT_EQ(ScrollTargetFor(50, 100, 200, 32000), 0);
    EXPECT_FALSE(ScrollNeededFor(110, 100));
    EXPECT_TRUE(ScrollNeededFor(111, 100));
}

TEST(QueryLayout, SolveCaptionWaitsForOpenGaps) {
    EXPECT_EQ(DecideSolveCaption(1, 0, -2, false, false, false, false), SolveCaption::Unchanged);
    EXPECT_EQ(DecideSolveCaption(0, 1, -2, false, false, false, false), SolveCaption::Unchanged);
    EXPECT_EQ(DecideSolveCaption(0, 1, -1, false, false, false, false), SolveCaption::Disabled);
    EXPECT_EQ(DecideSolveCaption(0, 0, -2, false, false, false, false), SolveCaption::OK);
    EXPECT_EQ(DecideSolveCaption(0, 0, -2, true, true, true, true), SolveCaption::Sentence);
    EXPECT_EQ(DecideSolveCaption(0, 0, -2, true, false, true, true), SolveCaption::Aid);
}

}  // namespace
