#pragma once
// Placement of windows and controls, all positions and sizes in twips. Child
// windows of the main window (a form inside its frameless QMdiSubWindow, or the
// sub-window itself) are placed in the client area's coordinates, other windows on
// the screen with their frame, controls in their container.
#include <QString>
#include <cstdint>

class QWidget;
class QTabWidget;

// Position and size in twips (the outer frame of a top-level window).
int32_t TwipsLeft(const QWidget* w);
int32_t TwipsTop(const QWidget* w);
int32_t TwipsWidth(const QWidget* w);
int32_t TwipsHeight(const QWidget* w);
// Moves (and, with width and height, sizes) a window or control, in twips.
void MoveTwips(QWidget* w, double left, double top);
void MoveTwips(QWidget* w, double left, double top, double width, double height);

// Screen size in twips.
int32_t ScreenWidthTwips();
int32_t ScreenHeightTwips();

// Placements of a child window in the main window's client area.
void CenterInMdi(QWidget* form);
// Gives a child window laid out by Qt its preferred size, but no more than the
// client area holds (never less than its least size), and centres it there.
void FitCenterInMdi(QWidget* form);
void FitToMdi(QWidget* form);
void MoveTopLeft(QWidget* form);
void PlaceOffRight(QWidget* form);
void PlaceOffRightOuter(QWidget* form);
void PlaceRightFull(QWidget* form);
void PlaceCenterFull(QWidget* form);
void PlaceRightPanel(QWidget* form, int32_t minHeight);
// Centres a window that is no child window on the main window (screen coordinates).
void CenterOnMain(QWidget* form);

// Slides the window's left edge to the target within 0.8 seconds, linear in time;
// other events run meanwhile. Returns when the window stands at the target. A
// window closed during the slide raises error 91.
void SlideFormTo(QWidget* form, int32_t targetLeft);

// A window rectangle in twips.
struct FormRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};
// The rectangle of a window of the given size centred on the point and kept on the
// screen (it may stand out 60 twips beyond an edge at most).
FormRect CalcFormPos(int32_t width, int32_t height, int32_t centerX, int32_t centerY);
// The same on a screen of the given size.
FormRect CalcFormPosOn(int32_t screenWidth, int32_t screenHeight, int32_t width, int32_t height, int32_t centerX,
                       int32_t centerY);

// Lays the label over the page area of the tab control and sends it to the back.
void PlaceTabBack(QWidget* label, QTabWidget* tab);

// Reads the four numbers "left,top,width,height" of a tag rectangle; missing ones are 0.
void ParseTagRect(const QString& text, int32_t& x, int32_t& y, int32_t& w, int32_t& h);

// A rectangle in twips with fractions, as a placement computes it.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
// The largest rectangle of the picture's proportions inside (x, y, w, h), centred
// across its free direction; the whole rectangle when the picture has no size.
// Raises error 11 (6 for 0/0) for an empty rectangle and a picture with a size.
TwipsRect FitRectToPicture(int32_t x, int32_t y, int32_t w, int32_t h, int16_t picWidth, int16_t picHeight);
// Places the control inside the rectangle of its Tag, keeping the picture's proportions.
void FitToTagRect(QWidget* control, int16_t picWidth, int16_t picHeight);
