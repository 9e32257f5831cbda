#pragma once
// Pictures read from files (media, keyboard maps): only a regular file within the
// picture bound is read (RegularFile.h), and the picture is decoded from memory.
#include <QImage>
#include <QString>

// The picture of the file, or a null image when the file is missing, no regular
// file, larger than kMaxPictureFileSize, or no picture. fsPath in file-system form.
QImage ReadImageFile(const QString& fsPath);
