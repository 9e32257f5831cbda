#include "files/web/WebPack.h"

#include "core/files/PathHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/SaveWorkFile.h"
#include "platform/WorkFileHold.h"

#include <QFile>
#include <cstring>
#include <limits>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
const QString kExtractName = QStringLiteral("frmImportWeb.WebFilyExtract");
const QString kCopyName = QStringLiteral("frmImportWeb.WebFilyCopy");
constexpr qint64 kBlock = 1024;
constexpr qint64 kFlushAt = 1024 * 1024;  // output is written in blocks of at most this size

// How one unpacking ended.
enum class Outcome { Clean, Broken, FileError };

// Makes sure at least n bytes are left from the consume position, reading more
// blocks while the file has any. False when the file ends first.
bool Ensure(QFile& file, WebFilyBuffer& b, qint64 n, bool& readFailed) {
    if (b.Left() >= n) return true;
    while (b.Left() < n) {
        if (b.FileDone()) return false;
        if (!WebFilyRead(file, b)) {
            readFailed = true;
            return false;
        }
    }
    return true;
}

const uchar* At(const WebFilyBuffer& b) { return reinterpret_cast<const uchar*>(b.data.constData()) + (b.consume - 1); }

// The output under its work name, with the caps on its size. Bytes gather in one
// buffer made once and are written whenever the next piece would not fit, so no
// piece of output grows or frees a buffer of its own.
struct Output {
    SaveWorkFile file;
    std::unique_ptr<char[]> pending = std::make_unique<char[]>(size_t(kFlushAt));
    qint64 used = 0;
    qint64 written = 0;
    qint64 cap = 0;
    bool Add(const char* p, qint64 n) {
        written += n;
        if (written > cap) return false;
        if (used + n > kFlushAt && !Flush()) return false;
        // A literal run longer than the buffer goes out as it stands.
        if (n > kFlushAt) return file.write(p, n) == n;
        std::memcpy(pending.get() + used, p, size_t(n));
        used += n;
        return true;
    }
    bool Flush() {
        if (used == 0) return true;
        const bool ok = file.write(pending.get(), used) == used;
        used = 0;
        return ok;
    }
};

// The token stream, run by run, into the output.
Outcome UnpackStream(QFile& in, WebFilyBuffer& b, const std::vector<QByteArray>& tokens, int64_t n, int wl, int wt,
                     Output& out) {
    bool readFailed = false;
    for (;;) {
        // A literal run: its length, then its bytes as they stand.
        // Nothing left where a literal run would start: the stream has ended.
        if (!Ensure(in, b, 1, readFailed)) return readFailed ? Outcome::FileError : Outcome::Clean;
        // A length field cut short is a cut stream.
        if (!Ensure(in, b, wl, readFailed)) return readFailed ? Outcome::FileError : Outcome::Broken;
        int32_t k = 0;
        if (!WebFilyNumber(QByteArrayView(At(b), wl), k)) return Outcome::Broken;
        b.consume += wl;
        if (k > 0) {
            if (!Ensure(in, b, k, readFailed)) return readFailed ? Outcome::FileError : Outcome::Broken;
            if (!out.Add(reinterpret_cast<const char*>(At(b)), k)) return Outcome::Broken;
            b.consume += k;
        }
        // A token run: index fields while the top bit says another one follows.
        bool more = true;
        bool first = true;
        while (more) {
            if (!Ensure(in, b, wt, readFailed)) {
                if (readFailed) return Outcome::FileError;
                // The stream may end after a whole run, never inside one.
                return first && b.Left() == 0 ? Outcome::Clean : Outcome::Broken;
            }
            first = false;
            // The top bit of the first byte says whether another field follows.
            const uchar* f = At(b);
            more = (f[0] & 0x80) != 0;
            int64_t index = f[0] & 0x7F;
            for (int i = 1; i < wt; ++i) index = index * 256 + f[i];
            b.consume += wt;
            if (index > n) return Outcome::Broken;
            if (index > 0 && index <= int64_t(tokens.size())) {
                const QByteArray& t = tokens[size_t(index - 1)];
                if (!out.Add(t.constData(), t.size())) return Outcome::Broken;
            }
        }
        // Free the consumed part now and then so the buffer stays small.
        if (b.consume > 4 * kBlock) {
            b.data.remove(0, b.consume - 1);
            b.consume = 1;
        }
    }
}
}  // namespace

bool WebFilyNumber(QByteArrayView bytes, int32_t& value) {
    int64_t v = 0;
    if (bytes.size() > 4) return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) v = v * 256 + uchar(bytes[i]);
    if (v >= (int64_t(1) << 31)) return false;
    value = int32_t(v);
    return true;
}

bool WebFilyRead(QFile& file, WebFilyBuffer& b) {
    if (b.consume > 1) {
        b.data.remove(0, b.consume - 1);
        b.consume = 1;
    }
    if (b.FileDone()) return true;
    const qint64 want = std::min(kBlock, b.fileLength - b.readPos + 1);
    // The block is read straight behind the bytes held, with no buffer of its own.
    const qsizetype held = b.data.size();
    b.data.resize(held + want);
    if (file.read(b.data.data() + held, want) != want) {
        b.data.resize(held);
        return false;
    }
    b.readPos += want;
    return true;
}

bool WebFilyExtract(const QString& name, const QString& source, const QString& target) {
    MouseBusyScope busy;
    // Only a plain file in the downloaded file's place is read: a link, a pipe or a
    // device put there is neither followed nor waited on.
    const int fd = OpenPlainFile(ToFsPath(source), std::numeric_limits<qint64>::max());
    QFile in;
    if (fd < 0 || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        ReportError(2, errFileNotFound, kExtractName, name);
        return false;
    }
    WebFilyBuffer b;
    b.fileLength = in.size();
    bool readFailed = false;
    // The header: magic, token count within the length, widths of at most 3 bytes.
    if (!Ensure(in, b, 10, readFailed) || QByteArrayView(At(b), 4) != QByteArrayView("VP2A")) return false;
    int32_t n = 0;
    if (!WebFilyNumber(QByteArrayView(At(b) + 4, 4), n)) {
        ReportError(2, errOverflow, kExtractName, name);
        return false;
    }
    const int wn = At(b)[8], wl = At(b)[9];
    if (n < 1 || n > b.fileLength / 5 || wn > 3 || wl > 3) return false;
    b.consume += 10;
    const int wt = n < 256 ? 1 : n < 65536 ? 2 : n < 16777216 ? 3 : 4;

    // The token table, group by group, up to its zero length byte. Only the tokens
    // the file holds are kept; the numbers above them stand for empty tokens.
    std::vector<QByteArray> tokens;
    for (;;) {
        Ensure(in, b, 1 + wn, readFailed);
        if (readFailed) {
            ReportError(2, errDeviceIO, kExtractName, name);
            return false;
        }
        if (b.Left() == 0) break;
        const int len = At(b)[0];
        if (len == 0) {
            b.consume += 1;
            break;
        }
        if (b.Left() < 1 + wn) return false;  // a group head cut short
        int32_t count = 0;
        WebFilyNumber(QByteArrayView(At(b) + 1, wn), count);
        b.consume += 1 + wn;
        if (count == 0 || int64_t(tokens.size()) + count > n) return false;
        for (int32_t i = 0; i < count; ++i) {
            Ensure(in, b, len, readFailed);
            if (readFailed) {
                ReportError(2, errDeviceIO, kExtractName, name);
                return false;
            }
            const qint64 take = std::min<qint64>(len, b.Left());
            tokens.emplace_back(reinterpret_cast<const char*>(At(b)), take);
            b.consume += take;
        }
    }

    CreateFolderPath(target, true);
    Output out;
    out.cap = std::min(kWebPackMaxOutput, kWebPackMaxRatio * std::max<qint64>(b.fileLength, 1));
    out.file.setTarget(ToFsPath(target));
    if (!out.file.open(QIODevice::WriteOnly)) {
        ReportError(2, errPathFileAccess, kExtractName, name);
        return false;
    }
    const WorkFileHold hold(out.file);
    const Outcome how = UnpackStream(in, b, tokens, n, wl, wt, out);
    if (how != Outcome::Clean || !out.Flush() || !out.file.commit()) {
        out.file.cancelWriting();
        if (how == Outcome::FileError) ReportError(2, errDeviceIO, kExtractName, name);
        return false;
    }
    return true;
}

bool WebFilyCopy(const QString& name, const QString& source, const QString& target) {
    if (!FileExists(source) || !DirExists(GetPathFolder(target)) || !CopyFileReplacing(source, target)) {
        ReportError(2, errPathFileAccess, kCopyName, name);
        return false;
    }
    return true;
}
