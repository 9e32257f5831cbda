#pragma once
// Plain text files from outside: UTF-8 (with or without a byte-order mark) is
// recognised before the program's own 8-bit code page is assumed.
#include <QByteArray>
#include <QString>

// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates).
bool IsWellFormedUtf8(const QByteArray& bytes);
// The text of a plain text file: a UTF-8 byte-order mark, or bytes that are
// well-formed UTF-8 and hold at least one non-ASCII character, read as UTF-8
// (the mark dropped); anything else read through the Windows-1252 table.
QString DecodeTextFile(const QByteArray& bytes);
