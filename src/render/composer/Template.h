#pragma once
// The layout template language: a template says which parts of an entry appear,
// in which order, with which texts before, between and after them, in which text
// kinds, and how gaps and media links are shown. Seven parts separated by "<+>":
// sections 0 (the entry's word and phrase lines) to 4 (media at each link), the
// gap trailer and the option digits.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct ParsedEntry;

struct TemplateSection {
    int16_t digit = 0;                      // 1: the section's own texts stand even without content
    QString textA;                          // before the content
    QString textB;                          // between the contents of two items
    QString textC;                          // after the content
    int32_t firstItem = -1, lastItem = -1;  // in the items of the template; -1 without items
};

struct TemplateItem {
    int16_t digit1 = 0;  // 1: the item's texts stand even when it selects nothing
    int16_t digit2 = 0;  // 1: its content carries the text kind of what it selects
    QString textA;       // before the first element ("<=>" stands for its separator)
    QString textB;       // before every further element
    QString textC;       // after the last element
    QString selector;    // "<wrd>", "<phr>", "<giv>" ... "<pho>", with the brackets
    int32_t rangeFrom = -1, rangeTo = -1;
    QString mask;  // section 0 with "Mx": the display digit of every entry line
    bool masked = false;
};

struct GapTrailer {
    int16_t gapActive = 0;     // 1: "<gapN>" tags of element text are gaps
    int16_t gapKindCode = -1;  // -1 or 2: second text kind of a gap's result runs
    int16_t gapShow = 0;       // 0 nothing, 1 given part or display text, 2 the solution
    int16_t gapShowMode = 0;   // showMode of the runs that show a gap's text
    QString textA;             // before every gap
    QString textB;             // after every gap
};

struct TemplateOptions {
    int16_t medSection = 0;   // 1: section 4 at every media link of part text
    int16_t medTextKind = 0;  // nonzero: media-link runs carry text kind 9
    int16_t medDisplay = 0;   // 0, 1 icon; 2 file name; 3 stored path; 4 full path
    bool medFirst = false;    // media tags stand in front of their text
    int16_t unescape = 0;     // nonzero: "<lt>", "<gt>" of part text become "<", ">"
    int16_t srtMode = 0;      // "<srt>": 0 removed, 1 kept, 2 replaced by srtText
    QString srtText;
};

constexpr int kTplSections = 5;

// A template as parsed: its sections, their items, the gap trailer and the options.
struct ParsedTemplate {
    std::array<TemplateSection, kTplSections> sections;
    std::vector<TemplateItem> items;  // 1-based; capacity grows by 10, never shrinks
    int32_t itemCount = 0;
    GapTrailer trailer;
    TemplateOptions options;
};

// Parses a template; the "Mx" masks of section 0 are built for the entry column
// of slot. False when the template holds fewer than six "<+>" or its markers
// stand out of order (a text would run backwards).
bool ParseTemplate(ParsedTemplate& out, const ParsedEntry& parsed, const QString& tpl, int32_t slot);
// Appends one item of section `section` to the item table of `out`; false on
// markers out of order.
bool ParseTemplateItem(ParsedTemplate& out, const ParsedEntry& parsed, const QString& itemText, int section,
                       int32_t slot);
// The value of a digit character; 0 for anything else.
int16_t DigitValue(QChar c);
