#include "platform/ImageFile.h"

#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

QImage ReadImageFile(const QString& fsPath) {
    QByteArray bytes;
    if (!ReadRegularFile(fsPath, kMaxPictureFileSize, bytes)) return QImage();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The ending names the format as a hint; the content decides when it is wrong.
    QImageReader reader(&buffer, QFileInfo(fsPath).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(true);
    return reader.read();
}
