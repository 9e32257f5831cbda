// Wiring of Superlearning, the exam, kept answers and the relaxation break into
// the query window: their controls' events and the window's hooks.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "training/query/RelaxBreak.h"
#include "training/services/ProgressGrid.h"

#include <QPushButton>
#include <QTimer>

void frmAbfrage::InstallSuperExamHooks() {
    connect(tmrSuper, &QTimer::timeout, this, &frmAbfrage::tmrSuper_Timer, Qt::UniqueConnection);
    connect(tmrExam, &QTimer::timeout, this, &frmAbfrage::tmrExam_Timer, Qt::UniqueConnection);
    connect(cmdSuperRight, &QPushButton::clicked, this, &frmAbfrage::cmdSuperRight_Click, Qt::UniqueConnection);
    connect(cmdSuperWrong, &QPushButton::clicked, this, &frmAbfrage::cmdSuperWrong_Click, Qt::UniqueConnection);
    connect(cmdSuperLearned, &QPushButton::clicked, this, &frmAbfrage::cmdSuperLearned_Click, Qt::UniqueConnection);
    connect(cmdSuperPauseResume, &QPushButton::clicked, this, &frmAbfrage::cmdSuperPauseResume_Click,
            Qt::UniqueConnection);
    connect(cmdExamEval, &QPushButton::clicked, this, &frmAbfrage::cmdExamEval_Click, Qt::UniqueConnection);
    Relax();

    // Superlearning shows the solution and books through the second button set,
    // as if the learner pressed those buttons.
    auto press = [](QPushButton* frmAbfrage::*button) {
        if (frmAbfrage::Exists()) emit(frmAbfrage::Default().*button)->clicked(false);
    };
    Hooks.superShowSolution = [press] { press(&frmAbfrage::cmdSolve2); };
    Hooks.superBook = [press](int16_t judgement) {
        press(judgement == -1  ? &frmAbfrage::cmdWrong2
              : judgement == 2 ? &frmAbfrage::cmdLearned2
                               : &frmAbfrage::cmdRight2);
    };
    Hooks.superSchedule = [] {
        if (frmAbfrage::Exists()) frmAbfrage::Default().ScheduleSuper();
    };
    Hooks.superButtons = [] {
        if (frmAbfrage::Exists()) frmAbfrage::Default().ShowSuperButtons(true);
    };
    Hooks.restoreData = [] {
        if (frmAbfrage::Exists()) frmAbfrage::Default().RestoreData();
    };
    Hooks.superPause = [] {
        if (frmAbfrage::Exists()) frmAbfrage::Default().SuperPause();
    };
    Hooks.toDoExam = [](int32_t task, bool) {
        if (frmAbfrage::Exists()) frmAbfrage::Default().ToDoExam(task, false);
    };
    Hooks.preserveData = [] {
        if (frmAbfrage::Exists()) frmAbfrage::Default().PreserveData();
    };
    Hooks.relaxBreak = []() -> RelaxBreak* { return frmAbfrage::Exists() ? frmAbfrage::Default().Relax() : nullptr; };
    BookAfterBreak = [this](int16_t target, bool silent) { ToDo(target, silent, true); };
    Hooks.progressGrid = [](int32_t task) {
        if (frmAbfrage::Exists()) {
            frmAbfrage& w = frmAbfrage::Default();
            DrawProgressGrid(w.Unit, w.picBox, w.Grid, w.Unit.Opts().Long(Opt_UnitCount), task, true);
        }
    };
}
