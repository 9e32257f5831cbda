#include "platform/ImageFile.h"

#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

// A format that Qt decodes itself, told by the first bytes of the content; empty
// for every other content. Named to the reader, it spares the asking of every
// installed picture plugin whether it reads the picture, which loads each of them
// (the first picture of a start would pay for that).
QByteArray BuiltInFormatOf(const QByteArray& bytes) {
    if (bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8))) return "png";
    if (bytes.startsWith("BM")) return "bmp";
    return {};
}

}  // namespace

QImage ReadImageFile(const QString& fsPath) {
    QByteArray bytes;
    if (!ReadRegularFile(fsPath, kMaxPictureFileSize, bytes)) return QImage();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto decode = [&](const QByteArray& format, bool probe) {
        buffer.seek(0);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(probe);
        return reader.read();
    };
    // Content of another format: the ending names the format as a hint.
    const QByteArray builtIn = BuiltInFormatOf(bytes);
    QImage image =
        builtIn.isEmpty() ? decode(QFileInfo(fsPath).suffix().toLower().toLatin1(), true) : decode(builtIn, false);
    // A reader told a format Qt decodes itself tries that format only: when the
    // ending (or the first bytes) named the wrong one, the content alone decides.
    if (image.isNull()) image = decode(QByteArray(), true);
    return image;
}
