#pragma once
// An entry as the editor takes it in. The editor's own forms in a line's text, the
// gaps it numbers ("<gap1>") and the marks its writer uses inside a gap ("<mee>"),
// must never come from the stored text, whatever markup a file holds: before the
// parts are parsed, each "<" that opens no whole tag (another "<" or the end comes
// before a ">") and each "<" of a whole tag of those forms becomes the text "<"
// ("<lt>"), which is what the boxes show for it.
//
// After the parse every stored line is checked: what the writer makes of it must
// be the line as stored, and it must end with its "</lin>". A line that fails, a
// line too long for a line box, or more gaps than the boxes can mark, keeps the
// whole entry as stored: it is shown, not edited, and written back as it was read.
// Text outside the lines does not: the writer puts the edited lines back into the
// stored text around them (editor/model/EntryFrame.h).
#include "editor/model/EntryFrame.h"

#include <QString>
#include <cstdint>
#include <vector>

struct ParsedEntry;

// The longest stored part the editor takes into its boxes; a longer part is shown
// cut at what a box can show.
inline constexpr qsizetype kMaxEditPartChars = 200000;
// What a box shows of a text too long to edit: the text cut at this length.
inline constexpr qsizetype kShownCutChars = 2000;

enum class KeptWhy {
    TooManyGaps,  // more gaps than the boxes can mark
    TooLong,      // a part longer than kMaxEditPartChars
    NotReadBack,  // the line would not come back as stored
};

// A line that keeps its entry as stored; line 0 names the whole part.
struct KeptLine {
    int16_t Part = 0;
    int32_t Line = 0;
    KeptWhy Why = KeptWhy::NotReadBack;
};

// The stored part with such "<" written as "<lt>". at, when given, gets the
// position in the result of each "<lt>" put in, in order.
QString EscapeLooseMarkup(const QString& stored, std::vector<qsizetype>* at = nullptr);
// Parses both stored parts into the edit model, gap numbers counted from 1, and
// returns the lines that keep the entry as stored (none: the entry can be edited).
// frames, when given, gets the stored text kept around the lines of each part.
std::vector<KeptLine> ParseEntryForEdit(ParsedEntry& parsed, const QString& part1, const QString& part2, bool inputMode,
                                        EntryFrames* frames = nullptr);
// Whether the entry just parsed holds text its boxes do not show that the learner
// is told of: outside the lines of a part (frames as given by the parse; see
// FrameHoldsText) or around the result parts of an additional text.
bool HoldsUnshownText(const ParsedEntry& parsed, const EntryFrames& frames);
// The text a box shows for a model text of an entry kept as stored: cut where
// a box has long ended, before a tag that the cut would split.
QString ShownCut(const QString& text);
