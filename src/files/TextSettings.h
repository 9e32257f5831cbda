#pragma once
// The settings of the text transfer window (what the learner sets to describe a
// text file) and their files: ".txs" for the export, ".txl" for the import, with
// the main part's language names kept in a neutral form ("[[1]:", "[[2]:"). The
// functions that name the open file's languages read them from its options, fileOpts.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

struct OptTable;

struct TextTransferSettings {
    QString FileDescription;
    QString First;
    QString Cont;
    QString Last;
    bool Append = true;  // import: append (else write into existing entries)
    bool UseSep = true;  // import: kept in the files, read by nobody
    QString Num = QStringLiteral("1");
    int16_t GapStyle = 0;  // 0 text, 1 underscores, 2 dots
    bool GapLen = false;
    QString PreviewChar = QStringLiteral("1000");
    bool GapMark = false;
    int16_t GapMarkStyle = 2;  // 0..3 listed, -1 typed
    QString GapMarkTyped;      // the typed style while GapMarkStyle is -1
    bool ShowMed = false;
    int16_t MedStyle = 1;
    bool MedMark = false;
    int16_t MedMarkStyle = 1;
    QString MedMarkTyped;
    std::array<bool, 4> ShowAdd{true, false, false, false};
};

// The built-in main part for the open file's language names (its options fileOpts).
QString BuiltInCont(const OptTable& fileOpts);
// The main part with the open file's language names made neutral, and back.
QString ContToNeutral(const QString& cont, const OptTable& fileOpts);
QString ContFromNeutral(const QString& cont, const OptTable& fileOpts);
// The main part written for the languages name1 and name2, rewritten for the
// languages of the open file: its elements keep their side.
QString ContForOpenLanguages(const QString& cont, const QString& name1, const QString& name2, const OptTable& fileOpts);
// The language names of the open file, side 1 and 2.
QStringList OpenLanguageNames(const OptTable& fileOpts);

// Writes the records of the mode (import: ".txl" layout) into path (file-system
// form); raises RunTimeError on failure, the target then stays as it was.
void WriteTxFile(const QString& path, const TextTransferSettings& s, bool import, const OptTable& fileOpts);
// Reads the records of the mode from the bytes of a whole settings file (every
// record closed by its line end) into s, values limited to their lists; raises
// RunTimeError when they are no whole file of the mode, s then stays as it was.
void ReadTxSettings(const QByteArray& bytes, TextTransferSettings& s, bool import, const OptTable& fileOpts);
// Reads the settings file at path into s by the rule of the files the user owns
// (ReadUsersFileWhole, written by the user alone): false when it is missing, or when
// it cannot be read whole, which is named in a message; s then stays as it was and
// the file as it is.
bool LoadTxFile(const QString& path, TextTransferSettings& s, bool import, const OptTable& fileOpts);
// The description of a settings file; "" when it cannot be read.
QString ReadTxDescription(const QString& path);

