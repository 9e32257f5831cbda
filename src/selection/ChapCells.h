#pragma once
// The statistics cells of the chapter directory in the work file ChapDir.tmp of the
// user's Temp folder: a file of raw bytes without header in which cell c occupies
// the 16 bytes from offset 16 c, four unsigned 32-bit little-endian numbers
// (entries, learned entries, value sum, age sum). While a build fills and reads the
// cells they are held in memory, so one cell update costs no system call; they are
// stored in the file when it is closed (a large file is kept sparse: cells never
// touched take no disk space).
#include <QString>
#include <cstdint>
#include <vector>

struct ChapDirCell {
    int32_t Entries = 0;   // entries counted; in a parent cell of automatic blocks the running number
    int32_t Learned = 0;   // entries with a value above 0
    int32_t ValueSum = 0;  // sum of the values
    int32_t AgeSum = 0;    // sum of the ages in days
};

// The path of ChapDir.tmp: the signed-in user's Temp folder.
QString ChapDirFilePath(const QString& tempPath);

// The cells of one build in memory and the open work file. The directory keeps one
// from build to build: its memory is reused (up to a limit) and only the pages the
// last build wrote are zeroed again. The memory and the file belong to this object
// alone: a copy starts closed and without memory, and assigning leaves the target
// as it is (a copied directory does not share the cells of a running build).
class ChapCells {
public:
    ChapCells() = default;
    ChapCells(const ChapCells&) {}
    ChapCells& operator=(const ChapCells&) { return *this; }
    ~ChapCells();

    // Opens ChapDir.tmp for the build (created when missing, its folder too) without
    // following a symbolic link, and sets cells 0..cells-1 to zero bytes; a longer
    // file is not shortened. Raises a RunTimeError when the file cannot be opened or
    // sized.
    void Open(const QString& tempPath, int64_t cells);
    // Writes the cells that were changed into the file and closes it; nothing when
    // it is not open. Never raises.
    void Close();
    bool IsOpen() const { return open_; }

    // The four numbers of a cell, read as signed 32-bit values. A cell outside the
    // opened cells raises error 9.
    ChapDirCell Read(int64_t cell) const;
    // Adds one entry to a cell: entries + 1, learned + 1 when value > 0 (both stop
    // at 4,294,967,295), value to the value sum, age to the age sum while that sum
    // is below 2,147,473,648.
    void Add(int64_t cell, int32_t value, int32_t age);
    // Adds 1 to the entry counter of a cell (stopping at 4,294,967,295) and returns
    // the new count; the running number of a parent cell of automatic blocks.
    uint32_t BumpEntries(int64_t cell);

private:
    unsigned char* CellAt(int64_t cell) const;
    unsigned char* CellToWrite(int64_t cell);
    void ReleaseMemory();
    void PrepareMemory(int64_t cells, const QString& path);
    bool WriteRange(int64_t from, int64_t to);
    bool StoreCells();

    int fd_ = -1;
    bool open_ = false;
    unsigned char* map_ = nullptr;
    int64_t mapCells_ = 0;         // cells the memory holds
    int64_t cells_ = 0;            // cells of the open build
    std::vector<uint64_t> dirty_;  // one bit per page of cells: written by this build (or the last one)
};
