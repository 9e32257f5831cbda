#include "platform/db/DbTableCursor.h"

#include "platform/db/DbCheckedFiles.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbConvert.h"
#include "platform/db/DbCountRows.h"
#include "platform/db/DbDdl.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbSchema.h"
#include "platform/RunTimeError.h"

#include <sqlite3.h>

DbTableCursor::DbTableCursor(std::shared_ptr<DbConnection> conn, const QString& table) : DbCursor(std::move(conn)) {
    const DbTableDef* def = Conn().FindTableDef(table);
    if (!def) RaiseError(errDbTableNotFound, table);
    def_ = *def;
    rowId_ = DbRowIdName(def_);
    QStringList cols{rowId_};
    for (const DbFieldDef& f : def_.fields) {
        cols << DbQuoteName(f.name);
        DbRsField rf;
        rf.def = f;
        rf.table = def_.name;
        rf.column = f.name;
        rf.updatable = !f.autoIncrement;
        fields_.push_back(rf);
    }
    select_ = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QLatin1String(", ")), DbQuoteName(def_.name));
    BuildFieldNames();
}

void DbTableCursor::SetIndex(const QString& name) {
    if (name.isEmpty()) {
        index_.clear();
        indexCols_.clear();
        byRowId_ = true;
        return;
    }
    const int i = def_.IndexIndex(name);
    if (i < 0) RaiseError(errDbItemNotFound, name);
    const DbIndexDef& ix = def_.indexes[size_t(i)];
    const int key = DbRowKeyField(def_);
    index_ = ix.name;
    indexCols_.clear();
    for (const QString& f : ix.fields) indexCols_ << DbQuoteName(f);
    byRowId_ = key >= 0 && ix.fields.size() == 1 && DbSameName(ix.fields[0], def_.fields[size_t(key)].name);
    order_.clear();
    orderStamp_ = -1;
    atValid_ = false;
}

// ---------------------------------------------------------------------------
// Reading rows.

void DbTableCursor::TakeRow(DbStatement& st) {
    cur_ = st.ColumnInt(0);
    row_.resize(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) row_[i] = DbFromStorage(fields_[i].def.type, st.Column(int(i) + 1));
}

bool DbTableCursor::LoadFrom(const QString& tail, const std::vector<DbValue>& params, int step) {
    DbConnection::Cached st(Conn(), select_ + tail);
    st->BindAll(params);
    if (!st->Step()) return false;
    // A damaged file can lead the search for the next key back to an earlier row; the
    // walk would then go round for ever.
    const int64_t id = st->ColumnInt(0);
    if ((step > 0 && id <= cur_) || (step < 0 && id >= cur_))
        RaiseError(errDbCorrupt, QStringLiteral("keys out of order in ") + def_.name);
    TakeRow(*st);
    pos_ = Pos::OnRow;
    return true;
}

bool DbTableCursor::LoadById(int64_t id) {
    return LoadFrom(QStringLiteral(" WHERE %1 = ?").arg(rowId_), {DbValue(id)});
}

void DbTableCursor::RefreshOrder() {
    const int64_t stamp = sqlite3_total_changes64(Conn().Handle());
    if (orderStamp_ == stamp) return;
    DbConnection::Cached st(Conn(), QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, %1")
                                        .arg(rowId_, DbQuoteName(def_.name), indexCols_.join(QLatin1String(", "))));
    order_.clear();
    while (st->Step()) order_.push_back(st->ColumnInt(0));
    orderStamp_ = stamp;
    atValid_ = false;
    if (pos_ == Pos::OnRow || pos_ == Pos::Deleted) {
        const qsizetype at = FindInOrder(cur_);
        if (at >= 0) orderPos_ = at;
        else pos_ = Pos::Deleted;  // gone meanwhile: moves go on from its old place
        orderPos_ = std::min<qsizetype>(orderPos_, qsizetype(order_.size()));
    }
}

qsizetype DbTableCursor::FindInOrder(int64_t id) {
    if (!atValid_) {
        at_.clear();
        at_.reserve(order_.size());
        for (size_t i = 0; i < order_.size(); ++i) at_[order_[i]] = qsizetype(i);
        atValid_ = true;
    }
    const auto it = at_.find(id);
    return it == at_.end() ? -1 : it->second;
}

bool DbTableCursor::LoadAt(qsizetype at) {
    if (at < 0 || at >= qsizetype(order_.size()) || !LoadById(order_[size_t(at)])) return false;
    orderPos_ = at;
    return true;
}

// ---------------------------------------------------------------------------
// Moving.

bool DbTableCursor::MoveFirst() {
    if (byRowId_) return LoadFrom(QStringLiteral(" ORDER BY %1 LIMIT 1").arg(rowId_), {});
    RefreshOrder();
    return LoadAt(0);
}

bool DbTableCursor::MoveLast() {
    if (byRowId_) return LoadFrom(QStringLiteral(" ORDER BY %1 DESC LIMIT 1").arg(rowId_), {});
    RefreshOrder();
    return LoadAt(qsizetype(order_.size()) - 1);
}

bool DbTableCursor::MoveNext() {
    bool found = false;
    if (pos_ == Pos::BeforeFirst) {
        found = MoveFirst();
    } else if (pos_ != Pos::AfterLast) {
        if (byRowId_) {
            found = LoadFrom(QStringLiteral(" WHERE %1 > ? ORDER BY %1 LIMIT 1").arg(rowId_), {DbValue(cur_)}, 1);
        } else {
            RefreshOrder();
            found = LoadAt(pos_ == Pos::Deleted ? orderPos_ : orderPos_ + 1);
        }
    }
    if (!found) pos_ = Pos::AfterLast;
    return found;
}

bool DbTableCursor::MovePrevious() {
    bool found = false;
    if (pos_ == Pos::AfterLast) {
        found = MoveLast();
    } else if (pos_ != Pos::BeforeFirst) {
        if (byRowId_) {
            found = LoadFrom(QStringLiteral(" WHERE %1 < ? ORDER BY %1 DESC LIMIT 1").arg(rowId_), {DbValue(cur_)}, -1);
        } else {
            RefreshOrder();
            found = LoadAt(orderPos_ - 1);
        }
    }
    if (!found) pos_ = Pos::BeforeFirst;
    return found;
}

int64_t DbTableCursor::RecordCount() {
    // Counting walks the whole table: a file that nobody changed since it was counted
    // keeps its count.
    const bool unchanged = Conn().UnchangedSinceOpen();
    int64_t count = 0;
    if (unchanged && DbKnownCount(Conn().Path(), def_.name, count)) return count;
    DbConnection::Internal in(Conn());
    if (!unchanged || !Conn().CountedAhead(def_.name, count))
        count = Conn().PassScalar(DbCountRowsSql(def_.name)).asInteger();
    if (unchanged) DbRememberCount(Conn().Path(), def_.name, count);
    return count;
}

bool DbTableCursor::Seek(const QString& comparison, const std::vector<DbValue>& key) {
    if (!HasIndex()) RaiseError(errDbNoCurrentIndex, def_.name);
    static const QStringList ops = {"=", "<", "<=", ">", ">="};
    const QString op = comparison.trimmed();
    if (!ops.contains(op)) RaiseError(errInvalidProcCall, comparison);
    const int keyCount = byRowId_ ? 1 : int(indexCols_.size());
    if (key.empty() || int(key.size()) > keyCount) RaiseError(errInvalidProcCall, QStringLiteral("key values"));
    // The key values in the kinds of the index fields; a Text key is not cut or refused
    // for its length, it just finds nothing.
    const DbIndexDef& ix = def_.indexes[size_t(def_.IndexIndex(index_))];
    std::vector<DbValue> values;
    for (size_t i = 0; i < key.size(); ++i) {
        DbFieldDef f = def_.fields[size_t(def_.FieldIndex(ix.fields[qsizetype(i)]))];
        if (f.type == dbText) f.type = dbMemo;
        f.allowZeroLength = true;
        f.required = false;
        values.push_back(DbToFieldValue(f, key[i]));
        if (values.back().isNull() && op != QLatin1String("=")) {
            pos_ = Pos::AfterLast;
            return false;
        }
    }
    const bool down = op.startsWith(QLatin1Char('<'));
    QStringList cols = byRowId_ ? QStringList{rowId_} : indexCols_;
    QString where;
    if (op == QLatin1String("=")) {
        QStringList parts;
        for (size_t i = 0; i < values.size(); ++i) parts << cols[qsizetype(i)] + QLatin1String(" IS ?");
        where = parts.join(QLatin1String(" AND "));
    } else {
        const QStringList used = cols.mid(0, qsizetype(values.size()));
        const QString marks = QStringList(qsizetype(values.size()), QStringLiteral("?")).join(QLatin1String(", "));
        where = QStringLiteral("(%1) %2 (%3)").arg(used.join(QLatin1String(", ")), op, marks);
    }
    QStringList order;
    for (const QString& c : cols) order << c + (down ? QLatin1String(" DESC") : QLatin1String(""));
    if (!byRowId_) order << rowId_ + (down ? QLatin1String(" DESC") : QLatin1String(""));
    if (byRowId_) {
        // On the row key the row itself is read by the search: one statement.
        const bool found = LoadFrom(
            QStringLiteral(" WHERE %1 ORDER BY %2 LIMIT 1").arg(where, order.join(QLatin1String(", "))), values);
        if (!found) pos_ = Pos::AfterLast;
        return found;
    }
    int64_t id = 0;
    {
        DbConnection::Cached st(Conn(),
                                QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT 1")
                                    .arg(rowId_, DbQuoteName(def_.name), where, order.join(QLatin1String(", "))));
        st->BindAll(values);
        if (!st->Step()) {
            pos_ = Pos::AfterLast;
            return false;
        }
        id = st->ColumnInt(0);
    }
    RefreshOrder();
    const bool found = LoadAt(FindInOrder(id));
    if (!found) pos_ = Pos::AfterLast;
    return found;
}

// ---------------------------------------------------------------------------
// Writing.

void DbTableCursor::CheckCanAdd() const { Conn().CheckWritable(); }
void DbTableCursor::CheckCanEdit() const { Conn().CheckWritable(); }

DbValue DbTableCursor::NewRowValue(int field) {
    if (!fields_[size_t(field)].def.autoIncrement) return DbValue();
    return DbValue(DbNextCounter(Conn(), def_));
}

namespace {

// The fields of the primary index refuse Null, as in the original engine (SQLite
// would take Null in a key of several fields, or number a single key itself).
void CheckKeyNotNull(const DbTableDef& def, const std::vector<DbValue>& buffer) {
    const DbIndexDef* pk = def.PrimaryIndex();
    const int key = DbRowKeyField(def);
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const bool inKey = (pk && pk->fields.contains(def.fields[i].name, Qt::CaseInsensitive)) ||
                           (int(i) == key && !def.fields[i].autoIncrement);
        if (inKey && buffer[i].isNull()) RaiseError(errDbNullInIndex, def.fields[i].name);
    }
}

}  // namespace

void DbTableCursor::Insert(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) {
    Conn().BeforeWrite();
    CheckKeyNotNull(def_, buffer);
    std::vector<bool> written(fields_.size());
    std::vector<DbValue> values;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (!changed[i] && !(fields_[i].def.autoIncrement && !buffer[i].isNull())) continue;
        written[i] = true;
        values.push_back(buffer[i]);
    }
    // Rows added one after another set the same fields: their statement text is
    // made once for this cursor.
    if (insertSql_.isEmpty() || written != insertFields_) {
        QStringList cols, marks;
        for (size_t i = 0; i < fields_.size(); ++i) {
            if (!written[i]) continue;
            cols << DbQuoteName(fields_[i].def.name);
            marks << QStringLiteral("?");
        }
        insertSql_ = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(DbQuoteName(def_.name))
                                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(DbQuoteName(def_.name), cols.join(QLatin1String(", ")),
                                               marks.join(QLatin1String(", ")));
        insertFields_ = std::move(written);
    }
    DbConnection::Cached st(Conn(), insertSql_);
    st->BindAll(values);
    st->Run();
}

void DbTableCursor::UpdateCurrent(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) {
    Conn().BeforeWrite();
    CheckKeyNotNull(def_, buffer);
    QStringList sets;
    std::vector<DbValue> values;
    bool orderChanged = false;
    const int key = DbRowKeyField(def_);
    int64_t newId = cur_;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (!changed[i]) continue;
        sets << DbQuoteName(fields_[i].def.name) + QLatin1String(" = ?");
        values.push_back(buffer[i]);
        if (indexCols_.contains(DbQuoteName(fields_[i].def.name), Qt::CaseInsensitive)) orderChanged = true;
        if (int(i) == key) newId = buffer[i].asInteger();
    }
    if (sets.isEmpty()) return;
    values.push_back(DbValue(cur_));
    const bool orderFresh = !byRowId_ && orderStamp_ == sqlite3_total_changes64(Conn().Handle());
    {
        DbConnection::Cached st(Conn(), QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                            .arg(DbQuoteName(def_.name), sets.join(QLatin1String(", ")), rowId_));
        st->BindAll(values);
        st->Run();
    }
    if (sqlite3_changes64(Conn().Handle()) == 0) RaiseError(errDbRecordDeleted, def_.name);
    // A change that leaves the index order as it was keeps the order list.
    if (orderFresh && !orderChanged && newId == cur_) orderStamp_ = sqlite3_total_changes64(Conn().Handle());
    cur_ = newId;
    LoadById(cur_);
    if (!byRowId_) RefreshOrder();
}

void DbTableCursor::DeleteCurrent() {
    Conn().BeforeWrite();
    const bool orderFresh = !byRowId_ && orderStamp_ == sqlite3_total_changes64(Conn().Handle());
    {
        DbConnection::Cached st(Conn(),
                                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(DbQuoteName(def_.name), rowId_));
        st->BindAll({DbValue(cur_)});
        st->Run();
    }
    if (sqlite3_changes64(Conn().Handle()) == 0) RaiseError(errDbRecordDeleted, def_.name);
    pos_ = Pos::Deleted;
    row_.clear();
    if (orderFresh && orderPos_ >= 0 && orderPos_ < qsizetype(order_.size())) {
        order_.erase(order_.begin() + orderPos_);
        atValid_ = false;
        orderStamp_ = sqlite3_total_changes64(Conn().Handle());
    }
}
