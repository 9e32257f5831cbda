#include "files/NewVocFile.h"

#include "core/files/PathHelpers.h"
#include "core/settings/OptKeys.h"
#include "core/text/TextHelpers.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "files/FileInfoRules.h"
#include "platform/FsPath.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbCompanions.h"
#include "platform/db/DbWorkFiles.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "platform/WorkFileName.h"
#include "vocdb/VocSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

constexpr int32_t Opt_FiNoTutorium = 11004;
constexpr int32_t Opt_FiEditorSwitch = 11006;

}  // namespace

void ClearStaleNewFileWork(const QString& target) {
    DbClearStaleWorkFiles(target);
    // The engine's work files of a work file of the target: their target is itself
    // a work name of the target's.
    const QFileInfo fi(target);
    const QDir folder(fi.absolutePath());
    const QString prefix = QStringLiteral("..") + fi.fileName() + QLatin1Char('.');
    for (const QString& name : folder.entryList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden)) {
        WorkFileParts outer, inner;
        if (ParseWorkFileName(name, &outer) && outer.kind == WorkFileParts::Engine &&
            ParseWorkFileName(outer.target, &inner) && inner.target == fi.fileName())
            DbClearStaleWorkFiles(folder.filePath(outer.target));
    }
}

bool CreateVocFile(OpenVocFile& file, Session& session, Selection& selection, MainState& main, const StyleTable& styles,
                   const NewFileRequest& r, const std::function<void()>& storeSettings) {
    const QString target = ToFsPath(JoinPath(r.Folder, r.FileName));
    CreateFolderPath(r.Folder, false);
    if (!QFileInfo(ToFsPath(r.Folder)).isDir()) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Das Verzeichnis ~1 kann nicht angelegt werden.")), {r.Folder}));
        return false;
    }
    ClearStaleNewFileWork(target);
    const QString work = DbWorkFileName(target, QStringLiteral("new"));
    const QString workName = QFileInfo(work).fileName();
    auto fail = [&] {
        CloseVocDB(true, file);
        DbRemoveWorkFile(work);
        ClearStaleNewFileWork(target);
        ClearFileRec(file);
        return false;
    };

    NewDatabase(file.Opts(), main, styles, r.Folder, workName, r.LangFolder, r.Lang1, r.Lang2);
    if (!QFileInfo::exists(work)) return fail();
    // The identity names the user's files of this file: it is made from the
    // file's own name, not from the work name.
    file.Opts().SetStr(Opt_FileId, MakeFileId(r.LangFolder, r.FileName, double(file.Opts().Long(Opt_CreateDate)),
                                              file.Opts().Long(Opt_CreateTime) / 100));
    SetTrainFileNames(session.User, file.Opts().Str(Opt_FileId), file.FiPath, file.VocListPath);
    file.File.Name = StripSuffix(r.FileName, kVocExt);
    file.File.Folder = r.Folder;
    file.File.LangFolder = r.LangFolder;
    file.File.Private = r.Private;

    if (OpenVocDB(file, work, true, selection) != kOpenOk) return fail();
    file.Opts().SetStr(Opt_StandardFolder, r.LangFolder);
    LoadOrCreateFi(file, selection, session.Opts);
    file.Opts().SetBool(Opt_FiNoTutorium, false);
    file.Opts().SetBool(Opt_FiEditorSwitch, true);
    // The new categories' chapter levels go into the file's chapter list; the user's
    // list follows it unless it ends up empty.
    const QString keptChapter = file.Opts().Str(Opt_FiChapter);
    file.Opts().SetStr(Opt_FiChapter, file.Opts().Str(Opt_Chapter));
    const auto& rows = ExampleCategories();
    for (int i = 0; i < kExampleCategories; ++i) {
        if (!r.Categories[size_t(i)]) continue;
        NewTable(file, rows[size_t(i)].Name, rows[size_t(i)].Kind, ExampleChapterFlag(i, r.Categories[0]), 2, true);
        NewEntries(file.Db, rows[size_t(i)].Field, rows[size_t(i)].List);
    }
    if (file.Opts().Str(Opt_FiChapter).isEmpty()) file.Opts().SetStr(Opt_FiChapter, keptChapter);
    if (storeSettings) storeSettings();
    SaveFi(file);
    SavePropCount(file);
    CloseVocDB(true, file);
    const int moved = DbMoveWorkFileIntoPlace(work, target, false);
    if (moved == EEXIST) {
        MsgBox(
            FormatMsg(LocText(QStringLiteral("Die Datei ~1 existiert bereits. Bitte geben Sie der neuen Vokabeldatei "
                                             "einen anderen Namen!§fi1003§")),
                      {JoinPath(r.Folder, r.FileName)}));
        return fail();
    }
    if (moved != 0) {
        ReportError(1, errPathFileAccess, QStringLiteral("frmFileInfo.cmdOK_Click"),
                    FormatMsg(LocText(QStringLiteral("Fehler beim Erstellen der Vokabeldatei ~1§xm10E7§")),
                              {JoinPath(r.Folder, r.FileName)}));
        return fail();
    }
    if (r.Recent) AddRecentFile(session.User, r.Private, r.LangFolder, r.FileName);
    if (OpenVocDB(file, JoinPath(r.Folder, r.FileName), false, selection) < 0) {
        ClearFileRec(file);
        return false;
    }
    return true;
}
