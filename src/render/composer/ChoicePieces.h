#pragma once
// Choice exercise pieces: for every gap of an asked entry its solution, starting
// texts, media, the alternatives of a multiple-choice gap (given by the entry or
// made by the misspelling generator) and the accepted answers with their compare
// forms; after the entry the one cross-off list that all cross-off gaps share.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct GapTable;
struct OptTable;
struct PartBoxes;
struct StyleTable;

// One choice text: an alternative of a multiple-choice gap or an entry of the
// cross-off list.
struct TextPiece {
    QString text;       // entry markup: the gap's style prefix and the text, no media tags
    QString mediaTags;  // its media texts joined by "</med>", or the media-kind tags of a solution
};

// One accepted answer of a gap, with the work fields of the spelling check.
struct AnswerItem {
    QString text;         // entry markup without media tags
    QString compareText;  // its plain form, compared with a typed answer
    QString mediaTags;
    // The asked line of a translation entry's answer field the item belongs to
    // (1, 2, ...; 0 for all items when only one line is asked).
    int16_t answerLine = 0;
    // Spelling check, per n-gram size 1..3 (element 0 unused): the first and last
    // entry of the item in that size's match list and how many of its n-grams the
    // answer misses.
    std::array<int16_t, 4> matchFirst{};
    std::array<int16_t, 4> matchLast{};
    std::array<int16_t, 4> missing{};
    int16_t rank = 0;
    int16_t checkValue = 0;  // 0 candidate, -1 weak candidate, 1 chosen, 2 chosen and found
};

// The wrong alternatives of cross-off gaps, gathered while the gaps are completed.
struct WrongTerm {
    QString text;       // without leading separator and without media tags
    QString mediaTags;  // its media texts
};

// The choice texts and accepted answers of one entry work, which its gap records
// index by firstPiece..lastPiece and firstAnswer..lastAnswer. Both tables are
// 1-based (element 0 unused); the counts are reset by every composition that
// builds a gap table.
struct ChoiceTables {
    std::vector<TextPiece> TextPieces;
    int32_t TextPieceCount = 0;
    std::vector<AnswerItem> AnswerItems;
    int32_t AnswerItemCount = 0;
    // The pool the cross-off list draws wrong alternatives from.
    std::vector<WrongTerm> WrongTerms;
};

// Capacity of at least n records, keeping the records.
void GrowTextPieces(ChoiceTables& tables, int32_t n);
void GrowAnswerItems(ChoiceTables& tables, int32_t n);
// Appends a record (the table grows to count + 10 when full) and returns it.
TextPiece& AppendTextPiece(ChoiceTables& tables);
AnswerItem& AppendAnswerItem(ChoiceTables& tables);

// Number of characters outside tags; "<lt>" and "<gt>" count as tags, a "<"
// without a later ">" as visible.
int32_t VisibleLen(const QString& text);
// The texts inside all "<med>" ... "</med>" links of a text, joined by "</med>".
QString CollectMedTexts(const QString& text);
// Puts the choice texts first..last in alphabetical (the user's option 71016) or
// random order; their style tags name the styles of styles.
void OrderChoicePieces(const StyleTable& styles, const OptTable& userOpts, ChoiceTables& tables, int32_t first,
                       int32_t last);

// The inputs of ComposeChoicePieces besides the current gap record.
struct ChoiceSource {
    int32_t gap = 0;          // index of the record in the gap table
    QString sourceText;       // the gap's content or the element's text (numbered media tags)
    QString stylePrefix;      // "<sty X-N>" in force where an inline gap starts; "" for a whole element
    bool hasResults = false;  // the result tables (box 0) hold the gap's result part
    int32_t elementNo = 0;
    int16_t side = 0;
    QString language;  // language of generated misspellings
};

// Completes gap record src.gap of the gap table: solution, starting texts, media,
// alternatives, accepted answers, appended to the tables. Reads result box 0 and
// media box 0 of boxes. The texts name the styles of styles. The alternatives
// follow the lesson's options (lessonOpts), their order and the size of generated
// misspellings the user's (userOpts).
void ComposeChoicePieces(const StyleTable& styles, const OptTable& lessonOpts, const OptTable& userOpts,
                         ChoiceTables& tables, GapTable& gaps, const PartBoxes& boxes, const ChoiceSource& src);

// Empties the choice texts, the accepted answers and the wrong-term pool.
void ResetChoiceTables(ChoiceTables& tables);
// The shared cross-off list of all cross-off gaps of the gap table (its records
// Base + 1 .. Base + Count), with wrong terms as the lesson's options ask
// (lessonOpts); order and misspellings as for ComposeChoicePieces.
void BuildCrossOffList(const StyleTable& styles, const OptTable& lessonOpts, const OptTable& userOpts,
                       ChoiceTables& tables, GapTable& gaps, const QString& language);
