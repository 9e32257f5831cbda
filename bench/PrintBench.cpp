// Printing vocabulary cards (2 x 4) and list entries into a PDF file for 100,
// 1,000 and 5,000 entries, beside a baseline that composes, lays out and draws the
// same texts at the same positions with the same renderer in a plain loop onto the
// same printer; and counting the pages of 1,000 and 10,000 list entries beside the
// same layout calls without pages. Interleaved in one run; prints the median ratio
// and the time per entry, which should stay flat. Progress goes to stderr.
#include "RatioReporter.h"
#include "VocBenchFile.h"

#include "core/settings/Session.h"
#include "platform/CurrentPrinter.h"
#include "print/CardPrinter.h"
#include "print/ElementText.h"
#include "print/ListGeometry.h"
#include "print/ListPrinter.h"
#include "print/PrintJob.h"
#include "print/PrintPage.h"
#include "print/VocSource.h"
#include "render/composer/Composer.h"
#include "render/EntryWork.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/presets/PrintItems.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

std::vector<int32_t> Sequence(int32_t n) {
    std::vector<int32_t> list(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) list[size_t(i)] = i;
    return list;
}

// One text drawn as the engines draw it; side 0 draws without the rules of an
// entry side, as the list does, and hideGapText leaves gaps empty on paper.
void DrawSlot(EntryWork& work, QPainter& painter, int16_t slot, int32_t x, int32_t y, int32_t limit, int16_t side,
              bool hideGapText = false) {
    DrawTarget t(painter);
    DrawVocArgs a;
    a.side = side;
    a.slot = slot;
    a.toPrinter = true;
    a.inColor = CurrentSession().Printer.InColor;
    a.target = &t;
    a.originX = x;
    a.originY = y;
    a.visMode = 2;
    a.limit = limit;
    a.hideGapTextOnPrinter = hideGapText;
    float fade = 0;
    DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, work, work.Gaps, a, fade);
}

// The cards' fronts in a plain loop: every entry parsed, composed, laid out at the
// card size and drawn at its card's place, a new page per sheet.
void PlainCards(QPrinter& printer, const CardGeometry& g, int32_t n, const CardPrinter& steps,
                const PrintItemRec& format, const StyleTable& styles) {
    VocSource voc(CurrentVocFile());
    EntryWork w;
    QPainter painter(&printer);
    const int32_t tw = TextAreaWidth(g), th = TextAreaHeight(g);
    for (int32_t sheet = 1; (sheet - 1) * g.CardsPerSheet < n; ++sheet) {
        if (sheet > 1) printer.newPage();
        for (const CardSpot& c : CardSpots(g, sheet, false)) {
            if (c.ListPos > n || !voc.Seek(c.ListPos)) continue;
            w.Parsed.GapCounter = 0;
            ParseVocText(w.Parsed, 1, voc.Side(1), false, QStringLiteral("0"));
            ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, w,
                           w.Parsed, w.Gaps, 1, MakePrintItemTemplate(format), 1, 1, 0, 0);
            float f = styles.ParaFact[5];
            LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, w, w.Gaps, 1, tw, th, 2, 2,
                          steps.StartStep(), steps.MinStep(), steps.MaxStep(), true, f, false);
            DrawSlot(w, painter, 1, c.X, c.Y, th, 1);
        }
    }
}

// The list in a plain loop: every element of every entry built, composed, laid
// out and drawn once, each in a work of its own, the rows placed one below the
// other; an entry that does not fit the height left (the elements laid out up to
// the first that does not) begins the next page and is laid out there again.
// Returns the number of pages.
int32_t PlainList(QPrinter& printer, const ListPrintSettings& s, const ListGeometry& g, int32_t n) {
    VocSource voc(CurrentVocFile());
    const int32_t elems = s.ElemCount();
    std::vector<EntryWork> w(static_cast<size_t>(elems));
    std::vector<int16_t> elemSlots(static_cast<size_t>(elems));
    QPainter painter(&printer);
    int32_t y = g.TextTop, pages = 1;
    // The entry's height at y, or -1 when an element does not fit there.
    const auto layOut = [&](int32_t pos) {
        int32_t h = 0;
        for (int32_t k = 1; k <= elems; ++k) {
            EntryWork& e = w[size_t(k - 1)];
            const int16_t slot = elemSlots[size_t(k - 1)] = BuildElementText(e, s, k, g.StartNum, pos, voc);
            ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, e,
                           e.Parsed, e.Gaps, slot, MakePrintItemTemplate(ElementFormat(s, k)), 1, slot, 0, 0);
            float f = 1;
            LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, e, e.Gaps, slot,
                          g.ElemW[size_t(k - 1)], std::max(g.TextBottom - y, 1), s.Row[size_t(k)].Alignment, 0,
                          g.SizeStep, g.SizeStep, g.SizeStep, true, f, false);
            const int32_t used = e.SlotLayouts[size_t(slot)].UsedHeight;
            if (e.LayoutOverflow || used >= g.TextBottom - y) return -1;
            h = std::max(h, used);
        }
        return h;
    };
    for (int32_t pos = 1; pos <= n; ++pos) {
        if (!voc.Seek(pos)) continue;
        if (y >= g.TextBottom) {
            printer.newPage();
            y = g.TextTop;
            ++pages;
        }
        int32_t h = layOut(pos);
        if (h < 0) {
            printer.newPage();
            y = g.TextTop;
            ++pages;
            h = layOut(pos);
            if (h < 0) bench::Fail("an entry taller than the page");
        }
        for (int32_t k = 1; k <= elems; ++k)
            DrawSlot(w[size_t(k - 1)], painter, elemSlots[size_t(k - 1)], g.TextLeft + g.ElemX[size_t(k - 1)], y,
                     g.TextBottom - y, 0, ElementFormat(s, k).GapCont == 0);
        y += h + g.RowGap;
    }
    return pages;
}

// The layout calls of counting without any page bookkeeping.
void PlainCount(const ListPrintSettings& s, const ListGeometry& g, int32_t n) {
    VocSource voc(CurrentVocFile());
    EntryWork w;
    for (int32_t pos = 1; pos <= n; ++pos) {
        if (!voc.Seek(pos)) continue;
        for (int32_t k = 1; k <= s.ElemCount(); ++k) {
            const int16_t slot = BuildElementText(w, s, k, g.StartNum, pos, voc);
            ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, w,
                           w.Parsed, w.Gaps, slot, MakePrintItemTemplate(ElementFormat(s, k)), 1, slot, 0, 0);
            float f = 1;
            LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, w, w.Gaps, slot,
                          g.ElemW[size_t(k - 1)], 9000, s.Row[size_t(k)].Alignment, 0, g.SizeStep, g.SizeStep,
                          g.SizeStep, true, f, false);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("PrintBench");
    QTemporaryDir out;
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("bench.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    std::vector<int> counts = bench::EntryCounts(argc, argv);
    if (argc < 2) counts = {100, 1000, 5000};
    const int largest = *std::max_element(counts.begin(), counts.end());
    std::fprintf(stderr, "building a file of %d entries ...\n", std::max(largest, 10000));
    const bench::File& f = bench::BenchFile(std::max(largest, 10000));
    bench::OpenAsTheUserDoes(f);
    // The styles of the file just opened.
    StyleTable& styles = ProgramStyles();
    // The printer settings the sign-in loaded.
    const PrinterSettings& prn = CurrentSession().Printer;
    CardPrintSettings cs;
    SetCardDefaults(cs);
    ListPrintSettings ls;
    SetListDefaults(ls, 1);
    const std::vector<int32_t> list = Sequence(std::max(largest, 10000));
    for (const int n : counts) {
        std::fprintf(stderr, "cards: %d entries ...\n", n);
        SetUpPrinter(printer, 1, prn.Margins);
        int32_t sheets = 0;
        const CardGeometry g = PrintCardPrep(cs, ReadPageMetrics(printer, prn.Margins), false, n, sheets);
        const bench::RatioResult cards = bench::Interleave(
            [&] {
                CardPrinter cp(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, cs, g, list, n, styles);
                cp.InColor = prn.InColor;
                if (PrintCardJob(printer, 1, cp, 1, sheets, 0, nullptr).End != JobEnd::Printed) bench::Fail("cards");
            },
            [&] {
                PlainCards(printer, g, n,
                           CardPrinter(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, cs, g, list, n,
                                       styles),
                           cs.Formats[0], styles);
            },
            5, 0.01);
        bench::PrintRatio("PrintCardJob, fronts 2 x 4", "plain loop", n, "entries", "entry", cards);

        std::fprintf(stderr, "list: %d entries ...\n", n);
        ListGeometry lg;
        PrintListPrep(ls, ReadPageMetrics(printer, prn.Margins), styles.Styles[1].Size, lg);
        int32_t jobPages = 0, plainPages = 0;
        const bench::RatioResult lists = bench::Interleave(
            [&] {
                ListPrinter lp(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(), ls, lg,
                               list, n);
                lp.InColor = prn.InColor;
                if (PrintListJob(printer, lp, 1, 99999).End != JobEnd::Printed) bench::Fail("list");
                jobPages = lp.PagesOut;
            },
            [&] { plainPages = PlainList(printer, ls, lg, n); }, 5, 0.01);
        if (jobPages != plainPages) bench::Fail("the plain list has other page breaks");
        bench::PrintRatio("PrintListJob, 3 elements", "plain loop", n, "entries", "entry", lists);
    }
    for (const int n : {1000, 10000}) {
        std::fprintf(stderr, "page count: %d entries ...\n", n);
        ListGeometry lg;
        PrintListPrep(ls, ReadPageMetrics(printer, prn.Margins), styles.Styles[1].Size, lg);
        const bench::RatioResult r = bench::Interleave(
            [&] {
                ListPrinter lp(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(), ls, lg,
                               list, n);
                lp.PrintPages(100000, 100000, ListMode::Count, nullptr);
            },
            [&] { PlainCount(ls, lg, n); }, 5, 0.01);
        bench::PrintRatio("PrintPages, counting", "layout calls", n, "entries", "entry", r);
    }
    return 0;
}
