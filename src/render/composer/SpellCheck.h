#pragma once
// Grading of typed answers: an overlap measure of letter n-grams (single letters,
// pairs, triples) between the answer and the accepted answers it is taken to
// cover, giving a score of 0 to 100 and per-character error marks.
#include <QString>
#include <cstdint>

struct ChoiceTables;
struct GapTable;
struct OptTable;
struct StyleTable;

// The grade of one typed answer.
struct SpellGrade {
    // -1 for an empty answer, else 0 to 100; -1 also when the answer could not be
    // graded (the error was reported).
    float score = -1;
    // The error marks: one character per character of the prepared answer, a
    // blank where it is right and "x" where it is wrong, and one "x" beyond the end
    // when something is missing at the end. The same text goes to the gap record's
    // markText; the rich-text writer colours the errors by it.
    QString marks;
};

// Grades the answer typed into gap gapIndex of the table against the gap's accepted
// answers (the tables' AnswerItems firstAnswer..lastAnswer) for the language side. Each run
// of one style is compared by that style's font: text in the side's main style by
// the side's settings, text in another style by its own font and character set.
// The answer is entry markup; a text without style tags (as an answer box holds
// it) is taken as written in the side's main style. The answers name the styles of
// table. The sides' main styles, character sets and languages come from the file's
// options (fileOpts), whether capitals count from the session's (sessionOpts).
SpellGrade SpellCheck(const StyleTable& table, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                      ChoiceTables& choices, const QString& answer, int32_t gapIndex, int16_t side);
// The same for the plain text of an answer box (drawn order) with the style number
// and the character set of each character, as the box's buffer holds them.
SpellGrade SpellCheck(const StyleTable& table, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                      ChoiceTables& choices, const QString& plain, const QString& styles, const QString& charsets,
                      int32_t gapIndex, int16_t side);
