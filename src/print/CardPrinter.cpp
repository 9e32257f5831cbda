#include "print/CardPrinter.h"

#include "core/text/NumberRules.h"
#include "core/window/InputKeys.h"
#include "core/window/PrinterHelpers.h"
#include "platform/Printer.h"
#include "print/VocSource.h"
#include "render/composer/Composer.h"
#include "render/draw/DeviceScale.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/presets/PrintItems.h"
#include "render/styles/Styles.h"
#include "core/settings/SettingsFileLoaders.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

int16_t SizeIndexOf(double points) {
    float size = float(points);
    return GetFontSizeIndex(size);
}

// The pen of a cut line style: 0 solid, 1 dashed, 2 dotted.
Qt::PenStyle CutStyle(int16_t line) {
    switch (line) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        default: return Qt::SolidLine;
    }
}

}  // namespace

CardPrinter::CardPrinter(OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                         const CardPrintSettings& s, const CardGeometry& g, const std::vector<int32_t>& list,
                         int32_t count, StyleTable& styles)
    : file_(file), lessonOpts_(lessonOpts), userOpts_(userOpts), s_(s), g_(g), list_(list), count_(count),
      styles_(styles) {
    const int16_t base = SizeIndexOf(styles.Styles.size() > 1 ? styles.Styles[1].Size : 10);
    minStep_ = int16_t(SizeIndexOf(BoxDecimal(s.ExpMin)) - base);
    maxStep_ = int16_t(SizeIndexOf(BoxDecimal(s.ExpMax)) - base);
    startStep_ = int16_t(std::nearbyint((minStep_ + maxStep_) / 2.0));
}

bool CardPrinter::DrawSheet(QPainter& painter, int32_t page, int16_t side) {
    if (page < 1) return true;
    At = 0;
    const bool back = side != 0;
    const int16_t content = back ? s_.BackCont : s_.FrontCont;
    const int16_t line = back ? s_.BackLine : s_.FrontLine;
    VocSource voc(file_);
    At = 1;
    if (content != 2) {
        const std::vector<CardSpot> spots = CardSpots(g_, page, back);
        At = 2;
        for (size_t i = 0; i < spots.size(); ++i) {
            const CardSpot& c = spots[i];
            At = 3;
            if (c.ListPos <= count_ && size_t(c.ListPos) < list_.size() && list_[size_t(c.ListPos)] != 0 &&
                voc.Seek(list_[size_t(c.ListPos)])) {
                At = 4;
                if (DrawCard(painter, voc, content, c.X - ShiftX, c.Y - ShiftY) == 2) NoteSwallowed(page, side);
            }
            if (Step && Step(float(100.0 * double(i + 1) / double(g_.CardsPerSheet)))) return false;
        }
    }
    if (line < 3) {
        At = 6;
        if (InColor) SetPrinterColor(0);
        const QPaintDevice* device = painter.device();
        const double sx = DevicePixelsPerTwip(device), sy = DevicePixelsPerTwip(device, true);
        painter.save();
        painter.resetTransform();
        painter.scale(sx, sy);
        QPen pen(Qt::black);
        pen.setCosmetic(true);
        pen.setStyle(CutStyle(line));
        // Dashes and dots measured on paper, not in device pixels: at a printer's
        // resolution the pattern of a few pixels would print as a solid line.
        if (line == 1 || line == 2) {
            const double perMm = sx * 1440 / 25.4;
            const double on = line == 1 ? 3.0 : 0.4, off = line == 1 ? 2.0 : 1.2;
            pen.setDashPattern({std::max(1.0, on * perMm), std::max(1.0, off * perMm)});
        }
        painter.setPen(pen);
        const int32_t px = sx > 0 ? int32_t(std::lround(1 / sx)) : 1, py = sy > 0 ? int32_t(std::lround(1 / sy)) : 1;
        for (QLine l : CutLines(g_, px, py)) painter.drawLine(l.translated(-ShiftX, -ShiftY));
        painter.restore();
    }
    At = 7;
    if (Step) Step(100);
    At = -1;
    return true;
}

int16_t CardPrinter::DrawCard(QPainter& painter, VocSource& voc, int16_t content, int32_t x, int32_t y) {
    // The output format belongs to the language shown, whichever side shows it.
    const int16_t s = content == 0 ? 1 : 2;
    const PrintItemRec& format = s_.Formats[size_t(s - 1)];
    work_.Parsed.GapCounter = 0;
    ParseVocText(work_.Parsed, s, voc.Side(s), false, QStringLiteral("0"));
    ComposeVocText(styles_, file_.Opts(), lessonOpts_, userOpts_, work_, work_.Parsed, work_.Gaps, s,
                   MakePrintItemTemplate(format), 1, s, 0, 0);
    const int32_t tw = TextAreaWidth(g_), th = TextAreaHeight(g_);
    float factor = styles_.ParaFact[5];
    LayoutVocText(styles_, file_.Opts(), userOpts_, work_, work_.Gaps, s, tw, th, g_.XAlign, g_.YAlign, startStep_,
                  minStep_, maxStep_, true, factor, false);
    DrawTarget target(painter);
    DrawVocArgs a;
    a.side = s;
    a.slot = s;
    a.toPrinter = true;
    a.inColor = InColor;
    a.target = &target;
    a.originX = x;
    a.originY = y;
    a.visMode = 2;
    a.limit = th;
    a.hideGapTextOnPrinter = format.GapCont == 0;
    float fade = 0;
    return DrawVocText(lessonOpts_, userOpts_, work_, work_.Gaps, a, fade);
}

void CardPrinter::NoteSwallowed(int32_t page, int16_t side) {
    ++SwallowedCount;
    const QString tag = QString::number(page) + (side == 0 ? "a" : "b");
    if (!SwallowedPages.contains("*" + tag + "*")) SwallowedPages += tag + "*";
}
