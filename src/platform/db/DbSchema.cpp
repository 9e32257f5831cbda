#include "platform/db/DbSchema.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDdl.h"
#include "platform/db/DbNames.h"
#include "platform/RunTimeError.h"

#include <limits>

bool DbLoadTableDef(DbConnection& c, const QString& name, DbTableDef& def) {
    if (DbIsReservedTableName(name)) return false;
    DbConnection::Internal in(c);
    QString stored, sql;
    {
        DbConnection::Cached st(c, QStringLiteral("SELECT name, sql FROM sqlite_master "
                                                  "WHERE type = 'table' AND name = ? COLLATE NOCASE"));
        st->BindAll({DbValue(name)});
        if (!st->Step()) return false;
        stored = st->ColumnText(0);
        sql = st->ColumnText(1);
    }
    def = DbParseStoredTable(sql);
    def.name = stored;
    // Secondary indexes are stored apart; the primary one is part of the table's text.
    QStringList names;
    std::vector<bool> unique;
    {
        DbConnection::Cached st(c, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) "
                                                  "WHERE origin = 'c' ORDER BY seq DESC"));
        st->BindAll({DbValue(stored)});
        while (st->Step()) {
            names << st->ColumnText(0);
            unique.push_back(st->ColumnInt(1) != 0);
        }
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        DbIndexDef ix;
        ix.name = DbIndexNameFromStored(stored, names[i]);
        ix.unique = unique[size_t(i)];
        DbConnection::Cached st(c, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
        st->BindAll({DbValue(names[i])});
        while (st->Step()) ix.fields << st->ColumnText(0);  // "" for an expression
        def.indexes.push_back(ix);
    }
    return true;
}

QStringList DbTableNames(DbConnection& c, bool creationOrder) {
    DbConnection::Internal in(c);
    DbConnection::Cached st(c, creationOrder ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                              "ORDER BY rowid")
                                             : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                              "ORDER BY name COLLATE NOCASE"));
    QStringList names;
    while (st->Step()) {
        const QString name = st->ColumnText(0);
        if (!DbIsReservedTableName(name)) names << name;
    }
    return names;
}

QString DbRowIdName(const DbTableDef& def) {
    const int key = DbRowKeyField(def);
    if (key >= 0) return DbQuoteName(def.fields[size_t(key)].name);
    // A field may itself be called rowid; SQLite then reaches the row id by another alias.
    for (const char* alias : {"rowid", "oid", "_rowid_"})
        if (def.FieldIndex(QLatin1String(alias)) < 0) return QLatin1String(alias);
    RaiseError(errDbNotSupported, QStringLiteral("no row id alias in ") + def.name);
}

int64_t DbNextCounter(DbConnection& c, const DbTableDef& def) {
    DbConnection::Internal in(c);
    const DbValue last =
        c.Scalar(QStringLiteral("SELECT max(ifnull((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                "ifnull((SELECT max(%1) FROM %2), 0))")
                     .arg(DbRowIdName(def), DbQuoteName(def.name)),
                 {DbValue(def.name)});
    // A counter is a Long: past its last number (or with a counter a changed file made
    // no number) no row can be added.
    if (!last.isInteger() || last.asInteger() < 0 || last.asInteger() >= std::numeric_limits<int32_t>::max())
        RaiseError(errDbNumericOverflow, def.name);
    return last.asInteger() + 1;
}

void DbForgetProperties(DbConnection& c, const QString& table, const QString& field) {
    DbConnection::Internal in(c);
    if (field.isEmpty())
        c.Exec(QStringLiteral("DELETE FROM %1 WHERE \"TableName\" = ?").arg(DbQuoteName(kDbPropertiesTable)),
               {DbValue(table)});
    else
        c.Exec(QStringLiteral("DELETE FROM %1 WHERE \"TableName\" = ? AND \"FieldName\" = ?")
                   .arg(DbQuoteName(kDbPropertiesTable)),
               {DbValue(table), DbValue(field)});
}

namespace {

void CheckNewTableName(DbConnection& c, const QString& name) {
    DbCheckName(name);
    if (DbIsReservedTableName(name)) RaiseError(errDbInvalidName, name);
    if (c.FindTableDef(name)) RaiseError(errDbTableExists, name);
}

void CreateIndexes(DbConnection& c, const DbTableDef& def) {
    for (const DbIndexDef& ix : def.indexes)
        if (!ix.primary) c.Exec(DbCreateIndexSql(def.name, ix));
}

// Makes the table anew after a change that SQLite cannot make in place (a new key, a
// new auto-increment field): a new table is filled from the old one, which is then
// replaced. The counter's highest number is carried over so numbers never come back.
void Rebuild(DbConnection& c, const DbTableDef& oldDef, const DbTableDef& newDef) {
    const QString temp = newDef.name + QStringLiteral("__rebuild");
    if (c.FindTableDef(temp)) RaiseError(errDbTableExists, temp);
    // The counters' table exists once a table with a counter was made.
    const bool counters =
        c.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")).asInteger() > 0;
    const DbValue seq =
        counters ? c.Scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {DbValue(oldDef.name)})
                 : DbValue();
    c.Exec(DbCreateTableSql(newDef, temp));
    QStringList to, from;
    for (const DbFieldDef& f : newDef.fields) {
        const int old = oldDef.FieldIndex(f.name);
        if (old >= 0) {
            to << DbQuoteName(f.name);
            from << DbQuoteName(oldDef.fields[size_t(old)].name);
        } else if (f.autoIncrement) {
            to << DbQuoteName(f.name);
            from << DbRowIdName(oldDef);  // existing rows are numbered by their row id
        }
    }
    c.Exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
               .arg(DbQuoteName(temp), to.join(QLatin1String(", ")), from.join(QLatin1String(", ")),
                    DbQuoteName(oldDef.name)));
    c.Exec(QStringLiteral("DROP TABLE %1").arg(DbQuoteName(oldDef.name)));
    c.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(DbQuoteName(temp), DbQuoteName(newDef.name)));
    if (newDef.AutoIncrementField() >= 0 && seq.isInteger()) {
        c.Exec(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
               {seq, DbValue(newDef.name)});
        if (c.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_sequence WHERE name = ?"), {DbValue(newDef.name)})
                .asInteger() == 0)
            c.Exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                   {DbValue(newDef.name), seq});
    }
    CreateIndexes(c, newDef);
}

}  // namespace

void DbCreateTable(DbConnection& c, const DbTableDef& def) {
    c.BeforeWrite();
    CheckNewTableName(c, def.name);
    DbValidateTableDef(def);
    DbConnection::Internal in(c);
    DbConnection::Savepoint sp(c);
    DbForgetProperties(c, def.name);  // left by an earlier table of the name
    c.Exec(DbCreateTableSql(def, def.name));
    CreateIndexes(c, def);
    sp.Commit();
    c.ForgetSchema();
}

void DbAppendField(DbConnection& c, const QString& table, const DbFieldDef& field) {
    c.BeforeWrite();
    const DbTableDef oldDef = c.TableDef(table);
    if (oldDef.FieldIndex(field.name) >= 0) RaiseError(errDbFieldExists, field.name);
    DbTableDef newDef = oldDef;
    newDef.fields.push_back(field);
    DbValidateTableDef(newDef);
    DbConnection::Internal in(c);
    DbConnection::Savepoint sp(c);
    DbForgetProperties(c, oldDef.name, field.name);
    // SQLite adds plain columns in place; a key or a Null-refusing column needs a new table.
    if (field.autoIncrement || field.required) Rebuild(c, oldDef, newDef);
    else c.Exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(DbQuoteName(oldDef.name), DbColumnSql(field)));
    sp.Commit();
    c.ForgetSchema();
}

void DbCreateIndex(DbConnection& c, const QString& table, const DbIndexDef& index) {
    c.BeforeWrite();
    const DbTableDef oldDef = c.TableDef(table);
    if (oldDef.IndexIndex(index.name) >= 0) RaiseError(errDbIndexExists, index.name);
    if (index.primary && oldDef.PrimaryIndex()) RaiseError(errDbPrimaryKeyExists, index.name);
    DbTableDef newDef = oldDef;
    DbIndexDef ix = index;
    if (ix.primary) ix.unique = true;
    // Field names as the table has them.
    for (QString& f : ix.fields) {
        const int i = oldDef.FieldIndex(f);
        if (i < 0) RaiseError(errDbItemNotFound, f);
        f = oldDef.fields[size_t(i)].name;
    }
    newDef.indexes.push_back(ix);
    DbValidateTableDef(newDef);
    DbConnection::Internal in(c);
    DbConnection::Savepoint sp(c);
    if (ix.primary) Rebuild(c, oldDef, newDef);  // the primary key is part of the table's own text
    else c.Exec(DbCreateIndexSql(oldDef.name, ix));
    sp.Commit();
    c.ForgetSchema();
}

void DbDeleteIndex(DbConnection& c, const QString& table, const QString& index) {
    c.BeforeWrite();
    const DbTableDef def = c.TableDef(table);
    const int i = def.IndexIndex(index);
    if (i < 0) RaiseError(errDbItemNotFound, index);
    const DbIndexDef& ix = def.indexes[size_t(i)];
    if (ix.primary) RaiseError(errDbNotSupported, index);
    DbConnection::Internal in(c);
    // Stored under the table's name as a prefix, or (written by another program) as it is.
    const DbValue stored =
        c.Scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE "
                                "AND (name = ? COLLATE NOCASE OR name = ? COLLATE NOCASE)"),
                 {DbValue(def.name), DbValue(DbStoredIndexName(def.name, ix.name)), DbValue(ix.name)});
    if (stored.isNull()) RaiseError(errDbItemNotFound, index);
    DbConnection::Savepoint sp(c);
    c.Exec(QStringLiteral("DROP INDEX %1").arg(DbQuoteName(stored.asText())));
    sp.Commit();
    c.ForgetSchema();
}

void DbDeleteField(DbConnection& c, const QString& table, const QString& field) {
    c.BeforeWrite();
    const DbTableDef def = c.TableDef(table);
    const int i = def.FieldIndex(field);
    if (i < 0) RaiseError(errDbItemNotFound, field);
    const QString name = def.fields[size_t(i)].name;
    // A field that an index uses cannot go: the index would lose its meaning.
    for (const DbIndexDef& ix : def.indexes)
        for (const QString& f : ix.fields)
            if (f.compare(name, Qt::CaseInsensitive) == 0) RaiseError(errDbNotSupported, name);
    DbConnection::Internal in(c);
    DbConnection::Savepoint sp(c);
    c.Exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(DbQuoteName(def.name), DbQuoteName(name)));
    DbForgetProperties(c, def.name, name);
    sp.Commit();
    c.ForgetSchema();
}

void DbRenameField(DbConnection& c, const QString& table, const QString& field, const QString& newName) {
    DbCheckName(newName);
    c.BeforeWrite();
    const DbTableDef def = c.TableDef(table);
    const int i = def.FieldIndex(field);
    if (i < 0) RaiseError(errDbItemNotFound, field);
    const QString name = def.fields[size_t(i)].name;
    const int other = def.FieldIndex(newName);
    if (other >= 0 && other != i) RaiseError(errDbFieldExists, newName);
    DbConnection::Internal in(c);
    DbConnection::Savepoint sp(c);
    c.Exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
               .arg(DbQuoteName(def.name), DbQuoteName(name), DbQuoteName(newName)));
    c.Exec(QStringLiteral("UPDATE %1 SET \"FieldName\" = ? WHERE \"TableName\" = ? AND \"FieldName\" = ?")
               .arg(DbQuoteName(kDbPropertiesTable)),
           {DbValue(newName), DbValue(def.name), DbValue(name)});
    sp.Commit();
    c.ForgetSchema();
}

void DbDeleteTable(DbConnection& c, const QString& table) {
    c.BeforeWrite();
    const DbTableDef def = c.TableDef(table);
    DbConnection::Internal in(c);
    DbConnection::Savepoint sp(c);
    c.Exec(QStringLiteral("DROP TABLE %1").arg(DbQuoteName(def.name)));
    DbForgetProperties(c, def.name);
    sp.Commit();
    c.ForgetSchema();
}
