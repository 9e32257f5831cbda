// The end of a query lesson (the cancel command that every way out of the window
// takes), the pause, the command-bar switches, and the hooks through which the
// window's other parts reach the lesson.
#include "training/query/frmAbfrage.h"

#include "core/files/PathHelpers.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ColorProps.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/SysColors.h"
#include "core/window/frmTest.h"
#include "lesson/frmPause.h"
#include "media/Music.h"
#include "media/frmMedShow.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/media/MMControl.h"
#include "platform/richtext/RichTextBox.h"
#include "render/draw/DrawVocText.h"
#include "training/query/QueryLessonEnd.h"
#include "training/query/QueryOptions.h"
#include "training/query/QueryTiming.h"
#include "training/query/RelaxBreak.h"
#include "training/query/frmBreak.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <exception>

namespace {

// A step of the cancel command: a failure is noted silently and the next step follows.
template <typename F>
void Step(F&& f) {
    try {
        f();
    } catch (const RunTimeError& e) {
        ReportError(2, e.number(), QStringLiteral("frmAbfrage.mnuCancel_Click"), QString());
    } catch (const std::exception&) {
        ReportError(2, 0, QStringLiteral("frmAbfrage.mnuCancel_Click"), QString());
    }
}

void BackToSelection() { MainShowMenu(3, 3); }

}  // namespace

void frmAbfrage::RegisterLessonHooks() {
    Hooks.lessonEnd = [this] { LessonEnd(); };
    Hooks.countUnSolved = [this] { CountUnSolved(); };
    Hooks.showPercent = [this](bool show, int16_t, int16_t) {
        ShowRating = show;
        ShowPercent();
    };
    Hooks.showSpellCheck = [this](int32_t) {
        // A finished gap gets the focus: its grading is shown again.
        LastCheckedText.clear();
        ShowSpellCheck();
    };
    Hooks.bookDeleted = [this] { BookDeleted(); };
    Hooks.checkAutoSave = [this] { CheckAutoSave(Unit, {Sess, Sel, File}); };
}

void frmAbfrage::LessonEnd() {
    if (Ending && !EntryShown && isHidden()) return;
    const bool exam = Unit.Opts().Int(Opt_UnitMode) == 1;
    const bool examOpen = exam && Unit.Opts().Bool(Opt_UnitIsTest);
    // 1. An exam keeps the answers of the entry on display.
    if (examOpen) {
        Step([&] {
            if (Hooks.preserveData) Hooks.preserveData();
            const int32_t pos = Unit.Opts().Long(Opt_UnitLastPos);
            if (pos >= 1 && size_t(pos) < Unit.UnitList.size()) Unit.UnitList[size_t(pos)] = Unit.CurEntry;
        });
    }
    // 2. Kept for later, or not; the learner may go on.
    KeepUnit keep = KeepUnit::DontKeep;
    Step([&] { keep = DecideKeepUnit(Unit, Main, File); });
    if (keep == KeepUnit::GoOn) {
        Main.NavRequest.clear();
        Main.Closing = false;
        return;
    }
    const bool kept = keep == KeepUnit::Keep;
    // 3. The adapted learning system.
    Step([this] { SaveAdaptedSys(Unit, Sess.Opts, Systems); });
    // 4. Everything stops.
    Step([&] {
        SetMouseBusy();
        EntryShown = false;
        Ending = true;
        frmTest& media = frmTest::Default();
        if (media.mmcMed) media.mmcMed->Command(QStringLiteral("Close"));
        if (media.mmcAvi) media.mmcAvi->Command(QStringLiteral("Close"));
    });
    // 5. The window is emptied and its timers stop.
    Step([&] {
        for (int i : {0, 1, 3, 4}) picText[size_t(i)]->Cls();
        picBox->Cls();
        rtfInput->hide();
        rtfInput->setText(QString());
        frmTest::Default().tmrMedia->stop();
        tmrExam->stop();
        tmrSuper->stop();
        if (RelaxBreak* relax = Relax()) relax->tmrBreak.stop();
        const int32_t face = MapSysColor(kSysButtonFace, false);
        SetColorProp(cmdRight, ColorProp::BackColor, face);
        SetColorProp(cmdWrong, ColorProp::BackColor, face);
    });
    // 6. The break and media windows go; the training recordset closes.
    Step([this] {
        if (frmBreak::Exists() && frmBreak::Default().isVisible()) HideFormTracked(&frmBreak::Default());
        if (frmMedShow::Exists() && frmMedShow::Default().isVisible()) HideFormTracked(&frmMedShow::Default());
        QApplication::processEvents();
        if (Unit.VocRs.IsOpen()) Unit.VocRs.Close();
    });
    // 7. The lesson file is written, or it goes.
    if (kept) {
        Step([this] {
            AutoSave(Unit, {Sess, Sel, File});
            File.Opts().SetInt(Opt_FiVal, int16_t(File.Opts().Int(Opt_FiVal) & ~2));
        });
    } else {
        Step([this] { KillUnitFile(Unit); });
    }
    // 8. The window goes; the program ends when the main window is closing.
    Step([&] {
        unloading_ = true;
        HideFormTracked(this);
        unloading_ = false;
    });
    SetMouseNormal();
    if (Main.Closing) {
        Step([] { ExitProgram(); });
        return;
    }
    // Otherwise the window is unloaded once the steps below are done.
    struct UnloadAtEnd {
        frmAbfrage* w;
        ~UnloadAtEnd() { w->Unload(); }
    } unloadAtEnd{this};
    Step([] { PlayMusic(-2); });
    // 9. A kept lesson: back to the selection, or to the editor for a correction.
    if (kept) {
        Step([this] {
            if (!MainWindow()) return;
            if (Main.NavRequest == QLatin1String("CorrectEntry")) RunMainCommand(QStringLiteral("mnuEditVoc"));
            else BackToSelection();
        });
        return;
    }
    // 10. An evaluated exam: the exam values become the results.
    if (exam && !Unit.Opts().Bool(Opt_UnitIsTest)) Step([this] { ConvertExamResults(Unit); });
    // 11. Nothing learned: nothing to evaluate.
    if (Unit.Opts().Long(Opt_UnitLearned) == 0 || !gShowEvaluation) {
        Step([this] {
            Unit.Opts().SetLong(Opt_UnitGameValue, 0);
            if (Unit.Opts().Bool(Opt_UnitIsTut) && gSaveTutoriumHook) gSaveTutoriumHook();
            else SaveFi(File);
        });
        Step([] { BackToSelection(); });
        return;
    }
    // 12. Superlearning counts its points from the answer time.
    if (Unit.Opts().Int(Opt_TrainingType) == kTrainingSuper) Step([this] { SetSuperPoints(Unit); });
    // 13. The evaluation books the lesson.
    Step([] { gShowEvaluation(); });
}

void frmAbfrage::Pause() {
    if (Ending || isHidden()) return;
    PauseTimers();
    ShowPauseDialog();
    ResumeTimers();
}

void frmAbfrage::PauseTimers() {
    RelaxBreak* relax = Relax();
    PauseState.timers = {relax ? &relax->tmrBreak : nullptr, tmrExam, tmrSuper};
    ::PauseTimers(PauseState, Unit.Clock);
}

void frmAbfrage::ResumeTimers() {
    std::vector<StampRef> stamps;
    if (WindowMode == 2)
        for (size_t k = 0; k < SuperStampDay.size(); ++k) stamps.push_back({&SuperStampDay[k], &SuperStampSeconds[k]});
    ::ResumeTimers(PauseState, Unit, Relax(), &Lesson.Keys, stamps);
}

void frmAbfrage::SwitchInputOn() {
    if (Work.DrawBusy || Ending) return;
    Sess.Opts.SetBool(Opt_InputOn, !Sess.Opts.Bool(Opt_InputOn));
    SaveOptTrain(Sess.Opts, true);
    SetCmdBarAndMode();
    RestorePictures();
}

void frmAbfrage::SwitchBoxStat() {
    if (Work.DrawBusy || Ending) return;
    const bool v = !(Sess.Opts.Bool(Opt_ShowBox) || Sess.Opts.Bool(Opt_ShowStat));
    Sess.Opts.SetBool(Opt_ShowBox, v);
    Sess.Opts.SetBool(Opt_ShowStat, v);
    SaveOptTrain(Sess.Opts, true);
    RestorePictures();
}
