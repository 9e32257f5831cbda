#include "print/TestPage.h"

#include "core/text/LocText.h"
#include "core/window/PrinterHelpers.h"
#include "print/PrintJob.h"
#include "print/PrintPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

bool PrintTestPage(QPrinter& printer, bool inColor) {
    QPainter p;
    try {
        SetUpPrinter(printer, 1);
        if (!p.begin(&printer)) return false;
        if (inColor) SetPrinterColor(0);
        // Twips from the corner of the printable area, as every printing draws.
        const PageMetrics m = ReadPageMetrics(printer);
        const double s = printer.resolution() / 1440.0;
        p.scale(s, s);
        const double pixel = 1 / s;
        QPen pen(Qt::black);
        pen.setWidthF(5 * pixel);
        p.setPen(pen);
        const double w = m.ScaleWidth - pixel, h = m.ScaleHeight - pixel;
        p.drawLine(QPointF(0, 0), QPointF(w, 0));
        p.drawLine(QPointF(0, 0), QPointF(0, h));
        p.drawLine(QPointF(w, 0), QPointF(w, h));
        p.drawLine(QPointF(0, h), QPointF(w, h));
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(12);
        p.setFont(font);
        const QFontMetricsF fm(font, &printer);
        double y = m.ScaleHeight * 0.1;
        for (const QString& line : {LocText(QStringLiteral("Der nicht bedruckbare Bereich ist")),
                                    LocText(QStringLiteral("der Abstand zwischen dem Rand des Papiers")),
                                    LocText(QStringLiteral("und den Kanten des schwarzen Rechtecks."))}) {
            const double tw = fm.horizontalAdvance(line) / s, th = fm.height() / s;
            p.drawText(QPointF((m.ScaleWidth - tw) / 2, y + fm.ascent() / s), line);
            y += th;
        }
        return p.end();
    } catch (const std::exception&) {
        AbortJob(printer, p);
        return false;
    }
}
