#pragma once
// The box chart of a learning system (kind 0) or tutor system (kind 1): the stock
// box "Vorrat", the query boxes 1 .. n and the learned box "Gelernt", drawn at a
// slant into a picture box, each with a stack of cards whose height shows how many
// entries the box holds. The chart only draws; the card counts come from its
// callers. The layout is plain arithmetic (CalcSysChartLayout) and is tested
// without a picture.
//
// The picture's font (set with SetShowFont; "Arial" 8 when none was set) prints
// the labels and the counts; the picture's scale mode should be pixels.
#include "core/settings/SysRec.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class PictureBox;
struct OptTable;

// Training options the chart reads (the session's, handed in as userOpts).
constexpr int32_t Opt_BoxAnim = 71012;        // Boolean: animate card moves
constexpr int32_t Opt_BoxShowNums = 71013;    // Boolean: print the card counts
constexpr int32_t Opt_SysChangeShow = 71043;  // Boolean: show the simulated counts
constexpr int32_t Opt_BoxAnimLen = 74006;     // Single: duration of a move in hundredths of a second

// Boxes of a chart: 0 the stock, 1 .. n the query boxes, n + 1 the learned box.
constexpr int kSysChartBoxes = 18;

// The geometry of the chart laid out last, in the picture's units (pixels).
struct SysChartLayout {
    int16_t Kind = 0;
    int32_t BoxCount = 0;    // n, the query boxes of the system drawn
    int32_t TextHeight = 0;  // height of "0" in the picture's font
    int32_t Left = 3, Right = 0;
    int32_t Y0 = 0;        // top of the card area
    int32_t CountRow = 1;  // row of the card counts
    int32_t LabelRow = 0;  // row of the box labels
    int32_t Y1 = 0;        // bottom of the boxes
    float Unit = 0;        // u: everything scales with it
    int32_t BoxWidth = 0, FrontHeight = 0, Dx = 0, Dy = 0, Spacing = 0;
    float CardUnit = 0;  // 0.75 u
    int32_t CardWidth = 0, CardThick = 0, Cdx = 0, Cdy = 0, CardStep = 0;
    int32_t Ox = 0, Oy = 0;  // offset of a box's back corner against its stack
    int32_t StackX0 = 0;     // stack position of box 0; box i is i spacings right
    int32_t StackY = 0;
    int32_t MostCards = 0;  // most cards drawn per stack

    int32_t StackX(int box) const { return StackX0 + box * Spacing; }
    // The colour role of a box: 0 stock, 1 query box, 2 learned box.
    int32_t Role(int box) const { return box == 0 ? 0 : box == BoxCount + 1 ? 2 : 1; }
    // The top-left corner of card k (from 1) of a stack.
    int32_t CardY(int32_t k) const { return StackY - (k - 1) * CardStep; }
};

// What the last full drawing of the lesson chart (DrawLessonBoxes) left in its
// picture. While that picture has not been cleared since and the chart's geometry
// is the same, a box whose count has not changed would be drawn exactly as it
// stands, so it is left alone.
struct LessonChartDrawn {
    const PictureBox* picture = nullptr;
    uint32_t clears = 0;
    bool showNums = false;
    std::array<int32_t, 8> geometry{};
    std::array<int32_t, kSysChartBoxes> counts{};
};

// A monotonic clock in hundredths of a second: the card moves' default clock.
double CardMoveHundredths();

// What the drawing of the box charts keeps from one call to the next. The card
// counts per system kind and box are BoxCount of the lesson records (the training
// windows and the Tutorium maintain them; the chart reads them only in the card
// animation, handed to it). The windows that draw a chart are handed the program's
// one when they are made, so that a chart drawn by one is known to the others.
struct SysChartState {
    // The number of cards last drawn on each box, per system kind.
    std::array<std::array<int32_t, kSysChartBoxes>, 2> BoxDrawn{};
    // The smallest and largest expected count of each query box that the
    // simulation gave since a learning-system chart was drawn with startRange set;
    // 0 until then.
    std::array<float, kSysChartBoxes> SimMin{};
    std::array<float, kSysChartBoxes> SimMax{};
    // The geometry of the chart laid out last.
    SysChartLayout Layout;
    // How long a card move takes, in hundredths of a second of this clock. Tests
    // put in a clock of their own so that the animation's frames are counted
    // without waiting.
    std::function<double()> MoveClock = CardMoveHundredths;
    // The lesson chart's last full drawing.
    LessonChartDrawn LessonDrawn;
};

// The chart state of this instance of the program, for the windows.
SysChartState& CurrentSysChart();

// Lays the chart of sys, the kind's system in use, out for a picture of width by
// height with text height textHeight (all taken to the nearest whole number) into
// chart.Layout; clears the kind's chart.BoxDrawn.
void CalcSysChartLayout(SysChartState& chart, const SysRec& sys, int kind, double width, double height,
                        double textHeight);

// Clears the picture, lays the chart of sys (the kind's system in use) out for its
// size and draws all boxes with their labels, without cards. startRange restarts
// the range of simulated counts (learning systems only).
void DrawSysChart(SysChartState& chart, const SysRec& sys, int kind, PictureBox* picture, bool startRange);
// Draws the stack of count cards of one box onto a freshly drawn chart, and the
// count when userOpts says so.
void DrawSysBoxCards(SysChartState& chart, const OptTable& userOpts, int kind, PictureBox* picture, int box,
                     int32_t count);
// Brings the stack and count of one box from what was drawn last to count; with
// labelOnly only the count is rewritten. With Opt_SysChangeShow in userOpts a
// learning system's chart shows beside the stack what the simulation of sys expects.
void UpdateSysBoxCards(SysChartState& chart, const OptTable& userOpts, const SysRec& sys, int kind, PictureBox* picture,
                       int box, int32_t count, bool labelOnly);
// Moves one card along an arc from the source stack to the destination stack.
// counts are the kind's box counts of the lesson (Lesson::BoxCount[kind]) before
// the move. speed divides the duration (0 or less counts as 1); twoLeave repaints
// the source without two cards instead of one. The caller updates the counts afterwards.
// Whether and how long it animates comes from userOpts; lessonOpts gives the
// lesson's training type (Superlearning never animates).
void AnimateCardMove(const SysChartState& chart, const OptTable& lessonOpts, const OptTable& userOpts,
                     const std::array<int32_t, kSysChartBoxes>& counts, int kind, PictureBox* picture, int fromBox,
                     int toBox, float speed, bool twoLeave);
// Highlights or releases the number label and the front of one query box; a box
// of 0 or less becomes 1 (also in the caller's variable).
void MarkSysBox(const SysChartLayout& layout, int& box, bool highlight, PictureBox* picture);

// One box at its stack position; mode 0 whole box, 1 front only highlighted,
// 2 whole box highlighted, 3 front only normal.
void DrawSysBox(const SysChartLayout& layout, PictureBox* picture, int32_t x, int32_t y, int32_t role, int mode);
// One card with its top-left corner at (x, y).
void DrawSysCard(const SysChartLayout& layout, PictureBox* picture, int32_t x, int32_t y, int32_t role);

// The arc of a card move: the parabola y = A x^2 + B x + C from the top of the
// source stack to the top of the destination stack, passing above the stacks in
// between. counts are the kind's box counts. Used by AnimateCardMove.
struct CardMoveArc {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float A = 0, B = 0, C = 0;
    int32_t SourceCount = 0, DestCount = 0;  // sN and dN, limited to the most cards
};
CardMoveArc CalcCardMoveArc(const SysChartLayout& layout, const std::array<int32_t, kSysChartBoxes>& counts,
                            int fromBox, int toBox);
