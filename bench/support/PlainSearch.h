#pragma once
// The plainest way to search a vocabulary file for a text, the baseline of the
// entry search benchmarks: one SQLite pass over table Voc in key order that reads
// both language columns and looks for the text with the tags stepped over in plain
// code. And the mark that puts a text into the last entry only.
#include "VocBenchFile.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"

#include <sqlite3.h>

#include <QFile>

namespace bench {

// The visible text of a markup text holds the pattern (case folded), with the tags
// stepped over.
inline bool PlainFind(const QString& text, const QString& pattern) {
    const qsizetype n = text.size(), m = pattern.size();
    const QChar* t = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype k = 0, j = i;
        while (k < m && j < n) {
            if (t[j] == QLatin1Char('<')) {
                while (j < n && t[j] != QLatin1Char('>')) ++j;
                ++j;
                continue;
            }
            if (t[j].toLower() != pattern[k].toLower()) break;
            ++k;
            ++j;
        }
        if (k == m) return true;
    }
    return false;
}

// The key of the first entry whose language columns hold the pattern, or 0; path:
// the file or a copy of it.
inline int32_t PlainSearch(const QString& path, const QString& pattern) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        Fail("open");
    const QByteArray sql = QStringLiteral("SELECT Nr, %1, %2 FROM Voc ORDER BY Nr")
                               .arg(DbQuoteName(CurrentVocFile().Opts().Str(Opt_LangName1)),
                                    DbQuoteName(CurrentVocFile().Opts().Str(Opt_LangName2)))
                               .toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(db));
    int32_t found = 0;
    while (found == 0 && sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 1; c <= 2 && found == 0; ++c) {
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                   sqlite3_column_bytes(st, c));
            if (PlainFind(text, pattern)) found = sqlite3_column_int(st, 0);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return found;
}

// Puts the text into the first line of the last entry's language 1.
inline void MarkLastEntry(const File& f, const QString& mark) {
    DbDatabase db = DbOpenDatabase(f.path, true, false);
    const QString col = db.FieldNames(kVocTable)[0];
    DbRecordset rs = db.OpenRecordset(QStringLiteral("SELECT Nr, %1 FROM Voc ORDER BY Nr DESC").arg(DbQuoteName(col)));
    const int64_t nr = rs.Value(0).asInteger();
    QString text = rs.Value(1).asText();
    rs.Close();
    text.replace(text.indexOf(QStringLiteral("</lin>")), 0, QStringLiteral(" ") + mark);
    db.Execute(QStringLiteral("UPDATE Voc SET %1 = ? WHERE Nr = ?").arg(DbQuoteName(col)),
               {DbValue(text), DbValue(nr)});
    db.Close();
}

}  // namespace bench
