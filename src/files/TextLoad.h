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
    std::vector<TemplateItemRec> Items;  // from PrepareImportTemplate
    QString Path;                        // the text file, file-system form
    std::vector<int32_t> OverwriteList;  // overwrite mode: entry numbers in order
    QString EditorShortName;             // stamped into "Bearbeiter" when not empty
    // Called whenever the count reaches a multiple of 10; returns true to stop.
    std::function<bool(int32_t count)> Progress;
};

struct TextImportResult {
    enum Outcome { Imported, NothingFound, Stopped, Failed };
    Outcome outcome = Failed;
    int32_t count = 0;
    QString detail;  // what failed
    // Empty lines and lines of blanks and tabs passed over between entries.
    int32_t skippedLines = 0;
    // Lines that do not fit the main part (a separator missing, or a tab or line
    // break where the main part has none): none of their text is stored. The lines
    // in order, and why the first of them does not fit (a sentence).
    std::vector<int64_t> leftOutLines;
    QString leftOutReason;
    // Lines of a UTF-8 file that were no UTF-8 and were read as Windows-1252.
    std::vector<int64_t> oddEncodingLines;
    // Lines of a Windows-1252 file that were UTF-8 and were read as UTF-8.
    std::vector<int64_t> utf8Lines;
    // Characters that the font of their side cannot store (left out), and the lines
    // that held them.
    QString refusedChars;
    std::vector<int64_t> refusedLines;
};

// Runs the import into db (open for writing).
TextImportResult RunTextImport(DbDatabase& db, const TextImportJob& job);

// The text of a file as the import reads it (UTF-8 recognised, else code page
// 1252; every line end made CR LF, the line end the main part's <ENTER> stands
// for); false with a German message when the file is missing, is no regular file
// (a folder, a link, a device or a pipe), cannot be read or is too large.
// oddLines: the lines of a UTF-8 file that were read as Windows-1252; utf8Lines:
// the lines of a Windows-1252 file that were read as UTF-8. UTF-16 is read by its
// byte-order mark.
bool ReadImportText(const QString& path, QString& text, QString& message, std::vector<int64_t>* oddLines = nullptr,
                    std::vector<int64_t>* utf8Lines = nullptr);
// Whether a chosen file (file-system form) can be imported: None, Missing or
// NotRegular (a folder, a link, a device or a pipe); nothing is opened.
FileRefusal CheckImportFile(const QString& fsPath);
// The message of a refused import file.
QString ImportFileRefusalText(FileRefusal why);

// What the learner is told after a run that did not fail: the count and the file,
// then what was passed over or looks wrong. path as the learner chose it.
QString TextImportMessage(const TextImportResult& result, const QString& path);
