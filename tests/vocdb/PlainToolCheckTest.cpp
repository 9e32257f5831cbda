// Standard SQLite tools know nothing of the program's text order. They check a new
// vocabulary file (entries, styles and a chapter table, whose chapter names may not be
// empty) and the shipped sample files all the same.
#include "VocFileFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDirIterator>

namespace {

// The answer of SQLite's full check through a plain connection that has none of the
// program's functions or text orders.
QString PlainIntegrityCheck(const QString& path) {
    sqlite3* raw = nullptr;
    QString answer;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
            answer = QString::fromUtf8(sqlite3_errmsg(raw));
        } else {
            while (sqlite3_step(st) == SQLITE_ROW)
                answer += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(raw);
    return answer;
}

class PlainToolCheck : public VocFileFixture {};

}  // namespace

TEST_F(PlainToolCheck, NewFilePassesTheCheckOfAPlainSqliteConnection) {
    const QString path = MakeOpenFile();
    NewTable(gVocDb, QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    AddEntries(gVocDb, 3);
    gVocDb.Execute(QStringLiteral("INSERT INTO Kapitel (Kapitel) VALUES (?)"), {DbValue(QStringLiteral("Erstes"))});
    CloseVocDB(true);
    EXPECT_EQ(PlainIntegrityCheck(path), QStringLiteral("ok"));
    // The plain connection is held to the refusal of an empty chapter name too.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, "INSERT INTO Kapitel (Kapitel) VALUES ('')", nullptr, nullptr, nullptr),
              SQLITE_CONSTRAINT);
    EXPECT_EQ(sqlite3_exec(raw, "INSERT INTO Kapitel (Kapitel) VALUES ('Zweites')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
}

TEST_F(PlainToolCheck, ShippedSamplesPassTheCheckOfAPlainSqliteConnection) {
    int files = 0;
    for (QDirIterator it(QStringLiteral(GLOSSA_DATA_DIR "/Vokabeln"), {QStringLiteral("*.vt2")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        EXPECT_EQ(PlainIntegrityCheck(path), QStringLiteral("ok")) << path.toStdString();
        ++files;
    }
    EXPECT_GE(files, 3);
}
