#include "render/layout/LayoutSurface.h"

#include "core/settings/ProgramData.h"
#include "core/text/Units.h"
#include "core/window/frmTest.h"
#include "platform/CurrentPrinter.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"

#include "platform/fonts/TextDraw.h"

#include <QFont>
#include <QHash>
#include <QPrinter>

namespace {

// The font each surface holds between calls (the surface keeps the font of the
// last run measured), and whether it has been read from the surface yet.
struct SurfaceState {
    FontRec font;
    bool known = false;
};
SurfaceState gScreenState;
SurfaceState gPrinterState;

// Advances by face and string, per surface. A layout measures the same runs and
// prefixes on every pass and every entry, so the cache is kept for the session;
// it is emptied when it grows large.
using AdvanceCache = QHash<QString, double>;
QHash<QString, AdvanceCache> gScreenCaches;
QHash<QString, AdvanceCache> gPrinterCaches;
constexpr int kMaxCachedStrings = 20000;

QString FaceKey(const FontRec& f, bool backwards) {
    return f.Name + QChar(0x1F) + QString::number(f.Charset) + QChar(0x1F) + QString::number(double(f.Size)) +
           QChar(0x1F) + QChar('0' + f.Bold) + QChar('0' + f.Italic) + QChar('0' + f.Underline) +
           QChar('0' + f.Strike) + QChar('0' + backwards);
}

QPaintDevice& ScreenDevice() { return frmTest::Default().picDummy->Image(); }

// The font module measures on the measuring box in its pixels, or on the printer
// in twips.
TextDevice Device(bool toPrinter) {
    return toPrinter ? TextDevice{&CurrentPrinter(), 1440} : TextDevice{&ScreenDevice(), 0};
}

// Runs are measured before the layout reverses right-to-left fragments: in
// reading order, which the module measures on the string it will draw.
double MeasureWidth(const FontRec& f, const QString& codes, bool toPrinter) {
    return TextWidth(SpecOf(f), codes, Device(toPrinter), CodeOrder::Reading);
}

double MeasureHeight(const FontRec& f, const QString& codes, bool toPrinter) {
    return TextHeight(SpecOf(f), Device(toPrinter), codes);
}

}  // namespace

LayoutSurface::LayoutSurface(bool toPrinter) : toPrinter_(toPrinter) {}

void LayoutSurface::ReadFont() {
    SurfaceState& s = toPrinter_ ? gPrinterState : gScreenState;
    if (!s.known) {
        // A surface nothing was set on yet holds its default font.
        const QFont f = toPrinter_ ? QFont() : frmTest::Default().picDummy->font();
        s.font.Name = f.family();
        s.font.Charset = 0;
        s.font.Size = float(f.pointSizeF());
        s.font.Bold = f.bold();
        s.font.Italic = f.italic();
        s.font.Underline = f.underline();
        s.font.Strike = f.strikeOut();
        s.known = true;
    }
    font_ = FontRec{};
    font_.Name = s.font.Name;
    font_.Charset = s.font.Charset;
    font_.Size = s.font.Size;
    font_.Color = toPrinter_ ? PrinterForeColor() : frmTest::Default().picDummy->ForeColor();
    font_.Bold = s.font.Bold;
    font_.Italic = s.font.Italic;
    font_.Underline = s.font.Underline;
    font_.Strike = s.font.Strike;
    SelectCache();
}

void LayoutSurface::ApplyFont(const FontRec& runFont) {
    bool changed = false;
    if (runFont.Name != font_.Name) {
        font_.Name = runFont.Name;
        font_.Charset = runFont.Charset;
        changed = true;
    } else if (runFont.Charset != font_.Charset) {
        font_.Charset = runFont.Charset;
        changed = true;
    }
    auto take = [&changed](auto& surface, const auto& run) {
        if (surface != run) {
            surface = run;
            changed = true;
        }
    };
    take(font_.Size, runFont.Size);
    take(font_.Bold, runFont.Bold);
    take(font_.Italic, runFont.Italic);
    take(font_.Underline, runFont.Underline);
    take(font_.Strike, runFont.Strike);
    if (changed) {
        SurfaceState& s = toPrinter_ ? gPrinterState : gScreenState;
        s.font = font_;
        s.known = true;
    }
    if (changed || backwards_ != runFont.Backwards || !cache_) {
        backwards_ = runFont.Backwards;
        SelectCache();
    }
}

void LayoutSurface::SelectCache() {
    auto& caches = toPrinter_ ? gPrinterCaches : gScreenCaches;
    if (caches.size() > 200) caches.clear();
    const QPaintDevice& device = toPrinter_ ? static_cast<QPaintDevice&>(CurrentPrinter()) : ScreenDevice();
    cache_ = &caches[FaceKey(font_, backwards_) + QChar(0x1F) + QString::number(device.logicalDpiX())];
}

double LayoutSurface::TextWidth(const QString& codes) {
    auto& cache = *static_cast<AdvanceCache*>(cache_);
    const auto hit = cache.constFind(codes);
    if (hit != cache.constEnd()) return hit.value();
    if (cache.size() > kMaxCachedStrings) cache.clear();
    FontRec f = font_;
    f.Backwards = backwards_;
    const double w = MeasureWidth(f, codes, toPrinter_);
    cache.insert(codes, w);
    return w;
}

double LayoutSurface::TextHeight(const QString& codes) {
    auto& cache = *static_cast<AdvanceCache*>(cache_);
    // Line heights are kept under keys no text can have.
    const QString key = QChar(0xFFFF) + codes;
    const auto hit = cache.constFind(key);
    if (hit != cache.constEnd()) return hit.value();
    if (cache.size() > kMaxCachedStrings) cache.clear();
    FontRec f = font_;
    f.Backwards = backwards_;
    const double h = MeasureHeight(f, codes, toPrinter_);
    cache.insert(key, h);
    return h;
}

int32_t LayoutSurface::Inset() const { return toPrinter_ ? 60 : 3; }

int32_t LayoutSurface::ColumnGap() const { return toPrinter_ ? PrnPixToTwipsX(CurrentPrinter(), 2) : 2; }

double SymbolPictureProportion(int k) {
    if (k < 1 || k > 7) return 1;
    // The holder window may have been made before the program folder was known.
    static QString loadedFrom;
    if (loadedFrom != Program().Paths.Data) {
        frmTest::Default().LoadPictures();
        loadedFrom = Program().Paths.Data;
    }
    const PictureBox* box = frmTest::Default().picIcon[size_t(k)];
    if (!box || box->height() == 0) return 1;
    return double(box->width()) / box->height();
}
