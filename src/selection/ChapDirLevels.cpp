#include "selection/ChapterDirectory.h"
#include "selection/ChapDirLevels.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbNames.h"
#include "selection/ChapLevels.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kGroupItem = QStringLiteral("*Group-");

bool HasLevelNamed(const ChapterDirectory& dir, const QString& name) {
    for (int i = 1; i <= dir.LevelCount; ++i)
        if (dir.Levels[size_t(i)].FieldName == name) return true;
    return false;
}

}  // namespace

void ReadChapLevels(ChapterDirectory& dir, OpenVocFile& file, const QString& levelText) {
    ClearChapLevels(dir);
    QString rest = levelText;
    while (rest.contains(QLatin1Char(']')) && dir.LevelCount < 3) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        const qsizetype open = rest.indexOf(QLatin1Char('['));
        const QString item = open >= 0 && open < close ? rest.mid(open + 1, close - open - 1) : QString();
        rest = rest.mid(close + 1);
        if (item.startsWith(kGroupItem)) {
            if (dir.AutoLevel != 0) continue;
            ChapLevel& l = dir.Levels[size_t(++dir.LevelCount)];
            l.FieldName = QStringLiteral("*Group*");
            // The leading number, rounded; a size that no Long holds cannot be a
            // block size and is kept as 0, which fails the build.
            const double size = LeadingNumber(item.mid(kGroupItem.size()));
            l.BlockSize = std::fabs(size) < 2e9 ? CLng(size) : 0;
            dir.AutoLevel = dir.LevelCount;
        } else if (!item.isEmpty() && !IsLinkFieldName(item) && !HasLevelNamed(dir, item) &&
                   (VocFieldExists(item + kLinkSuffix, file.Db) || VocFieldExists(item, file.Db))) {
            ChapLevel& l = dir.Levels[size_t(++dir.LevelCount)];
            l.FieldName = item;
            l.ValueField = item;
        }
    }
}

namespace {

// Raises errDbItemNotFound unless the table has every column.
void RequireColumns(DbDatabase& db, const QString& table, const QStringList& columns) {
    const QStringList have = db.FieldNames(table);
    for (const QString& c : columns)
        if (!have.contains(c, Qt::CaseInsensitive)) RaiseError(errDbItemNotFound, c);
}

// Calls row(nr, values...) for every row of the list table with a number
// 1..count; the columns were checked and are quoted.
template <class Row>
void ReadListRows(DbDatabase& db, const QString& table, const QStringList& columns, int32_t count, Row&& row) {
    RequireColumns(db, table, QStringList{gKeyField} + columns);
    QString sql = "SELECT " + DbQuoteName(gKeyField);
    for (const QString& c : columns) sql += ", " + DbQuoteName(c);
    DbRecordset rs = db.OpenRecordset(sql + " FROM " + DbQuoteName(table));
    while (!rs.Eof()) {
        const int32_t nr = NullToLong(rs.Value(0));
        if (nr >= 1 && nr <= count) row(nr, rs);
        rs.MoveNext();
    }
    rs.Close();
}

// Prepares a field level: chapter count, names, kind and bounds.
ChapPrepare PrepareFieldLevel(DbDatabase& db, ChapterDirectory& dir, ChapLevel& l) {
    const QString f = l.FieldName;
    if (!db.TableExists(f)) RaiseError(errDbTableNotFound, f);
    const int32_t maxNr = GetMaxTableNr(f, db);
    if (int64_t(maxNr) + 1 > kMaxChapCells) return ChapPrepare::TooLarge;
    const int32_t n = std::max(0, maxNr);
    l.ChapterCount = n;
    l.Names.assign(size_t(n) + 1, QString());
    ReadListRows(db, f, {f}, n, [&](int32_t nr, const DbRecordset& rs) {
        const DbValue v = rs.Value(1);
        l.Names[size_t(nr)] = v.isNull() ? LocText(QStringLiteral("(unbenannt)")) : NullToStr(v);
    });

    if (GetFieldType(db, f + kLinkSuffix) == kKindLink) {
        l.Kind = kKindLink;
        l.ValueField = f + kLinkSuffix;
    } else if (const int16_t k = GetFieldType(db, f); k >= kKindNumber && k <= kKindKeyword) {
        l.Kind = k;
    } else {
        // No group field: every entry falls into the unnamed chapter.
        l.Kind = 0;
        l.ValueField.clear();
    }

    if (l.Kind == kKindNumber) {
        l.LowNum.assign(size_t(n) + 1, 0.0f);
        l.HighNum.assign(size_t(n) + 1, 0.0f);
        ReadListRows(db, f, {QStringLiteral("Min"), QStringLiteral("Max")}, n, [&](int32_t nr, const DbRecordset& rs) {
            const DbValue lo = rs.Value(1), hi = rs.Value(2);
            if (!lo.isNull() && !hi.isNull()) {
                const float a = NullToSng(lo), b = NullToSng(hi);
                l.LowNum[size_t(nr)] = std::min(a, b);
                l.HighNum[size_t(nr)] = std::max(a, b);
            } else if (!lo.isNull() || !hi.isNull()) {
                l.HighNum[size_t(nr)] = NullToSng(lo.isNull() ? hi : lo);
            }
        });
    } else if (l.Kind == kKindRange) {
        l.LowText.assign(size_t(n) + 1, QString());
        l.HighText.assign(size_t(n) + 1, QString());
        ReadListRows(db, f, {QStringLiteral("Min"), QStringLiteral("Max")}, n, [&](int32_t nr, const DbRecordset& rs) {
            const DbValue lo = rs.Value(1), hi = rs.Value(2);
            if (lo.isNull() || hi.isNull()) return;
            QString a = NullToStr(lo), b = NullToStr(hi);
            if (CompareCodes(a, b) > 0) std::swap(a, b);
            l.LowText[size_t(nr)] = a;
            l.HighText[size_t(nr)] = b;
        });
    } else if (l.Kind == kKindKeyword) {
        l.LowText.assign(size_t(n) + 1, QString());
        ReadListRows(db, f, {QStringLiteral("Alias")}, n, [&](int32_t nr, const DbRecordset& rs) {
            const DbValue a = rs.Value(1);
            if (!a.isNull()) l.LowText[size_t(nr)] = NullToStr(a);
        });
    }
    EnsureMatchCapacity(dir, std::max(n, 1));
    return ChapPrepare::Ok;
}

}  // namespace

ChapPrepare PrepareChapLevels(ChapterDirectory& dir, OpenVocFile& file) {
    if (dir.AutoLevel != 0) CountVocs(file);
    for (int i = 1; i <= dir.LevelCount; ++i) {
        ChapLevel& l = dir.Levels[size_t(i)];
        if (i == dir.AutoLevel) {
            if (l.BlockSize < 1) RaiseError(errInvalidProcCall);
            l.Kind = kKindAutoBlocks;
            l.ChapterCount = file.Count > 0 ? (file.Count - 1) / l.BlockSize + 1 : 0;
            EnsureMatchCapacity(dir, 1);
        } else if (PrepareFieldLevel(file.Db, dir, l) == ChapPrepare::TooLarge) {
            return ChapPrepare::TooLarge;
        }
    }
    return CalcChapStrides(dir) ? ChapPrepare::Ok : ChapPrepare::TooLarge;
}

void ShowChapDirTooLarge() {
    MsgBox(
        FormatMsg(LocText(QStringLiteral("Das Kapitelverzeichnis kann mit den gewählten Ebenen nicht aufgebaut werden: "
                                         "Sie ergeben mehr als ~1 Kapitel. Bitte wählen Sie andere Ebenen.")),
                  {LocaleThousands(kMaxChapCells)}),
        vbExclamation);
}
