// The dictionary take-over of one entry into the open vocabulary file.
//
// EnterToVoc (twin check, row, fields, stamps, one transaction) into files of
// 10,000, 50,000 and 100,000 entries, beside a bare baseline that runs the same
// twin query and one INSERT of the same texts in a transaction. Each run takes a
// new word over, so both sides add one row per run.
#include "RatioReporter.h"
#include "VocBenchFile.h"

#include "core/settings/OptKeys.h"
#include "dict/TakeOverWrite.h"
#include "platform/db/DbNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("TakeOverBench");
    for (int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& file = bench::BenchFile(entries);
        // The program's open file, as the file menu would hold it.
        OpenVocFile& open = CurrentVocFile();
        if (OpenVocDB(open, file.path, true, CurrentSelection()) != kOpenOk) bench::Fail("open");
        open.File.Folder = file.folder;
        open.File.Name = QStringLiteral("Bench");
        open.Mode = 2;
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
        EnterToVocContext ctx;
        ctx.DictLang[0] = QStringLiteral("Latein");
        ctx.DictLang[1] = QStringLiteral("Deutsch");
        int word = 0;
        auto take = [&](int n) {
            TakeText t;
            t.Text[0] = QStringLiteral("\r\n <wrd>\r\n  <lin>verbum%1</lin>\r\n </wrd>").arg(n);
            t.Text[1] = QStringLiteral("\r\n <wrd>\r\n  <lin>Wort%1</lin>\r\n </wrd>").arg(n);
            return t;
        };
        const QString cols[2] = {QStringLiteral("Latein"), QStringLiteral("Deutsch")};
        {
            TakeText first = take(++word);  // makes the twin indexes before timing
            EnterToVoc(CurrentVocFile(), first, ctx);
        }
        const QString twinSql = QStringLiteral("SELECT Nr, %1, %2 FROM Voc WHERE %1 = ? OR %2 = ?")
                                    .arg(DbQuoteName(cols[0]), DbQuoteName(cols[1]));
        const QString insertSql =
            QStringLiteral("INSERT INTO Voc (%1, %2, Sort, Filter, Edited) VALUES (?, ?, 0, 1, ?)")
                .arg(DbQuoteName(cols[0]), DbQuoteName(cols[1]));
        const auto r = bench::Interleave(
            [&] {
                TakeText t = take(++word);
                if (!EnterToVoc(CurrentVocFile(), t, ctx).Written) bench::Fail("not written");
            },
            [&] {
                TakeText t = take(++word);
                const QString a = StoredEntryText(t.Text[0]), b = StoredEntryText(t.Text[1]);
                int32_t twin = 0;
                CurrentVocFile().Db.ReadRows(twinSql, {DbValue(a), DbValue(b)}, [&](const std::vector<DbValue>& row) {
                    if (row[1].asText() == a || row[2].asText() == b) twin = int32_t(row[0].asDouble());
                });
                if (twin) bench::Fail("twin");
                CurrentVocFile().Db.BeginTrans();
                CurrentVocFile().Db.Execute(insertSql, {DbValue(a), DbValue(b), DbValue(46000.0)});
                CurrentVocFile().Db.CommitTrans();
            },
            15, 0.05);
        bench::PrintRatio("EnterToVoc", "twin query+INSERT", entries, "entries", "entry", r);
        CloseVocDB(true, CurrentVocFile());
    }
    return 0;
}
