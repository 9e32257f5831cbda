// Converting a version-1 vocabulary file with ConvertVoc (reading, converting both
// halves of every entry into markup, building the new file under a work name with
// its options, chapters and categories, the learning state, renaming and
// compacting it) beside the plainest way to do the same work: read the records
// with the sequential reader, convert the halves with the same converter, and
// insert the rows into a copy of an empty file on a bare SQLite connection in one
// transaction. A version-1 file holds at most 32,767 entries (its count is a 16-bit
// number), so the sizes are 8,000, 16,000 and 32,000 entries.
#include "../tests/files/convert/V1Fixtures.h"
#include "VocBenchFile.h"

#include "core/files/SeqFile.h"
#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "files/convert/ConvertVoc.h"
#include "files/convert/V1VocFile.h"
#include "platform/db/DbCollation.h"
#include "render/styles/Styles.h"

#include "RatioReporter.h"
#include "core/settings/Session.h"
#include "vocdb/SelectionGlobals.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>

namespace {

const QString kCode = QString(QChar(0x81));

QString SourceFolder(const QString& prg) { return prg + "Alt/"; }

void WriteVoc(const QString& prg, int entries) {
    V1FixtureVoc v;
    for (int c = 1; c <= 40; ++c) v.Chapters << QStringLiteral("Lektion %1").arg(c);
    std::mt19937 gen(61);
    for (int i = 0; i < entries; ++i) {
        V1FixtureEntry e;
        e.Text1 = QStringLiteral("verbum%1, verbi%2; vox").arg(gen() % 100000).arg(i);
        if (i % 4 == 0) e.Text1 += kCode + "+" + kCode + QStringLiteral(",\r\nCaesar in Galliam venit.");
        e.Text2 = QStringLiteral("Wort %1 (Substantiv), Vokabel").arg(i);
        e.Chapter = 1 + i % 40;
        e.Learned = i % 3 == 0;
        e.Selected = i % 5 == 0;
        e.Attribute = i % 2 ? QStringLiteral("s") : QString();
        if (i % 5 == 0) e.Media1 = QStringLiteral("ton%1$$").arg(i);
        v.Entries.push_back(e);
    }
    QDir().mkpath(SourceFolder(prg));
    if (!v.Save(SourceFolder(prg) + "bench.voc")) bench::Fail("the .voc file cannot be written");
}

int RunProgram(const QString& prg) {
    QFile::remove(Program().Paths.Voc + "Latein/bench.vt2");
    V1ConvertRequest r;
    r.SourceFolder = SourceFolder(prg);
    r.FileName = "bench.voc";
    r.TargetRoot = Program().Paths.Voc;
    r.TargetName = "bench";
    r.Results = true;
    int last = 0;
    if (ConvertVoc(CurrentVocFile(), CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r,
                   [&](int p) { last = p; }) != V1ConvertOutcome::Converted ||
        last != 100)
        bench::Fail("the conversion failed");
    return last;
}

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) bench::Fail(error ? error : sql);
}

int RunBaseline(const QString& prg, const QString& empty) {
    V1VocFile f;
    SeqReader in;
    in.Open(SourceFolder(prg) + "bench.voc");
    ReadV1VocHead(in, f);
    ReadV1VocBody(in, f);
    // The converter set up for the file as the program sets it: its styles tell where
    // a separator is a mark of a glyph font, its character sets mark the styles.
    V1EntryText conv;
    conv.SetFile(f.CodeChar, f.SortMarker);
    conv.SetStyles(f.Styles);
    const QString target = prg + "Baseline.vt2";
    QFile::remove(target);
    if (!QFile::copy(empty, target)) bench::Fail("copy");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(target).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        bench::Fail("open");
    DbRegisterCollation(db);
    Exec(db, "BEGIN");
    Exec(db, "CREATE TABLE Kapitel (Nr INTEGER PRIMARY KEY, Kapitel TEXT)");
    Exec(db, "ALTER TABLE Voc ADD COLUMN Kapitel_Nr INTEGER");
    Exec(db, "ALTER TABLE Voc ADD COLUMN Attribut TEXT");
    sqlite3_stmt* chapter = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Kapitel (Kapitel) VALUES (?)", -1, &chapter, nullptr);
    for (int i = 0; i + 1 < f.ChapterRecords; ++i) {
        const QByteArray name = f.Chapters[i].toUtf8();
        sqlite3_bind_text(chapter, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_step(chapter);
        sqlite3_reset(chapter);
    }
    sqlite3_finalize(chapter);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Voc (Latein, Deutsch, Kapitel_Nr, Edited, Filter, Sort, Attribut) VALUES "
                       "(?, ?, ?, ?, 1, ?, ?)",
                       -1, &st, nullptr);
    int rows = 0;
    for (int i = 0; i + 1 < f.EntryRecords; ++i) {
        const V1Entry& e = f.Entries[size_t(i)];
        const QByteArray t1 = conv.ConvertEntryText(e.Text1, e.Media1, f.Charset[1], 1, f.Charset[0]).toUtf8();
        const QByteArray t2 = conv.ConvertEntryText(e.Text2, e.Media2, f.Charset[2], 2, f.Charset[0]).toUtf8();
        const QByteArray a = e.Attribute.toUtf8();
        sqlite3_bind_text(st, 1, t1.constData(), int(t1.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, t2.constData(), int(t2.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, e.Chapter);
        sqlite3_bind_double(st, 4, 46000.0);
        sqlite3_bind_int(st, 5, i + 1);
        sqlite3_bind_text(st, 6, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_DONE) ++rows;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("V1ImportBench");
    std::vector<int> counts = bench::EntryCounts(argc, argv);
    if (std::none_of(argv + 1, argv + argc, [](const char* a) { return std::strncmp(a, "--entries=", 10) == 0; }))
        counts = bench::SmokeSizes({8000, 16000, 32000});
    for (const int entries : counts) {
        if (entries < 1 || entries > 32766) bench::Fail("a version-1 file holds 1 to 32,766 entries");
        QTemporaryDir dir;
        const QString prg = dir.path() + "/";
        bench::InitProgramFolder(prg);
        // The converted file takes the program's default styles, as a program folder
        // holds them (the build folder is the program folder, one level up).
        QDir().mkpath(Program().Paths.Def);
        if (!QFile::copy(QCoreApplication::applicationDirPath() + "/../Data/Def/Styles.dat",
                         Program().Paths.Def + "Styles.dat"))
            bench::Fail("the default styles cannot be copied");
        WriteVoc(prg, entries);
        const QString empty = prg + "Leer.vt2";
        NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), prg, "Leer.vt2", "Latein", "Latein",
                    "Deutsch");
        if (!QFile::exists(empty)) bench::Fail("the empty file was not made");
        if (RunBaseline(prg, empty) != entries) bench::Fail("the baseline did not write every entry");
        const bench::RatioResult r = bench::Interleave([&] { benchmark::DoNotOptimize(RunProgram(prg)); },
                                                       [&] { benchmark::DoNotOptimize(RunBaseline(prg, empty)); });
        bench::PrintRatio("ConvertVoc of a version-1 file", "read + convert + INSERT on bare SQLite", entries,
                          "entries", "entry", r);
    }
    return 0;
}
