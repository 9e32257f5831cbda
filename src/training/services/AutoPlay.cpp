// Automatic playing of the media of a newly shown side or sentence.
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/EntryParser.h"

#include "render/EntryWork.h"

namespace {
// Whether media set `set` of a text slot links a picture, video, text or sound.
// The composer numbers every part of a line, also one without links, so a set
// number alone does not mean there is anything to play.
bool SetHasMedia(const EntryWork& work, int32_t textSlot, int32_t set) {
    for (int16_t kind : {kMedSound, kMedPicture, kMedVideo, kMedText}) {
        const auto& files = work.SlotMedia[size_t(textSlot)][size_t(kind)];
        if (set < int32_t(files.size()) && !files[size_t(set)].trimmed().isEmpty()) return true;
    }
    return false;
}
}  // namespace

void AutoPlayMed(const OpenVocFile& file, const Lesson& lesson, const OptTable& userOpts, const QString& userMediaRoot,
                 const EntryWork& work, int16_t sideFlag, int32_t slot, int32_t textSlot) {
    if (slot < 0 || slot >= kTextBoxSlots) return;
    const TextBoxRec& b = lesson.TextBoxes[size_t(slot)];
    int16_t section = 2;
    int32_t position = 0;
    if (const qsizetype w = b.WordMask.indexOf(QLatin1Char('3')); w >= 0) {
        section = 0;
        position = int32_t(w) + 1;
    } else if (const qsizetype s = b.SentMask.indexOf(QLatin1Char('3')); s >= 0) {
        section = 1;
        position = int32_t(s) + 1;
    }
    AutoPlayPartMed(file, lesson, userOpts, userMediaRoot, work, sideFlag, slot, textSlot, section, position);
}

int32_t AutoPlayPartMed(const OpenVocFile& file, const Lesson& lesson, const OptTable& userOpts,
                        const QString& userMediaRoot, const EntryWork& work, int16_t sideFlag, int32_t slot,
                        int32_t textSlot, int16_t section, int32_t position) {
    if (slot < 0 || slot >= kTextBoxSlots || textSlot < 0 || textSlot >= kTextSlots) return 1;
    const ParsedEntry& parsed = work.Parsed;
    const int32_t count = work.RunCount[size_t(textSlot)];
    const int32_t words = textSlot < kParsedSlots ? parsed[size_t(textSlot)].WordLineCount : 0;
    const auto& runs = work.Runs[size_t(textSlot)];
    for (int32_t r = 1; r <= count && r < int32_t(runs.size()); ++r) {
        const RunRec& run = runs[size_t(r)];
        const bool inSection = section == 0   ? run.lineNo >= 1 && run.lineNo <= words
                               : section == 1 ? run.lineNo > words
                                              : true;
        if (!inSection || run.mediaSet < 1 || !SetHasMedia(work, textSlot, run.mediaSet)) continue;
        if (section != 2 && ColLineNo(parsed, textSlot, run.lineNo) != position) continue;
        PlayMedByOpt(file, lesson.Opts(), userOpts, userMediaRoot, work, sideFlag, int16_t(textSlot), -1, run.mediaSet,
                     lesson.TextBoxes[size_t(slot)].Side);
        return 0;
    }
    return count + 1;
}
