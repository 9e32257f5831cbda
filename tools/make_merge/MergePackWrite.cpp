#include "MergePackWrite.h"

#include <QSaveFile>

namespace {

void AppendLong(QByteArray& out, qint64 value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}

}  // namespace

QByteArray MergePackBytes(const QList<MergePicture>& pictures) {
    constexpr qint64 kEntrySize = 57;
    QByteArray dir;
    QByteArray data;
    qint64 start = 4 + kEntrySize * pictures.size() + 1;  // counted from 1
    for (const MergePicture& p : pictures) {
        QByteArray name = p.Name.left(40);
        name.append(QByteArray(40 - name.size(), '\0'));
        dir.append(name);
        AppendLong(dir, start);
        AppendLong(dir, p.Data.size());
        dir.append('\0');
        AppendLong(dir, p.Width);
        AppendLong(dir, p.Height);
        data.append(p.Data);
        start += p.Data.size();
    }
    QByteArray out;
    AppendLong(out, pictures.size());
    return out + dir + data;
}

bool WriteFileReplacing(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
