// Vocabulary files come from outside: files of the engine that were changed by hand or
// by another program, cut short, locked or lying in a folder without write access. Each
// is refused at the open with the engine's error number or read without harm; a
// read-only open never changes the file.
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Runs statements on the file through a plain SQLite connection that may also change
// the table of tables, as a hand edit does.
void RawEdit(const QString& path, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    char* error = nullptr;
    const int rc = sqlite3_exec(
        raw, (QByteArray("PRAGMA writable_schema = ON; PRAGMA ignore_check_constraints = ON; ") + sql).constData(),
        nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(raw);
}

// Reads every table, index order and property of the database; only the engine's
// run-time errors may come out.
void ReadEverything(DbDatabase& db) {
    auto guarded = [](const std::function<void()>& f) { ErrorOf(f); };
    for (const QString& table : db.TableNames()) {
        guarded([&] {
            const DbTableDef def = db.TableDef(table);
            DbRecordset rs = db.OpenTable(table);
            for (; !rs.Eof(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i) (void)rs.Value(i);
            for (const DbIndexDef& ix : def.indexes) {
                rs.SetIndex(ix.name);
                for (; !rs.Eof(); rs.MoveNext())
                    for (int i = 0; i < rs.FieldCount(); ++i) (void)rs.Value(i);
            }
            for (const DbFieldDef& f : def.fields) {
                DbProperties p = db.FieldProperties(table, f.name);
                for (const QString& name : p.Names()) (void)p.Value(name);
            }
        });
    }
    guarded([&] {
        DbProperties p = db.Properties();
        for (const QString& name : p.Names()) (void)p.Value(name), (void)p.Type(name);
    });
}

class DbHostileFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override {
        DbCloseWorkspace();
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // A file as the program makes them: a vocabulary table with a counter and a
    // secondary index, a style table with Text fields, properties and a few rows.
    QString MakeFile(const QString& name = QStringLiteral("Test.vt2")) {
        const QString path = Path(name);
        DbDatabase db = DbCreateDatabase(path);
        db.Execute(QStringLiteral("CREATE TABLE Voc ([Latein] MEMO, [Deutsch] MEMO, Filter BYTE, Sort LONG)"));
        DbFieldDef nr;
        nr.name = QStringLiteral("Nr");
        nr.type = dbLong;
        nr.autoIncrement = true;
        db.AppendField(QStringLiteral("Voc"), nr);
        db.CreateIndex(QStringLiteral("Voc"), DbIndexDef{QStringLiteral("Nr"), {QStringLiteral("Nr")}, true, true});
        db.CreateIndex(QStringLiteral("Voc"),
                       DbIndexDef{QStringLiteral("Sort"), {QStringLiteral("Sort")}, false, false});
        db.Execute(
            QStringLiteral("CREATE TABLE Style (Nr LONG CONSTRAINT Nr PRIMARY KEY, StyleName TEXT(8), "
                           "Size SINGLE)"));
        for (int i = 1; i <= 40; ++i) {
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein, Deutsch, Filter, Sort) VALUES (?, ?, ?, ?)"),
                       {DbValue(QStringLiteral("amare %1").arg(i)), DbValue(QString(200, QChar(0xE4))), DbValue(i % 7),
                        DbValue(i)});
            db.Execute(QStringLiteral("INSERT INTO Style (Nr, StyleName, Size) VALUES (?, ?, ?)"),
                       {DbValue(i), DbValue(QStringLiteral("Stil%1").arg(i)), DbValue(10.5)});
        }
        db.Properties().Create(QStringLiteral("nSty"), dbInteger, DbValue(40));
        db.FieldProperties(QStringLiteral("Voc"), QStringLiteral("Latein"))
            .Create(QStringLiteral("Caption"), dbMemo, DbValue("Latein"));
        db.Close();
        return path;
    }

    // What a hostile program plants as a companion of a file (its journal, log or the
    // log's index): each must be refused without changing it or what it points to.
    enum PlantKind { Pipe, LinkToFile, DanglingLink, LinkToDevice, Folder };
    struct PlantCase {
        PlantKind kind;
        const char* name;
    };
    static constexpr PlantCase kPlantKinds[] = {{Pipe, "pipe"},
                                                {LinkToFile, "link to a file"},
                                                {DanglingLink, "dangling link"},
                                                {LinkToDevice, "link to a device"},
                                                {Folder, "folder"}};
    // The outside file a planted link points to.
    QString Elsewhere() const { return Path(QStringLiteral("elsewhere.dat")); }
    const QByteArray kElsewhereBytes = QByteArray(8192, 'x');

    struct stat Plant(PlantKind kind, const QString& companion) {
        switch (kind) {
            case Pipe: EXPECT_TRUE(MakePipe(companion)); break;
            case LinkToFile: EXPECT_TRUE(QFile::link(Elsewhere(), companion)); break;
            case DanglingLink: EXPECT_TRUE(QFile::link(Path("missing/log"), companion)); break;
            case LinkToDevice: EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), companion)); break;
            case Folder: EXPECT_TRUE(QDir().mkdir(companion)); break;
        }
        struct stat planted {};
        EXPECT_EQ(::lstat(QFile::encodeName(companion).constData(), &planted), 0);
        return planted;
    }
    // The planted thing and what a link points to are as they were; then it goes.
    void ExpectUntouchedAndRemove(PlantKind kind, const QString& companion, const struct stat& planted) {
        EXPECT_EQ(ReadBytes(Elsewhere()), kElsewhereBytes);
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(companion).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, planted.st_mode);
        EXPECT_EQ(after.st_ino, planted.st_ino);
        EXPECT_FALSE(QFileInfo::exists(Path("missing")));
        ASSERT_TRUE(kind == Folder ? QDir().rmdir(companion) : QFile::remove(companion));
    }
    QTemporaryDir dir_;
};

// Files of the engine changed outside it are no files of the engine any more: they are
// refused at every open, read-only ones included, and stay as they were.
TEST_F(DbHostileFile, FilesChangedByHandAreRefusedAtTheOpen) {
    struct Case {
        const char* what;
        const char* sql;
        int expected;
    };
    const Case cases[] = {
        {"marks removed", "PRAGMA application_id = 0", errDbNotADatabase},
        {"later layout", "PRAGMA user_version = 2", errDbNotADatabase},
        {"properties table removed", "DROP TABLE _Properties", errDbNotADatabase},
        {"properties table without its value",
         "UPDATE sqlite_master SET sql = replace(sql, '\"Value\", ', '') WHERE name = '_Properties'",
         errDbNotADatabase},
        {"size check removed",
         "UPDATE sqlite_master SET sql = replace(sql, 'CONSTRAINT \"StyleName:Size\" CHECK (length(\"StyleName\") <= "
         "8)',"
         " '') WHERE name = 'Style'",
         errDbNotADatabase},
        {"size check widened", "UPDATE sqlite_master SET sql = replace(sql, '<= 8)', '<= 80)') WHERE name = 'Style'",
         errDbNotADatabase},
        {"column of a kind the engine does not know",
         "UPDATE sqlite_master SET sql = replace(sql, '\"Size\" SINGLE', '\"Size\" BLOB') WHERE name = 'Style'",
         errDbNotADatabase},
        {"text order removed", "UPDATE sqlite_master SET sql = replace(sql, 'COLLATE GENERAL', '') WHERE name = 'Voc'",
         errDbNotADatabase},
        {"table of another program", "CREATE TABLE Other (a, b)", errDbNotADatabase},
        {"index on an expression", "CREATE INDEX \"Voc.Lower\" ON Voc (lower(Latein))", errDbNotADatabase},
        {"index of another form", "CREATE INDEX \"Voc.Part\" ON Voc (Sort) WHERE Sort > 3", errDbNotADatabase},
        {"trigger", "CREATE TRIGGER t AFTER INSERT ON Voc BEGIN DELETE FROM Style; END", errDbNotADatabase},
        {"view", "CREATE VIEW v AS SELECT * FROM Voc", errDbNotADatabase},
        {"table without a name", "UPDATE sqlite_master SET name = NULL WHERE name = 'Style'", errDbCorrupt},
        {"table named by a number", "UPDATE sqlite_master SET name = 5 WHERE name = 'Style'", errDbCorrupt},
        {"statistics of the query planner", "ANALYZE", errDbNotADatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = MakeFile();
        RawEdit(path, c.sql);
        const QByteArray before = ReadBytes(path);
        for (const bool readOnly : {true, false}) {
            QString detail;
            EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path, false, readOnly); }, &detail), c.expected);
            EXPECT_FALSE(detail.isEmpty());
        }
        EXPECT_EQ(DbOpenDatabaseCount(), 0);
        EXPECT_EQ(ReadBytes(path), before);
        QFile::remove(path);
    }
}

// Values that the engine never writes (a text in a Long field, bytes in a Memo field, a
// number beyond the kind) are read in the field's kind or as Null, never as something
// that makes a caller fail.
TEST_F(DbHostileFile, ValuesOfTheWrongKindReadInTheFieldsKind) {
    const QString path = MakeFile();
    RawEdit(path,
            "UPDATE Voc SET Sort = 'abc', Latein = x'616d6172ff', Filter = 1e300 WHERE Nr = 1;"
            "UPDATE Voc SET Sort = 2.5e12, Latein = 42, Filter = -3 WHERE Nr = 2;"
            "UPDATE Style SET Size = 'groß', StyleName = 'much longer than eight' WHERE Nr = 1;"
            "UPDATE _Properties SET Value = x'00ff', Type = 'Memo' WHERE Name = 'nSty';"
            "UPDATE _Properties SET Name = x'4361' WHERE Name = 'Caption';"
            // A column given another kind of the engine is a table of the engine again.
            "UPDATE sqlite_master SET sql = replace(sql, '\"Size\" SINGLE', '\"Size\" LONG') WHERE name = 'Style'");
    DbDatabase db = DbOpenDatabase(path, false, true);
    DbRecordset voc = db.OpenTable(QStringLiteral("Voc"));
    EXPECT_EQ(voc.Value(QStringLiteral("Latein")), DbValue(QStringLiteral("amar\uFFFD")));
    EXPECT_TRUE(voc.Value(QStringLiteral("Sort")).isNull());
    EXPECT_TRUE(voc.Value(QStringLiteral("Filter")).isNull());
    voc.MoveNext();
    EXPECT_EQ(voc.Value(QStringLiteral("Latein")), DbValue("42"));
    EXPECT_TRUE(voc.Value(QStringLiteral("Sort")).isNull());    // beyond a Long
    EXPECT_TRUE(voc.Value(QStringLiteral("Filter")).isNull());  // beyond a Byte
    DbRecordset style = db.OpenTable(QStringLiteral("Style"));
    EXPECT_TRUE(style.Value(QStringLiteral("Size")).isNull());
    EXPECT_EQ(style.Value(QStringLiteral("StyleName")), DbValue("much longer than eight"));
    style.MoveNext();
    EXPECT_EQ(style.Value(QStringLiteral("Size")), DbValue(10));  // 10.5 as a Long
    ReadEverything(db);
    EXPECT_EQ(db.Properties().Names(), QStringList{QStringLiteral("nSty")});
    EXPECT_EQ(db.FieldProperties(QStringLiteral("Voc"), QStringLiteral("Latein")).Names(),
              QStringList{QStringLiteral("Ca")});
}

// A counter that a changed file set to the end of the Long range, or to no number at
// all, gives no new entry number: a new row is refused instead of numbered past it.
TEST_F(DbHostileFile, CounterAtItsEndRefusesNewRows) {
    const QString path = MakeFile();
    for (const char* seq : {"2147483647", "'x'"}) {
        SCOPED_TRACE(seq);
        RawEdit(path, (QByteArray("UPDATE sqlite_sequence SET seq = ") + seq + " WHERE name = 'Voc'").constData());
        DbDatabase db = DbOpenDatabase(path, true, false);
        DbRecordset rs = db.OpenTable(QStringLiteral("Voc"));
        EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), errDbNumericOverflow);
        EXPECT_EQ(rs.RecordCount(), 40);
        db.Close();
    }
}

// A file cut short anywhere is refused at the open or fails where it is read, with the
// engine's errors; it is never changed.
TEST_F(DbHostileFile, TruncatedFilesFailWithTheEnginesErrors) {
    const QByteArray whole = ReadBytes(MakeFile(QStringLiteral("whole.vt2")));
    ASSERT_GT(whole.size(), 8 * 4096);
    const QString path = Path(QStringLiteral("cut.vt2"));
    for (qsizetype size = 0; size < whole.size(); size += 1531) {
        SCOPED_TRACE(size);
        WriteBytes(path, whole.left(size));
        const int error = ErrorOf([&] {
            DbDatabase db = DbOpenDatabase(path, false, true);
            ReadEverything(db);
        });
        EXPECT_TRUE(error == 0 || error == errDbNotADatabase || error == errDbCorrupt) << error;
        EXPECT_EQ(ReadBytes(path), whole.left(size));
        EXPECT_EQ(DbOpenDatabaseCount(), 0);
    }
}

// The inner page of the entry table made to point at one and the same page throughout:
// every walk over the table would read that page again and again (with a few more
// levels, for longer than anyone waits). The open refuses it.
TEST_F(DbHostileFile, PageReachedTwiceIsRefusedAtTheOpen) {
    const QString path = MakeFile();
    ASSERT_TRUE(PointInnerPageAtOneChild(path, QStringLiteral("Voc")));
    const QByteArray bytes = ReadBytes(path);
    for (const bool readOnly : {true, false})
        EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path, false, readOnly); }), errDbCorrupt);
    EXPECT_EQ(ReadBytes(path), bytes);
}

// The header of the file claims far more pages than it has.
TEST_F(DbHostileFile, HugeDeclaredPageCountIsRefused) {
    const QString path = MakeFile();
    QByteArray bytes = ReadBytes(path);
    for (const int at : {24, 92}) bytes.replace(at, 4, QByteArray("\x00\x00\x00\x07", 4));  // header valid for it
    bytes.replace(28, 4, QByteArray("\x7f\xff\xff\xff", 4));
    WriteBytes(path, bytes);
    for (const bool readOnly : {true, false})
        EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path, false, readOnly); }), errDbCorrupt);
    EXPECT_EQ(ReadBytes(path), bytes);
}

// The check of a file's structure has a bound of steps for its size, which a file
// changed in place while it is checked can lead it past, round and round its pages.
// Here a file of the engine's marks whose every row runs a thousand checks (which an
// open for writing evaluates) needs far more steps than any file of the engine's
// form: the check is stopped at its bound, the file refused as damaged and left as
// it was.
TEST_F(DbHostileFile, CheckPastItsBoundOfStepsRefusesTheFile) {
    const QString path = Path("checks.vt2");
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        QByteArray table = "CREATE TABLE T (a INTEGER";
        for (int i = 1; i <= 1000; ++i) table += ", CHECK (a <> -" + QByteArray::number(i) + ")";
        table += ")";
        const QByteArray sql = "PRAGMA application_id = 1448358448; PRAGMA user_version = 1; " + table +
                               "; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                               "INSERT INTO T SELECT i FROM n;";
        EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    const QByteArray bytes = ReadBytes(path);
    for (const bool exclusive : {false, true}) {
        QString detail;
        EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path, exclusive, false); }, &detail), errDbCorrupt) << exclusive;
        EXPECT_TRUE(detail.contains(QLatin1String("checked"))) << detail.toStdString();
    }
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(DbOpenDatabaseCount(), 0);
}

// A file damaged in place by another program after the check of its open passed:
// inner pages of the entry table are made into a chain whose pages lead both ways to
// the next, so that a walk over the table reads its last leaf some million times (with
// more levels, for longer than anyone waits). Every full read of the table stops at
// the bound of steps for the file's size and refuses the file as damaged; a short
// statement on the same open file still runs.
TEST_F(DbHostileFile, FullReadOfAFileDamagedAfterTheOpenStopsAtItsBound) {
    constexpr int kChainLevels = 16;
    const QString path = MakeFile();
    {
        DbDatabase db = DbOpenDatabase(path, true, false);
        for (int i = 41; i <= 240; ++i)
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein, Deutsch, Filter, Sort) VALUES (?, ?, ?, ?)"),
                       {DbValue(QStringLiteral("amare %1").arg(i)), DbValue(QString(200, QChar(0xE4))), DbValue(i % 7),
                        DbValue(i)});
        db.Close();
    }
    const struct {
        const char* sql;
    } kFullReads[] = {{"SELECT Count(*) FROM Voc WHERE Filter >= 0"}, {"SELECT Nr FROM Voc WHERE Latein = 'nemo'"}};
    DbDatabase db = DbOpenDatabase(path, false, true);
    ASSERT_TRUE(ChainInnerPages(path, QStringLiteral("Voc"), kChainLevels));
    for (const auto& c : kFullReads) {
        QString detail;
        EXPECT_EQ(ErrorOf(
                      [&] {
                          DbRecordset rs = db.OpenRecordset(QString::fromLatin1(c.sql));
                          for (; !rs.Eof(); rs.MoveNext()) (void)rs.Value(0);
                      },
                      &detail),
                  errDbCorrupt)
            << c.sql;
        EXPECT_TRUE(detail.contains(QLatin1String("damaged"))) << detail.toStdString();
    }
    DbRecordset style = db.OpenRecordset(QStringLiteral("SELECT StyleName FROM Style WHERE Nr = 3"));
    ASSERT_FALSE(style.Eof());
    EXPECT_EQ(style.Value(0).asText(), QStringLiteral("Stil3"));
}

TEST_F(DbHostileFile, EmptyFilesFoldersAndOtherKindsOfFile) {
    WriteBytes(Path("empty.vt2"), QByteArray());
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.vt2")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.vt2")).constData(), 0644), 0);
    const struct {
        const char* name;
        int expected;
    } cases[] = {{"empty.vt2", errDbNotADatabase}, {"folder.vt2", errDbCannotOpen}, {"pipe.vt2", errDbCannotOpen}};
    for (const auto& c : cases) {
        for (const bool readOnly : {true, false})
            EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(Path(c.name), false, readOnly); }), c.expected) << c.name;
    }
    EXPECT_EQ(QFileInfo(Path("empty.vt2")).size(), 0);
}

// SQLite opens the journal, the log and the log's index beside the file by name: a pipe
// there would hold the open up, a link or a device would be read as the journal of an
// unfinished change or written through (a dangling link as the log would be made the
// log while the file's header is switched to it). Each is refused with the number of a
// file that cannot be opened, naming it, before anything is opened, for every kind of
// open; the file and what stands beside it stay as they were.
TEST_F(DbHostileFile, CompanionsThatAreNoPlainFilesAreRefusedBeforeTheOpen) {
    const QString path = MakeFile();
    const QByteArray before = ReadBytes(path);
    WriteBytes(Elsewhere(), kElsewhereBytes);
    const struct { bool exclusive, readOnly; } opens[] = {{false, true}, {true, true}, {true, false}};
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
        const QString companion = path + QLatin1String(ending);
        for (const auto& k : kPlantKinds) {
            SCOPED_TRACE(std::string(ending) + ", " + k.name);
            struct stat planted {};
            ASSERT_NO_FATAL_FAILURE(planted = Plant(k.kind, companion));
            for (const auto& o : opens) {
                int error = 0;
                QString detail;
                EXPECT_TRUE(FinishesWithoutWaitingOn(
                    k.kind == Pipe ? companion : Path("no pipe"),
                    [&] { error = ErrorOf([&] { DbOpenDatabase(path, o.exclusive, o.readOnly); }, &detail); }))
                    << "read-only " << o.readOnly;
                EXPECT_EQ(error, errDbCannotOpen) << "read-only " << o.readOnly;
                EXPECT_TRUE(detail.endsWith(companion)) << detail.toStdString();
            }
            EXPECT_EQ(ReadBytes(path), before);
            ASSERT_NO_FATAL_FAILURE(ExpectUntouchedAndRemove(k.kind, companion, planted));
        }
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              (QStringList{QStringLiteral("Test.vt2"), QStringLiteral("elsewhere.dat")}));
    // With the companions gone the file opens again, for writing too.
    DbDatabase db = DbOpenDatabase(path, true, false);
    EXPECT_EQ(db.OpenTable(QStringLiteral("Voc")).RecordCount(), 40);
    db.Close();
}

// The same things planted beside a file after it was opened, as shared opens (a file
// shown from the main window) let happen: SQLite looks for the journal and the log at
// each read and opens them by name. The next read fails at once with the failure of
// the open, naming what stands there; the file and what stands beside it stay as they
// were, and once it is gone the same open reads again. The log's index is planted
// beside a log (a header of zeros, as a log begun holds), which makes SQLite open it.
TEST_F(DbHostileFile, CompanionsPlantedAfterTheOpenAreRefusedAtTheNextRead) {
    const QString path = MakeFile();
    const QByteArray before = ReadBytes(path);
    WriteBytes(Elsewhere(), kElsewhereBytes);
    const QString log = path + QStringLiteral("-wal");
    for (const bool readOnly : {true, false}) {
        DbDatabase db = DbOpenDatabase(path, false, readOnly);
        const auto readSome = [&] {
            DbRecordset rs = db.OpenRecordset(QStringLiteral("SELECT Latein FROM Voc WHERE Sort = 7"));
            return rs.Value(0).asText();
        };
        ASSERT_EQ(readSome(), QStringLiteral("amare 7"));
        for (const char* ending : {"-journal", "-wal", "-shm"}) {
            const QString companion = path + QLatin1String(ending);
            const bool besideLog = companion.endsWith(QLatin1String("-shm"));
            for (const auto& k : kPlantKinds) {
                SCOPED_TRACE(std::string(ending) + ", " + k.name + (readOnly ? ", read-only" : ", writable"));
                if (besideLog) WriteBytes(log, QByteArray(32, '\0'));
                struct stat planted {};
                ASSERT_NO_FATAL_FAILURE(planted = Plant(k.kind, companion));
                int error = 0;
                QString detail;
                EXPECT_TRUE(FinishesWithoutWaitingOn(k.kind == Pipe ? companion : Path("no pipe"),
                                                     [&] { error = ErrorOf([&] { readSome(); }, &detail); }));
                EXPECT_EQ(error, errDbCannotOpen);
                EXPECT_TRUE(detail.endsWith(companion)) << detail.toStdString();
                EXPECT_EQ(ReadBytes(path), before);
                ASSERT_NO_FATAL_FAILURE(ExpectUntouchedAndRemove(k.kind, companion, planted));
                if (besideLog) {
                    ASSERT_TRUE(QFile::remove(log));
                }
                EXPECT_EQ(readSome(), QStringLiteral("amare 7"));
            }
        }
        db.Close();
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              (QStringList{QStringLiteral("Test.vt2"), QStringLiteral("elsewhere.dat")}));
}

// Files made before compare "" in the refusal of empty texts in the program's text
// order. They keep opening as they did and keep their form when a field is added.
TEST_F(DbHostileFile, FilesWhoseEmptyTextCheckUsesTheTextOrderKeepOpening) {
    const QString path = MakeFile();
    auto textField = [](const char* name) {
        DbFieldDef f;
        f.name = QString::fromLatin1(name);
        f.size = 20;  // refuses "" as a field made through a definition does
        return f;
    };
    {
        DbDatabase db = DbOpenDatabase(path, true, false);
        db.AppendField(QStringLiteral("Style"), textField("Label"));
        db.Close();
    }
    // The form files made before have.
    RawEdit(path, "UPDATE sqlite_master SET sql = replace(sql, ' COLLATE BINARY)', ')') WHERE type = 'table'");
    {
        DbDatabase db = DbOpenDatabase(path, true, false);
        db.AppendField(QStringLiteral("Style"), textField("Note"));
        for (const char* field : {"Label", "Note"})
            EXPECT_EQ(
                ErrorOf([&] { db.Execute(QStringLiteral("INSERT INTO Style (Nr, %1) VALUES (99, '')").arg(field)); }),
                errDbZeroLength)
                << field;
        db.Close();
    }
    for (const bool readOnly : {true, false}) {
        DbDatabase db = DbOpenDatabase(path, true, readOnly);
        EXPECT_EQ(db.OpenTable(QStringLiteral("Style")).RecordCount(), 40);
        db.Close();
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT sql FROM sqlite_master WHERE name = 'Style'", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(raw);
    EXPECT_TRUE(sql.contains(QLatin1String("CHECK (\"Label\" <> '')"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QLatin1String("CHECK (\"Note\" <> '' COLLATE BINARY)"))) << sql.toStdString();
}

// Another program holds the file with SQLite's own locks.
TEST_F(DbHostileFile, FileLockedByAnotherProgramIsInUse) {
    const QString path = MakeFile();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const bool readOnly : {true, false})
        EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path, true, readOnly); }), errDbFileInUse);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    DbOpenDatabase(path, true, false).Close();
}

// A file that a writer left in write-ahead-log mode without its log opens read-only as
// it stands: nothing is made beside it, and later opens find it unchanged.
TEST_F(DbHostileFile, FileInLogModeWithoutItsLogOpensReadOnlyAsItStands) {
    const QString path = MakeFile();
    QByteArray bytes = ReadBytes(path);
    bytes[18] = bytes[19] = 2;
    WriteBytes(path, bytes);
    for (const bool exclusive : {false, true, false}) {
        DbDatabase db = DbOpenDatabase(path, exclusive, true);
        EXPECT_EQ(db.OpenTable(QStringLiteral("Voc")).RecordCount(), 40);
        db.Close();
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Test.vt2")});
        EXPECT_EQ(ReadBytes(path), bytes);
    }
    // A writer leaves it one file in the usual mode.
    DbOpenDatabase(path, true, false).Close();
    EXPECT_EQ(ReadBytes(path).at(18), 1);
}

// In a folder without write access a file opens read-only as it stands and leaves
// nothing beside it; writing is refused. A file that a writer left in its log mode
// opens read-only there too; one whose writer died with its log unfinished cannot be
// taken back there and is refused as lacking the permission.
TEST_F(DbHostileFile, FolderWithoutWriteAccess) {
    if (::geteuid() == 0) GTEST_SKIP() << "a privileged user writes everywhere";
    const QString path = MakeFile();
    const QString logMode = MakeFile(QStringLiteral("LogMode.vt2"));
    QByteArray bytes = ReadBytes(logMode);
    bytes[18] = bytes[19] = 2;  // the header of a file in write-ahead-log mode
    WriteBytes(logMode, bytes);
    const QString crashed = MakeFile(QStringLiteral("Crashed.vt2"));
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        DbDatabase db = DbOpenDatabase(crashed, true, false);
        db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = 1"));
        _exit(0);  // no close: the log stays beside the file
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const QStringList files = QDir(dir_.path()).entryList(QDir::Files);
    ASSERT_TRUE(files.contains(QStringLiteral("Crashed.vt2-wal")));
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0555), 0);
    const QByteArray crashedBytes = ReadBytes(crashed);
    for (const bool exclusive : {false, true})
        EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(crashed, exclusive, true); }), errDbExclusiveLocked);
    EXPECT_EQ(ReadBytes(crashed), crashedBytes);
    for (const QString& p : {path, logMode}) {
        SCOPED_TRACE(p.toStdString());
        const QByteArray before = ReadBytes(p);
        EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(p, true, false); }), errDbExclusiveLocked);
        for (const bool exclusive : {false, true}) {
            DbDatabase db = DbOpenDatabase(p, exclusive, true);
            EXPECT_EQ(db.OpenTable(QStringLiteral("Voc")).RecordCount(), 40);
            db.Close();
        }
        EXPECT_EQ(ReadBytes(p), before);
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), files);
}

}  // namespace
