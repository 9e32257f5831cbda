// Listing a public root of 200 language folders with 50 vocabulary files each, as
// the browser does it (the folder list, then the file list of every folder), side
// by side with a bare QDir listing of the same tree. The two run interleaved, round
// by round; the median of the per-round ratios is printed.
#include "mainwin/FileList.h"
#include "mainwin/VocBrowse.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFolders = 200;
constexpr int kFiles = 50;
constexpr int kRounds = 15;

int64_t Browse(const QString& root, int64_t& seen) {
    BrowserLists lists;
    QElapsedTimer t;
    t.start();
    BuildFolderList(lists, root, QString(), true);
    const LangFolderList& folders = lists.Folders;
    for (int32_t p = 1; p <= folders.Count; ++p)
        seen += BuildFileList(lists, folders.Names[size_t(folders.Index[size_t(p)])], root, QString());
    return t.nsecsElapsed();
}

int64_t Bare(const QString& root, int64_t& seen) {
    QElapsedTimer t;
    t.start();
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : folders)
        seen += QDir(root + f).entryList({QStringLiteral("*.vt2")}, QDir::Files, QDir::Name | QDir::IgnoreCase).size();
    return t.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = root + QStringLiteral("Sprache %1").arg(f, 3, 10, QChar('0'));
        QDir().mkpath(folder);
        for (int i = 0; i < kFiles; ++i)
            QFile(folder + QStringLiteral("/Datei %1.vt2").arg(i)).open(QIODevice::WriteOnly);
    }
    std::vector<double> ratios;
    int64_t browsed = 0, bare = 0;
    for (int r = 0; r < kRounds; ++r) {
        const int64_t a = Browse(root, browsed);
        const int64_t b = Bare(root, bare);
        ratios.push_back(double(a) / double(std::max<int64_t>(b, 1)));
    }
    // The browser adds the personal row to every folder's list.
    if (browsed != bare + int64_t(kRounds) * kFolders) {
        std::fprintf(stderr, "the listings differ: %lld against %lld\n", (long long)browsed, (long long)bare);
        return 1;
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("Browser lists / bare QDir listing of %d folders with %d files each: median ratio %.2f\n", kFolders,
                kFiles, ratios[ratios.size() / 2]);
    return 0;
}
