// Feeds arbitrary lesson files to the lesson-file reader. The input is the whole
// file; it is written into a temporary Training folder and read with LoadUnit, as
// the resume of a saved lesson reads it. Failures are reported to the dialog queue
// of the test mode and answered at once. Besides crashes, memory faults and hangs
// it checks that a count of the file never grows a table beyond what the file's
// bytes could hold. The memory game's and the puzzles' parts of the file are read by
// their own readers, registered here as the program registers them.
#include "../support/ProgramOptions.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "platform/Dialogs.h"
#include "render/RunRec.h"
#include "render/composer/GrowGapTable.h"
#include "training/services/Lesson.h"
#include "training/memory/MemoFile.h"
#include "training/memory/MemoGame.h"
#include "training/puzzle/PuzzleFile.h"
#include "training/puzzle/PuzzleState.h"
#include "training/services/UnitFile.h"
#include "platform/RunTimeError.h"

#include "FuzzProgram.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* gDir = nullptr;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ClearProgramOptions();
    DialogSeam::SetTestMode(true);
    // The memory part reads into a game of its own, without the window.
    RegisterMemoFilePart(fuzz::LessonFileParts(), CurrentLesson().Opts(), []() -> MemoGame& {
        static MemoGame game;
        return game;
    });
    // The puzzle window reads its part into its state; the reader alone, without the window.
    fuzz::UsePuzzleReader([](SeqReader& in, int32_t maxCount) {
        static PuzzleState state(CurrentLesson().Opts());
        try {
            ReadPuzzlePart(in, state, CurrentLesson().Opts(), maxCount);
            return true;
        } catch (const RunTimeError&) {
            return false;  // the window reports it; here only the reading counts
        }
    });
    gDir = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = gDir->path() + QStringLiteral("/");
    {
        QFile file(folder + QStringLiteral("X_001.tru"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CurrentLesson().UnitList.assign(11, gEmptyEntry);
    CurrentLesson().Gaps.Recs.resize(2);
    CurrentLesson().ConItems.resize(2);
    CurrentLesson().ConLinks.resize(2);
    LoadUnit(CurrentLesson(), folder, QStringLiteral("X_001.tru"),
             {CurrentSession(), CurrentSelection(), CurrentVocFile()});
    DialogSeam::Clear();
    // Every record takes at least two bytes of the file.
    const size_t most = size / 2 + 16;
    Check(CurrentLesson().UnitList.size() <= most, "lesson rows within the file");
    Check(CurrentLesson().Gaps.Recs.size() <= most, "gaps within the file");
    Check(CurrentLesson().ConItems.size() <= most, "matching items within the file");
    Check(CurrentLesson().ConLinks.size() <= most, "matching links within the file");
    return 0;
}
