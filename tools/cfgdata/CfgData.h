#pragma once
// The shipped tables of Data/Cfg/. Each file has its own source beside this
// header (DirStyleData.cpp, LangInfoData.cpp, ...): the source is the truth, the
// files in data/Data/Cfg/ are written from it by make_cfg_data, and a test checks
// that the shipped files are up to date. The reasons for the values are in
// docs/shipped-data.md.
#include "core/files/SeqFile.h"

#include <QString>
#include <QStringList>

// The names of the files written, in the order of the start procedure.
QStringList CfgDataFiles();
// Writes every file into folder (a file-system path ending in "/").
void WriteCfgData(const QString& folder);
// Writes one file (its name as in CfgDataFiles) into folder.
void WriteCfgDataFile(const QString& folder, const QString& name);

// One writer per file; each writes the whole file at path.
void WriteColorsDat(const QString& path);
void WriteDirStyleDat(const QString& path);
void WriteStringsDat(const QString& path);
void WriteTutorDat(const QString& path);
void WriteFontInstDat(const QString& path);
void WriteLangInfoDat(const QString& path);
void WriteTrainingDat(const QString& path);
void WritePuzzleCharDat(const QString& path);
void WriteSpellWrongDat(const QString& path);
void WriteConvertDat(const QString& path);
void WriteWebDat(const QString& path);

// Helpers of the writers.
// A text value passed through EncodeDatText (text (e) of the layouts).
void PutText(SeqWriter& out, const QString& text);
// Text in a language's own code page (1253 Greek, 1254 Turkish, 1255 Hebrew) as
// the program keeps it: one character per byte of that code page, each shown as
// the Windows-1252 character of the same code. A character that the code page
// lacks stops the generator.
QString InCodePage(int codePage, const QString& text);
