#pragma once
// Keys of text boxes that hold a number, a date or a font size: the key-down
// handler of such a box passes the key here. The arrow and page keys step the
// value, Ctrl+End and Ctrl+Home jump to the lowest and highest allowed value;
// the value is kept in its range, written back with its unit (such as " cm" or
// "%") and the whole text is selected. A handled key's code is set to 0 so that
// the box does not act on it as well; a key that changes nothing is left alone.
// The box may be a line edit or a spin control (its text field is used).
// Key codes and shift states are those of platform/KeyDown.h.
#include <array>
#include <cstdint>

class QAbstractSpinBox;
class QLineEdit;

// The standard font sizes, places 1 to 24 (place 0 is unused):
// 6 7 8 9 10 11 12 14 16 18 20 22 24 26 28 32 36 40 44 48 56 64 72 80.
constexpr int kFontSizeCount = 24;
extern const std::array<int16_t, kFontSizeCount + 1> gFontSizes;

// Steps the number of the box: Up and Down by the small step, Page Up and Page
// Down by the large step, Ctrl+End to the minimum, Ctrl+Home to the maximum; the
// result is limited to the range and to four decimals. A box without a number
// counts as 0, one whose number does not fit a Single as the default.
void SpinNumKey(QLineEdit& box, int16_t& keyCode, int16_t shift, float minimum, float maximum, float smallStep,
                float largeStep, float defaultValue);
void SpinNumKey(QAbstractSpinBox& box, int16_t& keyCode, int16_t shift, float minimum, float maximum, float smallStep,
                float largeStep, float defaultValue);
// SpinNumKey, true when the box's text changed.
bool SpinNumKeyChg(QLineEdit& box, int16_t& keyCode, int16_t shift, float minimum, float maximum, float smallStep,
                   float largeStep, float defaultValue);
bool SpinNumKeyChg(QAbstractSpinBox& box, int16_t& keyCode, int16_t shift, float minimum, float maximum,
                   float smallStep, float largeStep, float defaultValue);

// Steps the date of the box (day numbers): Up and Down by the day step, Page Up
// and Page Down by whole months (monthCount of them), Ctrl+End to the minimum,
// Ctrl+Home to the maximum day. When the box holds no date, the stepping keys
// write the default day and leave the key code.
void SpinDateKey(QLineEdit& box, int16_t& keyCode, int16_t shift, int32_t minDay, int32_t maxDay, int32_t dayStep,
                 int32_t monthCount, int32_t defaultDay);
void SpinDateKey(QAbstractSpinBox& box, int16_t& keyCode, int16_t shift, int32_t minDay, int32_t maxDay,
                 int32_t dayStep, int32_t monthCount, int32_t defaultDay);

// Steps a font size through the standard sizes: the steps count places of the
// list; Ctrl+End and Ctrl+Home go to the places of the minimum and maximum size.
// A size between two listed sizes counts as the lower one.
void SpinSizeKey(QLineEdit& box, int16_t& keyCode, int16_t shift, float minSize, float maxSize, int32_t smallStep,
                 int32_t largeStep, float defaultSize);
void SpinSizeKey(QAbstractSpinBox& box, int16_t& keyCode, int16_t shift, float minSize, float maxSize,
                 int32_t smallStep, int32_t largeStep, float defaultSize);

// Limits the size to 6 to 80 (the caller's value changes) and returns the place
// of the largest listed size not above it.
int16_t GetFontSizeIndex(float& size);

// The box's text becomes the number text of its leading number limited to the
// range (a unit after it is dropped); a number that does not fit a Single gives
// the default.
void ClampTextBox(QLineEdit& box, float minimum, float maximum, float defaultValue);
void ClampTextBox(QAbstractSpinBox& box, float minimum, float maximum, float defaultValue);
