#pragma once
// The running lesson as one object: the lesson list and its current entry, the
// query queue, the text-box slots of the training windows, the selected entries
// with their results, the gap table and the exam's bookkeeping of it, the
// matching window's item and link tables, the box counts, the lesson file's path,
// the recordset of the entries, the systems whose box rules it follows, the flags
// of the lesson's start, the exam's result and the learning clock. Every table
// holds row 0, an empty record that no lesson uses; rows count from 1. Only one
// lesson runs at a time and the next lesson overwrites the tables. A training
// window holds the lesson it is handed when it is made, and the code below the
// windows takes it as a parameter; the places that make a window or start a
// lesson, and the windows not handed it yet, fetch the program's lesson through
// CurrentLesson().
#include "core/settings/OptTable.h"
#include "core/settings/SysRec.h"
#include "platform/db/DbRecordset.h"
#include "render/RunRec.h"
#include "training/services/LearnClock.h"
#include "training/services/LessonRecords.h"
#include "training/services/UnitFileParts.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct Lesson {
    std::vector<UnitEntry> UnitList = std::vector<UnitEntry>(1);  // rows 1..Opt_UnitCount
    UnitEntry CurEntry;                                           // copy of the row being asked
    // Slots 1..Opt_UnitQueueLen: rows of UnitList or 0.
    std::vector<int32_t> UnitQueue = std::vector<int32_t>(1, 0);
    std::array<TextBoxRec, kTextBoxSlots> TextBoxes;
    std::vector<ResultRec> Results = std::vector<ResultRec>(1);  // rows 1..ResultCount
    int32_t ResultCount = 0;
    // The gap records of the entry on display in the query window; the exam keeps
    // the gaps of every visited entry one after the other, and the lesson file
    // saves them. GapUsed is the highest index in use; FocusGap the gap with the
    // input focus (0 none). The table starts empty; GrowGapTable grows it.
    GapTable Gaps;
    int32_t GapUsed = 0;
    int16_t FocusGap = 0;
    std::vector<ConItemRec> ConItems = std::vector<ConItemRec>(1);
    int32_t ConItemCount = 0;
    int32_t ConItemPos = 0;
    std::vector<ConLinkRec> ConLinks = std::vector<ConLinkRec>(1);
    int32_t ConLinkCount = 0;
    // The matching window's view mode, kept in the lesson file of training type 1.
    int16_t ViewShowMode = 0;
    // Full path of the lesson's file; "" when there is none.
    QString UnitFile;
    // The systems in use: [0] the learning system of the lesson, [1] the tutor system
    // of the Tutorium being set up or run. The box rules read these.
    std::array<SysRec, 2> UnitSys;
    // Box counts of the lesson: row 0 the lesson's learning system (UnitSys[0]), row
    // 1 the tutor system; box 0 the stock, 1..n the query boxes, n + 1 the learned box.
    std::array<std::array<int32_t, kBoxCountBoxes>, 2> BoxCount{};
    std::array<std::array<int32_t, kBoxCountBoxes>, 2> BoxCount2{};
    // The table recordset on table Voc (key index "Nr") through which the training
    // windows seek the lesson's entries; open while the lesson runs.
    DbRecordset VocRs;
    // A newly built lesson starts (not a resumed one).
    bool UnitNew = false;
    bool UnitResumed = false;
    // Stamp of the last automatic save of the lesson.
    int32_t AutoSaveDay = 0;
    float AutoSaveSeconds = 0;
    // The result of the last evaluated exam in per cent (query or matching window),
    // shown by the exam result window.
    int32_t ExamPercent = 0;
    // The learning system (a number of the user's systems of kind 0) that the
    // Tutorium proposes for the lesson it composed; the lesson settings preselect it
    // for a Tutorium lesson.
    int32_t TutLessonSys = 0;
    // The tester asked to skip the training ("Überspringen").
    bool SkipRequest = false;
    // Set when MakeAnswerParts has built the answer field of the current entry; the
    // training window clears it for every new entry.
    bool PartsRebuilt = false;
    // How long the learner has been looking at the current question.
    LearnClock Clock;
    // How the lesson file writes and reads the parts the game windows and the
    // Tutorium own; the program sets them once at start.
    UnitFileParts FileParts;

    // The lesson's option groups: 2 (the state of the running lesson), 5 and 6 (its
    // setup) and 10 (the defaults of group 5).
    OptTable& Opts() { return opts_; }
    const OptTable& Opts() const { return opts_; }

private:
    OptTable opts_{2, 5, 6, 10};
};

// The lesson of this instance of the program, for the windows that are not yet
// handed it.
Lesson& CurrentLesson();

// Grow a table of the lesson to hold rows 0..n when its capacity is below n,
// keeping every row; new rows are empty records. They never shrink a table.
void GrowUnitList(Lesson& lesson, int32_t n);
void GrowUnitQueue(Lesson& lesson, int32_t n);
void GrowUnitVocs(Lesson& lesson, int32_t n);
void GrowTaskTable(Lesson& lesson, int32_t n);
void GrowLinkTable(Lesson& lesson, int32_t n);
// The highest row the table holds.
int32_t UnitListCapacity(const Lesson& lesson);
int32_t UnitQueueCapacity(const Lesson& lesson);
int32_t ResultsCapacity(const Lesson& lesson);

// Deletes the lesson's save file (UnitFile) when one is set.
void KillUnitFile(const Lesson& lesson);
