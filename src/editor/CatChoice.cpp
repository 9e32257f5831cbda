#include "editor/CatChoice.h"

#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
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
        // Only read: a file whose columns cannot be read offers no category, and nothing is written.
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

std::vector<CatListItem> CatValueList(const DbDatabase& db, const QString& name, int16_t type) {
    std::vector<CatListItem> out;
    if (type != kKindLink && type != kKindKeyword) return out;
    try {
        if (!db.TableExists(name)) return out;
        const QStringList fields = db.FieldNames(name);
        const bool alias = fields.contains(QStringLiteral("Alias"));
        if (!fields.contains(name) || !fields.contains(gKeyField) || (type == kKindKeyword && !alias)) return out;
        const QString sql = "SELECT " + DbQuoteName(name, gKeyField) + ", " + DbQuoteName(name, name) +
                            (type == kKindKeyword ? ", " + DbQuoteName(name, QStringLiteral("Alias")) : QString()) +
                            " FROM " + DbQuoteName(name) + " ORDER BY " + DbQuoteName(name, gKeyField);
        const_cast<DbDatabase&>(db).ReadRows(sql, {}, [&](const std::vector<DbValue>& r) {
            if (r[1].isNull()) return;
            const int32_t nr = r[0].isNumber() ? int32_t(r[0].asDouble()) : 0;
            if (type == kKindLink) out.push_back({nr, r[1].isText() ? r[1].asText() : QString()});
            else out.push_back({0, r[2].isText() ? r[2].asText() : QString()});
        });
    } catch (...) {
        out.clear();  // only read: an unreadable list offers no values, and nothing is written
    }
    return out;
}

std::optional<int32_t> CatLinkForText(const std::vector<CatListItem>& list, const QString& text) {
    for (const CatListItem& i : list)
        if (i.text == text) return i.nr;
    if (text.isEmpty()) return std::nullopt;
    for (const CatListItem& i : list)
        if (i.text.compare(text, Qt::CaseInsensitive) == 0) return i.nr;
    return std::nullopt;
}

QString CatTextForLink(const std::vector<CatListItem>& list, int32_t nr) {
    if (nr <= 0) return {};
    for (const CatListItem& i : list)
        if (i.nr == nr) return i.text;
    return {};
}
