// The download list: sorting by two keys, filtering and making the grid texts of
// lists of 2,500, 5,000 and 10,000 entries (the list's cap), beside a plain
// std::sort by the same fields and the same cell texts made with QString::number;
// and the unpacking of packed files of 12, 25 and 50 MB beside a plain expansion of
// the same token table read whole into memory. Timed in turns; median ratios.
#include "files/web/WebPack.h"
#include "files/web/WebTable.h"

#include "core/text/ValueHelpers.h"

#include "RatioReporter.h"

#include <QCollator>
#include <QLocale>
#include <cmath>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

std::vector<WebFileEntry> MakeList(int n) {
    std::mt19937 rnd(7);
    const char* folders[] = {"Latein", "Griechisch", "Hebräisch", "Englisch"};
    std::vector<WebFileEntry> files(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        WebFileEntry& e = files[size_t(i)];
        e.Flags = 2;
        e.Category = QStringLiteral("Kategorie %1").arg(int(rnd() % 12));
        e.Folder = QString::fromUtf8(folders[rnd() % 4]);
        e.FileName = QStringLiteral("datei%1.vp2").arg(int(rnd() % 100000));
        e.LocalName = WebTargetName(e.FileName);
        e.VocCount = int32_t(rnd() % 5000);
        e.Created = float(37257 + rnd() % 8000);
        e.DownloadsPerMonth = float(rnd() % 300);
        e.Offerable = true;
    }
    return files;
}

size_t ProgramFill(const std::vector<WebFileEntry>& files) {
    const std::vector<int> order = SortWebFiles(files, 4, 1);
    const QString ticked = QStringLiteral("*Kategorie 1*Kategorie 2*Kategorie 3*Kategorie 4*Kategorie 5*Kategorie 6*");
    size_t chars = 0;
    for (int e : order)
        if (IsWebFileShown(files[size_t(e)], ticked, 38000, false))
            for (const QString& c : WebGridCells(files[size_t(e)])) chars += size_t(c.size());
    return chars;
}

// The plain way: a stable sort with the same comparisons, the same filter tests
// written out, the same cell texts made directly.
size_t BaselineFill(const std::vector<WebFileEntry>& files) {
    static const QLocale german(QLocale::German, QLocale::Germany);
    static const QCollator collator = [] {
        QCollator c{german};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    std::vector<int> order(files.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const WebFileEntry &x = files[size_t(a)], &y = files[size_t(b)];
        if (x.Created != y.Created) return x.Created > y.Created;
        return collator.compare(x.Folder, y.Folder) < 0;
    });
    const QString ticked = QStringLiteral("*Kategorie 1*Kategorie 2*Kategorie 3*Kategorie 4*Kategorie 5*Kategorie 6*");
    size_t chars = 0;
    for (int i : order) {
        const WebFileEntry& e = files[size_t(i)];
        if (e.Created < 38000 || !ticked.contains('*' + e.Category + '*')) continue;
        const QString cells[] = {e.Folder,
                                 e.FileName,
                                 german.toString(e.VocCount),
                                 DateToText(std::floor(e.Created)),
                                 german.toString(int(e.DownloadsPerMonth)),
                                 QString()};
        for (const QString& c : cells) chars += size_t(c.size());
    }
    return chars;
}

QByteArray Be(uint32_t v, int w) {
    QByteArray b;
    for (int i = w - 1; i >= 0; --i) b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// A packed file of about the given output size: 1,000 tokens of 8 to 40 bytes,
// literal runs of 12 bytes and token runs of 4 fields by turns.
QByteArray MakePacked(qint64 outputBytes, std::vector<QByteArray>& tokens) {
    std::mt19937 rnd(11);
    tokens.clear();
    QByteArray table;
    for (int len = 8; len <= 40; len += 8) {
        table.append(char(len));
        table.append(Be(200, 2));
        for (int i = 0; i < 200; ++i) {
            QByteArray t(len, 'a');
            for (char& c : t) c = char('a' + rnd() % 26);
            tokens.push_back(t);
            table.append(t);
        }
    }
    table.append(char(0));
    QByteArray stream;
    qint64 out = 0;
    while (out < outputBytes) {
        stream.append(char(12));
        stream.append(QByteArray(12, 'L'));
        out += 12;
        for (int f = 0; f < 4; ++f) {
            const int index = 1 + int(rnd() % 1000);
            QByteArray field = Be(uint32_t(index), 2);
            if (f < 3) field[0] = char(uchar(field[0]) | 0x80);
            stream.append(field);
            out += tokens[size_t(index - 1)].size();
        }
    }
    const uint32_t n = 1000;
    return QByteArray("VP2A") + Be(n, 4) + char(2) + char(1) + table + stream;
}

// Big-endian number of the given width at p.
int64_t BeAt(const char* p, int width) {
    int64_t v = 0;
    for (int i = 0; i < width; ++i) v = v * 256 + uchar(p[i]);
    return v;
}

// The same expansion on the whole file in memory, written at once: the token table
// is read from the file as the program reads it, and the output is written through
// a save file that is synced to disk before it takes the target's place, as the
// program's is.
qint64 BaselineUnpack(const QString& source, const QString& target) {
    QFile in(source);
    in.open(QIODevice::ReadOnly);
    const QByteArray f = in.readAll();
    const int64_t n = BeAt(f.constData() + 4, 4);
    const int wn = f[8], wl = f[9];
    const int wt = n < 256 ? 1 : n < 65536 ? 2 : 3;
    std::vector<QByteArray> tokens;
    qsizetype p = 10;
    while (const int len = uchar(f[p])) {
        const int64_t count = BeAt(f.constData() + p + 1, wn);
        p += 1 + wn;
        for (int64_t i = 0; i < count; ++i, p += len) tokens.emplace_back(f.constData() + p, len);
    }
    ++p;
    QByteArray out;
    out.reserve(f.size() * 8);
    while (p < f.size()) {
        const int64_t k = BeAt(f.constData() + p, wl);
        p += wl;
        out.append(f.constData() + p, k);
        p += k;
        bool more = true;
        while (more && p + wt <= f.size()) {
            more = uchar(f[p]) & 0x80;
            const int64_t index = BeAt(f.constData() + p, wt) & ~(int64_t(0x80) << (8 * (wt - 1)));
            p += wt;
            if (index > 0) out.append(tokens[size_t(index - 1)]);
        }
    }
    QSaveFile o(target);
    if (!o.open(QIODevice::WriteOnly) || o.write(out) != out.size() || !o.commit()) Fail("baseline write");
    return out.size();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("Download list: sort, filter and grid texts; packed files: unpacking\n");
    for (int n : {2500, 5000, 10000}) {
        const std::vector<WebFileEntry> files = MakeList(n);
        const bench::RatioResult r = bench::Interleave([&] { benchmark::DoNotOptimize(ProgramFill(files)); },
                                                       [&] { benchmark::DoNotOptimize(BaselineFill(files)); });
        bench::PrintRatio("SortWebFiles + grid texts", "std::sort + numbers", n, "entries", "entry", r);
    }
    QTemporaryDir dir;
    for (qint64 mb : {12, 25, 50}) {
        std::vector<QByteArray> tokens;
        const QByteArray packed = MakePacked(mb * 1024 * 1024, tokens);
        const QString src = dir.filePath("in.vp2"), dst = dir.filePath("out.vt2"), dst2 = dir.filePath("plain.vt2");
        QFile f(src);
        f.open(QIODevice::WriteOnly);
        f.write(packed);
        f.close();
        std::printf("  progress: %lld MB stream packed into %lld KB\n", mb, qlonglong(packed.size() / 1024));
        std::fflush(stdout);
        const bench::RatioResult r = bench::Interleave(
            [&] {
                if (!WebFilyExtract("bench", src, dst)) Fail("unpacking failed");
            },
            [&] { benchmark::DoNotOptimize(BaselineUnpack(src, dst2)); }, 5, 0.0);
        if (QFileInfo(dst).size() != QFileInfo(dst2).size()) Fail("the two unpackings differ");
        bench::PrintRatio("WebFilyExtract", "in-memory expansion", long(mb), "MB", "MB", r);
    }
    return 0;
}
