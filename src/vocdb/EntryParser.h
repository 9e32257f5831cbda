#pragma once
// The entry parser: reads one half of an entry, in the entry markup, into one of
// five text slots: its lines with kinds and part numbers, its gaps (numbered
// across the slots by the entry's gap counter) with their additional texts, the order in which
// additional texts are visited, and the places that can carry media. All tables
// are 1-based (element 0 unused); counts say how much is valid.
#include "vocdb/EntryMarkup.h"

#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

constexpr int kParsedSlots = 5;

struct ParsedLine {
    QString Text;        // separator, style tags and text; gaps as "<gapN>" ... "</gap>"
    int32_t Kind = 0;    // 0 main line, 1 comment line, 3 form or exercise line
    int32_t PartNo = 0;  // number of the main line it belongs to (0 before the first)
    QString MediaText;   // the media blocks split off the line
    int32_t OwnGap = 0;  // index in Gaps of the line's own additional text
};

struct ParsedGap {
    QString AddText;      // content of the "<add>" of the gap or line
    int32_t Line = 0;     // the line it belongs to
    int32_t GapNo = 0;    // the gap number of a real gap; 0 for a line's own text
    QString InfState;     // one character per "<inf>" in AddText
    int32_t OrderNo = 0;  // position in GapOrder; 0 when not visited
};

struct MediaLink {
    int32_t PartKind = 0;    // 0 the line, 1 a result part, 2 a gap's content
    int32_t Index = 0;       // line number, index in Gaps, or gap number
    int32_t ResultKind = 0;  // result kind 0 to 4 for PartKind 1
    int32_t Number = 0;      // running number of the media-bearing parts of that kind
};

struct ParsedSlot {
    int32_t LineCount = 0;
    int32_t WordLineCount = 0;  // lines 1 to WordLineCount are word lines
    std::vector<ParsedLine> Lines;
    int32_t GapCount = 0;
    std::vector<ParsedGap> Gaps;
    int32_t GapOrderCount = 0;
    std::vector<int32_t> GapOrder;
    int32_t MediaLinkCount = 0;
    std::vector<MediaLink> MediaLinks;
};

struct GapNumberRec {
    int32_t Gap = 0;  // index in Gaps of the slot
    int32_t Slot = 0;
    QString MediaText;  // the media blocks split off the gap's content
};

// Where the text of a line read from a half stands in it, [start, end); start -1
// for a line the editor added or one that keeps no text.
struct LineSpan {
    qsizetype start = -1;
    qsizetype end = -1;
};

// The work lists of the parser, kept with the entry they parse into so that parsing
// many entries allocates nothing after the first and two entries never share them.
// They hold nothing a caller reads, except the line spans of the half parsed last.
struct ParseScratch {
    std::vector<LineSpan> Spans;
    MarkupIndex Index, Added, RestIndex, LineIndex;
    QString Done, Content, Split;
    std::vector<int32_t> Own;
    std::vector<std::vector<int32_t>> Real, Numbers;
};

// One parsed entry: its five slots, the gap numbers given out across them, and the
// capacities common to its slots. Each window that shows or edits entries owns
// one, so that parsing an entry in one window leaves another's untouched. A new
// one is empty with the start capacities (lines 10, gaps 20).
struct ParsedEntry {
    ParsedEntry();
    std::array<ParsedSlot, kParsedSlots> Slots;
    // The highest gap number given out; callers set it to 0 before they parse the
    // halves of one entry.
    int32_t GapCounter = 0;
    // Per gap number: where the gap is. Holds at least twice the gap capacity and
    // always every number up to GapCounter.
    std::vector<GapNumberRec> GapNumbers;
    int32_t LineCapacity = 0;
    int32_t GapCapacity = 0;
    int32_t MedLinkCapacity = 0;
    ParseScratch Scratch;

    ParsedSlot& operator[](size_t s) { return Slots[s]; }
    const ParsedSlot& operator[](size_t s) const { return Slots[s]; }
    auto begin() { return Slots.begin(); }
    auto end() { return Slots.end(); }
    auto begin() const { return Slots.begin(); }
    auto end() const { return Slots.end(); }
};

// Parses one half (text in the entry markup) into the slot. addEmptyLines adds the
// editor's empty input lines; the first character of infFill is the initial state
// of every information part (empty: states not set).
void ParseVocText(ParsedEntry& parsed, int32_t slot, const QString& text, bool addEmptyLines, const QString& infFill);
// Where line i of the half parsed last stands in the text given, [start, end) of
// its content between line tag and "</lin>"; start -1 for a line the parser added
// or one without "</lin>".
std::pair<qsizetype, qsizetype> ParsedLineSpan(const ParsedEntry& parsed, int32_t i);
// The separator for a new line n of the slot, tags included, or "".
QString GetLineSep(const ParsedEntry& parsed, int32_t slot, bool phrasePart, int32_t n);
// The text without its media blocks (a block inside the text leaves a "</med>"
// mark); the blocks go to media, one per mark and last the block of the end.
QString SplitMedTags(const QString& text, QString& media);
void NumberEntryParts(ParsedEntry& parsed, int32_t slot);
void NumberVocGaps(ParsedEntry& parsed, int32_t slot, bool includeEmpty);
void CollectMedLinks(ParsedEntry& parsed, int32_t slot);

// Set a capacity, keeping contents; tables never shrink.
void GrowLineTables(ParsedEntry& parsed, int32_t capacity);
void GrowGapTables(ParsedEntry& parsed, int32_t capacity);
void GrowMedLinks(ParsedEntry& parsed, int32_t capacity);
// Makes GapNumbers hold every number up to highestNumber (for writers that give
// out further gap numbers from the gap counter).
void GrowGapNumbers(ParsedEntry& parsed, int32_t highestNumber);
// Makes the entry new: every slot empty, the start capacities (lines 10, gaps 20)
// and the gap counter 0.
void ResetEntryParser(ParsedEntry& parsed);

// The text without every "<med>" and every tag beginning with "</med".
QString RemoveMedTags(const QString& text);
// The text without every tag beginning with "<gap" and every "</gap>".
QString RemoveGapTags(const QString& text);
// The text without a leading separator.
QString RemoveLeadSep(const QString& text);
// The text without every additional text, tags included.
QString RemoveAddTags(const QString& text);
