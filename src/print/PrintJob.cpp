#include "print/PrintJob.h"

#include "platform/RunTimeError.h"
#include "print/PrintPage.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <exception>

void AbortJob(QPrinter& printer, QPainter& painter) {
    printer.abort();
    if (painter.isActive()) painter.end();
    // A PDF engine cannot kill its job: the half-written file goes.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
}

JobResult PrintCardJob(QPrinter& printer, int16_t orientation, CardPrinter& cards, int32_t from, int32_t to,
                       int16_t side, const std::function<bool(int32_t sheet)>& sheetStarting) {
    JobResult r;
    QPainter painter;
    try {
        SetUpPrinter(printer, orientation);
        if (!painter.begin(&printer)) return {JobEnd::Failed, QStringLiteral("Der Drucker kann nicht beginnen.")};
        for (int32_t p = from; p <= to; ++p) {
            if (sheetStarting && sheetStarting(p)) {
                AbortJob(printer, painter);
                return {JobEnd::Cancelled, {}};
            }
            if (p > from && !printer.newPage()) throw RunTimeError(482, QStringLiteral("new page"));
            if (!cards.DrawSheet(painter, p, side)) {
                AbortJob(printer, painter);
                return {JobEnd::Cancelled, {}};
            }
        }
        if (!painter.end()) return {JobEnd::Failed, QStringLiteral("Der Druckauftrag konnte nicht beendet werden.")};
    } catch (const std::exception& e) {
        // The sheet in progress and the job end together: no later sheet is drawn
        // onto a page of its own out of step with the other side.
        AbortJob(printer, painter);
        return {JobEnd::Failed, QString::fromUtf8(e.what())};
    }
    return r;
}

JobResult PrintListJob(QPrinter& printer, ListPrinter& list, int32_t pageMin, int32_t pageMax) {
    QPainter painter;
    try {
        SetUpPrinter(printer, 1);
        if (!painter.begin(&printer)) return {JobEnd::Failed, QStringLiteral("Der Drucker kann nicht beginnen.")};
        list.NewPage = [&printer] { return printer.newPage(); };
        const bool done = list.PrintPages(pageMin, pageMax, ListMode::Print, &painter);
        list.NewPage = nullptr;
        if (!done) {
            AbortJob(printer, painter);
            return {JobEnd::Cancelled, {}};
        }
        // A range beyond the list prints nothing: no empty page comes out.
        if (list.PagesOut == 0) {
            AbortJob(printer, painter);
            return {};
        }
        if (!painter.end()) return {JobEnd::Failed, QStringLiteral("Der Druckauftrag konnte nicht beendet werden.")};
    } catch (const std::exception& e) {
        list.NewPage = nullptr;
        AbortJob(printer, painter);
        return {JobEnd::Failed, QString::fromUtf8(e.what())};
    }
    return {};
}
