#pragma once
// Big-endian numbers of the program's own binary data files (picture library,
// voice-recording list, data packs).
#include <QString>
#include <cstdint>

// A Long from the first four characters of text, each one byte (its Windows-1252
// code), the first the most significant; missing characters count as zero bytes
// at the low end. A value of 2^31 or more raises an overflow (error 6).
int32_t Str4ToLongBE(const QString& text);
