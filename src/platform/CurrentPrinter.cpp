#include "platform/CurrentPrinter.h"

#include <QPaintEngine>
#include <QPrinter>
#include <memory>
#include <vector>

namespace {
std::unique_ptr<QPrinter> gPrinter;
// Printers replaced after a failed start; kept for references taken before.
std::vector<std::unique_ptr<QPrinter>> gRetired;
std::function<void(QPrinter&)> gFirstUse;

// A job that failed to start leaves the printer in its active state while no
// painter draws on it: nothing can be changed or printed any more.
bool Stuck(QPrinter& printer) {
    if (printer.printerState() != QPrinter::Active) return false;
    const QPaintEngine* engine = printer.paintEngine();
    return !engine || !engine->isActive();
}

std::unique_ptr<QPrinter> FreshCopy(QPrinter& old) {
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (old.outputFormat() == QPrinter::NativeFormat && !old.printerName().isEmpty()) {
        fresh->setPrinterName(old.printerName());
    } else {
        fresh->setOutputFormat(QPrinter::PdfFormat);
        fresh->setOutputFileName(old.outputFileName());
    }
    fresh->setPageLayout(old.pageLayout());
    fresh->setColorMode(old.colorMode());
    fresh->setCopyCount(old.copyCount());
    return fresh;
}
}  // namespace

QPrinter& CurrentPrinter() {
    if (!gPrinter) {
        gPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    } else if (Stuck(*gPrinter)) {
        std::unique_ptr<QPrinter> fresh = FreshCopy(*gPrinter);
        gRetired.push_back(std::move(gPrinter));
        gPrinter = std::move(fresh);
    }
    if (gFirstUse) {
        // Taken out before it runs: work that asks for the printer gets it directly.
        const std::function<void(QPrinter&)> work = std::move(gFirstUse);
        gFirstUse = nullptr;
        work(*gPrinter);
    }
    return *gPrinter;
}

void SetPrinterFirstUse(std::function<void(QPrinter&)> work) { gFirstUse = std::move(work); }
