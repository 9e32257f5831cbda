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

struct OpenVocFile;
struct StyleTable;

// Files above this size are refused before they are read.
constexpr qint64 kMaxImportFileBytes = qint64(512) * 1024 * 1024;
// Lines longer than this (in characters) hold no vocabulary a learner can read or
// edit: the entry of such a line is not stored. The program shows no longer text
// in one box either.
constexpr qsizetype kMaxImportLineChars = 32000;

// Checks the main part (not empty, holds "[", parses, delimits) against the
// elements; on success the items with their leads converted by
// ReplaceTabEnter.
bool PrepareImportTemplate(const TemplateElems& elems, const QString& cont, std::vector<TemplateItemRec>& items,
                           LayoutError& err);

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
    // Refused: the file is no text (detail says why); nothing was stored.
    enum Outcome { Imported, NothingFound, Stopped, Failed, Refused };
    Outcome outcome = Failed;
    int32_t count = 0;
    QString detail;  // what failed, or why the file was refused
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
    // Lines longer than kMaxImportLineChars, and lines holding what cannot be decoded
    // (bytes that are no character of the file's encoding): the entries that hold
    // them are not stored at all.
    std::vector<int64_t> longLines;
    std::vector<int64_t> undecodedLines;
};

// What the reading of an import file found besides the text, each by 1-based line.
struct ImportTextNotes {
    std::vector<int64_t> oddLines;   // lines of a UTF-8 file that were read as Windows-1252
    std::vector<int64_t> utf8Lines;  // lines of a Windows-1252 file that were read as UTF-8
    std::vector<int64_t> longLines;  // lines longer than kMaxImportLineChars
    // Lines with characters that stand for bytes the file's encoding does not know (a
    // broken UTF-16 pair, a code Windows-1252 leaves unused, the replacement character).
    std::vector<int64_t> undecodedLines;
    bool notText = false;  // the file was read and refused as no text
};

// Runs the import into db (open for writing), whose entries name the styles of
// the table: a word of another script than its side's goes into the style of its
// script.
TextImportResult RunTextImport(OpenVocFile& file, const TextImportJob& job, const StyleTable& styles);

// The text of a file as the import reads it (UTF-8 recognised, UTF-16 by its
// byte-order mark or by its zero bytes, else code page 1252; every line end made
// CR LF, the line end the main part's <ENTER> stands for); false with a German
// message when the file is missing, is no regular file (a folder, a link, a device
// or a pipe), cannot be read, is too large, or is no text: a NUL or another control
// character than the tab and the line ends in it (the message names its line).
bool ReadImportText(const QString& path, QString& text, QString& message, ImportTextNotes* notes = nullptr);
// Whether a chosen file (file-system form) can be imported: None, Missing or
// NotRegular (a folder, a link, a device or a pipe); nothing is opened.
FileRefusal CheckImportFile(const QString& fsPath);
// The message of a refused import file.
QString ImportFileRefusalText(FileRefusal why);

// What the learner is told after a run that did not fail: the count and the file,
// then what was passed over or looks wrong. path as the learner chose it.
QString TextImportMessage(const TextImportResult& result, const QString& path);
