#include "tutorium/TutHooks.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "lesson/SysChart.h"
#include "platform/RunTimeError.h"
#include "training/evaluate/EvalValues.h"
#include "training/query/QueryTiming.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "tutorium/TutBooking.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "vocdb/VocList.h"

#include <vector>

namespace {

constexpr int32_t kTutUnitSizeMin = 5;
constexpr int32_t kTutUnitSizeMax = 250;

}  // namespace

void BookTutLesson(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart, bool repeat) {
    course.Rec.Points += lesson.Opts().Long(Opt_UnitPoints);
    if (repeat) {
        CountTutBoxes(course, lesson, file, chart);
        CalcTutProgress(course, lesson);
    } else {
        MakeTutUnit(course, lesson, file, chart, true, 0, false);
    }
    SaveTutorium(course, lesson, file);
}

void SaveTutPos(TutCourse& course, SeqWriter& out) {
    const int32_t size = course.Rec.UnitSize;
    GrowTutPosTable(course, size);
    out.Int(size);
    out.EndRecord();
    for (int32_t r = 1; r <= size; ++r) {
        out.Int(course.Pos[size_t(r)].Nr);
        out.Int(course.Pos[size_t(r)].Box);
        out.EndRecord();
    }
}

bool LoadTutPos(TutCourse& course, OpenVocFile& file, SeqReader& in, int32_t maxCount) {
    const int32_t size = in.Long();
    if (size < kTutUnitSizeMin || size > kTutUnitSizeMax || size * 2 > maxCount) RaiseError(errInputPastEnd, "tut");
    LoadMaxVocNr(file);
    std::vector<TutPosRow> rows(size_t(size) + 1);
    for (int32_t r = 1; r <= size; ++r) {
        const int32_t nr = in.Long();
        const int32_t box = in.Int();
        if (nr < -file.MaxVocNr || nr > file.MaxVocNr || box < 0 || box > 17) RaiseError(errInputPastEnd, "tut");
        rows[size_t(r)] = {nr, int16_t(box)};
    }
    GrowTutPosTable(course, size);
    for (int32_t r = 1; r <= size; ++r) course.Pos[size_t(r)] = rows[size_t(r)];
    return true;
}

void InstallTutoriumHooks(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart) {
    gSaveTutoriumHook = [&course, &lesson, &file] { SaveTutorium(course, lesson, file); };
    // The evaluation below the Tutorium previews and books the lesson into the course.
    gTutPreviewHook = [&course, &lesson, &file, &chart] { MakeTutUnit(course, lesson, file, chart, true, 0, true); };
    gTutBookHook = [&course, &lesson, &file, &chart](bool repeat) {
        BookTutLesson(course, lesson, file, chart, repeat);
    };
    // The lesson settings and the evaluation below ask the course for a new lesson.
    gTutComposeHook = [&course] { course.ComposePending = true; };
    lesson.FileParts.saveTutPos = [&course](SeqWriter& out) { SaveTutPos(course, out); };
    lesson.FileParts.loadTutPos = [&course, &file](SeqReader& in, int32_t maxCount) {
        return LoadTutPos(course, file, in, maxCount);
    };
}
