#pragma once
// The values of the puzzle's print panel apart from its window: list indexes,
// ticks and the texts of the number and line-width boxes. The panel copies its
// controls into this and back, so the preferences text, its restoring and the
// fitting of the field to the page are tested headless.
#include <QString>
#include <QStringList>

#include <cstdint>

constexpr int32_t Opt_CrossPrintPrefs = 15020;

struct PuzzlePrintPanel {
    int Content = 0, Blacks = 0, NumFields = 0, SearchLetters = 0, SearchMarks = 0;
    int HatchLines = 1, SearchText = 0;
    bool Maximum = false, Landscape = false, Line = false;
    bool SizeLocked = false;
    QString Width = QStringLiteral(" 20"), Height = QStringLiteral(" 20");
    QString BorderSolid = QStringLiteral("4 (mittel)"), BorderSoft = QStringLiteral("1 (dünn)"),
            Hatch = QStringLiteral("1 (dünn)");
    QString FontSize = QStringLiteral("12"), Cols = QStringLiteral(" 1"), RowDist = QStringLiteral(" .2");
    QString BrdLeft = QStringLiteral(" 3"), BrdRight = QStringLiteral(" 2"), BrdUp = QStringLiteral(" 2"),
            BrdDown = QStringLiteral(" 2");
    // Page size in twips for the chosen orientation.
    int32_t PageW = 0, PageH = 0;
};

// The entries of the panel's lists, in list order.
const QStringList& PrintContentList();
const QStringList& PrintBlacksList();
const QStringList& PrintNumFieldsList();
const QStringList& PrintSearchLettersList();
const QStringList& PrintSearchMarksList();
const QStringList& PrintSearchTextList();
const QStringList& PrintBorderSolidList();
const QStringList& PrintBorderSoftList();
const QStringList& PrintHatchList();
const QStringList& PrintHatchLinesList();

// A number as a number box shows it: a blank before a value that is not negative.
QString BoxNumberText(double value);

// The 22 values, each followed by "/", numbers in the locale-independent form.
QString PrintPrefsText(const PuzzlePrintPanel& p);
// Sets the panel from a preferences text. A list index is taken only when its
// list has it and a number only within its box's range; any other value leaves
// its control as it was. A read failure stops there and keeps what was set
// before; returns false then.
bool ApplyPrintPrefs(const QString& text, PuzzlePrintPanel& p);
// The line-width box's text for a stored width: the list entry starting with the
// number, else the bare number.
QString WidthComboText(const QStringList& entries, double value);

// Turns the page and the margins with the orientation and limits or fills the
// size boxes to the room between the margins.
void LimitPrintSize(PuzzlePrintPanel& p);
