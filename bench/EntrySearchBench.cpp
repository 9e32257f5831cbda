// The editor's entry search over a whole file, beside the plainest way to do the
// same work: one SQLite pass over table Voc in key order that reads both language
// columns and looks for the text with the tags stepped over in plain code. Two
// searches, timed in turns with the baseline for files of 10,000, 50,000 and
// 100,000 entries: a pattern that occurs only in the last entry, and one that occurs
// nowhere. The median ratio and the time per entry are printed.
#include "VocBenchFile.h"
#include "support/PlainSearch.h"

#include "editor/model/EntrySearch.h"
#include "vocdb/SelectionGlobals.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

const QString kLastOnly = QStringLiteral("Quixzqj");
const QString kNowhere = QStringLiteral("Quixzqk");

int32_t Search(const QString& pattern, int32_t first) {
    SearchRequest q;
    q.Pattern = pattern;
    q.StartNr = first;
    q.Context.LastPart = 1;
    q.Context.Line = 1;
    const SearchResult r = RunEntrySearch(CurrentVocFile(), ProgramStyles(), q);
    return r.Status == SearchStatus::Found ? r.Nr : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("EntrySearchBench");
    for (const int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        bench::MarkLastEntry(f, kLastOnly);
        bench::OpenAsTheUserDoes(f);
        if (Search(kLastOnly, 1) != entries || bench::PlainSearch(f.path, kLastOnly) != entries)
            bench::Fail("the last entry is not found");
        if (Search(kNowhere, 1) != 0 || bench::PlainSearch(f.path, kNowhere) != 0) bench::Fail("a pattern found that is nowhere");
        const bench::RatioResult last =
            bench::Interleave([&] { Search(kLastOnly, 1); }, [&] { bench::PlainSearch(f.path, kLastOnly); }, 5);
        bench::PrintRatio("entry search, hit in last entry", "SQLite scan", entries, "entries", "entry", last);
        const bench::RatioResult none =
            bench::Interleave([&] { Search(kNowhere, 1); }, [&] { bench::PlainSearch(f.path, kNowhere); }, 5);
        bench::PrintRatio("entry search, no hit", "SQLite scan", entries, "entries", "entry", none);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
    return 0;
}
