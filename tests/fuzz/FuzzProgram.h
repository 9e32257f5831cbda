#pragma once
// The program state a fuzz target hands to the code it drives where that code reads
// it from the program rather than taking it: the style table, the user's folder for
// temporary files and the reader of a lesson file's game part. A target builds each
// as an object of its own and hands it over here, once at start or once per input;
// nothing else of a target writes the program's state.
#include "core/settings/Session.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"

#include <QString>

#include <functional>
#include <utility>

namespace fuzz {

inline void UseStyleTable(StyleTable table) { ProgramStyles() = std::move(table); }

inline void UseTempFolder(const QString& folder) { CurrentSession().User.TempPath = folder; }

inline void UsePuzzleReader(std::function<bool(SeqReader&, int32_t maxCount)> reader) {
    CurrentLesson().FileParts.loadPuzzle = std::move(reader);
}

// The parts of the program's lesson file that the memory game registers into.
inline UnitFileParts& LessonFileParts() { return CurrentLesson().FileParts; }

}  // namespace fuzz
