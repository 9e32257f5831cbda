// Kept answers of exam tasks: the share and mean kept for a task, the kept text
// of its gaps written and read back (also cut short, overlong or garbled), and an
// exam offscreen that is left, revisited, saved half-way and continued.
#include "QueryModeFixture.h"

#include "core/settings/Session.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EntryWork.h"
#include "render/composer/ChoicePieces.h"
#include "training/query/ExamTasks.h"
#include "training/query/KeptAnswers.h"
#include "training/services/GapFields.h"
#include "training/services/UnitFile.h"
#include "training/services/Lesson.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QChar kEnd(0);

// A choice gap: chosen right (100), chosen wrong (0) or not chosen (-1 after the
// fresh grading); an old first grade is always graded again.
GapRec ChoiceGap(int grade, int16_t kind = 2) {
    GapRec g;
    GapKind(g) = kind;
    GapSolutionText(g) = "amo";
    GapChosenItem(g) = grade < 0 ? int16_t(0) : int16_t(1);
    GapTypedText(g) = grade == 100 ? "amo" : grade == 0 ? "amas" : "";
    GapFirstGrade(g) = 100;
    return g;
}

TEST(KeptAnswers, ShareAndMeanOfTheAnsweredGaps) {
    struct Case {
        const char* name;
        std::vector<GapRec> gaps;
        int16_t box;
        int32_t errSum;
    };
    const Case cases[] = {
        {"two of four answered, 100 and 0", {ChoiceGap(100), ChoiceGap(0), ChoiceGap(-1), ChoiceGap(-1)}, 50, 25},
        {"an empty gap counts as not answered and as 0", {ChoiceGap(100), ChoiceGap(-1)}, 50, 50},
        {"no active gap", {ChoiceGap(0, 0), ChoiceGap(100, -1)}, 100, 100},
        {"inactive gaps do not count", {ChoiceGap(100), ChoiceGap(0, 0)}, 100, 100},
        {"all three right", {ChoiceGap(100), ChoiceGap(100), ChoiceGap(100)}, 100, 100},
        {"one of three right", {ChoiceGap(100), ChoiceGap(0), ChoiceGap(0)}, 100, 33},
    };
    EntryWork work;  // the query's choice tables, unused by placed terms
    GapTable gaps;
    for (const Case& c : cases) {
        gaps.Recs.assign(3, GapRec{});  // two records of an earlier task before this one
        for (const GapRec& g : c.gaps) gaps.Recs.push_back(g);
        const KeptShare s = GradeKeptGaps(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, gaps,
                                          work.Choices, 2, int32_t(c.gaps.size()));
        EXPECT_EQ(s.box, c.box) << c.name;
        EXPECT_EQ(s.errSum, c.errSum) << c.name;
    }
}

class KeptTextTest : public testing::Test {
protected:
    void SetUp() override {
        work.Choices.TextPieces.assign(8, TextPiece{});
        work.Choices.AnswerItems.assign(6, AnswerItem{});
        work.Choices.TextPieceCount = 0;
        work.Choices.AnswerItemCount = 0;
        for (int r = 3; r <= 5; ++r) work.Choices.TextPieces[size_t(r)] = {QStringLiteral("alt %1").arg(r), "med"};
        for (int i = 2; i <= 3; ++i) {
            work.Choices.AnswerItems[size_t(i)].text = QStringLiteral("<sty Deutsch-1>Haus %1").arg(i);
            work.Choices.AnswerItems[size_t(i)].answerLine = int16_t(i - 1);
        }
        gap.firstPiece = 3;
        gap.lastPiece = 5;
        gap.firstAnswer = 2;
        gap.lastAnswer = 3;
    }
    // The tables as a fresh composition of another entry leaves them.
    void Scramble() {
        for (auto& p : work.Choices.TextPieces) p = {"other", "x"};
        for (auto& a : work.Choices.AnswerItems) a = AnswerItem{"other", "other", "", 9};
        work.Choices.TextPieceCount = work.Choices.AnswerItemCount = 0;
    }
    EntryWork work;  // the choice tables the kept texts are written from and read into
    GapRec gap;
    bool rebuilt = false;
    QString quMask = "kept", anMask = "kept";
};

TEST_F(KeptTextTest, WrittenAndReadBack) {
    gap.trainText = MakeKeptText(work.Choices, gap, true, true, "2", "33");
    EXPECT_EQ(gap.trainText, QString("-1") + kEnd + "2" + kEnd + "33" + kEnd + "alt 3" + kEnd + "alt 4" + kEnd +
                                 "alt 5" + kEnd + "<sty Deutsch-1>Haus 2" + kEnd + "1" + kEnd +
                                 "<sty Deutsch-1>Haus 3" + kEnd + "2" + kEnd);
    Scramble();
    ReadKeptText(ProgramStyles(), work.Choices, gap, true, rebuilt, quMask, anMask);
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(quMask, "2");
    EXPECT_EQ(anMask, "33");
    for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(work.Choices.TextPieces[size_t(r)].text, QStringLiteral("alt %1").arg(r))
            << "the kept order and text";
        EXPECT_EQ(work.Choices.TextPieces[size_t(r)].mediaTags, "");
    }
    EXPECT_EQ(work.Choices.TextPieceCount, 5);
    EXPECT_EQ(work.Choices.AnswerItems[3].text, "<sty Deutsch-1>Haus 3");
    EXPECT_EQ(work.Choices.AnswerItems[3].compareText, "Haus 3");
    EXPECT_EQ(work.Choices.AnswerItems[2].answerLine, 1);
    EXPECT_EQ(work.Choices.AnswerItems[3].answerLine, 2);
    EXPECT_EQ(work.Choices.AnswerItemCount, 3);
    // A later gap of the entry has no flag field.
    GapRec second = gap;
    second.trainText = MakeKeptText(work.Choices, gap, false, true, "2", "33");
    EXPECT_TRUE(second.trainText.startsWith(QString("alt 3") + kEnd));
}

TEST_F(KeptTextTest, DamagedKeptTextsRestoreWhatTheyCan) {
    struct Case {
        const char* name;
        QString text;
        bool rebuilt;
        QString firstChoice;
        int16_t firstKind, lastKind;
    };
    const Case cases[] = {
        {"cut after the first field", QString("0") + kEnd + "alt", false, "other", 9, 9},
        {"cut inside the masks", QString("-1") + kEnd + "2", true, "other", 9, 9},
        {"no field at all", QString("0"), false, "other", 9, 9},
        {"kind flag garbled and trailing fields",
         QString("0") + kEnd + "a" + kEnd + "b" + kEnd + "c" + kEnd + "i" + kEnd + "x" + kEnd + "j" + kEnd + "2.6" +
             kEnd + "more" + kEnd + "more" + kEnd,
         false, "a", 0, 3},
        {"flag with blanks", QString(" 0 ") + kEnd, false, "other", 9, 9},
        {"kind flags beyond 16 bits are bounded",
         QString("0") + kEnd + "a" + kEnd + "b" + kEnd + "c" + kEnd + "i" + kEnd + "1e30" + kEnd + "j" + kEnd +
             "-70000" + kEnd,
         false, "a", 32767, -32768},
    };
    for (const Case& c : cases) {
        Scramble();
        rebuilt = false;
        quMask = anMask = "kept";
        gap.trainText = c.text;
        ReadKeptText(ProgramStyles(), work.Choices, gap, true, rebuilt, quMask, anMask);
        EXPECT_EQ(rebuilt, c.rebuilt) << c.name;
        EXPECT_EQ(quMask, "") << c.name;
        EXPECT_EQ(work.Choices.TextPieces[3].text, c.firstChoice) << c.name;
        EXPECT_EQ(work.Choices.AnswerItems[2].answerLine, c.firstKind) << c.name << ": no number gives 0";
        EXPECT_EQ(work.Choices.AnswerItems[3].answerLine, c.lastKind) << c.name;
    }
}

class KeptExamWindow : public ExamModeWindow {};

TEST_F(KeptExamWindow, AnswersSurviveLeavingAndAnExamSavedHalfWay) {
    frmAbfrage& w = Show();
    QTest::keyClicks(w.rtfInput, "Freund");
    w.ExamNavigate(ExamNav::Next);
    EXPECT_EQ(lesson->UnitList[1].ScrollPos[2], -1) << "left before the solution was shown";
    EXPECT_EQ(lesson->UnitList[1].GapCount, 1);
    EXPECT_EQ(lesson->UnitList[1].FocusGap, lesson->UnitList[1].GapStart + 1);
    QTest::keyClicks(w.rtfInput, "Haus");

    // The lesson end keeps the task on display before the lesson is saved.
    w.PreserveData();
    lesson->UnitList[2] = lesson->CurEntry;
    QTemporaryDir dir;
    QString path = dir.filePath("Cicero_001.tru");
    ASSERT_TRUE(SaveUnit(*lesson, path, {CurrentSession(), CurrentSelection(), CurrentVocFile()}));

    // Another lesson runs in between and leaves its own records.
    w.Ending = true;
    StartLesson(3, 3, true);
    const QFileInfo file(path);
    ASSERT_TRUE(LoadUnit(*lesson, file.absolutePath() + "/", file.fileName(),
                         {CurrentSession(), CurrentSelection(), CurrentVocFile()}));
    lesson->UnitNew = false;
    lesson->UnitResumed = true;
    Show();
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLastPos), 2);
    EXPECT_EQ(w.rtfInput->Text().trimmed(), "Haus");
    w.ExamNavigate(ExamNav::Previous);
    EXPECT_EQ(w.rtfInput->Text().trimmed(), "Freund");
    EXPECT_FALSE(w.SolutionShown);
    // A new task after the resumed ones takes gap records behind theirs.
    w.ExamNavigate(ExamNav::Last);
    EXPECT_EQ(lesson->Gaps.Base, 2);
}

}  // namespace
