// EvalCriteria: one walk over table Voc in key order that reads only the columns
// the criteria test, the personal values from the personal list and the category
// texts through GetLinkedText; the new selection is written only after the walk.
#include "selection/CritEval.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/MarkupUtils.h"
#include "core/text/PatternMatch.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbCollation.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "platform/fonts/ScriptRanges.h"
#include "platform/fonts/ShownKeys.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/AnswerCanon.h"
#include "vocdb/FieldNames.h"
#include "vocdb/KeyText.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <new>
#include <vector>

namespace {

const QString kProcName = QStringLiteral("frmFilter.EvalCriteria");

// Where the value of a criterion comes from.
enum class Source { Book, Value, LastLearn, Column, Category };

struct Reader {
    Source source = Source::Column;
    int column = -1;  // position in the walk's query (Column: the field; Category: the link field)
    QHash<int32_t, QString>* texts = nullptr;  // Category: the texts read so far by row number
    // Column texts: whether the pattern is matched with the tags, and the characters
    // the pattern begins with before its first wildcard (a quick refusal).
    bool withTags = false;
    QString prefix;
    // A language side (1, 2) written in a legacy glyph font: its texts are tested by the
    // Unicode they show, against the bounds as the learner wrote them, both in
    // canonical decomposition (a letter, then its points or accents, each a
    // character of its own, in one order however they were typed).
    int16_t side = 0;  // 0: any other row
    QString text1, text2;
    // A test on the key that the walk's query makes (KeyBounds): every row the walk
    // reads passes it, so it is not made again for each entry.
    bool inQuery = false;
};

// The criteria of a table, prepared for the walk: the columns of Voc to read and
// how each criterion gets its value.
struct WalkPlan {
    const StyleTable* styles = nullptr;  // the styles the texts name
    const OptTable* fileOpts = nullptr;  // the file's options: its sides' main styles
    const CritTable* table = nullptr;  // the criteria walked
    VocList* list = nullptr;           // the personal list the personal values come from
    DbDatabase* db = nullptr;          // the file's database the category texts come from
    QStringList columns;          // after "Nr"
    std::vector<Reader> readers;  // one per criterion, index 1..Count (0 unused)
    // Per category table, the texts of its rows read so far (few rows, many entries).
    QHash<QString, QHash<int32_t, QString>> categoryTexts;
};

// The language side (1 or 2) a row tests when that side's main style is in a
// legacy glyph font, else 0: its codes stand for Hebrew or Greek letters and marks,
// which no Latin rule of case, order or wildcards may touch.
int16_t GlyphSideOf(const StyleTable& styles, const OptTable& fileOpts, const CritRow& c) {
    if (c.RowKind != kCritLang || c.ValueType != kCritText) return 0;
    for (int16_t side = 1; side <= 2; ++side)
        if (c.FieldName.compare(fileOpts.Str(side == 1 ? Opt_LangName1 : Opt_LangName2), Qt::CaseInsensitive) == 0)
            return HasShownKeys(SideAnswerFont(styles, fileOpts, side).Name) ? side : 0;
    return 0;
}

// What a stored half of a glyph side shows, for the tests: the markup as it shows,
// behind the key text of its word lines as they show (the stored key text may hold
// them as a code page's letters without their points; it is made anew from the
// codes, which the side's main style shows).
QString ShownSideText(const StyleTable& styles, const OptTable& fileOpts, const QString& stored, int16_t side,
                      bool keepTags) {
    const qsizetype ent = stored.indexOf(QLatin1String("<ent>"));
    const FontSpec font = SideAnswerFont(styles, fileOpts, side);
    if (ent < 0) return ShownHalfText(styles, stored, keepTags, font);
    const QString markup = stored.mid(ent);
    int16_t charset = 0, restart = -2;
    QString key = MakeKeyText(markup, side, charset, restart);
    if (key == QLatin1String("----------")) key.clear();
    return ShownHalfText(styles, key + QStringLiteral("\r\n") + markup, keepTags, font);
}

// A bound of a glyph side's row as the learner wrote it, in canonical
// decomposition: Hebrew and Greek letters with their marks as they stand. A bound
// without any is typed with the Latin keys, which type the font's codes in every
// box in that font: each run of Latin letters stands for what its codes show, as
// long as every one of them shows something. Signs, wildcards, digits and tags
// stay.
QString ShownBound(const FontSpec& font, const QString& text) {
    QString out;
    if (std::any_of(text.cbegin(), text.cend(), IsHebrewOrGreek)) {
        out = text;
    } else {
        QString run;
        auto flush = [&] {
            if (run.isEmpty()) return;
            const QString shown = UnicodeForCodes(font, run, CodeOrder::Reading);
            bool whole = true;
            for (QChar c : run) whole = whole && !UnicodeForCodes(font, QString(c), CodeOrder::Reading).isEmpty();
            out += whole ? shown : run;
            run.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const qsizetype close = c == QLatin1Char('<') ? text.indexOf(QLatin1Char('>'), i + 1) : -1;
            if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
                run += c;
            } else if (close >= 0) {  // a tag of the markup stays as it is
                flush();
                out += QStringView(text).mid(i, close - i + 1);
                i = close;
            } else {
                flush();
                out += c;
            }
        }
        flush();
    }
    return out.normalized(QString::NormalizationForm_D);
}

int ColumnOf(WalkPlan& plan, const QString& name) {
    qsizetype i = plan.columns.indexOf(name);
    if (i < 0) {
        plan.columns << name;
        i = plan.columns.size() - 1;
    }
    return int(i) + 1;  // column 0 is Nr
}

// Checks every name the criteria use against the file (names come from the file
// and are never trusted) and prepares the readers. A missing field or table raises
// errDbItemNotFound or errDbTableNotFound.
WalkPlan PlanWalk(const StyleTable& styles, OpenVocFile& file, const CritTable& table) {
    DbDatabase& db = file.Db;
    WalkPlan plan;
    plan.styles = &styles;
    plan.fileOpts = &file.Opts();
    plan.table = &table;
    plan.list = &file.List;
    plan.db = &db;
    const QStringList vocFields = db.FieldNames(kVocTable);
    plan.readers.resize(size_t(table.Count) + 1);
    for (int32_t i = 1; i <= table.Count; ++i) {
        const CritRow& c = table.Rows[size_t(i)];
        Reader& r = plan.readers[size_t(i)];
        if (c.ValueType == kCritWhole && c.RowKind == kCritBook) {
            r.source = Source::Book;
        } else if (c.ValueType == kCritWhole && c.RowKind == kCritValue) {
            r.source = Source::Value;
        } else if (c.ValueType == kCritWhole && (c.RowKind == kCritDate || c.RowKind == kCritAge)) {
            r.source = Source::LastLearn;
        } else if (c.ValueType == kCritText && c.TableName.compare(kVocTable, Qt::CaseInsensitive) != 0) {
            r.source = Source::Category;
            const QString link = GetLinkFieldName(c.FieldName);
            if (!vocFields.contains(link, Qt::CaseSensitive)) RaiseError(errDbItemNotFound, link);
            if (!TableExists(c.TableName, db)) RaiseError(errDbTableNotFound, c.TableName);
            const QStringList catFields = db.FieldNames(c.TableName);
            if (!catFields.contains(gKeyField, Qt::CaseSensitive) ||
                !catFields.contains(c.FieldName, Qt::CaseSensitive))
                RaiseError(errDbItemNotFound, c.TableName + QLatin1Char('.') + c.FieldName);
            r.column = ColumnOf(plan, link);
            r.texts = &plan.categoryTexts[c.TableName];
        } else {
            r.source = Source::Column;
            if (!vocFields.contains(c.FieldName, Qt::CaseSensitive)) RaiseError(errDbItemNotFound, c.FieldName);
            r.column = ColumnOf(plan, c.FieldName);
            if (c.ValueType == kCritText && c.LowTest == kTestEqual)
                r.withTags = c.Text1.contains(QLatin1Char('<')) || c.Text1.contains(QLatin1Char('>'));
            r.side = GlyphSideOf(styles, file.Opts(), c);
            if (r.side != 0) {
                const FontSpec font = SideAnswerFont(styles, file.Opts(), r.side);
                r.text1 = ShownBound(font, c.Text1);
                r.text2 = ShownBound(font, c.Text2);
            } else if (c.ValueType == kCritText && c.LowTest == kTestEqual) {
                const qsizetype wild = c.Text1.indexOf(QRegularExpression(QStringLiteral("[*?#\\[]")));
                r.prefix = c.Text1.left(wild < 0 ? c.Text1.size() : wild);
            }
        }
    }
    return plan;
}

template <typename T>
bool TestBounds(T v, int16_t low, int16_t high, T b1, T b2) {
    bool y = true;
    switch (low) {
        case kTestNotEqual: y = v != b1; break;
        case kTestEqual: y = v == b1; break;
        case kTestAtLeast: y = v >= b1; break;
        case kTestAbove: y = v > b1; break;
        default: break;
    }
    if (y && high == kTestAtMost) y = v <= b2;
    if (y && high == kTestBelow) y = v < b2;
    return y;
}

// Tests a text with the criterion's bounds: a pattern for equality, the collation
// otherwise.
bool TestText(const QString& s, const CritRow& c, const QString& text1, const QString& text2) {
    bool y = true;
    switch (c.LowTest) {
        case kTestEqual: y = MatchPattern(s, text1); break;
        case kTestNotEqual: y = DbCollationCompare(s, text1) != 0; break;
        case kTestAtLeast: y = DbCollationCompare(s, text1) >= 0; break;
        case kTestAbove: y = DbCollationCompare(s, text1) > 0; break;
        default: break;
    }
    if (y && c.HighTest == kTestAtMost) y = DbCollationCompare(s, text2) <= 0;
    if (y && c.HighTest == kTestBelow) y = DbCollationCompare(s, text2) < 0;
    return y;
}

// True when the text, its tags removed as RemoveEnclosed removes them, begins with
// prefix: most texts are refused on their first characters without being copied.
bool StartsWithoutTags(const QString& s, const QString& prefix) {
    const qsizetype n = s.size(), m = prefix.size();
    qsizetype p = s.indexOf(QLatin1Char('<'));
    qsizetype c = p < 0 ? -1 : s.indexOf(QLatin1Char('>'), p + 1);
    for (qsizetype i = 0, k = 0; k < m;) {
        if (c >= 0 && i == p) {
            i = c + 1;
            p = s.indexOf(QLatin1Char('<'), i);
            c = p < 0 ? -1 : s.indexOf(QLatin1Char('>'), p + 1);
        } else if (i == n || s[i] != prefix[k]) {
            return false;
        } else {
            ++i, ++k;
        }
    }
    return true;
}

// Tests criterion i on the current row (entry nr) of the walk.
bool TestCrit(int32_t i, const WalkPlan& plan, const DbRowView& rs, int32_t nr) {
    const CritRow& c = plan.table->Rows[size_t(i)];
    const Reader& r = plan.readers[size_t(i)];
    if (r.inQuery) return true;
    switch (c.ValueType) {
        case kCritWhole: {
            int32_t v = 0;
            switch (r.source) {
                case Source::Book: v = plan.list->Book(nr); break;
                case Source::Value: v = plan.list->Value(nr); break;
                case Source::LastLearn: v = plan.list->LastLearn(nr); break;
                default: v = NullToLong(rs.Value(r.column)); break;
            }
            return TestBounds(v, c.LowTest, c.HighTest, c.Num1, c.Num2);
        }
        case kCritReal: return TestBounds(NullToSng(rs.Value(r.column)), c.LowTest, c.HighTest, c.Real1, c.Real2);
        default: {
            QString s;
            if (r.source == Source::Category) {
                const int32_t link = NullToLong(rs.Value(r.column));
                auto it = r.texts->constFind(link);
                if (it == r.texts->constEnd())
                    it = r.texts->insert(link, GetLinkedText(*plan.db, c.TableName, link, c.FieldName));
                s = *it;
            } else if (r.side != 0) {
                // Decomposed, the collation weighs accents and points only between
                // otherwise equal texts, and a pattern's "?" and lists take one
                // letter or one mark.
                s = ShownSideText(*plan.styles, *plan.fileOpts, NullToStr(rs.Value(r.column)), r.side, r.withTags)
                        .normalized(QString::NormalizationForm_D);
                return TestText(s, c, r.text1, r.text2);
            } else {
                s = NullToStr(rs.Value(r.column));
                if (!r.withTags) {
                    // A pattern (the only test with a prefix) fails when the text does not begin with it.
                    if (!r.prefix.isEmpty() && !StartsWithoutTags(s, r.prefix)) return false;
                    s = RemoveEnclosed(s, QStringLiteral("<"), QStringLiteral(">"));
                }
            }
            return TestText(s, c, c.Text1, c.Text2);
        }
    }
}

// Criteria i and j belong to one group (one row): same table and field.
bool SameGroup(const CritTable& table, int32_t i, int32_t j) {
    const CritRow& a = table.Rows[size_t(i)];
    const CritRow& b = table.Rows[size_t(j)];
    return a.TableName == b.TableName && a.FieldName == b.FieldName;
}

// The outcome y of the criteria for the current row: the parts of a group are
// alternatives, the groups must all hold; a group is left at its first true part.
bool TestEntry(const WalkPlan& plan, const DbRowView& rs, int32_t nr) {
    const CritTable& table = *plan.table;
    const int32_t n = table.Count;
    int32_t i = 1;
    while (i <= n) {
        if (TestCrit(i, plan, rs, nr)) {
            int32_t j = i + 1;
            while (j <= n && SameGroup(table, j, i)) ++j;
            i = j;
        } else if (i < n && SameGroup(table, i + 1, i)) {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// The walk: the numbers of the entries whose combined result is true, in key order.
// The rows are read forward only and a column is read only when a criterion asks for
// it, so an entry that fails on a personal value never has its texts converted.
// The bounds of the entry numbers outside which no entry can be selected, as a
// condition on the key with its values: a row on the key whose test is the only
// part of its group must hold, unless the mode can select an entry whose test
// failed. Empty when any entry may be selected. The readers of the rows whose tests
// the condition makes whole are marked.
QString KeyBounds(WalkPlan& plan, int16_t mode, std::vector<DbValue>& params) {
    if (mode != 0 && (CombineCrit(mode, false, false) || CombineCrit(mode, true, false))) return QString();
    const QString key = DbQuoteName(gKeyField);
    QStringList conditions;
    const CritTable& table = *plan.table;
    for (int32_t i = 1; i <= table.Count; ++i) {
        const CritRow& c = table.Rows[size_t(i)];
        if (c.ValueType != kCritWhole || plan.readers[size_t(i)].source != Source::Column || c.FieldName != gKeyField)
            continue;
        if ((i > 1 && SameGroup(table, i - 1, i)) || (i < table.Count && SameGroup(table, i + 1, i))) continue;
        auto add = [&](const char* op, int32_t bound) {
            conditions << key + QLatin1String(op) + QLatin1Char('?');
            params.emplace_back(int(bound));
        };
        if (c.LowTest == kTestEqual) add(" = ", c.Num1);
        else if (c.LowTest == kTestAtLeast) add(" >= ", c.Num1);
        else if (c.LowTest == kTestAbove) add(" > ", c.Num1);
        if (c.HighTest == kTestAtMost) add(" <= ", c.Num2);
        else if (c.HighTest == kTestBelow) add(" < ", c.Num2);
        // "Not equal" stays a test of the walk; every other test of the row is above.
        plan.readers[size_t(i)].inQuery = c.LowTest != kTestNotEqual;
    }
    return conditions.join(QStringLiteral(" AND "));
}

std::vector<int32_t> Walk(const StyleTable& styles, OpenVocFile& file, const CritTable& table, int16_t mode) {
    DbDatabase& db = file.Db;
    WalkPlan plan = PlanWalk(styles, file, table);
    QStringList select = {DbQuoteName(gKeyField)};
    for (const QString& col : plan.columns) select << DbQuoteName(col);
    // A criterion on the number keeps the walk to the entries it lets through.
    std::vector<DbValue> params;
    const QString bounds = KeyBounds(plan, mode, params);
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
            .arg(select.join(QStringLiteral(", ")), DbQuoteName(kVocTable),
                 bounds.isEmpty() ? QString() : QStringLiteral(" WHERE ") + bounds, DbQuoteName(gKeyField));
    std::vector<int32_t> hits;
    db.ScanRows(sql, params, [&](const DbRowView& rs) {
        const DbValue key = rs.Value(0);
        // A key that does not read as a number (a changed file) ends the pass.
        if (!key.isInteger()) RaiseError(errDbConversion, gKeyField);
        const int32_t nr = NullToLong(key);
        bool y = TestEntry(plan, rs, nr);
        if (mode != 0) y = CombineCrit(mode, file.List.Sel(nr) != 0, y);
        if (y) hits.push_back(nr);
    });
    return hits;
}

// The selection before a listing pass, to put back when writing the new one fails.
struct SavedSelection {
    std::vector<uint8_t> flags;  // entries 1..flags.size()
    SelList list;
    int32_t count = 0;
};

SavedSelection SaveSelection(VocList& list, const Selection& sel, int32_t maxNr) {
    SavedSelection s;
    s.flags.resize(size_t(maxNr));
    for (int32_t n = 1; n <= maxNr; ++n) s.flags[size_t(n - 1)] = list.Sel(n);
    s.list = sel.list;
    s.count = sel.count;
    return s;
}

void RestoreSelection(VocList& list, Selection& sel, const SavedSelection& s) {
    for (int32_t n = 1; n <= int32_t(s.flags.size()); ++n) list.SetSel(n, s.flags[size_t(n - 1)]);
    sel.list = s.list;
    sel.count = s.count;
}

// Makes the numbers the selection: flags, list and the limit.
void WriteSelection(VocList& flags, Selection& sel, CritState& st, const std::vector<int32_t>& hits, int32_t maxNr) {
    SelList list;
    list.Recreate(maxNr + 10);
    int32_t count = 0;
    for (int32_t nr : hits) list[++count] = nr;
    for (int32_t n = 1; n <= maxNr; ++n) flags.SetSel(n, 0);
    for (int32_t nr : hits) flags.SetSel(nr, 1);
    sel.list = std::move(list);
    sel.count = count;
    if (st.ApplyLimit) st.ApplyLimit(sel);
}

}  // namespace

bool CombineCrit(int16_t mode, bool x, bool y) {
    switch (mode) {
        case 1: return x;
        case 2: return !y;
        case 3: return !x;
        case 4: return x || y;
        case 5: return x && y;
        case 6:
        case 9: return x != y;
        case 7: return !(x && y);
        case 8: return !(x || y);
        case 10: return x || !y;
        case 11: return x && !y;
        case 12:
        case 15: return x != !y;
        case 13: return !x || y;
        case 14: return !x && y;
        default: return y;
    }
}

std::optional<int32_t> EvalCriteria(const StyleTable& styles, OpenVocFile& file, Selection& sel, CritState& st,
                                    bool listing) {
    LoadMaxVocNr(file);
    const int32_t maxNr = file.MaxVocNr;
    if (maxNr <= 0) return 0;
    std::vector<int32_t> hits;
    try {
        hits = Walk(styles, file, st.Table, st.BooleMode);
    } catch (const RunTimeError& e) {
        CloseLinkedTexts();
        ReportError(1, e.number(), kProcName, e.detail());
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        CloseLinkedTexts();
        ReportError(1, errOutOfMemory, kProcName, QString());
        return std::nullopt;
    }
    CloseLinkedTexts();
    const int32_t count = int32_t(hits.size());
    if (!listing) return count;

    SavedSelection saved;
    try {
        saved = SaveSelection(file.List, sel, maxNr);
    } catch (const std::bad_alloc&) {
        ReportError(1, errOutOfMemory, kProcName, QString());
        return std::nullopt;
    }
    try {
        WriteSelection(file.List, sel, st, hits, maxNr);
    } catch (const RunTimeError& e) {
        RestoreSelection(file.List, sel, saved);
        ReportError(1, e.number(), kProcName, e.detail());
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        RestoreSelection(file.List, sel, saved);
        ReportError(1, errOutOfMemory, kProcName, QString());
        return std::nullopt;
    }
    return count;
}

std::optional<int32_t> CountCriteria(const StyleTable& styles, OpenVocFile& file, CritState& st) {
    Selection untouched;  // a counting pass changes no selection
    return EvalCriteria(styles, file, untouched, st, false);
}
