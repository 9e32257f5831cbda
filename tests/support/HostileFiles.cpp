#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
