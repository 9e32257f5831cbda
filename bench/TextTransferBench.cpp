// The text export and import by the default template ("[L1: Stichwörter]<TAB>
// [L2: Stichwörter]<ENTER>") beside bare baselines: for the export one SQL read of
// the two language columns and a plain byte writer of their key texts; for the
// import a split on tab and line end and INSERTs of the same columns in one
// transaction. Interleaved in one run; prints the median ratio and the time per
// entry, which should stay flat. Sizes: --entries=10000,50000,100000 (the issue's
// sizes); without it a short run of 2,000 entries. Progress goes to stderr.
#include "RatioReporter.h"
#include "VocBenchFile.h"

#include "files/TextLoad.h"
#include "files/TextSave.h"
#include "files/TextSettings.h"
#include "files/TextTemplate.h"
#include "platform/Win1252.h"
#include "platform/db/DbRowView.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

bool AskedForSizes(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--entries=", 10) == 0) return true;
    return false;
}

// The baseline export: the two columns read once, their key texts written.
QByteArray PlainExport(const QString& l1, const QString& l2) {
    QByteArray out;
    gVocDb.ScanRows("SELECT \"" + l1 + "\", \"" + l2 + "\" FROM \"Voc\" ORDER BY \"Nr\"", {}, [&](const DbRowView& row) {
        for (int c = 0; c < 2; ++c) {
            const DbValue v = row.Value(c);
            const QString t = v.isText() ? v.asText() : QString();
            const qsizetype cut = t.indexOf(QStringLiteral("\r\n"));
            out += EncodeCp1252(cut < 0 ? t : t.left(cut));
            out += c == 0 ? "\t" : "\r\n";
        }
    });
    return out;
}

// The baseline import: split and INSERT in one transaction.
int PlainImport(const QByteArray& file, const QString& l1, const QString& l2) {
    const QString text = DecodeCp1252(file);
    DbCommand ins = gVocDb.Prepare("INSERT INTO \"Voc\" (\"" + l1 + "\", \"" + l2 + "\", \"Filter\") VALUES (?, ?, 1)");
    gVocDb.BeginTrans();
    int n = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf('\t');
        ins.Run({DbValue(line.left(tab)), DbValue(line.mid(tab + 1))});
        ++n;
    }
    gVocDb.CommitTrans();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("TextTransferBench");
    const std::vector<int> sizes = AskedForSizes(argc, argv) ? bench::EntryCounts(argc, argv) : std::vector<int>{2000};
    for (const int entries : sizes) {
        std::fprintf(stderr, "TextTransferBench: building %d entries\n", entries);
        const bench::File f = bench::BenchFile(entries);
        bench::OpenAsTheUserDoes(f);
        const QString l1 = GetOptStr(35003), l2 = GetOptStr(35004);

        // The export.
        TextExportJob exp;
        exp.Settings.Cont = BuiltInCont();
        for (int32_t n = 1; n <= entries; ++n) exp.Entries.push_back(n);
        int shown = 0;
        exp.Progress = [&](int32_t left) {
            if (left % 10000 == 0 && ++shown) std::fprintf(stderr, "  export: %d left\n", left);
            return false;
        };
        BuildTemplateElems(false);
        QByteArray exported;
        bench::PrintRatio("text export, default template", "SQL read + bytes", entries, "entries", "entry",
                          bench::Interleave(
                              [&] {
                                  TextOut out;
                                  RunTextExport(gVocDb, exp, out);
                                  exported = out.Bytes();
                              },
                              [&] { benchmark::DoNotOptimize(PlainExport(l1, l2)); }, 5, 0.01));

        // The import of that text into the same file, the added rows removed after each run.
        const QString path = QFileInfo(f.folder).absolutePath() + "/export.txt";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(exported) != exported.size()) bench::Fail("the text file");
        file.close();
        const QString vocPath = f.folder + f.name;
        CloseVocDB(true);
        if (OpenVocDB(gVocDb, vocPath, true) != kOpenOk) bench::Fail("open for writing");
        BuildTemplateElems(true);
        TextImportJob imp;
        imp.Settings.Cont = BuiltInCont();
        LayoutError err;
        if (!PrepareImportTemplate(imp.Settings.Cont, imp.Items, err)) bench::Fail("the template");
        imp.Path = path;
        imp.Progress = [&](int32_t count) {
            if (count % 10000 == 0 && count > 0) std::fprintf(stderr, "  import: %d\n", count);
            return false;
        };
        auto reset = [&] { gVocDb.Execute(QStringLiteral("DELETE FROM \"Voc\" WHERE \"Nr\" > ?"), {DbValue(int64_t(entries))}); };
        bench::PrintRatio("text import, default template", "split + INSERT", entries, "entries", "entry",
                          bench::Interleave(
                              [&] {
                                  const TextImportResult r = RunTextImport(gVocDb, imp);
                                  if (r.count != entries) bench::Fail("the import count");
                                  reset();
                              },
                              [&] {
                                  if (PlainImport(exported, l1, l2) != entries) bench::Fail("the baseline count");
                                  reset();
                              },
                              5, 0.01));
        CloseVocDB(true);
    }
    return 0;
}
