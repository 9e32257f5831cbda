// Saving and loading a lesson file of many rows (SaveUnit, LoadUnit) beside writing
// the same values as plain text lines of the same form and reading them back,
// timed in turns; the median ratio and the time per row are printed, so that a
// cost per row that grows with the lesson shows.
#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"

#include "RatioReporter.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// A running lesson of n rows with a queue of n slots on a five-box system.
void MakeLesson(Lesson& lesson, int n) {
    ClearProgramOptions();
    lesson.Opts().SetInt(Opt_TrainingType, 3);
    lesson.Opts().SetLong(Opt_UnitCount, n);
    lesson.Opts().SetLong(Opt_UnitCount2, n);
    lesson.Opts().SetLong(Opt_UnitDrawn, n / 2);
    lesson.UnitList.assign(size_t(n) + 11, gEmptyEntry);
    for (int i = 1; i <= n; ++i) {
        UnitEntry& e = lesson.UnitList[size_t(i)];
        e.VocNr = 1000 + i;
        e.Box = int16_t(i % 6);
        e.ErrSum = 37 * i;
        e.AskCount = i % 9;
        e.TimeSum = 123 * i;
        e.SelRow = i;
        e.PartKind = 1;
        e.QuWordMask = "3302";
        e.AnWordMask = "2202";
        e.QuSentMask = "3";
        e.AnSentMask = "2";
    }
    lesson.UnitQueue.assign(size_t(n) + 11, 0);
    for (int i = 1; i <= n; ++i) lesson.UnitQueue[size_t(i)] = i;
    lesson.Opts().SetLong(Opt_UnitQueueLen, n);
    SysRec s;
    s.BoxCount = 5;
    for (int i = 1; i <= 5; ++i) {
        s.RightTarget[i] = int16_t(i + 1);
        s.WrongTarget[i] = 1;
        s.RightDelay[i] = float(5 * i);
        s.WrongDelay[i] = 3;
    }
    lesson.UnitSys[0] = s;
}

// The same values as lines: numbers as they stand, texts in quotes.
QByteArray PlainLines(const Lesson& lesson) {
    QByteArray out;
    const int n = lesson.Opts().Long(Opt_UnitCount);
    for (int i = 1; i <= n; ++i) {
        const UnitEntry& e = lesson.UnitList[size_t(i)];
        for (int v : {e.VocNr, int(e.Box), e.ErrSum, e.AskCount, e.TimeSum, e.SelRow, int(e.Direction), int(e.IsForms),
                      int(e.PartKind)})
            out += QByteArray::number(v) + "\r\n";
        for (const QString* t : {&e.QuWordMask, &e.AnWordMask, &e.QuSentMask, &e.AnSentMask})
            out += '"' + t->toLatin1() + "\"\r\n";
        for (int v : {e.QuReadLen, e.AnReadLen, e.GapStart, int(e.GapCount), int(e.FocusGap)})
            out += QByteArray::number(v) + "\r\n";
        for (size_t k = 1; k <= 3; ++k)
            out += QByteArray::number(e.ShowSent[k]) + "\r\n" + QByteArray::number(e.ScrollPos[k]) + "\r\n";
    }
    for (int i = 1; i <= n; ++i) out += QByteArray::number(lesson.UnitQueue[size_t(i)]) + "\r\n";
    return out;
}

// Writes the lines to the file and reads them back value by value.
void PlainRoundTrip(const QString& path, const QByteArray& lines) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(lines);
    out.close();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QByteArray all = in.readAll();
    long sum = 0;
    QList<QString> texts;
    for (const QByteArray& line : all.split('\n')) {
        const QByteArray v = line.trimmed();
        if (v.startsWith('"')) texts.append(QString::fromLatin1(v.mid(1, v.size() - 2)));
        else sum += v.toLong();
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(texts.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts = bench::EntryCounts(argc, argv);
    if (argc < 2) counts = {1000, 20000};
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // The lesson saved and loaded, handed to SaveUnit and LoadUnit.
    const auto lesson = std::make_unique<Lesson>();
    for (const int n : counts) {
        MakeLesson(*lesson, n);
        const QByteArray lines = PlainLines(*lesson);
        const bench::RatioResult r = bench::Interleave(
            [&] {
                QString path = folder + "X_001.tru";
                SaveUnit(*lesson, path, {CurrentSession(), CurrentSelection(), CurrentVocFile()});
                benchmark::DoNotOptimize(
                    LoadUnit(*lesson, folder, "X_001.tru", {CurrentSession(), CurrentSelection(), CurrentVocFile()}));
            },
            [&] { PlainRoundTrip(folder + "plain.txt", lines); }, 7);
        bench::PrintRatio("SaveUnit + LoadUnit", "plain lines", n, "rows", "row", r);
    }
    return 0;
}
