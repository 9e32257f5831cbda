// The text form of the largest option group (group 8, window and program
// options): GroupToStr and StrToGroup beside a plain copy of the same text, timed in
// turns; the median ratio and the time per group are printed.
#include "core/settings/OptStore.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kGroup = 8;

// Reads the group from a settings file, as the program reads its own, so that its
// text form carries the header of the file read.
void ReadGroupFile(OptTable& table) {
    const QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder for the settings file\n");
        std::exit(1);
    }
    const QString file = dir.filePath(QStringLiteral("OptWin.dat"));
    GroupSave(table, kGroup, file);
    GroupLoad(table, kGroup, file);
}

// Fills the group of the table with values like real settings: flags, small and
// large numbers, fractions, folder paths and texts, some with characters to escape.
void FillGroup(OptTable& table) {
    const auto& count = gOptCount[kGroup];
    const auto slot = [](int type, int i) { return size_t(GetOptSlot(kGroup * 10000 + type * 1000 + i, type)); };
    for (int i = 1; i <= count[optBool]; ++i) table.Bools[slot(optBool, i)] = i % 3 == 0;
    for (int i = 1; i <= count[optInt]; ++i) table.Ints[slot(optInt, i)] = int16_t(i * 37 - 500);
    for (int i = 1; i <= count[optLong]; ++i) table.Longs[slot(optLong, i)] = i * 104729;
    for (int i = 1; i <= count[optSng]; ++i) table.Sngs[slot(optSng, i)] = float(i) / 7.0f;
    for (int i = 1; i <= count[optStr]; ++i) {
        QString s = "C:\\Programme\\Vokabeln\\Latein\\Lektion " + QString::number(i) + ".vt2";
        if (i % 5 == 0) s += QChar(char16_t(1)) + QString("\"zitiert\"") + QChar(char16_t(4));
        table.Strs[slot(optStr, i)] = s;
    }
}

// The plainest work on the same text: one deep copy.
void Copy(const QString& text) {
    QString copy(text.constData(), text.size());
    benchmark::DoNotOptimize(copy.constData());
}

}  // namespace

int main() {
    OptTable table;
    ReadGroupFile(table);
    FillGroup(table);
    const QString text = GroupToStr(table, kGroup);
    std::printf("group %d text: %lld characters\n", kGroup, static_cast<long long>(text.size()));
    const bench::RatioResult write =
        bench::Interleave([&] { benchmark::DoNotOptimize(GroupToStr(table, kGroup)); }, [&] { Copy(text); });
    bench::PrintRatio("GroupToStr, group 8", "deep copy", 1, "group", "group", write);
    const bench::RatioResult read = bench::Interleave(
        [&] {
            StrToGroup(table, kGroup, text);
            benchmark::ClobberMemory();
        },
        [&] { Copy(text); });
    bench::PrintRatio("StrToGroup, group 8", "deep copy", 1, "group", "group", read);
    return 0;
}
