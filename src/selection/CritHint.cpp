// The input hints of the criteria rows, shown below the panel while a value box
// has the focus.
#include "core/text/LocText.h"
#include "selection/CritLanguage.h"

#include <QLabel>

QString CritHintText(const CritState& st, int16_t row) {
    if (row < 1 || row > st.RowCount()) return QStringLiteral(" ");
    switch (st.Row(row).Kind) {
        case kCritValue:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. 0 | > 50 | <= 80 | 20 - 60 | * (für den gewünschten "
                               "Wertungsbereich. * für alle)§fc1030§"));
        case kCritDate:
        case kCritEdited:
            return LocText(QStringLiteral(
                "Mögliche Eingaben: z.B. 1.1.98 - 31.12.98 | < 23.6.99 | * (gewünschter Datumsbereich)§fc1031§"));
        case kCritAge:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. 0 - 7 | > 30 | <= 14 | 31 - 365 | * (gewünschter "
                               "Bereich von Tagen seit dem letzten Lernen)§fc1032§"));
        case kCritBook:
            return LocText(QStringLiteral("Mögliche Eingaben: 1 | 0 | * (gesetzt | nicht gesetzt | beliebig)§fc1033§"));
        case kCritLinkNr:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. 5 | > 10 | <= 7 | 3-17 | * (für den gewünschten "
                               "Zahlenbereich. * für alle)§fc1034§"));
        case kCritKey:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. 150 | > 400 | <= 40 | 100 - 199 | * (für den "
                               "gewünschten Zahlenbereich. * für alle)§fc1035§"));
        default:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. b* | *ver* | > 'e' | 'f' - 'gzz' (Text soll mit 'b' "
                               "beginnen | 'ver' enthalten | alphabetisch hinter 'e' stehen | zwischen 'f' "
                               "und 'gzz' liegen)§fc1036§"));
    }
}

void ShowCritHint(const CritState& st, int16_t row, QLabel* label) {
    if (label) label->setText(CritHintText(st, row));
}
