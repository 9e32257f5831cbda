// The puzzle lesson's run: learning time, pause, automatic saving, the lesson
// file part and the end of the lesson.
#include "training/puzzle/frmCrossword.h"

#include "core/files/SeqFile.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainState.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "core/text/TimeStamps.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "lesson/frmPause.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "training/puzzle/PuzzleBoard.h"
#include "training/puzzle/PuzzleFile.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/query/QueryLessonEnd.h"
#include "training/query/QueryTiming.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "vocdb/PersonalData.h"

#include <QFrame>
#include <QListWidget>

#include <algorithm>
#include <cmath>

void frmCrossword::AddLessonTime() {
    const float seconds = GetLearnTime(lesson_.Clock, 60);
    lesson_.Opts().SetLong(Opt_UnitGameValue,
                           lesson_.Opts().Long(Opt_UnitGameValue) + int32_t(std::lround(seconds * 100)));
    StartLearnClock(lesson_.Clock, 0);
}

void frmCrossword::PauseTimers() {
    PauseLearnClock(lesson_.Clock);
    GetStampNow(PauseDay, PauseSeconds);
}

void frmCrossword::ResumeTimers() {
    int32_t day = 0;
    float seconds = 0;
    GetStampNow(day, seconds);
    if (std::abs(day - PauseDay) <= 1)
        ShiftLimitStart(lesson_.Opts(), int32_t(std::lround(CalcStampDiff(day, seconds, PauseDay, PauseSeconds))));
    ResumeLearnClock(lesson_.Clock);
}

void frmCrossword::Pause() {
    PauseTimers();
    ShowPauseDialog();
    ResumeTimers();
}

void frmCrossword::CheckAutoSave() {
    if (!session_.Opts.Bool(Opt_AutoSaveUnit)) return;
    const int32_t interval = std::max(session_.Opts.Int(Opt_AutoSaveUnitMin) * 60, 30);
    int32_t day = 0;
    float seconds = 0;
    GetStampNow(day, seconds);
    if (CalcStampDiff(day, seconds, lesson_.AutoSaveDay, lesson_.AutoSaveSeconds) >= float(interval)) AutoSave();
}

void frmCrossword::AutoSave() {
    ComputeRating(S(), lesson_.Opts(), TrainType());
    QString path = lesson_.UnitFile;
    SaveUnit(lesson_, path, {session_, selection_, file_});
    lesson_.UnitFile = path;
    if (lesson_.Opts().Bool(Opt_UnitIsTut) && gSaveTutoriumHook) gSaveTutoriumHook();
    SaveFi(file_);
    GetStampNow(lesson_.AutoSaveDay, lesson_.AutoSaveSeconds);
}

bool frmCrossword::SaveUnitCrwd(SeqWriter& out) {
    try {
        WritePuzzlePart(out, S());
        return true;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmCrossword.SaveUnitCrwd"), QString());
        return false;
    }
}

bool frmCrossword::LoadUnitCrwd(SeqReader& in, int32_t maxCount) {
    try {
        ReadPuzzlePart(in, S(), lesson_.Opts(), maxCount);
        Generated = true;
        Activated = false;
        SideCount.fill(0);
        return true;
    } catch (const RunTimeError& e) {
        // A damaged part leaves no half-read puzzle to play.
        Generated = false;
        ReportError(0, e.number(), QStringLiteral("frmCrossword.LoadUnitCrwd"), QString());
        return false;
    }
}

void frmCrossword::mnuCancel_Click() {
    if (Ending) return;
    if (f3dCalculating->isVisible()) {
        CalcState = QStringLiteral("CancelIt");
        return;
    }
    if (f3dCreate->isVisible()) {
        // Back to the lesson settings.
        Activated = false;
        ShowPuzzleMenus(false);
        HideFormTracked(this);
        if (mainState_.Closing) {
            RunMainCommand(QStringLiteral("mnuExit"));
            return;
        }
        MainShowMenu(4, 4);
        return;
    }
    EndLesson();
}

void frmCrossword::EndLesson() {
    if (Ending) return;
    try {
        AddLessonTime();
        const bool search = IsSearch();
        const bool unfinished = search ? lstToFind->count() > 0 : CrosswordUnfinished(S());
        bool keep = false;
        if (unfinished) {
            if (mainState_.NavRequest == QLatin1String("CorrectEntry")) {
                keep = true;
            } else {
                const int answer = AskSaveUnit(lesson_.Opts());
                if (answer == vbCancel) {
                    mainState_.NavRequest.clear();
                    mainState_.Closing = false;
                    return;
                }
                keep = answer == vbYes;
            }
        }
        if (keep) {
            ComputeRating(S(), lesson_.Opts(), TrainType());
            QString path = lesson_.UnitFile;
            if (!SaveUnit(lesson_, path, {session_, selection_, file_})) {
                // Not written: the learner is told and the puzzle goes on, so
                // nothing of it is lost.
                if (path.isEmpty()) ShowUnitNotKept(file_, lesson_.Opts());
                mainState_.NavRequest.clear();
                mainState_.Closing = false;
                return;
            }
            lesson_.UnitFile = path;
            if (lesson_.Opts().Bool(Opt_UnitIsTut) && gSaveTutoriumHook) gSaveTutoriumHook();
            SaveFi(file_);
            GetStampNow(lesson_.AutoSaveDay, lesson_.AutoSaveSeconds);
        }
        Ending = true;
        if (keep) {
            if (mainState_.NavRequest == QLatin1String("CorrectEntry")) {
                mainState_.CorrectUnitPath = lesson_.UnitFile;
                mainState_.CorrectUnitIsTut = lesson_.Opts().Bool(Opt_UnitIsTut);
            }
        } else {
            QStringList found;
            for (int i = 0; i < lstFound->count(); ++i) found << ListItemCodes(lstFound->item(i));
            if (search) SearchEndStats(S(), lesson_, found);
            else CrossEndStats(S(), lesson_);
            KillUnitFile(lesson_);
        }
        SaveCrwdOptions();
        PauseLearnClock(lesson_.Clock);
        Activated = false;
        Generated = false;
        // The window is used again for the next lesson: no clue of this one stays.
        S().PanelWord.fill(0);
        for (PictureBox* panel : picText) panel->Cls();
        ShowPuzzleMenus(false);
        unloading_ = true;
        HideFormTracked(this);
        unloading_ = false;
        Ending = false;
        if (mainState_.Closing) {
            RunMainCommand(QStringLiteral("mnuExit"));
            return;
        }
        if (mainState_.NavRequest == QLatin1String("CorrectEntry")) {
            RunMainCommand(QStringLiteral("mnuEditVoc"));
            return;
        }
        if (!keep) {
            if (lesson_.Opts().Long(Opt_UnitLearned) != 0 && gShowEvaluation) {
                gShowEvaluation();
                return;
            }
            lesson_.Opts().SetLong(Opt_UnitGameValue, 0);
            if (lesson_.Opts().Bool(Opt_UnitIsTut) && gSaveTutoriumHook) gSaveTutoriumHook();
            else SaveFi(file_);
        }
        MainShowMenu(3, 3);
    } catch (const RunTimeError& e) {
        Ending = false;
        ReportError(0, e.number(), QStringLiteral("frmCrossword.mnuCancel_Click"), QString());
    }
}
