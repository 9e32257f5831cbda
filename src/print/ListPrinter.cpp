#include "print/ListPrinter.h"

#include "core/text/NumberRules.h"
#include "core/window/PrinterHelpers.h"
#include "print/ElementText.h"
#include "print/VocSource.h"
#include "render/composer/Composer.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/presets/PrintItems.h"
#include "vocdb/EntryParser.h"
#include "platform/RunTimeError.h"
#include "vocdb/OpenVocFile.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }
constexpr int32_t kBlack = 0;
}  // namespace

ListPrinter::ListPrinter(OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts, StyleTable& styles,
                         const ListPrintSettings& s, const ListGeometry& g, const std::vector<int32_t>& list,
                         int32_t count)
    : file_(file), lessonOpts_(lessonOpts), userOpts_(userOpts), styles_(styles), s_(s), g_(g), list_(list),
      count_(count) {
    const double f = BoxDecimal(s.ParaFact);
    paraFact_ = std::isfinite(f) ? float(std::clamp(f, 0.0, 10.0)) : 1.0f;
    const size_t n = size_t(std::max<int32_t>(s_.ElemCount(), 0));
    works_.resize(n);
    slots_.assign(n, 1);
}

void ListPrinter::BuildElement(int32_t k, int32_t pos, VocSource& voc, int32_t step) {
    At = step;
    slots_[size_t(k - 1)] = BuildElementText(works_[size_t(k - 1)], s_, k, g_.StartNum, pos, voc, &At);
    At = step + 1;
}

int32_t ListPrinter::MeasureElement(int32_t k, int32_t heightLeft, bool fitAnyway) {
    EntryWork& work = works_[size_t(k - 1)];
    const int16_t slot = slots_[size_t(k - 1)];
    ComposeVocText(styles_, file_.Opts(), lessonOpts_, userOpts_, work, work.Parsed, work.Gaps, slot,
                   MakePrintItemTemplate(ElementFormat(s_, k)), 1, slot, 0, 0);
    float factor = paraFact_;
    const int32_t width = g_.ElemW[size_t(k - 1)];
    LayoutVocText(styles_, file_.Opts(), userOpts_, work, work.Gaps, slot, width, std::max(heightLeft, 1),
                  s_.Row[size_t(k)].Alignment, 0, g_.SizeStep, g_.SizeStep, g_.SizeStep, true, factor, false);
    const int32_t used = work.SlotLayouts[size_t(slot)].UsedHeight;
    // Reaching the height left exactly does not fit either.
    if (!fitAnyway && (work.LayoutOverflow || used >= heightLeft)) return -1;
    return used;
}

void ListPrinter::EndAnswerLines() {
    for (EntryWork& work : works_) work.AnswerLineMode = false;
}

int16_t ListPrinter::DrawElement(QPainter& painter, int32_t k, int32_t colLeft, int32_t curY) {
    EntryWork& work = works_[size_t(k - 1)];
    const int16_t slot = slots_[size_t(k - 1)];
    DrawTarget target(painter);
    DrawVocArgs a;
    a.side = 0;
    a.slot = slot;
    a.toPrinter = true;
    a.inColor = InColor;
    a.target = &target;
    a.originX = colLeft + g_.ElemX[size_t(k - 1)] - ShiftX;
    a.originY = curY - ShiftY;
    a.visMode = 2;
    a.limit = g_.TextBottom - curY;
    a.hideGapTextOnPrinter = ElementFormat(s_, k).GapCont == 0;
    float fade = 0;
    return DrawVocText(lessonOpts_, userOpts_, work, work.Gaps, a, fade);
}

void ListPrinter::DrawColumnLine(QPainter& painter, int32_t x) {
    if (InColor) SetPrinterColor(kBlack);
    DrawTarget target(painter);
    target.Line(x - ShiftX, g_.TextTop - ShiftY, x - ShiftX, g_.TextBottom - ShiftY, kBlack);
}

void ListPrinter::DrawCutMark(QPainter& painter, int32_t colLeft) {
    // A short double rule at the column's bottom shows where an entry was cut.
    DrawTarget target(painter);
    const int32_t right = colLeft + Round(g_.ColWidth) - ShiftX, left = right - 567;
    const int32_t y = g_.TextBottom - ShiftY;
    target.Line(left, y, right, y, kBlack);
    target.Line(left, y + 40, right, y + 40, kBlack);
}

bool ListPrinter::PrintPages(int32_t pageMin, int32_t pageMax, ListMode mode, QPainter* painter) {
    At = 1;
    const bool counting = mode == ListMode::Count;
    PagesOut = 0;
    EntriesOut = 0;
    NotComplete = 0;
    if (!counting && (pageMin == 0 || pageMax == 0)) return true;
    if (!counting && !painter) return true;
    At = 2;
    VocSource voc(file_);
    int32_t pos = 0;
    bool stopped = false;
    const int32_t n = s_.ElemCount();
    for (int32_t page = 1;; ++page) {
        At = 3;
        const bool inRange = page >= pageMin && page <= pageMax;
        if (size_t(page + 1) >= PageStarts.size()) PageStarts.resize(size_t(page) + 11, 0);
        PageStarts[size_t(page)] = pos;
        PagesKnown = std::max(PagesKnown, page);
        const int32_t startPos = pos;
        if (!inRange && page < PagesKnown) {
            pos = PageStarts[size_t(page + 1)];
        } else {
            if (inRange && mode == ListMode::Print) {
                // The job's first page is open already; every later one is begun here,
                // so that no empty page follows the last.
                if (PagesOut > 0 && NewPage && !NewPage()) throw RunTimeError(482, "new page");
                if (PageStarted) PageStarted(page);
            }
            for (int32_t c = 1; c <= int32_t(g_.ColCount); ++c) {
                At = 4;
                const int32_t colLeft = Round((g_.ColWidth + g_.ColGap) * (c - 1) + g_.TextLeft);
                int32_t curY = g_.TextTop;
                bool clipped = false;
                while (true) {
                    At = 10;
                    ++pos;
                    if (pos > count_) break;
                    const int32_t nr = size_t(pos) < list_.size() ? list_[size_t(pos)] : 0;
                    if (!voc.Seek(nr)) {
                        if (curY >= g_.TextBottom) break;
                        continue;
                    }
                    // An entry that does not fit an empty column is printed cut at
                    // its bottom: it would fit nowhere else either.
                    const bool emptyColumn = curY == g_.TextTop;
                    int32_t entryHeight = 0;
                    bool fits = true;
                    // Elements 1..measured are laid out at curY in their works.
                    int32_t measured = 0;
                    for (int32_t k = 1; k <= n && fits; ++k) {
                        BuildElement(k, pos, voc, 11);
                        const int32_t h = MeasureElement(k, g_.TextBottom - curY, false);
                        measured = k;
                        if (h < 0) fits = false;
                        else entryHeight = std::max(entryHeight, h);
                    }
                    EndAnswerLines();
                    if (!fits && !emptyColumn) {
                        --pos;
                        break;
                    }
                    if (inRange) ++EntriesOut;
                    if (inRange && !counting) {
                        for (int32_t k = 1; k <= n; ++k) {
                            // Only an entry cut at an empty column's bottom left
                            // elements unmeasured; every other one is drawn as measured.
                            if (k > measured) {
                                BuildElement(k, pos, voc, 13);
                                MeasureElement(k, g_.TextBottom - curY, true);
                            }
                            const EntryWork& work = works_[size_t(k - 1)];
                            const int32_t h = work.SlotLayouts[size_t(slots_[size_t(k - 1)])].UsedHeight;
                            entryHeight = std::max(entryHeight, std::min(h, g_.TextBottom - curY));
                            At = mode == ListMode::Preview ? 15 : 16;
                            if (DrawElement(*painter, k, colLeft, curY) == 2) clipped = true;
                        }
                        EndAnswerLines();
                        if (!fits) DrawCutMark(*painter, colLeft);
                        if (mode == ListMode::Print && EntryPrinted) EntryPrinted(EntriesOut);
                    }
                    if (!fits) {
                        // Reported where it is drawn cut, and by the count of the
                        // whole list; a page laid out only to reach a later one
                        // reports nothing.
                        if (inRange || counting) clipped = true;
                        break;
                    }
                    if (entryHeight + g_.RowGap > 0) curY += entryHeight + g_.RowGap;
                    if (curY >= g_.TextBottom) break;
                }
                At = 5;
                if (pos > count_) pos = count_;
                if (inRange && !counting && s_.Line && c > 1 && g_.ColCount > 1)
                    DrawColumnLine(*painter, Round(colLeft - g_.ColGap / 2.0));
                if (clipped) ++NotComplete;
                At = 6;
                if (mode != ListMode::Preview && ColumnDone && ColumnDone()) {
                    stopped = true;
                    break;
                }
            }
            if (stopped) {
                EndAnswerLines();
                return false;
            }
        }
        At = 7;
        if (inRange) ++PagesOut;
        At = 8;
        if (PageDone) PageDone(page, std::min(pos, count_));
        // Stop rule: the range is done, or the list is.
        if (page >= pageMax) {
            if (pos >= count_) ListPageCount = page;
            break;
        }
        if (pos >= count_) {
            ListPageCount = page;
            break;
        }
        // A page that placed nothing would be followed by more such pages.
        if (pos == startPos) break;
    }
    At = 9;
    return true;
}
