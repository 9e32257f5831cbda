#include "vocdb/SelectionGlobals.h"
#include "vocdb/LoadFile.h"

#include "core/files/PathConfig.h"
#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "render/styles/StylesDb.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <new>

namespace {

// Lets the user choose a file; false when the dialog was cancelled or the choice
// names no vocabulary file (the user has been told).
bool ChooseFile(QString& folder, QString& fileName) {
    FileDialogArgs args;
    args.title = LocText(QStringLiteral("Vokabeldatei laden§xm1045§"));
    args.filter =
        FormatMsg(LocText(QStringLiteral("Vokabeldateien (*~1)|*~1|Alle Dateien (*.*)|*.*§xm1046§")), {kVocExt});
    args.filterIndex = 1;
    args.defaultExt = kVocExt;
    args.initDir = Program().Paths.Voc;
    args.fileMustExist = true;
    const QString chosen = ShowOpenDialog(args);
    if (chosen.isEmpty()) return false;
    SplitPath(chosen, folder, fileName);
    if (StripSuffix(fileName, kVocExt).isEmpty()) return false;
    fileName = ForceSuffix(fileName, kVocExt);
    if (!FileExists(folder + fileName)) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Vokabeldateien müssen die Endung ~1 haben!§xm1047§")), {kVocExt}));
        return false;
    }
    return true;
}

// Sets the paths of the user's personal files from the file's identity. An identity
// that cannot be one file name (it comes from the file) names no personal files: the
// file is used without personal data, and the user is told once.
bool SetPersonalPaths(const QString& fileId, OpenVocFile& file, const UserRec& user) {
    if (IsValidFileId(fileId)) {
        SetTrainFileNames(user, fileId, file.FiPath, file.VocListPath);
        return true;
    }
    file.FiPath.clear();
    file.VocListPath.clear();
    if (!user.ShortName.isEmpty()) {
        MsgBox(LocText(
                   QStringLiteral("Die Kennung dieser Vokabeldatei ist ungültig. Die Datei wird ohne Ihre persönlichen "
                                  "Daten geöffnet: Ihre Lernergebnisse und persönlichen Einstellungen werden für diese "
                                  "Datei weder geladen noch gespeichert.§vf0002§")),
               vbExclamation);
    }
    return false;
}

// Steps after the open: options, styles, names, counts and personal data. False when
// the file cannot be used (the user has been told).
bool LoadOpenedFile(const QString& folder, const QString& fileName, const QString& path, OpenVocFile& file,
                    Session& session, Selection& selection, StyleTable& styles) {
    // The personal list keeps one record per entry number up to the highest: a number
    // beyond the most it can hold is refused by name instead of failing for memory.
    const int32_t highest = ReadMaxVocNr(file.Db);
    if (highest > kMaxVocListSize) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Die Vokabeldatei enthält die Vokabelnummer ~1. Vokabelnummern über "
                                                "~2 kann das Programm nicht verwalten; die Datei wird nicht "
                                                "geöffnet.§vf0005§")),
                         {QString::number(highest), QString::number(kMaxVocListSize)}),
               vbExclamation);
        return false;
    }
    file.MedFoldersChanged = false;
    // A file whose options are missing or cut short must not keep those of the file
    // loaded before: its identity would open that file's personal data.
    GroupReset(file.Opts(), 3);
    if (LoadProp(file)) file.MedFoldersChanged = true;
    LoadStylesFromDB(file.Db, path, styles);

    const QString fileId = file.Opts().Str(Opt_FileId);
    const bool personal = SetPersonalPaths(fileId, file, session.User);
    if (personal && !session.User.TrainingPath.isEmpty()) {
        LoadPersonalStyles(session.User.TrainingPath + fileId + QStringLiteral(".sty"), styles);
    }
    CheckBackStyles(styles);

    file.File.Name = StripSuffix(fileName, kVocExt);
    file.File.Folder = folder;
    BuildJoinFrom(file.Db, file.Opts());
    CountVocs(file);
    LoadMaxVocNr(file);
    // The file's open is where the selection learns that its entries changed.
    LoadOrCreateFi(file, selection, session.Opts);
    selection.made = false;
    file.MedNotFoundOff = false;
    return true;
}

}  // namespace

bool LoadFile(const QString& folderArg, const QString& fileNameArg, bool writeFlag, OpenVocFile& file, Session& session,
              Selection& selection, StyleTable& styles) {
    SetMouseNormal();
    QString folder = folderArg;
    QString fileName = fileNameArg;
    if (fileName.isEmpty()) {
        file.File.Name.clear();
        if (!ChooseFile(folder, fileName)) return true;
    }
    bool loaded = true;
    const QString path = folder + fileName;
    try {
        file.File.Folder = folder;
        SetMouseBusy();
        file.Result = OpenVocDB(file, path, writeFlag, selection);
        if (file.Result == kOpenFailed || file.Result == kOpenNoWorkspace) {
            // OpenVocDB has told the user.
            loaded = false;
            file.File.Name.clear();
        } else if (!LoadOpenedFile(folder, fileName, path, file, session, selection, styles)) {
            loaded = false;
            file.File.Name.clear();
            CloseVocDB(true, file);
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.LoadFile"), ForceSuffix(path, kVocExt));
        loaded = false;
        file.File.Name.clear();
        // A connection that no file record names could never be closed.
        CloseVocDB(true, file);
    } catch (const std::bad_alloc&) {
        ReportError(0, errOutOfMemory, QStringLiteral("modMain.LoadFile"), ForceSuffix(path, kVocExt));
        loaded = false;
        file.File.Name.clear();
        CloseVocDB(true, file);
    }
    SetMouseNormal();
    return loaded;
}

void CloseVocFile(OpenVocFile& file, Selection& selection) {
    if (file.File.Name.isEmpty()) return;
    SetMouseBusy();
    SaveFi(file);
    CloseVocDB(true, file);
    if (file.MedFoldersChanged) {
        const QString path = file.File.Folder + file.File.Name + kVocExt;
        file.Result = OpenVocDB(file, path, true, selection);
        if (file.Result < 0)
            MsgBox(LocText(
                QStringLiteral("Die Änderungen an den Media-Pfaden konnten nicht gespeichert werden.§xm12AF§")));
        if (file.Mode > 1) SavePropCount(file);
        CloseVocDB(true, file);
    }
    file.File.Name.clear();
    file.File.Private = false;
    SetMouseNormal();
}
