#pragma once
// The lesson file: an unfinished lesson written out whole (option group 2, the
// lesson list, the card boxes and the query queue or a game's state, the exam's
// gaps or the matching tables, the Tutorium positions, the learning system, the
// names of the chosen chapters for the status line) and read back to continue it
// later. The file is outside input when it is read: every count is checked against
// the bytes that follow it and the tables' limits before a table grows, and a
// damaged file is refused with a message, never a crash.
#include <QString>
#include <cstdint>
#include <functional>

struct Lesson;
class SeqReader;
class SeqWriter;

// The parts of the file that other windows own: the game part of types 7 to 9
// and the Tutorium positions. A writer or reader returns false on failure (it has
// reported it). maxCount bounds what a reader may grow its tables to: no count
// read from the file may exceed it. Empty hooks: a game lesson cannot be saved or
// loaded, and a Tutorium lesson keeps no positions (0 written, stored ones skipped).
struct UnitFileParts {
    std::function<bool(SeqWriter&)> saveMemo;
    std::function<bool(SeqReader&, int32_t maxCount)> loadMemo;
    std::function<bool(SeqWriter&)> savePuzzle;
    std::function<bool(SeqReader&, int32_t maxCount)> loadPuzzle;
    std::function<void(SeqWriter&)> saveTutPos;
    std::function<bool(SeqReader&, int32_t maxCount)> loadTutPos;
};
extern UnitFileParts gUnitFileParts;

// Writes the lesson to path. An empty path or one holding "*" is replaced
// by a new name (GetUnitFileName) and the caller's variable receives it. The new
// file replaces the old one only when it was written whole, so a failed save keeps
// the previous save. False when nothing could be saved: no name was free (the
// caller tells the learner, ShowUnitNotKept), the game part failed, or the write
// failed (reported as "modMain.SaveUnit" with the path). Only a written file marks
// the lesson saved (Opt_UnitSaved, save date and time); a failure leaves the marks.
bool SaveUnit(Lesson& lesson, QString& path);

// Reads a saved lesson into lesson from folder and name (folder ends in "/"). A
// name holding "*" is a pattern: the first matching file in name order, without
// regard to case.
// False when the file was missing, damaged or failed its checks; the failure is
// reported as "modMain.LoadUnit" with folder and name, and what was read before it
// stays (the caller does not run the lesson).
bool LoadUnit(Lesson& lesson, const QString& folder, const QString& name);

// The question before a lesson ends: Yes (6) keep it for later, No (7) do not,
// Cancel (2) go on with the lesson. Cancel is the default button.
int AskSaveUnit();

// Tells the learner that this lesson cannot be kept and why (the vocabulary file's
// identity is unusable, or every lesson number of the file is taken).
void ShowUnitNotKept();
