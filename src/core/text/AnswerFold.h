#pragma once
// Folding of answer texts before a typed answer is compared with its solution,
// so that the differences the learner chose not to count disappear. The text is
// code-page text (each character a Windows-1252 character) or the codes of a
// legacy glyph font, which are compared by what they show.
#include <QString>

struct OptTable;

// No-break spaces always become blanks. Unless keepAccents is set or accents
// count (the user's option 71039 in userOpts), accented and special characters
// become their plain letters ("Ä" becomes "A", "Œ" "O", "ß" stays); unless
// keepCase is set or capitals count (option 71024), the text is turned into
// lower case.
QString FoldAnswerText(const OptTable& userOpts, const QString& text, bool keepCase, bool keepAccents);

// The comparison form of codes in a font, one character per code. The codes of a
// legacy glyph font become the keys of what they show (ShownKeys): no Latin accent
// or case rule touches them, accents always count, and unless keepCase is set or
// capitals count a capital letter shown counts as its small letter (Θ as θ, while
// a breathing never becomes a letter). Codes of other fonts as FoldAnswerText.
QString FoldAnswerCodes(const OptTable& userOpts, const QString& fontName, const QString& codes, bool keepCase,
                        bool keepAccents);
