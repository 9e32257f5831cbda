#pragma once
// The engine's own integrity check of a file, for the tests that kill writers.
#include <QString>
#include "platform/db/DbCollation.h"

#include <sqlite3.h>
#include <string>

// The engine's own check of the file, read without our layer. The file is opened
// for writing, so that the journal a killed save left is rolled back first, as the
// next opening of the file does.
inline std::string IntegrityCheck(const QString& path) {
    sqlite3* db = nullptr;
    std::string result = "not opened";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        DbRegisterCollation(db);  // the indexes of the file sort by it
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        else result = sqlite3_errmsg(db);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}
