#include "editor/CatRowChoice.h"

std::vector<int> RestoreRowChoice(const QString& option, const QStringList& names, int rows) {
    std::vector<int> idx(size_t(std::max(rows, 0)), 0);
    int set = 0;
    qsizetype pos = 0;
    while (set < rows) {
        const qsizetype open = option.indexOf(QLatin1Char('{'), pos);
        const qsizetype close = option.indexOf(QLatin1Char('}'), pos);
        if (close < 0) break;
        if (open >= 0 && open < close) {
            QString name = option.mid(open + 1, close - open - 1);
            const qsizetype a = name.indexOf(QLatin1Char('['));
            const qsizetype b = a < 0 ? -1 : name.indexOf(QLatin1Char(']'), a + 1);
            if (b > a && a >= 0) name = name.mid(a + 1, b - a - 1);
            const int at = name.isEmpty() ? -1 : int(names.indexOf(name));
            if (at >= 0) idx[size_t(set++)] = at + 1;
        }
        pos = close + 1;
    }
    return idx;
}

std::vector<int> CompactRowChoice(const std::vector<int>& idx, int shown) {
    std::vector<int> out(idx.size(), 0);
    int filled = 0;
    for (int i : idx) {
        if (filled >= shown || filled >= int(out.size())) break;
        if (i > 0) out[size_t(filled++)] = i;
    }
    return out;
}

QString RowChoiceText(const std::vector<int>& idx, const QStringList& names,
                      const std::function<bool(const QString&)>& hasLinkColumn) {
    QString text;
    for (int i : idx) {
        if (i <= 0 || i > names.size()) continue;
        const QString& k = names[i - 1];
        text += hasLinkColumn(k) ? "{" + k + ".[" + k + "]}" : "{Voc.[" + k + "]}";
    }
    return text;
}
