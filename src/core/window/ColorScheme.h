#pragma once
// The colour scheme: one fixed set of named colour slots (ColorSlots.h) that give
// every window and every drawing routine its colours. Each slot starts with a
// built-in default; the read-only file Data/Cfg/Colors-A.dat may override any of
// them once at start (LoadColors into the program data). Nothing changes the
// scheme afterwards. Drawing code reads SchemeColors()[slot].
#include "core/window/ColorSlots.h"

#include <QString>

class QWidget;

// The scheme the start read (Program().Tables.Colors); the built-in defaults
// before it.
const ColorTable& SchemeColors();

// Sets colors to the built-in defaults and reads Data/Cfg/Colors-A.dat
// (Program().Paths.Cfg) over them; the start loads it into Program().Tables.Colors.
// A failure (missing file, unreadable value, too few values, system colour with a
// negative index) keeps what was read before it and is reported as
// "modMain.LoadColors" with the file's path; the pressed-button colour then keeps
// its default.
void LoadColors(ColorTable& colors);
// Colours a window and every control on it by the first three letters of each
// control's name, passing the designed colours through MapSysColor.
void ApplyColors(QWidget* window);
