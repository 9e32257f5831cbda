#pragma once
// The main window's list of the vocabulary files of the listed language folder,
// positions 1 to Count; its capacity never shrinks while the browser lives, and
// records beyond the count are stale.
#include <QString>
#include <cstdint>
#include <vector>

struct FileListEntry {
    QString Path;         // folder of the file: root, language folder and separator
    QString Name;         // file name without ".vt2"; while the list is built, its sort key
    QString Folder;       // language folder name
    int16_t Private = 0;  // True (-1) for a file of the private root
};

struct FileList {
    // Element 0 is unused; the capacity is size() - 1.
    std::vector<FileListEntry> Entries = std::vector<FileListEntry>(1);
    int32_t Count = 0;
    // The sorted order: element p (1..Count) is the entry number shown at
    // position p. Kept beside Entries, whose capacity it follows.
    std::vector<int32_t> SortIdx = std::vector<int32_t>(1);

    // Makes room for n records, keeping the contents; nothing when the capacity is
    // already n or more.
    void Grow(int32_t n);
};
