#pragma once
// The geometry of the input page's panels, in twips: the height and pitch of the
// line boxes, how many rows of line, information and category boxes fit into a
// panel, the places of the media slots, and the widths of the category names.
// Margins are screen pixels converted with PixToTwipsX/Y. The grids of the
// panels (editor/InputPanelGrid) take the row counts, heights and pitches from
// here and the column widths named below; the box, scroll bar, value and picture
// places computed here are what those grids give.
#include <cstdint>
#include <vector>

// Design values of the panels.
constexpr int32_t kRow1Top = 300;        // top of row 1 and of the vertical scroll bars
constexpr int32_t kPageBarHeight = 195;  // height of the info panels' page scroll bar
// The columns of a line or information panel from left to right, in pixels: the
// margin of the captions and row labels, the row label, the separator cell and the
// rich-text box (each a pixel apart), the room up to the rows' scroll bar, the
// scroll bar, and the room from there to the right edge, of which the caption
// takes all but kCaptionRightPx.
constexpr int32_t kPanelLeftPx = 8, kRowLabelPx = 53, kCellPx = 41, kApartPx = 1;
constexpr int32_t kBarRoomPx = 7, kBarPx = 13, kRightRoomPx = 12, kCaptionRightPx = 2;
constexpr int32_t kBoxLeftPx = kPanelLeftPx + kRowLabelPx + kApartPx + kCellPx + kApartPx;
// Captions: their height; row labels stand lower than their row's top by kLabelDropPx.
constexpr int32_t kCaptionPx = 17, kLabelDropPx = 4;
// The entry number of an information panel beside its page bar.
constexpr int32_t kPageNumberPx = 93;
// A category line: the top of line 1 and the combos' height (twips), and what the
// panel's width holds besides the name and value combos (pixels).
constexpr int32_t kCatComboTop = 270, kCatComboHeight = 315;
constexpr int32_t kCatRoomPx = 32;
// The room of a preview picture to the right and bottom edges of its panel.
constexpr int32_t kPictureRoomPx = 8;
constexpr int16_t kMaxLineRows = 8;
constexpr int16_t kMaxInfoRows = 10;
constexpr int16_t kMaxCatRows = 8;

// The ranges of the input page's font-size and line-height factors; the buttons
// step within them.
constexpr float kFontFactorMin = 0.2f, kFontFactorMax = 5.0f;
constexpr float kLineFactorMin = 0.5f, kLineFactorMax = 5.0f;
// A factor read from a file, kept within its range; one that is no number gives 1.
float BoundedFactor(float factor, float lo, float hi);

// The base height of a line box: 24 pixels, or the pixels its fonts need when more.
constexpr int32_t kLineBasePx = 24;
// The base height (basePx, at least kLineBasePx: the line height of the boxes'
// largest font with the box's margins) scaled by the factor (within its range),
// rounded half up to whole pixels.
int32_t LineBoxHeight(float lineHeightFactor, int32_t basePx = kLineBasePx);
// The box height and one pixel: each row starts a pixel below the row above.
int32_t LinePitch(float lineHeightFactor, int32_t basePx = kLineBasePx);
// Category lines: the value combo's height, a pixel and 2 pixels more.
int32_t CatPitch(int32_t comboHeight);

// The height left to a panel at top within the layout rectangle.
int32_t ClipPanelHeight(int32_t top, int32_t height, int32_t borderTop, int32_t borderHeight);

// How many rows exist and are shown: rows are created while one more fits
// (up to the maximum), and shown while they fit; at least one.
struct RowFit {
    int16_t Existing = 1;
    int16_t Shown = 1;
};
RowFit FitRows(int16_t existing, int32_t row1Top, int32_t rowHeight, int32_t pitch, int32_t gap, int16_t maximum,
               int32_t height);

// A line-box panel (info false) or information panel (info true) of width and height.
struct RowPanelLayout {
    RowFit Rows;
    int32_t BoxHeight = 0;
    int32_t Pitch = 0;
    std::vector<int32_t> RowTops;  // per existing row, from row 1
    int32_t BoxWidth = 0;          // rich-text boxes
    int32_t ScrollLeft = 0;        // vertical scroll bar
    int32_t ScrollHeight = 0;
    int32_t PageBarTop = 0;  // information panel: page scroll bar and its label
    int32_t PanelHeight = 0;
};
RowPanelLayout ArrangeRowPanel(bool info, int16_t existing, int32_t width, int32_t height, float lineHeightFactor,
                               int32_t basePx = kLineBasePx);

// Media panel 1 or 2 of width W: column width, pictures 2 and 3, file-name boxes.
struct MediaLayout {
    int32_t Column = 0;
    int32_t PictureLeft = 0;   // pictures 2 and 3
    int32_t BoxLeft = 0;       // file-name boxes 2 and 3
    int32_t BoxWidth = 0;      // file-name boxes 0 to 3
    int32_t WideBoxWidth = 0;  // file-name box 4
    int32_t LayerBarWidth = 0;
    int32_t ScrollLeft = 0;
};
MediaLayout ArrangeMediaPanel(int16_t panel, int32_t width);

// Category panel of width W: the name and value combos of every line.
struct CatLayout {
    int32_t NameWidth = 0;
    int32_t ValueLeft = 0;
    int32_t ValueWidth = 0;
};
CatLayout ArrangeCatPanel(int32_t width, int32_t nameLeft = 120);

// Preview panel: the picture and its scroll bar on the picture's right edge.
struct PreviewLayout {
    int32_t PictureWidth = 0;
    int32_t PictureHeight = 0;
    int32_t ScrollLeft = 0;
};
PreviewLayout ArrangePreviewPanel(int32_t width, int32_t height, int32_t pictureLeft = 120, int32_t scrollWidth = 195);
