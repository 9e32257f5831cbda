// A file of 100,000 entries that another program damages in place after the open: the
// children of the entry table's root and of three inner pages are pointed at each
// other, so that a walk over the table would pass its pages without end. Every full
// read (a count, the read of a sort, the pass of a selection, the entry list) ends
// with the damaged-file error before it has handed back more rows than the file
// holds three times over, and keeps its memory, where the same reads of the undamaged file
// read every entry.
#include "platform/db/DbEngine.h"
#include "platform/db/DbRowView.h"
#include "platform/RunTimeError.h"
#include "support/ErrorOf.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kEntries = 100000;
// Inner pages below the root whose children are pointed at the next.
constexpr int kFannedLevels = 3;
// Rows a damaged read may hand back before it ends: the walk goes round and round.
constexpr int64_t kMostRowsReached = 3 * int64_t(kEntries);
constexpr int64_t kMostGrowthKb = 200 * 1024;

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when not there.
int64_t StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1));
    return -1;
}

// Lets the peak of the process's memory start again from what it holds now.
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

// A file of the engine with kEntries entries of some hundred characters each.
QString MakeLargeFile(const QString& path) {
    DbDatabase db = DbCreateDatabase(path);
    db.Execute(QStringLiteral("CREATE TABLE Voc ([Latein] MEMO, [Deutsch] MEMO, Filter BYTE, Sort LONG)"));
    DbFieldDef nr;
    nr.name = QStringLiteral("Nr");
    nr.type = dbLong;
    nr.autoIncrement = true;
    db.AppendField(QStringLiteral("Voc"), nr);
    db.CreateIndex(QStringLiteral("Voc"), DbIndexDef{QStringLiteral("Nr"), {QStringLiteral("Nr")}, true, true});
    db.Execute(
        QStringLiteral("INSERT INTO Voc (Latein, Deutsch, Filter, Sort) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                       "SELECT i + 1 FROM n WHERE i < ?) SELECT 'amare ' || i, ?, i % 7, ? - i FROM n"),
        {DbValue(kEntries), DbValue(QString(600, QLatin1Char('x'))), DbValue(kEntries)});
    db.Close();
    return path;
}

struct Read {
    const char* name;
    // Reads the file whole; counts the entries reached.
    std::function<void(DbDatabase&, int64_t& reached)> run;
};

const Read kReads[] = {
    {"count", [](DbDatabase& db, int64_t& reached) { reached = db.OpenTable(QStringLiteral("Voc")).RecordCount(); }},
    {"sort",
     [](DbDatabase& db, int64_t& reached) {
         // The read of a sort: the keys of every entry in number order, kept.
         std::vector<DbValue> keys;
         DbRecordset rs = db.OpenRecordset(QStringLiteral("SELECT Nr, Latein, Deutsch FROM Voc ORDER BY Nr"));
         for (; !rs.Eof(); rs.MoveNext(), ++reached) keys.push_back(rs.Value(1));
     }},
    {"selection",
     [](DbDatabase& db, int64_t& reached) {
         std::vector<int32_t> hits;
         db.ScanRows(QStringLiteral("SELECT Nr, Latein, Filter FROM Voc WHERE Nr >= ? ORDER BY Nr"), {DbValue(1)},
                     [&](const DbRowView& row) {
                         ++reached;
                         if (row.Value(2).asInteger() >= 0) hits.push_back(int32_t(row.Value(0).asInteger()));
                     });
     }},
    {"entry list",
     [](DbDatabase& db, int64_t& reached) {
         std::vector<std::vector<DbValue>> rows;
         db.ReadRows(QStringLiteral("SELECT Nr, Latein, Sort FROM Voc ORDER BY Nr"), {}, [&](const std::vector<DbValue>& row) {
             ++reached;
             rows.push_back(row);
         });
     }},
};

TEST(DbDamagedRead, FullReadsOfAFileDamagedAfterTheOpenEndSoonWithTheDamage) {
    QTemporaryDir dir;
    const QString path = MakeLargeFile(dir.filePath(QStringLiteral("Large.vt2")));
    DbDatabase db = DbOpenDatabase(path, false, true);
    for (const Read& r : kReads) {
        int64_t reached = 0;
        r.run(db, reached);
        EXPECT_EQ(reached, kEntries) << r.name;
    }

    ASSERT_TRUE(FanInnerPages(path, QStringLiteral("Voc"), kFannedLevels));
    for (const Read& r : kReads) {
        ASSERT_TRUE(ResetPeakMemory());
        const int64_t before = StatusKb("VmRSS");
        QString detail;
        int64_t reached = 0;
        EXPECT_EQ(ErrorOf([&] { r.run(db, reached); }, &detail), errDbCorrupt) << r.name;
        EXPECT_LE(reached, kMostRowsReached) << r.name;
        EXPECT_LT(StatusKb("VmHWM") - before, kMostGrowthKb) << r.name;
        EXPECT_TRUE(detail.contains(QLatin1String("damaged"))) << r.name << ": " << detail.toStdString();
    }
}

}  // namespace
