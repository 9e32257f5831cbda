// The Tutorium's work over the whole personal list: counting the boxes, composing
// a lesson (the counts again, the scan for stock candidates and queued entries,
// the selection), the evaluation's preview and the booking. Beside it a baseline
// over a plain vector of the same states that makes the same passes: it counts,
// keeps the UnitSize lowest stock ranks in a heap, places the queued entries and
// books the window the same way. Timed in turns; median ratios and the time per
// entry printed at several file sizes.
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "platform/db/DbEngine.h"
#include "lesson/SysChart.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"
#include "tutorium/TutBooking.h"
#include "tutorium/TutCompose.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocListStore.h"

#include "RatioReporter.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <queue>
#include <vector>

namespace {

constexpr int32_t kUnitSize = 25;
constexpr int32_t kBoxes = 4;

void Fail(const char* what) {
    std::fprintf(stderr, "TutoriumBench: %s\n", what);
    std::exit(1);
}

SysRec TutorSys() {
    SysRec s;
    s.Name = QStringLiteral("Tutor");
    s.BoxCount = kBoxes;
    for (int b = 1; b <= kBoxes; ++b) {
        s.RightTarget[size_t(b)] = int16_t(b + 1);
        s.WrongTarget[size_t(b)] = 1;
        s.RightDelay[size_t(b)] = float(b * 2);
        s.WrongDelay[size_t(b)] = 1;
        s.LessonSys[size_t(b)] = 1;
    }
    return s;
}

// A course under way: a quarter in the stock (ranked in the course's sort order,
// which has nothing to do with the entry numbers), half queued in the boxes over
// the next windows, a quarter learned.
std::vector<int32_t> MakeStates(int entries) {
    std::vector<int32_t> s(size_t(entries) + 1, 0);
    std::vector<int32_t> ranks(size_t(entries) / 4 + 1);
    for (size_t i = 0; i < ranks.size(); ++i) ranks[i] = int32_t(i) + 1;
    uint64_t seed = 12345;
    for (size_t i = ranks.size(); i > 1; --i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        std::swap(ranks[i - 1], ranks[size_t(seed >> 33) % i]);
    }
    for (int n = 1; n <= entries; ++n) {
        const int kind = n % 4;
        if (kind == 0) s[size_t(n)] = ranks[size_t(n / 4)];
        else if (kind == 3) s[size_t(n)] = (kBoxes + 1) * kTutBoxFactor + n;
        else s[size_t(n)] = (1 + n % kBoxes) * kTutBoxFactor + n;
    }
    return s;
}

// The baseline: the same passes over a plain vector.
struct Plain {
    std::vector<int32_t> states;
    std::vector<std::pair<int32_t, int16_t>> table;
    std::array<int32_t, 18> counts{};
    void Count() {
        counts.fill(0);
        for (size_t n = 1; n < states.size(); ++n)
            if (states[n] > 0) ++counts[size_t(std::min(states[n] / kTutBoxFactor, kBoxes + 1))];
    }
    void Queue() {
        std::fill(table.begin() + kUnitSize + 1, table.end(), std::pair<int32_t, int16_t>{0, 0});
        for (size_t n = 1; n < states.size(); ++n) {
            const int32_t s = states[n], b = s / kTutBoxFactor;
            if (s <= 0 || b < 1 || b > kBoxes) continue;
            const int32_t d = s % kTutBoxFactor;
            if (d > kUnitSize && size_t(d) < table.size()) table[size_t(d)] = {int32_t(n), int16_t(b)};
        }
    }
    void Work(std::vector<uint8_t>& sel) {
        Count();
        Count();
        std::priority_queue<std::pair<int32_t, int32_t>> heap;
        std::fill(table.begin(), table.end(), std::pair<int32_t, int16_t>{0, 0});
        for (size_t n = 1; n < states.size(); ++n) {
            const int32_t s = states[n], b = s / kTutBoxFactor;
            if (s <= 0) continue;
            if (b == 0) {
                heap.push({s, int32_t(n)});
                if (heap.size() > size_t(kUnitSize)) heap.pop();
            } else if (b <= kBoxes) {
                const int32_t d = s % kTutBoxFactor;
                if (size_t(d) < table.size()) table[size_t(d)] = {int32_t(n), int16_t(b)};
            }
        }
        for (int32_t r = kUnitSize; r >= 1 && !heap.empty(); --r)
            if (table[size_t(r)].first == 0) {
                table[size_t(r)] = {heap.top().second, 0};
                heap.pop();
            }
        std::fill(sel.begin(), sel.end(), 0);
        for (int32_t r = 1; r <= kUnitSize; ++r)
            if (table[size_t(r)].first > 0) sel[size_t(table[size_t(r)].first)] = 1;
        std::vector<std::pair<int32_t, int16_t>> window(table.begin(), table.begin() + kUnitSize + 1);
        Queue();  // the booking (the preview needs no queue)
        for (int32_t r = 1; r <= kUnitSize; ++r) {
            const int32_t nr = window[size_t(r)].first;
            if (nr <= 0) continue;
            int32_t want = r + 2 * kUnitSize;
            while (table[size_t(want)].first != 0) ++want;
            table[size_t(want)] = {-1, 0};
            states[size_t(nr)] = 2 * kTutBoxFactor + want;
        }
        Count();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!dir.isValid()) Fail("no temporary folder");
    ClearProgramOptions();
    // The program's open file and lesson, handed to the Tutorium's functions (the
    // course's save reads the same lesson, the composition the same file).
    OpenVocFile& file = CurrentVocFile();
    Lesson& lesson = CurrentLesson();
    for (const int entries : bench::EntryCounts(argc, argv)) {
        // A file of as many entries: table Voc holds only their numbers.
        file.Db = DbCreateDatabase(dir.filePath(QStringLiteral("b%1.vt2").arg(entries)));
        file.Db.Execute(QStringLiteral("CREATE TABLE Voc (Nr INTEGER PRIMARY KEY)"));
        file.Db.Execute(QStringLiteral("WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < %1) "
                                       "INSERT INTO Voc (Nr) SELECT n FROM k")
                            .arg(entries));
        const std::vector<int32_t> states = MakeStates(entries);
        CurrentVocFile().List.Clear();
        LoadMaxVocNr(file);
        if (file.MaxVocNr != entries) Fail("the file lacks entries");
        lesson.UnitSys[1] = TutorSys();
        lesson.UnitSys[0].BoxCount = 3;

        std::vector<VocListEntry> records(size_t(entries) + 1);
        for (int32_t n = 1; n <= entries; ++n) records[size_t(n)].SysPos = states[size_t(n)];
        TutCourse course;     // the course the projection composes and books, kept from step to step
        Selection selection;  // the selection each composed lesson makes
        SysChartState chart;  // the chart whose tutor cards each counting clears
        const auto project = [&] {
            CurrentVocFile().List.Records().Put(1, records.data() + 1, entries);
            course.Rec.UnitSize = kUnitSize;
            course.Rec.UnitNo = 1;
            course.Rec.BasePos = 0;
            course.Rec.UsedCount = 0;
            course.Rec.RatingLimit = 80;
            course.Rec.RefuseMin = {10, 10};
            course.Rec.RefuseMax = {30, 30};
            SaveTutorium(course, lesson, file);  // the composition loads the record
            CountTutBoxes(course, lesson, file, chart);
            CalcTutProgress(course, lesson);
            ComposeTutUnit(course, lesson, selection, CurrentSession().Systems, CurrentSession().Opts, file, chart,
                           kTutSubNone);
            lesson.Results.assign(size_t(kUnitSize) + 1, ResultRec{});
            lesson.ResultCount = 0;
            for (int32_t r = 1; r <= kUnitSize; ++r)
                if (course.Pos[size_t(r)].Nr > 0)
                    lesson.Results[size_t(++lesson.ResultCount)] = {course.Pos[size_t(r)].Nr, 4, 0, 1, 100, 1,
                                                                    int16_t(r * 4),           0};
            MakeTutUnit(course, lesson, file, chart, true, 0, true);
            MakeTutUnit(course, lesson, file, chart, true, 0, false);
        };
        Plain plain;
        std::vector<uint8_t> sel(size_t(entries) + 1, 0);
        const auto baseline = [&] {
            plain.states = states;
            plain.table.assign(size_t(entries) + 300, {0, 0});
            plain.Work(sel);
        };
        const bench::RatioResult r = bench::Interleave(project, baseline, 7, 0.2);
        bench::PrintRatio("count, compose, preview, book", "plain vector", entries, "entries", "entry", r);
        file.Db.Close();
    }
    return 0;
}
