#pragma once
// How high a line box of the input page must be for its fonts: the line height of
// the largest font a user style gives in the boxes (at the page's font-size factor)
// and the box's own frame and text margins.
#include <cstdint>

class RichTextBox;

// The pixels a line box like `box` needs to show a line of any user style of the
// open file without cutting it, in the faces of the file's two character sets.
int32_t LineBoxFontPx(float fontSizeFactor, const RichTextBox& box);
