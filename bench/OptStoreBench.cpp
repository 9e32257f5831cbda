// The text form of the largest option group (group 8, window and program
// options): GroupToStr and StrToGroup beside a plain copy of the same text, timed in
// turns; the median ratio and the time per group are printed.
#include "core/settings/OptStore.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kGroup = 8;

// Fills the group with values like real settings: flags, small and large
// numbers, fractions, folder paths and texts, some with characters to escape.
void FillGroup() {
    OptStore();
    const auto& count = gOptCount[kGroup];
    for (int i = 1; i <= count[optBool]; ++i) SetOptBool(kGroup * 10000 + 1000 + i, i % 3 == 0);
    for (int i = 1; i <= count[optInt]; ++i) SetOptInt(kGroup * 10000 + 2000 + i, int16_t(i * 37 - 500));
    for (int i = 1; i <= count[optLong]; ++i) SetOptLong(kGroup * 10000 + 3000 + i, i * 104729);
    for (int i = 1; i <= count[optSng]; ++i) SetOptSng(kGroup * 10000 + 4000 + i, float(i) / 7.0f);
    for (int i = 1; i <= count[optStr]; ++i) {
        QString s = "C:\\Programme\\Vokabeln\\Latein\\Lektion " + QString::number(i) + ".vt2";
        if (i % 5 == 0) s += QChar(char16_t(1)) + QString("\"zitiert\"") + QChar(char16_t(4));
        SetOptStr(kGroup * 10000 + 5000 + i, s);
    }
}

// The plainest work on the same text: one deep copy.
void Copy(const QString& text) {
    QString copy(text.constData(), text.size());
    benchmark::DoNotOptimize(copy.constData());
}

}  // namespace

int main() {
    FillGroup();
    const QString text = GroupToStr(kGroup);
    std::printf("group %d text: %lld characters\n", kGroup, static_cast<long long>(text.size()));
    const bench::RatioResult write =
        bench::Interleave([] { benchmark::DoNotOptimize(GroupToStr(kGroup)); }, [&] { Copy(text); });
    bench::PrintRatio("GroupToStr, group 8", "deep copy", 1, "group", "group", write);
    const bench::RatioResult read = bench::Interleave(
        [&] {
            StrToGroup(kGroup, text);
            benchmark::ClobberMemory();
        },
        [&] { Copy(text); });
    bench::PrintRatio("StrToGroup, group 8", "deep copy", 1, "group", "group", read);
    return 0;
}
