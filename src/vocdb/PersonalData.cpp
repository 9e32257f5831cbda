#include "vocdb/PersonalData.h"

#include "platform/db/DbNames.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/OptGroupLoad.h"
#include "core/settings/OptGroupSnapshot.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/WorkFileHold.h"
#include "platform/WorkFileName.h"
#include "platform/db/DbDatabase.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocListOnDisk.h"
#include "vocdb/VocSchema.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>

#include <sys/stat.h>


namespace {

// Personal options (group 1) made from the file's options or the user's defaults.
constexpr int32_t Opt_FiAdaptColWidth = 11001;
constexpr int32_t Opt_FiEdApplyFilter = 11005;  // to 11017 Opt_FiEdAutoComma
constexpr int32_t Opt_FiVal = 12001;
constexpr int32_t Opt_FiPrvPage = 12012;
constexpr int32_t Opt_FiPrvPage2 = 12013;
constexpr int32_t Opt_FiPrvZoom = 12014;
constexpr int32_t Opt_FiPrvZoom2 = 12015;
constexpr int32_t Opt_FiPrvFrontBack = 12016;
constexpr int32_t Opt_FiEdVokLines = 12017;  // to 12019 Opt_FiEdTabLines
constexpr int32_t Opt_FiFltVal = 12020;
constexpr int32_t Opt_FiFltAge = 12021;
constexpr int32_t Opt_FiFltValFrom = 12022;
constexpr int32_t Opt_FiFltValTo = 12023;
constexpr int32_t Opt_FiFltAgeFrom = 12024;
constexpr int32_t Opt_FiFltAgeTo = 12025;
constexpr int32_t Opt_FiFltLimitCrit = 12026;
constexpr int32_t Opt_FiFltLimit = 13017;
constexpr int32_t Opt_FiEdSplit1 = 14004;
constexpr int32_t Opt_FiEdSplit2 = 14005;
constexpr int32_t Opt_FiSort = 15008;  // 15008 to 15015 follow the file's 35033 to 35040
// The user's defaults for new per-file options (group 8).
constexpr int32_t Opt_EdDefaultApplyFilter = 81062;  // to 81074 Opt_EdDefaultAutoComma
constexpr int32_t Opt_FltVal = 82130;
constexpr int32_t Opt_EdLinesDefault1 = 82036;  // to 82038
constexpr int32_t Opt_FltLimit = 83001;
constexpr int32_t Opt_EdSplitDefault1 = 84010;
constexpr int32_t Opt_EdSplitDefault2 = 84011;

constexpr int kEdFlagCount = 13;   // 11005 to 11017
constexpr int kEdLineCount = 3;    // 12017 to 12019
constexpr int kFileListCount = 8;  // 15008 to 15015

// "Alter" of an entry never learned.
constexpr int32_t kNeverLearnedAge = 9999;
// Last-learned times count units of 1/8640 day.
constexpr double kLearnUnitsPerDay = 8640.0;

// A file name takes 255 bytes; the identity must leave room for its extension.
constexpr int kMaxFileIdBytes = 250;

// The personal list as its file holds it, after the last load that read it whole.
struct ListOnDisk {
    bool valid = false;
    QString path;
    VocListFileStamp stamp;
    int32_t size = 0;      // the entry records the file holds
    VocListStore records;  // their contents, as read
};

// The per-file options as their file holds them, after the last load or paired save
// that read or wrote it whole; an empty path when that is not known. Beside them the
// list as its file holds it.
struct FiOptionsOnDisk {
    QString path;
    OptGroupSnapshot values;
    ListOnDisk list;
};
FiOptionsOnDisk& FiOnDisk() {
    static FiOptionsOnDisk onDisk;
    return onDisk;
}

int64_t Nanos(const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

// The name a file of a paired save is written under before it is moved into place:
// a work name of the program's own (never a learner's "Latein.trt.new").
QString PairedNew(const QString& path) { return PairWorkFileName(ToFsPath(path)); }

// The folder of the paired files: paired saves hold it together while they run, and
// the completion at the load only when none runs.
QString PairFolder(const OpenVocFile& file) { return QFileInfo(ToFsPath(file.FiPath)).absolutePath(); }

// Moves a whole file over its place (the rename replaces the file, or a link there).
bool MoveInPlace(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(ToFsPath(from)).constData(), QFile::encodeName(ToFsPath(to)).constData()) == 0;
}

// Completes a paired save that was killed after both its files were whole, and
// removes the half of one killed before.
void FinishPairedSave(const OpenVocFile& file) {
    if (file.FiPath.isEmpty() || file.VocListPath.isEmpty()) return;
    // A paired save running in another instance is left to finish its pair.
    const FolderHold hold(PairFolder(file), FolderHold::Alone);
    if (!hold.Held()) return;
    const QString listNew = PairedNew(file.VocListPath), optNew = PairedNew(file.FiPath);
    if (FileExists(optNew)) {
        // Both files of the save were whole: it is finished.
        if (FileExists(listNew)) MoveInPlace(listNew, file.VocListPath);
        MoveInPlace(optNew, file.FiPath);
    } else {
        // The save ended before its options were whole: the former pair stays.
        KillFile(listNew);
    }
}

// The personal settings of a user who opens the file for the first time: made from
// the file's options and the user's defaults (userOpts).
void CreateFiOptions(OpenVocFile& file, const OptTable& userOpts) {
    OptTable& opts = file.Opts();
    GroupReset(opts, 1);
    opts.SetStr(Opt_FiKnownFields, opts.Str(Opt_FieldList));
    for (int i = 0; i < kFileListCount; ++i) opts.SetStr(Opt_FiSort + i, opts.Str(Opt_Sort + i));
    if (opts.Str(Opt_FiChapter).isEmpty()) opts.SetStr(Opt_FiChapter, QStringLiteral("[*Group-20]"));
    opts.SetBool(Opt_FiAdaptColWidth, true);
    opts.SetInt(Opt_FiPrvPage, 1);
    opts.SetInt(Opt_FiPrvPage2, 1);
    opts.SetInt(Opt_FiPrvZoom, 100);
    opts.SetInt(Opt_FiPrvZoom2, 100);
    opts.SetInt(Opt_FiPrvFrontBack, 0);
    for (int i = 0; i < kEdFlagCount; ++i)
        opts.SetBool(Opt_FiEdApplyFilter + i, userOpts.Bool(Opt_EdDefaultApplyFilter + i));
    for (int i = 0; i < kEdLineCount; ++i) opts.SetInt(Opt_FiEdVokLines + i, userOpts.Int(Opt_EdLinesDefault1 + i));
    opts.SetSng(Opt_FiEdSplit1, userOpts.Sng(Opt_EdSplitDefault1));
    opts.SetSng(Opt_FiEdSplit2, userOpts.Sng(Opt_EdSplitDefault2));
    opts.SetInt(Opt_FiFltVal, 0);
    opts.SetInt(Opt_FiFltAge, 0);
    opts.SetInt(Opt_FiFltValFrom, 0);
    opts.SetInt(Opt_FiFltValTo, 100);
    opts.SetInt(Opt_FiFltAgeFrom, 0);
    opts.SetInt(Opt_FiFltAgeTo, int16_t(kNeverLearnedAge));
    opts.SetInt(Opt_FiFltLimitCrit, 0);
    opts.SetLong(Opt_FiFltLimit, userOpts.Long(Opt_FltLimit));
    opts.SetInt(Opt_FiVal, userOpts.Int(Opt_FltVal));
    StoreFileRefsFi(file);
}

void AdaptLoadedFiOptions(OpenVocFile& file) {
    CleanFieldTemplates(file.Opts());
    StoreFileRefsFi(file);
}

// Days since the entry was last learned; 9999 when it never was.
int32_t EntryAge(VocList& list, int32_t n) {
    const int32_t day = CLng(double(list.LastLearn(n)) / kLearnUnitsPerDay);
    if (day <= 0) return kNeverLearnedAge;
    return CLng(TodayDayNumber()) - day;
}

// The table definition of User_Data: the key, then value, age and bookmark.
DbTableDef UserDataDef() {
    DbTableDef def;
    def.name = gUserDataTable;
    DbFieldDef nr;
    nr.name = gKeyField;
    nr.type = dbLong;
    nr.autoIncrement = true;
    DbFieldDef value;
    value.name = gUserDataValueCol;
    value.type = dbInteger;
    DbFieldDef age;
    age.name = gUserDataAgeCol;
    age.type = dbLong;
    DbFieldDef book;
    book.name = gUserDataBookCol;
    book.type = dbText;
    book.size = 1;
    def.fields = {nr, value, age, book};
    DbIndexDef key;
    key.name = gKeyField;
    key.fields = QStringList{gKeyField};
    key.primary = true;
    key.unique = true;
    def.indexes = {key};
    return def;
}

int32_t RowNr(const DbRecordset& rs) { return int32_t(rs.Value(gKeyField).asInteger()); }

// Appends one row and fills it when its number is not above last; its number.
int32_t AppendUserDataRow(VocList& list, DbRecordset& rs, int32_t last) {
    rs.AddNew();
    const int32_t nr = RowNr(rs);  // the counter shows the new number at once
    if (nr <= last) SetUserDataFields(list, nr, rs);
    rs.Update();
    return nr;
}

// Runs the work in one transaction of the open file; a failure rolls it back only
// when nothing could be kept, else what was written stays, as the callers expect.
template <typename Work>
void InOneTransaction(DbDatabase& db, Work work) {
    db.BeginTrans();
    try {
        work();
    } catch (...) {
        // Rows written before the failure stay.
        try {
            db.CommitTrans();
        } catch (const RunTimeError&) {
        }
        throw;
    }
    db.CommitTrans();
}

}  // namespace

VocListFileStamp StampVocListFile(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(ToFsPath(path)).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size), Nanos(st.st_mtim), Nanos(st.st_ctim)};
}

void NoteVocListRead(const QString& path, const VocListFileStamp& stamp, const VocList& list) {
    ListOnDisk& d = FiOnDisk().list;
    d.valid = false;
    if (!stamp.valid) return;
    d.records = list.Records();
    d.path = path;
    d.stamp = stamp;
    d.size = list.Size();
    d.valid = true;
}

void ForgetVocListOnDisk() {
    ListOnDisk& d = FiOnDisk().list;
    d.valid = false;
    d.records.Clear();
}

bool VocListUnchangedOnDisk(const OpenVocFile& file) {
    const ListOnDisk& d = FiOnDisk().list;
    const VocList& list = file.List;
    if (!d.valid || d.path != file.VocListPath || list.Size() < d.size) return false;
    if (StampVocListFile(d.path) != d.stamp) return false;
    const VocListStore& now = list.Records();
    for (int32_t n = 1; n <= d.size; ++n)
        if (!(now.Get(n) == d.records.Get(n))) return false;
    for (int32_t n = d.size + 1; n <= list.Size(); ++n)
        if (!(now.Get(n) == kNewVocListEntry)) return false;
    return true;
}

bool IsValidFileId(const QString& fileId) {
    if (fileId.isEmpty() || fileId == QStringLiteral(".") || fileId == QStringLiteral("..")) return false;
    for (const QChar c : fileId)
        if (c == QChar('/') || c == QChar('\\') || c.unicode() < 32 || c.unicode() == 127) return false;
    return fileId.toUtf8().size() <= kMaxFileIdBytes;
}

void LoadOrCreateFi(OpenVocFile& file, Selection& selection, const OptTable& userOpts) {
    OptTable& opts = file.Opts();
    FinishPairedSave(file);
    LoadMaxVocNr(file);
    selection.dirReady = false;
    try {
        LoadVocList(file);
    } catch (const RunTimeError&) {
        // The list keeps what was read, sized to the file's highest entry number.
        if (file.List.Size() < file.MaxVocNr) file.List.Grow(file.MaxVocNr);
    } catch (const std::bad_alloc&) {
    }
    try {
        FiOnDisk().path.clear();
        // By the rule of every file the user owns: read whole or not at all; one that
        // cannot be is named and kept as it is, and SaveFi does not write over it.
        SeqHeader header;
        const bool read = !file.FiPath.isEmpty() &&
                          ReadUsersFileWhole(file.FiPath, [&header, &opts](const QByteArray& bytes, const QString&) {
                              header = GroupReadWhole(opts, 1, bytes);
                          });
        if (read) {
            // A file read whole in the current form holds exactly these values.
            if (header.format == kFileFormat && header.version == kFileVersion) {
                FiOnDisk().path = file.FiPath;
                FiOnDisk().values = TakeGroupSnapshot(opts, 1);
            }
            AdaptLoadedFiOptions(file);
        } else {
            CreateFiOptions(file, userOpts);
        }
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("modMain.LoadOrCreateFi"),
                    LocText(QStringLiteral("Fehler beim Erstellen der persönlichen Daten.§xm10E6§")));
    }
}

void SaveFi(OpenVocFile& file) {
    if (file.FiPath.isEmpty()) return;
    // Both files are tried; the learner hears of the first failure once. The list in
    // memory keeps the booked results, so the next save writes them.
    int32_t failure = 0;
    QString failedPath;
    const auto fail = [&](int32_t number, const QString& path) {
        if (failure != 0) return;
        failure = number;
        failedPath = path;
    };
    // The list and the options belong together (the Tutorium's positions and the
    // entries' states): both are written whole beside their files first and then
    // moved into place, the options last, so that a save killed at any moment leaves
    // one pair, or FinishPairedSave completes it at the next load.
    const bool paired = !file.VocListPath.isEmpty();
    const QString listNew = paired ? PairedNew(file.VocListPath) : QString();
    const QString optNew = PairedNew(file.FiPath);
    // Options that equal those in their file (a lesson booked changes only the list)
    // are not written again: the list alone is replaced whole, and the pair on the
    // disk stays a pair at every moment.
    const OptGroupSnapshot options = TakeGroupSnapshot(file.Opts(), 1);
    FiOptionsOnDisk& onDisk = FiOnDisk();
    // An options file that could not be read is not written at all.
    const bool kept = IsKeptUnreadUsersFile(file.FiPath);
    if (kept && !paired) return;
    if (kept || (paired && onDisk.path == file.FiPath && onDisk.values == options && FileExists(file.FiPath))) {
        KillFile(optNew);
        // Nor is a list that equals its file (nothing booked since the load).
        if (VocListUnchangedOnDisk(file)) return;
        try {
            WriteVocListTo(file.VocListPath, file);
        } catch (const RunTimeError& e) {
            ReportError(1, e.number(), QStringLiteral("modMain.SaveFi"), file.VocListPath);
        }
        return;
    }
    onDisk.path.clear();
    bool listWritten = false;
    const FolderHold hold(PairFolder(file), FolderHold::Together);
    if (paired) {
        KillFile(optNew);
        try {
            WriteVocListTo(listNew, file);
            listWritten = true;
        } catch (const RunTimeError& e) {
            fail(e.number(), file.VocListPath);
            KillFile(listNew);
        }
    }
    try {
        if (!listWritten) {
            GroupSave(file.Opts(), 1, file.FiPath);
        } else {
            GroupSave(file.Opts(), 1, optNew);
            if (!FileExists(optNew)) RaiseError(errPathFileAccess, file.FiPath);
            if (!MoveInPlace(listNew, file.VocListPath)) {
                fail(errPathFileAccess, file.VocListPath);
                KillFile(listNew);
            }
            if (!MoveInPlace(optNew, file.FiPath)) RaiseError(errPathFileAccess, file.FiPath);
            onDisk.path = file.FiPath;
            onDisk.values = options;
        }
    } catch (const RunTimeError& e) {
        fail(e.number(), file.FiPath);
        KillFile(listNew);
        KillFile(optNew);
    }
    if (failure != 0) ReportError(1, failure, QStringLiteral("modMain.SaveFi"), failedPath);
}

void SetUserDataFields(VocList& list, int32_t n, DbRecordset& row) {
    row.SetValue(gUserDataValueCol, DbValue(int(list.Value(n))));
    row.SetValue(gUserDataAgeCol, DbValue(int(EntryAge(list, n))));
    row.SetValue(gUserDataBookCol, DbValue(list.Book(n) != 0 ? QStringLiteral("X") : QStringLiteral(" ")));
}

namespace {

// Builds User_Data anew on an open writable connection from the personal list, with
// one row per entry numbered 1 to lastNr; throws when the engine fails.
void BuildUserDataTable(DbDatabase& db, VocList& list, int32_t lastNr) {
    if (db.TableExists(gUserDataTable)) db.DeleteTable(gUserDataTable);
    db.CreateTable(UserDataDef());
    // One row per entry that exists, under the entry's number: a file whose numbers
    // have gaps (or one very high number) gets no rows for numbers nobody has.
    // Every row is written by one statement with the values of an entry never
    // learned nor marked; then only the entries of the personal list that differ
    // from those are changed: a row handed over one by one costs more than the
    // engine's own copy.
    InOneTransaction(db, [&db, &list, lastNr] {
        const DbValue value(0), age(kNeverLearnedAge), book(QStringLiteral(" "));
        const QString nr = DbQuoteName(gKeyField);
        db.Execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) SELECT %2, ?, ?, ? FROM %6 "
                                  "WHERE %2 >= 1 AND %2 <= ? ORDER BY %2")
                       .arg(DbQuoteName(gUserDataTable), nr, DbQuoteName(gUserDataValueCol),
                            DbQuoteName(gUserDataAgeCol), DbQuoteName(gUserDataBookCol), DbQuoteName(kVocTable)),
                   {value, age, book, DbValue(lastNr)});
        // Prepared once: a statement made anew per row costs more than the row.
        DbCommand change = db.Prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5 = ?")
                                          .arg(DbQuoteName(gUserDataTable), DbQuoteName(gUserDataValueCol),
                                               DbQuoteName(gUserDataAgeCol), DbQuoteName(gUserDataBookCol), nr));
        const int32_t last = std::min(list.Size(), lastNr);
        for (int32_t n = 1; n <= last; ++n) {
            const int v = list.Value(n), a = EntryAge(list, n);
            const bool marked = list.Book(n) != 0;
            if (v == 0 && a == kNeverLearnedAge && !marked) continue;
            change.Run({DbValue(v), DbValue(a), marked ? DbValue(QStringLiteral("X")) : book, DbValue(n)});
        }
    });
}

}  // namespace

bool PrepareUserDataTable(OpenVocFile& file) {
    file.UserDataReady = false;
    try {
        if (file.Db.TableExists(gUserDataTable)) file.Db.DeleteTable(gUserDataTable);
        file.UserDataReady = true;
    } catch (const RunTimeError&) {
        // Without a table of its own the editor leaves the personal columns out.
    }
    return file.UserDataReady;
}

bool EnsureUserDataTable(OpenVocFile& file) {
    if (!file.UserDataReady) return false;
    try {
        if (file.Db.TableExists(gUserDataTable)) return true;
        // Every entry the file holds now, also those added since the editor opened.
        BuildUserDataTable(file.Db, file.List, std::numeric_limits<int32_t>::max());
        return true;
    } catch (const RunTimeError&) {
    } catch (const std::bad_alloc&) {
    }
    // A table left half made is not shown: the personal columns stay out of the list.
    file.UserDataReady = false;
    DeleteTable(gUserDataTable, file.Db);
    return false;
}

void DeleteTable(const QString& name, DbDatabase& db) {
    try {
        db.DeleteTable(name);
    } catch (const RunTimeError&) {
        // Only the editor's mirror goes; the next editor start drops a table left over.
    }
}

void SaveUserDataRow(OpenVocFile& file, int32_t n) {
    if (n < 1) return;
    try {
        DbRecordset rs = file.Db.OpenTable(gUserDataTable);
        rs.SetIndex(gKeyField);
        rs.Seek(QStringLiteral("="), DbValue(int(n)));
        if (!rs.NoMatch()) {
            rs.Edit();
            SetUserDataFields(file.List, n, rs);
            rs.Update();
            return;
        }
        InOneTransaction(file.Db, [&] {
            while (AppendUserDataRow(file.List, rs, n) < n) {
            }
        });
    } catch (const RunTimeError&) {
        // Nothing is lost: the personal list holds the values, User_Data only mirrors them.
    }
}

void SaveUserData(OpenVocFile& file) {
    try {
        InOneTransaction(file.Db, [&file] {
            DbRecordset rs = file.Db.OpenTable(gUserDataTable);
            rs.SetIndex(gKeyField);
            int32_t last = 0;
            for (; !rs.Eof(); rs.MoveNext()) {
                last = RowNr(rs);
                rs.Edit();
                SetUserDataFields(file.List, last, rs);
                rs.Update();
            }
            while (last < file.MaxVocNr) last = AppendUserDataRow(file.List, rs, file.MaxVocNr);
            rs.Close();
        });
    } catch (const RunTimeError&) {
        // Nothing is lost: the personal list holds the values, User_Data only mirrors them.
    }
}
