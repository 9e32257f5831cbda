#include "core/settings/UserRec.h"

#include "core/settings/ProgramData.h"
#include "platform/RunTimeError.h"

#include <QFileInfo>

const UserRec gUserTemplate;

namespace {

void ClearUserFolders(UserRec& rec) {
    for (QString* folder : {&rec.DataPath, &rec.DefPath, &rec.StyPath, &rec.PicPath, &rec.PrcPath, &rec.PrlPath,
                            &rec.TxlPath, &rec.TxsPath, &rec.TempPath, &rec.MidPath, &rec.IdxPath, &rec.TrainingPath,
                            &rec.VocPath, &rec.MediaPath, &rec.TextsPath})
        folder->clear();
}

}  // namespace

bool IsSafeShortName(const QString& shortName) {
    if (shortName.isEmpty() || shortName.size() > kShortNameMax) return false;
    if (shortName == "." || shortName == "..") return false;
    if (shortName.front().isSpace() || shortName.back().isSpace()) return false;
    for (QChar c : shortName) {
        if (c == '/' || c == '\\') return false;
        if (c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control) return false;
    }
    return true;
}

bool IsUserFolderInside(const QString& shortName) {
    if (!IsSafeShortName(shortName)) return false;
    const QFileInfo folder(Program().Paths.UserRoot + shortName);
    if (!folder.exists() && !folder.isSymLink()) return true;
    const QString root = QFileInfo(Program().Paths.UserRoot).canonicalFilePath();
    const QString target = folder.canonicalFilePath();
    // A dangling link has no canonical path: it leads nowhere we may write.
    if (root.isEmpty() || target.isEmpty()) return false;
    return target.startsWith(root + '/') && target.indexOf('/', root.size() + 1) < 0;
}

void SetUserFolders(UserRec& rec) {
    // The short name is typed by the user or read from a folder listing: it must
    // name one folder inside the users folder.
    if (!rec.ShortName.isEmpty() && !IsSafeShortName(rec.ShortName)) {
        ClearUserFolders(rec);
        RaiseError(errBadFileNameOrNumber, rec.ShortName);
    }
    const QString user = Program().Paths.UserRoot + rec.ShortName;
    rec.DataPath = user + "/Data/";
    rec.DefPath = rec.DataPath + "Def/";
    rec.PicPath = rec.DataPath + "Pic/";
    rec.PrcPath = rec.DataPath + "Prc/";
    rec.PrlPath = rec.DataPath + "Prl/";
    rec.StyPath = rec.DataPath + "Sty/";
    rec.TxlPath = rec.DataPath + "Txl/";
    rec.TxsPath = rec.DataPath + "Txs/";
    rec.TempPath = rec.DataPath + "Temp/";
    rec.MidPath = rec.DataPath + "Mid/";
    rec.IdxPath = rec.DataPath + "Idx/";
    rec.VocPath = user + "/Vokabeln/";
    rec.TrainingPath = user + "/Training/";
    rec.MediaPath = user + "/Media/";
    rec.TextsPath = user + "/Texte/";
}

void SetTrainFileNames(const UserRec& user, const QString& fileId, QString& fiPath, QString& vocListPath) {
    if (user.ShortName.isEmpty() || user.TrainingPath.isEmpty()) {
        fiPath.clear();
        vocListPath.clear();
        return;
    }
    QString name = fileId;
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c.unicode() == 0) c = '_';
    fiPath = user.TrainingPath + name + ".tro";
    vocListPath = user.TrainingPath + name + ".trt";
}
