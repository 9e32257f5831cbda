#pragma once
// Standard widgets that show text of a font and character set (lists, grids, text
// boxes, labels): the widget takes the resolved font and the display text of the
// codes, and an editable one gives codes back through the inverse of its face.
#include "platform/fonts/FontSpec.h"

class QWidget;
class QListWidgetItem;
class QTableWidgetItem;

// Shows codes in a widget (QLineEdit, QTextEdit, QPlainTextEdit, QLabel,
// QAbstractButton, QComboBox's edit line) in the font of the font record, and remembers the
// font record on the widget for ShownCodes.
void ShowText(QWidget* widget, const FontSpec& font, const QString& codes);

// Sets only the font of a widget (for lists and grids whose items follow).
void SetShowFont(QWidget* widget, const FontSpec& font);

// Shows codes in a list or table item.
void ShowText(QListWidgetItem* item, const FontSpec& font, const QString& codes);
void ShowText(QTableWidgetItem* item, const FontSpec& font, const QString& codes);

// The codes a widget shows now (after the user edited it), read back through the
// face that ShowText or SetShowFont gave it; characters without a code become "?".
QString ShownCodes(const QWidget* widget);

// A widget that lists characters to pick (the characters a bar offers): each point
// or accent standing alone is shown on a dotted circle (U+25CC) that stands for its
// letter, also after an edit; ShownCodes leaves the circles out. Set it before ShowText.
void ShowMarksOnCircle(QWidget* widget);

// The font record last given to a widget by ShowText or SetShowFont.
FontSpec ShownFont(const QWidget* widget);
