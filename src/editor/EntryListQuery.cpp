#include "editor/EntryListQuery.h"

#include "core/settings/OptKeys.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "editor/ColumnRefs.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocSchema.h"

#include <algorithm>
#include <cmath>

ListQuery BuildListQuery(const DbDatabase& db, const OptTable& fileOpts, const ListQueryInput& in) {
    ListQuery q;
    const std::vector<JoinedCategory> joins = JoinedCategories(db);
    QStringList cols;
    auto add = [&](const QString& table, const QString& field) {
        cols << DbQuoteName(table, field);
        q.tables << table;
        q.fields << field;
    };
    for (const ColumnRef& ref : ParseColumnRefs(fileOpts, in.viewCols)) {
        const QString sql = ResolveColumnRef(db, joins, ref);
        if (sql.isEmpty() || cols.contains(sql)) continue;
        const ColumnRef named = SchemaNames(db, joins, ref);
        add(named.table, named.field);
    }
    const QString key = DbQuoteName(kVocTable, gKeyField);
    if (cols.isEmpty()) {
        try {
            for (const QString& f : db.FieldNames(kVocTable)) add(kVocTable, f);
        } catch (...) {
            // Only read: the query then fails on its own and is reported by the list.
        }
    }
    q.keyColAdded = !cols.contains(key);
    if (q.keyColAdded) add(kVocTable, gKeyField);
    const bool personal = in.userValue || in.userAge || in.userBook;
    if (in.userValue) add(gUserDataTable, gUserDataValueCol);
    if (in.userAge) add(gUserDataTable, gUserDataAgeCol);
    if (in.userBook) add(gUserDataTable, gUserDataBookCol);
    QString tables = " FROM " + SchemaFromText(db, &q.tables);
    if (personal)
        tables +=
            " LEFT JOIN " + DbQuoteName(gUserDataTable) + " ON " + key + " = " + DbQuoteName(gUserDataTable, gKeyField);
    const QString columns = "SELECT " + cols.join(QStringLiteral(", "));
    const QString from = columns + tables;
    const QString filter = in.filterOn ? DbQuoteName(kVocTable, QStringLiteral("Filter")) + " > 0" : QString();
    const QString where = filter.isEmpty() ? QString() : " WHERE " + filter;
    const QString sort = DbQuoteName(kVocTable, QStringLiteral("Sort"));
    q.sql = from + where + " ORDER BY " + (in.sortSet ? sort : key);
    q.readSql = q.sql;
    q.sortAfterRead = in.sortSet;
    if (in.sortSet) q.readSql = columns + ", " + sort + tables + where + " ORDER BY " + key;
    q.keysSql = "SELECT " + key + (in.sortSet ? ", " + sort : QString()) + tables + where + " ORDER BY " + key;
    QStringList marks;
    for (int i = 0; i < ListQuery::kBlockRows; ++i) marks << QStringLiteral("?");
    q.blockSql = from + " WHERE " + key + " IN (" + marks.join(QStringLiteral(", ")) + ")";
    q.rowSql = from + " WHERE " + (filter.isEmpty() ? QString() : filter + " AND ") + key + " = ?";
    q.byKey = !in.sortSet;
    if (in.sortSet)
        q.sortOfSql = "SELECT " + DbQuoteName(kVocTable, QStringLiteral("Sort")) + " FROM " + DbQuoteName(kVocTable) +
                      " WHERE " + key + " = ?";
    return q;
}

ListQuery BuildListQueryFromOptions(const OpenVocFile& file, const OptTable& userOpts) {
    const DbDatabase& db = file.Db;
    ListQueryInput in;
    in.viewCols = file.Opts().Str(Opt_FiViewCols);
    in.filterOn = file.Opts().Bool(Opt_FiEditFiltered);
    in.sortSet = !file.Opts().Str(Opt_FiSort).isEmpty();
    bool ready = file.UserDataReady;
    try {
        ready = ready && db.TableExists(gUserDataTable);
    } catch (...) {
        ready = false;  // only read: the personal columns are left out of the list
    }
    in.userValue = ready && userOpts.Bool(Opt_FiDBSmiley);
    in.userAge = ready && userOpts.Bool(Opt_FiDBAge);
    in.userBook = ready && userOpts.Bool(Opt_FiDBBook);
    return BuildListQuery(db, file.Opts(), in);
}

int32_t PosBarMax(int32_t count) {
    if (count > 32000) return 32000;
    return std::clamp(count - 1, 0, 31999);
}

int32_t BarToPos(int32_t value, int32_t count) {
    if (count <= 0) return -1;
    if (count <= 32000) return std::clamp(value, 0, count - 1);
    const double p = std::nearbyint(double(value) * double(count) / 32000.0);
    return std::clamp(int32_t(p), 0, count - 1);
}

int32_t PosToBar(int32_t pos, int32_t count) {
    if (count <= 0 || pos < 0) return 0;
    if (count <= 32000) return std::clamp(pos, 0, PosBarMax(count));
    const double v = std::nearbyint(32000.0 / double(count) * double(pos));
    return std::clamp(int32_t(v), 0, 32000);
}

namespace {
// The standard number-to-text form: a leading blank for 0 and above.
QString StdNum(int64_t n) { return (n >= 0 ? QStringLiteral(" ") : QString()) + LongToText(n); }
}  // namespace

QString NumPosText(int32_t nr, int32_t pos) {
    const QString posText = LocText(QStringLiteral("Pos§de1050§")) + StdNum(pos + 1);
    if (nr < 0) return posText;
    return gKeyField + StdNum(nr) + QStringLiteral("  /  ") + posText;
}
