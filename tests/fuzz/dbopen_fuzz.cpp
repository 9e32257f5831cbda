// Feeds broken and hostile vocabulary files to the database engine. The input is a
// file: either taken as it stands, or a small valid file of the engine with bytes
// changed and maybe cut short. The file is opened read-only and every table, index,
// query and property is read through the engine, and maybe written to. Besides
// crashes, memory faults and hangs it checks that a read-only open never changes the
// file nor leaves anything beside it, that every failure is a run-time error of the
// engine, that nothing stays open afterwards, and that a file the engine opened for
// writing and changed is still a file of the engine.
//
// The first input byte chooses the form:
//   bit 0   0: the rest is the whole file; 1: the rest patches the valid file
//   bit 1   with patches: the first three bytes of the rest give a length the file is
//           cut to (modulo its size + 1)
//   bit 2   the open is exclusive
//   bit 3   the file is also compacted into a new file, which is then read the same way
//   bit 4   the file is then opened for writing: a row is added to and changed and
//           deleted in every table, a property set; then it must open read-only again
// Patches are four bytes each: a three-byte offset (little-endian, modulo the size)
// and the new byte.
//
// Build as tests/fuzz/CMakeLists.txt says and run, for example,
//   build-fuzz/tests/fuzz/fuzz_dbopen -max_len=4096 -len_control=0 -timeout=10 -max_total_time=300 <work folder>
//   tests/fuzz/dbopen_corpus
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"
#include "platform/RunTimeError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* gDir = nullptr;
QByteArray gBase;

QString PathOf(const char* name) { return gDir->filePath(QString::fromLatin1(name)); }

void RemoveFile(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(suffix));
}

// A small file with every column kind, a counter, a key of two fields, secondary
// indexes, properties of the database and of a field, and a few rows.
QByteArray MakeBase() {
    const QString path = PathOf("base.vt2");
    {
        DbDatabase db = DbCreateDatabase(path);
        db.Execute(
            QStringLiteral("CREATE TABLE Voc ([Latein] MEMO, [Deutsch] MEMO, Filter BYTE, Sort LONG, "
                           "Edited DATETIME)"));
        DbFieldDef nr;
        nr.name = QStringLiteral("Nr");
        nr.type = dbLong;
        nr.autoIncrement = true;
        db.AppendField(QStringLiteral("Voc"), nr);
        db.CreateIndex(QStringLiteral("Voc"), DbIndexDef{QStringLiteral("Nr"), {QStringLiteral("Nr")}, true, true});
        db.CreateIndex(QStringLiteral("Voc"),
                       DbIndexDef{QStringLiteral("Sort"), {QStringLiteral("Sort")}, false, false});
        db.Execute(
            QStringLiteral("CREATE TABLE Style (Nr LONG CONSTRAINT Nr PRIMARY KEY, StyleName TEXT(32), "
                           "Size SINGLE, Bold BIT, Kind SHORT, Ratio DOUBLE)"));
        db.Execute(QStringLiteral("CREATE TABLE Pairs (A TEXT(4), B LONG, C MEMO, CONSTRAINT AB PRIMARY KEY (A, B))"));
        db.Execute(QStringLiteral("CREATE UNIQUE INDEX C ON Pairs (C)"));
        for (int i = 0; i < 6; ++i) {
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein, Deutsch, Filter, Sort, Edited) VALUES (?, ?, ?, ?, ?)"),
                       {DbValue(QStringLiteral("amare %1 äöü").arg(i)), DbValue(QString(300 + i * 200, QChar(0x3B1))),
                        DbValue(i), DbValue(100 - i), DbValue(45000.5 + i)});
            db.Execute(
                QStringLiteral("INSERT INTO Style (Nr, StyleName, Size, Bold, Kind, Ratio) VALUES (?, ?, ?, ?, ?, ?)"),
                {DbValue(i + 1), DbValue(QStringLiteral("Stil %1").arg(i)), DbValue(10.5), DbValue(i % 2 == 0),
                 DbValue(i), DbValue(0.25 * i)});
            db.Execute(QStringLiteral("INSERT INTO Pairs (A, B, C) VALUES (?, ?, ?)"),
                       {DbValue(QStringLiteral("a%1").arg(i)), DbValue(i), DbValue(QStringLiteral("c%1").arg(i))});
        }
        db.Execute(QStringLiteral("DELETE FROM Voc WHERE Sort = 97"));
        db.Properties().Create(QStringLiteral("nSty"), dbInteger, DbValue(6));
        db.Properties().Create(QStringLiteral("Opt_1"), dbMemo, DbValue(QString(900, QLatin1Char('o'))));
        db.FieldProperties(QStringLiteral("Voc"), QStringLiteral("Latein"))
            .Create(QStringLiteral("Caption"), dbMemo, DbValue("Latein"));
        db.Close();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) abort();
    return f.readAll();
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a recordset to its end (a bounded number of rows), every value of every row.
void ReadAll(DbRecordset& rs) {
    int rows = 0;
    while (!rs.Eof() && rows++ < 2000) {
        for (int i = 0; i < rs.FieldCount(); ++i) (void)rs.Value(i);
        rs.MoveNext();
    }
    (void)rs.RecordCount();
}

// Each step on its own: a failing table or property does not keep the rest unread.
template <typename F>
void Try(F&& f) {
    try {
        f();
    } catch (const RunTimeError&) {
    }
}

void ReadDatabase(DbDatabase& db) {
    QStringList tables;
    Try([&] { tables = db.TableNames(); });
    for (const QString& table : tables) {
        Try([&] { (void)db.TableExists(table); });
        DbTableDef def;
        Try([&] { def = db.TableDef(table); });
        Try([&] {
            DbRecordset rs = db.OpenTable(table);
            ReadAll(rs);
            if (rs.RecordCount() > 0) {
                rs.MoveLast();
                rs.MovePrevious();
            }
        });
        for (const DbIndexDef& ix : def.indexes) {
            Try([&] {
                DbRecordset rs = db.OpenTable(table);
                rs.SetIndex(ix.name);
                DbValue first;
                if (!rs.Eof()) first = rs.Value(ix.fields.front());
                ReadAll(rs);
                rs.Seek(QStringLiteral("="), first);
                rs.Seek(QStringLiteral(">="), first);
            });
        }
        Try([&] {
            DbRecordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(DbQuoteName(table)));
            ReadAll(rs);
            if (!rs.Bof()) rs.MoveLast();
        });
        for (const DbFieldDef& f : def.fields) {
            Try([&] {
                DbProperties p = db.FieldProperties(table, f.name);
                for (const QString& name : p.Names()) {
                    (void)p.Value(name);
                    (void)p.Type(name);
                }
            });
        }
    }
    Try([&] {
        DbProperties p = db.Properties();
        for (const QString& name : p.Names()) {
            (void)p.Value(name);
            (void)p.Type(name);
            (void)p.Exists(name);
        }
        (void)p.Exists(QStringLiteral("nSty"));
    });
}

// Opens the file for writing and changes every table a little.
void OpenAndWrite(const QString& path) {
    bool opened = false;
    Try([&] {
        DbDatabase db = DbOpenDatabase(path, true, false);
        opened = true;
        for (const QString& table : db.TableNames()) {
            Try([&] {
                DbRecordset rs = db.OpenTable(table);
                rs.AddNew();
                for (int i = 0; i < rs.FieldCount(); ++i)
                    Try([&] { rs.SetValue(i, DbValue(QStringLiteral("7")), DbFit::Cut); });
                rs.Update();
                rs.MoveFirst();
                rs.Edit();
                for (int i = 0; i < rs.FieldCount(); ++i) Try([&] { rs.SetValue(i, DbValue(i)); });
                rs.Update();
                rs.MoveLast();
                rs.Delete();
            });
        }
        Try([&] {
            DbProperties p = db.Properties();
            for (const QString& name : p.Names()) p.SetValue(name, DbValue(QStringLiteral("1")));
            p.Create(QStringLiteral("Neu"), dbMemo, DbValue(QStringLiteral("x")));
        });
        db.Close();
    });
    if (!opened) return;
    int error = 0;
    try {
        DbOpenDatabase(path, false, true).Close();
    } catch (const RunTimeError& e) {
        error = e.number();
    }
    if (error == errDbNotADatabase) {
        fprintf(stderr, "a file the engine wrote is no file of the engine\n");
        abort();
    }
}

// Opens the file read-only and reads it; the file must stay as it was.
void OpenAndRead(const QString& path, bool exclusive) {
    const QByteArray before = ReadFile(path);
    Try([&] {
        DbDatabase db = DbOpenDatabase(path, exclusive, true);
        ReadDatabase(db);
        db.Close();
    });
    if (DbOpenDatabaseCount() != 0) {
        fprintf(stderr, "a database stayed open\n");
        abort();
    }
    if (ReadFile(path) != before) {
        fprintf(stderr, "a read-only open changed the file\n");
        abort();
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (QFile::exists(path + QLatin1String(suffix))) {
            fprintf(stderr, "a read-only open left %s beside the file\n", suffix);
            abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gDir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/dbopen_fuzz-XXXXXX"));
    if (!gDir->isValid()) abort();
    atexit([] { delete gDir; });
    gBase = MakeBase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    ++data, --size;
    QByteArray file;
    if (mode & 1) {
        file = gBase;
        if ((mode & 2) && size >= 3) {
            const uint32_t cut = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16;
            file.truncate(qsizetype(cut % uint32_t(file.size() + 1)));
            data += 3, size -= 3;
        }
        for (; size >= 4 && !file.isEmpty(); data += 4, size -= 4) {
            const uint32_t at = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16;
            file[qsizetype(at % uint32_t(file.size()))] = char(data[3]);
        }
    } else {
        file = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }

    const QString path = PathOf("input.vt2"), copy = PathOf("copy.vt2");
    RemoveFile(path);
    RemoveFile(copy);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size()) abort();
    }
    OpenAndRead(path, (mode & 4) != 0);
    if (mode & 8) {
        const QByteArray before = ReadFile(path);
        Try([&] { DbCompactDatabase(path, copy); });
        if (ReadFile(path) != before) {
            fprintf(stderr, "compaction changed its source\n");
            abort();
        }
        if (QFile::exists(copy)) OpenAndRead(copy, false);
    }
    if (mode & 16) OpenAndWrite(path);
    DbCloseWorkspace();
    return 0;
}
