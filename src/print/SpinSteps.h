#pragma once
// What one click on the up or down button beside a number box of the printing
// windows makes of the box's text (dir +1 up, -1 down). A step that would leave
// the range changes nothing. Also the arrow and page keys of the font-size
// boxes, which read a decimal comma as the point.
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

// SpinSizeKey (the program's key rule for font-size boxes) on a size box that
// takes a decimal number: the size is read as BoxDecimal reads it, and a stepped
// size is written with a zero before any point. A key that steps nothing leaves
// the box and the key code alone. (The plain number boxes use SpinNumKey and
// ClampTextBox, which read a decimal comma themselves.)
void SpinDecimalSizeKey(QLineEdit& box, int16_t& keyCode, int16_t shift, float minSize, float maxSize,
                        int32_t smallStep, int32_t largeStep, float defaultSize);
