#pragma once
// The misspelling generator: plausible wrong spellings of a right answer, made
// with the language's rules of SpellWrong.dat, as wrong alternatives of choice
// and cross-off exercises. Style tags are never changed; "<lt>" and "<gt>" count
// as the single characters they stand for.
#include <QString>
#include <cstdint>

struct StyleTable;

// Joins the misspellings of one result: "<+>", carriage return, line feed.
inline const QString kMisspellSep = QStringLiteral("<+>\r\n");

// count misspellings of word, each with minimum to maximum changes, joined by
// kMisspellSep; "" for an empty word or a count of 0 or less. Loads the rules at
// the first use. Throws std::runtime_error when no usable rule table exists (the
// composer's failure path catches it). The word names the styles of styles.
QString MakeMisspelling(const StyleTable& styles, const QString& word, const QString& language, int16_t minimum,
                        int16_t maximum, int16_t count);

// length blanks with "s" over every style tag ("<sty " to the next ">") of text.
void MakeStyMask(QString& mask, const QString& text, qsizetype length);
