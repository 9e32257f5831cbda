// The passes of the first open of a vocabulary file (the check of its structure, the
// count of its entries) read through the engine's read layer in blocks (DbReadAhead),
// beside the same passes on the same connection read page by page, as SQLite reads
// by itself. Two files of each size: one written at once, and one grown by use (its
// entries added in commits of 250, so that the pages of its table and its indexes lie
// interleaved). A ratio below 1 is what the layer saves; it must stay below 1 for
// both files. The bytes each pass reads from the file are printed beside.
#include "VocBenchFile.h"

#include "platform/db/DbLockDown.h"
#include "platform/db/DbReadAhead.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>

#include <optional>

namespace {

// A connection as the engine makes it for a pass: through the layer, with the small
// page cache of a pass.
sqlite3* OpenForPasses(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, DbReadAheadVfs()) != SQLITE_OK)
        bench::Fail("open");
    DbLockDown(db);
    sqlite3_exec(db, "PRAGMA cache_size = 64", nullptr, nullptr, nullptr);
    return db;
}

void Pass(sqlite3* db, const char* sql, bool inBlocks) {
    std::optional<DbReadAhead> blocks;
    if (inBlocks) blocks.emplace(db);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
    if (sqlite3_step(st) != SQLITE_ROW) bench::Fail(sqlite3_errmsg(db));
    benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
}

long long BytesOf(sqlite3* db, const char* sql, bool inBlocks) {
    const long long before = DbReadAhead::BytesRead();
    Pass(db, sql, inBlocks);
    return DbReadAhead::BytesRead() - before;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("ReadAheadBench");
    for (const int entries : bench::EntryCounts(argc, argv)) {
        for (const bool grown : {false, true}) {
            const bench::File& f = bench::BenchFile(entries, grown ? std::max(1, entries / 250) : 1);
            sqlite3* db = OpenForPasses(f.path);
            const struct {
                const char* name;
                const char* sql;
            } passes[] = {
                {"check", "PRAGMA quick_check(1)"},
                {"count", "SELECT count(*) FROM Voc"},
            };
            for (const auto& pass : passes) {
                const std::string what = std::string(pass.name) + (grown ? ", grown file" : ", written at once");
                const bench::RatioResult r =
                    bench::Interleave([&] { Pass(db, pass.sql, true); }, [&] { Pass(db, pass.sql, false); });
                bench::PrintRatio(what.c_str(), "page by page", entries, "entries", "entry", r);
                std::printf("%-32s %7d %-7s read %7.2f MB in blocks, %7.2f MB page by page, file %7.2f MB\n",
                            what.c_str(), entries, "entries", double(BytesOf(db, pass.sql, true)) / 1e6,
                            double(BytesOf(db, pass.sql, false)) / 1e6, double(QFileInfo(f.path).size()) / 1e6);
            }
            sqlite3_close(db);
        }
    }
    return 0;
}
