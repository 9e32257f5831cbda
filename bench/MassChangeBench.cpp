// The change column's "Neue Werte eintragen" changing one field («+ 1» on the link
// field Wortart_Nr) of the 50,000 entries that the criteria select («<= 50000» on the
// key) in a file of 100,000 entries, the file open for writing as the editor holds
// it, beside the plainest way to do the same: one query listing the numbers of the
// entries the condition selects, which become the selection flags, then one SQL
// UPDATE with the same condition in a transaction. The command lists the entries
// too (the selection window shows them selected afterwards), so both sides pay for
// a listing pass. The two are timed in turns and the median ratio is printed; the
// changed values and the selections are compared once.
#include "VocBenchFile.h"

#include "platform/db/DbRowView.h"
#include "selection/CritLanguage.h"
#include "selection/MassChange.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"

#include "RatioReporter.h"
#include "render/styles/Styles.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <vector>

namespace {

constexpr int kEntries = 100000;
constexpr int kSelected = 50000;

CritState Panel() {
    CritState st;
    st.AddRow(kCritKey, QStringLiteral("Voc_Nr"), QStringLiteral("<= %1").arg(kSelected));
    st.AddRow(kCritLinkNr, QStringLiteral("Wortart-Nr"));
    return st;
}

void RunChange(Selection& sel, CritState& st, ChangeState& chg) {
    chg.SetText(2, QStringLiteral("+ 1"));
    DialogSeam::QueueButton(vbOK);
    if (ChangeApply(ProgramStyles(), CurrentVocFile(), sel, st, chg) != kSelected)
        bench::Fail("the change did not reach every selected entry");
}

// The plainest listing pass: the selected numbers in key order, and a flag per entry
// of the file that is set for them and cleared for all others.
struct PlainSelection {
    std::vector<int32_t> numbers;
    std::vector<uint8_t> flags = std::vector<uint8_t>(size_t(kEntries) + 1);
};

void ListSelected(PlainSelection& out) {
    out.numbers.clear();
    CurrentVocFile().Db.ScanRows(
        QStringLiteral("SELECT Nr FROM Voc WHERE Nr <= ? ORDER BY Nr"), {DbValue(kSelected)},
        [&](const DbRowView& row) { out.numbers.push_back(int32_t(row.Value(0).asInteger())); });
    std::fill(out.flags.begin(), out.flags.end(), uint8_t(0));
    for (const int32_t n : out.numbers) out.flags[size_t(n)] = 1;
}

void Baseline(PlainSelection& listed) {
    ListSelected(listed);
    CurrentVocFile().Db.BeginTrans();
    CurrentVocFile().Db.Execute(QStringLiteral("UPDATE Voc SET Wortart_Nr = Wortart_Nr + 1 WHERE Nr <= ?"),
                                {DbValue(kSelected)});
    CurrentVocFile().Db.CommitTrans();
}

int64_t SumOfLinks() {
    return CurrentVocFile()
        .Db.OpenRecordset(QStringLiteral("SELECT SUM(Wortart_Nr) FROM Voc WHERE Nr <= ?"), {DbValue(kSelected)})
        .Value(0)
        .asInteger();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("MassChangeBench");
    const bench::File& f = bench::BenchFile(kEntries);
    bench::OpenAsTheUserDoes(f);
    CloseVocDB(false, CurrentVocFile());
    if (OpenVocDB(CurrentVocFile(), f.path, true, CurrentSelection()) != kOpenOk)
        bench::Fail("the file does not open for writing");
    // The open file's selection, which the listing pass fills.
    Selection& sel = CurrentSelection();
    CritState st = Panel();
    ChangeState chg;
    // Both sides add 1 to every selected link: the sum grows by the same amount.
    const int64_t s0 = SumOfLinks();
    RunChange(sel, st, chg);
    const int64_t s1 = SumOfLinks();
    PlainSelection listed;
    Baseline(listed);
    if (s1 - s0 != kSelected || SumOfLinks() - s1 != kSelected) bench::Fail("the two changes differ");
    if (sel.count != int32_t(listed.numbers.size())) bench::Fail("the two selections differ");
    for (int32_t n = 1; n <= kEntries; ++n)
        if ((CurrentVocFile().List.Sel(n) != 0) != (listed.flags[size_t(n)] != 0))
            bench::Fail("the two selections differ");
    const bench::RatioResult r =
        bench::Interleave([&] { RunChange(sel, st, chg); }, [&] { Baseline(listed); }, 5, 0.05);
    bench::PrintRatio("Mass change, 1 field of 50%", "listing query + SQL UPDATE", kSelected, "entries", "entry", r);
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    return 0;
}
