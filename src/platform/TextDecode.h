#pragma once
// Plain text files from outside: UTF-8 (with or without a byte-order mark) is
// recognised before the program's own 8-bit code page is assumed. The choice is
// made for the whole file by what its lines hold; a line that does not fit the
// file's choice is read through the Windows-1252 table and named, never dropped.
#include <QByteArray>
#include <QString>
#include <vector>

// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates).
bool IsWellFormedUtf8(const QByteArray& bytes);
bool IsWellFormedUtf8(const char* data, qsizetype size);

struct DecodedText {
    QString text;
    bool utf8 = false;              // the file was read as UTF-8
    std::vector<int64_t> oddLines;  // 1-based lines of a UTF-8 file that were no UTF-8
};

// The text of a plain text file. A UTF-8 byte-order mark makes the file UTF-8;
// without one, the file is UTF-8 when its lines with non-ASCII bytes are at least
// as often well-formed UTF-8 as not. A UTF-8 file keeps every line that is no UTF-8
// by reading that line through the Windows-1252 table; any other file is read
// through that table. Lines end in CR LF, LF or CR; the line ends stay as they are.
DecodedText DecodeTextLines(const QByteArray& bytes);
// The text alone.
QString DecodeTextFile(const QByteArray& bytes);
