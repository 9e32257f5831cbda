#include "platform/db/DbStatement.h"

#include "platform/db/DbError.h"
#include "platform/db/DbStepBound.h"
#include "platform/RunTimeError.h"

#include <sqlite3.h>

#include <utility>

DbStatement::DbStatement(sqlite3* db, const QString& sql, bool persistent) : db_(db) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, text.constData(), int(text.size()),
                                      persistent ? SQLITE_PREPARE_PERSISTENT : 0, &st_, &tail);
    if (rc != SQLITE_OK) DbRaise(db, rc, sql);
    if (!st_) RaiseError(errDbSyntax, QStringLiteral("empty statement"));
    // Only one statement per text: a second one (after ";") is refused, not ignored.
    for (const char* p = tail; p && *p; ++p) {
        if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') continue;
        sqlite3_finalize(st_);
        st_ = nullptr;
        RaiseError(errDbTextAfterEnd, sql);
    }
}

DbStatement::~DbStatement() {
    if (st_) sqlite3_finalize(st_);
}

DbStatement::DbStatement(DbStatement&& o) noexcept
    : db_(std::exchange(o.db_, nullptr)), st_(std::exchange(o.st_, nullptr)), budget_(o.budget_) {}

DbStatement& DbStatement::operator=(DbStatement&& o) noexcept {
    if (this != &o) {
        if (st_) sqlite3_finalize(st_);
        db_ = std::exchange(o.db_, nullptr);
        st_ = std::exchange(o.st_, nullptr);
        budget_ = o.budget_;
    }
    return *this;
}

int DbBindValue(sqlite3_stmt* st, int index, const DbValue& v) {
    if (v.isNull()) return sqlite3_bind_null(st, index);
    if (v.isInteger()) return sqlite3_bind_int64(st, index, v.asInteger());
    if (v.isDouble()) return sqlite3_bind_double(st, index, v.asDouble());
    if (v.isText()) {
        const QString& s = v.asText();
        return sqlite3_bind_text16(st, index, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
    }
    const QByteArray& b = v.asBlob();
    return sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void DbStatement::BindAll(const std::vector<DbValue>& values) {
    if (sqlite3_bind_parameter_count(st_) != int(values.size()))
        RaiseError(errDbTooFewParameters, QStringLiteral("%1 parameter(s) expected, %2 given")
                                              .arg(sqlite3_bind_parameter_count(st_))
                                              .arg(values.size()));
    for (size_t i = 0; i < values.size(); ++i) Bind(int(i) + 1, values[i]);
}

void DbStatement::Bind(int index, const DbValue& value) {
    const int rc = DbBindValue(st_, index, value);
    if (rc != SQLITE_OK) DbRaise(db_, rc);
}

void DbStatement::BindUtf8(int index, const QByteArray& utf8) {
    const int rc = sqlite3_bind_text(st_, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) DbRaise(db_, rc);
}

bool DbStatement::Step() {
    // A run starts at the first step after the statement was made, reset or done; it
    // is priced by the connection's bound when it gets long.
    if (!sqlite3_stmt_busy(st_)) budget_ = DbStepBudget{};
    int rc;
    {
        DbStepCharge charge(budget_);
        rc = sqlite3_step(st_);
    }
    if (rc == SQLITE_ROW) {
        DbStepBound::ChargeRow(budget_);
        return true;
    }
    if (rc == SQLITE_DONE) return false;
    if (rc == SQLITE_INTERRUPT && budget_.hit) {
        sqlite3_reset(st_);
        DbNoteStepBoundHit();
        RaiseError(errDbCorrupt, QStringLiteral("damaged or changed while it was read: ") +
                                     QString::fromUtf8(sqlite3_db_filename(db_, "main")));
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(st_);
    DbRaise(db_, rc, message, QString::fromUtf8(sqlite3_sql(st_)));
}

void DbStatement::Run() {
    while (Step()) {
    }
}

void DbStatement::Reset() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

void DbStatement::Finish() { sqlite3_reset(st_); }

int DbStatement::ColumnCount() const { return sqlite3_column_count(st_); }

DbValue DbColumnValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: return DbValue(int64_t(sqlite3_column_int64(st, i)));
        case SQLITE_FLOAT: return DbValue(sqlite3_column_double(st, i));
        case SQLITE_TEXT: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return DbValue(QString::fromUtf8(p, sqlite3_column_bytes(st, i)));
        }
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_column_blob(st, i));
            return DbValue(QByteArray(p, sqlite3_column_bytes(st, i)));
        }
        default: return DbValue();
    }
}

DbValue DbStatement::Column(int i) const { return DbColumnValue(st_, i); }
int64_t DbStatement::ColumnInt(int i) const { return sqlite3_column_int64(st_, i); }
QString DbStatement::ColumnText(int i) const {
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, i)) : QString();
}
bool DbStatement::ColumnIsNull(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
QString DbStatement::ColumnName(int i) const { return QString::fromUtf8(sqlite3_column_name(st_, i)); }
QString DbStatement::ColumnTable(int i) const { return QString::fromUtf8(sqlite3_column_table_name(st_, i)); }
QString DbStatement::ColumnOrigin(int i) const { return QString::fromUtf8(sqlite3_column_origin_name(st_, i)); }
bool DbStatement::IsReadOnly() const { return sqlite3_stmt_readonly(st_) != 0; }
