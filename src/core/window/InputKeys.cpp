#include "core/window/InputKeys.h"

#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/KeyDown.h"
#include "platform/RunTimeError.h"

#include <QAbstractSpinBox>
#include <QDate>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

// The list is built from its text form: three characters per size.
std::array<int16_t, kFontSizeCount + 1> BuildFontSizes() {
    const QString text = QStringLiteral("06 07 08 09 10 11 12 14 16 18 20 22 24 26 28 32 36 40 44 48 56 64 72 80 ");
    std::array<int16_t, kFontSizeCount + 1> sizes{};
    for (int i = 1; i <= int(text.size()) / 3 && i <= kFontSizeCount; ++i)
        sizes[i] = int16_t(text.mid((i - 1) * 3, 3).trimmed().toInt());
    return sizes;
}

QLineEdit* EditOf(QAbstractSpinBox& box) { return box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }

bool IsNumberChar(QChar c) { return (c >= '0' && c <= '9') || c == ',' || c == '.'; }

// The number part runs up to and including the last digit, "," or "."; the rest
// is the unit, written back unchanged after a new number.
void SplitUnit(const QString& text, QString& number, QString& unit) {
    int end = int(text.size());
    while (end > 0 && !IsNumberChar(text[end - 1])) --end;
    number = text.left(end);
    unit = text.mid(end);
}

void WriteBack(QLineEdit& box, const QString& text, int16_t& keyCode) {
    box.setText(text);
    box.selectAll();
    keyCode = 0;
}

bool IsStepKey(int16_t keyCode) {
    switch (keyCode) {
        case vbKeyPageUp:
        case vbKeyPageDown:
        case vbKeyEnd:
        case vbKeyHome:
        case vbKeyUp:
        case vbKeyDown: return true;
        default: return false;
    }
}

// A day a number of whole months ahead (months < 0: back): each month is the
// first of 28, 29, 30 and 31 days that lands on the same day of the month, or 30
// days when none does (the 31st into a shorter month).
int32_t AddMonths(int32_t day, int32_t months) {
    const int sign = months < 0 ? -1 : 1;
    int64_t d = day;
    for (int32_t m = 0; m != months; m += sign) {
        const int dayOfMonth = DayNumberToDate(double(d)).day();
        int step = 30;
        for (int tryDays = 28; tryDays <= 31; ++tryDays) {
            if (DayNumberToDate(double(d + sign * tryDays)).day() == dayOfMonth) {
                step = tryDays;
                break;
            }
        }
        d += sign * step;
        // Beyond the dates the program can show the stepping fails.
        if (d < -657434 || d > 2958465) RaiseError(errOverflow);
    }
    return CLng(double(d));
}

void SpinNumKeyEdit(QLineEdit& box, int16_t& keyCode, int16_t shift, float minimum, float maximum, float smallStep,
                    float largeStep, float defaultValue) {
    QString number, unit;
    SplitUnit(box.text(), number, unit);
    // Read as BoxDecimal reads it: a decimal comma counts as the point.
    const float current = ValSng(BoxPointText(number), defaultValue);
    float value = current;
    if (shift == 0) {
        switch (keyCode) {
            case vbKeyPageUp: value = current + largeStep; break;
            case vbKeyPageDown: value = current - largeStep; break;
            case vbKeyUp: value = current + smallStep; break;
            case vbKeyDown: value = current - smallStep; break;
            default: break;
        }
    } else if (shift == vbCtrlMask) {
        if (keyCode == vbKeyEnd) value = minimum;
        else if (keyCode == vbKeyHome) value = maximum;
    }
    if (value == current) return;
    value = ClampSng(value, minimum, maximum);
    value = float(std::floor(double(value) * 10000.0 + 0.5) / 10000.0);
    WriteBack(box, BoxDecimalText(value) + unit, keyCode);
}

void SpinDateKeyEdit(QLineEdit& box, int16_t& keyCode, int16_t shift, int32_t minDay, int32_t maxDay, int32_t dayStep,
                     int32_t monthCount, int32_t defaultDay) {
    try {
        double read = 0;
        if (!TextToDate(box.text(), read)) RaiseError(errTypeMismatch);
        const int32_t current = CLng(read);
        int32_t day = current;
        if (shift == 0) {
            switch (keyCode) {
                case vbKeyUp: day = CLng(double(current) + dayStep); break;
                case vbKeyDown: day = CLng(double(current) - dayStep); break;
                case vbKeyPageUp: day = AddMonths(current, monthCount); break;
                case vbKeyPageDown: day = AddMonths(current, -monthCount); break;
                default: break;
            }
        } else if (shift == vbCtrlMask) {
            if (keyCode == vbKeyEnd) day = minDay;
            else if (keyCode == vbKeyHome) day = maxDay;
        }
        if (day == current) return;
        day = ClampLong(day, minDay, maxDay);
        WriteBack(box, DateToText(day), keyCode);
    } catch (const RunTimeError&) {
        // No date in the box, or a step beyond the possible dates: the stepping
        // keys put the default date there and stay with the box.
        if (!IsStepKey(keyCode)) return;
        try {
            box.setText(DateToText(defaultDay));
        } catch (const RunTimeError&) {
        }
    }
}

void SpinSizeKeyEdit(QLineEdit& box, int16_t& keyCode, int16_t shift, float minSize, float maxSize, int32_t smallStep,
                     int32_t largeStep, float defaultSize) {
    QString number, unit;
    SplitUnit(box.text(), number, unit);
    // Rounded as a Single, so that no typed size can overflow; read as BoxDecimal
    // reads it: a decimal comma counts as the point.
    float typed = std::nearbyint(ValSng(BoxPointText(number), defaultSize));
    const int64_t place = GetFontSizeIndex(typed);
    int64_t newPlace = place;
    if (shift == 0) {
        switch (keyCode) {
            case vbKeyPageUp: newPlace = place + largeStep; break;
            case vbKeyPageDown: newPlace = place - largeStep; break;
            case vbKeyUp: newPlace = place + smallStep; break;
            case vbKeyDown: newPlace = place - smallStep; break;
            default: break;
        }
    } else if (shift == vbCtrlMask) {
        float limit = keyCode == vbKeyEnd ? minSize : maxSize;
        if (keyCode == vbKeyEnd || keyCode == vbKeyHome) newPlace = GetFontSizeIndex(limit);
    }
    const int16_t currentSize = gFontSizes[std::clamp<int64_t>(place, 1, kFontSizeCount)];
    const int16_t newSize = gFontSizes[std::clamp<int64_t>(newPlace, 1, kFontSizeCount)];
    if (newSize == currentSize) return;
    WriteBack(box, SngToText(ClampSng(newSize, minSize, maxSize)) + unit, keyCode);
}

void ClampTextBoxEdit(QLineEdit& box, float minimum, float maximum, float defaultValue) {
    float value = defaultValue;
    try {
        value = ClampSng(CSng(BoxDecimal(box.text())), minimum, maximum);
    } catch (const RunTimeError&) {
        // A number beyond a Single: the box gets the default, as the caller asks.
    }
    // Both values are finite Singles, which always have a text.
    box.setText(BoxDecimalText(value));
}

}  // namespace

const std::array<int16_t, kFontSizeCount + 1> gFontSizes = BuildFontSizes();

int16_t GetFontSizeIndex(float& size) {
    size = ClampSng(size, gFontSizes[1], gFontSizes[kFontSizeCount]);
    int16_t place = 1;
    for (int16_t i = 1; i <= kFontSizeCount; ++i)
        if (gFontSizes[i] <= size) place = i;
    return place;
}

void SpinNumKey(QLineEdit& box, int16_t& keyCode, int16_t shift, float minimum, float maximum, float smallStep,
                float largeStep, float defaultValue) {
    SpinNumKeyEdit(box, keyCode, shift, minimum, maximum, smallStep, largeStep, defaultValue);
}

void SpinNumKey(QAbstractSpinBox& box, int16_t& keyCode, int16_t shift, float minimum, float maximum, float smallStep,
                float largeStep, float defaultValue) {
    if (QLineEdit* edit = EditOf(box))
        SpinNumKeyEdit(*edit, keyCode, shift, minimum, maximum, smallStep, largeStep, defaultValue);
}

bool SpinNumKeyChg(QLineEdit& box, int16_t& keyCode, int16_t shift, float minimum, float maximum, float smallStep,
                   float largeStep, float defaultValue) {
    const QString before = box.text();
    SpinNumKeyEdit(box, keyCode, shift, minimum, maximum, smallStep, largeStep, defaultValue);
    return box.text() != before;
}

bool SpinNumKeyChg(QAbstractSpinBox& box, int16_t& keyCode, int16_t shift, float minimum, float maximum,
                   float smallStep, float largeStep, float defaultValue) {
    QLineEdit* edit = EditOf(box);
    return edit && SpinNumKeyChg(*edit, keyCode, shift, minimum, maximum, smallStep, largeStep, defaultValue);
}

void SpinDateKey(QLineEdit& box, int16_t& keyCode, int16_t shift, int32_t minDay, int32_t maxDay, int32_t dayStep,
                 int32_t monthCount, int32_t defaultDay) {
    SpinDateKeyEdit(box, keyCode, shift, minDay, maxDay, dayStep, monthCount, defaultDay);
}

void SpinDateKey(QAbstractSpinBox& box, int16_t& keyCode, int16_t shift, int32_t minDay, int32_t maxDay,
                 int32_t dayStep, int32_t monthCount, int32_t defaultDay) {
    if (QLineEdit* edit = EditOf(box))
        SpinDateKeyEdit(*edit, keyCode, shift, minDay, maxDay, dayStep, monthCount, defaultDay);
}

void SpinSizeKey(QLineEdit& box, int16_t& keyCode, int16_t shift, float minSize, float maxSize, int32_t smallStep,
                 int32_t largeStep, float defaultSize) {
    SpinSizeKeyEdit(box, keyCode, shift, minSize, maxSize, smallStep, largeStep, defaultSize);
}

void SpinSizeKey(QAbstractSpinBox& box, int16_t& keyCode, int16_t shift, float minSize, float maxSize,
                 int32_t smallStep, int32_t largeStep, float defaultSize) {
    if (QLineEdit* edit = EditOf(box))
        SpinSizeKeyEdit(*edit, keyCode, shift, minSize, maxSize, smallStep, largeStep, defaultSize);
}

void ClampTextBox(QLineEdit& box, float minimum, float maximum, float defaultValue) {
    ClampTextBoxEdit(box, minimum, maximum, defaultValue);
}

void ClampTextBox(QAbstractSpinBox& box, float minimum, float maximum, float defaultValue) {
    if (QLineEdit* edit = EditOf(box)) ClampTextBoxEdit(*edit, minimum, maximum, defaultValue);
}
