#pragma once
// The folder globals of the program, each ending in "/". The start procedure sets
// them from the program folder before any settings file is read; UserPath.dat may
// then move the users, media and vocabulary roots.
#include <QString>

extern QString gPrgPath;       // the program folder
extern QString gDataPath;      // Data/
extern QString gDicPath;       // Data/Dic/ (dictionaries)
extern QString gWavPath;       // Data/Wav/ (signal sounds)
extern QString gMidPath;       // Data/Mid/ (music)
extern QString gPicPath;       // Data/Pic/ (pictures)
extern QString gMrgPath;       // Data/Mrg/ (picture library)
extern QString gCfgPath;       // Data/Cfg/ (read-only tables)
extern QString gDefPath;       // Data/Def/ (default settings)
extern QString gPrcPath;       // Data/Prc/
extern QString gPrlPath;       // Data/Prl/
extern QString gStyPath;       // Data/Sty/
extern QString gTxlPath;       // Data/Txl/
extern QString gTxsPath;       // Data/Txs/
extern QString gIdxPath;       // Data/Idx/
extern QString gVocPath;       // Vokabeln/ (public vocabulary root)
extern QString gMediaPath;     // Media/ (public media folder)
extern QString gUserRootPath;  // Anwender/ (users folder)

// Sets every folder global from the program folder (with or without a trailing "/").
void InitFolderGlobals(const QString& prgPath);

// Creates the folder set: every missing level of the users folder; the Data folder
// and its thirteen subfolders one level each (failures ignored); every missing
// level of the media and the vocabulary roots. Never reports.
void CreateDataFolders();
