// The start of a type 3 lesson over all entries of a file, and over a chapter of
// 50 entries spread over it: the content scan of the lesson settings at their
// activation (keeping the lines it read, as the window does) and Next up to the
// opening of the query window (settings stored, lesson options, the selected
// entries collected, the lesson list built), beside
// one bare SQLite query that reads the same two language fields of the same
// entries and does the same tag searches in plain code. The start stores the
// lesson settings in the user's file, synced so that they survive a crash; the
// baseline writes a file of the same size the plain safe way too (beside its
// target, synced, renamed over it, the folder synced).
#include "VocBenchFile.h"

#include "RatioReporter.h"
#include "core/hooks/MainState.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/window/FormRegistry.h"
#include "lesson/ScannedLines.h"
#include "lesson/SysChart.h"
#include "lesson/UnitContentScan.h"
#include "lesson/UnitStart.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QFileInfo>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>

namespace {

// Ten lesson systems of five boxes into the table the lesson start picks its system from.
void InstallSystems(SysTables& systems) {
    GrowSysTable(systems, 10);
    systems.Count[0] = 10;
    for (int no = 1; no <= 10; ++no) {
        SysRec s;
        s.BoxCount = 5;
        for (int i = 1; i <= 5; ++i) {
            s.RightTarget[size_t(i)] = int16_t(i + 1);
            s.WrongTarget[size_t(i)] = 1;
            s.RightDelay[size_t(i)] = 5;
            s.WrongDelay[size_t(i)] = 3;
        }
        systems.Rows[0][size_t(no)] = s;
    }
}

UnitForm Settings() {
    UnitForm f;
    f.TrainType = 3;
    f.cboLearnSysCount = 13;
    f.cboLearnSys = 4;
    f.PartAvail = {true, true};
    f.chkModusUse = {true, true};
    f.chkAskSeply[1] = true;
    f.cmdDirecTag = {QStringLiteral("11234"), QStringLiteral("11234")};
    return f;
}

void Start(int selected) {
    UnitForm form = Settings();
    // The settings window keeps the lines its scan read for the start, as here.
    auto scanned = std::make_shared<ScannedLines>();
    form.Content = ScanSelectedContent(CurrentVocFile(), scanned.get());
    form.Scanned = std::move(scanned);
    SysChartState chart;
    MainState status;
    const StartResult r = PrepareLessonStart(CurrentLesson(), form,
                                             {CurrentSysEdit(), chart, status, CurrentVocFile(), CurrentSession()});
    if (r.outcome != StartOutcome::OpenWindow || CurrentLesson().Opts().Long(Opt_UnitCount) < selected)
        bench::Fail("start failed");
    CurrentLesson().VocRs.Close();
}

// The tags of one text: the words part up to <phr>, the sentences after it.
int64_t CountTags(const QString& text) {
    const qsizetype e = text.indexOf(QLatin1String("<ent>"));
    if (e < 0) return 0;
    int64_t n = 0;
    for (qsizetype p = text.indexOf(QLatin1String("<lin"), e); p >= 0; p = text.indexOf(QLatin1String("<lin"), p + 1))
        n += text.indexOf(QLatin1String("<gap>"), p) >= 0 ? 2 : 1;
    return n + (text.indexOf(QLatin1String("<phr>"), e) >= 0 ? 1 : 0);
}

// The chapter: every step-th entry of the file, 50 in all.
constexpr int kChapter = 50;

// The user's file as the start leaves it: its folder and size, for the baseline's save.
struct SavedFile {
    std::string folder;
    QByteArray bytes;
};

SavedFile UserFileAfterStart() {
    const QFileInfo info(CurrentSession().User.DataPath + QStringLiteral("User.dat"));
    if (!info.exists()) bench::Fail("the start wrote no user file");
    return {QFile::encodeName(info.path()).toStdString(), QByteArray(info.size(), 'x')};
}

// The plain safe save of the same bytes: a new file beside the target, synced,
// renamed over the target, the folder synced.
void SafeSave(const SavedFile& s) {
    const std::string temp = s.folder + "/.baseline.work", target = s.folder + "/baseline.dat";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, s.bytes.constData(), size_t(s.bytes.size())) != s.bytes.size() || ::fsync(fd) != 0)
        bench::Fail("baseline save");
    if (::rename(temp.c_str(), target.c_str()) != 0) bench::Fail("baseline rename");
    ::close(fd);
    const int dir = ::open(s.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) bench::Fail("baseline folder sync");
    ::close(dir);
}

void Baseline(const bench::File& f, int step, const SavedFile& saved) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(f.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        bench::Fail("open");
    std::string sql = "SELECT Latein, Deutsch FROM Voc";
    if (step > 1) {
        sql += " WHERE Nr IN (";
        for (int n = 1, k = 0; n <= f.entries && k < kChapter; n += step, ++k)
            sql += (k ? "," : "") + std::to_string(n);
        sql += ")";
    }
    sql += " ORDER BY Nr";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
    int64_t tags = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 2; ++c)
            tags += CountTags(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                sqlite3_column_bytes(st, c)));
    benchmark::DoNotOptimize(tags);
    sqlite3_finalize(st);
    sqlite3_close(db);
    SafeSave(saved);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("LessonStartBench");
    std::vector<int> counts = bench::EntryCounts(argc, argv);
    bool given = false;
    for (int i = 1; i < argc; ++i) given = given || std::strncmp(argv[i], "--entries=", 10) == 0;
    if (!given) counts = bench::SmokeSizes({2000, 100000});
    // The query window stands in by its name: the start goes up to its opening.
    RegisterForm(QStringLiteral("frmAbfrage"), [] { return static_cast<QWidget*>(nullptr); });
    for (const int entries : counts) {
        const bench::File& f = bench::BenchFile(entries);
        bench::OpenAsTheUserDoes(f);
        InstallSystems(CurrentSession().Systems);
        CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("Bench"));
        for (int32_t n = 1; n <= entries; ++n) CurrentVocFile().List.SetSel(n, 1);
        Start(entries);
        const SavedFile saved = UserFileAfterStart();
        const bench::RatioResult r = bench::Interleave([&] { Start(entries); }, [&] { Baseline(f, 1, saved); }, 5);
        bench::PrintRatio("lesson start, type 3", "one SQLite pass", entries, "entries", "entry", r);
        // A chapter of the file: the start reads its entries, not the file.
        const int step = std::max(1, entries / kChapter);
        for (int32_t n = 1; n <= entries; ++n)
            CurrentVocFile().List.SetSel(n, (n - 1) % step == 0 && (n - 1) / step < kChapter);
        const bench::RatioResult c = bench::Interleave([&] { Start(kChapter); }, [&] { Baseline(f, step, saved); }, 5);
        bench::PrintRatio("lesson start, 50-entry chapter", "SQLite read of them", entries, "entries", "entry", c);
    }
    return 0;
}
