#pragma once
// Home and End in a line that holds right-to-left text in drawn order.
//
// The program holds a run of a right-to-left style in drawn order: the first letter
// typed stands at the run's right end, each further one left of it. The box's own
// Home and End go to the left and right end of the line, which in such a run are
// the end and the start of what was typed. Here they go by reading order instead:
// Home before the first letter read, End after the last.
class QTextEdit;

// Moves the caret as Home (toEnd false) or End does, in the caret's line, or with
// wholeBox in the first (Home) or last (End) line of the box; keepAnchor extends the
// selection. A run held in drawn order is read from its right end: a line that
// begins with one begins there, a line that ends with one ends at that run's left
// end. Returns false, moving nothing, when the line holds no such run: there the
// box's own keys already go to the reading start and end (left to right, or
// right-to-left text held in reading order, which the platform lays out itself).
bool MoveToReadingEdge(QTextEdit& box, bool toEnd, bool wholeBox, bool keepAnchor);
