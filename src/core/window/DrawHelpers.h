#pragma once
// Drawing helpers of picture boxes: the segmented percentage bar and the scaled
// copy of a part of one picture into another.
#include <cstdint>

class PictureBox;

// Draws the percentage (limited to 0 to 100; the caller's variable takes the
// limited value) as a row (row set) or column of segments in the box's fore colour.
// The box redraws only when the number of lit segments changes, which it keeps in
// its Tag; the tool tip always shows the rounded percentage and "%".
void DrawPercentBar(PictureBox* box, float& percent, bool row);

// Copies the part (sourceLeft, sourceTop, sourceWidth, sourceHeight) of the source's
// drawing, scaled, into that rectangle of the target; each in its box's scale units.
// Failures are ignored.
void PaintPic(PictureBox* target, PictureBox* source, float left, float top, float width, float height,
              float sourceLeft, float sourceTop, float sourceWidth, float sourceHeight);
