#pragma once
// The index file (".idx") of a vocabulary file used as a dictionary: its byte
// layout, the readers of its head and its records, the order of its keys and the
// name under which an index is kept.
//
// Layout: an 80-byte head (format, version, change date and time of the indexed
// file, 16 zero bytes, then a 24-byte head for each of the two language parts),
// then per part a key area (key texts, one byte per character, no separators)
// followed by a record area. Record j of a part starts at record-area position +
// j * record size (slot 0 stays zero) and holds the key offset (wO bytes), the key
// length (1 byte) and the entry number (wN bytes), little-endian. Positions count
// from 1.
//
// A part whose keys are the codes of a legacy Hebrew or Greek glyph font (a side
// whose key texts the key builder does not turn into a code page) names that font
// by its number in the byte behind its character set, and in the byte after that
// how its keys stand: in the order of the text the codes show (the order of the
// vocabulary files' own collation: letters first, capitals folded, points and
// accents deciding only between otherwise equal words), and whether the font's
// runs are written backwards (which decides that text). Both bytes are 0 for every
// other part, as in indexes written before; a glyph part written with the second
// byte 0 stands in the order of its single codes and is out of date.
//
// Index files lie in a folder every user writes, so nothing read from one is
// trusted: every count, width and offset is checked against the file's size before
// it is used, and a file that fails a check counts as damaged.
#include "platform/fonts/FontSpec.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

constexpr int32_t kIdxFormat = 20000;
constexpr int32_t kIdxVersion = 20033;
constexpr int32_t kIdxOldestVersion = 20028;  // indexes of older builds are out of date
constexpr int kIdxHeadSize = 80;
constexpr int kIdxKeyMax = 127;

// Four bytes of the value, the lowest first.
QByteArray LongToStr4(int32_t value);
// The value of the first width bytes (1 to 4) at data, little-endian, zero-padded.
int32_t BytesToLong(const char* data, int width);

// The decoded head of one language part, with the file's own fields.
struct IndexHead {
    int32_t Format = 0;
    int32_t Version = 0;
    int32_t ChangeDate = 0;
    int32_t ChangeTime = 0;
    int WO = 0, WL = 0, WN = 0, RecSize = 0;
    int32_t RecCount = 0;
    int32_t KeyPos = 0;  // 1-based
    int32_t RecPos = 0;  // 1-based
    int16_t CharSet = 0;
    QString GlyphFont;             // the legacy glyph font whose codes the keys are ("" none)
    bool GlyphShownOrder = false;  // its keys stand in the order of the text they show
    bool GlyphBackwards = false;   // its runs are written backwards
    // Bytes of the key area (record-area position - key-area position).
    int64_t KeyAreaLength() const { return int64_t(RecPos) - KeyPos; }
};

struct IndexMap;

// An index file open for reading: a read-only memory map of the file, which the
// page cache holds (nothing of it is copied into the program's memory). The map of
// an unchanged file is kept for the next open; bytes written in place read as they
// stand, a file replaced, grown or cut is mapped anew (its identity is asked again
// at most every two seconds, and a build forgets the map), and where a file is cut
// while a map of it is read, the bytes behind its new end read as zeros instead of
// ending the program. Opened by IndexOpen; a reader is not shared between threads.
class IndexReader {
public:
    IndexReader() = default;  // no file: every read fails
    explicit IndexReader(std::shared_ptr<const IndexMap> map);
    ~IndexReader();
    IndexReader(IndexReader&& other) noexcept;
    IndexReader& operator=(IndexReader&& other) noexcept;
    IndexReader(const IndexReader&) = delete;
    IndexReader& operator=(const IndexReader&) = delete;

    bool IsOpen() const { return map_ != nullptr; }
    // The file's length when it was opened.
    qint64 size() const;
    // Points out at the len bytes (at most kMaxRead) at position at (from 0); false
    // when they do not lie within the file or cannot be read. They stay valid until
    // the next read.
    bool Bytes(qint64 at, int len, const char*& out) const;
    static constexpr int kMaxRead = 256;
    // The bytes read so far through the file's map, by this reader and by every
    // other reader of the same kept map (tests).
    qint64 BytesRead() const;

private:
    std::shared_ptr<const IndexMap> map_;
};

// Opens the index file at path for reading; not open when it cannot be read or is
// not a regular file (a link, a pipe or a device in its place). Its bytes are still
// untrusted: read them through IndexReadHead and ReadDictIndexRec.
IndexReader IndexOpen(const QString& path);
// Drops the kept map of the index at path (a build is about to write it anew).
void ForgetIndexMap(const QString& path);

// Reads the head of part 1 or 2 from an index file. False when the file is shorter
// than the head, or the part's widths, count and positions do not describe areas
// that lie within the file; the head is then filled as far as it was read.
bool IndexReadHead(const IndexReader& file, int part, IndexHead& head);
// The same from the first kIdxHeadSize bytes of a file of fileSize bytes.
bool IndexReadHead(const QByteArray& headBytes, qint64 fileSize, int part, IndexHead& head);

// One record of a part with its key.
struct IndexRec {
    QByteArray Key;  // code-page bytes
    int32_t KeyOffset = 0;
    int KeyLen = 0;
    int32_t EntryNr = 0;
};

// Reads record recNr of the part. Record 0 gives an empty key, a record behind the
// last gives 127 bytes of code 255 (a key behind every key); nothing is read for
// either. False when the record or its key does not lie within the part's areas.
bool ReadDictIndexRec(const IndexReader& file, const IndexHead& head, int32_t recNr, IndexRec& rec);
// The same without copying the key: key points into the reader's bytes (valid until
// its next read) or to the key behind every key.
bool ReadDictIndexRec(const IndexReader& file, const IndexHead& head, int32_t recNr, const char*& key, int& keyLen,
                      int32_t& entryNr);

// True when every record of the part reads (its key lies within the key area) and
// the keys stand in the part's order: a search by bisection over it finds what it
// holds.
bool IndexPartIntact(const IndexReader& file, const IndexHead& head);

// Compares two keys in a compare mode (kCompareExact: byte order; kCompareNoCase:
// the code-page letters folded to lower case first). Build, search and browse
// all use this one order. Negative, 0 or positive.
int IndexKeyCompare(const QByteArray& a, const QByteArray& b, int16_t mode);
// The same on raw bytes.
int IndexKeyCompare(const char* a, int la, const char* b, int lb, int16_t mode);
// The lower-case form of a key under the text compare mode (code-page letters).
QByteArray IndexKeyFold(const QByteArray& key);

// The number by which a part's head names a legacy glyph font, 0 for any other
// font. The numbers are written into index files and never change.
uint8_t IndexGlyphFontNumber(const QString& fontName);

// Weights of the 256 key bytes: two keys compare as the weights of their bytes,
// byte by byte, then by length.
using IndexKeyWeights = std::array<uint8_t, 256>;
// How the keys of a part compare (nullptr: the bytes themselves).
struct IndexKeyOrder {
    const IndexKeyWeights* Sort = nullptr;    // the order the part is sorted in
    const IndexKeyWeights* NoCase = nullptr;  // equal without regard to capitals
    const IndexKeyWeights* Exact = nullptr;   // equal with regard to capitals
    // A part in the order of the text its glyph-font codes show: that font (Sort
    // and NoCase are then the order of IndexKeySortForm, Exact stays the weights of
    // the codes); Name empty otherwise.
    FontSpec Shown;
};
// The order of a part of a character set whose keys are codes of glyphFont (a
// legacy glyph font by any of its names; "" for none): a glyph font's single
// codes by what each shows, capitals folded by the letters shown (Θ and θ, never a
// breathing and a final sigma), codes that show the same alike (the order of glyph
// parts written before, and the Exact weights of every glyph part); else the
// compare mode of the character set.
IndexKeyOrder IndexKeyOrderOf(int16_t charSet, const QString& glyphFont);
// The order of a part whose keys are codes of the glyph font (and direction) of
// glyph, by the text they show; the order every such part is written in now.
IndexKeyOrder IndexShownOrderOf(const FontSpec& glyph);
IndexKeyOrder IndexPartOrder(const IndexHead& head);
// The flags byte a part's head holds behind its glyph font number (0 for none).
uint8_t IndexGlyphOrderByte(const FontSpec& glyph);
// The bytes a key sorts by in a part of the order (byte by byte, the shorter
// first): in a part in the order of what its codes show, the collation key of that
// text (decomposed, so that an accented letter sorts with its letter), with
// primaryOnly its letters alone; else the key weighed by Sort.
QByteArray IndexKeySortForm(const IndexKeyOrder& order, const char* key, int len, bool primaryOnly = false);
// Compares two keys as the part is sorted (Sort). Negative, 0 or positive.
int IndexKeyOrderCompare(const IndexKeyOrder& order, const char* a, int la, const char* b, int lb);
// Compares two keys by weights (nullptr: bytes). Negative, 0 or positive.
int IndexKeyCompare(const char* a, int la, const char* b, int lb, const IndexKeyWeights* weights);
// A key with each byte replaced by its weight (nullptr: the key as it is).
QByteArray IndexKeyWeigh(const QByteArray& key, const IndexKeyWeights* weights);

// The file name of the index of a vocabulary file: its file id and ".idx" when the
// id is one plain name component (no separator, no "." or "..", no drive colon, no
// control character); else "H" and a hash of the file's path, so that no id can
// place an index outside the index folder.
QString IndexFileName(const QString& fileId, const QString& vocPath);
