#include "platform/db/DbCountAhead.h"

#include "platform/db/DbCountRows.h"
#include "platform/db/DbLockDown.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbReadAhead.h"
#include "platform/db/DbStepBound.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

std::mutex gHookMutex;
std::function<void(const QString&)> gBeforeTable;  // under gHookMutex

void BeforeTable(const QString& table) {
    std::function<void(const QString&)> hook;
    {
        std::lock_guard<std::mutex> lock(gHookMutex);
        hook = gBeforeTable;
    }
    if (hook) hook(table);
}

}  // namespace

void DbCountAhead::SetBeforeTableHook(std::function<void(const QString&)> hook) {
    std::lock_guard<std::mutex> lock(gHookMutex);
    gBeforeTable = std::move(hook);
}

DbCountAhead::DbCountAhead(const QByteArray& openName, int openFlags)
    : worker_([this, openName, openFlags] { Run(openName, openFlags); }) {}

DbCountAhead::~DbCountAhead() { Stop(); }

bool DbCountAhead::Count(const QString& table, int64_t& count) {
    const QString key = table.toLower();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return ended_ || counts_.count(key) || (listed_ && !tables_.count(key)); });
    const auto it = counts_.find(key);
    if (it == counts_.end()) return false;
    count = it->second;
    return true;
}

void DbCountAhead::Stop() {
    std::unique_lock<std::mutex> lock(mutex_);
    stopped_ = true;
    // An interrupt only reaches a statement that runs: one begun just after the flag
    // was read is reached by the next one.
    while (!ended_) {
        if (db_) sqlite3_interrupt(db_);
        changed_.wait_for(lock, std::chrono::milliseconds(1));
    }
    lock.unlock();
    if (worker_.joinable()) worker_.join();
}

void DbCountAhead::Run(const QByteArray& openName, int openFlags) {
    try {
        CountTables(openName, openFlags);
    } catch (...) {
        // Nothing is lost: the counts only save a pass, and a table the counting did
        // not get to is counted when a reader asks for it.
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

void DbCountAhead::CountTables(const QByteArray& openName, int openFlags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(openName.constData(), &raw, openFlags, DbReadAheadVfs());
    // Closed on every way out, once Stop can no longer reach it.
    auto close = [this](sqlite3* db) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            db_ = nullptr;
        }
        sqlite3_close_v2(db);
    };
    const std::unique_ptr<sqlite3, decltype(close)> db(raw, close);
    if (rc != SQLITE_OK) return;
    // The file is not checked yet: nothing of it may run, and its schema is read as
    // the engine's own connections read it.
    DbLockDown(db.get());
    DbStepBound bound(db.get());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_) return;
        db_ = db.get();
    }
    // Runs one statement to its end, unless the counting has been stopped.
    auto run = [&](const QByteArray& sql, auto&& take) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopped_) return false;
        }
        sqlite3_stmt* prepared = nullptr;
        bool ok = sqlite3_prepare_v2(db.get(), sql.constData(), -1, &prepared, nullptr) == SQLITE_OK;
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(prepared, sqlite3_finalize);
        // Held to the bound of every statement: a run stopped at it counts nothing,
        // and the reader counts the table itself.
        DbStepBudget budget;
        const DbStepCharge charge(budget);
        while (ok) {
            const int rc = sqlite3_step(st.get());
            if (rc == SQLITE_DONE) break;
            ok = rc == SQLITE_ROW;
            if (ok) take(st.get());
        }
        return ok;
    };
    DbReadAhead blocks(db.get());  // a pass over every page of each table; ends before the close
    bound.MeasureRows();
    std::vector<QString> names;
    if (!run("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", [&](sqlite3_stmt* st) {
            names.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        }))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const QString& name : names) tables_.insert(name.toLower());
        listed_ = true;
    }
    changed_.notify_all();
    for (const QString& table : names) {
        BeforeTable(table);
        int64_t count = -1;
        if (!run(DbCountRowsSql(table).toUtf8(),
                 [&](sqlite3_stmt* st) { count = sqlite3_column_int64(st, 0); }) ||
            count < 0)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            counts_[table.toLower()] = count;
        }
        changed_.notify_all();
    }
}
