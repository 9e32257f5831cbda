#include "vocdb/FileOptions.h"

#include "core/files/PathConfig.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbDatabase.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QDateTime>
#include <QAbstractButton>
#include <QLabel>
#include <QSet>

#include <new>

namespace {

// Personal options (group 1) that hold the references of the open file.
constexpr int32_t Opt_FiLangFolder = 15001;
constexpr int32_t Opt_FiFolder = 15002;
constexpr int32_t Opt_FiFileName = 15003;
constexpr int32_t Opt_FiLangName1 = 15005;
constexpr int32_t Opt_FiLangName2 = 15006;
constexpr int32_t Opt_FiLastSelCount = 13015;  // entries of the last selection
constexpr int32_t Opt_FiEntryCount = 13018;

// Group 4 holds a second file with the keys of group 3 + 10000.
constexpr int32_t kSecondFileOffset = 10000;
// The program version that a save stamps into the file.
constexpr int32_t kSavedVersion = 20033;
// Versions that introduced options which older files lack.
constexpr int32_t kVersionImeAlign = 20022;  // input-method and right-to-left flags
constexpr int32_t kVersionAuthor = 20024;    // stamping the editor

const QString kChunkPrefix = QStringLiteral("Seq_");

// The shipped French and Spanish sample files, and the special characters their
// first language lacked before the option existed.
struct SampleChars {
    const char* id;
    const char* chars;
};
constexpr SampleChars kSampleChars[] = {
    {"Fra-Der-20020202-020202-QBW", "çÇëËïÏœŒ"},
    {"Fra-Gru-20020202-020202-QBW", "çÇëËïÏœŒ"},
    {"Spa-Der-20020202-020202-QBW", "ñÑ¡¿"},
    {"Spa-Gru-20020202-020202-QBW", "ñÑ¡¿"},
};

// The text of the chunks 1, 2, ... up to the first missing number.
QString ReadChunks(const DbDatabase& db) {
    const DbProperties props = db.Properties();
    const QStringList names = props.Names();
    const QSet<QString> present(names.begin(), names.end());
    QString text;
    for (int32_t n = 1; present.contains(PropChunkName(n)); ++n) {
        text += NullToStr(props.Value(PropChunkName(n)));
    }
    return text;
}

// True when the property name is a chunk of a number above last.
bool IsChunkAbove(const QString& name, int32_t last) {
    if (!name.startsWith(kChunkPrefix)) return false;
    bool ok = false;
    const int32_t n = name.mid(kChunkPrefix.size()).toInt(&ok);
    return ok && n > last && PropChunkName(n) == name;
}

void WriteChunks(DbDatabase& db, const QString& text) {
    DbProperties props = db.Properties();
    int32_t n = 0;
    qsizetype from = 0;
    do {
        ++n;
        const QString name = PropChunkName(n);
        if (!props.Exists(name)) props.Create(name, dbMemo, DbValue(QStringLiteral(" ")));
        props.SetValue(name, DbValue(text.mid(from, kPropChunkSize)));
        from += kPropChunkSize;
    } while (from < text.size());
    // Chunks left from a longer earlier text would only be read along and ignored.
    for (const QString& name : props.Names())
        if (IsChunkAbove(name, n)) props.Delete(name);
}

// The fix-ups of older files on the options just read into the table, with the keys
// of group 3 moved by b (0 for the open file's group 3, kSecondFileOffset for
// group 4). True when a media folder was expanded.
bool FixUpLoaded(OptTable& opts, int32_t b) {
    bool expanded = false;
    for (int32_t key = Opt_MedFolder0; key <= Opt_MedFolder4; ++key)
        opts.SetStr(b + key, ExpandInstPath(opts.Str(b + key), &expanded));

    const QString id = opts.Str(b + Opt_FileId);
    if (opts.Str(b + Opt_SpecialChars1).isEmpty()) {
        for (const SampleChars& s : kSampleChars)
            if (id == QString::fromUtf8(s.id)) opts.SetStr(b + Opt_SpecialChars1, QString::fromUtf8(s.chars));
    }
    const int32_t version = opts.Long(b + Opt_SavedVersion);
    if (version < kVersionImeAlign) {
        for (const int32_t key : {Opt_IMESupport1, Opt_IMESupport2, Opt_AlignMirror1, Opt_AlignMirror2})
            opts.SetBool(b + key, false);
    }
    if (version < kVersionAuthor) opts.SetBool(b + Opt_EnterAuthor, false);
    return expanded;
}

// The joined chunks of the database; false (reported) when they cannot be read.
bool ReadPropText(DbDatabase& db, QString& text) {
    try {
        text = ReadChunks(db);
        return true;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.LoadProp"), QString());
    } catch (const std::bad_alloc&) {
        ReportError(0, errOutOfMemory, QStringLiteral("modMain.LoadProp"), QString());
    }
    return false;
}

bool IsSeparator(QChar c) { return c == QChar('\\') || c == QChar('/'); }

// True when the stored path has ".." as one of its elements.
bool HasParentElement(const QString& path) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !IsSeparator(path[i])) continue;
        if (path.mid(start, i - start).trimmed() == QStringLiteral("..")) return true;
        start = i + 1;
    }
    return false;
}

}  // namespace

QString PropChunkName(int32_t n) { return kChunkPrefix + QString::number(n); }

bool LoadProp(OpenVocFile& file) {
    QString text;
    if (!ReadPropText(file.Db, text)) return false;
    OptTable& opts = file.Opts();
    StrToGroup(opts, 3, text);
    return FixUpLoaded(opts, 0);
}

OptTable LoadSecondProp(DbDatabase& db) {
    OptTable opts;
    QString text;
    if (!ReadPropText(db, text)) return opts;
    StrToGroup(opts, 4, text);
    FixUpLoaded(opts, kSecondFileOffset);
    return opts;
}

void SaveProp(OpenVocFile& file) {
    DbDatabase& db = file.Db;
    const QString text = GroupToStr(file.Opts(), 3);
    bool inTrans = false;
    try {
        db.BeginTrans();
        inTrans = true;
        WriteChunks(db, text);
        db.CommitTrans();
        inTrans = false;
    } catch (const RunTimeError& e) {
        if (inTrans) {
            try {
                db.Rollback();
            } catch (const RunTimeError&) {
                // the connection is gone; nothing of the transaction was stored
            }
        }
        ReportError(0, e.number(), QStringLiteral("modMain.SaveProp"), GetDbName(db));
    }
}

void SavePropCount(OpenVocFile& file) {
    if (!file.Db.IsOpen()) return;
    CountVocs(file);
    file.Opts().SetLong(Opt_EntryCount, file.Count);
    file.Opts().SetLong(Opt_SavedVersion, kSavedVersion);
    SaveProp(file);
}

void SetFiChangeTime(OptTable& fileOpts) { SetFiChangeTime(fileOpts, QDateTime::currentDateTime()); }

void SetFiChangeTime(OptTable& fileOpts, const QDateTime& now) {
    fileOpts.SetLong(Opt_ChangeDate, CLng(DateToDayNumber(now.date())));
    fileOpts.SetLong(Opt_ChangeTime, CLng(now.time().msecsSinceStartOfDay() / 1000.0));
}

void StoreFileRefsFi(OpenVocFile& file) {
    OptTable& opts = file.Opts();
    opts.SetStr(Opt_FiLangName1, opts.Str(Opt_LangName1));
    opts.SetStr(Opt_FiLangName2, opts.Str(Opt_LangName2));
    opts.SetStr(Opt_FiLangFolder, file.File.LangFolder);
    opts.SetStr(Opt_FiFolder, file.File.Folder);
    opts.SetStr(Opt_FiFileName, file.File.Name);
    opts.SetLong(Opt_FiEntryCount, file.Count);
}

bool GetColIme(const OptTable& fileOpts, int16_t column) {
    if (column == 1) return fileOpts.Bool(Opt_IMESupport1);
    if (column == 2) return fileOpts.Bool(Opt_IMESupport2);
    return false;
}

void ShowSelCount(Selection& selection, const OpenVocFile& file, QAbstractButton* lastSelection, QLabel* label) {
    const int32_t count =
        lastSelection != nullptr && lastSelection->isChecked() ? file.Opts().Long(Opt_FiLastSelCount) : file.Count;
    selection.count = count;
    const QString caption = count == 1
                                ? LocText(QStringLiteral("Vokabelauswahl: 1 Vokabel§xm12DE§"))
                                : FormatMsg(LocText(QStringLiteral("Vokabelauswahl: ~1 Vokabeln§xm12DF§")), {count});
    if (label != nullptr) label->setText(caption);
    UpdateStatusLine();
}

QString GetMedFullPath(const OptTable& fileOpts, const QString& storedPath, int16_t kind) {
    if (kind == 4) return storedPath;  // transcriptions are texts, not files
    // A drive or a way up would leave the media folder.
    if (storedPath.contains(QChar(':')) || HasParentElement(storedPath)) return QString();
    if (kind < 0 || kind > 4) return QString();
    const QString folder = fileOpts.Str(Opt_MedFolder0 + kind);
    const bool folderEnds = !folder.isEmpty() && IsSeparator(folder.back());
    const bool pathBegins = !storedPath.isEmpty() && IsSeparator(storedPath.front());
    if (folderEnds && pathBegins) return folder + storedPath.mid(1);
    if (!folder.isEmpty() && !storedPath.isEmpty() && !folderEnds && !pathBegins)
        return folder + QChar('\\') + storedPath;
    return folder + storedPath;
}

QString GetDbName(const DbDatabase& db) {
    try {
        return db.IsOpen() ? db.Name() : QString();
    } catch (const RunTimeError&) {
        return QString();
    }
}
