#include "editor/model/CellText.h"

#include "render/RtfWriter.h"
#include "vocdb/EntryMarkup.h"

#include <QStringView>
#include <utility>
#include <vector>

namespace {

// Characters typed into a cell as separator markup.
QString TypedMarkup(QStringView typed) {
    QString t = typed.toString();
    t.replace(QLatin1Char('<'), QLatin1Char('('));
    t.replace(QChar(182), MarkupTag::Par);
    t.replace(QChar(183), QLatin1Char(' '));
    t.replace(QChar(187), MarkupTag::Tab);
    return t;
}

// The stored separator's cell characters, each with the markup it stands for:
// "<par>", "<tab>" and a blank become their cell characters, any other character
// (a stored 182 among them) stands for itself.
std::vector<std::pair<QChar, QString>> CellElements(QStringView inner) {
    std::vector<std::pair<QChar, QString>> out;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner.mid(i).startsWith(MarkupTag::Par)) {
            out.emplace_back(QChar(182), MarkupTag::Par);
            i += MarkupTag::Par.size() - 1;
        } else if (inner.mid(i).startsWith(MarkupTag::Tab)) {
            out.emplace_back(QChar(187), MarkupTag::Tab);
            i += MarkupTag::Tab.size() - 1;
        } else {
            out.emplace_back(inner[i] == QLatin1Char(' ') ? QChar(183) : inner[i], QString(inner[i]));
        }
    }
    return out;
}

}  // namespace

QString CellToMarkup(const QString& cellText) {
    if (cellText.isEmpty()) return QString();
    return MarkupTag::Sep + TypedMarkup(cellText) + MarkupTag::SepEnd;
}

QString StoreCellText(const QString& target, const QString& cellText, const QString& stored) {
    const qsizetype s = target.indexOf(MarkupTag::SepEnd);
    const qsizetype rest = s < 0 ? 0 : s + MarkupTag::SepEnd.size();
    // A cell that still shows what the stored separator showed keeps that
    // separator as it was: the cell characters stand for markup and for text at
    // once ("<par>" and a stored 182 both show as 182), so only an edited cell is
    // read back into markup.
    qsizetype storedSep = 0;
    const QString shown = SeparatorCellText(stored, &storedSep);
    if (shown == cellText) return stored.left(storedSep) + target.mid(rest);
    if (cellText.isEmpty()) return target.mid(rest);
    // Edited: the characters before and behind the edit are those stored and stand
    // for what they stood for (a stored 182 stays a character); only what was typed
    // between them is read as markup.
    std::vector<std::pair<QChar, QString>> kept;
    if (storedSep > 0)
        kept = CellElements(QStringView(stored).mid(MarkupTag::Sep.size(),
                                                     storedSep - MarkupTag::Sep.size() - MarkupTag::SepEnd.size()));
    QString keptShown;
    for (const auto& e : kept) keptShown += e.first;
    if (keptShown != shown) kept.clear();
    const auto n = qsizetype(kept.size());
    qsizetype front = 0, back = 0;
    while (front < n && front < cellText.size() && cellText[front] == shown[front]) ++front;
    while (back < n - front && back < cellText.size() - front &&
           cellText[cellText.size() - 1 - back] == shown[n - 1 - back])
        ++back;
    QString out = MarkupTag::Sep;
    for (qsizetype i = 0; i < front; ++i) out += kept[size_t(i)].second;
    out += TypedMarkup(QStringView(cellText).mid(front, cellText.size() - front - back));
    for (qsizetype i = n - back; i < n; ++i) out += kept[size_t(i)].second;
    return out + MarkupTag::SepEnd + target.mid(rest);
}
