#pragma once
// WAV files as the media dialog reads them itself: the header numbers, the scan of
// the header for drawing and cutting, the waveform's sample per column, and
// cutting a file into the marked part and the rest.
//
// Files come from entries: every position and size of the header is checked
// against the file's real length before anything is read, so a damaged or hostile
// header gives the "not displayable" or "not decodable" result, never a read
// outside the file.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class QIODevice;

// A little-endian header number: fewer than 2 bytes give 0, 2 or 3 bytes a 16-bit
// number, 4 or more a signed 32-bit one. A fourth byte of 128 or more overflows
// (RunTimeError errOverflow).
int32_t WavNumToLong(const QByteArray& bytes);
// Four bytes, lowest first, for 0 to 2,147,483,647.
QByteArray LongToWavNum(int32_t value);

// What the header scan found; positions are 0-based file offsets.
struct WavScan {
    int32_t riffSize = 0;  // r
    int32_t fmtSize = 0;   // f
    int16_t formatTag = 0;
    bool stereo = false;
    int16_t bits = 0;
    int32_t dataSize = 0;       // d
    int64_t dataSizePos = 0;    // offset of the data size field
    int64_t firstSample = 0;    // offset of the first sample byte
    int64_t factCountPos = -1;  // offset of the "fact" sample count, -1 without one
    int32_t factCount = -1;
};

// Scans the header of an open file of the given real length for drawing (forCut
// false: PCM with 4, 8 or 16 bits) or for cutting (8 or 16 bits, the header
// within the first 256 bytes). False when the file does not qualify or a number
// or chunk lies outside the file.
bool ScanWavHeader(QIODevice& file, int64_t fileSize, bool forCut, WavScan& scan);

// The sample of the first channel drawn in each column: columns x = 0, step,
// 2 step ... up to width - step, as y values scaled to amplitude (the full value
// is amplitude). The file is read in windows of 256 bytes.
std::vector<int32_t> OscillationColumns(QIODevice& file, const WavScan& scan, int32_t width, int32_t step,
                                        int32_t amplitude);

// The byte range of the data that the marks lo..hi of a box of width columns
// cover, widened to whole frames; an incomplete last frame never belongs to it.
struct WavCutRange {
    int32_t first = 0, last = 0;  // data byte indexes, both included
    int32_t bytes = 0;            // L
    int32_t frames = 0;           // F
};
WavCutRange CutRange(int32_t dataSize, int16_t bits, bool stereo, int32_t width, int32_t lo, int32_t hi);

enum class WavCutResult { Ok, NotCuttable, Failed };
// Writes the source without the marked part into restPath and the marked part
// alone into partPath, each a new file (a file or link of that name is removed
// first; nothing is written through a link), readable by the owner only.
WavCutResult CutWaveFile(const QString& sourcePath, int32_t width, int32_t lo, int32_t hi, const QString& restPath,
                         const QString& partPath);
