#pragma once
// The lock that says a database file is open: shared for every shared open, exclusive
// for an exclusive one. It lives on the file itself (an advisory lock of its own open
// file description), so it holds against other connections of this process as well as
// against other processes, read-only opens included.
#include <QString>

class DbFileLock {
public:
    DbFileLock() = default;
    ~DbFileLock();
    DbFileLock(DbFileLock&& o) noexcept;
    DbFileLock& operator=(DbFileLock&& o) noexcept;
    DbFileLock(const DbFileLock&) = delete;
    DbFileLock& operator=(const DbFileLock&) = delete;

    // Takes the lock without waiting. Raises errDbFileInUse when another open holds a
    // conflicting lock, errDbCannotOpen when the file cannot be opened.
    static DbFileLock Take(const QString& path, bool exclusive);
    bool IsHeld() const { return fd_ >= 0; }
    // The handle of the locked file (-1 when none is held).
    int Handle() const { return fd_; }
    // Turns a shared lock into an exclusive one when no other open holds the file
    // (true), and back.
    bool TryExclusive();
    void BackToShared();
    void Release();

private:
    int fd_ = -1;
};
