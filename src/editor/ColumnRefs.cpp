#include "editor/ColumnRefs.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocSchema.h"

namespace {
// The name in list as the list spells it, comparing without regard to case; "".
QString SchemaSpelling(const QStringList& list, const QString& name) {
    for (const QString& n : list)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
    return {};
}
}  // namespace

std::vector<ColumnRef> ParseColumnRefs(const OptTable& fileOpts, const QString& list) {
    std::vector<ColumnRef> refs;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = list.indexOf(QLatin1Char('{'), pos);
        if (open < 0) break;
        const qsizetype close = list.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0) break;
        pos = close + 1;
        const QString body = list.mid(open + 1, close - open - 1);
        const qsizetype dot = body.indexOf(QLatin1String(".["));
        if (dot <= 0 || !body.endsWith(QLatin1Char(']'))) continue;
        ColumnRef r;
        r.table = body.left(dot);
        r.field = body.mid(dot + 2, body.size() - dot - 3);
        if (r.field == QLatin1String("1")) r.field = fileOpts.Str(Opt_LangName1);
        else if (r.field == QLatin1String("2")) r.field = fileOpts.Str(Opt_LangName2);
        if (!r.field.isEmpty()) refs.push_back(r);
    }
    return refs;
}

std::vector<JoinedCategory> JoinedCategories(const DbDatabase& db) {
    std::vector<JoinedCategory> joins;
    try {
        const QStringList tables = db.TableNames();
        for (const QString& col : db.FieldNames(kVocTable)) {
            if (!IsLinkFieldName(col) || GetFieldType(db, col) != kKindLink) continue;
            const QString table = SchemaSpelling(tables, StripLinkSuffix(col));
            if (table.isEmpty() || table.compare(kVocTable, Qt::CaseInsensitive) == 0) continue;
            const QStringList fields = db.FieldNames(table);
            if (SchemaSpelling(fields, gKeyField).isEmpty() || SchemaSpelling(fields, table).isEmpty()) continue;
            joins.push_back({col, table});
        }
    } catch (...) {
        // Only read: a list that cannot be read joins nothing, and nothing is written.
    }
    return joins;
}

QString SchemaFromText(const DbDatabase& db, const QStringList* used) {
    QString from = DbQuoteName(kVocTable);
    for (const JoinedCategory& j : JoinedCategories(db)) {
        if (used && !used->contains(j.table)) continue;
        from += " LEFT JOIN " + DbQuoteName(j.table) + " ON " + DbQuoteName(kVocTable, j.linkColumn) + " = " +
                DbQuoteName(j.table, gKeyField);
    }
    return from;
}

QString ResolveColumnRef(const DbDatabase& db, const std::vector<JoinedCategory>& joins, const ColumnRef& ref) {
    const ColumnRef named = SchemaNames(db, joins, ref);
    return named.field.isEmpty() ? QString() : DbQuoteName(named.table, named.field);
}

ColumnRef SchemaNames(const DbDatabase& db, const std::vector<JoinedCategory>& joins, const ColumnRef& ref) {
    try {
        QString table;
        if (ref.table.compare(kVocTable, Qt::CaseInsensitive) == 0) {
            table = kVocTable;
        } else {
            for (const JoinedCategory& j : joins)
                if (j.table.compare(ref.table, Qt::CaseInsensitive) == 0) table = j.table;
        }
        if (table.isEmpty()) return {};
        const QString field = SchemaSpelling(db.FieldNames(table), ref.field);
        if (field.isEmpty()) return {};
        return {table, field};
    } catch (...) {
        return {};  // only read: the reference is not resolved, and nothing is written
    }
}
