#include "vocdb/SortString.h"

#include "core/text/LocText.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SortKeyKind.h"
#include "vocdb/VocDb.h"

namespace {

const QString kDesc = QStringLiteral(" DESC");
const QString kEdited = QStringLiteral("Edited");

int16_t KindOf(const QString& name, const DbDatabase& db) {
    if (IsSpecialSortKey(name)) return GetSortKeyKind(name, db);
    if (VocFieldExists(name, db)) return GetSortKeyKind(name, db);
    return TableExists(name, db) ? kSortKindCategory : kSortKindMissing;
}

QString Describe(const SortOrder& order, bool multiLine) {
    if (order.Count == 0) return LocText(QStringLiteral("(Keine)§so1001§"));
    const QString then = multiLine ? LocText(QStringLiteral(", dann nach§so1002§")) + QStringLiteral("\r\n")
                                   : LocText(QStringLiteral(", dann nach§so1003§")) + QLatin1Char(' ');
    QString caption;
    for (int i = 1; i <= order.Count; ++i) {
        if (i > 1) caption += then;
        caption += SortKeyDisplayName(order.Keys[i].Name);
        if (order.Keys[i].Desc) caption += QLatin1Char(' ') + LocText(QStringLiteral("(abwärts)§so1004§"));
    }
    return caption;
}

}  // namespace

QString SortKeyDisplayName(const QString& name) {
    if (name == kSortRndVar) return gSortNameRndVar;
    if (name == kSortRndFix) return gSortNameRndFix;
    if (name == kEdited) return gSortNameEdited;
    if (name == kSortUserValue) return gSortNameUserValue;
    if (name == kSortUserAge) return gSortNameUserAge;
    if (name == kSortUserLastLearn) return gSortNameUserLastLearn;
    if (name == kSortUserBook) return gSortNameUserBook;
    return name;
}

SortOrder StrToSort(const QString& sortStr, bool multiLine, const OpenVocFile& file) {
    SortOrder order;
    QString rest = sortStr;
    while (order.Count < kMaxSortKeys) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0) break;
        // A "]" without a "[" before it is never written by the program: the key
        // list ends there.
        const qsizetype open = rest.indexOf(QLatin1Char('['));
        if (open < 0 || open > close) break;
        SortKey& key = order.Keys[++order.Count];
        key.Name = ColRefsToNames(file.Opts(), rest.mid(open + 1, close - open - 1));
        key.Desc = QStringView(rest).mid(close + 1, kDesc.size()) == kDesc;
        key.Kind = KindOf(key.Name, file.Db);
        rest = rest.mid(close + 1);
    }
    order.Caption = Describe(order, multiLine);
    return order;
}
