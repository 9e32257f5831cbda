#pragma once
// Entries of a dictionary file longer than what the search and the browse list
// read of one entry: their tags are found by reading the file in blocks that are
// not kept, and the entry is shown cut, with a note that says so.
#include <QString>
#include <cstdint>

// What is read and shown of one entry at most, in bytes (one character each).
constexpr int32_t kDictMaxEntryBytes = 1 << 16;

// The bytes of the file open as fd (length bytes long) from the 1-based position,
// at most n, one character per byte; empty before or past the file or when the
// read fails.
QString ReadDictText(int fd, int32_t length, int32_t position, int32_t n);

// The 1-based position of the first tag that begins at or after position in the
// file open as fd (length bytes long); 0 when the file ends first or a read fails.
int32_t FindDictTag(int fd, int32_t length, int32_t position, const QString& tag);
// The 1-based position of the last tag that ends before position; 0 when none.
int32_t FindDictTagBefore(int fd, int32_t length, int32_t position, const QString& tag);

// The first kDictMaxEntryBytes characters of a long entry's text without a tag or
// entity cut in two, a note that the entry was cut, and its end tag.
QString CutLongEntry(const QString& text, const QString& endTag);
