#pragma once
// Small helpers that build the printing windows' controls at fixed places (pixels).
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 20);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 26);
QLineEdit* MakeBox(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 22);
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 22);
QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 22);
QComboBox* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h = 24);
// The box selects its whole text when it gets the focus.
void SelectAllOnFocus(QLineEdit* box);
// Two small arrow buttons stacked at (x, y), h pixels high in all, beside a number
// box: a click on the upper one calls step(+1), on the lower one step(-1). They take
// no focus, so the box keeps it. Named name_Up and name_Down.
QWidget* MakeUpDown(QWidget* parent, const char* name, int x, int y, int h, std::function<void(int)> step);
// A click on the info image shows the window's short information on request.
void WatchHintClick(QLabel* image);
