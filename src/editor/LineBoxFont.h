#pragma once
// How high a line box of the input page must be for its fonts: the line height of
// the largest font a user style gives in the boxes (at the page's font-size factor)
// and the box's own frame and text margins.
#include <cstdint>

struct OptTable;
class RichTextBox;
struct StyleTable;

// The pixels a line box like `box` needs to show a line of any style of the table
// (the open file's) without cutting it, in the faces of the two character sets the
// file's options name.
int32_t LineBoxFontPx(StyleTable& styles, const OptTable& fileOpts, float fontSizeFactor, const RichTextBox& box);
