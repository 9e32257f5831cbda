// A type-3 lesson with the shipped lesson defaults on the conjugation entry of the
// Latin sample: typed, multiple-choice and cross-off gaps in one entry, each
// answered in the query window, judged and booked.
#include "QueryWindowSetup.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "lesson/LessonFixture.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ShortInfo.h"
#include "lesson/UnitSettings.h"
#include "lesson/UnitStart.h"
#include "mainwin/mdiFrame.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "training/query/ChoiceKeys.h"
#include "training/query/QueryBooking.h"
#include "training/query/QueryJudge.h"
#include "training/query/frmAbfrage.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>

namespace {

class DefaultGapLesson : public LessonFixture {
protected:
    void SetUp() override {
        LessonFixture::SetUp();
        LoadQueryOptions(prg_);
        // The shipped lesson defaults (the program folder is a copy of the shipped one).
        LoadProgramTable(LoadTrain, &ProgramTables::Train);
    }
    void TearDown() override {
        CloseQueryWindows();
        LessonFixture::TearDown();
    }
};

TEST_F(DefaultGapLesson, TypedChoiceAndCrossOffGapsAreJudgedAndBooked) {
    AddSelected("sum, esse, fui\r\n" +
                    Words("<lin>sum, esse, fui</lin>",
                          "<lin><sep><par></sep><gap>esse</gap>: <gap>sum</gap>, <gap>es</gap>, <gap>est</gap>, "
                          "<gap>sumus</gap>, <gap>estis</gap>, <gap>sunt</gap></lin>"),
                "sein\r\n" + Words("<lin>sein</lin>",
                                   "<lin><sep><par></sep>sein: ich bin, du bist, er ist, wir sind, ihr seid, "
                                   "sie sind</lin>"));
    f.SetupTexts[0] = Program().Tables.Train.Texts[0];
    f.SetupTexts[size_t(SetupTextNo(3, 1))] = Program().Tables.Train.Texts[size_t(SetupTextNo(3, 1))];
    f.TrainType = kTrainingQuery;
    f.UnitContent = 1;
    OptToForm(f, lesson->Opts(), false, lesson->TutLessonSys);
    f.UnitContent = 1;
    f.PartAvail = {true, true};
    f.chkModusUse = {false, true};
    f.cmdDirecTag = {QStringLiteral("1123"), QStringLiteral("1123")};
    ASSERT_EQ(PrepareLessonStart(*lesson, f, StartState()).outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_GapPercMC), 25);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_GapPercCross), 25);
    EXPECT_NE(CurrentLesson().Opts().Int(Opt_AltMisGen), 0);
    ASSERT_GE(CurrentLesson().Opts().Long(Opt_UnitCount), 1);

    frmAbfrage& w = ShowQueryWindow();

    ASSERT_EQ(lesson->Gaps.Count, 7);
    int kinds[4] = {};
    for (int32_t g = lesson->Gaps.Base + 1; g <= lesson->Gaps.Base + lesson->Gaps.Count; ++g)
        ++kinds[std::clamp<int>(lesson->Gaps.Recs[size_t(g)].state, 0, 3)];
    EXPECT_EQ(kinds[1], 3);
    EXPECT_EQ(kinds[2], 2);
    EXPECT_EQ(kinds[3], 2);
    EXPECT_FALSE(w.picText[3]->isHidden());

    // Every gap answered right: typed, chosen by its key letter, clicked in the cross-off list.
    for (int32_t g = lesson->Gaps.Base + 1; g <= lesson->Gaps.Base + lesson->Gaps.Count; ++g) {
        GapRec& gap = lesson->Gaps.Recs[size_t(g)];
        w.FillInFocus(g);
        ASSERT_EQ(lesson->FocusGap, g);
        const QString solution = GapSolutionText(gap);
        if (gap.state == 1) {
            w.rtfInput->setText(QString(solution).remove(QRegularExpression("<[^>]*>")));
            continue;
        }
        int32_t k = 0;
        for (int32_t r = gap.firstPiece; r <= gap.lastPiece; ++r)
            if (w.Work.Choices.TextPieces[size_t(r)].text == solution) k = r - gap.firstPiece + 1;
        ASSERT_GE(k, 1) << solution.toStdString();
        if (gap.state == 2) {
            ASSERT_TRUE(w.Hooks.chooseByKey(ChoiceKeyLetters()[k - 1]));
        } else {
            const GapBoxRec* box = nullptr;
            for (const GapBoxRec& b : w.Work.SlotLayouts[4].GapBoxes)
                if (b.GapNo == k && !box) box = &b;
            ASSERT_NE(box, nullptr);
            const QPointF at((box->Left + box->Right) / 2.0, (box->Top + box->Bottom) / 2.0);
            for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent e(t, at, w.picText[3]->mapToGlobal(at), Qt::LeftButton,
                              t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(w.picText[3], &e);
            }
        }
        EXPECT_EQ(GapTypedText(gap), solution);
    }
    w.FillInFocus(0);  // keeps the last typed answer

    // The solution button's judgement of an entry with gaps, then the booking.
    QueryLesson q;
    q.WindowMode = w.WindowMode;
    q.LineCount = w.Parsed[1].LineCount;
    q.WordLineCount = w.Parsed[1].WordLineCount;
    q.LineKinds.assign(size_t(q.LineCount) + 1, 0);
    for (int32_t i = 1; i <= q.LineCount; ++i) q.LineKinds[size_t(i)] = int16_t(w.Parsed[1].Lines[size_t(i)].Kind);
    for (int32_t g = lesson->Gaps.Base + 1; g <= lesson->Gaps.Base + lesson->Gaps.Count; ++g) {
        GapFinished(lesson->Gaps.Recs[size_t(g)]) = true;
        FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, lesson->Gaps, w.Work.Choices, g,
                   false);
        EXPECT_EQ(GapResult(lesson->Gaps.Recs[size_t(g)]), 1)
            << "gap " << g - lesson->Gaps.Base << " kind " << lesson->Gaps.Recs[size_t(g)].state;
        EXPECT_EQ(lesson->Gaps.Recs[size_t(g)].result, 100);
    }
    CalcTMFate(CurrentSession().Opts, q, lesson->Gaps, true);
    EXPECT_EQ(q.EntryJudgement, 1);
    const int16_t before = lesson->UnitList[1].Box;
    ToDo(*lesson, q, lesson->Gaps, SysChangeFactors(), CurrentSession().Opts, -1, false, false, BookingHooks());
    EXPECT_GT(lesson->UnitList[1].Box, std::max<int16_t>(before, 0));
    EXPECT_GT(CurrentLesson().Opts().Long(Opt_UnitPoints), 0);
}

}  // namespace
