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
#include <vector>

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

namespace {

// The root page and page size of a table, read through a plain SQLite connection.
bool RootOf(const QString& path, const QString& table, int& root, int& pageSize) {
    root = 0, pageSize = 0;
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
    return root >= 1 && pageSize >= 512;
}

uint32_t Big32(const QByteArray& b, int at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

QByteArray Big32Bytes(uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

bool ReadPage(QFile& f, int page, int pageSize, QByteArray& bytes) {
    f.seek(qint64(page - 1) * pageSize);
    bytes = f.read(pageSize);
    return bytes.size() == pageSize;
}

bool WritePage(QFile& f, int page, int pageSize, const QByteArray& bytes) {
    f.seek(qint64(page - 1) * pageSize);
    return f.write(bytes) == pageSize;
}

// The children of an inner table page: the child of each cell, then the right-most.
std::vector<uint32_t> ChildrenOf(const QByteArray& page) {
    std::vector<uint32_t> out;
    const int cells = uint8_t(page[3]) << 8 | uint8_t(page[4]);
    for (int i = 0; i < cells; ++i)
        out.push_back(Big32(page, uint8_t(page[12 + 2 * i]) << 8 | uint8_t(page[13 + 2 * i])));
    out.push_back(Big32(page, 8));
    return out;
}

// Points every child of an inner table page at one page.
void PointAllChildrenAt(QByteArray& page, uint32_t child) {
    const int cells = uint8_t(page[3]) << 8 | uint8_t(page[4]);
    for (int i = 0; i < cells; ++i)
        page.replace(uint8_t(page[12 + 2 * i]) << 8 | uint8_t(page[13 + 2 * i]), 4, Big32Bytes(child));
    page.replace(8, 4, Big32Bytes(child));
}

// The change counter and the number it is valid for (which keeps the header's page
// count valid) move on, as a writer moves them, so that open connections read the
// pages anew.
bool MoveChangeCounter(QFile& f, int pageSize) {
    QByteArray head;
    if (!ReadPage(f, 1, pageSize, head)) return false;
    const QByteArray counter = Big32Bytes(Big32(head, 24) + 1);
    head.replace(24, 4, counter);
    head.replace(92, 4, counter);
    return WritePage(f, 1, pageSize, head);
}

}  // namespace

bool PointInnerPageAtOneChild(const QString& path, const QString& table) {
    int root = 0, pageSize = 0;
    if (!RootOf(path, table, root, pageSize)) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray page;
    if (!ReadPage(f, root, pageSize, page) || page[0] != 0x05) return false;  // an inner page of a table
    if (ChildrenOf(page).size() < 2) return false;
    PointAllChildrenAt(page, Big32(page, 8));  // the right-most child
    return WritePage(f, root, pageSize, page);
}

namespace {

// The root page of a table that is an inner page, with its children.
struct InnerRoot {
    int root = 0, pageSize = 0;
    QByteArray page;
    std::vector<uint32_t> children;
};

// Opens the file for writing and reads the root of the table; false unless the
// root is an inner page with more than `levels` children.
bool OpenInnerRoot(const QString& path, const QString& table, int levels, QFile& f, InnerRoot& r) {
    if (levels < 1 || !RootOf(path, table, r.root, r.pageSize)) return false;
    f.setFileName(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    if (!ReadPage(f, r.root, r.pageSize, r.page) || r.page[0] != 0x05) return false;
    r.children = ChildrenOf(r.page);
    return int(r.children.size()) >= levels + 1;
}

}  // namespace

bool ChainInnerPages(const QString& path, const QString& table, int levels) {
    QFile f;
    InnerRoot r;
    if (!OpenInnerRoot(path, table, levels, f, r)) return false;
    const int pageSize = r.pageSize;
    const std::vector<uint32_t>& children = r.children;
    for (int i = 0; i < levels; ++i) {
        // An inner table page with one cell (its child, then the key 127 as a one-byte
        // number) at the end of the page; both children are the next page.
        QByteArray page(pageSize, '\0');
        const int cell = pageSize - 5;
        page[0] = 0x05;
        page[3] = 0, page[4] = 1;                         // one cell
        page[5] = char(cell >> 8), page[6] = char(cell);  // where the cells begin
        page.replace(8, 4, Big32Bytes(children[i + 1]));
        page[12] = char(cell >> 8), page[13] = char(cell);
        page.replace(cell, 4, Big32Bytes(children[i + 1]));
        page[cell + 4] = 0x7f;
        if (!WritePage(f, int(children[i]), pageSize, page)) return false;
    }
    PointAllChildrenAt(r.page, children[0]);
    return WritePage(f, r.root, pageSize, r.page) && MoveChangeCounter(f, pageSize);
}

bool FanInnerPages(const QString& path, const QString& table, int levels) {
    QFile f;
    InnerRoot r;
    if (!OpenInnerRoot(path, table, levels, f, r)) return false;
    const int pageSize = r.pageSize;
    const std::vector<uint32_t>& children = r.children;
    for (int i = 0; i < levels; ++i) {
        QByteArray page;
        if (!ReadPage(f, int(children[i]), pageSize, page) || page[0] != 0x05) return false;
        PointAllChildrenAt(page, children[i + 1]);
        if (!WritePage(f, int(children[i]), pageSize, page)) return false;
    }
    PointAllChildrenAt(r.page, children[0]);
    return WritePage(f, r.root, pageSize, r.page) && MoveChangeCounter(f, pageSize);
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
