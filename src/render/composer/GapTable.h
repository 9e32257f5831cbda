#pragma once
// The gap table of an exercise: collecting every gap of the selected elements of
// an entry (one record per gap, or one for a whole element) and choosing each
// gap's task, typed, multiple choice or cross-off, by the lesson's options.
#include <cstdint>

struct CompState;

// Fills the composition's gap table from its Base + 1 for the composition's slot,
// side and scope; its Count becomes the number of records.
void CollectGaps(CompState& comp);
// Chooses the task of every undecided gap (the lesson's options 22005 to 22011).
void SelectGapTasks(CompState& comp);
// The display digit of element e of a section-0 item (2 without mask).
int16_t ElementDigit(const CompState& comp, int32_t item, int32_t e);
