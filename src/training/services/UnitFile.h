#pragma once
// The lesson file: an unfinished lesson written out whole (option group 2, the
// lesson list, the card boxes and the query queue or a game's state, the exam's
// gaps or the matching tables, the Tutorium positions, the learning system, the
// names of the chosen chapters for the status line) and read back to continue it
// later. The file is outside input when it is read: every count is checked against
// the bytes that follow it and the tables' limits before a table grows, and a
// damaged file is refused with a message, never a crash.
// The parts that windows above own are written and read through the lesson's
// FileParts (UnitFileParts.h).
#include "core/settings/Session.h"
#include "training/services/UnitFileParts.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QString>
#include <cstdint>

struct Lesson;

// What the lesson file writes and reads besides the lesson: the session's options
// (the lesson's option group) and, for the name of a new file, its learner's
// Training folder; the selection's names of the chosen chapters; the open file,
// whose identity names a new file.
struct UnitFileState {
    Session& session;
    Selection& selection;
    OpenVocFile& file;
};

// Writes the lesson to path. An empty path or one holding "*" is replaced
// by a new name (GetUnitFileName) and the caller's variable receives it. The new
// file replaces the old one only when it was written whole, so a failed save keeps
// the previous save. False when nothing could be saved: no name was free (the
// caller tells the learner, ShowUnitNotKept), the game part failed, or the write
// failed (reported as "modMain.SaveUnit" with the path). Only a written file marks
// the lesson saved (Opt_UnitSaved, save date and time); a failure leaves the marks.
bool SaveUnit(Lesson& lesson, QString& path, const UnitFileState& state);

// Reads a saved lesson into lesson from folder and name (folder ends in "/"). A
// name holding "*" is a pattern: the first matching file in name order, without
// regard to case.
// False when the file was missing, damaged or failed its checks; the failure is
// reported as "modMain.LoadUnit" with folder and name, and what was read before it
// stays (the caller does not run the lesson).
bool LoadUnit(Lesson& lesson, const QString& folder, const QString& name, const UnitFileState& state);

// The question before a lesson ends: Yes (6) keep it for later, No (7) do not,
// Cancel (2) go on with the lesson. Cancel is the default button. The wording and
// the caption follow the lesson's options (lessonOpts).
int AskSaveUnit(const OptTable& lessonOpts);

// Tells the learner that this lesson cannot be kept and why (the vocabulary file's
// identity is unusable, or every lesson number of the file is taken); the caption
// names the lesson's training type (lessonOpts).
void ShowUnitNotKept(const OpenVocFile& file, const OptTable& lessonOpts);
