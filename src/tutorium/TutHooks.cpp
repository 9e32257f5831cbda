#include "tutorium/TutHooks.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "platform/RunTimeError.h"
#include "training/evaluate/EvalValues.h"
#include "training/query/QueryTiming.h"
#include "training/services/UnitFile.h"
#include "tutorium/TutBooking.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "vocdb/VocList.h"

#include <vector>

namespace {

void PreviewTutLesson() { MakeTutUnit(true, 0, true); }

[[maybe_unused]] const bool kTutEvalHooked = (gTutPreviewHook = &PreviewTutLesson, gTutBookHook = &BookTutLesson, true);

constexpr int32_t kTutUnitSizeMin = 5;
constexpr int32_t kTutUnitSizeMax = 250;

}  // namespace

void BookTutLesson(bool repeat) {
    gTutorium.Points += GetOptLong(Opt_UnitPoints);
    if (repeat) {
        CountTutBoxes();
        CalcTutProgress();
    } else {
        MakeTutUnit(true, 0, false);
    }
    SaveTutorium();
}

void SaveTutPos(SeqWriter& out) {
    const int32_t size = gTutorium.UnitSize;
    GrowTutPosTable(size);
    out.Int(size);
    out.EndRecord();
    for (int32_t r = 1; r <= size; ++r) {
        out.Int(gTutPos[size_t(r)].Nr);
        out.Int(gTutPos[size_t(r)].Box);
        out.EndRecord();
    }
}

bool LoadTutPos(SeqReader& in, int32_t maxCount) {
    const int32_t size = in.Long();
    if (size < kTutUnitSizeMin || size > kTutUnitSizeMax || size * 2 > maxCount) RaiseError(errInputPastEnd, "tut");
    LoadMaxVocNr();
    std::vector<TutPosRow> rows(size_t(size) + 1);
    for (int32_t r = 1; r <= size; ++r) {
        const int32_t nr = in.Long();
        const int32_t box = in.Int();
        if (nr < -CurrentVocFile().MaxVocNr || nr > CurrentVocFile().MaxVocNr || box < 0 || box > 17)
            RaiseError(errInputPastEnd, "tut");
        rows[size_t(r)] = {nr, int16_t(box)};
    }
    GrowTutPosTable(size);
    for (int32_t r = 1; r <= size; ++r) gTutPos[size_t(r)] = rows[size_t(r)];
    return true;
}

void InstallTutoriumHooks() {
    gSaveTutoriumHook = [] { SaveTutorium(); };
    gUnitFileParts.saveTutPos = &SaveTutPos;
    gUnitFileParts.loadTutPos = &LoadTutPos;
}
