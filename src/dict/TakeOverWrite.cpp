#include "dict/TakeOverWrite.h"

#include "core/files/PathHelpers.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "dict/TagText.h"
#include "media/MedFolders.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "vocdb/EditorStamp.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QDateTime>
#include <QFile>

namespace {

const QString kEmptyWordBlock = QStringLiteral("\r\n <wrd>\r\n  <lin></lin>\r\n </wrd>");
const QString kEmptyEnt = QStringLiteral("\r\n<ent>\r\n</ent>");

void CleanWordBlocks(TakeText& take) {
    take.Text[1].remove(kEmptyWordBlock);
    if (take.Text[1].contains(QLatin1String("<wrd>"))) return;
    // Phrases alone: the headword block goes too.
    const qsizetype a = take.Text[0].indexOf(QLatin1String("\r\n <wrd>"));
    const qsizetype b = a < 0 ? -1 : take.Text[0].indexOf(QLatin1String("\r\n </wrd>"), a);
    if (b >= 0) take.Text[0].remove(a, b + 9 - a);
}

bool IsEmptyPart(const DbValue& v, int32_t col) {
    const QString t = v.isNull() ? QString() : v.asText();
    return t.isEmpty() || t == kEmptyEnt || t == MakeEmptyVocText(col);
}

void DropEmptyMedia(QString& t) {
    for (const char* pair : {"<aud></aud>", "<pic></pic>", "<vid></vid>", "<txt></txt>", "<pho></pho>"})
        t.remove(QLatin1String(pair));
    t.remove(QStringLiteral("<med></med>"));
}

}  // namespace

QString StoredEntryText(const QString& part) {
    const QString full = QStringLiteral("\r\n<ent>") + part + QStringLiteral("\r\n</ent>");
    return MakeKeyText(full) + full;
}

int32_t FindTwin(DbDatabase& db, const QString columns[2], const QString texts[2]) {
    // Byte for byte, as the twin is defined: the comparison needs neither the
    // program's own collation nor an index of its own in the learner's file, which
    // a plain SQLite reader could not use.
    int32_t nr = 0;
    db.ReadRows(
        QStringLiteral("SELECT max(%1) FROM %4 WHERE %2 = (? COLLATE BINARY) OR %3 = (? COLLATE BINARY)")
            .arg(DbQuoteName(gKeyField), DbQuoteName(columns[0]), DbQuoteName(columns[1]), DbQuoteName(kVocTable)),
        {DbValue(texts[0]), DbValue(texts[1])}, [&](const std::vector<DbValue>& row) {
            if (!row.empty() && row[0].isNumber()) nr = int32_t(row[0].asDouble());
        });
    return nr;
}

EnterToVocResult EnterToVoc(OpenVocFile& file, TakeText& take, const EnterToVocContext& ctx) {
    DbDatabase& db = file.Db;
    OptTable& fileOpts = file.Opts();
    EnterToVocResult res;
    CleanWordBlocks(take);
    if (take.Text[0].isEmpty() || take.Text[1].isEmpty()) {
        res.Empty = true;
        return res;
    }
    const QString cols[2] = {fileOpts.Str(Opt_LangName1), fileOpts.Str(Opt_LangName2)};
    if (cols[0].isEmpty() && cols[1].isEmpty()) return res;
    const bool crossed = ctx.DictLang[0].compare(cols[0], Qt::CaseInsensitive) != 0 &&
                         ctx.DictLang[1].compare(cols[1], Qt::CaseInsensitive) != 0;
    const QString target[2] = {crossed ? cols[1] : cols[0], crossed ? cols[0] : cols[1]};
    for (const QString& c : target)
        if (!db.HasField(kVocTable, c))
            throw RunTimeError(3265, QStringLiteral("Die Spalte \"%1\" fehlt in der Vokabeldatei.").arg(c));

    // The stored texts; made again below only when media references change them.
    QString stored[2] = {StoredEntryText(take.Text[0]), StoredEntryText(take.Text[1])};
    if (ctx.NoTwins) {
        const int32_t twin = FindTwin(db, target, stored);
        if (twin > 0) {
            res.Twin = true;
            res.Nr = twin;
            return res;
        }
    }

    const QDateTime now = QDateTime::currentDateTime();  // the entry's date and the file's change time
    QStringList copied;                                  // files this take-over made
    db.BeginTrans();
    try {
        // The last row by key, read through the key's index: reused when both parts are
        // empty. The row is then written with one plain statement, which costs far less
        // than a recordset for a single row.
        const bool stamp = fileOpts.Bool(Opt_EnterAuthor) && db.HasField(kVocTable, kAuthorCategory);
        int32_t last = -1;
        bool reuse = false;
        QString editors;
        db.ReadRows(
            QStringLiteral("SELECT %1, %2, %3%4 FROM %5 ORDER BY %1 DESC LIMIT 1")
                .arg(DbQuoteName(gKeyField), DbQuoteName(cols[0]), DbQuoteName(cols[1]),
                     stamp ? QStringLiteral(", ") + DbQuoteName(kAuthorCategory) : QString(), DbQuoteName(kVocTable)),
            {}, [&](const std::vector<DbValue>& row) {
                last = int32_t(row[0].asDouble());
                reuse = IsEmptyPart(row[1], 1) && IsEmptyPart(row[2], 2);
                if (stamp) editors = NullToStr(row[3]);
            });
        const int32_t nr = reuse ? last : int32_t(db.NextCounter(kVocTable));
        if (!reuse) editors.clear();

        bool goOnWithout = false, dropped = false;
        for (size_t k = 0; k < take.MedCopies.size(); ++k) {
            MedCopyRec& m = take.MedCopies[k];
            const QString placeholder = QStringLiteral("<mc-%1>").arg(k + 1);
            QString& text = take.Text[m.Column - 1];
            if (m.SourcePath.isEmpty()) {
                ++res.RefusedMedia;
                text.replace(placeholder, QString());
                dropped = true;
                continue;
            }
            const QString folder =
                ResolveFileMedFolder(file, ctx.UserMediaPath, fileOpts.Str(Opt_MedFolder0 + m.Kind), true);
            if (!take.CopyMedia) {
                // Not copied: the reference stays only where the learner's file finds
                // the file in its own media folder; a lesson would not find it else.
                const QString own = folder.isEmpty() ? QString() : MediaLinkPath(folder, m.Name);
                if (!own.isEmpty() && FileExists(own)) {
                    text.replace(placeholder, m.Name);
                } else {
                    ++res.UnreachableMedia;
                    text.replace(placeholder, QString());
                    dropped = true;
                }
                continue;
            }
            QString reference;
            bool ok = false;
            if (!m.KeptName.isEmpty()) {
                m.TargetPath = MediaLinkPath(folder, m.KeptName);
                if (!m.TargetPath.isEmpty()) {
                    CreateFolderPath(m.TargetPath, true);
                    if (FileExists(m.TargetPath)) {
                        ok = true;
                    } else if (CopyFileRc(m.SourcePath, m.TargetPath) == 0) {
                        ok = true;
                        copied << m.TargetPath;
                    }
                }
                reference = m.KeptName;
            } else {
                const QString pattern = QStringLiteral("%1").arg(nr, 6, 10, QLatin1Char('0')).right(6) +
                                        QChar(m.Letter) + QStringLiteral("*.") + m.Ext;
                const QString sub = pattern.left(4);
                QString dir = JoinPath(folder, sub);
                const QString name = folder.isEmpty() ? QString() : MakeUniqueFileName(dir, pattern);
                if (!name.isEmpty()) {
                    m.TargetPath = JoinPath(dir, name);
                    CreateFolderPath(m.TargetPath, true);
                    if (CopyFileRc(m.SourcePath, m.TargetPath) == 0) {
                        ok = true;
                        copied << m.TargetPath;
                    }
                }
                reference = sub + u'\\' + name;
            }
            if (ok) {
                text.replace(placeholder, reference);
                continue;
            }
            if (!goOnWithout) {
                if (!ctx.AskCopyFailure || !ctx.AskCopyFailure(m.SourcePath, m.TargetPath)) {
                    db.Rollback();
                    for (const QString& f : copied) KillFile(f);
                    return res;
                }
                goOnWithout = true;
            }
            ++res.DroppedMedia;
            text.replace(placeholder, QString());
            dropped = true;
        }
        if (dropped)
            for (QString& t : take.Text) DropEmptyMedia(t);

        if (!take.MedCopies.empty())
            for (int i = 0; i < 2; ++i) stored[i] = StoredEntryText(take.Text[i]);
        QStringList names = {target[0], target[1], QStringLiteral("Sort"), QStringLiteral("Filter"),
                             QStringLiteral("Edited")};
        std::vector<DbValue> values = {DbValue(stored[0]), DbValue(stored[1]), DbValue(int64_t(nr)), DbValue(1),
                                       DbValue(DateToDayNumber(now.date()))};
        if (stamp) {
            names << kAuthorCategory;
            values.emplace_back(StampedEditors(editors, ctx.UserShortName));
        }
        for (QString& n : names) n = DbQuoteName(n);
        if (reuse) {
            for (QString& n : names) n += QStringLiteral(" = ?");
            values.emplace_back(int64_t(nr));
            db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(DbQuoteName(kVocTable), names.join(QLatin1String(", ")), DbQuoteName(gKeyField)),
                       values);
        } else {
            names.prepend(DbQuoteName(gKeyField));
            values.insert(values.begin(), DbValue(int64_t(nr)));
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
            db.Execute(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(DbQuoteName(kVocTable), names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                values);
        }
        db.CommitTrans();
        res.Written = true;
        res.Nr = nr;
    } catch (...) {
        // The row goes back and the files copied for it go, then the caller reports.
        db.Rollback();
        for (const QString& f : copied) KillFile(f);
        throw;
    }
    SetFiChangeTime(fileOpts, now);
    fileOpts.SetLong(Opt_FiEdLastNr, res.Nr);
    return res;
}
