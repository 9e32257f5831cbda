// Two jobs of the style editor and the media dialog beside the plainest way to do
// the same work, timed in turns with the median ratio printed:
// - replacing a style's shortcut in all entries (both tag forms, both language
//   fields, with table Style in the same transaction) in files of 10,000, 50,000 and
//   100,000 entries, beside one SQL UPDATE with replace() in one transaction;
// - cutting a WAV file of 10 and 100 MB into part and rest, beside a plain copy of
//   the same bytes in blocks of the same size.
#include "VocBenchFile.h"

#include "media/medlink/WavCut.h"
#include "render/styleedit/StyleShortcut.h"
#include "render/styles/Styles.h"

#include "RatioReporter.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

void ShortcutRuns(int entries) {
    const bench::File& f = bench::BenchFile(entries);
    bench::OpenAsTheUserDoes(f);
    CloseVocDB(false, CurrentVocFile());
    if (OpenVocDB(CurrentVocFile(), f.path, true, CurrentSelection()) != kOpenOk)
        bench::Fail("the file does not open for writing");
    const QString l1 = CurrentVocFile().Opts().Str(Opt_LangName1), l2 = CurrentVocFile().Opts().Str(Opt_LangName2);
    // The style whose shortcut changes, in the program's table as the style editor has it.
    StyleRec& style = ProgramStyles().Styles[2];
    const QString x = style.Shortcut, y = QStringLiteral("q");
    // Both sides turn the tags of the current shortcut into those of the other one,
    // so each run changes the same entries in the same way.
    QString cur = x;
    auto project = [&] {
        const QString next = cur == x ? y : x;
        style.Shortcut = next;
        if (!ChangeShortcut(CurrentVocFile().Db, ProgramStyles(), f.path, l1, l2, cur, next))
            bench::Fail("the replacement failed");
        cur = next;
    };
    auto baseline = [&] {
        const QString next = cur == x ? y : x;
        const DbValue a("<sty " + cur + ">"), b("<sty " + next + ">"), c("<sty " + cur + "-"), d("<sty " + next + "-");
        CurrentVocFile().Db.BeginTrans();
        CurrentVocFile().Db.Execute("UPDATE Voc SET [" + l1 + "] = replace(replace([" + l1 + "], ?, ?), ?, ?), [" + l2 +
                                        "] = replace(replace([" + l2 + "], ?, ?), ?, ?)",
                                    {a, b, c, d, a, b, c, d});
        CurrentVocFile().Db.CommitTrans();
        style.Shortcut = next;
        cur = next;
    };
    const bench::RatioResult r = bench::Interleave(project, baseline, 5, 0.05);
    bench::PrintRatio("Style shortcut in all entries", "one SQL UPDATE", entries, "entries", "entry", r);
    CloseVocFile(CurrentVocFile(), CurrentSelection());
}

QByteArray Le32(uint32_t v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

void CutRuns(int megabytes) {
    QTemporaryDir dir;
    const QString src = dir.filePath("src.wav");
    const int64_t d = int64_t(megabytes) * 1024 * 1024;
    {
        QFile f(src);
        if (!f.open(QIODevice::WriteOnly)) bench::Fail("no source file");
        QByteArray fmt =
            QByteArray("\x01\x00\x01\x00", 4) + Le32(44100) + Le32(88200) + QByteArray("\x02\x00\x10\x00", 4);
        f.write("RIFF" + Le32(uint32_t(36 + d)) + "WAVEfmt " + Le32(16) + fmt + "data" + Le32(uint32_t(d)));
        QByteArray block(1 << 20, '\0');
        for (int i = 0; i < block.size(); ++i) block[i] = char(i * 7);
        for (int m = 0; m < megabytes; ++m) f.write(block);
    }
    auto project = [&] {
        if (CutWaveFile(src, 1000, 300, 599, dir.filePath("rest.tmp"), dir.filePath("part.tmp")) != WavCutResult::Ok)
            bench::Fail("the cut failed");
    };
    auto baseline = [&] {
        QFile in(src), out(dir.filePath("copy.tmp"));
        out.remove();
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) bench::Fail("no copy");
        for (;;) {
            const QByteArray block = in.read(64 * 1024);
            if (block.isEmpty()) break;
            out.write(block);
        }
    };
    const bench::RatioResult r = bench::Interleave(project, baseline, 5, 0.05);
    bench::PrintRatio("WAV cut into part and rest", "plain copy", long(d / 1024), "KiB", "KiB", r);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("StyleShortcutBench");
    for (int n : bench::EntryCounts(argc, argv)) ShortcutRuns(n);
    for (int mb : {10, 100}) CutRuns(mb);
    return 0;
}
