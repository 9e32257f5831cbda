#pragma once
// The page engine of vocabulary lists: lays the print list out in rows, columns
// and pages, draws the pages of a range onto the printer (or into the preview
// image), or only counts the pages. Known page starts are kept, so that later
// calls skip the layout of pages before their range.
#include "print/ListGeometry.h"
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

enum class ListMode { Print, Preview, Count };

class ListPrinter {
public:
    // The print list: entry numbers at positions 1..count of the file, whose entries
    // name the styles of styles. userOpts holds the user's options.
    ListPrinter(OpenVocFile& file, const OptTable& userOpts, StyleTable& styles, const ListPrintSettings& s,
                const ListGeometry& g, const std::vector<int32_t>& list, int32_t count);

    // Called once per column while printing or counting (events are processed
    // there); returns true when the run is to stop.
    std::function<bool()> ColumnDone;
    // Printing: a page of the range is started (the label "Drucke Seite ~1...").
    std::function<void(int32_t page)> PageStarted;
    // After each page: printing shows the page and the progress, counting the
    // positions used so far and the page.
    std::function<void(int32_t page, int32_t used)> PageDone;
    // Printing: an entry was output (the counter of printed entries).
    std::function<void(int32_t printed)> EntryPrinted;
    // Printing: begins the next page of the job; false on a failure.
    std::function<bool()> NewPage;
    // Preview: positions are shifted by the twips scrolled out of view.
    int32_t ShiftX = 0, ShiftY = 0;
    // The entries in the style colours (the printer settings), else in black.
    bool InColor = false;

    // Runs the layout; pages pageMin..pageMax are drawn on painter (Print,
    // Preview). Returns false when stopped by ColumnDone. Raises RunTimeError on
    // a failure.
    bool PrintPages(int32_t pageMin, int32_t pageMax, ListMode mode, QPainter* painter);
    // The printer settings' margins the pages were laid out with.
    const PrinterMargins& Margins() const { return g_.Margins; }

    // The number of pages of the whole list once a run placed every entry, else -1.
    int32_t ListPageCount = -1;
    // Entries drawn cut or not at all (reported at the end of a run).
    int32_t NotComplete = 0;
    // Pages of the range that were laid out in the last run.
    int32_t PagesOut = 0;
    // Entries output in the last run.
    int32_t EntriesOut = 0;
    // The step the run had reached, named in an error report: 1 start, 2 set-up,
    // 3 page start, 4 column start, 5 column end, 6 stop check, 7 page end,
    // 8 status and progress, 9 end of the run, 10 next entry, 11 and 12 measuring,
    // 13 and 14 laying out the rest of an entry drawn cut, 15 drawing into the
    // preview, 16 on the printer, 17 to 27 building an element's text.
    int32_t At = 0;
    std::vector<int32_t> PageStarts;  // PageStarts[p]: positions used before page p
    int32_t PagesKnown = 0;

private:
    // Builds element k of the entry at pos into its work; step names the stage for
    // an error report (building, then laying out).
    void BuildElement(int32_t k, int32_t pos, VocSource& voc, int32_t step);
    // Composes and lays out element k (already built into its work); its height,
    // or -1 when it does not fit the height left.
    int32_t MeasureElement(int32_t k, int32_t heightLeft, bool fitAnyway);
    // Draws element k as last laid out; 2 when some of it reached beyond the text
    // area (DrawVocText).
    int16_t DrawElement(QPainter& painter, int32_t k, int32_t colLeft, int32_t curY);
    // No stretch "_" of a later layout becomes an answer line by an element's mode.
    void EndAnswerLines();
    void DrawColumnLine(QPainter& painter, int32_t x);
    void DrawCutMark(QPainter& painter, int32_t colLeft);

    OpenVocFile& file_;
    const OptTable& userOpts_;
    StyleTable& styles_;
    ListPrintSettings s_;
    ListGeometry g_;
    const std::vector<int32_t>& list_;
    int32_t count_;
    float paraFact_ = 1;
    // The entry being measured or drawn: parsed, composed and laid out here only,
    // so that printing leaves the entry another window shows untouched. Each
    // element of the row has a work of its own (works_[k-1]), so that the layout
    // that measured an element's height is the one drawn, not made a second time.
    std::vector<EntryWork> works_;
    std::vector<int16_t> slots_;  // slots_[k-1]: the text slot element k was built into
};
