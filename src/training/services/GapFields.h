#pragma once
// The training windows' names for the fields of a gap record. The composer's
// record (render/RunRec.h) names its fields after their use in composing; the
// training windows read and write the same fields under these names:
//   Kind         = state (1 typed, 2 choice, 3 drag/cross-off, 4 answer field of a
//                  translation entry; 0 or less: not a gap to answer)
//   GivenText    = typedText (the record's first text: the starting text)
//   TypedText    = displayText (its second text: what stands in the gap and is
//                  shown there when the entry is composed)
//   Marks        = markText       SolutionText = solution
//   FirstChoice, LastChoice = firstPiece, lastPiece (rows of the work's TextPieces)
//   ChosenItem   = chosenPiece    FirstItem, LastItem = firstAnswer, lastAnswer
//   GapPart      = elementNo (line of the gap; below 1 the whole text)
//   MedPart      = mediaSet       Finished    = Solved
//   FirstGrade   = result (-1 none yet, 0..100, 101 nothing answered)
//   Graded       = spellResult    Side        = side
//   Result       = the first Integer of the training fields behind side (0 not
//                  judged, -1 wrong, 1 right, 2 learned; the drawing reads it)
//   SizeStep     = element 1 of the last training Integers
//   KeptText     = the training text
#include "render/RunRec.h"

inline int16_t& GapKind(GapRec& g) { return g.state; }
inline int16_t GapKind(const GapRec& g) { return g.state; }
inline QString& GapGivenText(GapRec& g) { return g.typedText; }
inline const QString& GapGivenText(const GapRec& g) { return g.typedText; }
inline QString& GapTypedText(GapRec& g) { return g.displayText; }
inline const QString& GapTypedText(const GapRec& g) { return g.displayText; }
inline QString& GapSolutionText(GapRec& g) { return g.solution; }
inline const QString& GapMarks(const GapRec& g) { return g.markText; }
inline const QString& GapSolutionText(const GapRec& g) { return g.solution; }
inline int16_t& GapFirstChoice(GapRec& g) { return g.firstPiece; }
inline int16_t GapFirstChoice(const GapRec& g) { return g.firstPiece; }
inline int16_t& GapLastChoice(GapRec& g) { return g.lastPiece; }
inline int16_t GapLastChoice(const GapRec& g) { return g.lastPiece; }
inline int16_t& GapChosenItem(GapRec& g) { return g.chosenPiece; }
inline int16_t GapChosenItem(const GapRec& g) { return g.chosenPiece; }
inline int16_t& GapFirstItem(GapRec& g) { return g.firstAnswer; }
inline int16_t GapFirstItem(const GapRec& g) { return g.firstAnswer; }
inline int16_t& GapLastItem(GapRec& g) { return g.lastAnswer; }
inline int16_t GapLastItem(const GapRec& g) { return g.lastAnswer; }
inline int16_t& GapPart(GapRec& g) { return g.elementNo; }
inline int16_t GapPart(const GapRec& g) { return g.elementNo; }
inline int16_t& GapMedPart(GapRec& g) { return g.mediaSet; }
inline int16_t GapMedPart(const GapRec& g) { return g.mediaSet; }
inline bool& GapFinished(GapRec& g) { return g.Solved; }
inline bool GapFinished(const GapRec& g) { return g.Solved; }
inline int16_t& GapFirstGrade(GapRec& g) { return g.result; }
inline int16_t GapFirstGrade(const GapRec& g) { return g.result; }
inline int16_t& GapGraded(GapRec& g) { return g.spellResult; }
inline int16_t GapGraded(const GapRec& g) { return g.spellResult; }
inline int16_t& GapSide(GapRec& g) { return g.side; }
inline int16_t GapSide(const GapRec& g) { return g.side; }
inline int16_t& GapResult(GapRec& g) { return g.trainInts2[0]; }
inline int16_t GapResult(const GapRec& g) { return g.trainInts2[0]; }
inline int16_t& GapSizeStep(GapRec& g) { return g.trainInts3[1]; }
inline int16_t GapSizeStep(const GapRec& g) { return g.trainInts3[1]; }
inline QString& GapKeptText(GapRec& g) { return g.trainText; }
inline const QString& GapKeptText(const GapRec& g) { return g.trainText; }

// The gap record n of the table, or nullptr outside it.
inline GapRec* GapAt(GapTable& gaps, int32_t n) {
    return n >= 1 && n < int32_t(gaps.Recs.size()) ? &gaps.Recs[size_t(n)] : nullptr;
}
