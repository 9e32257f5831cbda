#pragma once
// A temporary program folder with the start tables and the language table loaded,
// dialogs recorded instead of shown, and helpers that read a vocabulary file with
// plain SQL, without the program's database layer.
#include "../vocdb/VocFileFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/StartTables.h"
#include "files/FileInfoOpen.h"
#include "files/frmFileInfo.h"
#include "platform/db/DbCollation.h"

#include <QDir>
#include <sqlite3.h>

class FileInfoFixture : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
    }
    void TearDown() override {
        if (frmFileInfo::Exists()) delete &frmFileInfo::Default();
        VocFileFixture::TearDown();
    }

    // Rows of a plain SQL query on the file, each row's columns joined by "|".
    static QStringList Sql(const QString& path, const QString& query) {
        QStringList rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return {QStringLiteral("not opened")};
        }
        DbRegisterCollation(db);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, query.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList cols;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    cols << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
                }
                rows << cols.join(QLatin1Char('|'));
            }
        } else {
            rows << QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    // The column names of table Voc.
    static QStringList VocColumns(const QString& path) {
        QStringList names;
        for (const QString& row : Sql(path, QStringLiteral("SELECT name FROM pragma_table_info('Voc')"))) names << row;
        return names;
    }
    // The file's options as stored in it, read into option group 4 (keys + 10000)
    // of a table of their own.
    static OptTable ReadStoredOptions(const QString& path) {
        const QStringList chunks = Sql(
            path, QStringLiteral("SELECT Name, Value FROM \"_Properties\" WHERE TableName = '' AND Name LIKE 'Seq_%'"));
        std::map<int, QString> byNumber;
        for (const QString& c : chunks) {
            const qsizetype bar = c.indexOf(QLatin1Char('|'));
            byNumber[c.mid(4, bar - 4).toInt()] = c.mid(bar + 1);
        }
        QString text;
        for (const auto& [n, part] : byNumber) text += part;
        OptTable stored{4};
        StrToGroup(stored, 4, text);
        return stored;
    }
    // The .vt2 files of a folder, and its hidden work files.
    static QStringList VocFiles(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("*.vt2")}, QDir::Files);
    }
    static QStringList WorkFiles(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    }
};
