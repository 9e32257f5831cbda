// The forward-only read of a query (DbDatabase::ReadRows).
#include "platform/db/DbConnection.h"
#include "platform/db/DbConvert.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbStatement.h"
#include "platform/RunTimeError.h"

void DbDatabase::ReadRows(const QString& sql, const std::vector<DbValue>& params,
                          const std::function<void(const std::vector<DbValue>& row)>& visit) {
    DbConnection& c = Conn();
    c.CheckOpen();
    DbStatement st(c.Handle(), sql);  // a caller's statement: the engine's tables stay out of reach
    if (!st.IsReadOnly() || st.ColumnCount() == 0) RaiseError(errDbNotSupported, QStringLiteral("not a query: ") + sql);
    st.BindAll(params);
    // Each column takes the kind of the field it comes from, as in a recordset.
    const int n = st.ColumnCount();
    std::vector<DbType> types(size_t(n), dbNone);
    for (int i = 0; i < n; ++i) {
        const QString table = st.ColumnTable(i);
        const DbTableDef* def = table.isEmpty() ? nullptr : c.FindTableDef(table);
        const int fi = def ? def->FieldIndex(st.ColumnOrigin(i)) : -1;
        if (fi >= 0) types[size_t(i)] = def->fields[size_t(fi)].type;
    }
    std::vector<DbValue> row(static_cast<size_t>(n));
    while (st.Step()) {
        for (int i = 0; i < n; ++i) row[size_t(i)] = DbFromStorage(types[size_t(i)], st.Column(i));
        visit(row);
    }
    st.Finish();
}
