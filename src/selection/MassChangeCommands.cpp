// The commands of the change column: new values, delete, duplicate. Each runs in
// one transaction of the open file; the personal list in memory is changed with
// it and put back when the transaction is rolled back, and saved after a commit.
#include "core/hooks/StatusLine.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbConvert.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbValueMap.h"
#include "selection/CritEval.h"
#include "selection/CritLanguage.h"
#include "selection/MassChange.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr int32_t kUnitsPerDay = 8640;

QString NoMatchText() {
    return LocText(QStringLiteral(
        "Die aktuellen Auswahlkriterien treffen auf keinen Vokabeleintrag in dieser Vokabeldatei zu!§fc1060§"));
}

// Busy pointer while a command works.
struct BusyPointer {
    BusyPointer() {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyPointer() {
        if (qApp) QApplication::restoreOverrideCursor();
    }
};

// The numbers 1 to the highest entry number whose selection flag is set.
std::vector<int32_t> FlaggedEntries(OpenVocFile& file) {
    std::vector<int32_t> out;
    for (int32_t n = 1; n <= file.MaxVocNr; ++n)
        if (file.List.Sel(n)) out.push_back(n);
    return out;
}

// Reads the criteria and runs a listing pass; the entries selected after the limit,
// or nothing when the pass failed (it reported why).
std::optional<std::vector<int32_t>> SelectEntries(const StyleTable& styles, OpenVocFile& file, Selection& sel,
                                                  CritState& st) {
    FilterRead(st);
    if (!EvalCriteria(styles, file, sel, st, true)) return std::nullopt;
    LoadMaxVocNr(file);
    return FlaggedEntries(file);
}

// The personal values of some entries, to be put back after a rollback.
struct ListSnapshot {
    explicit ListSnapshot(VocList& list) : list(list) {}
    VocList& list;
    std::vector<std::pair<int32_t, VocListEntry>> rows;
    void Take(int32_t n) { rows.emplace_back(n, list.Entry(n)); }
    void Restore() const {
        for (const auto& [n, e] : rows)
            list.SetItem(n, e.Selected, e.Value, e.RateCount, e.Rating, e.LastLearn, e.SysPos, e.Bookmark);
    }
};

// Rounds a last-learn time to a whole day.
int32_t WholeDayUnits(int32_t t) { return CLng(std::floor(double(t) / kUnitsPerDay + 0.5) * kUnitsPerDay); }

bool IsPersonalRule(const ChangeRule& r) {
    return r.FieldName == kCritFieldValue || r.FieldName == kCritFieldDate || r.FieldName == kCritFieldBook;
}

// Applies the personal rules to entry n in memory.
void ApplyPersonalRules(VocList& list, const ChangeState& chg, int32_t n, int32_t today) {
    for (size_t i = 0; i < chg.Rules.size(); ++i) {
        const ChangeRule& r = chg.Rules[i];
        if (!IsPersonalRule(r)) continue;
        switch (r.RowKind) {
            case kCritBook: {
                int32_t v = list.Book(n);
                ApplyRuleLong(chg, v, i);
                list.SetBook(n, std::clamp(v, 0, 1));
                break;
            }
            case kCritValue: {
                int32_t v = list.Value(n);
                ApplyRuleLong(chg, v, i);
                list.SetValue(n, std::clamp(v, 0, 100));
                break;
            }
            case kCritDate: {
                int32_t t = list.LastLearn(n);
                // Arithmetic on an entry never learned would date it around 1900.
                if (t == 0 && r.Op != kChangeSet) break;
                ApplyRuleLong(chg, t, i);
                list.SetLastLearn(n, WholeDayUnits(t));
                break;
            }
            case kCritAge: {
                const int32_t t = list.LastLearn(n);
                if (t == 0 && r.Op != kChangeSet) break;
                int32_t age = CLng(double(today) - t);
                ApplyRuleLong(chg, age, i);
                age = std::max(WholeDayUnits(age), 0);
                list.SetLastLearn(n, CLng(double(today) - age));
                break;
            }
            default: break;
        }
    }
}

// Mirrors entry n's personal values into its row of the user-data table.
void WriteUserDataRow(VocList& list, DbRecordset& rs, int32_t n) {
    rs.Seek(QStringLiteral("="), DbValue(int(n)));
    if (rs.NoMatch()) return;
    rs.Edit();
    SetUserDataFields(list, n, rs);
    rs.Update();
}

// Field values read by value type; Null reads as 0 or "".
double ReadNumber(const DbValue& v) {
    if (v.isNumber()) return v.asDouble();
    if (v.isText()) return LeadingNumber(v.asText());
    return 0;
}
QString ReadText(const DbValue& v) {
    if (v.isText()) return v.asText();
    if (v.isInteger()) return LongToText(v.asInteger());
    if (v.isDouble()) return DblToText(v.asDouble());
    return QString();
}

// The fields of Voc that the field rules change, each once, with their definitions
// and the rules that change each, in rule order: found once, not for every entry.
struct ChangedFields {
    QStringList names;
    std::vector<DbFieldDef> defs;
    std::vector<std::vector<size_t>> rules;
};

ChangedFields FieldsOfTheRules(DbDatabase& db, const ChangeState& chg) {
    ChangedFields out;
    const DbTableDef def = db.TableDef(kVocTable);
    for (size_t k = 0; k < chg.Rules.size(); ++k) {
        const ChangeRule& r = chg.Rules[k];
        if (IsPersonalRule(r)) continue;
        const qsizetype known = out.names.indexOf(r.FieldName);
        if (known >= 0) {
            out.rules[size_t(known)].push_back(k);
            continue;
        }
        const int i = def.FieldIndex(r.FieldName);
        if (i < 0) RaiseError(errDbItemNotFound, r.FieldName);
        out.names << r.FieldName;
        out.defs.push_back(def.fields[size_t(i)]);
        out.rules.push_back({k});
    }
    return out;
}

// Applies the field rules of changed field f to its value, in the order of the rules
// (a later rule on the same field takes what the earlier one left). The value is
// made to fit its field as an edit of the record would.
void ApplyFieldRules(const ChangeState& chg, const ChangedFields& fields, int f, DbValue& value) {
    const DbFieldDef& def = fields.defs[size_t(f)];
    for (const size_t i : fields.rules[size_t(f)]) {
        const ChangeRule& r = chg.Rules[i];
        if (r.ValueType == kCritWhole) {
            int32_t v = CLng(ReadNumber(value));
            ApplyRuleLong(chg, v, i);
            value = DbToFieldValue(def, DbValue(int(v)));
        } else if (r.ValueType == kCritReal) {
            double v = ReadNumber(value);
            ApplyRuleReal(chg, v, i);
            value = DbToFieldValue(def, DbValue(v));
        } else {
            QString v = ReadText(value);
            ApplyRuleText(chg, v, i);
            value = DbToFieldValue(def, DbValue(v));
        }
    }
}

// The runs of consecutive numbers in ascending numbers, as first and last, each of
// at most `most` numbers.
std::vector<std::pair<int32_t, int32_t>> RunsOf(const std::vector<int32_t>& numbers, int32_t most) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (const int32_t n : numbers) {
        if (!runs.empty() && runs.back().second + 1 == n && n - runs.back().first < most) runs.back().second = n;
        else runs.emplace_back(n, n);
    }
    return runs;
}

// Entries changed by one statement. A statement that computes its values in the
// program can fail half-way, so the engine keeps a copy of every page it changes
// until it ends: a few dozen rows keep that copy small and in memory.
constexpr int32_t kEntriesPerStatement = 32;

// Changes the rules' fields of the entries: one statement for each run of
// consecutive entry numbers, each new value computed from the stored one by the
// rules (valuemap). The number of entries changed.
int32_t ApplyFieldRulesToEntries(DbDatabase& db, const ChangeState& chg, const std::vector<int32_t>& entries) {
    // The names are checked (CheckFieldNames) and quoted.
    const ChangedFields changed = FieldsOfTheRules(db, chg);
    QStringList sets;
    for (int c = 0; c < int(changed.names.size()); ++c)
        sets << QStringLiteral("%1 = valuemap(%2, %1)").arg(DbQuoteName(changed.names[c])).arg(c);
    const QString key = DbQuoteName(gKeyField);
    DbCommand write = db.Prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 >= ? AND %3 <= ?")
                                     .arg(DbQuoteName(kVocTable), sets.join(QStringLiteral(", ")), key));
    DbValueMap map([&](int c, const DbValue& stored) {
        DbValue value = DbFromStorage(changed.defs[size_t(c)].type, stored);
        ApplyFieldRules(chg, changed, c, value);
        return value;
    });
    int64_t count = 0;
    for (const auto& [first, last] : RunsOf(entries, kEntriesPerStatement)) {
        try {
            write.Run({DbValue(int(first)), DbValue(int(last))});
        } catch (const RunTimeError&) {
            map.RethrowFailure();  // the rules' own failure, if they failed
            throw;
        }
        count += write.RecordsAffected();
    }
    return int32_t(count);
}

// The field rules must name fields that Voc has, exactly.
void CheckFieldNames(DbDatabase& db, const ChangeState& chg) {
    const QStringList fields = db.FieldNames(kVocTable);
    for (const ChangeRule& r : chg.Rules)
        if (!IsPersonalRule(r) && (!fields.contains(r.FieldName) || IsIdFieldName(r.FieldName)))
            RaiseError(errDbItemNotFound, r.FieldName);
}

// Rolls back the open transaction; errors are ignored.
void RollbackQuietly(DbDatabase& db) {
    try {
        db.Rollback();
    } catch (const RunTimeError&) {
    }
}

void AfterCommand(ChangeState& chg) {
    if (chg.CountNow) chg.CountNow();
}

// The question of delete and duplicate; true for Yes.
bool AskAbout(int32_t n, int32_t records, const QString& title, const QString& all, const QString& one,
              const QString& many) {
    const QString text = n >= records ? all : n == 1 ? one : FormatMsg(many, {n});
    return MsgBox(text, vbYesNoCancel | vbQuestion, title) == vbYes;
}

// The entries to delete or copy, after the checks shared by both commands.
std::optional<std::vector<int32_t>> EntriesToTreat(const StyleTable& styles, OpenVocFile& file, Selection& sel,
                                                   CritState& st) {
    CountVocs(file);
    const std::optional<std::vector<int32_t>> entries = SelectEntries(styles, file, sel, st);
    if (!entries) return std::nullopt;
    if (entries->empty()) {
        MsgBox(file.Count > 0 ? NoMatchText()
                              : LocText(QStringLiteral("Diese Vokabeldatei enthält noch keine Vokabeln!§fc1061§")));
        return std::nullopt;
    }
    return entries;
}

// A failure of delete or duplicate: the command's own words and the reason.
void ReportCommandFailure(const QString& text, const RunTimeError& e) {
    MsgBox(text + QStringLiteral("\n\n") + ErrorMessageText(e.number(), QString(), e.detail()),
           vbOKOnly | vbExclamation);
}

}  // namespace

int32_t ChangeApply(const StyleTable& styles, OpenVocFile& file, Selection& sel, CritState& st, ChangeState& chg) {
    static const QString kProcName = QStringLiteral("frmFilter.cmdChangeApply_Click");
    chg.FocusRow = 0;
    const int32_t today = CLng(TodayDayNumber()) * kUnitsPerDay;
    bool dateRow = false;
    bool ageRow = false;
    try {
        ReadChangeRules(st, chg, dateRow, ageRow);
    } catch (const RunTimeError& e) {
        chg.Rules.clear();
        ReportError(1, e.number(), kProcName, e.detail());
        return 0;
    }
    if (chg.Rules.empty()) {
        MsgBox(LocText(
            QStringLiteral("Bitte geben Sie an, wie die ausgewählten Vokabeln geändert werden sollen!§fc1062§")));
        return 0;
    }
    if (dateRow && ageRow) {
        MsgBox(LocText(
                   QStringLiteral("Bitte beachten Sie, dass 'Alter' und 'Letztes Lerndatum' einer Vokabel immer direkt "
                                  "zusammenhängen (z.B. 'Letztes Lerndatum' vorgestern = 'Alter' 2 Tage).§fc1063§")) +
               QLatin1Char(' ') +
               LocText(QStringLiteral("Sie können daher nur in einer Zeile eine Änderung angeben.§fc1064§")));
        for (int16_t i = 1; i <= st.RowCount() && chg.FocusRow == 0; ++i)
            if (st.Row(i).Kind == kCritDate || st.Row(i).Kind == kCritAge) chg.FocusRow = i;
        return 0;
    }
    const std::optional<std::vector<int32_t>> entries = SelectEntries(styles, file, sel, st);
    if (!entries) return 0;
    if (entries->empty()) {
        MsgBox(NoMatchText());
        return 0;
    }
    const bool personal = std::any_of(chg.Rules.begin(), chg.Rules.end(), IsPersonalRule);
    const bool fields = !std::all_of(chg.Rules.begin(), chg.Rules.end(), IsPersonalRule);

    BusyPointer busy;
    ListSnapshot saved(file.List);
    int32_t personalCount = 0;
    int32_t fieldCount = 0;
    try {
        if (fields) CheckFieldNames(file.Db, chg);
        file.Db.BeginTrans();
        try {
            if (personal) {
                for (const int32_t n : *entries) {
                    saved.Take(n);
                    ApplyPersonalRules(file.List, chg, n, today);
                    ++personalCount;
                }
                if (TableExists(gUserDataTable, file.Db)) {
                    DbRecordset rs = file.Db.OpenTable(gUserDataTable);
                    rs.SetIndex(gKeyField);
                    for (const int32_t n : *entries) WriteUserDataRow(file.List, rs, n);
                    rs.Close();
                }
            }
            if (fields) fieldCount = ApplyFieldRulesToEntries(file.Db, chg, *entries);
            file.Db.CommitTrans();
        } catch (...) {
            RollbackQuietly(file.Db);
            throw;
        }
    } catch (const RunTimeError& e) {
        saved.Restore();
        ReportError(1, e.number(), kProcName, e.detail());
        return 0;
    } catch (const std::bad_alloc&) {
        saved.Restore();
        ReportError(1, errOutOfMemory, kProcName, QString());
        return 0;
    }
    if (personalCount > 0) {
        sel.dirReady = false;
        SaveVocList(file);
    }
    if (fieldCount > 0) SetFiChangeTime(file.Opts());
    const int32_t count = fields ? fieldCount : personalCount;
    MsgBox(count == 1 ? LocText(QStringLiteral("Die Änderungen wurden an 1 Vokabel durchgeführt.§fc1065§"))
                      : FormatMsg(LocText(QStringLiteral("Die Änderungen wurden an ~1 Vokabeln durchgeführt.§fc1066§")),
                                  {count}));
    AfterCommand(chg);
    return count;
}

int32_t ChangeDelete(const StyleTable& styles, OpenVocFile& file, Selection& sel, CritState& st, ChangeState& chg) {
    const std::optional<std::vector<int32_t>> entries = EntriesToTreat(styles, file, sel, st);
    if (!entries) return 0;
    const int32_t n = int32_t(entries->size());
    if (!AskAbout(n, file.Count, LocText(QStringLiteral("Vokabeln löschen§fc1067§")),
                  LocText(QStringLiteral("Sind Sie sicher, dass Sie alle Vokabeln dieser Vokabeldatei unwiderruflich "
                                         "löschen möchten?§fc1068§")),
                  LocText(QStringLiteral("Sind Sie sicher, dass Sie die ausgewählte Vokabel unwiderruflich löschen "
                                         "möchten?§fc1069§")),
                  LocText(QStringLiteral("Sind Sie sicher, dass Sie die ausgewählten ~1 Vokabeln unwiderruflich "
                                         "löschen möchten?§fc1070§"))))
        return 0;

    BusyPointer busy;
    std::vector<int32_t> deleted;
    try {
        file.Db.BeginTrans();
        try {
            DbRecordset voc = file.Db.OpenTable(kVocTable);
            voc.SetIndex(gKeyField);
            for (const int32_t nr : *entries) {
                voc.Seek(QStringLiteral("="), DbValue(int(nr)));
                if (voc.NoMatch()) continue;
                voc.Delete();
                deleted.push_back(nr);
            }
            voc.Close();
            // The personal rows of the deleted entries go with them.
            if (TableExists(gUserDataTable, file.Db)) {
                const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                        .arg(DbQuoteName(gUserDataTable), DbQuoteName(gKeyField));
                for (const int32_t nr : deleted) file.Db.Execute(sql, {DbValue(int(nr))});
            }
            file.Db.CommitTrans();
        } catch (...) {
            RollbackQuietly(file.Db);
            throw;
        }
    } catch (const RunTimeError& e) {
        ReportCommandFailure(LocText(QStringLiteral("Fehler beim Löschen der Vokabeln!§fc1071§")), e);
        return 0;
    }
    const int32_t count = int32_t(deleted.size());
    for (const int32_t nr : deleted) file.List.SetItem(nr, 0, 0, 0, 0, 0, -1, 0);
    if (count > 0) {
        SetFiChangeTime(file.Opts());
        SaveVocList(file);
    }
    CountVocs(file);
    UpdateStatusLine();
    MsgBox(count == 1 ? LocText(QStringLiteral("1 Vokabel wurde gelöscht.§fc1072§"))
                      : FormatMsg(LocText(QStringLiteral("~1 Vokabeln wurden gelöscht.§fc1073§")), {count}));
    AfterCommand(chg);
    return count;
}

int32_t ChangeDouble(const StyleTable& styles, OpenVocFile& file, Selection& sel, CritState& st, ChangeState& chg) {
    const std::optional<std::vector<int32_t>> entries = EntriesToTreat(styles, file, sel, st);
    if (!entries) return 0;
    const int32_t n = int32_t(entries->size());
    if (!AskAbout(n, file.Count, LocText(QStringLiteral("Vokabeln verdoppeln§fc1074§")),
                  LocText(QStringLiteral("Sind Sie sicher, dass Sie Kopien aller Vokabeln dieser Vokabeldatei am Ende "
                                         "der Vokabelliste anfügen möchten?§fc1075§")),
                  LocText(QStringLiteral("Sind Sie sicher, dass Sie eine Kopie der ausgewählten Vokabel am Ende der "
                                         "Vokabelliste anfügen möchten?§fc1076§")),
                  LocText(QStringLiteral("Sind Sie sicher, dass Sie Kopien der ausgewählten ~1 Vokabeln am Ende der "
                                         "Vokabelliste anfügen möchten?§fc1077§"))))
        return 0;

    BusyPointer busy;
    int32_t count = 0;
    std::vector<int32_t> copies;
    try {
        file.Db.BeginTrans();
        try {
            DbRecordset from = file.Db.OpenTable(kVocTable);
            from.SetIndex(gKeyField);
            DbRecordset to = file.Db.OpenTable(kVocTable);
            const double today = TodayDayNumber();
            // The entries are those flagged before the first copy, so copies are never copied again.
            for (const int32_t nr : *entries) {
                from.Seek(QStringLiteral("="), DbValue(int(nr)));
                if (from.NoMatch()) continue;
                to.AddNew();
                for (int f = 0; f < from.FieldCount(); ++f)
                    if (!IsIdFieldName(from.Field(f).name)) to.SetValue(from.Field(f).name, from.Value(f));
                const DbValue newNr = to.Value(gKeyField);
                to.SetValue(QStringLiteral("Edited"), DbValue(today));
                to.SetValue(QStringLiteral("Filter"), DbValue(1));
                to.SetValue(QStringLiteral("Sort"), newNr);
                to.Update();
                copies.push_back(int32_t(newNr.asInteger()));
                ++count;
            }
            to.Close();
            from.Close();
            file.Db.CommitTrans();
        } catch (...) {
            RollbackQuietly(file.Db);
            throw;
        }
    } catch (const RunTimeError& e) {
        ReportCommandFailure(LocText(QStringLiteral("Fehler beim Verdoppeln der Vokabeln!§fc1078§")), e);
        return 0;
    }
    if (count > 0) SetFiChangeTime(file.Opts());
    CountVocs(file);
    UpdateStatusLine();
    MsgBox(count == 1 ? LocText(QStringLiteral("1 Vokabel wurde verdoppelt.§fc1079§"))
                      : FormatMsg(LocText(QStringLiteral("~1 Vokabeln wurden verdoppelt.§fc1080§")), {count}));
    // The copies start unselected, unlearned and without bookmark.
    LoadMaxVocNr(file);
    file.List.Grow(file.MaxVocNr);
    for (const int32_t nr : copies) file.List.SetItem(nr, 0, 0, 0, 0, 0, -1, 0);
    SaveUserData(file);
    SaveVocList(file);
    AfterCommand(chg);
    return count;
}
