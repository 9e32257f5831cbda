#include "print/TestPage.h"

#include "core/text/LocText.h"
#include "core/window/PrinterHelpers.h"
#include "print/PrintJob.h"
#include "print/PrintPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {
constexpr double kTwipsPerPoint = 20;
}

bool PrintTestPage(QPrinter& printer, const PrinterMargins& margins, bool inColor, QString& why) {
    QPainter p;
    try {
        SetUpPrinter(printer, 1, margins);
        if (!BeginJob(printer, p, why)) return false;
        if (inColor) SetPrinterColor(0);
        // Twips from the corner of the printable area, as every printing draws.
        const PageMetrics m = ReadPageMetrics(printer, margins);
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
        // Arial 12 pt: 240 twips, given in the painter's twips so that the size on
        // paper does not depend on the printer's resolution; measured alike.
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(int(12 * kTwipsPerPoint));
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        p.setFont(font);
        const QFontMetricsF fm(font);
        double y = m.ScaleHeight * 0.1;
        for (const QString& line : {LocText(QStringLiteral("Der nicht bedruckbare Bereich ist")),
                                    LocText(QStringLiteral("der Abstand zwischen dem Rand des Papiers")),
                                    LocText(QStringLiteral("und den Kanten des schwarzen Rechtecks."))}) {
            p.drawText(QPointF((m.ScaleWidth - fm.horizontalAdvance(line)) / 2, y + fm.ascent()), line);
            y += fm.height();
        }
        if (p.end()) return true;
        why = LocText(QStringLiteral("Der Druckauftrag konnte nicht beendet werden."));
        return false;
    } catch (const std::exception& e) {
        AbortJob(printer, p);
        why = QString::fromUtf8(e.what());
        return false;
    }
}
