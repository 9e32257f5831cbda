#pragma once
// A selection in a rich-text box takes whole letters: a glyph font draws a vowel,
// an accent or a breathing as a code of its own beside its letter (after it in
// drawn order, or before a Greek capital), and a selection, a gap, a cut or a drag
// that stopped between a letter and its marks would tear the marks off or lay them
// onto another letter.
class QTextCursor;
class QTextEdit;

// True when document position pos lies between two letters (not between a letter
// and one of its marks).
bool AtLetterEdge(const QTextEdit* box, int pos);

// The nearest position at a letter's edge, searching backwards (toEnd false) or forwards.
int LetterEdge(const QTextEdit* box, int pos, bool toEnd);

// Keeps the box's selections on whole letters from now on: the end the user moves
// goes to the edge in the direction it moved, the other end outwards.
void KeepWholeLetters(QTextEdit* box);
