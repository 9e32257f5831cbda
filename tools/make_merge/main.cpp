// make_merge <emoji font file> <Mrg folder>: draws the pictures of the packages
// "mem" and "tut" from the motif table and writes Merge_mem.dat and Merge_tut.dat.
// Every picture is a PNG file; the directory gives its pixel size.
#include "MergeDraw.h"
#include "MergePackWrite.h"
#include "media/MergeCaptions.h"
#include "media/MergeMotifs.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "make_merge: %s\n", qPrintable(message));
    return 1;
}

QString CaptionOf(const QString& package, const char* name) {
    for (const MergeCaptionRow& row : MergeCaptionTable(package))
        if (qstrcmp(row.Name, name) == 0) return QString::fromUtf8(row.Caption);
    return QString();
}

// Draws every picture of the package; "" on success, else what went wrong.
QString BuildPackage(const MergeDraw& draw, const QString& package, QList<MergePicture>& pictures) {
    for (const MergeMotifRow& row : MergeMotifTable(package)) {
        const QString caption = CaptionOf(package, row.Name);
        const QString group = caption.left(caption.indexOf(QLatin1String(": ")));
        const MergeGroupLook* look = MergeGroupLookOf(package, group);
        if (caption.isEmpty() || !look)
            return QStringLiteral("%1 has no caption or group in package %2").arg(row.Name, package);
        const QString motif = QString::fromUtf8(row.Motif);
        const QString missing = draw.MissingGlyphs(motif);
        if (!missing.isEmpty()) return QStringLiteral("%1: the emoji font lacks %2").arg(row.Name, missing);

        const QImage image = package == QLatin1String("mem") ? draw.Card(motif, *look) : draw.Tutor(motif, *look);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (image.isNull() || !image.save(&buffer, "PNG")) return QStringLiteral("%1 could not be drawn").arg(row.Name);
        pictures.append({QByteArray(row.Name), png, image.width(), image.height()});
    }
    return QString();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return Fail(QStringLiteral("usage: make_merge <emoji font file> <Mrg folder>"));
    const QString fontFile = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);

    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty())
        return Fail(QStringLiteral("cannot load the emoji font %1 (package fonts-noto-color-emoji)").arg(fontFile));
    const MergeDraw draw(QFontDatabase::applicationFontFamilies(id).first());

    if (!QDir().mkpath(folder)) return Fail(QStringLiteral("cannot create %1").arg(folder));
    for (const QString& package : {QStringLiteral("mem"), QStringLiteral("tut")}) {
        QList<MergePicture> pictures;
        const QString error = BuildPackage(draw, package, pictures);
        if (!error.isEmpty()) return Fail(error);
        const QString path = folder + QStringLiteral("/Merge_") + package + QStringLiteral(".dat");
        if (!WriteFileReplacing(path, MergePackBytes(pictures)))
            return Fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}
