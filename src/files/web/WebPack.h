#pragma once
// Packed vocabulary files (".vp2") of the download list and the copy of a plain
// downloaded file into its place.
//
// A packed file starts with "VP2A", the token count N (4 bytes), the width of a
// group's count field and the width of a literal run's length field (1 byte
// each), then the token table (groups of equal-length tokens, ended by a zero
// length byte) and the token stream (literal runs and token runs by turns). All
// numbers are unsigned and big-endian.
//
// The unpacked file is written under a work name beside the target and renamed
// over it only when the stream ends cleanly; a broken stream, a bad header or an
// output beyond the caps leaves no file and the target as it was.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

class QFile;

// The unpacked output may be at most this many times the packed length, and never
// larger than kWebPackMaxOutput: a small hostile file cannot fill the disk.
constexpr qint64 kWebPackMaxRatio = 64;
constexpr qint64 kWebPackMaxOutput = 2LL * 1024 * 1024 * 1024;

// The big-endian value of 0 to 4 bytes; false (overflow) for a value of 2^31 or more.
bool WebFilyNumber(QByteArrayView bytes, int32_t& value);

// The read state of one unpacking: the bytes read but not yet consumed from the
// consume position on, the next byte of the file to read (from 1) and its length.
struct WebFilyBuffer {
    QByteArray data;
    qint64 consume = 1;
    qint64 readPos = 1;
    qint64 fileLength = 0;
    qint64 Left() const { return data.size() - (consume - 1); }
    bool FileDone() const { return readPos > fileLength; }
};

// Drops the consumed bytes and appends the next block of 1,024 bytes (fewer at
// the end of the file). False when the file could not be read.
bool WebFilyRead(QFile& file, WebFilyBuffer& buffer);

// Unpacks the packed file at source into the vocabulary file at target, creating
// the target's missing folders. True when the stream ended cleanly and the target
// was written; false otherwise (nothing written, the target unchanged). Failures of
// the file system go to the error report at the silent level with name as detail.
bool WebFilyExtract(const QString& name, const QString& source, const QString& target);

// Copies the downloaded plain file over the target (which may exist), through a
// work name, so the old target stays whole until the copy is complete. Creates no
// folders. False on failure, reported at the silent level with name as detail.
bool WebFilyCopy(const QString& name, const QString& source, const QString& target);
