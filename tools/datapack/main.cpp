// make_data_pack: builds a data pack from a folder.
//   make_data_pack <folder> <pack file> [minimum version]
// Every file under the folder (hidden ones excepted) goes into the pack under its
// path relative to the folder, written with "\" as the program stores paths; the
// pack unpacks these files into the program folder. With a minimum version an
// existing target is replaced only when its settings header is older.
#include "core/files/DataPacks.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: make_data_pack <folder> <pack file> [minimum version]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int32_t minVersion = argc == 4 ? QByteArray(argv[3]).toInt() : 0;
    if (!folder.exists()) {
        std::fprintf(stderr, "make_data_pack: no folder %s\n", argv[1]);
        return 1;
    }
    QList<DataPackItem> items;
    QDirIterator it(folder.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext()) paths << it.next();
    paths.sort();
    for (const QString& path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "make_data_pack: cannot read %s\n", qPrintable(path));
            return 1;
        }
        QString name = folder.relativeFilePath(path);
        name.replace('/', '\\');
        items.append({name, f.readAll(), minVersion});
    }
    if (items.isEmpty() || items.size() > 512) {
        std::fprintf(stderr, "make_data_pack: a pack holds 1 to 512 files, the folder has %d\n", int(items.size()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(BuildDataPack(items)) < 0 || !out.flush()) {
        std::fprintf(stderr, "make_data_pack: cannot write %s\n", argv[2]);
        return 1;
    }
    for (const DataPackItem& item : items) std::printf("%s\n", qPrintable(item.name));
    return 0;
}
