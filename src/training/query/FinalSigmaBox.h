#pragma once
// Writing the final sigma into a rich-text box that a learner types Greek in.
#include "training/query/FinalSigma.h"

#include <cstdint>

class RichTextBox;

// Writes the final sigma of the font of sigma over the code at pos of the box;
// nothing when that font writes no Greek. The caret and the selection stay where
// they were.
void WriteFinalSigma(RichTextBox& box, const TypedCode& sigma, int32_t pos);
