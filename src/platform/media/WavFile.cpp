#include "platform/media/WavFile.h"

#include "platform/RegularFile.h"
#include "platform/SaveWorkFile.h"
#include "platform/WorkFileHold.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <unistd.h>

int32_t WavInfo::durationMs() const {
    if (!valid || byteRate <= 0) return 0;
    return static_cast<int32_t>(dataBytes * 1000 / byteRate);
}

namespace {
uint32_t U32(const QByteArray& b, int64_t at) {
    return qFromLittleEndian<uint32_t>(reinterpret_cast<const uchar*>(b.constData() + at));
}
uint16_t U16(const QByteArray& b, int64_t at) {
    return qFromLittleEndian<uint16_t>(reinterpret_cast<const uchar*>(b.constData() + at));
}
constexpr int64_t kHeadBytes = 64 * 1024;  // the chunks before the data lie in here
}  // namespace

WavInfo ParseWavHeader(const QByteArray& head, int64_t fileSize) {
    WavInfo info;
    if (head.size() < 12 || head.left(4) != "RIFF" || head.mid(8, 4) != "WAVE") return info;
    bool haveFormat = false;
    int64_t at = 12;
    // Walk the chunks; every length is checked against what was read and the file.
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const int64_t len = U32(head, at + 4);
        const int64_t body = at + 8;
        if (id == "fmt ") {
            if (len < 16 || body + 16 > head.size()) return info;
            const uint16_t format = U16(head, body);
            info.channels = static_cast<int16_t>(U16(head, body + 2));
            info.sampleRate = static_cast<int32_t>(U32(head, body + 4));
            info.byteRate = static_cast<int32_t>(U32(head, body + 8));
            info.bitsPerSample = static_cast<int16_t>(U16(head, body + 14));
            if ((format != 1 && format != 3 && format != 0xFFFE) || info.channels <= 0 || info.sampleRate <= 0 ||
                info.byteRate <= 0)
                return info;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || body > fileSize) return info;
            info.dataOffset = body;
            info.dataBytes = std::min<int64_t>(len, fileSize - body);
            info.valid = true;
            return info;
        }
        at = body + len + (len & 1);
        if (at > fileSize) return info;
    }
    return info;
}

WavInfo ReadWavInfo(const QString& fsPath) {
    // Any length: only the head is read, and only of a regular file.
    qint64 size = 0;
    const int fd = OpenRegularFile(fsPath, std::numeric_limits<qint64>::max(), nullptr, &size);
    if (fd < 0) return {};
    QByteArray head(qsizetype(std::min<qint64>(size, kHeadBytes)), Qt::Uninitialized);
    const bool read = ReadFileRange(fd, 0, head.size(), head.data());
    ::close(fd);
    if (!read) return {};
    return ParseWavHeader(head, size);
}

bool WriteWavFile(const QString& fsPath, const QByteArray& pcm, int16_t channels, int32_t sampleRate, QString* error) {
    QByteArray out;
    out.reserve(44 + pcm.size());
    auto u32 = [&](uint32_t v) {
        uchar b[4];
        qToLittleEndian(v, b);
        out.append(reinterpret_cast<const char*>(b), 4);
    };
    auto u16 = [&](uint16_t v) {
        uchar b[2];
        qToLittleEndian(v, b);
        out.append(reinterpret_cast<const char*>(b), 2);
    };
    const uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
    out.append("RIFF");
    u32(static_cast<uint32_t>(36 + pcm.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(sampleRate));
    u32(static_cast<uint32_t>(sampleRate) * blockAlign);
    u16(blockAlign);
    u16(16);
    out.append("data");
    u32(static_cast<uint32_t>(pcm.size()));
    out.append(pcm);
    // The work files of recordings lie in the user's folder: a link, a pipe or a
    // device put in their place is refused, not written through.
    if (!IsPlainFilePlace(fsPath)) {
        if (error) *error = QStringLiteral("no plain file: ") + fsPath;
        return false;
    }
    SaveWorkFile f(fsPath);
    const bool opened = f.open(QIODevice::WriteOnly);
    const WorkFileHold hold(f);
    if (!opened || f.write(out) != out.size() || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}
