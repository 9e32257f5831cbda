#pragma once
// The numeric fields of the lesson settings window: their ranges, spin steps and
// defaults, and the share labels of the three gap scroll bars.
#include "lesson/UnitForm.h"

struct FieldBounds {
    float min = 0, max = 0, smallStep = 1, largeStep = 10, def = 0;
};

// The bounds of a numeric field by its control name ("txtConPairs",
// "txtTimeAll(0)", ...). The unpaired-entry fields of matching allow 0..20 on keys
// and 0..(20 - pairs) on validation (onValidate). Unknown names give all zero.
FieldBounds UnitFieldBounds(const QString& name, const UnitForm& f, bool onValidate);
// The share label of gap scroll bar j: value j of the sum in whole percent,
// rounded half up; "33%" for each when the sum is 0.
QString GapPercText(const std::array<int16_t, 3>& values, int j);
