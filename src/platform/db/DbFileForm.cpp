#include "platform/db/DbFileForm.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDdl.h"
#include "platform/db/DbNames.h"
#include "platform/RunTimeError.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

QString DbPropertiesTableSql() {
    return QStringLiteral(
               "CREATE TABLE %1 (\"TableName\" TEXT NOT NULL COLLATE NOCASE, "
               "\"FieldName\" TEXT NOT NULL COLLATE NOCASE, \"Name\" TEXT NOT NULL, "
               "\"Type\" INTEGER NOT NULL, \"Value\", "
               "UNIQUE (\"TableName\", \"FieldName\", \"Name\"))")
        .arg(DbQuoteName(kDbPropertiesTable));
}

void DbCheckWholePages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;  // the open itself reports it
    const QByteArray head = f.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArrayLiteral("SQLite format 3"))) return;
    // Bytes 16 and 17: the page size, big-endian; 1 stands for 65536. Another value is
    // no SQLite file, which SQLite itself refuses.
    uint32_t pageSize = uint32_t(uint8_t(head[16])) << 8 | uint8_t(head[17]);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return;
    if (f.size() % pageSize != 0) RaiseError(errDbCorrupt, QStringLiteral("file cut short: ") + path);
}

namespace {

[[noreturn]] void Refuse(const DbConnection& c, const QString& what) {
    RaiseError(errDbNotADatabase, what + QStringLiteral(" changed outside the program: ") + c.Path());
}

// Files made before compare "" in the refusal of empty texts in the field's text
// order, which a tool without the program's order cannot check; the check gives the
// same answer as the byte-wise one the engine writes now, and is read as that one, so
// that these files keep opening (a table of one changed later holds both forms).
QString WithByteWiseEmptyChecks(const QString& sql) {
    static const QRegularExpression textOrder(QStringLiteral("( CHECK \\(\"(?:[^\"]|\"\")*\" <> '')\\)"));
    return QString(sql).replace(textOrder, QStringLiteral("\\1 COLLATE BINARY)"));
}

struct SchemaRow {
    QString type, name, sql;
    bool hasSql = false;
};

}  // namespace

void DbCheckFileForm(DbConnection& c) {
    DbConnection::Internal in(c);
    std::vector<SchemaRow> rows;
    {
        DbConnection::Cached st(c, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY rowid"));
        while (st->Step())
            rows.push_back({st->ColumnText(0), st->ColumnText(1), st->ColumnText(2), !st->ColumnIsNull(2)});
    }
    bool properties = false;
    QHash<QString, QString> indexSql;  // stored name -> the statement the engine writes for it
    for (const SchemaRow& r : rows) {
        if (r.type != QLatin1String("table")) continue;
        if (r.name == kDbPropertiesTable) {
            if (r.sql != DbPropertiesTableSql()) Refuse(c, QStringLiteral("properties table"));
            properties = true;
            continue;
        }
        if (r.name == QLatin1String("sqlite_sequence")) {
            if (r.sql != QLatin1String("CREATE TABLE sqlite_sequence(name,seq)")) Refuse(c, r.name);
            continue;
        }
        if (!DbIsValidName(r.name) || DbIsReservedTableName(r.name)) Refuse(c, QStringLiteral("table list"));
        const DbTableDef* def = nullptr;
        try {
            def = c.FindTableDef(r.name);
            if (def) DbValidateTableDef(*def);
        } catch (const RunTimeError&) {
            def = nullptr;
        }
        if (!def || DbCreateTableSql(*def, r.name) != WithByteWiseEmptyChecks(r.sql))
            Refuse(c, QStringLiteral("table ") + r.name);
        for (const DbIndexDef& ix : def->indexes)
            if (!ix.primary) indexSql.insert(DbStoredIndexName(r.name, ix.name), DbCreateIndexSql(r.name, ix));
    }
    if (!properties) RaiseError(errDbNotADatabase, QStringLiteral("properties table missing: ") + c.Path());
    for (const SchemaRow& r : rows) {
        if (r.type == QLatin1String("table")) continue;
        // SQLite's own index of a key of several fields or of the properties' names has
        // no statement; SQLite refuses one that no table asks for.
        if (r.type == QLatin1String("index") && !r.hasSql && r.name.startsWith(QLatin1String("sqlite_autoindex_")))
            continue;
        const auto it = indexSql.constFind(r.name);
        if (r.type != QLatin1String("index") || !r.hasSql || it == indexSql.constEnd() || *it != r.sql)
            Refuse(c, r.type + QLatin1Char(' ') + r.name);
    }
}
