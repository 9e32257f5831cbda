#pragma once
// The card print settings: how a sheet of vocabulary cards looks. The card print
// settings window holds them in its controls; this record is what the window, the
// .prc files and the card engine exchange. The texts are the texts of the boxes as
// the learner sees them ("10%", "8 "); readers take their leading number. The two
// output formats (language 1 and language 2) travel with the other settings.
#include "render/presets/PrintItems.h"

#include <QString>

#include <array>

#include <cstdint>

// The limits of the window's boxes, which a setting read from a file is held to
// as well: cards across and down, the card margins in percent, the font sizes.
// The smallest and the largest size are limited each by itself.
inline constexpr int kMaxXDiv = 8;
inline constexpr int kMaxYDiv = 12;
inline constexpr double kMaxCardBorder = 40;
inline constexpr double kMinCardSize = 6;
inline constexpr double kMaxCardSize = 80;

struct CardPrintSettings {
    QString FileDescription;
    int16_t Orientation = 1;  // 1 portrait, 2 landscape; any other value counts as 1
    QString XDiv = QStringLiteral("2");
    QString YDiv = QStringLiteral("4");
    QString XBorder = QStringLiteral("10%");
    QString YBorder = QStringLiteral("10%");
    bool OnlyPrintable = true;
    bool LeaveBlankBox = false;  // the check box's own value, also while it is hidden
    QString ExpMin = QStringLiteral("8");
    QString ExpMax = QStringLiteral("18");
    int16_t XAlign = 2;     // 0 left, 1 right, 2 centred
    int16_t YAlign = 2;     // 0 top, 1 bottom, 2 centred
    int16_t FrontCont = 0;  // 0 language 1, 1 language 2, 2 empty
    int16_t FrontLine = 3;  // 0 solid, 1 dashed, 2 dotted, 3 none
    int16_t BackCont = 1;
    int16_t BackLine = 1;
    bool UpsideDown = false;
    // The output formats of the two languages, [0] language 1, [1] language 2.
    std::array<PrintItemRec, 2> Formats{};

    // The blank bottom row as it takes effect: only while the whole sheet is divided.
    bool LeaveBlank() const { return LeaveBlankBox && !OnlyPrintable; }
    int32_t XDivN() const;
    int32_t YDivN() const;
    int32_t CardsPerSheet() const;
    // Sheets for n entries: Int(n / cards per sheet + 0.999).
    int32_t SheetsFor(int32_t entries) const;
};

// The percentage of a border text: its number before the first "%".
double BorderPercent(const QString& text);

// Sets every field but the description to the built-in defaults and the two output
// formats to the default format.
void SetCardDefaults(CardPrintSettings& s);
// The default output format into one print item (keywords all, no sentences, gaps
// with the entered text in grey blocks, no media, info texts only), summary built.
void SetDefaultPrintItem(PrintItemRec& p);
