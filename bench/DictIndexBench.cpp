// The index of a vocabulary file used as a dictionary.
//
// Build: IndexCreate over files of 10,000, 50,000 and 100,000 entries, beside a
// baseline that reads the same halves with one SQL select, makes the same key texts
// (one per word line, with the same key builder), sorts them with std::sort and
// writes as many bytes as the index has.
// Search: 1,000 terms by IndexSearch in each index, beside std::lower_bound over the
// keys read into memory once, plus one record read (pread) per hit.
#include "RatioReporter.h"
#include "VocBenchFile.h"

#include "core/text/MarkupUtils.h"
#include "core/text/TextHelpers.h"
#include "dict/IndexBuild.h"
#include "dict/IndexFile.h"
#include "dict/IndexSearch.h"
#include "platform/Win1252.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Key {
    QByteArray folded;
    int32_t nr;
};

// The word lines of a half (not the remark lines), without their extra parts.
QStringList WordLines(const QString& half) {
    QStringList lines;
    const qsizetype wrd = half.indexOf("<wrd>"), end = half.indexOf("</wrd>");
    for (qsizetype from = wrd; wrd >= 0;) {
        const qsizetype a = half.indexOf("<lin", from);
        if (a < 0 || a > end) break;
        const qsizetype b = half.indexOf("</lin>", a);
        from = b + 6;
        if (QStringView(half).mid(a, 7) == u"<lin.c>") continue;
        const qsizetype open = half.indexOf('>', a);
        lines << RemoveEnclosed(half.mid(open + 1, b - open - 1), "<add>", "</add>");
    }
    return lines;
}

// The baseline build: one select, one key per half, std::sort, the same bytes out.
void BaselineBuild(DbDatabase& db, const QString& out, qsizetype bytes) {
    const QStringList cols = db.FieldNames(kVocTable);
    std::vector<Key> keys[2];
    db.ScanRows(
        "SELECT Nr, " + DbQuoteName(cols[0]) + ", " + DbQuoteName(cols[1]) + " FROM Voc ORDER BY Nr", {},
        [&](const DbRowView& row) {
            const int32_t nr = int32_t(row.Value(0).asInteger());
            for (int p = 0; p < 2; ++p) {
                const DbValue v = row.Value(p + 1);
                if (!v.isText()) continue;
                for (const QString& line : WordLines(v.asText()))
                    keys[p].push_back({IndexKeyFold(EncodeCp1252(MakeKeyText("\r\n<ent>\r\n <wrd>\r\n  <lin>" + line +
                                                                             "</lin>\r\n </wrd>\r\n</ent>"))),
                                       nr});
            }
        });
    QByteArray image;
    image.reserve(bytes);
    for (auto& part : keys) {
        std::sort(part.begin(), part.end(), [](const Key& a, const Key& b) {
            const int c = IndexKeyCompare(a.folded, b.folded, kCompareExact);
            return c < 0 || (c == 0 && a.nr < b.nr);
        });
        for (const Key& k : part) image += k.folded;
    }
    image.resize(bytes);
    QSaveFile f(out);
    if (!f.open(QIODevice::WriteOnly) || f.write(image) != image.size() || !f.commit()) bench::Fail("baseline write");
}

// All keys of part 1 with their record numbers, read once.
std::vector<QByteArray> ReadAllKeys(const QString& path, IndexHead& head) {
    const IndexReader f = IndexOpen(path);
    if (!IndexReadHead(f, 1, head)) bench::Fail("index unreadable");
    std::vector<QByteArray> keys;
    IndexRec rec;
    for (int32_t r = 1; r <= head.RecCount; ++r) {
        if (!ReadDictIndexRec(f, head, r, rec)) bench::Fail("record unreadable");
        keys.push_back(rec.Key);
    }
    return keys;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("DictIndexBench");
    for (int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& file = bench::BenchFile(entries);
        DbDatabase db;
        if (OpenVocDB(db, file.path, false, CurrentVocFile().Mode, CurrentSelection().dirReady) != kOpenOk)
            bench::Fail("open");
        IndexInfo info;
        if (IndexCreate(db, Program().Paths.Idx, true, true, nullptr, info) != kIdxOk) bench::Fail("index build");
        const qsizetype bytes = QFileInfo(info.IdxPath).size();
        const QString basePath = info.IdxPath + ".base";
        const auto build = bench::Interleave(
            [&] {
                if (IndexCreate(db, Program().Paths.Idx, true, true, nullptr, info) != kIdxOk)
                    bench::Fail("index build");
            },
            [&] { BaselineBuild(db, basePath, bytes); }, 5, 0.0);
        bench::PrintRatio("IndexCreate", "select+sort", entries, "entries", "entry", build);

        // Search terms: every n-th key of the index and as many misses beside them.
        IndexHead head;
        const std::vector<QByteArray> keys = ReadAllKeys(info.IdxPath, head);
        std::vector<QString> terms;
        for (int i = 0; i < 1000; ++i) {
            const QByteArray& k = keys[size_t(i) * keys.size() / 1000];
            terms.push_back(DecodeCp1252(i % 2 ? k : k + "q"));
        }
        std::vector<QByteArray> folded;
        for (const QByteArray& k : keys) folded.push_back(IndexKeyFold(k));
        const int fd = ::open(QFile::encodeName(info.IdxPath).constData(), O_RDONLY);
        size_t sink = 0;
        const auto search = bench::Interleave(
            [&] {
                for (const QString& t : terms) sink += size_t(IndexSearch(info.IdxPath, 1, t, false).size());
            },
            [&] {
                for (const QString& t : terms) {
                    const QByteArray term = IndexKeyFold(EncodeCp1252(t));
                    const auto it = std::lower_bound(folded.begin(), folded.end(), term,
                                                     [](const QByteArray& a, const QByteArray& b) {
                                                         return IndexKeyCompare(a, b, kCompareExact) < 0;
                                                     });
                    // One record read per hit (all keys equal to the term), else one for the nearest.
                    int64_t r = std::min<int64_t>(it - folded.begin() + 1, head.RecCount);
                    char rec[12];
                    do {
                        sink += size_t(::pread(fd, rec, size_t(head.RecSize), head.RecPos - 1 + r * head.RecSize));
                        ++r;
                    } while (r <= head.RecCount && folded[size_t(r - 1)] == term);
                }
            });
        ::close(fd);
        bench::PrintRatio("IndexSearch x1000", "lower_bound", entries, "entries", "entry", search);
        std::printf("  (%zu)\n", sink % 10);
        QFile::remove(basePath);
        db.Close();
    }
    return 0;
}
