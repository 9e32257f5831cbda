#pragma once
// A letter typed or pasted into a box of text in more than one script (a Hebrew
// word in a German line or answer) that the style at the caret cannot show goes
// into the style of its script: the one step every such box's script switch takes.
#include <QChar>
#include <cstdint>

class RichTextBox;
struct OptTable;
struct StyleTable;

// Puts the caret of the box into the style whose font shows the letter (in that
// style's character set) when it is one of the styles 1 to lastStyle: what is typed
// next goes in that style, right to left in a backwards one. The style the caret
// took, 0 when it stayed as it was. fileOpts holds the file's options.
int32_t CaretToScriptStyle(RichTextBox& box, QChar letter, int32_t lastStyle, float sizeFactor, int16_t sizeDelta,
                           StyleTable& styles, const OptTable& fileOpts);
