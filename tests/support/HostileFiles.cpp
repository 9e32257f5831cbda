#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MakePipe(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

bool MakeSparseFile(const QString& path, qint64 length) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(length);
}

bool PointInnerPageAtOneChild(const QString& path, const QString& table) {
    int root = 0, pageSize = 0;
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                           "WHERE name = ?",
                           -1, &st, nullptr);
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            root = sqlite3_column_int(st, 0);
            pageSize = sqlite3_column_int(st, 1);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(raw);
    if (root < 1 || pageSize < 512) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    const qint64 at = qint64(root - 1) * pageSize;
    f.seek(at);
    QByteArray page = f.read(pageSize);
    if (page.size() != pageSize || page[0] != 0x05) return false;  // an inner page of a table
    const int cells = uint8_t(page[3]) << 8 | uint8_t(page[4]);
    if (cells < 1) return false;
    const QByteArray child = page.mid(8, 4);  // the right-most child
    for (int i = 0; i < cells; ++i) {
        const int cell = uint8_t(page[12 + 2 * i]) << 8 | uint8_t(page[13 + 2 * i]);
        page.replace(cell, 4, child);
    }
    f.seek(at);
    return f.write(page) == pageSize;
}

bool FinishesWithoutWaitingOn(const QString& pipe, const std::function<void()>& work, int timeoutMs) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::atomic<bool> released{false};
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(m);
        if (cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done; })) return;
        lock.unlock();
        // Keep releasing until the work ends: each writer that comes and goes lets one
        // waiting open through and ends one waiting read.
        while (true) {
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released = true;
                ::close(fd);
            }
            std::unique_lock<std::mutex> again(m);
            if (cv.wait_for(again, std::chrono::milliseconds(50), [&] { return done; })) return;
        }
    });
    work();
    {
        std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    cv.notify_all();
    watchdog.join();
    return !released;
}
