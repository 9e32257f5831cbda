#pragma once
// Codes of a legacy glyph font compared by what they show. In such a font a Latin
// letter or punctuation code stands for a Hebrew or Greek glyph ("D" dalet with
// dagesh, "d" dalet; "J" a rough breathing, "j" final sigma), so no Latin case,
// accent, separator or letter rule may touch the codes. Each code becomes one key
// character for what it shows: the shown character itself when the code shows one
// (a letter, a point, a digit, a comma), else a private-use character that all
// codes showing the same sequence share. Keys are compared, searched and classed
// (letter, digit, blank, punctuation) with Unicode's own rules; a text keeps its
// length, so positions in the keys are positions in the codes.
#include "platform/fonts/FontSpec.h"

#include <QList>
#include <QString>

// Whether the keys of a font differ from its codes (a legacy glyph font).
bool HasShownKeys(const QString& fontName);

// The key of one code (0-255) of a font; foldCase: capitals count as their small
// letters by what they show (Θ and θ fold, a breathing never becomes a letter). A
// font without shown keys gives the code itself.
QChar ShownKey(const QString& fontName, QChar code, bool foldCase);

// The keys of a text of codes, one per code.
QString ShownKeys(const QString& fontName, const QString& codes, bool foldCase);

// The code that shows the capital of the letter a code shows (σ gives Σ), or the
// code itself when what it shows has no capital of its own in the font: a point,
// a breathing, a Hebrew letter, final sigma (whose capital is that of σ). A font
// without shown keys gives the code itself.
QChar ShownCapital(const QString& fontName, QChar code);

// Whether what a code shows begins with a letter (a Hebrew letter with its dagesh,
// a final letter, a Greek capital) or with a digit; a point, accent or breathing
// alone is neither. A font without shown keys classes the code as a Unicode
// character.
bool ShownIsLetter(const QString& fontName, QChar code);
bool ShownIsDigit(const QString& fontName, QChar code);

// The script whose letters a legacy glyph font shows; None for other fonts.
enum class GlyphScript { None, Hebrew, Greek };
GlyphScript GlyphFontScript(const QString& fontName);

// The Unicode that a text of codes shows, for putting texts in order: in a legacy
// glyph font what its codes show (letters with their points, codes without an
// identity left out), in a code page its letters (code page 1255 alef and bet are
// two Hebrew letters, not "à" and "á"), Western text as it is.
QString ShownText(const QString& fontName, int charset, const QString& codes);

// The text by which codes of a run are put in order: what they show, letters with
// their marks in reading order, in canonical decomposition (a letter, then each of
// its points or accents), so that the file's collation orders it by its letters and
// weighs the marks only between otherwise equal texts. The codes are held in
// reading order (entry markup, key texts).
QString ShownSortText(const FontSpec& font, const QString& codes);

// One letter of a text of codes with the marks drawn on it: the stretch of its codes
// (they stand together in the text) and what it shows in canonical decomposition.
// A code without an identity is a letter of its own that shows nothing.
struct ShownLetter {
    int from = 0;  // index of its first code
    int to = 0;    // index behind its last code
    QString shown;
};

// The letters of a text of codes in a run's font, in the order of the text: a
// Hebrew vowel code held before its letter (reading order of a Backwards run) or
// after it (drawn order), a Greek mark after a small letter or before a capital.
QList<ShownLetter> ShownLetters(const FontSpec& font, const QString& codes, CodeOrder order);
