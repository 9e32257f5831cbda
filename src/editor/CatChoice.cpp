#include "editor/CatChoice.h"

#include "platform/db/DbDatabase.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocSchema.h"

std::vector<OfferedCategory> OfferedCategories(const DbDatabase& db) {
    std::vector<OfferedCategory> out;
    try {
        for (const QString& col : db.FieldNames(kVocTable)) {
            const int16_t t = GetFieldType(db, col);
            if (t < 11 || t > 14) continue;
            if (t == kKindLink) out.push_back({StripLinkSuffix(col), t});
            else if (db.TableExists(col)) out.push_back({col, t});
        }
    } catch (...) {
    }
    return out;
}

std::vector<int> RestoreGridChoice(const QString& option, const QStringList& names, int count) {
    std::vector<int> idx(size_t(count), 0);
    int set = 0;
    qsizetype pos = 0;
    while (set < count) {
        const qsizetype open = option.indexOf(QLatin1Char('['), pos);
        const qsizetype close = option.indexOf(QLatin1Char(']'), pos);
        if (close < 0) break;
        if (open >= 0 && open < close) {
            const QString name = option.mid(open + 1, close - open - 1);
            const int at = name.isEmpty() ? -1 : int(names.indexOf(name));
            if (at >= 0) idx[size_t(set++)] = at + 1;
        }
        pos = close + 1;
    }
    return idx;
}

std::vector<int> CompactGridChoice(std::vector<int> idx) {
    idx.resize(3, 0);
    if (idx[1] <= 0) {
        idx[1] = idx[2];
        idx[2] = 0;
    }
    if (idx[0] <= 0) {
        idx[0] = idx[1];
        idx[1] = idx[2];
        idx[2] = 0;
    }
    return idx;
}

QString GridChoiceText(const std::vector<int>& idx, const QStringList& names) {
    QString text;
    for (int i : idx)
        if (i > 0 && i <= names.size()) text += "{" + names[i - 1] + ".[" + names[i - 1] + "]}";
    return text;
}
