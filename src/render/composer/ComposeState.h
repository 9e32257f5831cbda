#pragma once
// The state of one composition: the current-run values that every new run copies,
// the counters of the slot being composed, the element levels with their section
// marks, and the emission operations that cut text into runs (at paragraph and tab
// tags, style tags and media tags). ComposeVocText makes it and hands it down.
#include "render/RunRec.h"

#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>

// Ends a composition at once (a malformed template, an element that does not
// exist); the composer turns it into an empty slot.
struct ComposeFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CurRunState {
    int16_t kind = 1;
    int16_t lineNo = 0;
    int16_t partGroup = 0;
    int16_t partNo = -1;
    int16_t resultKind = -1;
    int16_t resultNo = -1;
    int16_t mediaSet = -1;
    int16_t mediaKind = -1;
    int16_t style = 1;
    int16_t charset = 0;
    int16_t textKind1 = -1;
    int16_t textKind2 = -1;
    int16_t textKind3 = -1;
    int16_t showMode = -1;
    int32_t gapIndex = 0;
    int16_t paraNo = 1;
    int16_t tabCol = 0;
    int16_t visible = -1;
    QString text;           // the text to emit next
    int16_t showDigit = 0;  // 4: every new run is invisible
    QString itemText;       // text of AddPartRun and AddPlainRun
    bool marksOn = false;
    QString marksLeft;  // the remaining mark text while marks are on
    bool runEmitted = false;
};

struct LevelState {
    QString text;         // the element text of the level
    int32_t firstEl = 0;  // first element of the item's range
    int32_t curEl = 0;    // current element
    int32_t contentStart = 0;
    int32_t headStart = 0, headEnd = 0, betweenStart = 0, betweenEnd = 0;
};

struct EntryWork;
struct OptTable;
struct ParsedEntry;
struct ParsedTemplate;
struct StyleTable;

struct CompState {
    CompState(EntryWork& work, const ParsedEntry& parsed, GapTable& gaps, const ParsedTemplate& tpl,
              const StyleTable& styles, const OptTable& fileOpts, const OptTable& lessonOpts, const OptTable& userOpts)
        : work(work), parsed(parsed), gaps(gaps), tpl(tpl), styles(styles), fileOpts(fileOpts), lessonOpts(lessonOpts),
          userOpts(userOpts) {}

    // The entry work that gets the runs and media sets, the parsed entry, the gap
    // table of the window composing and the template it composes with.
    EntryWork& work;
    const ParsedEntry& parsed;
    GapTable& gaps;
    const ParsedTemplate& tpl;
    const StyleTable& styles;  // the styles the entry and the template name
    // The options the composition reads: the file's (language names), the
    // lesson's (gap tasks and choice alternatives) and the user's (order of the
    // alternatives, size of generated misspellings).
    const OptTable& fileOpts;
    const OptTable& lessonOpts;
    const OptTable& userOpts;
    int32_t slot = 0;
    int16_t gapMode = 0;
    int16_t side = 0;
    int16_t endMark = 0;
    int16_t gapScope = 0;
    QString language;
    std::array<LevelState, 5> levels;  // 1..4 used
    int32_t gapCursor = 0;
    int32_t runCount = 0;
    int32_t mediaSetCount = 0;
    CurRunState run;  // the values the next run copies
};

// Adds a run to the slot being composed (growing the table) and returns it.
RunRec& AddRun(CompState& comp);
// Emits run.text of kind run.kind, cutting template text at "<par>" and "<tab>";
// part text first reads the media of its part.
void EmitTextParas(CompState& comp);
// Emits one text segment without paragraph or tab tags.
void EmitStyledText(CompState& comp);
// Appends a template-text run with run.itemText that frames a media link of
// media kind `kind`, or that belongs to no part.
void AddPartRun(CompState& comp, int16_t kind);
void AddPlainRun(CompState& comp);
// Emits text as template text (kind 2) with the current run values.
void EmitTemplateText(CompState& comp, const QString& text);
// Emits text as part text (kind 1).
void EmitPartText(CompState& comp, const QString& text);
