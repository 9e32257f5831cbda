// SortVocs: reads the values of the sort keys of every entry once (one seek per
// entry, or the walk over all rows), sorts the list by the merging network over
// those values and, for a sort of all entries, stores the positions in column Sort.
#include "vocdb/SortEngine.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRecordset.h"
#include "platform/fonts/ShownKeys.h"
#include "render/styles/StyleSource.h"
#include "vocdb/FieldNames.h"
#include "vocdb/KeyText.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortKeyKind.h"
#include "vocdb/SortString.h"
#include "vocdb/SortWork.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Text keys compare by their first characters only; the key text of a language
// half stands at the start of its stored value.
constexpr qsizetype kTextKeyLength = 25;
// The age of an entry that was never learned: older than any real one.
constexpr float kNeverLearnedAge = 248550.0f;
// Last-learned times count in 1/8640 day.
constexpr int32_t kLearnTicksPerDay = 8640;

const QString kSortColumn = QStringLiteral("Sort");

// How one key of the sort order is read from a row of Voc.
struct KeyReader {
    int16_t kind = 0;
    int field = -1;  // the column in the table cursor, for the keys that read one
    QString column;  // its name
    QString table;   // kind -6: the category list table
    // Kind -6: the texts read so far by element number. A category has far fewer
    // elements than entries, and its table does not change during the sort.
    QHash<int32_t, QString> linked;
    // A language column: the character set its key texts are written in (0 Western).
    int32_t keyCharset = 0;
    // A language column whose main style is a legacy glyph font: that font (name
    // empty for any other column). Its entries are put in order by what their codes
    // show, as the glyph parts of dictionary indexes are, whatever the file's
    // general character set made of the stored key texts.
    FontSpec glyph;
    int part = 0;
};

// The language part (1, 2) of a column, found by its name, or 0.
int LangPart(const OptTable& fileOpts, const QString& column) {
    for (int part = 1; part <= 2; ++part)
        if (column.compare(fileOpts.Str(Opt_LangName1 + part - 1), Qt::CaseInsensitive) == 0) return part;
    return 0;
}

// The legacy glyph font of a part's main style, or an empty name.
FontSpec PartGlyphFont(const OptTable& fileOpts, int part) {
    FontSpec font;
    const StyleSource& styles = CurrentStyles();
    const int32_t style = part >= 1 ? fileOpts.Int(Opt_MainSty0 + part) : 0;
    if (style < 1 || style > styles.StyleCount() || !HasShownKeys(styles.FontName(style))) return font;
    font.Name = styles.FontName(style);
    font.Backwards = styles.Backwards(style);
    return font;
}

// The sort text of a glyph column's value: its key made anew with the codes as they
// stand (character set 0 converts none), then what they show.
QString GlyphSortText(const QString& value, int part, const FontSpec& glyph) {
    const qsizetype ent = value.indexOf(QLatin1String("<ent>"));
    if (ent < 0) return QString();
    int16_t charset = 0, restart = -2;
    const QString key = MakeKeyText(value.mid(ent), part, charset, restart);
    return key == QLatin1String("----------") ? QString() : ShownSortText(glyph, key);
}

// Sets up one reader and one work key per sort key. False when a key cannot be
// read: a name that nothing has (kind -100), a kind the sort does not know, or a
// column that the table lacks.
bool PrepareKeys(const OptTable& fileOpts, const SortOrder& order, const DbRecordset& rs, SortWork& work,
                 std::vector<KeyReader>& readers) {
    const bool langExact = GetCmpMode(fileOpts.Int(Opt_CharSet0)) == kCompareExact;
    for (int i = 1; i <= order.Count; ++i) {
        const SortKey& key = order.Keys[size_t(i)];
        KeyReader r;
        r.kind = key.Kind;
        SortGroup group = SortGroup::Whole;
        bool exact = false;
        bool needsField = true;
        switch (key.Kind) {
            case kKindKey:
            case kKindFilter:
            case kKindSort:
            case kKindLink: group = SortGroup::Whole; break;
            case kKindEdited:
            case kKindNumber: group = SortGroup::Number; break;
            case kKindLang:
                group = SortGroup::Text;
                r.part = LangPart(fileOpts, key.Name);
                r.glyph = PartGlyphFont(fileOpts, r.part);
                // Glyph text goes by the collation of what it shows.
                exact = langExact && r.glyph.Name.isEmpty();
                break;
            case kKindRange:
            case kKindKeyword: group = SortGroup::Text; break;
            case kSortKindUserValue:
            case kSortKindUserBook:
                group = SortGroup::Whole;
                needsField = false;
                break;
            case kSortKindUserAge:
            case kSortKindUserLastLearn:
            case kSortKindRndFix:
            case kSortKindRndVar:
                group = SortGroup::Number;
                needsField = false;
                break;
            case kSortKindCategory:
                group = SortGroup::Text;
                r.table = key.Name;
                r.field = rs.FieldIndex(GetLinkFieldName(key.Name));
                if (r.field < 0) return false;
                needsField = false;
                break;
            default: return false;
        }
        if (needsField) {
            r.field = rs.FieldIndex(key.Name);
            if (r.field < 0) return false;
        }
        if (r.field >= 0) r.column = rs.Field(r.field).name;
        if (key.Kind == kKindLang && r.part > 0) r.keyCharset = KeyTextCharset(fileOpts, r.part);
        work.AddKey(group, key.Desc, exact);
        readers.push_back(r);
    }
    return true;
}

// The day of the last learning; 0 when the entry was never learned.
int32_t LastLearnDay(VocList& list, int32_t nr) {
    const int32_t t = list.LastLearn(nr);
    return t / kLearnTicksPerDay - (t % kLearnTicksPerDay < 0 ? 1 : 0);
}

// The key of a text column is its first characters; the other keys read whole values.
bool IsTextKind(int16_t kind) { return kind == kKindLang || kind == kKindRange || kind == kKindKeyword; }

// Reads the values of every key of one row (entry nr) into position p; values[k] is
// the column of reader k (Null for the keys that read no column), the learner's keys
// come from list, a category's texts from db. Raises when a value cannot be read as
// its key needs it.
void ReadKeys(const DbValue* values, std::vector<KeyReader>& readers, DbDatabase& db, VocList& list, int32_t p,
              int32_t nr, int32_t today, SortWork& work) {
    for (int k = 0; k < int(readers.size()); ++k) {
        KeyReader& r = readers[size_t(k)];
        const DbValue& v = values[k];
        switch (r.kind) {
            case kKindKey:
            case kKindFilter:
            case kKindSort:
            case kKindLink: work.SetWhole(k, p, NullToLong(v)); break;
            case kKindEdited: work.SetNumber(k, p, float(NullToDate(v))); break;
            case kKindNumber: work.SetNumber(k, p, NullToSng(v)); break;
            case kKindLang:
                // Key texts in a code page compare by the letters they hold.
                if (!r.glyph.Name.isEmpty()) work.SetText(k, p, GlyphSortText(NullToStr(v), r.part, r.glyph));
                else if (r.keyCharset != 0)
                    work.SetText(k, p, ShownText(QString(), r.keyCharset, NullToStr(v).left(kTextKeyLength)));
                else work.SetText(k, p, NullToStr(v).left(kTextKeyLength));
                break;
            case kKindRange:
            case kKindKeyword: work.SetText(k, p, NullToStr(v).left(kTextKeyLength)); break;
            case kSortKindCategory: {
                const int32_t element = NullToLong(v);
                auto it = r.linked.find(element);
                if (it == r.linked.end())
                    it = r.linked.insert(element, GetLinkedText(db, r.table, element, r.table).left(kTextKeyLength));
                work.SetText(k, p, *it);
                break;
            }
            case kSortKindUserValue: work.SetWhole(k, p, list.Value(nr)); break;
            case kSortKindUserBook: work.SetWhole(k, p, list.Book(nr)); break;
            case kSortKindUserLastLearn: work.SetNumber(k, p, float(LastLearnDay(list, nr))); break;
            case kSortKindUserAge: {
                const int32_t day = LastLearnDay(list, nr);
                work.SetNumber(k, p, day <= 0 ? kNeverLearnedAge : float(today - day));
                break;
            }
            case kSortKindRndFix: work.SetNumber(k, p, RndOf(uint64_t(int64_t(nr)))); break;
            case kSortKindRndVar: work.SetNumber(k, p, Rnd()); break;
            default: RaiseError(errInvalidProcCall);
        }
    }
}

// The number and the key columns of every row of Voc, in number order, read with one
// statement: a text key reads only the characters it compares.
struct VocKeyRows {
    std::vector<int32_t> nr;
    std::vector<DbValue> values;  // per row, one value per reader
    size_t width = 0;
};

VocKeyRows ReadKeyRows(DbDatabase& db, const std::vector<KeyReader>& readers) {
    QStringList columns = {DbQuoteName(gKeyField)};
    for (const KeyReader& r : readers) {
        if (r.column.isEmpty()) columns << QStringLiteral("NULL");
        else if (IsTextKind(r.kind) && r.glyph.Name.isEmpty())
            columns << QStringLiteral("substr(%1, 1, %2)").arg(DbQuoteName(r.column)).arg(kTextKeyLength);
        else columns << DbQuoteName(r.column);
    }
    VocKeyRows rows;
    rows.width = readers.size();
    DbRecordset rs = db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
            .arg(columns.join(QStringLiteral(", ")), DbQuoteName(kVocTable), DbQuoteName(gKeyField)));
    for (; !rs.Eof(); rs.MoveNext()) {
        rows.nr.push_back(NullToLong(rs.Value(0)));
        for (size_t k = 0; k < rows.width; ++k) rows.values.push_back(rs.Value(int(k) + 1));
    }
    rs.Close();
    return rows;
}

// Reads the values of the keys while the list is filled or cleaned. A value that
// cannot be read stops the reading (the sort will end) but not the filling.
class KeyReading {
public:
    KeyReading(SortWork& work, std::vector<KeyReader> readers, DbDatabase& db, VocList& list, bool readable)
        : work_(work),
          readers_(std::move(readers)),
          db_(db),
          list_(list),
          failed_(!readable),
          today_(int32_t(std::floor(TodayDayNumber()))) {}
    const std::vector<KeyReader>& Readers() const { return readers_; }
    // The values of the current row of a table recordset.
    void Row(const DbRecordset& rs, int32_t p, int32_t nr) {
        if (failed_) {
            Row(nullptr, p, nr);
            return;
        }
        try {
            std::vector<DbValue> values(readers_.size());
            for (size_t k = 0; k < readers_.size(); ++k)
                if (readers_[k].field >= 0) values[k] = rs.Value(readers_[k].field);
            Row(values.data(), p, nr);
        } catch (...) {
            // The sort is given up; the entries and their order stay as they were.
            failed_ = true;
        }
    }
    void Row(const DbValue* values, int32_t p, int32_t nr) {
        // The generator is seeded when the first entry is read, so that a sort
        // that ends before reading leaves it as it was.
        if (!seeded_) {
            Randomize();
            seeded_ = true;
        }
        if (failed_) return;
        if (p > work_.Count()) {
            failed_ = true;
            return;
        }
        try {
            ReadKeys(values, readers_, db_, list_, p, nr, today_, work_);
        } catch (...) {
            // The sort is given up; the entries and their order stay as they were.
            failed_ = true;
        }
    }
    bool Failed() const { return failed_; }

private:
    SortWork& work_;
    std::vector<KeyReader> readers_;
    DbDatabase& db_;
    VocList& list_;
    bool failed_;
    bool seeded_ = false;
    int32_t today_;
};

// Fills the list with the Nr of every row in number order. Rows with a number below 1
// (which no entry of the program has) are left out. The values of the keys are read
// on the way unless reading is null.
void FillAllEntries(OpenVocFile& file, Selection& sel, const VocKeyRows& rows, KeyReading* reading) {
    sel.count = 0;
    LoadMaxVocNr(file);
    GrowSortIndex(sel.list, std::max<int32_t>(file.MaxVocNr, int32_t(rows.nr.size())) + 10);
    for (size_t i = 0; i < rows.nr.size(); ++i) {
        const int32_t nr = rows.nr[i];
        if (nr < 1) continue;
        if (sel.count >= sel.list.Capacity())
            GrowSortIndex(sel.list, sel.list.Capacity() + sel.list.Capacity() / 2 + 10);
        sel.list[++sel.count] = nr;
        if (reading) reading->Row(rows.values.data() + i * rows.width, sel.count, nr);
    }
}

// True when no number of the list is followed by a smaller one.
bool ListAscending(const Selection& sel) {
    const int32_t n = std::min(sel.count, sel.list.Capacity());
    for (int32_t i = 1; i < n; ++i)
        if (sel.list[i + 1] < sel.list[i]) return false;
    return true;
}

// Drops the numbers that no entry has, keeping the order of the rest; the freed
// places become 0. The values of the keys are read on the way unless reading is
// null. A short list seeks its entries one by one; a long one reads all rows with
// one statement (rows) and finds its entries among them.
void CleanList(Selection& sel, DbRecordset& rs, const VocKeyRows* rows, KeyReading* reading) {
    const int32_t n = std::min(sel.count, sel.list.Capacity());
    // Row of each entry number, for the long list.
    QHash<int32_t, int32_t> rowOf;
    if (rows) {
        rowOf.reserve(qsizetype(rows->nr.size()));
        for (size_t i = 0; i < rows->nr.size(); ++i) rowOf.insert(rows->nr[i], int32_t(i));
    }
    int32_t kept = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t nr = sel.list[i];
        if (nr < 1) continue;
        if (rows) {
            const auto it = rowOf.constFind(nr);
            if (it == rowOf.cend()) continue;
            sel.list[++kept] = nr;
            if (reading) reading->Row(rows->values.data() + size_t(*it) * rows->width, kept, nr);
        } else {
            rs.Seek(QStringLiteral("="), DbValue(nr));
            if (rs.NoMatch()) continue;
            sel.list[++kept] = nr;
            if (reading) reading->Row(rs, kept, nr);
        }
    }
    for (int32_t i = kept + 1; i <= n; ++i) sel.list[i] = 0;
    sel.count = kept;
}

// Puts the numbers 1..sel.count in the order the network gives over the values.
void SortList(Selection& sel, const SortWork& work) {
    const int32_t n = sel.count;
    std::vector<int32_t> order(size_t(n) + 1);
    std::vector<int32_t> numbers(size_t(n) + 1);
    for (int32_t p = 1; p <= n; ++p) {
        order[size_t(p)] = p;
        numbers[size_t(p)] = sel.list[p];
    }
    SortNetwork(order, work);
    for (int32_t p = 1; p <= n; ++p) sel.list[p] = numbers[size_t(order[size_t(p)])];
}

// Stores each entry's position in the list in its column Sort, all or nothing: one
// prepared UPDATE per entry in the order of the numbers (so that the pages of the
// table are written in turn), leaving alone a row that holds its position already.
void WriteSortColumn(DbDatabase& db, const Selection& sel) {
    if (!db.FieldNames(kVocTable).contains(kSortColumn, Qt::CaseInsensitive))
        RaiseError(errDbItemNotFound, kSortColumn);
    std::vector<std::pair<int32_t, int32_t>> byNr;  // number, position
    byNr.reserve(size_t(std::max(sel.count, 0)));
    for (int32_t p = 1; p <= sel.count; ++p) byNr.emplace_back(sel.list[p], p);
    // A number listed twice keeps its last position, as writing in list order gives.
    std::stable_sort(byNr.begin(), byNr.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const QString sort = DbQuoteName(kSortColumn);
    DbCommand update = db.Prepare(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND NOT (typeof(%2) = 'integer' AND %2 = ?)")
            .arg(DbQuoteName(kVocTable), sort, DbQuoteName(gKeyField)));
    db.BeginTrans();
    try {
        for (const auto& [nr, p] : byNr) update.Run({DbValue(p), DbValue(nr), DbValue(p)});
        db.CommitTrans();
    } catch (...) {
        try {
            db.Rollback();
        } catch (...) {
            // The failure that ended the transaction is rethrown below.
        }
        throw;
    }
}

bool HasCategoryKey(const SortOrder& order) {
    for (int i = 1; i <= order.Count; ++i)
        if (order.Keys[size_t(i)].Kind == kSortKindCategory) return true;
    return false;
}

bool OnlyNrAscending(const SortOrder& order) {
    return order.Count == 1 && order.Keys[1].Name == gKeyField && !order.Keys[1].Desc;
}

// Reads the keys (and, for a sort of all entries, the list) inside one transaction,
// so that the file is locked once for the whole reading.
void ReadList(OpenVocFile& file, Selection& sel, DbRecordset& rs, bool allEntries, bool listOnly,
              KeyReading& reading) {
    KeyReading* const values = listOnly ? nullptr : &reading;
    // A short list is read by seeking its entries; a long one or all entries by one
    // pass over the table.
    const bool seek = !allEntries && int64_t(sel.count) * 16 < int64_t(file.MaxVocNr);
    if (seek) {
        CleanList(sel, rs, nullptr, values);
        return;
    }
    const VocKeyRows rows = ReadKeyRows(file.Db, listOnly ? std::vector<KeyReader>() : reading.Readers());
    if (allEntries) FillAllEntries(file, sel, rows, values);
    else CleanList(sel, rs, &rows, values);
}

// cleanList false: a sort that reads no key leaves the list as it is, numbers
// without an entry included, and reads nothing (the caller skips those numbers).
void RunSort(OpenVocFile& file, const SortOrder& order, Selection& sel, DbRecordset& rs, bool& rsOpen,
             bool allEntries, bool cleanList) {
    // Without keys, and for a list already in ascending order that is sorted by
    // Nr alone, the list only loses the numbers without an entry: no value is
    // read and the generator is not seeded. A list of all entries counts as not
    // sorted.
    const bool listOnly = order.Count == 0 || (!allEntries && OnlyNrAscending(order) && ListAscending(sel));
    if (listOnly && !cleanList && !allEntries) return;

    rs = file.Db.OpenTable(kVocTable);
    rsOpen = true;
    rs.SetIndex(gKeyField);

    SortWork work;
    std::vector<KeyReader> readers;
    const bool readable = PrepareKeys(file.Opts(), order, rs, work, readers);
    work.Resize(allEntries ? int32_t(std::min<int64_t>(rs.RecordCount(), INT32_MAX - 1))
                           : std::min(sel.count, sel.list.Capacity()));
    KeyReading reading(work, std::move(readers), file.Db, file.List, readable);
    LoadMaxVocNr(file);
    file.Db.BeginTrans();
    try {
        ReadList(file, sel, rs, allEntries, listOnly, reading);
    } catch (...) {
        try {
            file.Db.Rollback();
        } catch (...) {
            // The failure that ended the transaction is rethrown below.
        }
        throw;
    }
    file.Db.CommitTrans();
    CloseRecordset(rs, rsOpen);
    if (listOnly || sel.count == 0) return;
    // A key that cannot be read ends the sort; the list stays as it is.
    if (reading.Failed()) return;

    work.RankTexts();
    SortList(sel, work);
    if (allEntries) WriteSortColumn(file.Db, sel);
}

// SortVocs; cleanList as for RunSort. False when the file was found damaged.
bool SortOrClean(OpenVocFile& file, Selection& sel, const QString& sortStr, bool allEntries, bool cleanList) {
    if (!allEntries && sel.count <= 0) return true;
    const SortOrder order = StrToSort(sortStr, false, file);
    DbRecordset rs;
    bool rsOpen = false;
    int32_t damaged = 0;
    QString detail;
    try {
        RunSort(file, order, sel, rs, rsOpen, allEntries, cleanList);
    } catch (const RunTimeError& e) {
        // Nothing is lost: the file is only read, and a failed write of column Sort is
        // rolled back whole. A damaged file is told, once the reading has ended.
        if (e.number() == errDbCorrupt) {
            damaged = e.number();
            detail = e.detail();
        }
    } catch (...) {
        // Nothing is lost: the file is only read, and a failed write of column Sort is rolled back whole.
    }
    CloseRecordset(rs, rsOpen);
    if (HasCategoryKey(order)) CloseLinkedTexts();
    if (damaged == 0) return true;
    ReportError(1, damaged, QStringLiteral("modSort.SortVocs"), detail);
    return false;
}

}  // namespace

void GrowSortIndex(SelList& list, int32_t n) { list.Grow(n); }

bool SortVocs(OpenVocFile& file, Selection& sel, const QString& sortStr, bool allEntries) {
    return SortOrClean(file, sel, sortStr, allEntries, true);
}

void SortSelection(OpenVocFile& file, Selection& sel, bool allEntries, const QString& sortStr, bool cleanList) {
    MouseBusyScope busy;
    try {
        LoadMaxVocNr(file);
        GrowSortIndex(sel.list, file.MaxVocNr + 1);
        sel.count = 0;
        for (int32_t nr = 1; nr <= file.MaxVocNr; ++nr)
            if (allEntries || file.List.Sel(nr) == 1) sel.list[++sel.count] = nr;
    } catch (const RunTimeError& e) {
        // A list that cannot be made is not handed on cut short.
        sel.count = 0;
        ReportError(1, e.number(), QStringLiteral("modSort.SortSelection"), e.detail());
        return;
    }
    SortOrClean(file, sel, sortStr, false, cleanList);
}
