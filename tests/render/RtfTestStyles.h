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

#include <utility>

namespace rtftest {

enum : int32_t { kBase = 1, kHebrew = 2, kGreek = 3, kBold = 4, kSuper = 5, kSub = 6, kCodePage = 7, kSysCol = 8 };

inline void MakeRtfStyles() {
    StyleTable t = styletest::NewStyles(8, 2);
    auto set = [&t](int32_t i, const char* shortcut, const char* font) {
        t.Styles[size_t(i)].Shortcut = QString::fromLatin1(shortcut);
        t.Styles[size_t(i)].FontName = QString::fromLatin1(font);
    };
    set(kHebrew, "h", "Bwhebb");
    t.Styles[kHebrew].Backwards = true;
    set(kGreek, "g", "bwgrkl");
    set(kBold, "b", "Arial");
    t.Styles[kBold].Bold = true;
    t.Styles[kBold].Color = RgbColor(0x35, 0x67, 0xA9);
    set(kSuper, "s", "Arial");
    t.Styles[kSuper].SuperScript = true;
    set(kSub, "u", "Arial");
    t.Styles[kSub].SubScript = true;
    set(kCodePage, "c", "Times New Roman");
    set(kSysCol, "r", "Arial");
    t.Styles[kSysCol].Color = kSysHighlight;
    QString shortcuts;
    for (int32_t i = 1; i <= t.Count; ++i) shortcuts += t.Styles[size_t(i)].Shortcut;
    t.Shortcuts = shortcuts;
    CheckBackStyles(t);
    // The code under test reads the program's table.
    ProgramStyles() = std::move(t);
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
