#pragma once
// The words of a puzzle from the lesson's entries: the letters from the answer
// half (one letter per cell, in reading order, with their styles), the list text
// and clue from the question half.
#include "training/puzzle/PuzzleState.h"

#include <QString>
#include <array>

struct Lesson;
struct OptTable;
struct StyleTable;

struct PuzzleWordOptions {
    bool Capitals = false;   // "Alles in Großbuchstaben schreiben" (never in special fonts)
    bool StyleSens = false;  // letters keep their styles
    bool CutComma = false;   // keep only the first meaning
};

// True when a code of the style counts as a letter of a cell: in a font listed in
// the puzzle letter table only the codes every entry of that font lists; otherwise
// letters (no blanks, hyphens, punctuation or digits). styleNr is a style of the
// table.
bool IsPuzzleLetter(const StyleTable& styles, int16_t styleNr, int16_t charset, QChar code);
// Whether a typed code may go into a cell of that style (the same table; an empty
// table or a font it does not list allows everything).
bool PuzzleCharAllowed(const QString& fontName, int16_t charset, QChar code);

// The code a letter takes in a cell: the final sigma (Unicode or a Greek glyph
// font's code) as the ordinary sigma; in a Hebrew glyph font a letter with a dagesh,
// a shin or sin dot, or in its final form, as the bare ordinary letter; other codes
// as they are.
QChar PuzzleCellLetter(const QString& font, QChar code);
// Fills the word's letters and styles from one half in entry markup; several word
// lines are joined (with CutComma only the first meaning of the first line is
// kept). Sets Score -1 for fewer than two letters. Returns true when the letters use
// a special font or a character set other than the plain one. The markup names
// styles of the table.
bool MakePuzzleLetters(PuzzleState& s, PuzzleWord& w, const QString& markup, const PuzzleWordOptions& o,
                       const StyleTable& styles);
// The plain text of a half's word lines, for a word search's list: the codes in
// drawn order, and per code its style and character-set number as a character code
// (as MakePlainText gives them; 0 for the ", " between lines). With cutComma only
// the first meaning of the first line, in reading order.
struct PuzzleListText {
    QString Text, Styles, Charsets;
};
PuzzleListText MakePuzzleListText(const QString& markup, bool cutComma, const StyleTable& styles);

// Loads the words of lesson rows 1 to the lesson's option 23003 through the
// training recordset (the language fields named by options 35003 and 35004 of the
// open file, fileOpts). Counts the list texts per language half in sideCount (1
// and 2). Returns whether special fonts were met. The entries name styles of the table.
bool LoadPuzzleWords(PuzzleState& s, Lesson& lesson, const OptTable& fileOpts, const PuzzleWordOptions& o,
                     std::array<int32_t, 3>& sideCount, const StyleTable& styles);

// A resumed word search: the lesson file keeps only the codes of the list texts,
// so each word takes the styles of its list text again from the half of its entry
// (whole or cut to its first meaning) whose list text is the word's. A word whose
// entry is gone or now reads otherwise keeps none and is listed in the list's font.
// The halves are the language fields named by the open file's options (fileOpts).
void RestoreListStyles(PuzzleState& s, Lesson& lesson, const OptTable& fileOpts, const StyleTable& styles);
