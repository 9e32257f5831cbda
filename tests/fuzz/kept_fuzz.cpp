// Feeds arbitrary kept texts of exam gaps to their reader. The first byte chooses
// whether the gap is the first of its entry and how many choice rows and accepted
// answers it has (0 to 3 each); the rest is the kept text, read as Windows-1252,
// whose fields end with the byte 0. Besides crashes and memory faults it checks
// that the reader never writes beyond the gap's rows.
#include "platform/Win1252.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/styles/Styles.h"
#include "training/query/KeptAnswers.h"
#include "training/services/GapFields.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t a = data[0];
    GapRec gap;
    const int32_t choices = a & 3, answers = (a >> 2) & 3;
    if (choices > 0) {
        gap.firstPiece = 2;
        gap.lastPiece = 1 + choices;
    }
    if (answers > 0) {
        gap.firstAnswer = 3;
        gap.lastAnswer = 2 + answers;
    }
    gap.trainText = DecodeCp1252(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    EntryWork work;
    work.Choices.TextPieces.assign(2, TextPiece{});
    work.Choices.AnswerItems.assign(2, AnswerItem{});
    work.Choices.TextPieceCount = 0;
    work.Choices.AnswerItemCount = 0;
    bool rebuilt = false;
    QString questionMask, answerMask;
    ReadKeptText(ProgramStyles(), work.Choices, gap, (a & 16) != 0, rebuilt, questionMask, answerMask);
    Check(work.Choices.TextPieceCount <= 1 + choices, "no choice row beyond the gap's");
    Check(work.Choices.AnswerItemCount <= 2 + answers, "no answer beyond the gap's");
    return 0;
}
