// Standard SQLite tools know nothing of the program's text order. They check a new
// vocabulary file (entries, styles and a chapter table, whose chapter names may not be
// empty) and the shipped sample files all the same.
#include "PlainSqliteCheck.h"
#include "VocFileFixture.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <QDirIterator>

namespace {

class PlainToolCheck : public VocFileFixture {};

}  // namespace

TEST_F(PlainToolCheck, NewFilePassesTheCheckOfAPlainSqliteConnection) {
    const QString path = MakeOpenFile();
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    AddEntries(CurrentVocFile().Db, 3);
    CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO Kapitel (Kapitel) VALUES (?)"),
                                {DbValue(QStringLiteral("Erstes"))});
    CloseVocDB(true, CurrentVocFile());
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
