// Loading a vocabulary file of 50,000 entries as the open file (LoadFile: the open,
// its options, its styles, the entry counts and the user's personal data), beside
// the plainest way to read the same rows: one bare SQLite connection that reads the
// option properties, the style rows and the count and highest number of the
// entries, and reads the user's two personal files as bytes. Prints the ratio.
//
// The file is built with the program's own code (NewDatabase, the option and style
// writers, the personal data made by the first load) in a temporary program folder.
#include "core/OptStore.h"
#include "mainwin/StartPaths.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"
#include "platform/Dialogs.h"
#include "render/StyleFiles.h"
#include "render/Styles.h"
#include "users/UserRec.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

constexpr int kEntries = 50000;
const QString kFileName = QStringLiteral("Cicero.vt2");

struct BenchFile {
    QString folder;
    QString path;
    QString trt;
    QString tro;
};

// A style set like the shipped one: eight user styles and ten text kinds.
void MakeStyleSet() {
    GrowStyles(18);
    for (int i = 1; i <= 18; ++i) {
        StyleRec s;
        s.StyleName = i <= 8 ? QStringLiteral("Stil %1").arg(i) : QStringLiteral("* Textart %1").arg(i - 9);
        s.Shortcut = QString(QChar(i <= 8 ? '0' + i - 1 : 'A' + i - 9));
        s.FontName = QStringLiteral("DejaVu Sans");
        s.Size = i == 1 ? 12 : float(i % 3);
        s.Bold = i % 4 == 0;
        gStyles[size_t(i)] = s;
    }
    gStyleCount = 18;
    gStyAdd1 = 9;
    for (int i = 1; i <= kParaFactCount; ++i) gParaFact[size_t(i)] = 1.5f;
}

void Fail(const char* what) {
    std::fprintf(stderr, "VocLoadBench: %s\n", what);
    std::exit(1);
}

// The stored value of one language half: key text, line break, markup.
QString Half(const QString& word) { return word + "\r\n<ent><wrd><lin>" + word + "</lin></wrd></ent>"; }

// Builds the file and the personal files of user "bench" under the program folder.
BenchFile BuildFile(const QString& prg) {
    InitFolderGlobals(prg);
    OptStore();
    MakeStyleSet();
    gUser = gUserTemplate;
    gUser.ShortName = QStringLiteral("bench");
    SetUserFolders(gUser);

    BenchFile f;
    f.folder = prg + "Vokabeln/Latein/";
    f.path = f.folder + kFileName;
    NewDatabase(f.folder, kFileName, QStringLiteral("Latein"), QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    if (OpenVocDB(gVocDb, f.path, true) != kOpenOk) Fail("the new file does not open");
    gOpenFile.Folder = f.folder;
    gOpenFile.Name = QStringLiteral("Cicero");
    const QStringList cols = gVocDb.FieldNames(kVocTable);
    gVocDb.BeginTrans();
    DbRecordset rs = gVocDb.OpenTable(kVocTable);
    for (int i = 1; i <= kEntries; ++i) {
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(Half(QStringLiteral("verbum%1").arg(i))));
        rs.SetValue(cols[1], DbValue(Half(QStringLiteral("Wort%1").arg(i))));
        rs.Update();
    }
    rs.Close();
    gVocDb.CommitTrans();
    for (int k = 35049; k <= 35089; ++k) SetOptStr(k, QStringLiteral("Lektion %1/1/0/20/").arg(k));
    SavePropCount();
    CloseVocDB(true);

    // The first load makes the personal list; the close writes the options file.
    OptStore();
    LoadFile(f.folder, kFileName, false);
    if (gLoadFailed || gVocCount != kEntries) Fail("the built file does not load");
    for (int n = 1; n <= kEntries; n += 3) SetVocValue(n, n % 101);
    f.trt = gVocListPath;
    f.tro = gFiPath;
    CloseVocFile();
    if (!QFile::exists(f.trt) || !QFile::exists(f.tro)) Fail("the personal files were not written");
    return f;
}

const BenchFile& File() {
    static QTemporaryDir dir;
    static const BenchFile file = BuildFile(dir.path() + "/");
    return file;
}

void BM_LoadFile(benchmark::State& state) {
    const BenchFile& f = File();
    for (auto _ : state) {
        LoadFile(f.folder, kFileName, false);
        if (gLoadFailed || gVocListSize != kEntries) state.SkipWithError("load failed");
        state.PauseTiming();
        CloseVocDB(true);  // leaves the personal files as they are
        gOpenFile = OpenFileRec();
        state.ResumeTiming();
    }
}

// Steps a statement to its end; the number of rows.
int StepAll(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(db));
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

int64_t ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("a personal file does not open");
    const QByteArray bytes = file.readAll();
    benchmark::DoNotOptimize(bytes.constData());
    return bytes.size();
}

void BM_BareSqliteScan(benchmark::State& state) {
    const BenchFile& f = File();
    const QByteArray path = QFile::encodeName(f.path);
    const QByteArray props = ("SELECT Name, Value FROM " + DbQuoteName(kDbPropertiesTable) +
                              " WHERE TableName = '' ORDER BY rowid").toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) Fail("open");
        StepAll(db, props.constData());
        StepAll(db, "SELECT * FROM Style ORDER BY Nr");
        StepAll(db, "SELECT count(*) FROM Voc");
        StepAll(db, "SELECT max(Nr) FROM Voc");
        sqlite3_close(db);
        ReadBytes(f.trt);
        ReadBytes(f.tro);
    }
}

BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqliteScan)->Unit(benchmark::kMillisecond);

// The console report, and the real time per iteration of every benchmark.
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No dialog may stop a benchmark; any message means the file is not as built.
    DialogSeam::SetTestMode(true);
    DialogSeam::SetUnexpectedHandler([](const ShownDialog& d) {
        std::fprintf(stderr, "VocLoadBench: unexpected message: %s\n", qPrintable(d.text));
    });
    benchmark::Initialize(&argc, argv);
    File();  // built before any timing
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double r = reporter.Ratio("BM_LoadFile", "BM_BareSqliteScan"); r > 0)
        std::printf("LoadFile / bare SQLite scan of %d entries: %.1f\n", kEntries, r);
    benchmark::Shutdown();
    return 0;
}
