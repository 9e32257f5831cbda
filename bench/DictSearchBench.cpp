// Searching 1,000 headwords with SearchDictFile in the largest shipped dictionary
// (the build makes it in Data/Dic/), beside the plainest way to do the same work: a
// bisection over byte positions that reads the entry at each probe with pread, takes
// its headword with the same cleaning and compares it with the same key order. The
// two are timed in turns and the median ratio is printed, together with the time
// per search in the smaller Latin dictionary, to show it does not grow with the file.
#include "dict/DictEntities.h"
#include "dict/DictFileSearch.h"
#include "dict/EntryKeys.h"
#include "platform/Win1252.h"

#include "RatioReporter.h"
#include "BuildPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Every step-th entry's headword, as the search finds it.
QStringList SampleHeadwords(const QString& path, int kind, int count) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = DecodeCp1252(f.readAll());
    const DictEntryTags tags = DictTagsOf(int16_t(kind));
    QStringList all;
    for (qsizetype at = text.indexOf(tags.LemmaStart); at >= 0; at = text.indexOf(tags.EntryStart, at)) {
        const qsizetype ls = text.indexOf(tags.LemmaStart, at);
        const qsizetype gt = text.indexOf(QLatin1Char('>'), ls);
        const qsizetype le = text.indexOf(tags.LemmaEnd, gt);
        if (ls < 0 || gt < 0 || le < 0) break;
        const QString c = text.mid(gt + 1, le - gt - 1);
        all << (kind == 0 ? SgmlHeadword(c) : LfgHeadword(c));
        at = le;
    }
    QStringList out;
    const qsizetype step = std::max<qsizetype>(1, all.size() / count);
    for (qsizetype i = 0; i < all.size() && out.size() < count; i += step) out << all[i];
    return out;
}

// The plain bisection: probe, read with pread until one whole entry is in hand,
// compare its first headword, halve.
QString PlainSearch(const QString& path, const QString& term, int kind) {
    const DictEntryTags tags = DictTagsOf(int16_t(kind));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return {};
    const off_t length = ::lseek(fd, 0, SEEK_END);
    const QString key = term.toLower();
    off_t low = 0, high = length;
    QString hit;
    char buf[128];
    while (high - low > 1 && hit.isEmpty()) {
        const off_t probe = (low + high) / 2;
        QString text;
        qsizetype s = -1, e = -1;
        for (off_t at = probe; at < length && e < 0;) {
            const ssize_t n = ::pread(fd, buf, sizeof buf, at);
            if (n <= 0) break;
            text += DecodeCp1252(buf, n);
            at += n;
            if (s < 0) s = text.indexOf(tags.EntryStart);
            if (s >= 0) e = text.indexOf(tags.EntryEnd, s);
        }
        if (e < 0) {
            high = probe;
            continue;
        }
        const qsizetype ls = text.indexOf(tags.LemmaStart, s);
        const qsizetype gt = text.indexOf(QLatin1Char('>'), ls);
        const qsizetype le = text.indexOf(tags.LemmaEnd, gt);
        const QString c = text.mid(gt + 1, le - gt - 1);
        const QString head = (kind == 0 ? SgmlHeadword(c) : LfgHeadword(c)).toLower();
        const int cmp = CompareKeys(key, head, false, false);
        if (cmp == 0) hit = text.mid(s, e - s + tags.EntryEnd.size());
        else if (cmp > 0) high = probe;
        else low = probe + e + tags.EntryEnd.size();
    }
    ::close(fd);
    return hit;
}

int Run(const QString& dir, const QString& file, int kind, const char* label) {
    const QString path = dir + file;
    const QStringList terms = SampleHeadwords(path, kind, 1000);
    if (terms.size() < 100) {
        std::fprintf(stderr, "%s: no dictionary (build the target shipped_dicts)\n", qPrintable(path));
        return 1;
    }
    int foundMine = 0, foundPlain = 0;
    auto mine = [&] {
        foundMine = 0;
        for (const QString& t : terms) {
            bool found = false;
            QString list, entry;
            int32_t pos = 0;
            SearchDictFile(dir, file, QString(), int16_t(kind), true, t, false, found, 0, list, entry, pos);
            foundMine += found;
        }
    };
    auto plain = [&] {
        foundPlain = 0;
        for (const QString& t : terms) foundPlain += !PlainSearch(path, t, kind).isEmpty();
    };
    const bench::RatioResult r = bench::Interleave(mine, plain, 7, 0.2);
    std::printf("%s: %lld bytes, found %d and %d of %lld\n", qPrintable(file), QFileInfo(path).size(), foundMine,
                foundPlain, qlonglong(terms.size()));
    bench::PrintRatio(label, "plain bisection, pread", long(terms.size()), "terms", "term", r);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString dir = QStringLiteral(GLOSSA_BUILT_DIC_DIR);
    int rc = Run(dir, QStringLiteral("freedict-la-de.lfg"), 1, "SearchDictFile, Latin LFG");
    rc |= Run(dir, QStringLiteral("trans-en-de.sgml"), 0, "SearchDictFile, largest SGML");
    return rc;
}
