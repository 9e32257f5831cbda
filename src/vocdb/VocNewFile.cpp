// Creating a new vocabulary file with its tables, properties, styles and the file
// options of a new file.
#include "vocdb/VocSchema.h"

#include "core/files/PathHelpers.h"
#include "core/hooks/MainState.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbFileLock.h"
#include "platform/db/DbWorkFiles.h"
#include "render/styles/Styles.h"
#include "render/styles/StylesDb.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

namespace {

const QString kFieldsAvail12 = QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Voc.[Edited]}");
const QString kFieldsAvail456 = QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Voc.[Edited]}{Voc.[Filter]}");

// The file options of a new file. Group 3 is emptied first: a new file takes
// nothing of the file that was open before (its identity, stamps or folders).
void SetDefaultFileOptions(OptTable& opts, const QString& langFolder, const QString& fileId, double day,
                           int32_t hundredths) {
    opts.SetInt(Opt_FileFormat, 20000);
    opts.SetLong(Opt_CreateDate, int32_t(day));
    opts.SetLong(Opt_CreateTime, hundredths);
    opts.SetStr(Opt_HAPILang1, QString());
    opts.SetStr(Opt_HAPILang2, QString());
    opts.SetStr(Opt_StandardFolder, langFolder);
    opts.SetLong(Opt_EntryCount, 0);
    opts.SetStr(Opt_Author, QString());
    opts.SetStr(Opt_Copyright, QString());
    opts.SetBool(Opt_EnterAuthor, false);
    opts.SetStr(Opt_Content, QString());
    opts.SetStr(Opt_Comment, QString());
    opts.SetStr(Opt_Abbrev, QString());
    for (int32_t key : {35020, 35021, 35022, 35023, 35025}) opts.SetStr(key, QString());
    opts.SetStr(Opt_SpecialChars1, QString());
    opts.SetStr(Opt_SpecialChars2, QString());
    opts.SetStr(Opt_TrainTypes, QStringLiteral("11110111100000000000"));
    opts.SetStr(Opt_TrainCont, QStringLiteral("30300000"));
    for (int i = 0; i < 3; ++i) opts.SetInt(Opt_MainSty0 + i, 1);
    for (int i = 0; i < 3; ++i) opts.SetInt(Opt_CharSet0 + i, 0);
    for (int i = 0; i < 3; ++i) opts.SetBool(Opt_IMESupport0 + i, false);
    for (int i = 0; i < 3; ++i) opts.SetBool(Opt_AlignMirror0 + i, false);
    for (int i = 0; i <= 40; ++i) opts.SetStr(Opt_UnitSetup0 + i, QString());
    opts.SetInt(Opt_FilterSort, 0);
    opts.SetStr(Opt_FileId, fileId);
    opts.SetInt(Opt_FileTrainType, -1);
    opts.SetStr(35041, kFieldsAvail12);
    opts.SetStr(35042, kFieldsAvail12);
    opts.SetStr(35043, QString());
    for (int32_t key : {35044, 35045, 35046}) opts.SetStr(key, kFieldsAvail456);
    opts.SetStr(35047, QString());
    opts.SetStr(35048, QString());
    opts.SetStr(Opt_Sort, QStringLiteral("{Voc.[Nr]}"));
    opts.SetStr(Opt_SortTut, QStringLiteral("{Voc.[Nr]}"));
    for (int32_t key : {35035, 35036, 35037}) opts.SetStr(key, QString());
    opts.SetStr(Opt_ViewCols, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}"));
    opts.SetStr(Opt_ViewCols2, QString());
    opts.SetStr(Opt_ViewCols3, QString());
}

// Gives the finished file its name. A former file of that name is replaced only
// when nobody has it open and it may be deleted, as deleting it would require.
void MoveIntoPlace(const QString& built, const QString& fsPath) {
    DbFileLock lock;
    const QFileInfo target(fsPath);
    if (target.exists()) {
        const auto writeBits = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        if (!target.isFile() || !target.isWritable() || !(target.permissions() & writeBits))
            RaiseError(errPathFileAccess, fsPath);
        lock = DbFileLock::Take(fsPath, true);
    }
    if (std::rename(QFile::encodeName(built).constData(), QFile::encodeName(fsPath).constData()) != 0)
        RaiseError(errPathFileAccess, fsPath);
}

// The tables, properties and styles of the new file, in the order of creation.
void BuildFile(DbDatabase& db, OptTable& opts, MainState& main, const StyleTable& styles, const QString& path,
               const QString& langFolder, const QString& fileName, QString name1, QString name2) {
    MakeColName(name1, 1);
    MakeColName(name2, 2);
    // Column names are one name to the engine without regard to case.
    if (DbSameName(name1, name2)) {
        name1 = name1.left(62) + "_1";
        name2 = name2.left(62) + "_2";
    }
    GroupReset(opts, 3);
    opts.SetStr(Opt_LangName1, name1);
    opts.SetStr(Opt_LangName2, name2);

    db.Execute("CREATE TABLE Voc([" + name1 + "] MEMO, [" + name2 + "] MEMO, Filter BYTE, Sort LONG, Edited DATETIME)");
    DbFieldDef nr;
    nr.name = gKeyField;
    nr.type = dbLong;
    nr.autoIncrement = true;
    db.AppendField(kVocTable, nr);
    DbIndexDef key;
    key.name = gKeyField;
    key.fields << gKeyField;
    key.primary = key.unique = true;
    db.CreateIndex(kVocTable, key);

    SetFieldType(db, kKindKey, gKeyField);
    SetFieldType(db, kKindLang, name1);
    SetFieldType(db, kKindLang, name2);
    SetFieldType(db, kKindFilter, QStringLiteral("Filter"));
    SetFieldType(db, kKindSort, QStringLiteral("Sort"));
    SetFieldType(db, kKindEdited, QStringLiteral("Edited"));

    // Date and time are taken once, for the options and the identity alike.
    const QDateTime now = QDateTime::currentDateTime();
    const double day = DateToDayNumber(now.date());
    const double seconds = now.time().msecsSinceStartOfDay() / 1000.0;
    SetDefaultFileOptions(opts, langFolder, MakeFileId(langFolder, fileName, day, int32_t(seconds)), day,
                          CLng(seconds * 100));
    main.CurLangRec.clear();
    UpdateStatusLine();

    BuildJoinFrom(db, opts);
    db.Execute(kStyleTableSql);
    DbProperties props = db.Properties();
    props.Create(QStringLiteral("nSty"), dbInteger, DbValue(0));
    props.Create(QStringLiteral("StyAdd1"), dbInteger, DbValue(0));
    props.Create(QStringLiteral("ParaFact"), dbMemo, DbValue(QStringLiteral("0")));
    if (!SaveStylesToDB(db, path, styles)) RaiseError(errDbGeneric, path);
}

}  // namespace

void NewDatabase(OptTable& fileOpts, MainState& main, const StyleTable& styles, const QString& folder,
                 const QString& fileName, const QString& langFolder, const QString& langName1,
                 const QString& langName2) {
    const QString path = JoinPath(folder, fileName);
    const QString fsPath = ToFsPath(path);
    QString built;
    DbDatabase db;
    try {
        QDir().mkpath(QFileInfo(fsPath).absolutePath());
        // The file is built beside its place and takes its name only when complete:
        // a failure leaves a former file of that name as it was.
        DbClearStaleWorkFiles(fsPath);
        built = DbWorkFileName(fsPath, QStringLiteral("new"));
        db = DbCreateDatabase(built, dbLangGeneral);
        BuildFile(db, fileOpts, main, styles, path, langFolder, fileName, langName1, langName2);
        db.Close();
        MoveIntoPlace(built, fsPath);
    } catch (const RunTimeError& e) {
        db.Close();
        DbRemoveWorkFile(built);
        ReportError(1, e.number(), QStringLiteral("modMain.NewDatabase"),
                    FormatMsg(LocText("Fehler beim Erstellen der Vokabeldatei ~1§xm10E7§"), {path}));
    }
}
