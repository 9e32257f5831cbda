#pragma once
// Reading a whole file in blocks for one long pass (the check of a file's structure,
// a count of a table). SQLite reads one page per system call; on a pass over every
// page the calls cost more than the reading itself. The engine's connections open
// their files through a thin layer over the system's SQLite file layer (a "VFS")
// that reads page by page as SQLite asks, unless a DbReadAhead is alive on the
// connection: then pages asked for one next to the other are read ahead in blocks
// of the layer's own, in the direction of the walk, and the next pages come from
// there. Pages asked for out of order (a table or an index whose pages lie scattered
// among others in a file grown by use) are still read one by one: a block for each
// would read many pages that nothing asks for.
//
// The block is dropped at every change of the file's lock, every write and when the
// scope ends, so it never outlives the read that filled it. A read that fails, or
// falls beyond the end of the file, is passed to SQLite's own reading as it is, and
// gives SQLite the same answer as without the block.
//
// The layer also guards what SQLite opens beside a file by name at any later read or
// write (the journal, the log, the log's index): where something else than nothing or
// a plain file of its own stands, it is not opened and the read or write fails.

struct sqlite3;
struct DbReadAheadFile;

// The name of the layer, registered with SQLite at the first call, for
// sqlite3_open_v2.
const char* DbReadAheadVfs();

class DbReadAhead {
public:
    // Turns block reading on for the main file of db (nothing when the file was not
    // opened through the layer).
    explicit DbReadAhead(sqlite3* db);
    ~DbReadAhead();
    DbReadAhead(const DbReadAhead&) = delete;
    DbReadAhead& operator=(const DbReadAhead&) = delete;

    // The blocks read so far in this process; the reads from files opened through the
    // layer, in blocks or not, and their bytes (tests, benchmarks).
    static long BlockReads();
    static long ReadCalls();
    static long long BytesRead();

private:
    DbReadAheadFile* file_ = nullptr;
};
