#include "platform/db/DbCountAhead.h"

#include "platform/db/DbLockDown.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbReadAhead.h"

#include <sqlite3.h>

#include <chrono>
#include <vector>

DbCountAhead::DbCountAhead(const QByteArray& openName, int openFlags)
    : worker_([this, openName, openFlags] { Run(openName, openFlags); }) {}

DbCountAhead::~DbCountAhead() { Stop(); }

std::map<QString, int64_t> DbCountAhead::Finish() {
    // The file passed its check: the counting runs to its end, sooner than counts
    // begun anew would. A check that ends before the counting has begun (a fast
    // check, a busy machine) must not leave the tables uncounted.
    std::unique_lock<std::mutex> lock(mutex_);
    ended_changed_.wait(lock, [this] { return ended_; });
    lock.unlock();
    worker_.join();
    return counts_;
}

void DbCountAhead::Stop() {
    std::unique_lock<std::mutex> lock(mutex_);
    stopped_ = true;
    // An interrupt only reaches a statement that runs: one begun just after the flag
    // was read is reached by the next one.
    while (!ended_) {
        if (db_) sqlite3_interrupt(db_);
        ended_changed_.wait_for(lock, std::chrono::milliseconds(1));
    }
    lock.unlock();
    if (worker_.joinable()) worker_.join();
}

void DbCountAhead::Run(QByteArray openName, int openFlags) {
    auto end = [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
        ended_changed_.notify_all();
    };
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(openName.constData(), &db, openFlags, DbReadAheadVfs()) != SQLITE_OK) {
        sqlite3_close_v2(db);
        end();
        return;
    }
    // The file is not checked yet: nothing of it may run, and its schema is read as
    // the engine's own connections read it.
    DbLockDown(db);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        db_ = db;
    }
    // Runs one statement of one value, unless the counting has been stopped.
    auto scalar = [&](const QByteArray& sql, auto&& take) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopped_) return false;
        }
        sqlite3_stmt* st = nullptr;
        bool ok = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK;
        while (ok) {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_DONE) break;
            ok = rc == SQLITE_ROW;
            if (ok) take(st);
        }
        sqlite3_finalize(st);
        return ok;
    };
    {
        DbReadAhead blocks(db);  // a pass over every page of each table; ends before the close
        std::vector<QString> tables;
        if (scalar("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", [&](sqlite3_stmt* st) {
                tables.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
            })) {
            for (const QString& table : tables) {
                int64_t count = -1;
                if (!scalar(QStringLiteral("SELECT count(*) FROM %1").arg(DbQuoteName(table)).toUtf8(),
                            [&](sqlite3_stmt* st) { count = sqlite3_column_int64(st, 0); }) ||
                    count < 0)
                    break;
                std::lock_guard<std::mutex> lock(mutex_);
                counts_[table.toLower()] = count;
            }
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        db_ = nullptr;
    }
    sqlite3_close_v2(db);
    end();
}
