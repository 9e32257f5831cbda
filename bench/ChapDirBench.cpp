// The chapter directory and the selection of the selection window on files of
// 10,000, 50,000 and 100,000 entries (a link category of 50 chapters, personal
// values on half the entries), each beside the plainest way to do the same work:
//   - ChapDirCreate with the category and automatic blocks of 20 beside one bare SQL
//     query of Nr and Kapitel_Nr over Voc in key order that applies the same
//     restriction, numbers the blocks and fills the same cells in a plain array,
//     then walks the cells as the rows are made;
//   - frmFilter.ChapSelToVocSel for half the chapters beside the same query that
//     tests the chapters and blocks and writes flags and list in plain arrays;
//   - a criteria listing pass (rating «20 - 60» and a pattern on the first language)
//     beside the same query that tests value and pattern in plain code.
// Runs are interleaved; the median ratio and the time per entry are printed.
#include "core/hooks/MainState.h"
#include "selection/ChapterDirectory.h"
#include "VocBenchFile.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "selection/ChapDir.h"
#include "selection/ChapSel.h"
#include "selection/ChapState.h"
#include "selection/CritEval.h"
#include "selection/CritLanguage.h"
#include "selection/CritState.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include "RatioReporter.h"
#include "support/DirStyles.h"
#include "render/styles/Styles.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int kChapters = 50;
constexpr int kBlock = 20;
const QString kLevels = QStringLiteral("{Kapitel.[Kapitel]}[*Group-20]");

// The benchmark file: Kapitel with 50 chapters, entries spread over them at
// random, personal values on every second entry.
bench::File BuildFile(const QString& prg, int entries) {
    bench::InitProgramFolder(prg);
    // The program's open file, as the file menu would hold it.
    OpenVocFile& file = CurrentVocFile();
    bench::File f;
    f.entries = entries;
    f.folder = prg + "Vokabeln/Latein/";
    f.name = QStringLiteral("Kapitel.vt2");
    f.path = f.folder + f.name;
    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), f.folder, f.name,
                QStringLiteral("Latein"), QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    if (OpenVocDB(file, f.path, true, CurrentSelection()) != kOpenOk) bench::Fail("the new file does not open");
    file.File.Folder = f.folder;
    file.File.Name = QStringLiteral("Kapitel");
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 2, 2, false);
    DbRecordset list = CurrentVocFile().Db.OpenTable(QStringLiteral("Kapitel"));
    for (int i = 1; i <= kChapters; ++i) {
        list.AddNew();
        list.SetValue(QStringLiteral("Kapitel"), DbValue(QStringLiteral("Kapitel %1").arg(i)));
        list.Update();
    }
    list.Close();
    bench::Words w(20261213);
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    CurrentVocFile().Db.BeginTrans();
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    for (int i = 1; i <= entries; ++i) {
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(bench::StoredHalf(bench::Markup(w, false))));
        rs.SetValue(cols[1], DbValue(bench::StoredHalf(bench::Markup(w, false))));
        rs.SetValue(QStringLiteral("Kapitel_Nr"), DbValue(1 + int(w.Next() % kChapters)));
        rs.Update();
    }
    rs.Close();
    CurrentVocFile().Db.CommitTrans();
    SavePropCount(CurrentVocFile());
    CloseVocDB(true, CurrentVocFile());
    if (!LoadFile(f.folder, f.name, false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles()) ||
        CurrentVocFile().Count != entries)
        bench::Fail("the built file does not load");
    const int32_t today = int32_t(TodayDayNumber());
    for (int n = 1; n <= entries; n += 2) {
        CurrentVocFile().List.SetValue(n, 1 + int(w.Next() % 100));
        CurrentVocFile().List.SetLastLearn(n, (today - int(w.Next() % 400)) * 8640);
    }
    f.trt = CurrentVocFile().VocListPath;
    f.tro = CurrentVocFile().FiPath;
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    return f;
}

// The chapter tree's display styles: one font for every depth.
void SetDirStyles(ChapterDirectory& dir) {
    std::array<DirStyleRec, kDirStyleSlots> styles = dir.Styles.Levels;
    for (DirStyleRec& s : styles) {
        s.FontName = QStringLiteral("DejaVu Sans");
        s.BaseSize = s.Size = 10;
    }
    bench::UseDirStyles(dir, styles, 2);
}

// The personal values as plain arrays, for the baselines.
struct Personal {
    std::vector<uint8_t> value;
    std::vector<int32_t> lastLearn;
};
Personal CopyPersonal(int entries) {
    Personal p;
    p.value.resize(size_t(entries) + 1);
    p.lastLearn.resize(size_t(entries) + 1);
    for (int n = 1; n <= entries; ++n) {
        p.value[size_t(n)] = CurrentVocFile().List.Value(n);
        p.lastLearn[size_t(n)] = CurrentVocFile().List.LastLearn(n);
    }
    return p;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
    return st;
}

int QueryInt(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = Prepare(db, sql);
    const int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    return v;
}

// The cells of the category and the blocks, as ChapDirCreate fills them, and the
// number of rows the walk over them makes.
int BaselineDirectory(sqlite3* db, const Personal& p, int32_t today) {
    const int chapters = QueryInt(db, "SELECT MAX(Nr) FROM Kapitel");
    std::vector<std::string> names(size_t(chapters) + 1);
    sqlite3_stmt* st = Prepare(db, "SELECT Nr, Kapitel FROM Kapitel");
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int nr = sqlite3_column_int(st, 0);
        if (nr >= 1 && nr <= chapters) names[size_t(nr)] = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    }
    sqlite3_finalize(st);
    // The highest number bounds the blocks of a chapter without counting the rows.
    const int blocks = QueryInt(db, "SELECT MAX(Nr) FROM Voc") / kBlock + 1;
    const int64_t stride = blocks + 1;
    std::vector<std::array<uint32_t, 4>> cells(size_t((chapters + 1) * stride));
    st = Prepare(db, "SELECT Nr, Kapitel_Nr FROM Voc ORDER BY Nr");
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int nr = sqlite3_column_int(st, 0);
        const int value = p.value[size_t(nr)];
        const int32_t ll = p.lastLearn[size_t(nr)];
        int age = ll == 0 ? 0 : std::clamp(today - ll / 8640, 0, 9999);
        if (value <= 0) age = 0;
        int chapter = sqlite3_column_type(st, 1) == SQLITE_NULL ? 0 : sqlite3_column_int(st, 1);
        if (chapter < 1 || chapter > chapters) chapter = 0;
        const int64_t parent = chapter * stride;
        const int block = int(++cells[size_t(parent)][0] - 1) / kBlock + 1;
        std::array<uint32_t, 4>& c = cells[size_t(parent + block)];
        ++c[0];
        c[1] += value > 0;
        c[2] += uint32_t(value);
        c[3] += uint32_t(age);
    }
    sqlite3_finalize(st);
    int rows = 0;
    for (int k = 1; k <= chapters + 1; ++k) {
        const int chapter = k <= chapters ? k : 0;
        const int64_t parent = chapter * stride;
        const int nb = cells[size_t(parent)][0] ? int(cells[size_t(parent)][0] - 1) / kBlock + 1 : 0;
        bool first = true;
        for (int b = 1; b <= nb; ++b)
            if (cells[size_t(parent + b)][0] != 0) {
                rows += first ? 2 : 1;
                rows += nb > 9 && (b - 1) % 10 == 0 && std::min((b - 1) / 10 * 10 + 10, nb) > (b - 1) / 10 * 10 + 1;
                first = false;
            }
    }
    benchmark::DoNotOptimize(names);
    return rows;
}

// Marks the chapter rows 1..25 and everything below them.
void MarkHalfTheChapters(ChapterDirectory& dir) {
    int chapterRows = 0;
    bool inside = false;
    for (int32_t r = 1; r <= dir.Count; ++r) {
        ChapDirRow& row = dir.Rows[size_t(r)];
        if (row.Depth == 0) inside = ++chapterRows <= kChapters / 2;
        row.Marked = inside;
    }
}

// The selection of the marked chapters in plain arrays: the same query, the same
// block numbering, a table of the marked blocks, flags and list.
struct MarkedBlocks {
    int stride = 0;
    std::vector<uint8_t> marked;  // chapter * stride + block
};
MarkedBlocks MarkedTable(int entries) {
    MarkedBlocks m;
    m.stride = (entries - 1) / kBlock + 2;
    m.marked.assign(size_t((kChapters + 1) * m.stride), 0);
    for (int c = 1; c <= kChapters / 2; ++c)
        for (int b = 1; b < m.stride; ++b) m.marked[size_t(c * m.stride + b)] = 1;
    return m;
}

int BaselineSelection(sqlite3* db, const MarkedBlocks& m, std::vector<uint8_t>& flags, std::vector<int32_t>& list) {
    std::vector<int32_t> placed(kChapters + 1, 0);
    flags.assign(flags.size(), 0);
    list.clear();
    sqlite3_stmt* st = Prepare(db, "SELECT Nr, Kapitel_Nr FROM Voc ORDER BY Nr");
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int nr = sqlite3_column_int(st, 0);
        const int chapter = sqlite3_column_int(st, 1);
        if (chapter < 1 || chapter > kChapters) continue;
        const int block = (++placed[size_t(chapter)] - 1) / kBlock + 1;
        if (m.marked[size_t(chapter * m.stride + block)]) {
            flags[size_t(nr)] = 1;
            list.push_back(nr);
        }
    }
    sqlite3_finalize(st);
    return int(list.size());
}

CritState CriteriaRows() {
    CritState st;
    st.AddRow(kCritValue, QStringLiteral("Bewertung"), QStringLiteral("20 - 60"));
    st.AddRow(kCritLang, QStringLiteral("Latein"), QStringLiteral("b*"));
    return st;
}

// The criteria in plain code: value 20..60 from the array, the stored text of the
// first language beginning with "b".
int BaselineCriteria(sqlite3* db, const Personal& p, std::vector<uint8_t>& flags, std::vector<int32_t>& list) {
    flags.assign(p.value.size(), 0);
    list.clear();
    sqlite3_stmt* st = Prepare(db, "SELECT Nr, Latein FROM Voc ORDER BY Nr");
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int nr = sqlite3_column_int(st, 0);
        const int value = p.value[size_t(nr)];
        const unsigned char* text = sqlite3_column_text(st, 1);
        if (value >= 20 && value <= 60 && text && text[0] == 'b') {
            flags[size_t(nr)] = 1;
            list.push_back(nr);
        }
    }
    sqlite3_finalize(st);
    return int(list.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("ChapDirBench");
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    // The directory the build fills and the selection reads, kept from file to file.
    ChapterDirectory chapters;
    for (const int entries : bench::EntryCounts(argc, argv)) {
        dirs.push_back(std::make_unique<QTemporaryDir>());
        const bench::File f = BuildFile(dirs.back()->path() + "/", entries);
        bench::OpenAsTheUserDoes(f);
        SetDirStyles(chapters);
        const Personal personal = CopyPersonal(entries);
        const int32_t today = int32_t(TodayDayNumber());
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(f.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            bench::Fail("open");

        // The directory.
        CurrentVocFile().Opts().SetStr(Opt_FiChapter, kLevels);
        ChapDirCreate(chapters, CurrentVocFile(), CurrentSession().User, 0, 100, 0, 9999, false);
        if (chapters.Count != BaselineDirectory(db, personal, today)) bench::Fail("the directories differ in rows");
        bench::PrintRatio(
            "ChapDirCreate, category + blocks", "query + cells", entries, "entries", "entry",
            bench::Interleave(
                [&] { ChapDirCreate(chapters, CurrentVocFile(), CurrentSession().User, 0, 100, 0, 9999, false); },
                [&] { benchmark::DoNotOptimize(BaselineDirectory(db, personal, today)); }));

        // The selection of half the chapters.
        ChapState state;
        Selection sel;
        MarkHalfTheChapters(chapters);
        std::vector<uint8_t> flags(size_t(entries) + 1);
        std::vector<int32_t> list;
        const MarkedBlocks marked = MarkedTable(entries);
        if (!ChapSelToVocSel(chapters, CurrentVocFile(), sel, false, state) ||
            sel.count != BaselineSelection(db, marked, flags, list))
            bench::Fail("the selections differ");
        bench::PrintRatio("ChapSelToVocSel, half the chapters", "query + flags", entries, "entries", "entry",
                          bench::Interleave([&] { ChapSelToVocSel(chapters, CurrentVocFile(), sel, false, state); },
                                            [&] { BaselineSelection(db, marked, flags, list); }));

        // A criteria listing pass.
        CritState crit = CriteriaRows();
        FilterRead(crit);
        const std::optional<int32_t> listed = EvalCriteria(ProgramStyles(), CurrentVocFile(), sel, crit, true);
        if (!listed || *listed != BaselineCriteria(db, personal, flags, list)) bench::Fail("the criteria differ");
        bench::PrintRatio("EvalCriteria, rating and pattern", "query + tests", entries, "entries", "entry",
                          bench::Interleave([&] { EvalCriteria(ProgramStyles(), CurrentVocFile(), sel, crit, true); },
                                            [&] { BaselineCriteria(db, personal, flags, list); }));
        sqlite3_close(db);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
    return 0;
}
