// Exporting all entries of a vocabulary file with RunExport (twin search, the
// category created or matched and its rows transferred, the entries copied, the
// source open again at the end) beside the plainest way to do the same work on a
// bare SQLite connection: ATTACH the source, the category, a key join that leaves
// out twins and INSERT ... SELECT, in one transaction. Two targets: an empty file,
// and a file of as many entries that holds the category and half of the entries
// (the other half are twins). Both start from a copy of the same target file; the
// two are timed in turns and the median ratio is printed for 10,000, 50,000 and
// 100,000 entries. --entries=10000 measures fewer sizes; --only=empty or
// --only=existing measures one of the two targets.
#include "VocBenchFile.h"
#include "core/hooks/MainState.h"

#include "files/ExportRun.h"
#include "render/styles/Styles.h"
#include "files/NewVocFile.h"
#include "platform/db/DbCollation.h"
#include "vocdb/LoadFile.h"

#include "RatioReporter.h"
#include "core/settings/Session.h"
#include "vocdb/SelectionGlobals.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>

#include <QApplication>

namespace {

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) bench::Fail(error ? error : sql);
}

void FreshTarget(const QString& empty, const QString& target) {
    QFile::remove(target);
    if (!QFile::copy(empty, target)) bench::Fail("the target cannot be copied");
}

// The program's export into a copy of start (empty, or holding entries); expected
// is the number of entries it must write.
int RunProgram(const bench::File& f, const QString& start, int expected) {
    FreshTarget(start, f.folder + "Ziel.vt2");
    // The source is the open file, as the export window finds it and leaves it.
    if (CurrentVocFile().File.Name.isEmpty()) bench::OpenAsTheUserDoes(f);
    ExportEngine engine(CurrentSelection(), CurrentVocFile());
    engine.Choices.WithResults = false;
    engine.Choices.StyleChoice = 1;
    const ExportRunResult r =
        RunExport(CurrentVocFile(), CurrentSession(), engine, ProgramStyles(), CurrentMainState(), {ExportTarget{f.folder, "Ziel", "Latein", false, false}}, true, {});
    if (r.Exported != 1 || engine.Written() != expected) bench::Fail("the export did not write every entry");
    return engine.Written();
}

// A fresh copy of the file given as the target "Ziel.vt2", opened by the engine
// alone with the source attached as "s".
sqlite3* OpenFreshTarget(const bench::File& f, const QString& from) {
    const QString target = f.folder + "Ziel.vt2";
    FreshTarget(from, target);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(target).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        bench::Fail("open");
    DbRegisterCollation(db);
    const QByteArray attach = "ATTACH DATABASE '" + QFile::encodeName(f.path) + "' AS s";
    Exec(db, attach.constData());
    return db;
}

int RunBaseline(const bench::File& f, const QString& empty) {
    sqlite3* db = OpenFreshTarget(f, empty);
    Exec(db, "BEGIN");
    Exec(db, "CREATE TABLE Wortart (Nr INTEGER PRIMARY KEY, Wortart TEXT)");
    Exec(db, "ALTER TABLE Voc ADD COLUMN Wortart_Nr INTEGER");
    Exec(db, "INSERT INTO Wortart (Nr, Wortart) SELECT Nr, Wortart FROM s.Wortart ORDER BY Nr");
    Exec(db,
         "INSERT INTO Voc (Latein, Deutsch, Filter, Edited, Wortart_Nr) SELECT v.Latein, v.Deutsch, v.Filter, "
         "v.Edited, v.Wortart_Nr FROM s.Voc v WHERE NOT EXISTS (SELECT 1 FROM main.Voc t WHERE t.Latein = v.Latein "
         "AND t.Deutsch = v.Deutsch) ORDER BY v.Nr");
    const int written = sqlite3_changes(db);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    return written;
}

// The same into a copy of an existing file of the same size that already holds the
// category and half of the entries: the category rows are matched by their text, the
// twins found by a key join on both language texts, the rest appended with their
// category links pointing at the target's rows.
int RunBaselineExisting(const bench::File& f, const QString& existing) {
    sqlite3* db = OpenFreshTarget(f, existing);
    Exec(db, "BEGIN");
    Exec(db,
         "INSERT INTO Wortart (Wortart) SELECT w.Wortart FROM s.Wortart w WHERE NOT EXISTS (SELECT 1 FROM "
         "main.Wortart t WHERE t.Wortart = w.Wortart) ORDER BY w.Nr");
    Exec(db,
         "CREATE TEMP TABLE Twins AS SELECT v.Nr AS Nr FROM s.Voc v JOIN main.Voc t ON t.Latein = v.Latein AND "
         "t.Deutsch = v.Deutsch");
    Exec(db,
         "INSERT INTO Voc (Latein, Deutsch, Filter, Edited, Wortart_Nr) SELECT v.Latein, v.Deutsch, v.Filter, "
         "v.Edited, (SELECT t.Nr FROM main.Wortart t JOIN s.Wortart w ON t.Wortart = w.Wortart WHERE w.Nr = "
         "v.Wortart_Nr) FROM s.Voc v WHERE v.Nr NOT IN (SELECT Nr FROM temp.Twins) ORDER BY v.Nr");
    const int written = sqlite3_changes(db);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    return written;
}

// An existing file of the same size: every entry of the source exported by the
// program, then the Latin text of every second entry changed, so that half of the
// source's entries are twins.
QString MakeExisting(const bench::File& f, const QString& empty) {
    const QString existing = f.folder + "../Vorhanden.vt2";
    RunProgram(f, empty, f.entries);
    QFile::remove(existing);
    if (!QFile::copy(f.folder + "Ziel.vt2", existing)) bench::Fail("the existing file cannot be copied");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(existing).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        bench::Fail("open");
    DbRegisterCollation(db);
    Exec(db, "UPDATE Voc SET Latein = Latein || ' (alt)' WHERE Nr % 2 = 0");
    sqlite3_close(db);
    return existing;
}

// The empty target as the program's new-file window makes it beside the source:
// with its options, its identity and the source's language names, so that the
// export meets no question a learner's export does not meet.
QString MakeEmptyTarget(const bench::File& f) {
    const QString empty = f.folder + "Leer.vt2";
    if (QFile::exists(empty)) return empty;
    if (CurrentVocFile().Db.IsOpen()) CloseVocFile(CurrentVocFile(), CurrentSelection());
    NewFileRequest r;
    r.Folder = f.folder;
    r.FileName = QStringLiteral("Leer.vt2");
    r.LangFolder = QStringLiteral("Latein");
    r.Lang1 = QStringLiteral("Latein");
    r.Lang2 = QStringLiteral("Deutsch");
    r.Recent = false;
    if (!CreateVocFile(CurrentVocFile(), CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r,
                       nullptr) ||
        !QFile::exists(empty))
        bench::Fail("the empty target was not made");
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    return empty;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("ExportBench");
    bool withEmpty = true, withExisting = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only=empty") == 0) withExisting = false;
        if (std::strcmp(argv[i], "--only=existing") == 0) withEmpty = false;
    }
    for (const int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        const QString empty = MakeEmptyTarget(f);
        if (RunBaseline(f, empty) != entries) bench::Fail("the baseline did not write every entry");
        if (withEmpty) {
            const bench::RatioResult r =
                bench::Interleave([&] { benchmark::DoNotOptimize(RunProgram(f, empty, entries)); },
                                  [&] { benchmark::DoNotOptimize(RunBaseline(f, empty)); });
            bench::PrintRatio("RunExport into an empty file", "ATTACH + key join + INSERT ... SELECT", entries,
                              "entries", "entry", r);
        }
        if (!withExisting) {
            CloseVocFile(CurrentVocFile(), CurrentSelection());
            continue;
        }
        const QString existing = MakeExisting(f, empty);
        const int fresh = entries / 2;
        if (RunBaselineExisting(f, existing) != fresh) bench::Fail("the baseline did not leave out the twins");
        const bench::RatioResult e =
            bench::Interleave([&] { benchmark::DoNotOptimize(RunProgram(f, existing, fresh)); },
                              [&] { benchmark::DoNotOptimize(RunBaselineExisting(f, existing)); });
        bench::PrintRatio("RunExport into a file of as many entries", "ATTACH + key join + INSERT ... SELECT", entries,
                          "entries", "entry", e);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
    return 0;
}
