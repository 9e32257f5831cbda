#pragma once
// The style table of the rich-text tests: the base style "0" (Arial, 12 points),
// a backwards Hebrew style "h" in "Bwhebb", a Greek style "g" in "bwgrkl", a bold
// coloured style "b", a superscript "s" and a subscript "u" style, a code-page
// style "c" (Times New Roman), a forward style "r" that is coloured by a system
// colour, then two text-kind styles.
#include "StylesTestTable.h"
#include "core/window/SysColors.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"

namespace rtftest {

enum : int32_t { kBase = 1, kHebrew = 2, kGreek = 3, kBold = 4, kSuper = 5, kSub = 6, kCodePage = 7, kSysCol = 8 };

inline void MakeRtfStyles() {
    styletest::MakeStyles(8, 2);
    auto set = [](int32_t i, const char* shortcut, const char* font) {
        gStyles[size_t(i)].Shortcut = QString::fromLatin1(shortcut);
        gStyles[size_t(i)].FontName = QString::fromLatin1(font);
    };
    set(kHebrew, "h", "Bwhebb");
    gStyles[kHebrew].Backwards = true;
    set(kGreek, "g", "bwgrkl");
    set(kBold, "b", "Arial");
    gStyles[kBold].Bold = true;
    gStyles[kBold].Color = RgbColor(0x35, 0x67, 0xA9);
    set(kSuper, "s", "Arial");
    gStyles[kSuper].SuperScript = true;
    set(kSub, "u", "Arial");
    gStyles[kSub].SubScript = true;
    set(kCodePage, "c", "Times New Roman");
    set(kSysCol, "r", "Arial");
    gStyles[kSysCol].Color = kSysHighlight;
    QString shortcuts;
    for (int32_t i = 1; i <= gStyleCount; ++i) shortcuts += gStyles[size_t(i)].Shortcut;
    gStyShortcuts = shortcuts;
    CheckBackStyles(ProgramStyles());
}

// The part and line MakeEditedLine makes the line being edited.
constexpr int16_t kEditedPart = 1;
constexpr int16_t kEditedLine = 1;

// Makes parsed an entry whose part 1 has one line being edited, with the gap
// counter at gapCounter, so that gaps up to that number in the line are not
// duplicates.
inline void MakeEditedLine(ParsedEntry& parsed, const QString& line, int32_t gapCounter) {
    ResetEntryParser(parsed);
    parsed[1].LineCount = 1;
    parsed[1].Lines[1].Text = line;
    parsed.GapCounter = gapCounter;
    GrowGapNumbers(parsed, gapCounter);
}

}  // namespace rtftest
