#pragma once
// The folders of the program, each ending in "/". The start builds them from the
// program folder before any settings file is read; UserPath.dat may then move the
// users, media and vocabulary roots, and InstallPath.dat names the installation
// medium.
#include <QString>

struct ProgramPaths {
    QString Prg;       // the program folder
    QString Data;      // Data/
    QString Dic;       // Data/Dic/ (dictionaries)
    QString Wav;       // Data/Wav/ (signal sounds)
    QString Mid;       // Data/Mid/ (music)
    QString Pic;       // Data/Pic/ (pictures)
    QString Mrg;       // Data/Mrg/ (picture library)
    QString Cfg;       // Data/Cfg/ (read-only tables)
    QString Def;       // Data/Def/ (default settings)
    QString Prc;       // Data/Prc/
    QString Prl;       // Data/Prl/
    QString Sty;       // Data/Sty/
    QString Txl;       // Data/Txl/
    QString Txs;       // Data/Txs/
    QString Idx;       // Data/Idx/
    QString Voc;       // Vokabeln/ (public vocabulary root)
    QString Media;     // Media/ (public media folder)
    QString UserRoot;  // Anwender/ (users folder)
    // The folder of the installation medium ("" when InstallPath.dat is missing).
    QString Install;
    // True when "0:" paths point into the program folder ("$").
    bool InstallIsPrg = false;
};

// The folders of a program folder (given with or without a trailing "/").
ProgramPaths FolderPathsOf(const QString& prgPath);

// Creates the folder set: every missing level of the users folder; the Data folder
// and its thirteen subfolders one level each (failures ignored); every missing
// level of the media and the vocabulary roots. Never reports.
void CreateDataFolders(const ProgramPaths& paths);
