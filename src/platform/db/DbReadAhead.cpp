#include "platform/db/DbReadAhead.h"

#include "platform/RegularFile.h"
#include "platform/db/DbCompanions.h"

#include <sqlite3.h>

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// At most 16 pages of the usual size: large enough that the calls no longer count,
// small enough to come from memory the process already has.
constexpr int kBlockBytes = 64 * 1024;

std::atomic<long> gBlockReads{0};
std::atomic<long> gReadCalls{0};
std::atomic<long long> gBytesRead{0};

// The block starts on a boundary of 4,096 bytes. The system copies the file's pages
// from its cache into the block, and on some processors that copy takes up to four
// times as long when the block starts a few bytes past such a boundary, which is just
// where a heap allocation of this size lands whenever the allocator's own record
// starts on one. Where a plain allocation lands depends on everything allocated
// before it (the language settings, the folder names), so the same build was fast
// or slow from one environment to the next.
constexpr size_t kBlockAlign = 4096;
static_assert(size_t(kBlockBytes) % kBlockAlign == 0, "an aligned allocation takes whole multiples of its alignment");

struct FreeBlock {
    void operator()(unsigned char* p) const { std::free(p); }
};

// The block of the thread, kept for its life: memory given back and taken anew would
// cost the process more than the block saves. One scope of a thread uses it at a time.
struct ThreadBlock {
    std::unique_ptr<unsigned char[], FreeBlock> bytes;
    bool inUse = false;
};
thread_local ThreadBlock tBlock;

sqlite3_vfs gVfs;

sqlite3_vfs* Root() { return static_cast<sqlite3_vfs*>(gVfs.pAppData); }

}  // namespace

// A file opened through the layer: SQLite's own file follows it in the same memory.
struct DbReadAheadFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool on;
    sqlite3_int64 size;  // of the file when the reading in blocks began
    unsigned char* block;
    sqlite3_int64 blockStart;
    int blockBytes;  // 0: no block held
    // The last read of the pass, and how many reads before it each began where the
    // one before it ended (up) or ended where it began (down).
    sqlite3_int64 lastStart, lastEnd;
    int run;
    bool up;
    const char* name;  // of a main file: SQLite keeps it until the close
    bool shmOpen;      // the log's index is mapped
};

namespace {

DbReadAheadFile* Of(sqlite3_file* f) { return reinterpret_cast<DbReadAheadFile*>(f); }
const sqlite3_io_methods* Real(sqlite3_file* f) { return Of(f)->real->pMethods; }

void DropBlock(DbReadAheadFile* f) { f->blockBytes = 0; }

int Close(sqlite3_file* f) {
    DbReadAheadFile* p = Of(f);
    p->on = false;
    return p->real->pMethods->xClose(p->real);
}

bool InBlock(const DbReadAheadFile* p, sqlite3_int64 offset, int amount) {
    return p->blockBytes > 0 && offset >= p->blockStart && offset + amount <= p->blockStart + p->blockBytes;
}

// Notes a read of the pass: a read next to the last one, in the same direction,
// lengthens the run; any other begins a new one.
void NoteRead(DbReadAheadFile* p, sqlite3_int64 offset, int amount) {
    const bool up = offset == p->lastEnd, down = offset + amount == p->lastStart;
    if ((up || down) && p->run > 0 && up == p->up) p->run = p->run < 8 ? p->run + 1 : 8;
    else p->run = up || down ? 1 : 0;
    p->up = up;
    p->lastStart = offset;
    p->lastEnd = offset + amount;
}

// A read from the block when it holds all of it. Pages read one next to the other
// (SQLite walks the pages of a table written at once upwards or downwards) are read
// in blocks in the direction of the walk, the longer the run the larger the block,
// up to kBlockBytes. A read that stands alone goes to SQLite's own reading: in a file
// grown by use the pages of a table or an index lie scattered among the others, and
// a block for each would read many pages that nothing asks for.
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    DbReadAheadFile* p = Of(f);
    if (p->on && p->block && amount > 0 && amount <= kBlockBytes && offset >= 0 && offset + amount <= p->size) {
        NoteRead(p, offset, amount);
        if (!InBlock(p, offset, amount) && p->run > 0) {
            const sqlite3_int64 want = std::min<sqlite3_int64>(kBlockBytes, sqlite3_int64(amount) << p->run);
            const sqlite3_int64 start = p->up ? offset : std::max<sqlite3_int64>(0, offset + amount - want);
            const sqlite3_int64 end = std::min(start + want, p->size);
            DropBlock(p);
            ++gReadCalls;
            gBytesRead += end - start;
            if (p->real->pMethods->xRead(p->real, p->block, int(end - start), start) == SQLITE_OK) {
                p->blockStart = start;
                p->blockBytes = int(end - start);
                ++gBlockReads;
            }
        }
        if (InBlock(p, offset, amount)) {
            std::memcpy(out, p->block + (offset - p->blockStart), size_t(amount));
            return SQLITE_OK;
        }
    }
    ++gReadCalls;
    gBytesRead += amount;
    return p->real->pMethods->xRead(p->real, out, amount, offset);
}

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    DropBlock(Of(f));
    Of(f)->on = false;  // the file changes: its size is no longer known
    return Real(f)->xWrite(Of(f)->real, data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    DropBlock(Of(f));
    Of(f)->on = false;
    return Real(f)->xTruncate(Of(f)->real, size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->xSync(Of(f)->real, flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->xFileSize(Of(f)->real, size); }
// Another program may change the file between two locks: the block holds no page
// across a change of the lock.
int Lock(sqlite3_file* f, int level) {
    DropBlock(Of(f));
    return Real(f)->xLock(Of(f)->real, level);
}
int Unlock(sqlite3_file* f, int level) {
    DropBlock(Of(f));
    return Real(f)->xUnlock(Of(f)->real, level);
}
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->xCheckReservedLock(Of(f)->real, out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->xFileControl(Of(f)->real, op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->xSectorSize(Of(f)->real); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->xDeviceCharacteristics(Of(f)->real); }
// The log's index is opened by SQLite's own layer at the first mapping, by name: it
// is opened only where nothing or a plain file of its own stands.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    DbReadAheadFile* p = Of(f);
    if (!p->shmOpen && p->name && !IsPlainFilePlace(QFile::decodeName(p->name) + QStringLiteral("-shm"))) {
        *out = nullptr;
        return SQLITE_IOERR_SHMOPEN;
    }
    const int rc = Real(f)->xShmMap(p->real, region, size, extend, out);
    if (rc == SQLITE_OK) p->shmOpen = true;
    return rc;
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    DropBlock(Of(f));
    return Real(f)->xShmLock(Of(f)->real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->xShmBarrier(Of(f)->real); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    Of(f)->shmOpen = false;
    return Real(f)->xShmUnmap(Of(f)->real, deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->xFetch(Of(f)->real, offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return Real(f)->xUnfetch(Of(f)->real, offset, p); }

// The methods of the layer, as many as the system's file has (its version).
sqlite3_io_methods MethodsOfVersion(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    if (version >= 2) {
        m.xShmMap = ShmMap;
        m.xShmLock = ShmLock;
        m.xShmBarrier = ShmBarrier;
        m.xShmUnmap = ShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = Fetch;
        m.xUnfetch = Unfetch;
    }
    return m;
}

const sqlite3_io_methods* Methods(int version) {
    static const sqlite3_io_methods v1 = MethodsOfVersion(1), v2 = MethodsOfVersion(2), v3 = MethodsOfVersion(3);
    return version >= 3 ? &v3 : version == 2 ? &v2 : &v1;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    DbReadAheadFile* p = Of(file);
    p->real = reinterpret_cast<sqlite3_file*>(p + 1);
    p->on = false;
    p->size = 0;
    p->block = nullptr;
    p->blockStart = 0;
    p->blockBytes = 0;
    p->lastStart = p->lastEnd = -1;
    p->run = 0;
    p->up = true;
    p->name = (flags & SQLITE_OPEN_MAIN_DB) ? name : nullptr;
    p->shmOpen = false;
    // SQLite opens the journal and the log beside the file by name whenever it reads
    // or writes, long after the file's own open: a pipe planted there would hold it
    // up, a link or a device would be read as an unfinished change or written through.
    // Only nothing or a plain file of its own is opened; else the read or write fails
    // without touching the file. A log is opened only with its index (opened by
    // SQLite's own layer at the first mapping) in order too.
    if (name && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_SUPER_JOURNAL))) {
        const QString path = QFile::decodeName(name);
        const bool log = (flags & SQLITE_OPEN_WAL) && path.endsWith(QLatin1String("-wal"));
        if (!IsPlainFilePlace(path) || (log && !IsPlainFilePlace(path.chopped(4) + QStringLiteral("-shm")))) {
            p->base.pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
    }
    const int rc = Root()->xOpen(Root(), name, p->real, flags, outFlags);
    // SQLite calls xClose after a failed open only when pMethods is set.
    p->base.pMethods = p->real->pMethods ? Methods(p->real->pMethods->iVersion) : nullptr;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return Root()->xDelete(Root(), name, syncDir); }
// SQLite asks whether a journal or a log stands beside the file before it opens one,
// and the system's layer follows a link to answer: a link that leads nowhere (or to
// an empty file) would be passed by for reading and written through later. Anything
// but nothing or a plain file there is said to stand there, so that the open that
// follows refuses it.
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    if (flags == SQLITE_ACCESS_EXISTS && name) {
        const QString path = QFile::decodeName(name);
        for (const char* ending : kDbCompanionEndings)
            if (path.endsWith(QLatin1String(ending)) && !IsPlainFilePlace(path)) {
                *out = 1;
                return SQLITE_OK;
            }
    }
    return Root()->xAccess(Root(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return Root()->xFullPathname(Root(), name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return Root()->xDlOpen(Root(), name); }
void DlError(sqlite3_vfs*, int n, char* out) { Root()->xDlError(Root(), n, out); }
void (*DlSym(sqlite3_vfs*, void* lib, const char* sym))(void) { return Root()->xDlSym(Root(), lib, sym); }
void DlClose(sqlite3_vfs*, void* lib) { Root()->xDlClose(Root(), lib); }
int Randomness(sqlite3_vfs*, int n, char* out) { return Root()->xRandomness(Root(), n, out); }
int Sleep(sqlite3_vfs*, int micro) { return Root()->xSleep(Root(), micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return Root()->xCurrentTime(Root(), out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return Root()->xGetLastError(Root(), n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return Root()->xCurrentTimeInt64(Root(), out); }

}  // namespace

const char* DbReadAheadVfs() {
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        sqlite3_vfs* root = sqlite3_vfs_find(nullptr);
        gVfs = sqlite3_vfs{};
        gVfs.iVersion = root->iVersion >= 2 ? 2 : 1;
        gVfs.szOsFile = int(sizeof(DbReadAheadFile)) + root->szOsFile;
        gVfs.mxPathname = root->mxPathname;
        gVfs.zName = "glossa-readahead";
        gVfs.pAppData = root;
        gVfs.xOpen = Open;
        gVfs.xDelete = Delete;
        gVfs.xAccess = Access;
        gVfs.xFullPathname = FullPathname;
        gVfs.xDlOpen = DlOpen;
        gVfs.xDlError = DlError;
        gVfs.xDlSym = DlSym;
        gVfs.xDlClose = DlClose;
        gVfs.xRandomness = Randomness;
        gVfs.xSleep = Sleep;
        gVfs.xCurrentTime = CurrentTime;
        gVfs.xGetLastError = GetLastError;
        if (gVfs.iVersion >= 2) gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
        sqlite3_vfs_register(&gVfs, 0);
    });
    return gVfs.zName;
}

DbReadAhead::DbReadAhead(sqlite3* db) {
    sqlite3_file* f = nullptr;
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods ||
        f->pMethods != Methods(f->pMethods->iVersion))
        return;
    DbReadAheadFile* p = Of(f);
    if (p->on) return;  // an outer scope reads in blocks already
    sqlite3_int64 size = 0;
    if (p->real->pMethods->xFileSize(p->real, &size) != SQLITE_OK || size <= 0) return;
    if (tBlock.inUse) return;  // another file of this thread reads in blocks: pages one by one
    if (!tBlock.bytes)
        tBlock.bytes.reset(static_cast<unsigned char*>(std::aligned_alloc(kBlockAlign, size_t(kBlockBytes))));
    if (!tBlock.bytes) return;  // without memory the pages are read one by one
    tBlock.inUse = true;
    p->block = tBlock.bytes.get();
    p->size = size;
    p->on = true;
    p->lastStart = p->lastEnd = -1;
    p->run = 0;
    DropBlock(p);
    file_ = p;
}

DbReadAhead::~DbReadAhead() {
    if (!file_) return;
    file_->on = false;
    DropBlock(file_);
    file_->block = nullptr;
    tBlock.inUse = false;
}

long DbReadAhead::BlockReads() { return gBlockReads.load(); }
long DbReadAhead::ReadCalls() { return gReadCalls.load(); }
long long DbReadAhead::BytesRead() { return gBytesRead.load(); }
