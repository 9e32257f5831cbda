// The tables of a large file opened for the first time are counted beside its check.
// The open does not wait for the counting; a reader that asks for a count takes it
// over; a failure or an exception in the counting ends only the counting (the tables
// it did not get to are counted when asked); a close interrupts a long count; and a
// count of the reader's own that fails leaves its connection as it was.
#include "platform/db/DbCountAhead.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbCheckedFiles.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace {

constexpr int kRows = 4300;  // of 300 characters: a file over 1 MiB, which is counted beside its check

// Holds the counting before the table it names until the test lets it go on (or, so
// that a counting that is never let go cannot hang the tests, a minute has passed).
class Gate {
public:
    explicit Gate(QString table) : table_(std::move(table)) {}
    void Wait(const QString& table) {
        if (table.compare(table_, Qt::CaseInsensitive) != 0) return;
        std::unique_lock<std::mutex> lock(m_);
        reached_ = true;
        cv_.notify_all();
        openedFirst_ = cv_.wait_for(lock, std::chrono::minutes(1), [&] { return open_; });
        passed_ = true;
        cv_.notify_all();
    }
    void WaitUntilReached() {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return reached_; });
    }
    void Open() {
        std::lock_guard<std::mutex> lock(m_);
        open_ = true;
        cv_.notify_all();
    }
    // Once the counting has passed the gate: true when it waited there until Open.
    bool OpenedFirst() {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return passed_; });
        return openedFirst_;
    }

private:
    const QString table_;
    std::mutex m_;
    std::condition_variable cv_;
    bool reached_ = false, open_ = false, openedFirst_ = false, passed_ = false;
};

class DbCountAheadTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Large.vt2"));
        DbDatabase db = DbCreateDatabase(path_);
        db.Execute(QStringLiteral("CREATE TABLE Kapitel (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Name TEXT(50))"));
        db.Execute(QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Latein MEMO)"));
        db.Execute(QStringLiteral("CREATE TABLE Wortart (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Name TEXT(50))"));
        db.BeginTrans();
        for (int i = 1; i <= kRows; ++i)
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"),
                       {DbValue(QString(300, QChar('a' + i % 26)))});
        for (int i = 1; i <= 7; ++i) db.Execute(QStringLiteral("INSERT INTO Kapitel (Name) VALUES ('k')"));
        for (int i = 1; i <= 3; ++i) db.Execute(QStringLiteral("INSERT INTO Wortart (Name) VALUES ('w')"));
        db.CommitTrans();
        db.Close();
        ASSERT_GT(QFileInfo(path_).size(), 1 << 20);
        DbForgetAllWhole();
    }
    void TearDown() override {
        DbCountAhead::SetBeforeTableHook({});
        DbCloseWorkspace();
    }
    void HoldAt(Gate& gate) {
        DbCountAhead::SetBeforeTableHook([&gate](const QString& table) { gate.Wait(table); });
    }
    int64_t CountVoc(DbDatabase& db) { return db.OpenTable(QStringLiteral("Voc")).RecordCount(); }
    QByteArray OpenName() const { return QFile::encodeName(path_); }
    static constexpr int kFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;

    QTemporaryDir dir_;
    QString path_;
};

// The open returns while the counting is held before the large table; the reader's
// count then comes from the counting.
TEST_F(DbCountAheadTest, OpenDoesNotWaitForTheCounting) {
    Gate gate(QStringLiteral("Voc"));
    HoldAt(gate);
    DbDatabase db = DbOpenDatabase(path_, false, true);
    gate.Open();
    EXPECT_TRUE(gate.OpenedFirst());
    const auto conns = DbConnection::OpenConnections();
    ASSERT_EQ(conns.size(), 1u);
    int64_t count = 0;
    ASSERT_TRUE(conns[0]->CountedAhead(QStringLiteral("voc"), count));
    EXPECT_EQ(count, kRows);
    EXPECT_EQ(CountVoc(db), kRows);
}

// The tables counted before a failure keep their counts; the failed one and those
// after it have none, and the engine counts them itself. An exception in the counting
// thread ends the counting, not the program.
TEST_F(DbCountAheadTest, AFailureEndsTheCountingAtItsTable) {
    for (const char* failAt : {"Voc", "Wortart"}) {
        SCOPED_TRACE(failAt);
        const QString failing = QString::fromLatin1(failAt);
        DbCountAhead::SetBeforeTableHook([failing](const QString& table) {
            if (table == failing) throw std::runtime_error("counting failed");
        });
        {
            DbCountAhead ahead(OpenName(), kFlags);
            int64_t count = 0;
            ASSERT_TRUE(ahead.Count(QStringLiteral("KAPITEL"), count));
            EXPECT_EQ(count, 7);
            EXPECT_EQ(ahead.Count(QStringLiteral("Voc"), count), failing != QLatin1String("Voc"));
            if (failing != QLatin1String("Voc")) {
                EXPECT_EQ(count, kRows);
            }
            EXPECT_FALSE(ahead.Count(QStringLiteral("Wortart"), count));
            EXPECT_FALSE(ahead.Count(QStringLiteral("NoSuchTable"), count));
        }
        DbForgetAllWhole();
        DbDatabase db = DbOpenDatabase(path_, false, true);
        EXPECT_EQ(CountVoc(db), kRows);
        EXPECT_EQ(db.OpenTable(QStringLiteral("Wortart")).RecordCount(), 3);
        db.Close();
    }
}

// The file is closed while the large table is being counted: the close interrupts
// the count, and the next open counts the file afresh.
TEST_F(DbCountAheadTest, CloseInterruptsALongCount) {
    Gate gate(QStringLiteral("Voc"));
    HoldAt(gate);
    {
        DbDatabase db = DbOpenDatabase(path_, false, true);
        gate.WaitUntilReached();
        gate.Open();
        db.Close();
        EXPECT_EQ(DbOpenDatabaseCount(), 0);
    }
    DbCountAhead::SetBeforeTableHook({});
    DbForgetAllWhole();
    DbDatabase db = DbOpenDatabase(path_, false, true);
    EXPECT_EQ(CountVoc(db), kRows);
}

// The table is gone when the reader counts it (another program renamed it): the
// count fails, and the connection keeps the page cache it had before the count.
TEST_F(DbCountAheadTest, AFailedCountLeavesTheCacheAsItWas) {
    DbDatabase db = DbOpenDatabase(path_, false, true);
    DbRecordset rs = db.OpenTable(QStringLiteral("Kapitel"));
    sqlite3* handle = DbConnection::OpenConnections().at(0)->Handle();
    auto cachePages = [&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(handle, "PRAGMA cache_size", -1, &st, nullptr);
        const int64_t pages = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
        sqlite3_finalize(st);
        return pages;
    };
    const int64_t before = cachePages();
    int64_t last = 0;  // the counting beside the check is over once it has the last table
    ASSERT_TRUE(DbConnection::OpenConnections().at(0)->CountedAhead(QStringLiteral("Wortart"), last));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path_).constData(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 10000);
    ASSERT_EQ(sqlite3_exec(other, "ALTER TABLE Kapitel RENAME TO Gone", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_NE(ErrorOf([&] { rs.RecordCount(); }), 0);
    EXPECT_EQ(cachePages(), before);
}

}  // namespace
