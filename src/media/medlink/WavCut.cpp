#include "media/medlink/WavCut.h"

#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include <QFile>

#include <cmath>
#include <fcntl.h>
#include <unistd.h>

int32_t WavNumToLong(const QByteArray& bytes) {
    const auto b = [&](int i) { return uint32_t(uint8_t(bytes[i])); };
    if (bytes.size() < 2) return 0;
    if (bytes.size() < 4) return int32_t(b(0) + 256 * b(1));
    if (b(3) >= 128) RaiseError(errOverflow);
    return int32_t(b(0) + 256 * b(1) + 65536 * b(2) + 16777216 * b(3));
}

QByteArray LongToWavNum(int32_t value) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
    return out;
}

namespace {
// Reads n bytes at pos, nothing past the file's real end.
QByteArray ReadAt(QIODevice& file, int64_t fileSize, int64_t pos, int64_t n) {
    if (pos < 0 || pos >= fileSize) return {};
    n = std::min(n, fileSize - pos);
    if (!file.seek(pos)) return {};
    return file.read(n);
}
}  // namespace

bool ScanWavHeader(QIODevice& file, int64_t fileSize, bool forCut, WavScan& scan) {
    try {
        const QByteArray head = ReadAt(file, fileSize, 0, 256);
        if (head.size() < 36 || !head.startsWith("RIFF") || head.mid(8, 8) != "WAVEfmt ") return false;
        scan.riffSize = WavNumToLong(head.mid(4, 4));
        scan.fmtSize = WavNumToLong(head.mid(16, 4));
        scan.formatTag = int16_t(WavNumToLong(head.mid(20, 2)));
        scan.stereo = uint8_t(head[22]) == 2;
        scan.bits = int16_t(WavNumToLong(head.mid(34, 2)));
        const int64_t f = scan.fmtSize, r = scan.riffSize;
        if (f < 16 || !(f + 20 < r)) return false;
        if (forCut ? (scan.bits != 8 && scan.bits != 16)
                   : (scan.formatTag != 1 || (scan.bits != 4 && scan.bits != 8 && scan.bits != 16)))
            return false;
        const QByteArray chunks = ReadAt(file, fileSize, 20 + f, 256);
        const qsizetype p = chunks.indexOf("data");
        if (p < 0 || p + 8 > chunks.size()) return false;
        scan.dataSizePos = 20 + f + p + 4;
        scan.dataSize = WavNumToLong(chunks.mid(p + 4, 4));
        scan.firstSample = 20 + f + p + 8;
        if (forCut) {
            if (scan.firstSample + 1 > 256) return false;
            const qsizetype p1 = chunks.indexOf("fact");
            if (p1 >= 0 && p1 + 12 <= chunks.size()) {
                scan.factCountPos = 20 + f + p1 + 8;
                scan.factCount = WavNumToLong(chunks.mid(p1 + 8, 4));
            }
            // The copy runs to the end the RIFF size names: it must lie in the file.
            if (r + 8 > fileSize) return false;
        }
        // The data must lie in the file as it really is, not only as its header says.
        if (scan.dataSize < 1 || scan.firstSample + scan.dataSize > fileSize) return false;
        return true;
    } catch (const RunTimeError&) {
        return false;  // a header number too large for a Long
    }
}

std::vector<int32_t> OscillationColumns(QIODevice& file, const WavScan& scan, int32_t width, int32_t step,
                                        int32_t amplitude) {
    std::vector<int32_t> ys;
    if (width <= 0 || step <= 0) return ys;
    const int64_t n = int64_t(scan.dataSize) - 1;
    const int64_t fileSize = file.size();
    const float factor = scan.bits == 16  ? float(amplitude) / 32768.0f
                         : scan.bits == 8 ? float(amplitude) / 128.0f
                                          : float(amplitude) / 16.0f;
    QByteArray window;
    int64_t m = -1;
    // One byte of the file through the 256-byte window; 0 past the data.
    auto byteAt = [&](int64_t pos) -> int {
        if (m < 0 || pos < m || pos > m + 252 || pos - m >= window.size()) {
            window = ReadAt(file, fileSize, pos, 256);
            m = pos;
        }
        const int64_t i = pos - m;
        return i < window.size() ? int(uint8_t(window[qsizetype(i)])) : 0;
    };
    for (int32_t x = 0; x <= width - step; x += step) {
        const double q = double(x) / double(width);
        int64_t i = std::clamp<int64_t>(int64_t(std::floor(q * double(n))), 0, n);
        int32_t s = 0;
        if (scan.bits == 16) {
            const int64_t o = scan.stereo ? 4 * (i / 4) : 2 * (i / 2);
            const int lo = byteAt(scan.firstSample + o), hi = byteAt(scan.firstSample + o + 1);
            s = int16_t(uint16_t(lo | (hi << 8)));
        } else if (scan.bits == 8) {
            const int64_t o = scan.stereo ? 2 * (i / 2) : i;
            s = byteAt(scan.firstSample + o) - 128;
        } else {
            int v = 0;
            if (scan.stereo) {
                v = byteAt(scan.firstSample + i) & 0x0F;
            } else {
                const int64_t k = std::llround(std::nearbyint(q * double(n) * 2.0));
                const int64_t o = std::clamp<int64_t>(k / 2, 0, n);
                const int b = byteAt(scan.firstSample + o);
                v = (k % 2 == 0) ? (b & 0x0F) : (b >> 4);
            }
            s = v < 8 ? v : v - 16;
        }
        ys.push_back(int32_t(std::nearbyint(factor * float(s))));
    }
    return ys;
}

WavCutRange CutRange(int32_t dataSize, int16_t bits, bool stereo, int32_t width, int32_t lo, int32_t hi) {
    WavCutRange c;
    const int32_t d = dataSize;
    const float from = float(lo) / float(width);
    const float to = float(hi + 1) / float(width);
    c.first = std::clamp<int32_t>(int32_t(std::floor(from * float(d))), 0, d - 1);
    c.last = std::clamp<int32_t>(int32_t(std::floor(to * float(d) - 1.0f)), 0, d - 1);
    const int32_t u = (bits / 8) * (stereo ? 2 : 1);
    c.last |= (u - 1);
    if (c.last >= d) c.last -= u;
    c.first -= c.first % u;
    c.bytes = c.last - c.first + 1;
    c.frames = c.last / u - c.first / u + 1;
    return c;
}

namespace {
// A new file for writing, never through a link: an old file or link of the name
// is removed first and the new one is made exclusively.
int CreateNewFile(const QString& path) {
    const QByteArray native = QFile::encodeName(ToFsPath(path));
    ::unlink(native.constData());
    return ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (w <= 0) return false;
        done += w;
    }
    return true;
}

constexpr int64_t kCopyBlock = 64 * 1024;

void Patch(QByteArray& head, int64_t pos, int32_t value) {
    if (pos >= 0 && pos + 4 <= head.size()) head.replace(qsizetype(pos), 4, LongToWavNum(value));
}
}  // namespace

WavCutResult CutWaveFile(const QString& sourcePath, int32_t width, int32_t lo, int32_t hi, const QString& restPath,
                         const QString& partPath) {
    FileRefusal why = FileRefusal::None;
    qint64 size = 0;
    const int sfd = OpenRegularFile(ToFsPath(sourcePath), kMaxSoundFileSize, &why, &size);
    if (sfd < 0) return WavCutResult::Failed;
    QFile src;
    if (!src.open(sfd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(sfd);
        return WavCutResult::Failed;
    }
    WavScan scan;
    if (width <= 0 || !ScanWavHeader(src, size, true, scan)) return WavCutResult::NotCuttable;
    const int32_t d = scan.dataSize;
    const WavCutRange c = CutRange(d, scan.bits, scan.stereo, width, std::min(lo, hi), std::max(lo, hi));
    if (c.bytes < 1) return WavCutResult::NotCuttable;

    const int64_t g = scan.firstSample;
    if (!src.seek(0)) return WavCutResult::Failed;
    const QByteArray head = src.read(g);
    if (head.size() != g) return WavCutResult::Failed;
    QByteArray restHead = head, partHead = head;
    Patch(restHead, 4, scan.riffSize - c.bytes);
    Patch(partHead, 4, scan.riffSize - d + c.bytes);
    if (scan.factCountPos >= 0) {
        Patch(restHead, scan.factCountPos, scan.factCount - c.frames);
        Patch(partHead, scan.factCountPos, c.frames);
    }
    Patch(restHead, scan.dataSizePos, d - c.bytes);
    Patch(partHead, scan.dataSizePos, c.bytes);

    const int rfd = CreateNewFile(restPath);
    const int pfd = rfd < 0 ? -1 : CreateNewFile(partPath);
    const FdCloser closeRest{rfd}, closePart{pfd};
    if (rfd < 0 || pfd < 0) return WavCutResult::Failed;
    // Copies bytes from..to (file offsets, to excluded) in blocks, so that neither
    // file is ever held whole in memory. Each block ends where the target's next
    // block boundary lies, so that after the header and after each cut the writes
    // fall on whole blocks of the target again: the system writes those much faster
    // than runs of blocks that straddle its pages.
    auto copy = [&](int64_t from, int64_t to, int fd, int64_t& written) {
        if (!src.seek(from)) return false;
        for (int64_t pos = from; pos < to;) {
            const int64_t room = kCopyBlock - written % kCopyBlock;
            const QByteArray block = src.read(std::min<int64_t>(room, to - pos));
            if (block.isEmpty() || !WriteAll(fd, block)) return false;
            pos += block.size();
            written += block.size();
        }
        return true;
    };
    int64_t restAt = restHead.size(), partAt = partHead.size();
    const int64_t end = int64_t(scan.riffSize) + 8;
    const bool ok = WriteAll(rfd, restHead) && WriteAll(pfd, partHead) && copy(g, g + c.first, rfd, restAt) &&
                    copy(g + c.first, g + c.last + 1, pfd, partAt) && copy(g + c.last + 1, g + d, rfd, restAt) &&
                    copy(g + d, end, rfd, restAt) && copy(g + d, end, pfd, partAt);
    return ok ? WavCutResult::Ok : WavCutResult::Failed;
}
