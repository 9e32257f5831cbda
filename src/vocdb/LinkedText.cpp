// The category texts that the sort engine reads: a few list tables stay open
// across calls, as one sort asks each of them once per entry.
#include "vocdb/SortEngine.h"

#include "core/text/ValueHelpers.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"

#include <vector>

namespace {

constexpr size_t kMaxOpenTables = 10;

struct OpenTable {
    QString database;  // the file the table was opened from
    QString name;
    DbRecordset rs;
};

std::vector<OpenTable>& OpenTables() {
    static std::vector<OpenTable> tables;
    return tables;
}

void CloseAll() {
    auto& tables = OpenTables();
    while (!tables.empty()) {
        try {
            tables.back().rs.Close();
        } catch (...) {
            // Closing a table that is already gone: it was only read.
        }
        tables.pop_back();
    }
}

// The open table of that name, opened now from db when there is room; nullptr
// otherwise. Tables kept from another file are closed first: the same name there
// holds other texts.
DbRecordset* Find(DbDatabase& db, const QString& table) {
    auto& tables = OpenTables();
    const QString database = db.Name();
    if (!tables.empty() && tables.front().database != database) CloseAll();
    for (OpenTable& t : tables)
        if (t.name == table) return &t.rs;
    if (tables.size() >= kMaxOpenTables) return nullptr;
    DbRecordset rs = db.OpenTable(table);
    rs.SetIndex(gKeyField);
    tables.push_back({database, table, rs});
    return &tables.back().rs;
}

}  // namespace

void CloseLinkedTexts() { CloseAll(); }

QString GetLinkedText(DbDatabase& db, const QString& table, int32_t nr, const QString& column) {
    try {
        DbRecordset* rs = Find(db, table);
        if (!rs) return QString();
        rs->Seek(QStringLiteral("="), DbValue(nr));
        if (rs->NoMatch()) return QString();
        const DbValue v = rs->Value(column);
        return v.isNull() ? QString() : NullToStr(v);
    } catch (...) {
        // An unreadable linked text shows empty; the file is only read.
        return QString();
    }
}
