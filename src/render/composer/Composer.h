#pragma once
// The entry composer: turns one column of a parsed entry into the runs of a text
// slot by a layout template, shows results, gaps (from the gap table or by the
// template's choice) and media links, builds the gap table and the choice pieces
// of an exercise when asked, and tidies the runs at the end.
#include <QString>
#include <cstdint>

struct EntryWork;
struct GapTable;
struct OptTable;
struct ParsedEntry;
struct StyleTable;

// Composes column `slot` of the parsed entry (ParseVocText) into text slot `slot`
// of the entry work; the gap table gets the gaps of the entry. The entry and the
// template name the styles of styles. The language names come from the file's
// options (fileOpts), the choice of gap tasks and alternatives from the lesson's
// (lessonOpts), their order and generated misspellings from the user's (userOpts).
// gapMode 1 builds a fresh gap table with tasks and choice pieces, 2 uses the one
// built before, 0 none. side 1 or 2 names the language of generated
// misspellings; endMark > 0 appends the end mark; gapScope 0: an asked element is
// a task as a whole, 1: its inline gaps are tasks, other: inline gaps never are.
// Afterwards the work's RunCount(slot) and SlotMediaCount(slot) hold the result (0
// after a failure, for example a malformed template).
void ComposeVocText(const StyleTable& styles, const OptTable& fileOpts, const OptTable& lessonOpts,
                    const OptTable& userOpts, EntryWork& work, const ParsedEntry& parsed, GapTable& gaps, int32_t slot,
                    const QString& tpl, int16_t gapMode, int16_t side, int16_t endMark, int16_t gapScope);

// The element text with its media tags "</med>" numbered "</med1>", "</med2>", ...
// and one numbered tag appended when none ends it; with medFirst a tag goes in
// front of the text (behind its separator). level 1 skips tags inside gaps.
QString NumberMedTags(const QString& text, int level, bool medFirst);

// Reverses the stretches of the mark text that belong to right-to-left styles of
// the markup (styles of the table), so that the marks stay under their characters
// when drawn reversed.
void ReverseBackText(const StyleTable& styles, const QString& markup, QString& marks);
