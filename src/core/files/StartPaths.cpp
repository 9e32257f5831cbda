#include "core/files/StartPaths.h"

#include "core/files/PathHelpers.h"

QString gPrgPath;
QString gDataPath;
QString gDicPath;
QString gWavPath;
QString gMidPath;
QString gPicPath;
QString gMrgPath;
QString gCfgPath;
QString gDefPath;
QString gPrcPath;
QString gPrlPath;
QString gStyPath;
QString gTxlPath;
QString gTxsPath;
QString gIdxPath;
QString gVocPath;
QString gMediaPath;
QString gUserRootPath;

void InitFolderGlobals(const QString& prgPath) {
    gPrgPath = prgPath.endsWith('/') ? prgPath : prgPath + '/';
    gDataPath = gPrgPath + "Data/";
    gDicPath = gDataPath + "Dic/";
    gWavPath = gDataPath + "Wav/";
    gMidPath = gDataPath + "Mid/";
    gPicPath = gDataPath + "Pic/";
    gMrgPath = gDataPath + "Mrg/";
    gCfgPath = gDataPath + "Cfg/";
    gDefPath = gDataPath + "Def/";
    gPrcPath = gDataPath + "Prc/";
    gPrlPath = gDataPath + "Prl/";
    gStyPath = gDataPath + "Sty/";
    gTxlPath = gDataPath + "Txl/";
    gTxsPath = gDataPath + "Txs/";
    gIdxPath = gDataPath + "Idx/";
    gVocPath = gPrgPath + "Vokabeln/";
    gMediaPath = gPrgPath + "Media/";
    gUserRootPath = gPrgPath + "Anwender/";
}

void CreateDataFolders() {
    CreateFolderPath(gUserRootPath, false);
    for (const QString* folder : {&gDataPath, &gDicPath, &gPicPath, &gWavPath, &gMidPath, &gMrgPath, &gCfgPath,
                                  &gDefPath, &gPrcPath, &gPrlPath, &gStyPath, &gTxlPath, &gTxsPath, &gIdxPath})
        MakeDir(*folder);
    CreateFolderPath(gMediaPath, false);
    CreateFolderPath(gVocPath, false);
}
