// The run of an export, target by target, and the reload of the source.
#include "files/ExportRun.h"

#include "core/settings/Session.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "files/ExportMerge.h"
#include "files/FileInfoOpen.h"
#include "files/NewVocFile.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/CatList.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Vokabeln exportieren");

struct SourceInfo {
    QString Path;
    std::array<QString, 2> Langs;
    std::array<QString, 2> Cols;
};

// Opens the source read-only beside the open target; the open file's mode stays.
bool OpenSource(DbDatabase& db, const QString& path, Selection& selection) {
    const int16_t result = OpenOtherVocDB(db, path, selection.dirReady);
    return result == kOpenOk || result == kOpenWriteRefused;
}

// What was changed in memory for a target that is rolled back is read again from
// the target, so that closing it writes nothing of it.
void ForgetTargetChanges(OpenVocFile& file) {
    if (LoadProp(file)) file.MedFoldersChanged = true;
    LoadVocList(file);
}

// Exports into the target, made the open file (file) for the time. True when the target
// was written; note receives the settings note to show.
bool ExportInto(OpenVocFile& file, Session& session, ExportEngine& engine, StyleTable& styles, const ExportTarget& t,
                const SourceInfo& src, QString& note) {
    const QString fileName = t.Name + kVocExt;
    file.File.LangFolder = t.LangFolder;
    file.File.Private = t.Private;
    // LoadFile has told the user of a failure.
    if (!LoadFile(t.Folder, fileName, true, file, session, engine.Sel(), styles) || file.File.Name.isEmpty())
        return false;
    if (file.Mode != 2) {
        CloseVocFile(file, engine.Sel());  // opened read-only: the user has been told that writing was refused
        return false;
    }
    const std::vector<QString> cols = LanguageColumns(file.Db);
    if (cols.size() < 2) {
        CloseVocFile(file, engine.Sel());
        MsgBox(FormatMsg(LocText(QStringLiteral(
                             "Die Vokabeldatei ~1 ist in einem alten Dateiformat gespeichert. Bevor ein Export möglich "
                             "ist, müssen Sie diese Datei aktualisieren, indem Sie sie öffnen und wieder speichern.")),
                         {t.Name}),
               vbOKOnly, LocText(QStringLiteral("Fehler")));
        return false;
    }
    DbDatabase source;
    if (!OpenSource(source, src.Path, engine.Sel())) {
        engine.Cancel = true;
        CloseVocFile(file, engine.Sel());
        return false;
    }
    const OptTable sourceOpts = LoadSecondProp(source);
    engine.SourceCols = src.Cols;
    engine.TargetCols = {cols[0], cols[1]};
    const std::array<QString, 2> targetLangs{file.Opts().Str(Opt_LangName1), file.Opts().Str(Opt_LangName2)};
    bool written = false;
    // Thousands of entries in one transaction: written once into the file, not
    // into the log first (a crash still leaves the target as it was). The target is
    // closed at the end of this export, which ends that mode.
    file.Db.SetDirectWrites(true);
    file.Db.BeginTrans();
    try {
        bool chapterDone = false;
        engine.FindTwins(fileName, source);
        if (!engine.Cancel) engine.CreateTargetCategories(fileName, chapterDone);
        if (!engine.Cancel) engine.ExportCategoriesAndEntries(fileName, source);
        if (!engine.Cancel) {
            note = MergeTargetSettings(file, sourceOpts, QFileInfo(src.Path).fileName(), fileName, src.Langs,
                                       targetLangs, {1, 2});
            if (!TransferStyles(styles, engine.Choices.StyleChoice, source, file.Db, file.File.Folder + fileName))
                throw RunTimeError(errDbItemNotFound);  // SaveStylesToDB has told the user
        }
        if (engine.Cancel) {
            file.Db.Rollback();
            ForgetTargetChanges(file);
            note.clear();
        } else {
            file.Db.CommitTrans();
            if (engine.Choices.WithResults) SaveVocList(file);
            written = true;
        }
    } catch (const RunTimeError& e) {
        file.Db.Rollback();
        ForgetTargetChanges(file);
        note.clear();
        ReportError(1, e.number(), QStringLiteral("frmExportDB.cmdStart_Click"), file.File.Folder + fileName);
    }
    source.Close();
    CloseVocFile(file, engine.Sel());
    return written;
}

// Makes the new file of the target; false (the user told) when it exists or fails.
bool CreateTarget(OpenVocFile& file, Session& session, ExportEngine& engine, MainState& main, const StyleTable& styles,
                  const ExportTarget& t, const SourceInfo& src) {
    const QString fileName = t.Name + kVocExt;
    if (QFileInfo::exists(ToFsPath(t.Folder + fileName))) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Die Datei ~1 existiert bereits!")), {fileName}), vbOKOnly);
        return false;
    }
    if (engine.OnStatus) engine.OnStatus("'" + t.Name + "': " + LocText(QStringLiteral("1. Vokabeldatei erstellen")));
    // The new file is made complete (options, identity, styles) under a work name
    // and takes its name at the end; the export then opens it like any target.
    NewFileRequest request;
    request.Folder = t.Folder;
    request.FileName = fileName;
    request.LangFolder = t.LangFolder;
    request.Private = t.Private;
    request.Lang1 = src.Langs[0];
    request.Lang2 = src.Langs[1];
    // The learner works on in the source; a file made to receive entries is not one
    // they opened, so it does not push their own files down the recent list.
    request.Recent = false;
    const bool made = CreateVocFile(file, session, engine.Sel(), main, styles, request, nullptr);
    CloseVocFile(file, engine.Sel());
    return made && QFileInfo(ToFsPath(t.Folder + fileName)).isFile();
}

}  // namespace

ExportRunResult RunExport(OpenVocFile& file, Session& session, ExportEngine& engine, StyleTable& styles,
                          MainState& main, const std::vector<ExportTarget>& targets, bool allEntries,
                          const QString& sortStr) {
    ExportRunResult result;
    if (file.File.Name.isEmpty() || !file.Db.IsOpen()) return result;
    const OpenFileRec keep = file.File;
    // Making a new file names no language folder in the status line; the source's comes back.
    const QString keptLangRec = main.CurLangRec;
    SourceInfo src;
    src.Path = keep.Folder + keep.Name + kVocExt;
    src.Langs = {file.Opts().Str(Opt_LangName1), file.Opts().Str(Opt_LangName2)};
    engine.Cancel = false;
    engine.ForgetSource();
    engine.SourcePath = src.Path;
    engine.SaveSourceList();
    const std::vector<QString> cols = LanguageColumns(file.Db);
    if (cols.size() >= 2) src.Cols = {cols[0], cols[1]};
    BuildExportCatList(file.Db, engine.Cats);
    // "Nicht übertragen": no category is created, transferred or copied.
    if (engine.Choices.CatChoice == 2) engine.Cats.Count = 0;
    if (engine.OnStatus) engine.OnStatus(LocText(QStringLiteral("Ausgewählte Vokabeln sortieren")));
    // The export reads every entry of the source anyway and leaves out the numbers
    // without an entry then: an unsorted list is not checked against the file first.
    SortSelection(file, engine.Sel(), allEntries, sortStr, false);
    CloseVocFile(file, engine.Sel());

    if (cols.size() >= 2) {
        for (const ExportTarget& t : targets) {
            if (engine.Cancel) break;
            if (t.IsNew && !CreateTarget(file, session, engine, main, styles, t, src)) {
                if (!QFileInfo::exists(ToFsPath(t.Folder + t.Name + kVocExt)))
                    MsgBox(LocText(QStringLiteral("Exportieren in die neue Vokabeldatei fehlgeschlagen!")), vbOKOnly);
                continue;
            }
            if (!t.IsNew && engine.OnStatus)
                engine.OnStatus("'" + t.Name + "': " + LocText(QStringLiteral("1. Vokabeldatei öffnen")));
            QString note;
            if (ExportInto(file, session, engine, styles, t, src, note)) {
                ++result.Exported;
                result.LastName = t.Name + kVocExt;
            } else if (t.IsNew && !engine.Cancel) {
                MsgBox(LocText(QStringLiteral("Exportieren in die neue Vokabeldatei fehlgeschlagen!")), vbOKOnly);
            }
            if (!note.isEmpty()) MsgBox(note, vbOKOnly, LocText(QStringLiteral("Hinweis")));
        }
    }

    // The source becomes the open file again.
    file.File.Folder = keep.Folder;
    file.File.LangFolder = keep.LangFolder;
    file.File.Private = keep.Private;
    file.File.Name.clear();
    result.SourceReloaded = LoadFile(keep.Folder, keep.Name + kVocExt, false, file, session, engine.Sel(), styles) &&
                            !file.File.Name.isEmpty();
    if (!result.SourceReloaded) {
        file.File.Name.clear();
        file.File.Private = false;
    }
    if (gFileInfoMainCalls.createFileList) gFileInfoMainCalls.createFileList(keep.LangFolder);
    if (gFileInfoMainCalls.showVFileMark) gFileInfoMainCalls.showVFileMark();
    CountVocs(file);
    main.CurLangRec = keptLangRec;
    UpdateStatusLine();
    return result;
}
