// Reading a file in blocks for one pass gives SQLite the same bytes as reading it page
// by page: for files smaller than a block and files whose last block is short, for a
// file that another program changes between two passes, and for a damaged file,
// which the check still refuses.
#include "platform/db/DbReadAhead.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbCheckedFiles.h"
#include "platform/db/DbRowView.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <utility>

namespace {

class DbReadAheadTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override {
        if (raw_) sqlite3_close(raw_);
        DbCloseWorkspace();
    }
    // A file of rows rows of texts of different lengths.
    QString MakeFile(const QString& name, int rows) {
        const QString path = dir_.filePath(name);
        DbDatabase db = DbCreateDatabase(path);
        db.Execute(QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Latein MEMO)"));
        db.BeginTrans();
        for (int i = 1; i <= rows; ++i)
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"),
                       {DbValue(QString(50 + i * 37 % 900, QChar('a' + i % 26)))});
        db.CommitTrans();
        db.Close();
        return path;
    }
    // A connection of the engine's layer, as the open and the counting make it.
    sqlite3* OpenRaw(const QString& path) {
        if (raw_) sqlite3_close(raw_);
        raw_ = nullptr;
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &raw_, SQLITE_OPEN_READONLY, DbReadAheadVfs()),
                  SQLITE_OK);
        return raw_;
    }
    // Every row's number and text, and the check's verdict.
    static QStringList ReadAll(sqlite3* db) {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT Nr, Latein FROM Voc ORDER BY Nr", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::number(sqlite3_column_int64(st, 0)) + QLatin1Char(':') +
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
    QTemporaryDir dir_;
    sqlite3* raw_ = nullptr;
};

TEST_F(DbReadAheadTest, BlocksGiveTheSameRowsAsPagesWhateverTheFileSize) {
    // A file within one block, one whose last block is short, one of many blocks.
    for (const int rows : {3, 90, 1500}) {
        SCOPED_TRACE(rows);
        const QString path = MakeFile(QStringLiteral("F%1.vt2").arg(rows), rows);
        const QStringList pages = ReadAll(OpenRaw(path));
        ASSERT_EQ(pages.size(), rows + 1);
        EXPECT_EQ(pages.last(), "ok");
        sqlite3* db = OpenRaw(path);  // no page in its cache
        const long before = DbReadAhead::BlockReads();
        {
            DbReadAhead blocks(db);
            EXPECT_EQ(ReadAll(db), pages);
        }
        const long blockReads = DbReadAhead::BlockReads() - before;
        // Both passes read the file in blocks, far fewer than its pages.
        const qint64 pageCount = QFileInfo(path).size() / 4096;
        EXPECT_GE(blockReads, 1);
        EXPECT_LE(blockReads, 2 * (pageCount / 16 + 2) + 4) << pageCount;
    }
}

// A file written at once is read in far fewer calls in blocks than page by page. In a
// file grown by use (rows added in many commits, the pages of the table and of its
// index interleaved) a pass over the index (the count) or over every page (the check)
// reads scarcely more of the file in blocks than page by page.
TEST_F(DbReadAheadTest, BlocksAreReadOnlyWherePagesFollowEachOther) {
    const QString grown = dir_.filePath(QStringLiteral("Grown.vt2"));
    {
        DbDatabase db = DbCreateDatabase(grown);
        db.Execute(QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Latein MEMO, Art LONG)"));
        db.Execute(QStringLiteral("CREATE INDEX Art ON Voc (Art)"));
        for (int commit = 0; commit < 200; ++commit) {
            db.BeginTrans();
            for (int i = 0; i < 25; ++i)
                db.Execute(QStringLiteral("INSERT INTO Voc (Latein, Art) VALUES (?, ?)"),
                           {DbValue(QString(800, QChar('a' + i))), DbValue((commit * 25 + i) * 7 % 12)});
            db.CommitTrans();
        }
        db.Close();
    }
    const QString atOnce = MakeFile(QStringLiteral("AtOnce.vt2"), 1500);
    // Reads and bytes of one pass on a connection of its own, whose cache holds no page.
    auto measure = [&](const QString& path, const char* sql, bool inBlocks) {
        sqlite3* db = OpenRaw(path);
        const long calls = DbReadAhead::ReadCalls();
        const long long bytes = DbReadAhead::BytesRead();
        std::optional<DbReadAhead> blocks;
        if (inBlocks) blocks.emplace(db);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
        sqlite3_finalize(st);
        return std::make_pair(DbReadAhead::ReadCalls() - calls, DbReadAhead::BytesRead() - bytes);
    };
    for (const char* sql : {"SELECT count(*) FROM Voc", "PRAGMA quick_check"}) {
        SCOPED_TRACE(sql);
        const auto pages = measure(atOnce, sql, false), blocks = measure(atOnce, sql, true);
        EXPECT_LE(blocks.first * 4, pages.first);
        const auto grownPages = measure(grown, sql, false), grownBlocks = measure(grown, sql, true);
        EXPECT_LE(grownBlocks.second, grownPages.second * 3 / 2);
    }
}

// A caller's pass over a table with ScanRows reads the pages in blocks: every row
// comes, in far fewer read calls than the table has pages.
TEST_F(DbReadAheadTest, ScanRowsReadsTheTableInBlocks) {
    const QString path = MakeFile(QStringLiteral("Scan.vt2"), 1500);
    DbForgetAllWhole();  // the open checks the file in full; the scan then finds no page in the cache
    DbDatabase db = DbOpenDatabase(path, false, true);
    const long calls = DbReadAhead::ReadCalls();
    int rows = 0;
    qint64 lastNr = 0;
    db.ScanRows(QStringLiteral("SELECT Nr, Latein FROM Voc ORDER BY Nr"), {}, [&](const DbRowView& row) {
        ++rows;
        lastNr = row.Value(0).asInteger();
    });
    const long scanCalls = DbReadAhead::ReadCalls() - calls;
    db.Close();
    EXPECT_EQ(rows, 1500);
    EXPECT_EQ(lastNr, 1500);
    const qint64 pageCount = QFileInfo(path).size() / 4096;
    EXPECT_LE(scanCalls * 4, pageCount) << scanCalls << " calls for " << pageCount << " pages";
}

// Another program adds rows after one pass; the next pass, in blocks again, sees them.
// A second connection of the same thread that asks for blocks meanwhile reads page by
// page and gets its own file's rows.
TEST_F(DbReadAheadTest, ChangesBetweenPassesAndASecondFileAreReadAsTheyStand) {
    const QString path = MakeFile(QStringLiteral("A.vt2"), 400);
    const QString other = MakeFile(QStringLiteral("B.vt2"), 30);
    sqlite3* db = OpenRaw(path);
    DbReadAhead blocks(db);
    const QStringList before = ReadAll(db);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &writer), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(writer, "UPDATE Voc SET Latein = 'neu' WHERE Nr = 200; INSERT INTO Voc (Latein) VALUES ('x')",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(writer);
    const QStringList after = ReadAll(db);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[199], "200:neu");
    EXPECT_EQ(after[400], "401:x");
    EXPECT_EQ(after.last(), "ok");

    sqlite3* second = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(other).constData(), &second, SQLITE_OPEN_READONLY, DbReadAheadVfs()),
              SQLITE_OK);
    {
        DbReadAhead alsoBlocks(second);
        const QStringList rows = ReadAll(second);
        EXPECT_EQ(rows.size(), 31);
        EXPECT_EQ(ReadAll(db), after);
    }
    sqlite3_close(second);
}

// A damaged file that no run knows is refused by the open, its check read in blocks:
// scribbled pages in the middle, a cut at a page boundary, a zeroed last block.
TEST_F(DbReadAheadTest, DamagedFilesAreStillRefusedWhenReadInBlocks) {
    const QString good = MakeFile(QStringLiteral("Good.vt2"), 1500);
    const qint64 size = QFileInfo(good).size();
    const struct {
        const char* name;
        std::function<void(QFile&)> damage;
        bool readByTheCheck;  // else refused before the check reads the pages
    } cases[] = {
        {"scribbled",
         [&](QFile& f) {
             f.seek(size / 2 / 4096 * 4096 + 100);
             f.write(QByteArray(6000, '\xA5'));
         },
         true},
        {"cut", [&](QFile& f) { f.resize(size - 5 * 4096); }, false},
        {"zeroed end",
         [&](QFile& f) {
             f.seek(size - 64 * 1024);
             f.write(QByteArray(64 * 1024, '\0'));
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir_.filePath(QString::fromLatin1(c.name) + QStringLiteral(".vt2"));
        ASSERT_TRUE(QFile::copy(good, path));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            c.damage(f);
        }
        DbForgetAllWhole();
        const long before = DbReadAhead::BlockReads();
        const int error = ErrorOf([&] { DbOpenDatabase(path, false, true); });
        EXPECT_TRUE(error == errDbCorrupt || error == errDbNotADatabase) << error;
        EXPECT_FALSE(DbKnownWhole(path));
        if (c.readByTheCheck) {
            EXPECT_GT(DbReadAhead::BlockReads(), before);
        }
    }
}

}  // namespace
