// The text export and import by the default template ("[L1: Stichwörter]<TAB>
// [L2: Stichwörter]<ENTER>") beside bare baselines that write the same bytes and the
// same rows. The export's baseline reads the two language columns in one SQL pass,
// turns each into its keywords with the composer and the same composer template
// (the text the file must hold; the stored key text is folded and shorter) and
// writes the bytes; the import's baseline splits the file on tab and line end, builds
// each column's stored text with the same entry-text functions and INSERTs the rows
// with their number, sort key and date in one transaction. Both are checked once to
// give exactly what the program gives. Interleaved in one run; prints the median
// ratio and the time per entry, which should stay flat. Sizes:
// --entries=10000,50000,100000 (the sizes); without it a short run of 2,000
// entries. Progress goes to stderr.
#include "RatioReporter.h"
#include "VocBenchFile.h"

#include "core/settings/Session.h"
#include "core/text/ValueHelpers.h"
#include "files/TextLoad.h"
#include "files/TextSave.h"
#include "files/TextSettings.h"
#include "files/TextTemplate.h"
#include "files/TextVocLines.h"
#include "platform/Win1252.h"
#include "platform/db/DbRowView.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/composer/Composer.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "vocdb/ColFontSpec.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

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

// The baseline export: the two columns read once, each composed into its keywords
// (paragraphs marked with a pilcrow, tab columns with " - ", as the file shows them),
// the bytes written.
QByteArray PlainExport(const QString& l1, const QString& l2, const QString& tpl) {
    QByteArray out;
    EntryWork work;  // each entry as parsed and composed, as the export keeps it
    CurrentVocFile().Db.ScanRows(
        "SELECT \"" + l1 + "\", \"" + l2 + "\" FROM \"Voc\" ORDER BY \"Nr\"", {}, [&](const DbRowView& row) {
            work.Parsed.GapCounter = 0;  // gaps are numbered per entry, as the export does
            for (int c = 0; c < 2; ++c) {
                const DbValue v = row.Value(c);
                ParseVocText(work.Parsed, 1, v.isText() ? v.asText() : QString(), false, QString());
                ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts,
                               work, work.Parsed, work.Gaps, 1, tpl, 0, int16_t(c + 1), 0, 0);
                QString t;
                const int32_t runs = work.RunCount[1];
                int line = runs >= 1 ? work.Runs[1][1].paraNo : 0, col = 0;
                for (int32_t k = 1; k <= runs; ++k) {
                    const RunRec& r = work.Runs[1][size_t(k)];
                    for (; line < r.paraNo; ++line, col = 0) t += QChar(182);
                    for (; col < r.tabCol; ++col) t += QStringLiteral(" - ");
                    t += r.text;
                }
                out += EncodeCp1252(t);
                out += c == 0 ? "\t" : "\r\n";
            }
        });
    return out;
}

// The baseline import: split, the stored column texts built, INSERT in one transaction.
int PlainImport(const QByteArray& file, const QString& l1, const QString& l2, const VocLineRules& rules) {
    const QString text = DecodeCp1252(file);
    const double today = double(GetNowSng(true));
    int64_t nr = 0;
    DbCommand last = CurrentVocFile().Db.Prepare(QStringLiteral("SELECT ifnull(max(\"Nr\"), 0) FROM \"Voc\""));
    if (last.Run({})) nr = int64_t(last.Column(0).asDouble());
    DbCommand ins = CurrentVocFile().Db.Prepare("INSERT INTO \"Voc\" (\"Nr\", \"" + l1 + "\", \"" + l2 +
                                                "\", \"Filter\", \"Sort\", \"Edited\") VALUES (?, ?, ?, 1, ?, ?)");
    CurrentVocFile().Db.BeginTrans();
    int n = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf('\t');
        ++nr;
        ins.Run({DbValue(nr), DbValue(ImportColumnText(TextToVocLines(line.left(tab), 1, 1, rules), QString())),
                 DbValue(ImportColumnText(TextToVocLines(line.mid(tab + 1), 2, 1, rules), QString())), DbValue(nr),
                 DbValue(today)});
        ++n;
    }
    CurrentVocFile().Db.CommitTrans();
    return n;
}

// The language columns and numbers of the entries after the first `after`, as one text.
QString RowsAfter(int after, const QString& l1, const QString& l2) {
    QString all;
    CurrentVocFile().Db.ScanRows("SELECT \"" + l1 + "\", \"" + l2 +
                                     "\", \"Filter\", \"Sort\" - \"Nr\" FROM \"Voc\" WHERE \"Nr\" > ? ORDER BY \"Nr\"",
                                 {DbValue(int64_t(after))}, [&](const DbRowView& row) {
                                     for (int c = 0; c < 4; ++c) {
                                         const DbValue v = row.Value(c);
                                         all += (v.isNull()   ? QStringLiteral("-")
                                                 : v.isText() ? v.asText()
                                                              : QString::number(v.asDouble())) +
                                                '\n';
                                     }
                                 });
    return all;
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
        const QString l1 = CurrentVocFile().Opts().Str(35003), l2 = CurrentVocFile().Opts().Str(35004);

        // The export.
        TextExportJob exp;
        exp.Settings.Cont = BuiltInCont(CurrentVocFile().Opts());
        for (int32_t n = 1; n <= entries; ++n) exp.Entries.push_back(n);
        int shown = 0;
        exp.Progress = [&](int32_t left) {
            if (left % 10000 == 0 && ++shown) std::fprintf(stderr, "  export: %d left\n", left);
            return false;
        };
        TemplateElems elems;  // the elements the text window offers, built for each direction
        BuildTemplateElems(CurrentVocFile(), false, elems);
        const QString tpl = MakeTextTemplate(1, exp.Settings, GetMarks(exp.Settings));
        QByteArray exported;
        {
            TextOut out;
            RunTextExport(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(), elems, exp,
                          out);
            exported = out.Bytes();
            if (PlainExport(l1, l2, tpl) != exported) bench::Fail("the baseline export writes other bytes");
        }
        bench::PrintRatio("text export, default template", "SQL read + composer + bytes", entries, "entries", "entry",
                          bench::Interleave(
                              [&] {
                                  TextOut out;
                                  RunTextExport(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts,
                                                ProgramStyles(), elems, exp, out);
                                  exported = out.Bytes();
                              },
                              [&] { benchmark::DoNotOptimize(PlainExport(l1, l2, tpl)); }, 5, 0.01));

        // The import of that text into the same file, the added rows removed after each run.
        const QString path = QFileInfo(f.folder).absolutePath() + "/export.txt";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(exported) != exported.size()) bench::Fail("the text file");
        file.close();
        const QString vocPath = f.folder + f.name;
        CloseVocDB(true, CurrentVocFile());
        if (OpenVocDB(CurrentVocFile(), vocPath, true, CurrentSelection()) != kOpenOk) bench::Fail("open for writing");
        BuildTemplateElems(CurrentVocFile(), true, elems);
        TextImportJob imp;
        imp.Settings.Cont = BuiltInCont(CurrentVocFile().Opts());
        LayoutError err;
        if (!PrepareImportTemplate(elems, imp.Settings.Cont, imp.Items, err)) bench::Fail("the template");
        imp.Path = path;
        imp.Progress = [&](int32_t count) {
            if (count % 10000 == 0 && count > 0) std::fprintf(stderr, "  import: %d\n", count);
            return false;
        };
        auto reset = [&] {
            CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\" WHERE \"Nr\" > ?"),
                                        {DbValue(int64_t(entries))});
        };
        VocLineRules rules;
        rules.Marks = GetMarks(imp.Settings);
        rules.ShowAdd = imp.Settings.ShowAdd[0];
        rules.MedMarkStyle = imp.Settings.MedMarkStyle;
        // Each column's text becomes the codes of its own font, as the program's import
        // makes them.
        for (int side = 1; side <= 2; ++side) {
            rules.StyleTag[side] = GetColStyleTag(side);
            rules.Font[side] = GetColFontSpec(CurrentVocFile().Opts(), side);
        }
        {
            if (RunTextImport(CurrentVocFile(), imp, ProgramStyles()).count != entries) bench::Fail("the import count");
            const QString rows = RowsAfter(entries, l1, l2);
            reset();
            if (PlainImport(exported, l1, l2, rules) != entries) bench::Fail("the baseline count");
            if (RowsAfter(entries, l1, l2) != rows) bench::Fail("the baseline import writes other rows");
            reset();
        }
        bench::PrintRatio("text import, default template", "split + column texts + INSERT", entries, "entries", "entry",
                          bench::Interleave(
                              [&] {
                                  const TextImportResult r = RunTextImport(CurrentVocFile(), imp, ProgramStyles());
                                  if (r.count != entries) bench::Fail("the import count");
                                  reset();
                              },
                              [&] {
                                  if (PlainImport(exported, l1, l2, rules) != entries)
                                      bench::Fail("the baseline count");
                                  reset();
                              },
                              5, 0.01));
        CloseVocDB(true, CurrentVocFile());
    }
    return 0;
}
