#pragma once
// The lesson start: the settings of the lesson settings window become the options
// of the running lesson (option group 2), the selected entries the result list,
// the lesson list is built, the lesson file named, and the window of the training
// type is chosen. The window (frmUnit) shows what the outcome asks for.
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "lesson/UnitForm.h"

#include "core/settings/SysRec.h"

#include <array>
#include <cstdint>

struct Lesson;
struct MainState;
struct Session;
struct OpenVocFile;

enum class StartOutcome {
    Failed,          // a run-time failure, reported
    Refused,         // the type, mode or learning system cannot start, or Memo has too many cards
    NoSelection,     // nothing selected: the window goes back to the selection
    NothingToLearn,  // the settings find nothing to learn: the window stays
    OpenWindow,      // open the training window named
};

struct StartResult {
    StartOutcome outcome = StartOutcome::Failed;
    QString window;  // the training window to open
};

// True when learning system no (1..count) can run a lesson: 1 to 16 boxes, every
// arrow into a box 1 .. n + 1.
bool IsSysUsable(const SysTables& systems, int16_t no);
// IsSysRecUsable makes the same check on a system record (core/settings/SysRec.h).
// The system of the chosen list row (a learning system of systems) becomes the
// lesson's learning system (option 22003, lesson.UnitSys[0]) and the editor's
// selected one (edit); the box counts of the lesson and the cards the chart drew of
// them are cleared. A damaged system is refused with a message: false.
bool SetLearnSysOpt(Lesson& lesson, const SysTables& systems, UnitForm& f, SysEditState& edit, SysChartState& chart);

// What a lesson start changes besides the lesson, held by its window: the system
// editor's choice and the box chart (SetLearnSysOpt), the status line's training
// name and Tutorium mark, the open file, whose entries it reads and whose
// missing-media warning it turns back on and whose options keep the started
// settings for the learner, and the session: its learning systems, its training
// options (whether the entries are shuffled) and the learner, whose record keeps
// the started settings and whose Training folder takes the lesson file. The
// options of the lesson and its setup are the lesson's own (Lesson::Opts).
struct LessonStartState {
    SysEditState& edit;
    SysChartState& chart;
    MainState& main;
    OpenVocFile& file;
    Session& session;
};
// The whole start up to the opening of the training window: builds the lesson's
// tables and opens its entry recordset; state.edit takes the chosen learning system.
StartResult PrepareLessonStart(Lesson& lesson, UnitForm& f, const LessonStartState& state);
// The message of a start that found nothing to learn, for the window's settings.
QString NothingToLearnReason(const UnitForm& f);
