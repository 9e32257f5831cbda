#pragma once
// Points, accents and breathings typed into a rich-text box in a glyph font, and
// the editing keys that remove whole letters. A glyph font holds a mark as a code
// of its own beside its letter, or together with it in one code (bet with dagesh);
// typing a mark onto its letter and removing a letter keep a letter and its marks
// together, in the direction the learner reads.
#include <QString>

class QTextEdit;

enum class MarkOnLetter {
    NotHere,  // no letter of a glyph font to put the marks on: typed as any key
    Joined,   // the letter now shows the marks
    Waits,    // not shown yet, but a further mark makes a letter the font shows
    Refused,  // the font shows no such letter
};

// Puts Unicode marks typed at the caret onto their letter: the letter the marks
// follow in reading order, the one before the caret in text typed left to right
// and the one right of the caret in a run held in drawn order (typed right to
// left, the caret stays left of the letter just typed). The letter and all its
// marks take the codes of the one conversion from Unicode; the caret stays where a
// further key goes.
MarkOnLetter TypeMarksOnLetter(QTextEdit* box, const QString& marks);

// Backspace (backspace true) or Delete without a selection: removes the letter
// before (Backspace) or after (Delete) the caret in reading order, with all its
// marks. In a run held in drawn order the reading runs from right to left, so
// Backspace removes the letter right of the caret. False, and nothing done, where
// neither a glyph font nor a run held in drawn order is beside the caret.
bool RemoveWholeLetter(QTextEdit* box, bool backspace);
