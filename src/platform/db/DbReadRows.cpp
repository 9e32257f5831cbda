// The forward-only reads of a query (DbDatabase::ReadRows and ScanRows).
#include "platform/db/DbConnection.h"
#include "platform/db/DbConvert.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbReadAhead.h"
#include "platform/db/DbRowView.h"
#include "platform/db/DbStatement.h"
#include "platform/RunTimeError.h"

#include <sqlite3.h>

namespace {

// Prepares a caller's query (the engine's tables stay out of reach) and finds the
// kind of every column: the kind of the field it comes from, as in a recordset.
DbStatement PrepareQuery(DbConnection& c, const QString& sql, const std::vector<DbValue>& params,
                         std::vector<DbType>& types) {
    c.CheckOpen();
    DbStatement st(c.Handle(), sql);
    if (!st.IsReadOnly() || st.ColumnCount() == 0) RaiseError(errDbNotSupported, QStringLiteral("not a query: ") + sql);
    st.BindAll(params);
    const int n = st.ColumnCount();
    types.assign(size_t(n), dbNone);
    QString lastTable;  // each table's definition is looked up once, not once per column
    const DbTableDef* lastDef = nullptr;
    for (int i = 0; i < n; ++i) {
        const QString table = st.ColumnTable(i);
        if (!table.isEmpty() && table != lastTable) {
            lastTable = table;
            lastDef = c.FindTableDef(table);
        }
        const DbTableDef* def = table.isEmpty() ? nullptr : lastDef;
        const int fi = def ? def->FieldIndex(st.ColumnOrigin(i)) : -1;
        if (fi >= 0) types[size_t(i)] = def->fields[size_t(fi)].type;
    }
    return st;
}

}  // namespace

DbValue DbRowView::Value(int i) const { return DbFromStorage(types_[size_t(i)], DbColumnValue(st_, i)); }

bool DbRowView::TextUtf8(int i, QByteArray& utf8) const {
    QByteArrayView view;
    if (!TextUtf8View(i, view)) return false;
    utf8 = view.toByteArray();
    return true;
}

bool DbRowView::TextUtf8View(int i, QByteArrayView& utf8) const {
    const DbType type = types_[size_t(i)];
    if (type != dbText && type != dbMemo && type != dbNone) return false;
    if (sqlite3_column_type(st_, i) != SQLITE_TEXT) return false;
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    utf8 = QByteArrayView(p, sqlite3_column_bytes(st_, i));
    return true;
}

void DbDatabase::ReadRows(const QString& sql, const std::vector<DbValue>& params,
                          const std::function<void(const std::vector<DbValue>& row)>& visit) {
    std::vector<DbType> types;
    DbStatement st = PrepareQuery(Conn(), sql, params, types);
    const int n = int(types.size());
    std::vector<DbValue> row(static_cast<size_t>(n));
    while (st.Step()) {
        for (int i = 0; i < n; ++i) row[size_t(i)] = DbFromStorage(types[size_t(i)], st.Column(i));
        visit(row);
    }
    st.Finish();
}

void DbDatabase::ScanRows(const QString& sql, const std::vector<DbValue>& params,
                          const std::function<void(const DbRowView& row)>& visit) {
    std::vector<DbType> types;
    DbStatement st = PrepareQuery(Conn(), sql, params, types);
    const DbRowView row(st.Handle(), types);
    // A pass over many rows walks the pages of their table one next to the other:
    // they are read in blocks instead of one system call each.
    const DbReadAhead blocks(Conn().Handle());
    while (st.Step()) visit(row);
    st.Finish();
}
