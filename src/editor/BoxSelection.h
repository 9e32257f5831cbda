#pragma once
// The caret and selection rules of the input page's rich-text boxes that the box
// itself does not know: where Home and End go in a line that holds right-to-left
// runs, and hiding the selection of a box the user has left.

class RichTextBox;

// Moves the caret to where the reading of its line begins (toEnd false) or ends,
// the anchor kept with keepAnchor. A run held in drawn order (a right-to-left style
// the program reverses itself) is read from its right end: a line that begins with
// one begins there, a line that ends with one ends at that run's left end. Text the
// box holds in reading order (left to right, or mirrored) begins at its start.
void MoveToReadingEdge(RichTextBox& box, bool toEnd, bool keepAnchor);

// With on, the box does not draw its selection while it has no focus (the selection
// stays and shows again when the box gets the focus); off, an unfocused box shows it
// in the inactive selection colours.
void SetHideSelection(RichTextBox& box, bool on);
bool HidesSelection(const RichTextBox& box);
