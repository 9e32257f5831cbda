#pragma once
// The edits of the row editor on a list layout's row, apart from the window:
// splitting and deleting elements, the limits of a border drag, the content rules
// of the language and writing-line references, and inserting a reference at the
// caret.
#include "print/ListPrintSettings.h"

#include <QString>
#include <cstdint>

// Doubles element sel (the two halves share its width); false with 20 elements.
// No selection splits the last element.
bool SplitElement(ListPrintSettings& s, int32_t sel);
// Removes element sel; its right neighbour takes its room. Nothing with one
// element left or no selection.
void DeleteElement(ListPrintSettings& s);

struct RowBox {
    int32_t Left = 0, Right = 0;  // pixels of the row picture
};
// The box of element k in a row r pixels wide with gap pixels between elements.
RowBox ElementBox(const ListPrintSettings& s, int32_t k, int32_t r, double gap);
// The x a dragged border k may take: from element k's left edge plus half a gap
// and 4 pixels to element k+1's right edge less the same.
void BorderDragRange(const ListPrintSettings& s, int32_t k, int32_t r, double gap, int32_t& lo, int32_t& hi);

// A content as the window shows it ("[Latein]" for "[1]") made to follow the rules:
// a content holding a language reference or "[Unterstrich]" is exactly that reference.
QString ApplyContentRules(const QString& shown, const QString& lang1, const QString& lang2);
// The shown content with the chosen reference inserted at the caret (pos, with
// selLen characters selected); a reference the caret stands in, or which the
// selection touches, is replaced whole.
QString InsertReference(const QString& content, int pos, int selLen, const QString& name);
// "[1]"/"[2]" and the bracketed language names, both ways.
QString RefsToNames(const QString& stored, const QString& lang1, const QString& lang2);
QString NamesToRefs(const QString& shown, const QString& lang1, const QString& lang2);
