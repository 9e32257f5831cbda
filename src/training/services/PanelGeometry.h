#pragma once
// Geometry of the info panel of the training windows (statistics field, button
// block and box chart beside or above the entry texts) and the small rounding
// helpers of window layouts. Pure arithmetic in twips: the window side
// (InfoPanel.h) reads the controls' sizes, calls PlacePanelParts and moves them.
#include <cstdint>

// Snaps a length in twips to whole screen pixels: mode < 0 down, 0 to the nearest,
// > 0 up (fractions below a thousandth of a pixel are dropped, not raised).
int32_t SnapTwipsX(float value, int16_t mode);
int32_t SnapTwipsY(float value, int16_t mode);
// The whole number below (mode < 0), nearest (0) or above (> 0) with the same rule.
int32_t RoundByMode(float value, int16_t mode);
// The parts of an alignment code 0..8 (row top, middle, bottom x 3 + column left,
// centred, right): horizontal 0 left, 1 right, 2 centred; vertical 0 top,
// 1 bottom, 2 middle.
int16_t GetAlignHor(int16_t code);
int16_t GetAlignVer(int16_t code);

// A rectangle in twips.
struct PanelRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// What the panel is placed from.
struct PanelInput {
    int16_t side = 3;  // 0 top, 1 bottom, 2 left, 3 right
    int32_t innerWidth = 0, innerHeight = 0;
    int32_t maxWidth = 0, maxHeight = 0;  // largest used size
    int32_t marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    int32_t distance = 0;                     // between the panel and the text area
    int32_t leastWidth = 0, leastHeight = 0;  // least text area
    int16_t boxPos = 0;                       // box chart 0..4
    int16_t statPos = 0;                      // statistics field 0..2
    // Current sizes of the button block and the statistics field.
    int32_t ctrlWidth = 0, ctrlHeight = 0;
    int32_t statWidth = 0, statHeight = 0;
};

// Where the three parts go and the area left for the texts. placed is false when
// the panel and the least text area do not fit: then nothing moves and the area
// is 0, 0, 0, 0.
struct PanelPlacement {
    bool placed = false;
    PanelRect controls, stats, box;
    PanelRect area;
};

PanelPlacement PlacePanelParts(const PanelInput& in);

// Width of the statistics field in pixels, whatever the form of its line captions.
constexpr int32_t kInfoPanelPixels = 173;
