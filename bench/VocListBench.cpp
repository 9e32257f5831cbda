// The personal list file of a vocabulary file without gaps in its entry numbers:
// SaveVocList and ReadVocListFile beside the plainest code doing the same work (one
// buffer of every record encoded in turn and written whole; the whole file read and
// every record decoded into an array), timed in turns; median ratios printed at
// several list sizes.
#include "core/settings/UserRec.h"
#include "vocdb/VocList.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRecordLen = 12;

void Encode(char* r, const VocListEntry& e) {
    r[0] = char((e.Selected & 1) | ((e.Bookmark & 1) << 1));
    r[1] = char(e.Value);
    r[2] = char(e.RateCount);
    r[3] = char(e.Rating);
    const auto put = [](char* p, int32_t v) {
        for (int i = 0; i < 4; ++i) p[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    };
    put(r + 4, e.LastLearn);
    put(r + 8, e.SysPos == -1 ? 2147483647 : e.SysPos);
}

VocListEntry Decode(const uchar* r) {
    const auto get = [](const uchar* p) {
        return int32_t(p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3] > 127 ? 127 : p[3]) << 24));
    };
    const int32_t state = get(r + 8);
    return VocListEntry{uint8_t(r[0] & 1), uint8_t((r[0] >> 1) & 1),        r[1], r[2], r[3],
                        get(r + 4),        state == 2147483647 ? -1 : state};
}

// A list as a learner's: most entries learned, some new, some never touched.
std::vector<VocListEntry> MakeList(int entries) {
    std::vector<VocListEntry> list(size_t(entries) + 1);
    for (int n = 1; n <= entries; ++n) {
        if (n % 10 == 0) list[size_t(n)] = VocListEntry{0, 0, 0, 0, 0, 0, -1};
        else if (n % 10 != 1)
            list[size_t(n)] = VocListEntry{uint8_t(n % 7 == 0), uint8_t(n % 13 == 0), uint8_t(n % 101), uint8_t(n % 9),
                                           uint8_t(n % 5),      334368000 + n,        100000000 + n};
    }
    return list;
}

void Fail(const char* what) {
    std::fprintf(stderr, "VocListBench: %s\n", what);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!dir.isValid()) Fail("no temporary folder");
    const QString plainPath = dir.filePath("plain.trt");
    // The program's open file, which holds the list's path; no vocabulary file is open: every record counts.
    OpenVocFile& file = CurrentVocFile();
    file.VocListPath = dir.filePath("list.trt");
    for (const int entries : bench::EntryCounts(argc, argv)) {
        const std::vector<VocListEntry> list = MakeList(entries);
        CurrentVocFile().List.Clear();
        for (int n = 1; n <= entries; ++n) {
            const VocListEntry& e = list[size_t(n)];
            CurrentVocFile().List.SetItem(n, e.Selected, e.Value, e.RateCount, e.Rating, e.LastLearn, e.SysPos, e.Bookmark);
        }

        const auto plainSave = [&] {
            QByteArray bytes(qsizetype(entries + 1) * kRecordLen, '\0');
            bytes[0] = char(32);
            bytes[1] = char(78);
            for (int n = 1; n <= entries; ++n) Encode(bytes.data() + qsizetype(n) * kRecordLen, list[size_t(n)]);
            QSaveFile f(plainPath);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) Fail("plain save");
        };
        plainSave();
        SaveVocList(CurrentVocFile());
        QFile a(CurrentVocFile().VocListPath), b(plainPath);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
            Fail("the two files differ");

        const bench::RatioResult save = bench::Interleave([] { SaveVocList(CurrentVocFile()); }, plainSave, 9, 0.05);
        bench::PrintRatio("SaveVocList", "encode all + write", entries, "entries", "entry", save);

        std::vector<VocListEntry> read;
        const auto plainRead = [&] {
            // The array is made anew for every read, as the program's list is emptied
            // before it is read.
            read = std::vector<VocListEntry>();
            QFile f(plainPath);
            if (!f.open(QIODevice::ReadOnly)) Fail("plain read");
            const QByteArray bytes = f.readAll();
            // The program's check of a broken file: a whole header and whole records.
            if (bytes.size() < kRecordLen || bytes.size() % kRecordLen != 0) Fail("plain read: broken file");
            const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
            const qsizetype records = bytes.size() / kRecordLen;
            read.resize(size_t(records));
            for (qsizetype i = 1; i < records; ++i) read[size_t(i)] = Decode(data + i * kRecordLen);
            benchmark::DoNotOptimize(read.data());
        };
        const bench::RatioResult load = bench::Interleave(
            [] {
                CurrentVocFile().List.Clear();
                if (!ReadVocListFile(CurrentVocFile().VocListPath, 0, CurrentVocFile().List)) Fail("read");
            },
            plainRead, 9, 0.05);
        bench::PrintRatio("ReadVocListFile", "read all + decode", entries, "entries", "entry", load);
        if (CurrentVocFile().List.LastLearn(entries - 1) != list[size_t(entries - 1)].LastLearn) Fail("read back wrong");
    }
    CurrentVocFile().VocListPath.clear();
    return 0;
}
