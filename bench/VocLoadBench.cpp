// Loading a vocabulary file as the open file (LoadFile: the open and its checks, the
// file options, the styles, the entry counts and the user's personal data), beside
// one plain SQLite pass over the same data: a bare connection that reads every column
// of every row of Voc, the option properties and the style rows, and reads the user's
// two personal files as bytes. The two are timed in turns; the median ratio is
// printed for files of 10,000, 50,000 and 100,000 entries.
//
// Four ratios per size: opening a file again that this run of the program has opened
// or closed before (the common case: the program reopens its file after every
// change); the first open in a run of a file that an earlier run closed cleanly (its
// stamp read from the store the program keeps between runs); the first open of a
// file that no run knows whole (its full check included); and the same for a file
// grown by use (its entries added in commits of 250, so that the pages of its table
// and its indexes lie interleaved, as they do in the files of the learners).
#include "VocBenchFile.h"

#include "platform/db/DbCheckedFiles.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"

#include "RatioReporter.h"
#include "core/settings/Session.h"
#include "render/styles/Styles.h"
#include "vocdb/SelectionGlobals.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Steps a statement to its end, reading every column of every row.
int64_t StepAll(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
    int64_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            bytes += sqlite3_column_bytes(st, c);
        }
    }
    sqlite3_finalize(st);
    return bytes;
}

int64_t ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) bench::Fail("a personal file does not open");
    const QByteArray bytes = file.readAll();
    benchmark::DoNotOptimize(bytes.constData());
    return bytes.size();
}

void Baseline(const bench::File& f) {
    static const QByteArray props =
        ("SELECT Name, Value FROM " + DbQuoteName(kDbPropertiesTable) + " WHERE TableName = '' ORDER BY rowid")
            .toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(f.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        bench::Fail("open");
    StepAll(db, props.constData());
    StepAll(db, "SELECT * FROM Style ORDER BY Nr");
    benchmark::DoNotOptimize(StepAll(db, "SELECT * FROM Voc"));
    sqlite3_close(db);
    ReadBytes(f.trt);
    ReadBytes(f.tro);
}

// Loads the file as the program's open file and closes it again.
void Load(const bench::File& f, OpenVocFile& file) {
    if (!LoadFile(f.folder, f.name, false, file, CurrentSession(), CurrentSelection(), ProgramStyles()) || file.List.Size() != f.entries) bench::Fail("load failed");
    CloseVocDB(true, file);  // leaves the personal files as they are
    file.File = OpenFileRec();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("VocLoadBench");
    OpenVocFile& file = CurrentVocFile();  // the program's open file, as the file menu holds it
    for (const int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        bench::OpenAsTheUserDoes(f);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        const bench::RatioResult again = bench::Interleave([&] { Load(f, file); }, [&] { Baseline(f); });
        bench::PrintRatio("LoadFile, file opened before", "one SQLite pass", entries, "entries", "entry", again);
        // A store of stamps as the program keeps it between runs; a clean close of a
        // writer puts the file's stamp into it.
        QTemporaryDir cache;
        DbSetCheckedFilesStore(cache.filePath(QStringLiteral("checked-files")));
        DbOpenDatabase(f.path, true, false).Close();
        const bench::RatioResult first = bench::Interleave(
            [&] {
                DbForgetAllWhole();  // a new run: only the store is known
                Load(f, file);
            },
            [&] { Baseline(f); });
        bench::PrintRatio("LoadFile, first open in the run", "one SQLite pass", entries, "entries", "entry", first);
        DbSetCheckedFilesStore(QString());
        const bench::RatioResult unknown = bench::Interleave(
            [&] {
                DbForgetAllWhole();
                Load(f, file);
            },
            [&] { Baseline(f); });
        bench::PrintRatio("LoadFile, file never seen", "one SQLite pass", entries, "entries", "entry", unknown);
        const bench::File& g = bench::BenchFile(entries, std::max(1, entries / 250));
        bench::OpenAsTheUserDoes(g);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        const bench::RatioResult grown = bench::Interleave(
            [&] {
                DbForgetAllWhole();
                Load(g, file);
            },
            [&] { Baseline(g); });
        bench::PrintRatio("LoadFile, grown file never seen", "one SQLite pass", entries, "entries", "entry", grown);
    }
    return 0;
}
