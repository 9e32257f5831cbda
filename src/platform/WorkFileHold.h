#pragma once
// A work file in which a job writes a file before moving it into place (the work file
// of a QTemporaryFile; a SaveWorkFile holds its own as well) is held locked while the
// job runs, through a descriptor of its own that outlives the writer's close and the
// move: the clean-up of stale work files removes only work files that nobody holds,
// those of jobs that were killed, never the one a running job (of this or another
// instance) writes.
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
