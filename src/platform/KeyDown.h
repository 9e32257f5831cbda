#pragma once
// Key-down events with the original key codes and shift states. A window's
// key-down handler gets the key code as an in-out value: setting it to 0 keeps
// the key from the control, as the original's handlers did.
#include <QtGlobal>
#include <qnamespace.h>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QWidget;

enum KeyCodeConstants : int16_t {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKeyA = 65,
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
};
// Shift states, added together.
enum ShiftConstants : int16_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The key code of a key event (digits and letters as their upper-case character
// code, F1 to F12 as 112 to 123, keys of the number block as 96 to 111); 0 for a
// key without one.
int16_t KeyCodeOf(const QKeyEvent& event);
// The shift state of the modifier keys: Shift 1, Ctrl 2, Alt 4.
int16_t ShiftOf(Qt::KeyboardModifiers modifiers);

using KeyDownHandler = std::function<void(int16_t& keyCode, int16_t shift)>;
// Passes every key press of the widget to the handler before the widget acts on
// it; a key whose code the handler set to 0 does not reach the widget.
void OnKeyDown(QWidget* widget, KeyDownHandler handler);
