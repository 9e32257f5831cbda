#include "print/PrintPage.h"

#include "core/window/PrinterHelpers.h"

#include <QPageLayout>
#include <QPrinter>
#include <cmath>

namespace {
constexpr double kTwipsPerMm = 1440.0 / 25.4;
int32_t Twips(double mm) { return int32_t(std::lround(mm * kTwipsPerMm)); }
}  // namespace

void SetUpPrinter(QPrinter& printer, int16_t orientation, const PrinterMargins& margins) {
    printer.setDuplex(QPrinter::DuplexNone);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // A file has no unprintable border of its own: the one entered in the
        // printer settings stands for it, so that the file matches the paper.
        const bool landscape = orientation == 2;
        const PrinterMargins& m = margins;
        const double l = landscape ? m.Bottom : m.Left, t = landscape ? m.Left : m.Top;
        const double r = landscape ? m.Top : m.Right, b = landscape ? m.Right : m.Bottom;
        printer.setFullPage(false);
        printer.setPageMargins(QMarginsF(l * 10, t * 10, r * 10, b * 10), QPageLayout::Millimeter);
    }
    ApplyPrinterOrient(printer, orientation == 2 ? 2 : 1);
}

PageMetrics ReadPageMetrics(const QPrinter& printer, const PrinterMargins& margins) {
    PageMetrics m;
    m.Margins = margins;
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    m.Width = Twips(full.width());
    m.Height = Twips(full.height());
    m.ScaleWidth = Twips(paint.width());
    m.ScaleHeight = Twips(paint.height());
    return m;
}
