#pragma once
// A work file in which a job writes a file before moving it into place (the work file
// of a QTemporaryFile; a SaveWorkFile holds its own as well) is held locked while the
// job runs, through a descriptor of its own that outlives the writer's close and the
// move: the clean-up of stale work files removes only work files that nobody holds,
// those of jobs that were killed, never the one a running job (of this or another
// instance) writes.
#include <QString>

class QFileDevice;

class WorkFileHold {
public:
    // Locks the work file of a writer that is open; does nothing for a closed one.
    explicit WorkFileHold(const QFileDevice& writer);
    ~WorkFileHold();
    WorkFileHold(const WorkFileHold&) = delete;
    WorkFileHold& operator=(const WorkFileHold&) = delete;

private:
    int fd_ = -1;
};

// A folder held against the clean-up: a job that works in a folder of its own (an
// unpacking's work folder) holds it alone; the jobs that write work files of fixed
// names in a folder (paired saves) hold it together, and the clean-up of such names
// takes it alone, without waiting, and leaves them when it cannot.
class FolderHold {
public:
    enum Mode { Alone, Together };
    // Alone never waits; Together waits for a clean-up that holds the folder.
    FolderHold(const QString& fsPath, Mode mode);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};
