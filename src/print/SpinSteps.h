#pragma once
// What one click on the up or down button beside a number box of the printing
// windows makes of the box's text (dir +1 up, -1 down). A step that would leave
// the range changes nothing. Also the arrow and page keys and the limiting of the
// boxes that take a decimal number, which read a decimal comma as the point.
#include <QString>

#include <cstdint>

class QLineEdit;

// A whole number (sheet divisions): one up unless at or above most, one down
// unless at or below least.
QString StepWholeText(const QString& text, int dir, int least, int most);
// A card border "p%": p rounded, 5 up or down within 0 to 40.
QString StepBorderText(const QString& text, int dir);
// A font size: the next listed size up or down, not beyond the list's ends;
// the size followed by tail (the card boxes keep a blank after it).
QString StepSizeText(const QString& text, int dir, const QString& tail);

// SpinNumKey and SpinSizeKey (the program's key rules for number boxes) on a box
// that takes a decimal number: the number is read as BoxDecimal reads it, and a
// stepped value is written with a zero before its point ("0.6 cm "). A key that
// steps nothing leaves the box and the key code alone.
void SpinDecimalKey(QLineEdit& box, int16_t& keyCode, int16_t shift, float minimum, float maximum, float smallStep,
                    float largeStep, float defaultValue);
void SpinDecimalSizeKey(QLineEdit& box, int16_t& keyCode, int16_t shift, float minSize, float maxSize,
                        int32_t smallStep, int32_t largeStep, float defaultSize);
// ClampTextBox for such a box: its number limited to the range and written back
// with a zero before the point, the default when it does not fit a Single.
void ClampDecimalBox(QLineEdit& box, float minimum, float maximum, float defaultValue);
