// The exam of the query window: moving between the tasks, the evaluation by
// "Auswerten" or when the time limit runs out, and the progress grid.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "render/RunRec.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "lesson/InfoPanel.h"
#include "media/PlayMed.h"
#include "media/Sound.h"
#include "platform/Dialogs.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/richtext/RichTextBox.h"
#include "training/evaluate/frmExamResult.h"
#include "training/query/ExamTasks.h"
#include "training/services/ExamClock.h"
#include "training/services/Lesson.h"
#include "training/services/ProgressGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {
bool ExamMode(const Lesson& lesson) { return lesson.Opts().Int(Opt_UnitMode) == 1; }
}  // namespace

void frmAbfrage::cmdExamEval_Click() {
    if (!ExamMode(Unit)) return;
    if (Unit.Opts().Bool(Opt_UnitIsTest)) {
        const int answer = MsgBox(QStringLiteral("Sind Sie sicher, dass Sie mit dem Ausfüllen des Tests fertig sind "
                                                 "und den Test auswerten lassen möchten?"),
                                  vbYesNoCancel + vbDefaultButton2, QString());
        if (answer != vbYes) return;
    }
    int32_t task = Unit.Opts().Long(Opt_UnitLastPos);
    ToDoExam(task, true);
}

void frmAbfrage::tmrExam_Timer() {
    if (Ending) return;
    // Superlearning shows its estimated remaining time only.
    if (WindowMode == 2) {
        ShowExamClock(Unit, Sess.Opts, this, ClockRows);
        return;
    }
    if (ShowExamClock(Unit, Sess.Opts, this, ClockRows)) cmdExamEval_Click();
}

void frmAbfrage::ToDoExam(int32_t& task, bool evaluate) {
    if (Ending) return;
    try {
        if (Unit.Opts().Bool(Opt_UnitIsTest)) TimeAdd(Unit, Lesson.Keys.time);
        const int32_t count = Unit.Opts().Long(Opt_UnitCount);
        if (task < 1 || task > count || task >= int32_t(Unit.UnitList.size())) {
            Sound(1);
            SetFocusSafe(rtfInput);
            return;
        }
        PreserveData();
        const int32_t current = Unit.Opts().Long(Opt_UnitLastPos);
        if (current >= 1 && current < int32_t(Unit.UnitList.size())) Unit.UnitList[size_t(current)] = Unit.CurEntry;
        ShowUnitProgress(Unit, 0, lblInfo[size_t(InfoRowDone)]);

        if (evaluate) {
            Unit.Opts().SetBool(Opt_UnitIsTest, false);
            DrawProgressGrid(Unit, picBox, Grid, count, current, true);
            ShowUnitProgress(Unit, 0, lblInfo[size_t(InfoRowDone)]);
            cmdExamEval->hide();
            EvaluateExam(Unit);
            ShowExamResult();
            if (Ending) return;
            Positions();
            SetModeCaptions(true);
        }

        // The task on display is cleared as at the end of a booking.
        for (int pic : {1, 3, 4}) {
            picText[size_t(pic)]->Cls();
            if (QScrollBar* bar = vsbText[size_t(pic)]) {
                ++EventGuard;
                bar->hide();
                bar->setValue(0);
                --EventGuard;
            }
        }
        if (InfoRowRating > 0) SetTag(lblInfo[size_t(InfoRowRating)], QString());
        if (!AnswerBoxAtHome()) rtfInput->hide();
        rtfInput->clear();
        rtfInput->repaint();
        picAvi->hide();
        imgBitmap->hide();
        rtfDisplay->hide();
        ClearMedShow();
        if (Hooks.showPercent) Hooks.showPercent(false, -1, -1);

        Unit.Opts().SetLong(Opt_UnitExamPos, task);
        AskNextVoc();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.ToDoExam"), QString());
    }
}

void frmAbfrage::ExamNavigate(ExamNav nav) {
    if (!ExamMode(Unit)) return;
    int32_t task = ExamNavTarget(Unit, nav, Unit.Opts().Long(Opt_UnitLastPos));
    ToDoExam(task, false);
}

void frmAbfrage::ExamGridClick(double x, double y) {
    if (!ExamMode(Unit)) return;
    int32_t task = HitProgressGrid(Grid, int32_t(std::nearbyint(x)), int32_t(std::nearbyint(y)));
    ToDoExam(task, false);
}
