#pragma once
// The info panel of the training windows: the statistics field f3dInfo with its
// six info lines, the button block f3dControls and the box chart picBox, placed
// beside or above the entry texts; the lesson progress, numbers and percentages
// in the info lines, the lesson's box counts on the chart and the visibility of
// the learning-aid and second-row buttons. The services find the controls by
// name on the window they are given ("f3dInfo", "lblInfo(0)", ...).
#include "training/services/PanelGeometry.h"

#include <array>
#include <cstdint>

struct Lesson;
struct OptTable;
class PictureBox;
struct SysChartState;
class QLabel;
class QWidget;

// Places the three parts of the panel on the window's side and returns the area
// left for the texts (all twips); an area of 0, 0, 0, 0 when they do not fit. The
// frames and colours of the parts come from userOpts, the session's options.
void PlaceInfoPanel(QWidget* window, const OptTable& userOpts, int16_t side, int32_t innerWidth, int32_t innerHeight,
                    int32_t maxWidth, int32_t maxHeight, int32_t marginLeft, int32_t marginRight, int32_t marginTop,
                    int32_t marginBottom, int32_t distance, int32_t leastWidth, int32_t leastHeight, int16_t boxPos,
                    int16_t statPos, int32_t& areaLeft, int32_t& areaTop, int32_t& areaWidth, int32_t& areaHeight);

// The lesson progress in percent of row 0 (the running lesson) or 1, shown in the
// label ("37%"); row 0 also stores it as the lesson's rating.
void ShowUnitProgress(Lesson& lesson, int16_t row, QLabel* label);
// The progress of the lesson without showing it: -1 when it cannot be computed.
float UnitProgressOf(const Lesson& lesson, int16_t row);
// A number with "." between groups of three digits, or a percentage, in an info
// line's value label; nothing for the label of index 0 (a line not shown).
void ShowCountLabel(QLabel* label, int32_t value);
void ShowInfoPercent(QLabel* label, int32_t value);
// The counts of the lesson's boxes on the box chart (stock, query boxes, learned)
// and the lesson's points in the label; countsOnly rewrites only the numbers.
// chart remembers what was drawn, so that unchanged boxes are left alone. userOpts
// (the session's options) say whether the counts and the simulation are shown.
void DrawLessonBoxes(SysChartState& chart, const Lesson& lesson, const OptTable& userOpts, PictureBox* picture,
                     QLabel* pointsLabel, bool countsOnly);
// Visibility of the learning-aid buttons by the option of userOpts (the session's)
// that says which buttons are shown (pairing 1 joins an aid and its sentence button both ways, 2 shows the
// sentence button with its aid button), and with secondRow of the recording and
// second judgement buttons. aidVisible holds the window's eight flags (cmdAddInfo(0..3),
// then cmdAddSent(0..3)) from one call to the next.
void SetTrainButtons(QWidget* window, const OptTable& userOpts, std::array<bool, 8>& aidVisible, int16_t pairing,
                     bool secondRow);

// The index of a control of a control array from its name "name(i)"; -1 without one.
int32_t ControlIndex(const QWidget* control);
