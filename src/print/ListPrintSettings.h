#pragma once
// The list print settings: the page of columns a vocabulary list or test is
// printed on, and the row of elements every entry becomes. The list print
// settings window holds the scalar values as the texts of its boxes ("3 cm ",
// "0.5 cm "); readers take their leading number.
#include "render/presets/PrintItems.h"

#include <QString>

#include <cstdint>
#include <vector>

constexpr int32_t kMaxRowElements = 20;

struct RowElement {
    float Border = 1;       // right edge as a fraction of the column width
    int32_t BorderX = 0;    // pixel positions of the last drawing of the row editor
    QString Cont;           // stored form: "[1]", "[2]", "[Unterstrich]", "[Num]", text
    int16_t Alignment = 0;  // 0 left, 1 right, 2 centred
    int32_t BoxLeft = 0, BoxRight = 0;
    PrintItemRec OutSimple;
};

struct ListPrintSettings {
    QString FileDescription;
    int16_t Cols = 1;
    bool Line = false;
    QString Distance = QStringLiteral("1.0 cm");
    QString FontSize = QStringLiteral("12");
    QString Between = QStringLiteral("0.5 cm");
    QString BrdLeft = QStringLiteral("3 cm");
    QString BrdRight = QStringLiteral("2 cm");
    QString BrdUp = QStringLiteral("2 cm");
    QString BrdDown = QStringLiteral("2 cm");
    QString RowDist = QStringLiteral("0.2 cm");
    QString ParaFact = QStringLiteral("1");
    QString Num = QStringLiteral("1");
    int16_t SelElem = 1;
    // Row[0] is no element: its OutSimple is the template format for contents that
    // are not language references. Elements 1..ElemCount() follow.
    std::vector<RowElement> Row = std::vector<RowElement>(1);

    int32_t ElemCount() const { return int32_t(Row.size()) - 1; }
    // The left border of element k (0 for the first).
    float LeftBorder(int32_t k) const { return k <= 1 ? 0.0f : Row[size_t(k - 1)].Border; }
};

// The template format of Row[0] (the default output format) and the default row:
// "[Num]" right-aligned over the first tenth, "[1]" and "[2]" over 45 % each.
void SetDefaultRow(ListPrintSettings& s);
// Every value but the description to the built-in defaults (the factor from the
// style set's list factor) and the default row.
void SetListDefaults(ListPrintSettings& s, float listParaFact);

// The range checks of a layout read from a file: "" when it is sound, else what is
// wrong (columns 1-3, 1-20 elements, borders rising inside 0-100 %, sizes and
// distances in their ranges).
QString CheckListRanges(const ListPrintSettings& s);

// The number of a length box in cm (BoxDecimal), and the box text the window
// writes after limiting a value: the tenths, " cm " behind them (0.25 -> "0.3 cm ").
double BoxCm(const QString& text);
QString FormatCmBox(const QString& text, double lo, double hi);
