#include "vocdb/VocListOnDisk.h"

#include "platform/FsPath.h"

#include <QFile>

#include <sys/stat.h>

namespace {

struct ListOnDisk {
    bool valid = false;
    QString path;
    VocListFileStamp stamp;
    int32_t size = 0;       // the entry records the file holds
    VocListStore records;  // their contents, as read
};

ListOnDisk& OnDisk() {
    static ListOnDisk onDisk;
    return onDisk;
}

int64_t Nanos(const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

}  // namespace

VocListFileStamp StampVocListFile(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(ToFsPath(path)).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size), Nanos(st.st_mtim), Nanos(st.st_ctim)};
}

void NoteVocListRead(const QString& path, const VocListFileStamp& stamp, const VocList& list) {
    ListOnDisk& d = OnDisk();
    d.valid = false;
    if (!stamp.valid) return;
    d.records = list.Records();
    d.path = path;
    d.stamp = stamp;
    d.size = list.Size();
    d.valid = true;
}

void ForgetVocListOnDisk() {
    ListOnDisk& d = OnDisk();
    d.valid = false;
    d.records.Clear();
}

bool VocListUnchangedOnDisk(const OpenVocFile& file) {
    const ListOnDisk& d = OnDisk();
    const VocList& list = file.List;
    if (!d.valid || d.path != file.VocListPath || list.Size() < d.size) return false;
    if (StampVocListFile(d.path) != d.stamp) return false;
    const VocListStore& now = list.Records();
    for (int32_t n = 1; n <= d.size; ++n)
        if (!(now.Get(n) == d.records.Get(n))) return false;
    for (int32_t n = d.size + 1; n <= list.Size(); ++n)
        if (!(now.Get(n) == kNewVocListEntry)) return false;
    return true;
}
