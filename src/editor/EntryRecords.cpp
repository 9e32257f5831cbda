#include "editor/EntryRecords.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "editor/EntryText.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/EditorStamp.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/VocSchema.h"

#include <QStringList>
#include <cmath>

namespace {
const QString kFilter = QStringLiteral("Filter");
const QString kSort = QStringLiteral("Sort");
const QString kEdited = QStringLiteral("Edited");

QString TextOf(const DbValue& v) {
    if (v.isText()) return v.asText();
    if (v.isNumber()) return DblToText(v.asDouble());
    return {};
}

QString LangColumn(const OptTable& fileOpts, int p) { return fileOpts.Str(p == 0 ? Opt_LangName1 : Opt_LangName2); }

// The table on Voc positioned on entry nr, or not open when there is none.
DbRecordset SeekEntry(DbDatabase& db, int32_t nr) {
    DbRecordset rs = db.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    rs.Seek(QStringLiteral("="), DbValue(int64_t(nr)));
    if (rs.NoMatch()) {
        rs.Close();
        return {};
    }
    return rs;
}

bool DateMissing(const DbValue& v) { return v.isNull() || (v.isNumber() && std::floor(v.asDouble()) == 0.0); }
bool SortMissing(const DbValue& v) { return v.isNull() || (v.isNumber() && v.asDouble() == 0.0); }

// Runs work inside a transaction; rolls back and raises again on failure.
template <class F>
auto InTransaction(DbDatabase& db, F work) {
    db.BeginTrans();
    try {
        auto result = work();
        db.CommitTrans();
        return result;
    } catch (...) {
        try {
            db.Rollback();
        } catch (...) {
            // The failure itself is rethrown below; a transaction left open is undone when the file closes.
        }
        throw;
    }
}

// Stored and wanted category values compare as the column's kind reads them.
bool SameCat(const CatCell& want, const DbValue& stored) {
    if (want.type == kKindLink) {
        const int64_t a = want.value.isNumber() ? int64_t(want.value.asDouble()) : 0;
        const int64_t b = stored.isNumber() ? int64_t(stored.asDouble()) : 0;
        return a == b;
    }
    if (want.type == kKindNumber && want.value.isNumber() && stored.isNumber())
        return float(want.value.asDouble()) == float(stored.asDouble());
    return TextOf(want.value) == TextOf(stored);
}
}  // namespace

bool ReadEntry(DbDatabase& db, const OptTable& fileOpts, int32_t nr, EntryRecord& rec) {
    DbRecordset rs = SeekEntry(db, nr);
    if (!rs.IsOpen()) return false;
    rec.nr = nr;
    for (int p = 0; p < 2; ++p) {
        const int i = rs.FieldIndex(LangColumn(fileOpts, p));
        rec.part[p] = i < 0 ? QString() : TextOf(rs.Value(i));
    }
    for (CatCell& c : rec.cats) {
        const int i = rs.FieldIndex(c.column);
        c.value = i < 0 ? DbValue() : rs.Value(i);
    }
    rs.Close();
    return true;
}

bool FixEntryStamps(DbDatabase& db, int32_t nr) {
    return InTransaction(db, [&] {
        // Only the stamps are read and written: the texts of an entry can be many
        // megabytes long, and showing it must not read them once more.
        const QString where = QStringLiteral(" WHERE \"%1\" = ?").arg(gKeyField);
        DbRecordset rs =
            db.OpenRecordset(QStringLiteral("SELECT \"%1\", \"%2\" FROM \"%3\"").arg(kEdited, kSort, kVocTable) + where,
                             {DbValue(int64_t(nr))});
        if (rs.Eof()) {
            rs.Close();
            return false;
        }
        const bool date = DateMissing(rs.Value(0));
        const bool sort = SortMissing(rs.Value(1));
        rs.Close();
        if (!date && !sort) return false;
        QStringList set;
        std::vector<DbValue> values;
        if (date) {
            set << QStringLiteral("\"%1\" = ?").arg(kEdited);
            values.push_back(DbValue(TodayDayNumber()));
        }
        if (sort) {
            set << QStringLiteral("\"%1\" = ?").arg(kFilter) << QStringLiteral("\"%1\" = ?").arg(kSort);
            values.push_back(DbValue(1));
            values.push_back(DbValue(int64_t(nr)));
        }
        values.push_back(DbValue(int64_t(nr)));
        db.Execute(QStringLiteral("UPDATE \"%1\" SET ").arg(kVocTable) + set.join(QStringLiteral(", ")) + where,
                   values);
        return true;
    });
}

SaveOutcome SaveEntry(DbDatabase& db, const OptTable& fileOpts, const EntrySave& in) {
    return InTransaction(db, [&] {
        SaveOutcome out;
        DbRecordset rs = SeekEntry(db, in.nr);
        if (!rs.IsOpen()) return out;
        out.found = true;
        rs.Edit();
        QString newText[2];
        for (int p = 0; p < 2; ++p) {
            const int i = rs.FieldIndex(LangColumn(fileOpts, p));
            const QString stored = i < 0 ? QString() : TextOf(rs.Value(i));
            newText[p] = stored;
            if (!in.hasPart[p] || i < 0 || in.part[p] == stored) continue;
            rs.SetValue(i, DbValue(in.part[p]));
            newText[p] = in.part[p];
            out.changed = true;
            out.chars += std::abs(CountLineChars(in.part[p]) - CountLineChars(stored));
        }
        if (in.countStats && out.changed && !(IsPartEmpty(newText[0]) && IsPartEmpty(newText[1]))) {
            const InputGain g = InputPointsFor(out.chars, in.countsAsNew);
            out.counted = true;
            out.entered = g.entered;
            out.points = g.points;
        }
        for (const CatCell& c : in.cats) {
            const int i = rs.FieldIndex(c.column);
            if (i < 0 || SameCat(c, rs.Value(i))) continue;
            const bool asIs = c.type == kKindLink || c.value.isNull() || (c.type == kKindNumber && c.value.isNumber());
            rs.SetValue(i, asIs ? c.value : DbValue(TextOf(c.value)));
            out.changed = true;
        }
        const bool date = DateMissing(rs.Value(kEdited));
        const bool sort = SortMissing(rs.Value(kSort));
        if (date || out.changed) {
            rs.SetValue(kEdited, DbValue(TodayDayNumber()));
            if (out.changed && !in.stampShortName.isEmpty()) StampEditor(rs, in.stampShortName);
        }
        if (sort) {
            rs.SetValue(kFilter, DbValue(1));
            rs.SetValue(kSort, DbValue(int64_t(in.nr)));
        }
        out.wrote = out.changed || date || sort;
        if (out.wrote) rs.Update();
        else rs.CancelUpdate();
        rs.Close();
        return out;
    });
}

int32_t AppendEmptyEntry(DbDatabase& db, const OptTable& fileOpts) {
    try {
        return InTransaction(db, [&] {
            DbRecordset rs = db.OpenTable(kVocTable);
            rs.AddNew();
            const int32_t n = int32_t(rs.Value(gKeyField).asDouble());
            rs.SetValue(kFilter, DbValue(1));
            rs.SetValue(kSort, DbValue(int64_t(n)));
            rs.SetValue(kEdited, DbValue(TodayDayNumber()));
            for (int p = 0; p < 2; ++p) {
                const QString col = LangColumn(fileOpts, p);
                if (rs.FieldIndex(col) >= 0) rs.SetValue(col, DbValue(MakeEmptyVocText(p + 1)));
            }
            rs.Update();
            rs.Close();
            return n;
        });
    } catch (...) {
        return -1;  // nothing was appended; the editor tells the learner
    }
}

int32_t RemoveEmptyTrailing(DbDatabase& db, const OptTable& fileOpts) {
    return InTransaction(db, [&] {
        int32_t removed = 0;
        DbRecordset rs = db.OpenTable(kVocTable);
        rs.SetIndex(gKeyField);
        for (;;) {
            if (rs.RecordCount() < 2) break;
            rs.MoveLast();
            if (rs.Eof()) break;
            bool empty = true;
            for (int p = 0; p < 2 && empty; ++p) {
                const int i = rs.FieldIndex(LangColumn(fileOpts, p));
                empty = IsPartEmpty(i < 0 ? QString() : TextOf(rs.Value(i)));
            }
            if (!empty) break;
            rs.Delete();
            ++removed;
        }
        rs.Close();
        return removed;
    });
}

bool DeleteEntry(DbDatabase& db, int32_t nr) {
    db.Execute("DELETE FROM " + DbQuoteName(kVocTable) + " WHERE " + DbQuoteName(gKeyField) + " = ?",
               {DbValue(int64_t(nr))});
    return db.RecordsAffected() > 0;
}

void ApplySaveOutcome(Session& session, OptTable& fileOpts, const SaveOutcome& out) {
    if (out.counted) {
        session.User.EnteredCount += out.entered;
        session.User.EntryBonus += out.points;
        if (session.User.Sessions == session.StartCount) ++session.User.Sessions;
    }
    if (out.changed) SetFiChangeTime(fileOpts);
}
