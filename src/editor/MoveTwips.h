#pragma once
// Moves a control of the input page to a rectangle given in twips (relative to its
// parent), the unit the page's geometry is computed in.
#include <cstdint>

class QWidget;

void MoveTwips(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height);
