#include "print/PrintTexts.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"

#include <algorithm>
#include <cmath>

QString VocsOnPagesText(int32_t vocs, int32_t pages, bool leadingBlank) {
    const QString lead = leadingBlank ? QStringLiteral(" ") : QString();
    const QString word = LocText(std::abs(vocs) == 1 ? QStringLiteral("Vokabel") : QStringLiteral("Vokabeln"));
    const QString pageWord = LocText(std::abs(pages) == 1 ? QStringLiteral("Seite") : QStringLiteral("Seiten"));
    return lead + QString::number(vocs) + " " + word + " " + LocText(QStringLiteral("auf")) + " " +
           QString::number(pages) + " " + pageWord;
}

QString FitZoomText(int32_t picW, int32_t picH, int32_t pageW, int32_t pageH, bool whole) {
    if (pageW <= 0 || pageH <= 0) return QStringLiteral("100%");
    double r = double(picW) / pageW;
    if (whole) r = std::min(r, double(picH) / pageH);
    return QString::number(int64_t(std::floor(100 * r))) + "%";
}

double ZoomFactor(const QString& text) {
    const double v = LeadingNumber(text) / 100;
    return std::isfinite(v) && v > 0 ? v : 1.0;
}

QString NotCompleteText(int32_t count) {
    return count == 1
               ? LocText(QStringLiteral("Achtung: 1 Vokabel konnte nicht oder nur unvollständig gedruckt werden!"))
               : FormatMsg(LocText(QStringLiteral(
                               "Achtung: ~1 Vokabeln konnten nicht oder nur unvollständig gedruckt werden!")),
                           {count});
}
