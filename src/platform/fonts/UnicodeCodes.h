#pragma once
// Unicode text (letters with combining marks, in logical order) turned into the
// codes of a run's font, e.g. vocabulary written in Unicode that is to be stored in
// the Hebrew and Greek glyph fonts.
//
// Legacy glyph fonts: each letter takes the code that shows it with as many of its
// marks as the font draws together with it (bet with dagesh, shin with shin dot,
// vav with holam); each remaining mark takes a mark code that fits the letter (the
// Hebrew vowel form for wide or narrow letters, holam over lamed, the narrow hiriq
// and sheva under dalet and resh, Greek breathings and accents before a capital).
// Hebrew is drawn right to left: in drawn order the letters run backwards and each
// is followed by its vowel codes; a Backwards run in reading order (as the entry
// markup stores it) holds the letters in reading order, each vowel code before its
// letter. Greek: mark codes follow a small letter and stand before a capital.
// Other fonts: each character the byte of the run's code page; a letter with a
// mark the page lacks keeps its letter, and only the mark is left out (and listed).
#include "platform/fonts/FontSpec.h"

#include <QString>

struct ResolvedFace;

struct UnicodeCodes {
    QString codes;        // one character per code (its Windows-1252 character)
    QString unencodable;  // the characters that have no code, in order (left out of codes)
    bool ok() const { return unencodable.isEmpty(); }
};

// The codes of text in the font of a run, in the order the program holds them. A
// Backwards run in the given order: reading order (entry markup) or drawn order
// (boxes, laid-out fragments; the characters of the reading order reversed). A run
// that is not Backwards as typed: a legacy font in drawn order (Hebrew backwards),
// a code page in logical order (the platform's bidi shows it).
UnicodeCodes CodesForUnicode(const FontSpec& font, const QString& text, CodeOrder order = CodeOrder::Reading);

// The Unicode text (logical order, letters with their marks, composed where Unicode
// composes) of codes in the font of a run: the inverse of CodesForUnicode, for
// handing stored text to programs that read Unicode (speech, export). Codes without
// an identity in a legacy font are left out.
QString UnicodeForCodes(const FontSpec& font, const QString& codes, CodeOrder order = CodeOrder::Reading);

// The same two for a caller that converts many pieces of one run: face is
// ResolveFace of the font's name and character set, found once for all of them.
UnicodeCodes CodesForUnicode(const ResolvedFace& face, const FontSpec& font, const QString& text, CodeOrder order);
QString UnicodeForCodes(const ResolvedFace& face, const FontSpec& font, const QString& codes, CodeOrder order);
