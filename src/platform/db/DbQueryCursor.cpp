#include "platform/db/DbQueryCursor.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbConvert.h"
#include "platform/db/DbDdl.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbSchema.h"
#include "platform/RunTimeError.h"

#include <sqlite3.h>

DbQueryCursor::DbQueryCursor(std::shared_ptr<DbConnection> conn, const QString& sql, const std::vector<DbValue>& params)
    : DbCursor(std::move(conn)) {
    Conn().CheckOpen();
    st_ = DbStatement(Conn().Handle(), sql);  // a caller's statement: the engine's tables stay out of reach
    if (!st_.IsReadOnly() || st_.ColumnCount() == 0)
        RaiseError(errDbNotSupported, QStringLiteral("not a query: ") + sql);
    st_.BindAll(params);

    // Fields: the origin of each column decides its kind and whether it can be edited.
    // Each table's definition is looked up once, not once per column.
    QString lastTable;
    const DbTableDef* lastDef = nullptr;
    for (int i = 0; i < st_.ColumnCount(); ++i) {
        DbRsField f;
        f.def.name = st_.ColumnName(i);
        f.def.type = dbNone;
        f.def.allowZeroLength = true;
        int source = -1;
        const QString table = st_.ColumnTable(i), column = st_.ColumnOrigin(i);
        if (!table.isEmpty() && table != lastTable) {
            lastTable = table;
            lastDef = Conn().FindTableDef(table);
        }
        const DbTableDef* def = table.isEmpty() ? nullptr : lastDef;
        const int fi = def ? def->FieldIndex(column) : -1;
        if (fi >= 0) {
            const QString name = f.def.name;
            f.def = def->fields[size_t(fi)];
            f.def.name = name;
            f.table = def->name;
            f.column = def->fields[size_t(fi)].name;
            for (size_t s = 0; s < sources_.size(); ++s)
                if (DbSameName(sources_[s].table, def->name)) source = int(s);
            if (source < 0) {
                sources_.push_back({def->name, *def, -1});
                source = int(sources_.size()) - 1;
            }
        }
        fields_.push_back(f);
        fieldSource_.push_back(source);
    }
    // A table's fields can be edited when its row key is one of the columns, and the
    // query names the table once: of a table joined with itself the row is not known.
    std::vector<int> references(sources_.size(), -1);
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fieldSource_[i] < 0) continue;
        Source& s = sources_[size_t(fieldSource_[i])];
        int& refs = references[size_t(fieldSource_[i])];
        if (refs < 0) refs = DbCountTableReferences(sql, s.table);
        if (refs != 1) continue;
        const int key = DbRowKeyField(s.def);
        if (key >= 0 && s.keyColumn < 0 && DbSameName(fields_[i].column, s.def.fields[size_t(key)].name))
            s.keyColumn = int(i);
    }
    for (size_t i = 0; i < fields_.size(); ++i) {
        const Source* s = SourceOf(int(i));
        fields_[i].updatable = s && s->keyColumn >= 0 && !fields_[i].def.autoIncrement;
    }
    BuildFieldNames();
}

const DbQueryCursor::Source* DbQueryCursor::SourceOf(int field) const {
    const int s = fieldSource_[size_t(field)];
    return s < 0 ? nullptr : &sources_[size_t(s)];
}

void DbQueryCursor::Invalidate() {
    st_ = DbStatement();
    done_ = true;
    DbCursor::Invalidate();
}

namespace {
// The rows a read keeps behind its newest one, for moving back.
constexpr qsizetype kWindowRows = 1024;
}  // namespace

void DbQueryCursor::Detach() {
    // From now on every row is kept; rows dropped before are read again.
    if (!keepAll_) {
        keepAll_ = true;
        if (base_ > 0) Restart();
    }
    FetchAll();
}

void DbQueryCursor::Restart() {
    if (!st_.IsValid()) RaiseError(errDbObjectInvalid, QStringLiteral("recordset is closed"));
    st_.Finish();
    rows_.clear();
    deleted_.clear();
    base_ = 0;
    done_ = false;
}

void DbQueryCursor::Trim(qsizetype at) {
    if (keepAll_) return;
    while (qsizetype(rows_.size()) > kWindowRows && base_ < at) {
        rows_.pop_front();
        deleted_.pop_front();
        ++base_;
    }
}

bool DbQueryCursor::Fetch() {
    if (done_) return false;
    bool more = false;
    try {
        more = st_.Step();
    } catch (...) {
        // A read that failed (a damaged file) is not begun again by a later move or by
        // a write that reads to the end: its failure has been raised once.
        done_ = true;
        throw;
    }
    if (!more) {
        done_ = true;
        st_.Finish();  // ends the read, so the file is not held
        return false;
    }
    std::vector<DbValue> row(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) row[i] = DbFromStorage(fields_[i].def.type, st_.Column(int(i)));
    rows_.push_back(std::move(row));
    deleted_.push_back(0);
    return true;
}

void DbQueryCursor::FetchAll() {
    while (Fetch()) Trim(Reached() - 1);
}

bool DbQueryCursor::GoTo(qsizetype at, int step) {
    for (; at >= 0; at += step) {
        if (at < base_) Restart();
        while (at >= Reached()) {
            if (!Fetch()) return false;
            Trim(at);
        }
        if (!deleted_[size_t(at - base_)]) {
            at_ = at;
            pos_ = Pos::OnRow;
            return true;
        }
    }
    return false;
}

bool DbQueryCursor::MoveFirst() { return GoTo(0, 1); }

bool DbQueryCursor::MoveLast() {
    FetchAll();
    return GoTo(Reached() - 1, -1);
}

bool DbQueryCursor::MoveNext() {
    bool found = false;
    if (pos_ == Pos::BeforeFirst) found = GoTo(0, 1);
    else if (pos_ != Pos::AfterLast) found = GoTo(at_ + 1, 1);
    if (!found) {
        pos_ = Pos::AfterLast;
        at_ = Reached();
    }
    return found;
}

bool DbQueryCursor::MovePrevious() {
    bool found = false;
    if (pos_ == Pos::AfterLast) found = MoveLast();
    else if (pos_ != Pos::BeforeFirst) found = GoTo(at_ - 1, -1);
    if (!found) {
        pos_ = Pos::BeforeFirst;
        at_ = -1;
    }
    return found;
}

// ---------------------------------------------------------------------------
// Writing.

void DbQueryCursor::CheckCanEdit() const {
    Conn().CheckWritable();
    for (const DbRsField& f : fields_)
        if (f.updatable) return;
    RaiseError(errDbReadOnly, QStringLiteral("the query has no field that can be changed"));
}

void DbQueryCursor::CheckCanAdd() const {
    Conn().CheckWritable();
    if (sources_.size() != 1) RaiseError(errDbReadOnly, QStringLiteral("rows can be added to one table only"));
}

DbValue DbQueryCursor::NewRowValue(int field) {
    const Source* s = SourceOf(field);
    if (!s || !fields_[size_t(field)].def.autoIncrement) return DbValue();
    return DbValue(DbNextCounter(Conn(), s->def));
}

void DbQueryCursor::Insert(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) {
    Conn().BeforeWrite();
    const Source& s = sources_.front();
    QStringList cols, marks;
    std::vector<DbValue> values;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fieldSource_[i] != 0) continue;
        if (!changed[i] && !(fields_[i].def.autoIncrement && !buffer[i].isNull())) continue;
        if (cols.contains(DbQuoteName(fields_[i].column))) continue;
        cols << DbQuoteName(fields_[i].column);
        marks << QStringLiteral("?");
        values.push_back(buffer[i]);
    }
    const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(DbQuoteName(s.table))
                                       : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(DbQuoteName(s.table), cols.join(QLatin1String(", ")),
                                                  marks.join(QLatin1String(", ")));
    {
        DbConnection::Cached st(Conn(), sql);
        st->BindAll(values);
        st->Run();
    }
    // The new row joins the recordset at its end, read back as stored.
    const int64_t id = sqlite3_last_insert_rowid(Conn().Handle());
    QStringList select;
    for (size_t i = 0; i < fields_.size(); ++i)
        select << (fieldSource_[i] == 0 ? DbQuoteName(fields_[i].column) : QStringLiteral("NULL"));
    DbConnection::Cached st(Conn(),
                            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                .arg(select.join(QLatin1String(", ")), DbQuoteName(s.table), DbRowIdName(s.def)));
    st->BindAll({DbValue(id)});
    if (st->Step()) {
        std::vector<DbValue> row(fields_.size());
        for (size_t i = 0; i < fields_.size(); ++i) row[i] = DbFromStorage(fields_[i].def.type, st->Column(int(i)));
        rows_.push_back(std::move(row));
        deleted_.push_back(0);
    }
}

void DbQueryCursor::UpdateCurrent(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) {
    Conn().BeforeWrite();
    std::vector<DbValue>& row = Row(at_);
    for (size_t s = 0; s < sources_.size(); ++s) {
        QStringList sets;
        std::vector<DbValue> values;
        for (size_t i = 0; i < fields_.size(); ++i) {
            if (!changed[i] || fieldSource_[i] != int(s)) continue;
            sets << DbQuoteName(fields_[i].column) + QLatin1String(" = ?");
            values.push_back(buffer[i]);
        }
        if (sets.isEmpty()) continue;
        const Source& src = sources_[s];
        const DbValue key = row[size_t(src.keyColumn)];
        // A joined table without a row for this one (Null key) has nothing to change.
        if (key.isNull()) RaiseError(errDbFieldNotUpdatable, src.table);
        values.push_back(key);
        const QString keyName = DbQuoteName(src.def.fields[size_t(DbRowKeyField(src.def))].name);
        {
            DbConnection::Cached st(Conn(), QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                                .arg(DbQuoteName(src.table), sets.join(QLatin1String(", ")), keyName));
            st->BindAll(values);
            st->Run();
        }
        if (sqlite3_changes64(Conn().Handle()) == 0) RaiseError(errDbRecordDeleted, src.table);
    }
    for (size_t i = 0; i < fields_.size(); ++i)
        if (changed[i]) row[i] = buffer[i];
}

void DbQueryCursor::DeleteCurrent() {
    if (sources_.size() != 1 || sources_.front().keyColumn < 0)
        RaiseError(errDbReadOnly, QStringLiteral("rows can be deleted from one table only"));
    Conn().BeforeWrite();
    const Source& src = sources_.front();
    const DbValue key = Row(at_)[size_t(src.keyColumn)];
    {
        DbConnection::Cached st(
            Conn(), QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                        .arg(DbQuoteName(src.table), DbQuoteName(src.def.fields[size_t(DbRowKeyField(src.def))].name)));
        st->BindAll({key});
        st->Run();
    }
    if (sqlite3_changes64(Conn().Handle()) == 0) RaiseError(errDbRecordDeleted, src.table);
    deleted_[size_t(at_ - base_)] = 1;
    ++deletedCount_;
    pos_ = Pos::Deleted;
}
