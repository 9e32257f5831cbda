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
    bool utf8 = false;               // the file was read as UTF-8
    bool utf16 = false;              // the file was read as UTF-16
    std::vector<int64_t> oddLines;   // 1-based lines of a UTF-8 file that were no UTF-8
    std::vector<int64_t> utf8Lines;  // 1-based lines of a Windows-1252 file that were UTF-8
};

// The text of a plain text file. A UTF-16 byte-order mark (either byte order, as
// word processors save "Unicode text") makes the file UTF-16, a UTF-8 mark UTF-8;
// a file without a mark whose zero bytes all stand on one side of its byte pairs
// is UTF-16 of that byte order; else the file is UTF-8 when its lines with non-ASCII bytes are at
// least as often well-formed UTF-8 as not. Each line that does not fit the file's
// choice is read the other way and named: a line of a UTF-8 file that is no UTF-8
// through the Windows-1252 table, a UTF-8 line of any other file as UTF-8. Lines
// end in CR LF, LF or CR; the line ends stay as they are.
DecodedText DecodeTextLines(const QByteArray& bytes);
// The text alone.
QString DecodeTextFile(const QByteArray& bytes);
