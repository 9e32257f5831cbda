#include "platform/db/DbCheckedStore.h"

#include "platform/WorkFileName.h"

#include <QByteArray>
#include <QList>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

const char kHeader[] = "glossamarunder checked files 1";

// The whole field as a number: digits only, a leading "-" only where allowed.
template <class T>
bool ReadField(const QByteArray& field, T& out, bool mayBeNegative) {
    if (field.isEmpty() || (field[0] == '-' && !mayBeNegative)) return false;
    const char* b = field.constData();
    const char* e = b + field.size();
    const auto [q, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && q == e;
}

// The stamps of the text, or false when any line is not as the writer makes it.
bool Parse(const QByteArray& text, std::vector<DbFileStamp>& out) {
    out.clear();
    if (!text.endsWith('\n')) return false;  // cut short
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    if (lines.size() < 2 || lines.front() != kHeader) return false;
    const QByteArray& last = lines.back();
    size_t count = 0;
    if (!last.startsWith("end ") || !ReadField(last.mid(4), count, false) || count != size_t(lines.size() - 2) ||
        count > size_t(DbCheckedStore::kMaxFiles))
        return false;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        DbFileStamp s;
        if (f.size() != 5 || !ReadField(f[0], s.dev, false) || !ReadField(f[1], s.ino, false) ||
            !ReadField(f[2], s.size, false) || !ReadField(f[3], s.mtimeNs, true) || !ReadField(f[4], s.ctimeNs, true))
            return false;
        for (const DbFileStamp& o : out)
            if (o.SameFile(s)) return false;
        out.push_back(s);
    }
    return true;
}

QByteArray Format(const std::vector<DbFileStamp>& stamps) {
    QByteArray t(kHeader);
    t += '\n';
    for (const DbFileStamp& s : stamps) {
        t += QByteArray::number(qulonglong(s.dev)) + ' ' + QByteArray::number(qulonglong(s.ino)) + ' ' +
             QByteArray::number(qlonglong(s.size)) + ' ' + QByteArray::number(qlonglong(s.mtimeNs)) + ' ' +
             QByteArray::number(qlonglong(s.ctimeNs)) + '\n';
    }
    t += "end " + QByteArray::number(qulonglong(stamps.size())) + '\n';
    return t;
}

// The bytes of a regular file of at most max bytes, opened without following a link
// and without waiting on a pipe; false otherwise.
bool ReadSmallFile(const QByteArray& path, int64_t max, QByteArray& out) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= max;
    if (ok) {
        out.resize(qsizetype(max) + 1);
        qsizetype got = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, size_t(out.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += n;
        }
        ok = ok && got <= max;  // a file that grew while read is refused as well
        out.resize(got);
    }
    ::close(fd);
    return ok;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

}  // namespace

DbCheckedStore::DbCheckedStore(QString path) : path_(std::move(path)) {}

std::vector<DbFileStamp> DbCheckedStore::Load() const {
    std::vector<DbFileStamp> stamps;
    QByteArray text;
    if (path_.isEmpty() || !ReadSmallFile(QFile::encodeName(path_), kMaxBytes, text) || !Parse(text, stamps))
        stamps.clear();
    return stamps;
}

void DbCheckedStore::Put(const DbFileStamp& stamp) {
    Update([&](std::vector<DbFileStamp>& stamps) {
        std::erase_if(stamps, [&](const DbFileStamp& s) { return s.SameFile(stamp); });
        stamps.push_back(stamp);
        if (stamps.size() > size_t(kMaxFiles)) stamps.erase(stamps.begin(), stamps.end() - kMaxFiles);
        return true;
    });
}

void DbCheckedStore::Erase(uint64_t dev, uint64_t ino) {
    const DbFileStamp key{dev, ino};
    // Most files were never stamped: look before taking the store's lock.
    const std::vector<DbFileStamp> now = Load();
    if (std::none_of(now.begin(), now.end(), [&](const DbFileStamp& s) { return s.SameFile(key); })) return;
    Update([&](std::vector<DbFileStamp>& stamps) {
        return std::erase_if(stamps, [&](const DbFileStamp& s) { return s.SameFile(key); }) > 0;
    });
}

// The new state is written to "<store>.tmp", held locked from before the store is
// read until it has been renamed over the store, so that two programs do not write
// one state over the other's. A writer killed half-way leaves the work file, which the
// next writer takes over.
template <class F>
void DbCheckedStore::Update(F&& change) {
    if (path_.isEmpty()) return;
    const QByteArray temp = QFile::encodeName(PairWorkFileName(path_));
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0 && errno == ENOENT) {
            if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return;
            fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        }
        if (fd < 0) return;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;  // another program is writing the store
        }
        // The work file may have been renamed into place by another writer between
        // the open and the lock; only a work file still under its name is written.
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) != 0 || ::lstat(temp.constData(), &named) != 0 || held.st_dev != named.st_dev ||
            held.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        if (!S_ISREG(held.st_mode) || held.st_nlink != 1) {  // not a work file of ours
            ::close(fd);
            return;
        }
        std::vector<DbFileStamp> stamps = Load();
        // Nothing to write, or a failed write: the work file goes, still locked.
        if (!change(stamps) || !Write(fd, stamps)) ::unlink(temp.constData());
        ::close(fd);
        return;
    }
}

bool DbCheckedStore::Write(int fd, const std::vector<DbFileStamp>& stamps) const {
    if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, Format(stamps))) return false;
    const QByteArray temp = QFile::encodeName(PairWorkFileName(path_));
    return ::rename(temp.constData(), QFile::encodeName(path_).constData()) == 0;
}
