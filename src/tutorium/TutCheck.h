#pragma once
// The check of all Tutoriums of the signed-in user: every personal settings file
// (".tro") of the user's Training folder is read into option group 1 of the
// open file's options; each running Tutorium gets a row with its urgency and the
// tutor's remark for today. Option group 1 is left as it was found.
#include "tutorium/TutorCharacters.h"

#include <QString>
#include <cstdint>
#include <vector>

struct OptTable;
struct UserRec;

struct TutStatusEntry {
    QString LangFolder;
    QString FileName;    // without ".vt2"
    int16_t Status = 0;  // 0 nothing due, 1 a study day, 2 due today, 3 overdue
    QString Message;     // the remark with its header; "" without a chosen character
};

// The rows of the check: rows 1 .. Count of Rows (row 0 unused).
struct TutStatusTable {
    std::vector<TutStatusEntry> Rows = std::vector<TutStatusEntry>(1);
    int32_t Count = 0;
};

// The main window's blink timer follows the list: set by the main window when it
// is linked in; called with true when the list holds a row.
extern void (*gTutBlinkHook)(bool on);

// Rebuilds the table for today from the files of the user, read through fileOpts
// (the open file's options, which the Tutorium's computations read).
void CheckTuts(TutStatusTable& table, const UserRec& user, OptTable& fileOpts);
// The same for a given day number as today (tests).
void CheckTutsOn(TutStatusTable& table, const UserRec& user, OptTable& fileOpts, int32_t today);
// The code values of the Tutorium in option group 1 (fileOpts) for the day d, with
// the plan's day marks and targets (rows 1 .. days).
TutCodeValueTable CalcTutCodeValues(const OptTable& fileOpts, int32_t d, int32_t days,
                                    const std::vector<int16_t>& marks, const std::vector<int32_t>& targets);
// The row of the open file with a remark, or 0: language folder and name compared
// without regard to case.
int32_t FindTutStatus(const TutStatusTable& table, const QString& langFolder, const QString& fileName);
