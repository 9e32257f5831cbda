#include "editor/model/CellText.h"

#include "render/RtfWriter.h"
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
    // A cell that still shows what the stored separator showed keeps that
    // separator as it was: the cell characters stand for markup and for text at
    // once ("<par>" and a stored 182 both show as 182), so only an edited cell is
    // read back into markup.
    qsizetype storedSep = 0;
    if (SeparatorCellText(stored, &storedSep) == cellText) return stored.left(storedSep) + target.mid(rest);
    return CellToMarkup(cellText) + target.mid(rest);
}
