#include "core/window/PrinterHelpers.h"

#include "core/text/NumberRules.h"
#include "platform/CurrentPrinter.h"
#include "platform/Printer.h"
#include "platform/RunTimeError.h"

#include <QPageLayout>
#include <QPrinter>

int32_t gPrnPageWidth = 0;
int32_t gPrnPageHeight = 0;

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

void ApplyPrinterOrient(QPrinter& printer, int16_t orient) {
    const QPageLayout::Orientation now = printer.pageLayout().orientation();
    if (orient == 1 && now != QPageLayout::Portrait) printer.setPageOrientation(QPageLayout::Portrait);
    if (orient == 2 && now != QPageLayout::Landscape) printer.setPageOrientation(QPageLayout::Landscape);
    const QRectF page = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    if (page.isEmpty()) RaiseError(kErrPrinter, "page size");
    gPrnPageWidth = CLng(page.width() * kTwipsPerMm);
    gPrnPageHeight = CLng(page.height() * kTwipsPerMm);
}

void SetPrinterOrient(int16_t orient) {
    try {
        if (!PrinterInstalled()) RaiseError(kErrPrinter, "no printer installed");
        ApplyPrinterOrient(CurrentPrinter(), orient);
    } catch (...) {
        // Without a usable printer the fallback paper's size stands in.
        gPrnPageWidth = orient == 1 ? kFallbackShort : kFallbackLong;
        gPrnPageHeight = orient == 1 ? kFallbackLong : kFallbackShort;
    }
}
