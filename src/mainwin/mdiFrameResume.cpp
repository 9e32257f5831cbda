// Continuing a saved lesson from the main window: the menu command "Einzelne
// Lektion fortsetzen", the offer of the saved lessons when a file is opened, and
// ResumeUnit, which loads a lesson file and opens the training window of its type.
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "lesson/SavedUnits.h"
#include "lesson/frmContUnit.h"
#include "lesson/TrainAvail.h"
#include "mainwin/StatusLine.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/mdiFrame.h"
#include "media/Music.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "vocdb/FieldNames.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <algorithm>

namespace {

// The training window of a loaded lesson, "" when this build cannot run it.
QString ResumeWindow(const OptTable& lessonOpts, int16_t type) {
    if (!TrainTypeAvailable(type)) return QString();
    const bool exam = lessonOpts.Int(Opt_UnitMode) == 1 && type >= 3 && type <= 6;
    if (exam && !TrainModeAvailable(QLatin1String(kTrainModeExam))) return QString();
    return TrainWindowName(type);
}

// The number of entries the lesson was built from: the highest result row its items use.
int32_t LessonSelCount(const Lesson& lesson) {
    const int32_t n = std::min<int32_t>(lesson.Opts().Long(Opt_UnitCount), int32_t(lesson.UnitList.size()) - 1);
    int32_t most = 0;
    for (int32_t i = 1; i <= n; ++i) most = std::max(most, lesson.UnitList[size_t(i)].SelRow);
    return most;
}

// Loads the lesson file into the lesson and opens the lesson's entry recordset on
// the open file; returns the training window that continues it, "" when the lesson
// cannot be loaded or this build cannot run it (the recordset is closed then).
QString LoadResumedLesson(Lesson& lesson, const UnitFileState& state, const QString& folder, const QString& fileName) {
    lesson.Opts().SetLong(Opt_UnitCount, 0);
    lesson.ResultCount = 0;
    SetMouseBusy();
    QString window;
    try {
        if (LoadUnit(lesson, folder, fileName, state)) {
            window = ResumeWindow(lesson.Opts(), lesson.Opts().Int(Opt_TrainingType));
            if (!window.isEmpty()) {
                if (lesson.VocRs.IsOpen()) lesson.VocRs.Close();
                lesson.VocRs = state.file.Db.OpenTable(QStringLiteral("Voc"));
                lesson.VocRs.SetIndex(GetIdFieldName(QStringLiteral("Voc")));
            }
        }
    } catch (const RunTimeError&) {
        // The damaged file is reported below as a lesson that could not be loaded.
        window.clear();
    }
    SetMouseNormal();
    if (window.isEmpty() && lesson.VocRs.IsOpen()) lesson.VocRs.Close();
    return window;
}

// The loaded lesson continues from its file: the training window's first
// activation resumes it, and its first autosave check finds the interval passed.
void MarkLessonResumed(Lesson& lesson, const QString& path) {
    lesson.UnitNew = false;
    lesson.UnitResumed = true;
    lesson.UnitFile = path;
    lesson.AutoSaveDay = int32_t(TodayDayNumber()) - 2;
    lesson.AutoSaveSeconds = 0;
}

// The status line shows the resumed lesson's entries and its training type.
void ShowResumedLesson(Selection& selection, MainState& state, int32_t shown, int16_t type, bool isTut) {
    selection.shownCount = shown;
    state.StatusTrain = TrainName(type);
    state.StatusTut = isTut;
    UpdateStatusLine();
}

}  // namespace

void mdiFrame::mnuUnitContinue_Click() {
    // The saved lessons of the open file, counted up to two: none disables the
    // entry, one is resumed at once, more are offered for a choice. One that cannot
    // be loaded but whose head the list can show is offered there, where it can be
    // deleted; else it would fail the same way at every try.
    const QString pattern = SavedUnitPattern(state_.file.Opts().Str(Opt_FileId));
    const QStringList saved = SavedUnitFiles(state_.session.User.TrainingPath, pattern, 2);
    if (saved.isEmpty()) {
        mnuUnitContinue->setEnabled(false);
    } else if (saved.size() == 1) {
        SavedUnitInfo head;
        if (!ResumeUnit(state_.session.User.TrainingPath, saved.first(), false) &&
            ReadUnitHeader(state_.session.User.TrainingPath, saved.first(), head))
            OfferUnitContinue();
    } else {
        OfferUnitContinue();
    }
}

void mdiFrame::OfferUnitContinue() {
    if (state_.file.File.Name.isEmpty()) return;
    const QString folder = state_.session.User.TrainingPath;
    QString chosen = SavedUnitPattern(state_.file.Opts().Str(Opt_FileId));
    if (!SavedUnitFiles(folder, chosen, 1).isEmpty()) {
        if (FormAvailable("frmContUnit")) {
            frmContUnit& dialog = frmContUnit::Default();
            dialog.Folder = folder;
            dialog.Chosen = chosen;
            ShowFormByName("frmContUnit");
            chosen = dialog.Chosen;
            dialog.Chosen.clear();
        }
    }
    if (chosen.isEmpty() || chosen.contains(QLatin1Char('*'))) {
        DisableMissingCommands();
        return;
    }
    ResumeUnit(folder, chosen, false);
}

bool mdiFrame::ResumeUnit(const QString& folder, const QString& fileName, bool isTut) {
    MainSpy("ResumeUnit " + folder + fileName);
    if (CheckVocFileReady(state_.file)) return true;
    // The main window owns the lesson, the file, the selection and its own state,
    // and hands them on.
    Lesson& lesson = state_.lesson;
    OpenVocFile& file = state_.file;
    const QString window = LoadResumedLesson(lesson, {state_.session, state_.selection, file}, folder, fileName);
    if (window.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Die unterbrochene Lektion konnte nicht geladen werden!§xm5330§")), vbOKOnly);
        SetMenuStep(false, 3);
        return false;
    }
    lesson.Opts().SetBool(Opt_UnitIsTut, isTut);
    MarkLessonResumed(lesson, folder + fileName);
    file.MedNotFoundOff = false;
    const int16_t type = lesson.Opts().Int(Opt_TrainingType);
    Panel().SetAvail(type);
    ShowResumedLesson(state_.selection, state_.main, LessonSelCount(lesson), type, isTut);
    PlayMusic(type);
    ShowFormByName(window);
    return true;
}
