#include "platform/db/DbDatabase.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbDdl.h"
#include "platform/db/DbSchema.h"
#include "platform/RunTimeError.h"

#include <sqlite3.h>

DbConnection& DbDatabase::Conn() const {
    if (!c_) RaiseError(errDbObjectInvalid, QStringLiteral("no database"));
    c_->CheckOpen();
    return *c_;
}

bool DbDatabase::IsOpen() const { return c_ && c_->IsOpen(); }

void DbDatabase::Close() {
    if (c_) c_->Close();
}

QString DbDatabase::Name() const { return Conn().Path(); }
bool DbDatabase::ReadOnly() const { return Conn().ReadOnly(); }
bool DbDatabase::Exclusive() const { return Conn().Exclusive(); }

void DbDatabase::Execute(const QString& sql, const std::vector<DbValue>& params) {
    DbConnection& c = Conn();
    const DbDdlStatement ddl = DbParseDdl(sql);
    // Compaction goes through DbCompactDatabase; VACUUM INTO could write a file anywhere.
    if (ddl.kind == DbDdlStatement::Vacuum) RaiseError(errDbNotSupported, sql);
    if (ddl.kind != DbDdlStatement::Other && !params.empty()) RaiseError(errDbTooFewParameters, sql);
    switch (ddl.kind) {
        case DbDdlStatement::CreateTable:
            DbCreateTable(c, ddl.table);
            c.recordsAffected = 0;
            return;
        case DbDdlStatement::AddColumn: {
            DbConnection::Savepoint sp(c);
            DbAppendField(c, ddl.table.name, ddl.table.fields.front());
            for (const DbIndexDef& ix : ddl.table.indexes) DbCreateIndex(c, ddl.table.name, ix);
            sp.Commit();
            c.recordsAffected = 0;
            return;
        }
        case DbDdlStatement::CreateIndex:
            DbCreateIndex(c, ddl.table.name, ddl.index);
            c.recordsAffected = 0;
            return;
        case DbDdlStatement::DropTable:
            if (!c.FindTableDef(ddl.table.name)) RaiseError(errDbTableNotFound, ddl.table.name);
            DbDeleteTable(c, ddl.table.name);
            c.recordsAffected = 0;
            return;
        case DbDdlStatement::DropIndex:
            DbDeleteIndex(c, ddl.table.name, ddl.index.name);
            c.recordsAffected = 0;
            return;
        case DbDdlStatement::DropColumn:
            DbDeleteField(c, ddl.table.name, ddl.table.fields.front().name);
            c.recordsAffected = 0;
            return;
        case DbDdlStatement::Vacuum:
        case DbDdlStatement::Other: break;
    }
    DbStatement st(c.Handle(), sql);  // a caller's statement: the engine's tables stay out of reach
    if (st.IsReadOnly() && st.ColumnCount() > 0)
        RaiseError(errDbNotSupported, QStringLiteral("a query cannot be executed"));
    st.BindAll(params);
    if (!st.IsReadOnly()) c.BeforeWrite();
    st.Run();
    c.recordsAffected = sqlite3_changes64(c.Handle());
}

int64_t DbDatabase::RecordsAffected() const { return Conn().recordsAffected; }

DbCommand DbDatabase::Prepare(const QString& sql) {
    DbCommand cmd;
    cmd.st_ = Conn().CommandStatement(sql);  // a caller's statement
    cmd.c_ = c_;
    cmd.query_ = cmd.st_->IsReadOnly() && cmd.st_->ColumnCount() > 0;
    return cmd;
}

bool DbCommand::Run(const std::vector<DbValue>& params) {
    if (!st_ || !c_ || !c_->IsOpen()) RaiseError(errDbObjectInvalid);
    st_->Reset();
    st_->BindAll(params);
    if (query_) {
        // The first row is kept and the statement ends at once, so that no read stays
        // open while the caller writes.
        row_.clear();
        const bool found = st_->Step();
        if (found)
            for (int i = 0; i < st_->ColumnCount(); ++i) row_.push_back(st_->Column(i));
        st_->Finish();
        return found;
    }
    if (!st_->IsReadOnly()) c_->BeforeWrite();
    st_->Run();
    changed_ = sqlite3_changes64(c_->Handle());
    c_->recordsAffected = changed_;
    return true;
}

bool DbDatabase::SetDirectWrites(bool on) { return Conn().SetDirectWrites(on); }
bool DbDatabase::SetWorkFileWrites() { return Conn().SetWorkFileWrites(); }
int64_t DbDatabase::FreePages() const { return Conn().FreePages(); }

bool DbChangeStamp::Same(const DbChangeStamp& o) const {
    const bool sameConn = !conn.expired() && !conn.owner_before(o.conn) && !o.conn.owner_before(conn);
    return sameConn && changes == o.changes && dataVersion == o.dataVersion && schemaVersion == o.schemaVersion;
}

DbChangeStamp DbDatabase::ChangeStamp() const {
    DbConnection& c = Conn();
    DbChangeStamp s;
    s.conn = c_;
    s.changes = sqlite3_total_changes64(c.Handle());
    auto pragma = [&](const QString& sql) {
        DbConnection::Cached st(c, sql);
        return st->Step() ? st->ColumnInt(0) : int64_t(-1);
    };
    s.dataVersion = pragma(QStringLiteral("PRAGMA data_version"));
    s.schemaVersion = pragma(QStringLiteral("PRAGMA schema_version"));
    return s;
}

void DbCommand::Run(const std::vector<DbValue>& params, const std::vector<const QByteArray*>& utf8) {
    if (!st_ || !c_ || !c_->IsOpen()) RaiseError(errDbObjectInvalid);
    if (query_ || utf8.size() != params.size()) RaiseError(errDbNotSupported);
    st_->Reset();
    st_->BindAll(params);
    for (size_t i = 0; i < utf8.size(); ++i)
        if (utf8[i]) st_->BindUtf8(int(i) + 1, *utf8[i]);
    if (!st_->IsReadOnly()) c_->BeforeWrite();
    st_->Run();
    changed_ = sqlite3_changes64(c_->Handle());
    c_->recordsAffected = changed_;
}

DbValue DbCommand::Column(int index) const {
    return index >= 0 && size_t(index) < row_.size() ? row_[size_t(index)] : DbValue();
}

DbRecordset DbDatabase::OpenTable(const QString& table) {
    Conn();
    return DbRecordset::OpenTable(c_, table);
}

DbRecordset DbDatabase::OpenRecordset(const QString& sql, const std::vector<DbValue>& params) {
    Conn();
    return DbRecordset::OpenQuery(c_, sql, params);
}

QStringList DbDatabase::TableNames() const { return DbTableNames(Conn()); }
QStringList DbDatabase::TableNamesByCreation() const { return DbTableNames(Conn(), true); }

bool DbDatabase::TableExists(const QString& name) const { return TableNames().contains(name, Qt::CaseSensitive); }

DbTableDef DbDatabase::TableDef(const QString& name) const { return Conn().TableDef(name); }

QStringList DbDatabase::FieldNames(const QString& table) const {
    QStringList names;
    for (const DbFieldDef& f : Conn().TableDef(table).fields) names << f.name;
    return names;
}

bool DbDatabase::HasField(const QString& table, const QString& field) const {
    const DbTableDef* def = Conn().FindTableDef(table);
    return def && def->FieldIndex(field) >= 0;
}

int64_t DbDatabase::NextCounter(const QString& table) const {
    DbConnection& c = Conn();
    return DbNextCounter(c, c.TableDef(table));
}

void DbDatabase::CreateTable(const DbTableDef& def) { DbCreateTable(Conn(), def); }
void DbDatabase::AppendField(const QString& table, const DbFieldDef& field) { DbAppendField(Conn(), table, field); }
void DbDatabase::CreateIndex(const QString& table, const DbIndexDef& index) { DbCreateIndex(Conn(), table, index); }
void DbDatabase::DeleteTable(const QString& table) { DbDeleteTable(Conn(), table); }
void DbDatabase::RenameField(const QString& table, const QString& field, const QString& newName) {
    DbRenameField(Conn(), table, field, newName);
}

DbProperties DbDatabase::Properties() const {
    Conn();
    return DbProperties(c_, QString(), QString());
}

DbProperties DbDatabase::FieldProperties(const QString& table, const QString& field) const {
    const DbTableDef& def = Conn().TableDef(table);
    const int i = def.FieldIndex(field);
    if (i < 0) RaiseError(errDbItemNotFound, field);
    return DbProperties(c_, def.name, def.fields[size_t(i)].name);
}

DbReadScope::DbReadScope(const DbDatabase& db) {
    if (!db.IsOpen()) return;
    c_ = db.c_;
    name_ = c_->BeginReadScope();
}

DbReadScope::~DbReadScope() {
    if (c_) c_->EndReadScope(name_);
}

void DbDatabase::BeginTrans() { Conn().BeginTrans(); }
void DbDatabase::CommitTrans() { Conn().CommitTrans(); }
void DbDatabase::Rollback() { Conn().Rollback(); }
