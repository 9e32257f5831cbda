#pragma once
// The measuring surface of a layout call: the hidden measuring box frmTest.picDummy
// (pixels) for the screen or the printer scaled to twips. Fonts are set on it
// property by property, only where they differ from what it holds (its font),
// and every width comes from the font module, cached by face and string.
#include "render/layout/FontRec.h"

#include <QString>
#include <cstdint>

class QPaintDevice;

class LayoutSurface {
public:
    explicit LayoutSurface(bool toPrinter);

    bool ToPrinter() const { return toPrinter_; }
    // Reads the surface's present font and fore colour into its font.
    void ReadFont();
    // Sets the run font on the surface where it differs from its font: name
    // (then always the character set), character set, size, bold, italic,
    // underline, strikethrough. Colour and the other attributes do not change a
    // measured size; the backwards flag only tells the measurer that the text is
    // drawn reversed.
    void ApplyFont(const FontRec& runFont);
    // The advance of a text in the surface's font, in surface units.
    double TextWidth(const QString& codes);
    // The height of a text line in the surface's font, in surface units; with codes,
    // in the face that draws them (a fallback face when the font lacks their letters).
    double TextHeight(const QString& codes = {});

    // Inset of a table cell's text on each side, and the gap between two columns.
    int32_t Inset() const;
    int32_t ColumnGap() const;

private:
    void SelectCache();
    bool toPrinter_;
    FontRec font_;  // the font properties last set on (or read from) the surface
    bool backwards_ = false;
    void* cache_ = nullptr;  // the advances of the present face
};

// The width-to-height proportion of symbol picture k (1..7) of the hidden holder
// window; 1 when the picture is missing or has no height.
double SymbolPictureProportion(int k);
