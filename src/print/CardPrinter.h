#pragma once
// Drawing card sheets: one side of one sheet at a time, each card's language side
// composed by its output format in the largest size step between the smallest
// and largest size that fits the card, then the cut lines. The same drawing goes
// onto the printer and into the preview image; only the painter differs.
#include "print/CardSheet.h"
#include "render/EntryWork.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class VocSource;
struct OpenVocFile;
struct OptTable;
struct StyleTable;

class CardPrinter {
public:
    // The print list: entry numbers at positions 1..count (0 leaves a card blank) of
    // the file. The sizes count from style 1 of the table; its card factor spaces the
    // lines. userOpts holds the user's options.
    CardPrinter(OpenVocFile& file, const OptTable& userOpts, const CardPrintSettings& s, const CardGeometry& g,
                const std::vector<int32_t>& list, int32_t count, StyleTable& styles);

    // Progress of the sheet in percent; returns true when the run is to stop.
    std::function<bool(float percent)> Step;
    // Preview: positions are shifted by the twips scrolled out of view.
    int32_t ShiftX = 0, ShiftY = 0;
    // The entries in the style colours (the printer settings), else in black.
    bool InColor = false;

    // Draws side (0 fronts, else backs) of sheet page onto the painter, which is
    // open on the printer (or an image for the preview). False when Step asked to
    // stop; then no cut lines are drawn. Raises RunTimeError on a failure.
    bool DrawSheet(QPainter& painter, int32_t page, int16_t side);
    // The printer settings' margins the sheets were laid out with.
    const PrinterMargins& Margins() const { return g_.Page.Margins; }

    // The size steps the cards are laid out between, relative to the base style.
    int16_t StartStep() const { return startStep_; }
    int16_t MinStep() const { return minStep_; }
    int16_t MaxStep() const { return maxStep_; }

    // The step a sheet had reached, named in an error report: 0 until the entries
    // are open, 1 open, 2 sizes computed, 3 at a card position, 4 looking up and
    // drawing an entry, 6 cut lines, 7 progress and page end; -1 outside a sheet.
    int32_t At = -1;
    int32_t SwallowedCount = 0;                    // cards drawn but not completely
    QString SwallowedPages = QStringLiteral("*");  // "*1a*2b*": sheet sides where that happened

private:
    // Draws one card; 2 when some of it reached beyond the card (DrawVocText).
    int16_t DrawCard(QPainter& painter, VocSource& voc, int16_t content, int32_t x, int32_t y);
    void NoteSwallowed(int32_t page, int16_t side);

    OpenVocFile& file_;
    const OptTable& userOpts_;
    CardPrintSettings s_;
    CardGeometry g_;
    const std::vector<int32_t>& list_;
    int32_t count_;
    StyleTable& styles_;
    int16_t minStep_ = 0, maxStep_ = 0, startStep_ = 0;
    // The card being drawn: parsed, composed and laid out here only, so that
    // printing leaves the entry another window shows untouched.
    EntryWork work_;
};
