// Parsing and building the key text of every entry of a vocabulary file (both halves:
// ParseVocText into its slot, MakeKeyText), beside the plainest pass over the same
// texts: one deep copy of each. The two are timed in turns; the median ratio and the
// time per entry are printed for files of 10,000, 50,000 and 100,000 entries.
#include "VocBenchFile.h"

#include "vocdb/EntryParser.h"
#include "vocdb/SelectionGlobals.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

// The stored halves of all entries, read once from the file.
std::vector<QString> Halves(int entries) {
    std::vector<QString> out;
    out.reserve(2 * size_t(entries));
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    for (; !rs.Eof(); rs.MoveNext()) {
        out.push_back(rs.Value(cols[0]).asText());
        out.push_back(rs.Value(cols[1]).asText());
    }
    rs.Close();
    if (out.size() != 2 * size_t(entries)) bench::Fail("the entries do not read back");
    return out;
}

void ParseAll(const std::vector<QString>& halves) {
    ParsedEntry parsed;
    int64_t lines = 0;
    for (size_t i = 0; i < halves.size(); i += 2) {
        parsed.GapCounter = 0;  // gaps are numbered across the halves of one entry
        ParseVocText(parsed, 1, halves[i], false, QString());
        ParseVocText(parsed, 2, halves[i + 1], false, QString());
        lines += parsed[1].LineCount + parsed[2].LineCount;
        benchmark::DoNotOptimize(MakeKeyText(halves[i]));
        benchmark::DoNotOptimize(MakeKeyText(halves[i + 1]));
    }
    benchmark::DoNotOptimize(lines);
}

void CopyAll(const std::vector<QString>& halves) {
    for (const QString& h : halves) {
        QString copy(h.constData(), h.size());
        benchmark::DoNotOptimize(copy.constData());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("EntryParseBench");
    for (const int entries : bench::EntryCounts(argc, argv)) {
        bench::OpenAsTheUserDoes(bench::BenchFile(entries));
        const std::vector<QString> halves = Halves(entries);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        const bench::RatioResult r = bench::Interleave([&] { ParseAll(halves); }, [&] { CopyAll(halves); }, 9, 0.2);
        bench::PrintRatio("Parse and key text", "deep copy", entries, "entries", "entry", r);
    }
    return 0;
}
