#pragma once
// SQLite's full check of a file through a plain connection that has none of the
// program's functions or text orders, as a standard SQLite tool runs it.
#include <sqlite3.h>

#include <QFile>
#include <QString>

// "ok" for a whole file the tool can check; otherwise what the check or SQLite says.
// Opened as the tool opens it, for writing: a read-only connection leaves the table
// rules out of the check, and with them the text order they name.
inline QString PlainIntegrityCheck(const QString& path) {
    sqlite3* raw = nullptr;
    QString answer;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
            answer = QString::fromUtf8(sqlite3_errmsg(raw));
        } else {
            while (sqlite3_step(st) == SQLITE_ROW)
                answer += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
    } else {
        answer = QString::fromUtf8(sqlite3_errmsg(raw));
    }
    sqlite3_close(raw);
    return answer;
}
