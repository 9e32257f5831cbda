#pragma once
// Small helpers that build the printing windows' controls at fixed places (pixels).
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 20);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 26);
QLineEdit* MakeBox(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 22);
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 22);
QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 22);
QComboBox* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h = 24);
// The box selects its whole text when it gets the focus.
void SelectAllOnFocus(QLineEdit* box);
