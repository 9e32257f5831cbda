#pragma once
// Writes a package file of the picture library: the count, the directory of 57-byte
// entries and the pictures, every number 32-bit big-endian, starts counted from 1.
#include <QByteArray>
#include <QList>
#include <QString>

struct MergePicture {
    QByteArray Name;  // up to 40 single-byte characters
    QByteArray Data;  // the picture file
    int Width = 0;
    int Height = 0;
};

// The bytes of the package file holding the pictures in this order.
QByteArray MergePackBytes(const QList<MergePicture>& pictures);

// Writes the bytes to a work file beside path and renames it over path; false on failure.
bool WriteFileReplacing(const QString& path, const QByteArray& bytes);
