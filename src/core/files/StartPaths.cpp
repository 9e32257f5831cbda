#include "core/files/StartPaths.h"

#include "core/files/PathHelpers.h"

ProgramPaths FolderPathsOf(const QString& prgPath) {
    ProgramPaths p;
    p.Prg = prgPath.endsWith('/') ? prgPath : prgPath + '/';
    p.Data = p.Prg + "Data/";
    p.Dic = p.Data + "Dic/";
    p.Wav = p.Data + "Wav/";
    p.Mid = p.Data + "Mid/";
    p.Pic = p.Data + "Pic/";
    p.Mrg = p.Data + "Mrg/";
    p.Cfg = p.Data + "Cfg/";
    p.Def = p.Data + "Def/";
    p.Prc = p.Data + "Prc/";
    p.Prl = p.Data + "Prl/";
    p.Sty = p.Data + "Sty/";
    p.Txl = p.Data + "Txl/";
    p.Txs = p.Data + "Txs/";
    p.Idx = p.Data + "Idx/";
    p.Voc = p.Prg + "Vokabeln/";
    p.Media = p.Prg + "Media/";
    p.UserRoot = p.Prg + "Anwender/";
    return p;
}

void CreateDataFolders(const ProgramPaths& paths) {
    CreateFolderPath(paths.UserRoot, false);
    for (const QString* folder : {&paths.Data, &paths.Dic, &paths.Pic, &paths.Wav, &paths.Mid, &paths.Mrg, &paths.Cfg,
                                  &paths.Def, &paths.Prc, &paths.Prl, &paths.Sty, &paths.Txl, &paths.Txs, &paths.Idx})
        MakeDir(*folder);
    CreateFolderPath(paths.Media, false);
    CreateFolderPath(paths.Voc, false);
}
