#pragma once
// A rich-text box of a right-to-left language ("Gespiegelt" in the file settings)
// shows its lines aligned at the right: left and right alignment are swapped on the
// screen, while the text read from the box keeps its own alignment.
class RichTextBox;

void SetMirroredAlignment(RichTextBox* box, bool on);
