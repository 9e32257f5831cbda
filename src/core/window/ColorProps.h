#pragma once
// The colour properties of windows and controls under their original names
// (BackColor, ForeColor, FillColor, BorderColor and the grid's colours), each a
// colour value: a plain colour or 0x80000000 + a system colour index. A control
// that never had a property set holds the value its kind of control is designed
// with (text boxes and lists the window colours, labels, frames and buttons the
// button-face colours, ...). Setting a property keeps the value on the control
// and paints the control with it: a system colour reference is resolved through
// the desktop palette (GetRgbColor).
#include <cstdint>

class QWidget;

enum class ColorProp {
    BackColor,
    ForeColor,
    FillColor,
    BorderColor,
    BackColorSel,
    ForeColorSel,
    BackColorFixed,
    ForeColorFixed,
    GridColorFixed,
    BackColorBkg,
};

// The property's value: what was set last, else the designed value of the control's kind.
int32_t GetColorProp(const QWidget* control, ColorProp prop);
// Keeps the value on the control and applies it to the control's palette.
void SetColorProp(QWidget* control, ColorProp prop, int32_t colour);
