#include "editor/model/CellText.h"

#include "vocdb/EntryMarkup.h"

QString CellToMarkup(const QString& cellText) {
    if (cellText.isEmpty()) return QString();
    QString t = cellText;
    t.replace(QLatin1Char('<'), QLatin1Char('('));
    t.replace(QChar(182), MarkupTag::Par);
    t.replace(QChar(183), QLatin1Char(' '));
    t.replace(QChar(187), MarkupTag::Tab);
    return MarkupTag::Sep + t + MarkupTag::SepEnd;
}

QString StoreCellText(const QString& target, const QString& cellText, const QString& stored) {
    const qsizetype s = target.indexOf(MarkupTag::SepEnd);
    const qsizetype rest = s < 0 ? 0 : s + MarkupTag::SepEnd.size();
    const QString emptySep = MarkupTag::Sep + MarkupTag::SepEnd;
    if (cellText.isEmpty() && stored.startsWith(emptySep)) return emptySep + target.mid(rest);
    return CellToMarkup(cellText) + target.mid(rest);
}
