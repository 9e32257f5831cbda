#pragma once
// The layout engine's model: the slot layout that LayoutVocText builds from the
// runs of a text slot (fragments, lines, bands, tab-table columns and tables, gap
// boxes and the values of the whole slot), and the engine's entry point.
//
// All lengths are in the units of the measuring surface: pixels on the screen,
// twips on the printer. Every list is numbered from 1, as the numbers stored in
// the records (Band, Line, FirstFragment, ...) are.
#include "render/RunRec.h"
#include "render/layout/FontRec.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A list numbered from 1.
template <class T>
class OneBasedList {
public:
    int32_t Count() const { return int32_t(items_.size()); }
    bool Empty() const { return items_.empty(); }
    T& operator[](int32_t n) { return items_.at(size_t(n - 1)); }
    const T& operator[](int32_t n) const { return items_.at(size_t(n - 1)); }
    T& Last() { return items_.back(); }
    const T& Last() const { return items_.back(); }
    void Append(const T& item) { items_.push_back(item); }
    // Makes the list hold n items, appending empty ones.
    void GrowTo(int32_t n) {
        if (n > Count()) items_.resize(size_t(n));
    }
    // Drops item n and every item after it.
    void DropFrom(int32_t n) {
        if (n >= 1 && n <= Count()) items_.resize(size_t(n - 1));
    }
    void Clear() { items_.clear(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T> items_;
};

// One stretch of one run placed at one position.
struct FragmentRec {
    int32_t X = 0;
    int32_t Y = 0;
    QString Text;  // "" for a symbol
    QString Marks;
    int16_t Style = 0;
    FontRec Font;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int16_t Band = 0;
    int16_t Line = 0;
    int16_t Column = 0;  // tab column of the cell; 0 outside cells
    int16_t Table = 0;   // table number when Column is above 0
    int16_t Kind = 0;
    int16_t Slot = 0;
    int16_t Origin = 0;
    int16_t ItemNo = -1;
    int16_t Ref1 = -1;
    int16_t Ref2 = -1;
    int16_t Ref3 = -1;
    int16_t MedKind = -1;
    int16_t MedMode = -1;
    int16_t ShowSymbol = -1;
    int32_t NaturalWidth = -1;
    int16_t Run = 0;      // the run it was cut from
    int16_t CharPos = 1;  // its first character in the run's text (1-based)
    int32_t GapNo = 0;
};

// A paragraph line (begun by a paragraph change or a new table).
struct LineRec {
    int32_t Top = 0;
    int32_t Bottom = 0;
    int16_t Table = 0;
    bool NoGap = true;
};

// A visual line of free text or of one table cell.
struct BandRec {
    int32_t Top = 0;
    int32_t Bottom = 0;
};

struct ColumnRec {
    int32_t Cells = 0;
    int32_t MaxWidth = 0;
    int32_t SumWidth = 0;
    int32_t Mean = 0;
    int32_t Width = -1;
    int32_t X = 0;
    bool NoGap = true;
};

struct TableRec {
    int16_t Columns = 0;
    int16_t ColumnBase = 0;  // columns of all earlier tables of the slot
};

// The rectangle of a gap (in slot 4 of a choice item) in one band.
struct GapBoxRec {
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Top = 0;
    int32_t Bottom = 0;
    int16_t FirstFragment = 0;
    int32_t GapNo = 0;  // the gap's number; in slot 4 the item number
};

// The lists a pass builds; the slot layout holds those of the pass saved last.
struct LayoutLists {
    OneBasedList<FragmentRec> Fragments;
    OneBasedList<LineRec> Lines;
    OneBasedList<BandRec> Bands;
    OneBasedList<ColumnRec> Columns;
    OneBasedList<TableRec> Tables;
    OneBasedList<GapBoxRec> GapBoxes;

    void Clear() {
        Fragments.Clear();
        Lines.Clear();
        Bands.Clear();
        Columns.Clear();
        Tables.Clear();
        GapBoxes.Clear();
    }
};

struct SlotLayout : LayoutLists {
    bool Overflow = false;   // the text is taller than the height given
    int32_t UsedHeight = 0;  // bottom of the text after vertical alignment
    int32_t BoxHeight = 0;   // the height the call was given
    int32_t ScrollPos = 0;
    bool ScrollSet = false;  // the scroll bar is set up for this layout
    int16_t SizeStep = 0;
};

struct EntryWork;
struct OptTable;
struct StyleTable;

// Lays out the runs of a slot of the entry work into its SlotLayouts(slot) for a
// box of the given width and height, searching between minStep and maxStep for the
// largest size step at which the text fits (see LayoutSearch.cpp). hAlign 0 left, 1 right, 2 centred;
// vAlign 0 top, 1 bottom, 2 centred. toPrinter measures on the printer in twips,
// otherwise on the hidden measuring box in pixels. lineSpacing is limited to 0..10
// in place. withGaps reserves room for gaps and writes the gaps' layout fields.
// The runs name the styles of styles; a base style size outside the list of sizes
// is brought into it there. fileOpts holds the file's options (which language is
// written from the right), userOpts the user's (whether each sentence is aligned
// by itself).
void LayoutVocText(StyleTable& styles, const OptTable& fileOpts, const OptTable& userOpts, EntryWork& work,
                   GapTable& gaps, int16_t slot, int32_t width, int32_t height, int16_t hAlign, int16_t vAlign,
                   int16_t sizeStep, int16_t minStep, int16_t maxStep, bool toPrinter, float& lineSpacing,
                   bool withGaps);
