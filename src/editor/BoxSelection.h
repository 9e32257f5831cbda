#pragma once
// The selection rule of the input page's rich-text boxes that the box itself does
// not know: hiding the selection of a box the user has left.

class RichTextBox;

// With on, the box does not draw its selection while it has no focus (the selection
// stays and shows again when the box gets the focus); off, an unfocused box shows it
// in the inactive selection colours.
void SetHideSelection(RichTextBox& box, bool on);
bool HidesSelection(const RichTextBox& box);
