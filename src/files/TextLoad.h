#pragma once
// The text import: cuts the part of a text file between the leading and the
// closing text into entries and element texts by the parsed main part, and appends
// them to table Voc or writes them into existing entries. The whole import is one
// transaction: a failure or a stop leaves the file as it was.
#include "files/TextFollowers.h"
#include "files/TextVocLines.h"
#include "platform/RegularFile.h"

#include <QString>
#include <functional>
#include <vector>

class DbDatabase;

// Files above this size are refused before they are read.
constexpr qint64 kMaxImportFileBytes = qint64(512) * 1024 * 1024;

// Checks the main part (not empty, holds "[", parses, delimits) against the
// current gTemplateElems; on success the items with their leads converted by
// ReplaceTabEnter.
bool PrepareImportTemplate(const QString& cont, std::vector<TemplateItemRec>& items, LayoutError& err);

struct TextImportJob {
    TextTransferSettings Settings;
    std::vector<TemplateItemRec> Items;     // from PrepareImportTemplate
    QString Path;                           // the text file, file-system form
    std::vector<int32_t> OverwriteList;     // overwrite mode: entry numbers in order
    QString EditorShortName;                // stamped into "Bearbeiter" when not empty
    // Called whenever the count reaches a multiple of 10; returns true to stop.
    std::function<bool(int32_t count)> Progress;
};

struct TextImportResult {
    enum Outcome { Imported, NothingFound, Stopped, Failed };
    Outcome outcome = Failed;
    int32_t count = 0;
    QString detail;  // what failed
};

// Runs the import into db (open for writing).
TextImportResult RunTextImport(DbDatabase& db, const TextImportJob& job);

// The text of a file as the import reads it (UTF-8 recognised, else code page
// 1252); false with a German message when the file is missing, is no regular file
// (a folder, a link, a device or a pipe), cannot be read or is too large.
bool ReadImportText(const QString& path, QString& text, QString& message);
// Whether a chosen file (file-system form) can be imported: None, Missing or
// NotRegular (a folder, a link, a device or a pipe); nothing is opened.
FileRefusal CheckImportFile(const QString& fsPath);
// The message of a refused import file.
QString ImportFileRefusalText(FileRefusal why);
