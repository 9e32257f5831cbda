#pragma once
// The arrangement of the input page: the edit bar and the chosen panels stacked in
// the layout rectangle from top to bottom (entry lines, additional information,
// media, previews, categories, and the search panel at the bottom, which the rows
// above make room for), the rows that do not fit left out, and the panel counts.
// Pure geometry in twips; the window moves its panels to the rectangles and fills
// them. Also the steps of the font-size and line-height factors and the toggle of
// a pair label.
#include "editor/model/InputLayout.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct EditPanelRect {
    bool Shown = false;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// The ten panel switches, as the window holds them.
struct PageSwitches {
    bool Vok1 = false, Vok2 = false, Add1 = false, Add2 = false, Med1 = false, Med2 = false;
    bool View1 = false, View2 = false, Tab = false, Search = false;
};

struct PageInput {
    PageSwitches Switches;
    int16_t LayoutVok = 1;                             // cboLayoutVok: 0 side by side, 1 below where possible, 2 below
    int32_t VokLines = 5, AddLines = 7, TabLines = 3;  // the line-count boxes, 1..9
    float LineHeightFactor = 1.0f;
    // The pixels the line boxes' largest font needs with the box's margins (24 at least).
    int32_t LineBasePx = 24;
    // The layout rectangle (its bottom stays; its top becomes 0) and the right limit
    // (the Left of the entry-number scroll bar).
    int32_t RectLeft = 0, RectTop = 0, RectWidth = 0, RectHeight = 0;
    int32_t RightLimit = 0;
    // Heights the panels keep: edit bar, media panels, search panel; the first
    // category value combo's top and height.
    int32_t EditBarHeight = 0;
    int32_t MedHeight = 1755;
    int32_t SearchHeight = 0;
    int32_t CatComboTop = kCatComboTop, CatComboHeight = kCatComboHeight;
    // Existing rows (they only grow).
    std::array<int16_t, 3> LoadedVok{0, 1, 1};
    std::array<int16_t, 3> LoadedAdd{0, 1, 1};
    int16_t LoadedCat = 1;
};

struct PageLayout {
    // The rows that got room: the asked ones less those that do not fit (the
    // learner's switches stay as they are).
    PageSwitches Switches;
    EditPanelRect EditBar;
    std::array<EditPanelRect, 3> Vok, Add, Med, View;  // index 1 and 2
    EditPanelRect Tab, Search;
    std::array<int16_t, 3> ShownVok{}, ShownAdd{}, LoadedVok{}, LoadedAdd{};
    int16_t ShownCat = 0, LoadedCat = 0;
    int16_t VokPanelCount = 0, AddPanelCount = 0, MedPanelCount = 0, ViewPanelCount = 0;
};

// The line count of a line-count box's text: its leading number rounded, 1..9.
int32_t LineCountOf(const QString& text);
PageLayout ArrangePage(const PageInput& in);
// The row labels ("Media", "Vorschau", "Kategorie", "Suchen") of the rows asked
// for that got no room, top to bottom.
QStringList RowsWithoutRoom(const PageSwitches& asked, const PageSwitches& placed);

// One step of a factor by 1.2 up or down, limited to lo..hi; true when the step
// went beyond a limit (the error sound), the factor then stands at the limit.
bool StepFactor(float& factor, bool up, float lo, float hi);
// A pair label: both switches on turns both off, anything else both on.
void TogglePair(bool& one, bool& two);
