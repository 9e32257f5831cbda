#include "platform/db/DbValueMap.h"

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace {

thread_local DbValueMap* tCurrent = nullptr;

DbValue FromSqlite(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return DbValue(int64_t(sqlite3_value_int64(v)));
        case SQLITE_FLOAT: return DbValue(sqlite3_value_double(v));
        case SQLITE_TEXT: {
            const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return DbValue(QString::fromUtf8(p, sqlite3_value_bytes(v)));
        }
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_value_blob(v));
            return DbValue(QByteArray(p, sqlite3_value_bytes(v)));
        }
        default: return DbValue();
    }
}

// The result as a bound value of the same kind would be stored.
void ToResult(sqlite3_context* ctx, const DbValue& v) {
    if (v.isNull()) {
        sqlite3_result_null(ctx);
    } else if (v.isInteger()) {
        sqlite3_result_int64(ctx, v.asInteger());
    } else if (v.isDouble()) {
        sqlite3_result_double(ctx, v.asDouble());
    } else if (v.isText()) {
        const QString& s = v.asText();
        sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
    } else {
        const QByteArray& b = v.asBlob();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
}

void ValueMap(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (!tCurrent) {
        sqlite3_result_error(ctx, "valuemap is used outside a change", -1);
        return;
    }
    DbValue out;
    try {
        DbValueMapCall(*tCurrent, sqlite3_value_int(argv[0]), FromSqlite(argv[1]), out);
    } catch (...) {
        // Kept for RethrowFailure: the statement fails and is rolled back by its caller.
        sqlite3_result_error(ctx, "valuemap failed", -1);
        return;
    }
    ToResult(ctx, out);
}

}  // namespace

void DbValueMapCall(DbValueMap& m, int column, const DbValue& stored, DbValue& out) {
    try {
        out = m.map_(column, stored);
    } catch (...) {
        if (!m.failure_) m.failure_ = std::current_exception();
        throw;
    }
}

DbValueMap::DbValueMap(Map map) : map_(std::move(map)), outer_(tCurrent) { tCurrent = this; }

DbValueMap::~DbValueMap() { tCurrent = outer_; }

void DbValueMap::RethrowFailure() {
    if (!failure_) return;
    std::exception_ptr f = std::exchange(failure_, nullptr);
    std::rethrow_exception(f);
}

void DbRegisterValueMap(sqlite3* db) {
    // Never in a table's definition (SQLITE_DIRECTONLY): only statements of the program call it.
    sqlite3_create_function(db, "valuemap", 2, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, &ValueMap, nullptr, nullptr);
}
