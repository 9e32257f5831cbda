#pragma once
// A query window offscreen inside the main window on a vocabulary file of five
// Latin entries, on the held lesson clock, for Superlearning, exams and breaks.
#include "QueryWindowSetup.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/text/Random.h"
#include "core/window/ShortInfo.h"
#include "mainwin/mdiFrame.h"
#include "media/Sound.h"
#include "render/RunRec.h"
#include "training/query/QueryOptions.h"
#include "training/query/RelaxBreak.h"
#include "training/query/frmAbfrage.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocSchema.h"
#include "support/TestLesson.h"

#include <QApplication>
#include <QTimer>

class QueryModeWindow : public VocFileFixture {
protected:
    TestLesson lesson;
    static constexpr int32_t kEntries = 5;
    static constexpr int32_t kDay = 46000;

    void SetUp() override {
        VocFileFixture::SetUp();
        LoadQueryOptions(prg_);
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
        SoundSeam::SetTestMode(true);
        SoundSeam::Clear();
        MakeOpenFile();
        WriteEntries(*lesson, LatinEntries(kEntries));
        HoldLessonClock(kDay, 36000);
        Randomize(11);
    }
    void TearDown() override {
        if (frmAbfrage::Exists()) {
            frmAbfrage& w = frmAbfrage::Default();
            w.tmrSuper->stop();
            w.tmrExam->stop();
            w.Relax()->tmrBreak.stop();
            w.BookAfterBreak = nullptr;
        }
        CloseQueryWindows();
        ReleaseLessonClock();
        SoundSeam::SetTestMode(false);
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        VocFileFixture::TearDown();
    }

    // A new lesson of n entries of the given type; a five-box system whose
    // boxes lead right to the next box and wrong to box 1, nothing queued again.
    void StartLesson(int16_t type, int32_t n = kEntries, bool exam = false) {
        GroupReset(CurrentLesson().Opts(), 2);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, type);
        CurrentLesson().Opts().SetInt(Opt_UnitMode, exam ? 1 : 0);
        CurrentLesson().Opts().SetBool(Opt_UnitIsTest, exam);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, n);
        CurrentLesson().Opts().SetLong(Opt_UnitCount2, n);
        lesson->UnitList.assign(size_t(n) + 11, gEmptyEntry);
        GrowUnitQueue(*lesson, 50);
        std::fill(lesson->UnitQueue.begin(), lesson->UnitQueue.end(), 0);
        for (int32_t i = 1; i <= n; ++i) {
            UnitEntry& e = lesson->UnitList[size_t(i)];
            e.VocNr = i;
            e.PartKind = 1;
            e.QuWordMask = "3";
            e.AnWordMask = "3";
        }
        SysRec s;
        s.BoxCount = 5;
        for (int b = 1; b <= 5; ++b) {
            s.RightTarget[b] = int16_t(b + 1);
            s.WrongTarget[b] = 1;
        }
        lesson->UnitSys[0] = s;
        for (auto& row : lesson->BoxCount) row.fill(0);
        lesson->Gaps.Recs.assign(1, GapRec{});
        lesson->GapUsed = lesson->Gaps.Base = lesson->Gaps.Count = 0;
        lesson->UnitNew = true;
        lesson->UnitResumed = false;
    }
    // Shows the window the way the lesson start does, inside the main window.
    static frmAbfrage& Show() {
        ShowMainWindow();
        frmAbfrage& w = frmAbfrage::Default();
        w.InstallSuperExamHooks();
        return ShowInMainWindow(w);
    }
};

// An exam of three typed tasks, standing on its first task.
class ExamModeWindow : public QueryModeWindow {
protected:
    void SetUp() override {
        QueryModeWindow::SetUp();
        CurrentSession().Opts.SetBool(Opt_InputOn, true);
        StartLesson(3, 3, true);
        CurrentLesson().Opts().SetLong(Opt_UnitExamPos, 1);
    }
};
