#pragma once
// The font module's character sets. Text in memory holds codes, one per byte of
// the character set of its run, each kept as the Windows-1252 character of the same
// code (Chr/Asc). Only drawing turns such codes into Unicode, through the tables of
// this module; the module also answers whether a font is installed.
#include <QString>

// The code page of a Windows character-set number (0 Western 1252, 161 Greek 1253,
// 162 Turkish 1254, 177 Hebrew 1255, 178 Arabic 1256, 186 Baltic 1257,
// 204 Cyrillic 1251, 238 Eastern European 1250, 222 Thai 874); 0 for a character set without a
// single-byte table here (symbol fonts, the east-asian sets, unknown numbers).
int CodePageOfCharset(int charset);

// True for the code pages this module has tables for (1250 to 1257, 874).
bool HasCodePage(int codePage);

// Bytes a code page leaves unused show as the private-use character
// kUndefinedByteBase + byte, so that every byte survives the way to Unicode and back.
constexpr char16_t kUndefinedByteBase = 0xF700;

// True when the code page gives the byte a character of its own.
bool IsDefinedByte(int codePage, int byte);

// The Unicode character of one byte (0 to 255) of a code page; an unused byte gives
// kUndefinedByteBase + byte. An unknown code page reads as 1252.
char16_t CodePageToUnicode(int codePage, int byte);

// The byte of a Unicode character in a code page, or -1 when it has none (the
// private-use character of an unused byte gives that byte).
int UnicodeToCodePage(int codePage, char16_t u);

// Code-page text (each character the Windows-1252 character of its byte) to
// Unicode, and back. Back: characters without a byte become "?".
QString CodePageTextToUnicode(const QString& text, int codePage);
QString UnicodeToCodePageText(const QString& text, int codePage);

// Code-page text in lower case by the letters its bytes show: in code page 1253
// Σ becomes σ while ά stays ά, in code page 1255 a point stays the point it is. A
// code whose lower-case letter has no byte in the code page stays as it is.
QString CodePageTextToLower(const QString& text, int codePage);
