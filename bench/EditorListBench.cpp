// The editor's entry list on files of 10,000, 50,000 and 100,000 entries: the list
// built by its query and stepped 1,000 times by Next and by the position bar,
// beside one plain SQL select of the same columns, filter and order stepping the
// same rows; and the duplicates search over both languages beside a bare read that
// builds the same keys in plain code (the text after the key, capitals folded, as
// the search folds them unless told to match case), sorts and groups them. Interleaved; the
// median ratios are printed.
#include "RatioReporter.h"
#include "VocBenchFile.h"

#include "core/settings/Session.h"
#include "editor/Duplicates.h"
#include "editor/EntryList.h"
#include "editor/EntryListQuery.h"
#include "platform/db/DbNames.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>

#include <algorithm>
#include <numeric>

namespace {
int64_t gSink = 0;

void StepList(EntryList& list) {
    for (int i = 0; i < 500; ++i) {
        list.MoveNext();
        gSink += list.CurNr();
    }
    for (int i = 0; i < 500; ++i) {
        list.MoveTo(BarToPos(i * 64 % 32001, list.Count()));
        gSink += list.CurNr();
    }
}

void PlainList(const QString& sql, size_t nrCol) {
    std::vector<std::vector<DbValue>> rows;
    CurrentVocFile().Db.ReadRows(sql, {}, [&](const std::vector<DbValue>& r) { rows.push_back(r); });
    const int64_t n = int64_t(rows.size());
    int64_t pos = 0;
    for (int i = 0; i < 500; ++i) {
        pos = std::min(pos + 1, n - 1);
        gSink += rows[size_t(pos)][nrCol].asInteger();
    }
    for (int i = 0; i < 500; ++i) {
        pos = std::clamp<int64_t>(int64_t(double(i * 64 % 32001) * double(n) / 32000.0 + 0.5), 0, n - 1);
        gSink += rows[size_t(pos)][nrCol].asInteger();
    }
}

void BareTwins() {
    std::vector<std::pair<QString, int32_t>> keys;
    CurrentVocFile().Db.ReadRows(QStringLiteral("SELECT \"Nr\", \"Latein\", \"Deutsch\" FROM \"Voc\" ORDER BY \"Nr\""),
                                 {}, [&](const std::vector<DbValue>& r) {
                                     QString k;
                                     for (int c = 1; c <= 2; ++c) {
                                         QString t = r[size_t(c)].isText() ? r[size_t(c)].asText() : QString();
                                         const qsizetype e = t.indexOf(QLatin1String("<ent>"));
                                         if (e >= 0) t = t.mid(e + 5);
                                         for (QChar& ch : t) ch = ch.toLower();
                                         k += t + QChar(0);
                                     }
                                     keys.push_back({k, int32_t(r[0].asInteger())});
                                 });
    std::sort(keys.begin(), keys.end());
    for (size_t i = 1; i < keys.size(); ++i) gSink += keys[i].first == keys[i - 1].first;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::QuietDialogs("EditorListBench");
    for (int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        bench::OpenAsTheUserDoes(f);
        CloseVocDB(true, CurrentVocFile());
        OpenVocDB(CurrentVocFile(), f.path, true, CurrentSelection());
        CurrentVocFile().Opts().SetStr(Opt_FiViewCols, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}"));
        CurrentVocFile().Opts().SetBool(Opt_FiEditFiltered, true);
        // The list runs in the order of column Sort, as every file whose sort is set
        // (new files have one). The first baseline reads the same rows in that order;
        // the second reads them by number, which is less work than the list must do.
        const QString plainSorted =
            QStringLiteral("SELECT Voc.Nr, Voc.Latein, Voc.Deutsch FROM Voc WHERE Voc.Filter > 0 ORDER BY Voc.Sort");
        const QString plainByNr =
            QStringLiteral("SELECT Voc.Latein, Voc.Deutsch, Voc.Nr FROM Voc WHERE Voc.Filter > 0 ORDER BY Voc.Nr");
        auto project = [&] {
            EntryList list;
            list.Load(CurrentVocFile().Db, BuildListQueryFromOptions(CurrentVocFile(), CurrentSession().Opts));
            StepList(list);
        };
        bench::PrintRatio("RefreshRecordset + 1000 moves", "plain select, same order", entries, "entries", "entry",
                          bench::Interleave(
                              project, [&] { PlainList(plainSorted, 0); }, 5, 0.02));
        bench::PrintRatio("RefreshRecordset + 1000 moves", "plain select by number", entries, "entries", "entry",
                          bench::Interleave(
                              project, [&] { PlainList(plainByNr, 2); }, 5, 0.02));
        TwinOptions o;
        o.wrd = o.phr = o.sep = o.sty = o.med = o.add = true;
        const std::vector<TwinField> fields = {{QStringLiteral("Latein"), 1}, {QStringLiteral("Deutsch"), 1}};
        bench::PrintRatio(
            "duplicates, both languages", "bare read + sort", entries, "entries", "entry",
            bench::Interleave(
                [&] {
                    gSink += int64_t(FindTwins(CurrentVocFile().Db, ProgramStyles(), fields, o, nullptr).marks.size());
                },
                [&] { BareTwins(); }, 3, 0.01));
        CloseVocDB(true, CurrentVocFile());
    }
    return gSink == 42 ? 1 : 0;
}
