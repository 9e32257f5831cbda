// The export steps 2 to 8 into one target: twins, categories, entries.
#include "files/ExportEngine.h"

#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "files/ExportEntryWriter.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "vocdb/CatList.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocCount.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <memory>

namespace {

// A category table with more rows than this is not transferred: its numbers come
// from the file and size the row table.
constexpr int32_t kMaxCatRows = 10'000'000;

const QString kMin = QStringLiteral("Min");
const QString kMax = QStringLiteral("Max");
const QString kAlias = QStringLiteral("Alias");

// The columns a category table of the kind must have besides Nr.
QStringList CatColumns(const QString& name, int16_t kind) {
    if (kind == kKindNumber || kind == kKindRange) return {name, kMin, kMax};
    if (kind == kKindKeyword) return {name, kAlias};
    return {name};
}

bool HasColumns(DbDatabase& db, const QString& table, const QStringList& columns) {
    const QStringList have = db.FieldNames(table);
    if (!have.contains(gKeyField)) return false;
    for (const QString& c : columns)
        if (!have.contains(c)) return false;
    return true;
}

QString SelectCatRows(const QString& name, int16_t kind) {
    QStringList cols{DbQuoteName(gKeyField)};
    for (const QString& c : CatColumns(name, kind)) cols << DbQuoteName(c);
    return "SELECT " + cols.join(", ") + " FROM " + DbQuoteName(name) + " ORDER BY " + DbQuoteName(gKeyField);
}

// The number text of a Single, as the key compares it.
QString NumberText(const DbValue& v) {
    const float f = NullToSng(v);
    return (f >= 0 ? QStringLiteral(" ") : QString()) + QString::number(double(f), 'g', 7);
}

}  // namespace

// One entry of the source. Its two language texts, when stored as texts, are kept
// as stored (UTF-8): they are compared and copied as they are, never turned into
// QString and back; their places in the values are then Null.
struct ExportSourceRow {
    int32_t nr = 0;
    DbValue* values = nullptr;  // one per column of ExportSourceRows::names
    std::array<QByteArrayView, 2> text;
    std::array<bool, 2> stored{false, false};
};

// The source's rows of Voc in ascending entry number, with the columns the export
// reads, and the places of the columns the export copies. The values and the
// stored texts of the rows lie in blocks of many rows, so that reading thousands of
// entries asks for memory a few times instead of for every value, and nothing read
// is moved again.
struct ExportSourceRows {
    std::vector<QString> names;
    QString select;  // the query of the rows in number order
    int key = -1;    // the column of the entry number
    std::vector<ExportSourceRow> rows;
    // No rows are kept: each step reads them again while it walks the selection
    // list (WalkSelection), which is then in the order of the numbers.
    bool walked = false;
    int lang[2] = {-1, -1}, filter = -1, edited = -1, sort = -1;
    std::vector<int> catColumn;  // by category row of Cats: its link or value column
    int Column(const QString& name) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return int(i);
        return -1;
    }
    const ExportSourceRow* Find(int32_t nr) const {
        auto it = std::lower_bound(rows.begin(), rows.end(), nr,
                                   [](const ExportSourceRow& r, int32_t n) { return r.nr < n; });
        return it == rows.end() || it->nr != nr ? nullptr : &*it;
    }
    // The value of the row in column; Null for no column (-1).
    const DbValue& At(const ExportSourceRow& row, int column) const {
        static const DbValue null;
        return column < 0 ? null : row.values[column];
    }
    // Language text c (0 or 1) of the row as a value.
    DbValue Lang(const ExportSourceRow& row, int c) const {
        if (row.stored[size_t(c)]) return DbValue(QString::fromUtf8(row.text[size_t(c)]));
        return At(row, lang[c]);
    }
    // Reads the row of the query (number nr) into row, whose values have room for
    // every column; keep copies the stored texts, else they stay in the statement
    // and are valid until the next row is read.
    void Fill(const DbRowView& view, const DbValue& nr, ExportSourceRow& row, bool keep) {
        row.nr = int32_t(nr.asDouble());
        QByteArrayView text;
        for (size_t i = 0; i < names.size(); ++i) {
            const int c = int(i) == lang[0] ? 0 : int(i) == lang[1] ? 1 : -1;
            DbValue& value = row.values[i];
            if (c >= 0) row.stored[size_t(c)] = false;
            if (c >= 0 && view.TextUtf8View(int(i), text)) {
                row.text[size_t(c)] = keep ? Keep(text) : text;
                row.stored[size_t(c)] = true;
                value = DbValue();
            } else {
                value = int(i) == key ? nr : view.Value(int(i));
            }
        }
    }
    // Room for n values that stays where it is for as long as the rows live.
    DbValue* NewValues(size_t n) {
        constexpr size_t kBlock = 2048;
        if (valueBlocks.empty() || valueBlocks.back().capacity() - valueBlocks.back().size() < n) {
            valueBlocks.emplace_back();
            valueBlocks.back().reserve(std::max(kBlock, n));
        }
        std::vector<DbValue>& block = valueBlocks.back();
        block.resize(block.size() + n);  // within the capacity: the block's values never move
        return block.data() + block.size() - n;
    }
    // Keeps a copy of the bytes for as long as the rows live.
    QByteArrayView Keep(QByteArrayView bytes) {
        constexpr qsizetype kBlock = 1 << 20;
        if (bytes.isEmpty()) return QByteArrayView("", 0);
        if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < bytes.size()) {
            blocks.emplace_back();
            blocks.back().reserve(std::max(kBlock, bytes.size()));
        }
        QByteArray& block = blocks.back();
        const qsizetype at = block.size();
        block.append(bytes);  // within the capacity: the block's bytes never move
        return QByteArrayView(block.constData() + at, bytes.size());
    }

private:
    std::deque<QByteArray> blocks;
    std::deque<std::vector<DbValue>> valueBlocks;
};

namespace {

// What twin search compares of a language value: equal values give equal bytes,
// unequal values unequal bytes; empty for Null.
void TwinPart(const DbValue& v, QByteArray& out) {
    out.clear();
    if (v.isText()) out = 'T' + v.asText().toUtf8();
    else if (v.isInteger()) out = 'I' + QByteArray::number(qlonglong(v.asInteger()));
    else if (v.isDouble()) out = 'D' + QByteArray::number(v.asDouble(), 'g', 17);
    else if (v.isBlob()) out = 'B' + v.asBlob();
}

// The twin search's key of two language values: both parts, the first one's length
// in front; empty when either is Null (a Null equals nothing).
QByteArray TwinPair(const QByteArray& a, const QByteArray& b) {
    if (a.isEmpty() || b.isEmpty()) return QByteArray();
    QByteArray key = QByteArray::number(a.size()) + ':';
    key.reserve(key.size() + a.size() + b.size());
    return key + a + b;
}

// The twin part of column i of a row read with ScanRows: a stored text as it is.
void TwinPart(const DbRowView& row, int i, QByteArray& out) {
    QByteArrayView text;
    if (row.TextUtf8View(i, text)) {
        out.clear();
        out.append('T').append(text);
    } else {
        TwinPart(row.Value(i), out);
    }
}

}  // namespace

int32_t TwinKey(const DbValue& text1, const DbValue& text2) {
    if (text1.isNull() || text2.isNull()) return 0;
    const QString t1 = NullToStr(text1), t2 = NullToStr(text2);
    const int32_t l1 = int32_t(t1.size()) & 127, l2 = int32_t(t2.size()) & 127;
    const int32_t a1 = t1.isEmpty() ? 0 : (Asc(t1[0]) & 255), a2 = t2.isEmpty() ? 0 : (Asc(t2[0]) & 255);
    return ((l1 * 128 + l2) * 128 + a1) * 256 + a2;
}

QString CategoryRowKey(int16_t kind, const DbValue& text, const DbValue& second, const DbValue& third) {
    const QChar nul(0);
    const QString t = NullToStr(text);
    if (kind == kKindNumber) return t + nul + NumberText(second) + nul + NumberText(third);
    if (kind == kKindRange) return t + nul + NullToStr(second) + nul + NullToStr(third);
    if (kind == kKindKeyword) return t + nul + NullToStr(second);
    return t;
}

void BuildExportCatList(DbDatabase& source, CatList& cats) {
    cats.Count = 0;
    for (const QString& field : source.FieldNames(kVocTable)) {
        const int16_t kind = GetFieldType(source, field);
        if (kind < kKindLink || kind > kKindKeyword) continue;
        const QString name = kind == kKindLink ? StripLinkSuffix(field) : field;
        // A name from the file that no table may carry takes no part.
        if (!DbIsValidName(name) || DbIsReservedTableName(name)) continue;
        cats.Grow(cats.Count + 1);
        CatListEntry& e = cats.Rows[size_t(++cats.Count)];
        e = CatListEntry{};
        e.Name = name;
        e.Kind = kind;
    }
}

std::vector<QString> LanguageColumns(DbDatabase& db) {
    std::vector<QString> cols;
    for (const QString& field : db.FieldNames(kVocTable))
        if (GetFieldType(db, field) == kKindLang) cols.push_back(field);
    return cols;
}

void ExportEngine::SaveSourceList() {
    VocList& list = target_.List;
    SavedList.assign(size_t(list.Size()) + 1, VocListEntry{});
    for (int32_t n = 1; n <= list.Size(); ++n) SavedList[size_t(n)] = list.Entry(n);
}

namespace {

// True when the absolute values of the selection list never fall: the entries are
// then written in the order of the source's rows.
bool SelectionAscending(const Selection& sel) {
    for (int32_t j = 1; j < sel.count; ++j)
        if (std::abs(sel.list[j + 1]) < std::abs(sel.list[j])) return false;
    return true;
}

}  // namespace

void ExportEngine::ReadSourceRows(DbDatabase& source, ExportSourceRows& s) const {
    source.ScanRows(s.select, {}, [&](const DbRowView& view) {
        const DbValue nr = view.Value(s.key);
        if (!nr.isNumber()) return;
        // A number given twice (an odd file without its key) keeps its last row.
        const bool again = !s.rows.empty() && s.rows.back().nr == int32_t(nr.asDouble());
        ExportSourceRow row;
        row.values = again ? s.rows.back().values : s.NewValues(s.names.size());
        s.Fill(view, nr, row, true);
        if (again) s.rows.back() = row;
        else s.rows.push_back(row);
    });
    // Numbers stored as fractions may come out of order once cut to whole numbers.
    auto byNr = [](const ExportSourceRow& a, const ExportSourceRow& b) { return a.nr < b.nr; };
    if (!std::is_sorted(s.rows.begin(), s.rows.end(), byNr)) std::stable_sort(s.rows.begin(), s.rows.end(), byNr);
}

void ExportEngine::WalkSelection(DbDatabase& source,
                                 const std::function<void(int32_t j, const ExportSourceRow& row)>& visit) {
    ExportSourceRows& s = *source_;
    std::vector<DbValue> values(s.names.size());
    ExportSourceRow row;
    row.values = values.data();
    int32_t j = 1, kept = 0;
    source.ScanRows(s.select, {}, [&](const DbRowView& view) {
        const DbValue nr = view.Value(s.key);
        if (!nr.isNumber()) return;
        const int32_t n = int32_t(nr.asDouble());
        // Numbers of the list that the file has no entry of are passed by and left out.
        while (j <= sel_.count && std::abs(sel_.list[j]) < n) ++j;
        if (j > sel_.count || std::abs(sel_.list[j]) != n) return;
        sel_.list[++kept] = sel_.list[j++];
        s.Fill(view, nr, row, false);
        visit(kept, row);
    });
    for (int32_t i = kept + 1; i <= sel_.count; ++i) sel_.list[i] = 0;
    sel_.count = kept;
}

const ExportSourceRows& ExportEngine::Source(DbDatabase& source) {
    if (!source_) {
        auto s = std::make_shared<ExportSourceRows>();
        // Only the columns an export reads: the key, the languages, Filter, Edited,
        // Sort and the columns of the additional categories.
        QStringList wanted{gKeyField,
                           SourceCols[0],
                           SourceCols[1],
                           QStringLiteral("Filter"),
                           QStringLiteral("Edited"),
                           QStringLiteral("Sort")};
        for (int32_t k = 1; k <= Cats.Count; ++k) {
            const CatListEntry& cat = Cats.Rows[size_t(k)];
            wanted << (cat.Kind == kKindLink ? GetLinkFieldName(cat.Name) : cat.Name);
        }
        QStringList quoted;
        for (const QString& f : source.FieldNames(kVocTable)) {
            if (!wanted.contains(f)) continue;
            s->names.push_back(f);
            quoted << DbQuoteName(f);
        }
        s->key = s->Column(gKeyField);
        if (s->key < 0) throw RunTimeError(errDbItemNotFound);
        for (int c = 0; c < 2; ++c)
            s->lang[c] = SourceCols[size_t(c)].isEmpty() ? -1 : s->Column(SourceCols[size_t(c)]);
        s->select =
            "SELECT " + quoted.join(", ") + " FROM " + DbQuoteName(kVocTable) + " ORDER BY " + DbQuoteName(gKeyField);
        // A list in the order of the numbers of a file whose key is a counter (one
        // row for each whole number) is walked beside the rows, read in the same
        // order, at each step: no row is kept, and the texts go from the file into
        // the target as they are read. Otherwise all rows are read once and kept.
        const DbTableDef def = source.TableDef(kVocTable);
        const int keyField = def.FieldIndex(gKeyField);
        s->walked = keyField >= 0 && def.fields[size_t(keyField)].autoIncrement && SelectionAscending(sel_);
        if (!s->walked) ReadSourceRows(source, *s);
        source_ = s;
        if (!s->walked) DropMissing(*s);
    }
    // Column places follow the names of this target's run.
    ExportSourceRows& s = *source_;
    for (int c = 0; c < 2; ++c) s.lang[c] = s.Column(SourceCols[size_t(c)]);
    s.filter = s.Column(QStringLiteral("Filter"));
    s.edited = s.Column(QStringLiteral("Edited"));
    s.sort = s.Column(QStringLiteral("Sort"));
    s.catColumn.assign(size_t(Cats.Count) + 1, -1);
    for (int32_t k = 1; k <= Cats.Count; ++k) {
        const CatListEntry& cat = Cats.Rows[size_t(k)];
        s.catColumn[size_t(k)] = s.Column(cat.Kind == kKindLink ? GetLinkFieldName(cat.Name) : cat.Name);
    }
    return s;
}

void ExportEngine::DropMissing(const ExportSourceRows& src) {
    int32_t kept = 0;
    for (int32_t j = 1; j <= sel_.count; ++j)
        if (src.Find(std::abs(sel_.list[j])))
            sel_.list[++kept] = sel_.list[j];
    for (int32_t j = kept + 1; j <= sel_.count; ++j) sel_.list[j] = 0;
    sel_.count = kept;
}

void ExportEngine::Status(const QString& targetName, const QString& text) {
    if (OnStatus) OnStatus("'" + StripSuffix(targetName, kVocExt) + "': " + text);
}

void ExportEngine::Progress(int64_t unit, int64_t units) {
    if (OnProgress && units > 0) OnProgress(float(double(unit) / double(units) * 100.0));
}

void ExportEngine::FindTwins(const QString& targetName, DbDatabase& source) {
    for (int32_t j = 1; j <= sel_.count; ++j)
        sel_.list[j] = std::abs(sel_.list[j]);
    if (!Choices.NoDoubleVoc || sel_.count == 0) return;
    Status(targetName, LocText(QStringLiteral("2. Doppelte Vokabeln ermitteln")));
    // The target's pairs of language values, each compared as a whole: equal texts
    // give equal keys and a Null equals nothing, so a hit is a twin. Stored texts are
    // compared as stored, without turning them into QString.
    QSet<QByteArray> pairs;
    QByteArray a, b;
    target_.Db.ScanRows(
        "SELECT " + DbQuoteName(TargetCols[0]) + ", " + DbQuoteName(TargetCols[1]) + " FROM " + DbQuoteName(kVocTable),
        {}, [&](const DbRowView& row) {
            TwinPart(row, 0, a);
            TwinPart(row, 1, b);
            const QByteArray key = TwinPair(a, b);
            if (!key.isEmpty()) pairs.insert(key);
        });
    const ExportSourceRows& src = Source(source);
    Progress(0, 1);
    // A target without entries has no twins.
    if (pairs.isEmpty()) {
        Progress(1, 1);
        return;
    }
    auto isTwin = [&]() {
        const QByteArray key = TwinPair(a, b);
        return !key.isEmpty() && pairs.contains(key);
    };
    auto mark = [&](int32_t j, const ExportSourceRow& row) {
        for (int c = 0; c < 2; ++c) {
            QByteArray& part = c == 0 ? a : b;
            if (row.stored[size_t(c)]) {
                part.clear();
                part.append('T').append(row.text[size_t(c)]);
            } else {
                TwinPart(src.At(row, src.lang[c]), part);
            }
        }
        if (isTwin()) sel_.list[j] = -sel_.list[j];
        Progress(j, sel_.count);
    };
    if (src.walked) {
        WalkSelection(source, [&](int32_t j, const ExportSourceRow& row) {
            if (!Cancel) mark(j, row);
        });
        return;
    }
    for (int32_t j = 1; j <= sel_.count; ++j) {
        if (const ExportSourceRow* row = src.Find(sel_.list[j])) mark(j, *row);
        if (Cancel) return;
    }
}

void ExportEngine::CreateTargetCategories(const QString& targetName, bool& chapterDone) {
    for (int32_t i = 1; i <= Cats.Count; ++i) {
        CatListEntry& cat = Cats.Rows[size_t(i)];
        const QString field = cat.Kind == kKindLink ? GetLinkFieldName(cat.Name) : cat.Name;
        if (TableExists(cat.Name, target_.Db)) {
            // A table of that name with another kind, without its column or without
            // the columns of its kind takes no part for this target.
            cat.TakePart = VocFieldExists(field, target_.Db) && GetFieldType(target_.Db, field) == cat.Kind &&
                           HasColumns(target_.Db, cat.Name, CatColumns(cat.Name, cat.Kind));
            continue;
        }
        if (VocFieldExists(field, target_.Db)) {
            cat.TakePart = false;  // the column is there without its table
            continue;
        }
        Status(targetName, FormatMsg(LocText(QStringLiteral("3. Zusatzkategorien erstellen: '~1'")), {cat.Name}));
        int16_t chapterUse = 1;
        if ((cat.Name == LocText(QStringLiteral("Kapitel")) || cat.Name == LocText(QStringLiteral("Lektion"))) &&
            !chapterDone) {
            chapterUse = 2;
            chapterDone = true;
        }
        NewTable(target_, cat.Name, cat.Kind, chapterUse, 2, false);
        cat.TakePart = TableExists(cat.Name, target_.Db) && VocFieldExists(field, target_.Db);
        if (!cat.TakePart) throw RunTimeError(errDbItemNotFound);  // NewTable has told the user
        Progress(i, Cats.Count);
    }
}

void ExportEngine::ReadCategoryRows(DbDatabase& source) {
    catTotal_ = 0;
    for (int32_t i = 1; i <= Cats.Count; ++i) {
        CatListEntry& cat = Cats.Rows[size_t(i)];
        if (!cat.TakePart) continue;
        cat.Offset = catTotal_;
        cat.Count = 0;
        if (!source.TableExists(cat.Name) || !HasColumns(source, cat.Name, CatColumns(cat.Name, cat.Kind))) {
            cat.TakePart = false;
            continue;
        }
        int32_t highest = 0;
        source.ReadRows("SELECT MAX(" + DbQuoteName(gKeyField) + ") FROM " + DbQuoteName(cat.Name), {},
                        [&](const std::vector<DbValue>& row) { highest = std::max(0, NullToLong(row[0])); });
        if (highest > kMaxCatRows || int64_t(catTotal_) + highest > kMaxCatRows) {
            cat.TakePart = false;
            continue;
        }
        cat.Count = highest;
        catTotal_ += highest;
        if (catRows_.size() < size_t(catTotal_) + 1) catRows_.resize(size_t(catTotal_) + 1);
        for (int32_t r = cat.Offset + 1; r <= catTotal_; ++r) catRows_[size_t(r)] = ExportCatEntry{};
        const bool mark = cat.Kind != kKindLink || Choices.CatChoice != 1;
        source.ReadRows(SelectCatRows(cat.Name, cat.Kind), {}, [&](const std::vector<DbValue>& row) {
            const int32_t nr = NullToLong(row[0]);
            if (nr < 1 || nr > cat.Count) return;
            ExportCatEntry& e = catRows_[size_t(cat.Offset + nr)];
            for (size_t c = 1; c < row.size() && c <= 3; ++c) e.Values[c - 1] = row[c];
            e.Key = CategoryRowKey(cat.Kind, e.Values[0], e.Values[1], e.Values[2]);
            e.Mark = mark;
            e.Present = true;
        });
        Progress(i, Cats.Count);
    }
}

void ExportEngine::FilterUsedRows(DbDatabase& source) {
    const ExportSourceRows& src = Source(source);
    auto mark = [&](int32_t j, const ExportSourceRow& row) {
        if (sel_.list[j] > 0) {
            for (int32_t k = 1; k <= Cats.Count; ++k) {
                const CatListEntry& cat = Cats.Rows[size_t(k)];
                if (!cat.TakePart || cat.Kind != kKindLink) continue;
                const int32_t n = NullToLong(src.At(row, src.catColumn[size_t(k)]));
                if (n > 0 && n <= cat.Count) catRows_[size_t(cat.Offset + n)].Mark = true;
            }
        }
        Progress(j, sel_.count);
    };
    if (src.walked) {
        WalkSelection(source, mark);
        return;
    }
    for (int32_t j = 1; j <= sel_.count; ++j) {
        if (const ExportSourceRow* row =
                sel_.list[j] > 0 ? src.Find(sel_.list[j]) : nullptr)
            mark(j, *row);
        else Progress(j, sel_.count);
    }
}

void ExportEngine::MatchTargetRows() {
    for (int32_t j = 1; j <= Cats.Count; ++j) {
        const CatListEntry& cat = Cats.Rows[size_t(j)];
        if (!cat.TakePart || cat.Count == 0) continue;
        // The free source rows of each key in number order: a target row takes the
        // first of them, so equal rows pair one to one.
        QHash<QString, std::deque<int32_t>> free;
        for (int32_t r = cat.Offset + 1; r <= cat.Offset + cat.Count; ++r)
            if (catRows_[size_t(r)].Present) free[catRows_[size_t(r)].Key].push_back(r);
        target_.Db.ReadRows(SelectCatRows(cat.Name, cat.Kind), {}, [&](const std::vector<DbValue>& row) {
            const QString key =
                CategoryRowKey(cat.Kind, row.size() > 1 ? row[1] : DbValue(), row.size() > 2 ? row[2] : DbValue(),
                               row.size() > 3 ? row[3] : DbValue());
            auto it = free.find(key);
            if (it == free.end() || it->empty()) return;
            catRows_[size_t(it->front())].TargetNr = NullToLong(row[0]);
            it->pop_front();
        });
        Progress(j, Cats.Count);
    }
}

void ExportEngine::AppendCategoryRows() {
    for (int32_t j = 1; j <= Cats.Count; ++j) {
        const CatListEntry& cat = Cats.Rows[size_t(j)];
        if (!cat.TakePart || cat.Count == 0) continue;
        DbRecordset table = target_.Db.OpenTable(cat.Name);
        for (int32_t r = cat.Offset + 1; r <= cat.Offset + cat.Count; ++r) {
            Progress(r, catTotal_);
            ExportCatEntry& e = catRows_[size_t(r)];
            if (!e.Mark || e.TargetNr != 0) continue;
            table.AddNew();
            const QString text = NullToStr(e.Values[0]);
            if (!text.isEmpty()) table.SetValue(cat.Name, text);
            if (cat.Kind == kKindNumber) {
                table.SetValue(kMin, double(NullToSng(e.Values[1])));
                table.SetValue(kMax, double(NullToSng(e.Values[2])));
            } else if (cat.Kind == kKindRange) {
                table.SetValue(kMin, NullToStr(e.Values[1]));
                table.SetValue(kMax, NullToStr(e.Values[2]));
            } else if (cat.Kind == kKindKeyword) {
                const QString alias = NullToStr(e.Values[1]);
                table.SetValue(kAlias, alias.isEmpty() ? QStringLiteral("???") : alias);
            }
            e.TargetNr = NullToLong(table.Value(gKeyField));
            table.Update();
        }
        table.Close();
    }
}

void ExportEngine::CopyEntry(DbRecordset& target, const ExportSourceRow& entry, int32_t sourceNr) {
    const ExportSourceRows& src = *source_;
    target.AddNew();
    const int32_t nr = NullToLong(target.Value(gKeyField));
    for (int c = 0; c < 2; ++c) {
        const DbValue v = src.Lang(entry, c);
        if (!v.isNull()) target.SetValue(TargetCols[size_t(c)], v);
    }
    if (const DbValue& v = src.At(entry, src.filter); !v.isNull()) target.SetValue(QStringLiteral("Filter"), v);
    if (const DbValue& v = src.At(entry, src.edited); !v.isNull()) target.SetValue(QStringLiteral("Edited"), v);
    // Exported entries follow the target's own in its manual order.
    if (!src.At(entry, src.sort).isNull()) target.SetValue(QStringLiteral("Sort"), nr);
    for (int32_t k = 1; k <= Cats.Count; ++k) {
        const CatListEntry& cat = Cats.Rows[size_t(k)];
        if (!cat.TakePart) continue;
        const DbValue& v = src.At(entry, src.catColumn[size_t(k)]);
        if (cat.Kind == kKindLink) {
            const int32_t n = NullToLong(v);
            if (n > 0 && n <= cat.Count)
                target.SetValue(GetLinkFieldName(cat.Name), catRows_[size_t(cat.Offset + n)].TargetNr);
        } else if (!v.isNull()) {
            target.SetValue(cat.Name, v);
        }
    }
    KeepResults(nr, sourceNr);
    target.Update();
    ++written_;
}

void ExportEngine::CopyEntries(DbDatabase& source) {
    Source(source);
    // The columns an entry may fill, each name once: the two languages, Filter,
    // Edited, Sort, then the category columns by category row.
    std::vector<QString> columns;
    auto place = [&](const QString& name) {
        for (size_t i = 0; i < columns.size(); ++i)
            if (DbSameName(columns[i], name)) return int(i);
        columns.push_back(name);
        return int(columns.size()) - 1;
    };
    const int lang[2] = {place(TargetCols[0]), place(TargetCols[1])};
    const int filter = place(QStringLiteral("Filter")), edited = place(QStringLiteral("Edited")),
              sort = place(QStringLiteral("Sort"));
    std::vector<int> cat(size_t(Cats.Count) + 1, -1);
    for (int32_t k = 1; k <= Cats.Count; ++k) {
        const CatListEntry& c = Cats.Rows[size_t(k)];
        if (c.TakePart) cat[size_t(k)] = place(c.Kind == kKindLink ? GetLinkFieldName(c.Name) : c.Name);
    }
    ExportEntryWriter writer(target_.Db, kVocTable, gKeyField, columns);
    ExportSourceRows& src = *source_;
    if (!writer.Usable()) {
        // Entry by entry through a recordset, with all rows read.
        if (src.walked) {
            ReadSourceRows(source, src);
            src.walked = false;
        }
        CopyEntriesByRecordset(src);
        return;
    }
    if (sel_.count > 0) Progress(0, 1);
    std::array<QByteArray, 2> text;  // the stored texts of the entry, until it is written
    auto write = [&](const ExportSourceRow& entry, int32_t sourceNr) {
        const int32_t nr = writer.NextNr();
        writer.Begin();
        for (int c = 0; c < 2; ++c) {
            if (entry.stored[size_t(c)]) {
                const QByteArrayView t = entry.text[size_t(c)];
                text[size_t(c)] = QByteArray::fromRawData(t.data(), t.size());
                if (writer.SetUtf8(lang[c], text[size_t(c)])) continue;
                writer.Set(lang[c], DbValue(QString::fromUtf8(t)));
            } else if (const DbValue& v = src.At(entry, src.lang[c]); !v.isNull()) {
                writer.Set(lang[c], v);
            }
        }
        if (const DbValue& v = src.At(entry, src.filter); !v.isNull()) writer.Set(filter, v);
        if (const DbValue& v = src.At(entry, src.edited); !v.isNull()) writer.Set(edited, v);
        // Exported entries follow the target's own in its manual order.
        if (!src.At(entry, src.sort).isNull()) writer.Set(sort, nr);
        for (int32_t k = 1; k <= Cats.Count; ++k) {
            const CatListEntry& c = Cats.Rows[size_t(k)];
            if (!c.TakePart) continue;
            const DbValue& v = src.At(entry, src.catColumn[size_t(k)]);
            if (c.Kind == kKindLink) {
                const int32_t n = NullToLong(v);
                if (n > 0 && n <= c.Count) writer.Set(cat[size_t(k)], catRows_[size_t(c.Offset + n)].TargetNr);
            } else if (!v.isNull()) {
                writer.Set(cat[size_t(k)], v);
            }
        }
        KeepResults(nr, sourceNr);
        writer.Write();
        ++written_;
    };
    if (src.walked) {
        WalkSelection(source, [&](int32_t j, const ExportSourceRow& row) {
            if (sel_.list[j] > 0) write(row, sel_.list[j]);
            Progress(j, sel_.count);
        });
        return;
    }
    for (int32_t i = 1; i <= sel_.count; ++i) {
        const int32_t sourceNr = sel_.list[i];
        if (const ExportSourceRow* entry = sourceNr > 0 ? src.Find(sourceNr) : nullptr) write(*entry, sourceNr);
        Progress(i, sel_.count);
    }
}

void ExportEngine::CopyEntriesByRecordset(const ExportSourceRows& src) {
    DbRecordset target = target_.Db.OpenTable(kVocTable);
    if (sel_.count > 0) Progress(0, 1);
    for (int32_t i = 1; i <= sel_.count; ++i) {
        if (sel_.list[i] > 0)
            if (const auto* row = src.Find(sel_.list[i]))
                CopyEntry(target, *row, sel_.list[i]);
        Progress(i, sel_.count);
    }
    target.Close();
}

void ExportEngine::KeepResults(int32_t nr, int32_t sourceNr) {
    if (Choices.WithResults && nr > 0 && sourceNr > 0 && size_t(sourceNr) < SavedList.size()) {
        const VocListEntry& e = SavedList[size_t(sourceNr)];
        target_.List.SetItem(nr, e.Selected, e.Value, e.RateCount, e.Rating, e.LastLearn, e.SysPos, e.Bookmark);
    }
}

void ExportEngine::ExportCategoriesAndEntries(const QString& targetName, DbDatabase& source) {
    written_ = 0;
    Status(targetName, LocText(QStringLiteral("4. Zusatzkategorien einlesen")));
    Progress(0, 1);
    // The target's entries are counted before the copy and the written ones added:
    // counting afterwards would walk all of them again.
    CountVocs(target_);
    const int32_t before = target_.Count;
    auto finish = [&] {
        LoadMaxVocNr(target_);
        target_.Count = before + written_;
        target_.Opts().SetLong(Opt_EntryCount, target_.Count);
        SaveProp(target_);
    };
    if (Cancel) return finish();
    catTotal_ = 0;
    if (Cats.Count > 0) {
        ReadCategoryRows(source);
        if (Cancel) return finish();
        if (Choices.CatChoice == 1) {
            Status(targetName, LocText(QStringLiteral("5. Zusatzkategorien filtern")));
            FilterUsedRows(source);
            if (Cancel) return finish();
        }
        if (Choices.NoDoubleCat) {
            Status(targetName, LocText(QStringLiteral("6. Zusatzkategorien abgleichen")));
            MatchTargetRows();
            if (Cancel) return finish();
        }
        Status(targetName, LocText(QStringLiteral("7. Zusatzkategorien übertragen")));
        AppendCategoryRows();
    }
    if (Choices.WithResults) {
        // Room for the new entries' records; a number of the list without an entry
        // (left out while the source is read) only leaves some room unused.
        LoadMaxVocNr(target_);
        int32_t more = 0;
        for (int32_t i = 1; i <= sel_.count; ++i) more += sel_.list[i] > 0 ? 1 : 0;
        target_.List.Reserve(target_.List.Size() + more);
    }
    if (Cancel) return finish();
    Status(targetName, LocText(QStringLiteral("8. Vokabeln übertragen")));
    CopyEntries(source);
    finish();
}
