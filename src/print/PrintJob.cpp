#include "print/PrintJob.h"

#include "core/text/LocText.h"
#include "platform/RunTimeError.h"
#include "print/PrintPage.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <exception>

bool BeginJob(QPrinter& printer, QPainter& painter, QString& why) {
    const bool file = printer.outputFormat() == QPrinter::PdfFormat;
    // A PDF printer without a file would start and fail half-way, and Qt would
    // then refuse every change of the printer: such a job is not begun.
    if (file && printer.outputFileName().isEmpty()) {
        why = LocText(QStringLiteral("Es ist weder ein Drucker noch eine Datei gewählt."));
        return false;
    }
    if (painter.begin(&printer)) return true;
    why = file ? FormatMsg(LocText(QStringLiteral("Die Datei ~1 kann nicht geschrieben werden.")),
                           {QDir::toNativeSeparators(printer.outputFileName())})
               : FormatMsg(LocText(QStringLiteral("Der Drucker ~1 nimmt keinen Auftrag an.")), {printer.printerName()});
    return false;
}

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
        SetUpPrinter(printer, orientation, cards.Margins());
        if (!BeginJob(printer, painter, r.Error)) return {JobEnd::Failed, r.Error};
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
        if (!painter.end())
            return {JobEnd::Failed, LocText(QStringLiteral("Der Druckauftrag konnte nicht beendet werden."))};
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
        SetUpPrinter(printer, 1, list.Margins());
        QString why;
        if (!BeginJob(printer, painter, why)) return {JobEnd::Failed, why};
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
        if (!painter.end())
            return {JobEnd::Failed, LocText(QStringLiteral("Der Druckauftrag konnte nicht beendet werden."))};
    } catch (const std::exception& e) {
        list.NewPage = nullptr;
        AbortJob(printer, painter);
        return {JobEnd::Failed, QString::fromUtf8(e.what())};
    }
    return {};
}
