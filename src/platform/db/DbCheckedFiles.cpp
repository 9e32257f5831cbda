#include "platform/db/DbCheckedFiles.h"

#include "platform/db/DbCheckedStore.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <ctime>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <utility>

namespace {

struct Stamp {
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};
    std::map<QString, int64_t> counts;  // key: table name in lower case
    bool formChecked = false;           // the form check passed in this run, on this state
};

using FileKey = std::pair<dev_t, ino_t>;

int64_t Nanos(const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

timespec FromNanos(int64_t ns) {
    timespec t{};
    t.tv_sec = time_t(ns / 1000000000);
    t.tv_nsec = long(ns % 1000000000);
    if (t.tv_nsec < 0) {
        t.tv_nsec += 1000000000;
        --t.tv_sec;
    }
    return t;
}

// What this run knows, and the store that carries it into the next run.
struct KnownFiles {
    std::map<FileKey, Stamp> files;
    DbCheckedStore store;
    bool loaded = true;  // the store's stamps are in files
};

KnownFiles& State() {
    static KnownFiles state;
    return state;
}

std::map<FileKey, Stamp>& Known() {
    KnownFiles& k = State();
    if (!k.loaded) {
        k.loaded = true;
        for (const DbFileStamp& s : k.store.Load())
            k.files[{dev_t(s.dev), ino_t(s.ino)}] =
                Stamp{off_t(s.size), FromNanos(s.mtimeNs), FromNanos(s.ctimeNs), {}};
    }
    return k.files;
}

bool StatOf(const QString& path, struct stat& st) {
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The file system's clock: the times it gives to written files.
timespec FsNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

void Remember(const struct stat& st) {
    Known()[{st.st_dev, st.st_ino}] = Stamp{st.st_size, st.st_mtim, st.st_ctim, {}};
    State().store.Put(DbFileStamp{uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size), Nanos(st.st_mtim),
                                  Nanos(st.st_ctim)});
}

// The stamp of the file when it is as remembered, else nullptr. A log beside the file
// holds changes the file itself does not show. The change time is set by the system
// at every change of the file or its times, so a file given back its old times is
// still seen.
Stamp* Current(const QString& path) {
    struct stat st {};
    if (!StatOf(path, st)) return nullptr;
    const auto it = Known().find({st.st_dev, st.st_ino});
    if (it == Known().end() || it->second.size != st.st_size || !Same(it->second.mtime, st.st_mtim) ||
        !Same(it->second.ctime, st.st_ctim))
        return nullptr;
    if (QFileInfo::exists(path + QStringLiteral("-wal"))) return nullptr;
    return &it->second;
}

}  // namespace

void DbSetCheckedFilesStore(const QString& path) {
    KnownFiles& k = State();
    k.files.clear();
    k.store = DbCheckedStore(path);
    k.loaded = path.isEmpty();
}

bool DbKnownWhole(const QString& path) { return Current(path) != nullptr; }

bool DbKnownCount(const QString& path, const QString& table, int64_t& count) {
    const Stamp* s = Current(path);
    if (!s) return false;
    const auto it = s->counts.find(table.toLower());
    if (it == s->counts.end()) return false;
    count = it->second;
    return true;
}

void DbRememberCount(const QString& path, const QString& table, int64_t count) {
    if (Stamp* s = Current(path)) s->counts[table.toLower()] = count;
}

bool DbKnownForm(const QString& path) {
    const Stamp* s = Current(path);
    return s && s->formChecked;
}

void DbRememberForm(const QString& path) {
    if (Stamp* s = Current(path)) s->formChecked = true;
}

void DbForgetAllWhole() {
    KnownFiles& k = State();
    k.files.clear();
    k.loaded = k.store.Path().isEmpty();
}

DbHandleStamp DbStampOfHandle(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return {true, uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size), Nanos(st.st_mtim), Nanos(st.st_ctim)};
}

void DbRememberChecked(int fd, const DbHandleStamp& before) {
    struct stat st {};
    if (!before.valid || ::fstat(fd, &st) != 0 || DbStampOfHandle(fd) != before) return;
    // A write in the same clock tick as the last one keeps the time: remember only a
    // file that has rested for a second.
    const int64_t last = std::max(Nanos(st.st_mtim), Nanos(st.st_ctim));
    if (Nanos(FsNow()) - last < 1000000000) return;
    Remember(st);
}

void DbRememberClosed(const QString& path) {
    struct stat st {};
    if (!StatOf(path, st)) return;
    Known().erase({st.st_dev, st.st_ino});
    // Every later write sets the time to the clock at that moment or later, never to
    // a nanosecond before the present tick.
    timespec mark = FsNow();
    if (mark.tv_nsec > 0) {
        --mark.tv_nsec;
    } else {
        --mark.tv_sec;
        mark.tv_nsec = 999999999;
    }
    const timespec times[2] = {{0, UTIME_OMIT}, mark};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0 && StatOf(path, st) &&
        Same(st.st_mtim, mark)) {
        Remember(st);  // replaces a stamp of the file in the store
        return;
    }
    State().store.Erase(uint64_t(st.st_dev), uint64_t(st.st_ino));
}

void DbForgetWhole(const QString& path) {
    struct stat st {};
    if (!StatOf(path, st)) return;
    Known().erase({st.st_dev, st.st_ino});
    State().store.Erase(uint64_t(st.st_dev), uint64_t(st.st_ino));
}

QString DbUserCheckedFilesStore() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/checked-files");
}
