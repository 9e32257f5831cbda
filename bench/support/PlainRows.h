#pragma once
// Reads every row of a bare SQLite statement whole, texts turned into QString as
// the program's list holds them: the baselines of the benchmarks that read lists.
#include <sqlite3.h>

#include <QString>

#include <cstdint>

namespace bench {

// Steps the statement to its end and finalizes it; the characters and numbers read.
inline int64_t ReadWhole(sqlite3_stmt* st) {
    int64_t sum = 0;
    const int cols = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < cols; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c))
                           .size();
            else sum += sqlite3_column_int64(st, c);
        }
    sqlite3_finalize(st);
    return sum;
}

}  // namespace bench
