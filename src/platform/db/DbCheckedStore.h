#pragma once
// The stamps of files known whole, kept in a small file between runs of the program,
// so that the first open of an unchanged file in a run need not check it in full.
//
// The store is not trusted beyond its stamps: a file is taken as known only when its
// device, inode, size, modification and change times are exactly those stamped.
// A store that is not a regular file, is larger than any the program writes, or is
// broken in any line is ignored as a whole (every file is checked in full). It is
// written as a new file renamed over the old one, so it is always one whole state.
#include <QString>
#include <cstdint>
#include <vector>

struct DbFileStamp {
    uint64_t dev = 0;
    uint64_t ino = 0;
    int64_t size = 0;
    int64_t mtimeNs = 0;  // modification time, nanoseconds since 1970
    int64_t ctimeNs = 0;  // change time (no program can set it back)

    bool SameFile(const DbFileStamp& o) const { return dev == o.dev && ino == o.ino; }
    bool operator==(const DbFileStamp&) const = default;
};

class DbCheckedStore {
public:
    // At most this many files are kept; the ones stamped longest ago go first.
    static constexpr int kMaxFiles = 256;
    // No store the program writes comes near this size.
    static constexpr int64_t kMaxBytes = 64 * 1024;

    // An empty path keeps nothing.
    explicit DbCheckedStore(QString path = QString());
    const QString& Path() const { return path_; }

    // Every stamp of the store, oldest first; none when it is missing or broken.
    std::vector<DbFileStamp> Load() const;
    // Replaces the stamp of the same file (or adds it).
    void Put(const DbFileStamp& stamp);
    // Removes the stamp of the file with that device and inode.
    void Erase(uint64_t dev, uint64_t ino);

private:
    // Reads the store, lets change edit the stamps and writes them back when change
    // says so. Writers of other processes are waited for a moment; a store that
    // stays locked is left as it is.
    template <class F>
    void Update(F&& change);
    bool Write(int fd, const std::vector<DbFileStamp>& stamps) const;

    QString path_;
};
