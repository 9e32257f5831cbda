#include "core/window/PrinterHelpers.h"

#include "core/text/NumberRules.h"
#include "platform/Printer.h"
#include "platform/RunTimeError.h"

#include <QPageLayout>
#include <QPrinter>

namespace {
constexpr int32_t kErrPrinter = 482;  // printer error
constexpr double kTwipsPerMm = 1440.0 / 25.4;
// The page size taken when there is no printer (close to, not exactly, A4).
constexpr int32_t kFallbackShort = 11904;
constexpr int32_t kFallbackLong = 16834;
}  // namespace

void SetPrinterColor(int32_t colour) {
    try {
        SetPrinterForeColor(colour);
    } catch (...) {
        // A printer that takes no colour prints in its own; the page is the same.
    }
}

PrinterPageSize ApplyPrinterOrient(QPrinter& printer, int16_t orient) {
    const QPageLayout::Orientation now = printer.pageLayout().orientation();
    if (orient == 1 && now != QPageLayout::Portrait) printer.setPageOrientation(QPageLayout::Portrait);
    if (orient == 2 && now != QPageLayout::Landscape) printer.setPageOrientation(QPageLayout::Landscape);
    const QRectF page = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    if (page.isEmpty()) RaiseError(kErrPrinter, "page size");
    return {CLng(page.width() * kTwipsPerMm), CLng(page.height() * kTwipsPerMm)};
}

PrinterPageSize SetPrinterOrient(QPrinter& printer, int16_t orient) {
    try {
        if (!PrinterInstalled()) RaiseError(kErrPrinter, "no printer installed");
        return ApplyPrinterOrient(printer, orient);
    } catch (...) {
        // Without a usable printer the fallback paper's size stands in.
        if (orient == 1) return {kFallbackShort, kFallbackLong};
        return {kFallbackLong, kFallbackShort};
    }
}
