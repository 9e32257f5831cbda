#include "vocdb/FieldNames.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QComboBox>

const QString gKeyField = QStringLiteral("Nr");
const QString kLinkSuffix = QStringLiteral("_Nr");

namespace {

const QString kDesc = QStringLiteral(" DESC");

// The sort engine's placeholders that name no column.
bool IsPseudoPlaceholder(const QString& p) {
    static const QStringList pseudo = {"{[Rnd-Var]}",  "{[Rnd-Fix]}",        "{[User-Value]}",
                                       "{[User-Age]}", "{[User-LastLearn]}", "{[User-Book]}"};
    return pseudo.contains(p);
}

void AppendOpt(OptTable& fileOpts, int32_t key, const QString& text) { fileOpts.SetStr(key, fileOpts.Str(key) + text); }

// A list table that a link column may join: a valid name, present with its text
// column.
bool ListTableJoinable(const DbDatabase& db, const QString& f) {
    if (!DbIsValidName(f) || !db.TableExists(f)) return false;
    return db.FieldNames(f).contains(f);
}

// A name that the FROM text may show bare before ".[Nr]"; any other is bracketed.
// A word of the SQL language ("Index", "Order") would not be read as a name.
bool IsPlainName(const QString& name) {
    if (name.isEmpty() || !name[0].isLetter()) return false;
    for (QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_')) return false;
    return !DbIsKeyword(name);
}

}  // namespace

QString GetIdFieldName(const QString&) { return gKeyField; }
QString GetLinkFieldName(const QString& category) { return category + kLinkSuffix; }
QString StripLinkSuffix(const QString& name) { return name.left(qMax<qsizetype>(0, name.size() - 3)); }
bool IsLinkFieldName(const QString& name) { return name.endsWith(kLinkSuffix, Qt::CaseInsensitive); }
bool IsIdFieldName(const QString& name) { return name.compare(gKeyField, Qt::CaseInsensitive) == 0; }

int16_t GetFieldType(const DbDatabase& db, const QString& column) {
    try {
        DbValue v;
        if (!db.FieldProperties(kVocTable, column).Find(kFieldTypeProp, v)) return 0;
        return int16_t(NullToLong(v));
    } catch (...) {
        // A column without a readable type counts as a plain column; the file is only read.
        return 0;
    }
}

int32_t GetMaxTableNr(const QString& table, DbDatabase& db) {
    try {
        if (!db.IsOpen() || !db.TableExists(table)) return 0;
        DbRecordset rs = db.OpenRecordset("SELECT MAX(" + DbQuoteName(gKeyField) + ") FROM " + DbQuoteName(table));
        const DbValue v = rs.Value(0);
        rs.Close();
        return NullToLong(v);
    } catch (...) {
        // An unreadable table counts as empty; the file is only read.
        return 0;
    }
}

void CountVocs(OpenVocFile& file) {
    file.Count = 0;
    try {
        if (!file.Db.IsOpen()) return;
        DbRecordset rs = file.Db.OpenTable(kVocTable);
        file.Count = int32_t(rs.RecordCount());
        rs.Close();
    } catch (...) {
        // An unreadable table counts as empty; the file is only read.
        file.Count = 0;
    }
}

bool VocFieldExists(const QString& name, const DbDatabase& db) {
    try {
        return db.IsOpen() && db.FieldNames(kVocTable).contains(name, Qt::CaseSensitive);
    } catch (...) {
        // An unreadable table has no such column; the file is only read.
        return false;
    }
}

bool PropExists(const DbDatabase& db, const QString& name) {
    try {
        return db.Properties().Names().contains(name, Qt::CaseSensitive);
    } catch (...) {
        // Unreadable properties hold no such property; the file is only read.
        return false;
    }
}

QString MakeFieldRef(const QString& prefix, const QString& table, const QString& column) {
    return prefix + "{" + table + ".[" + column + "]}";
}

void BuildJoinFrom(const DbDatabase& db, OptTable& fileOpts) {
    try {
        QString fields;
        QString from = kVocTable;
        for (const QString& col : db.FieldNames(kVocTable)) {
            fields += MakeFieldRef(QString(), kVocTable, NamesToColRefs(fileOpts, col));
            if (GetFieldType(db, col) != kKindLink) continue;
            const QString f = StripLinkSuffix(col);
            if (!ListTableJoinable(db, f)) continue;
            fields += MakeFieldRef(QString(), f, f);
            if (from != kVocTable) from = "(" + from + ")";
            const QString tableRef = IsPlainName(f) ? f : "[" + f + "]";
            from += " LEFT JOIN [" + f + "] ON Voc.[" + f + kLinkSuffix + "] = " + tableRef + ".[" + gKeyField + "]";
        }
        fileOpts.SetStr(Opt_FieldList, fields);
        fileOpts.SetStr(Opt_FromText, from);
    } catch (...) {
        // The field list keeps its former text; the file is only read.
    }
}

void AddFieldToTemplates(OptTable& fileOpts, const QString& text, const std::array<int16_t, kFieldLists>& levels,
                         bool personal) {
    const QString p = "{" + text + "}";
    for (int n = 1; n <= kFieldLists; ++n)
        if (levels[size_t(n - 1)] != 0) AppendOpt(fileOpts, kOptAvailBase + n, p);
    for (int n = 1; n <= kFieldLists; ++n)
        if (levels[size_t(n - 1)] > 1) AppendOpt(fileOpts, kOptInUseBase + n, p);
    if (!personal) return;
    for (int n = 1; n <= kFieldLists; ++n)
        if (levels[size_t(n - 1)] > 1) AppendOpt(fileOpts, kOptUserBase + n, p);
}

void CleanFieldTemplates(OptTable& fileOpts) {
    const QString fieldList = fileOpts.Str(Opt_FieldList);
    for (int n = 1; n <= kFieldLists; ++n) {
        QString list = fileOpts.Str(kOptUserBase + n);
        const QString avail = fileOpts.Str(kOptAvailBase + n);
        qsizetype pos = 0;
        for (;;) {
            const qsizetype open = list.indexOf(QLatin1Char('{'), pos);
            if (open < 0) break;
            const qsizetype close = list.indexOf(QLatin1Char('}'), open + 1);
            if (close < 0) break;
            const QString placeholder = list.mid(open, close - open + 1);
            QString test = placeholder;
            if (test.endsWith(kDesc + "}")) test = test.left(test.size() - kDesc.size() - 1) + "}";
            const bool missing = !avail.contains(test) || !fieldList.contains(test);
            if (missing && !IsPseudoPlaceholder(test)) {
                list.remove(open, close - open + 1);
                pos = open;
            } else {
                pos = close + 1;
            }
        }
        fileOpts.SetStr(kOptUserBase + n, list);
    }

    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = fieldList.indexOf(QLatin1Char('{'), pos);
        if (open < 0) break;
        const qsizetype close = fieldList.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0) break;
        const QString p = fieldList.mid(open, close - open + 1);
        pos = close + 1;
        if (fileOpts.Str(Opt_FiKnownFields).contains(p)) continue;
        AppendOpt(fileOpts, Opt_FiKnownFields, p);
        for (int n = 6; n <= 8; ++n)
            if (fileOpts.Str(kOptAvailBase + n).contains(p) && !fileOpts.Str(kOptUserBase + n).contains(p))
                AppendOpt(fileOpts, kOptUserBase + n, p);
    }

    if (fileOpts.Str(Opt_FiChapter).isEmpty()) fileOpts.SetStr(Opt_FiChapter, QStringLiteral("[*Group-20]"));
}

QString RemoveTemplateField(const QString& text, const QString& name) {
    const qsizetype open = text.indexOf("{" + name);
    if (open < 0) return text;
    const qsizetype close = text.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0) return text;
    QString out = text;
    out.remove(open, close - open + 1);
    return out;
}

namespace {

// The stored forms of the language columns in the shown forms, with the columns
// named name1 and name2.
QString RefsToNames(const QString& name1, const QString& name2, const QString& text) {
    if (text == QLatin1String("1")) return name1;
    if (text == QLatin1String("2")) return name2;
    QString out = text;
    out.replace(QLatin1String("[1]"), "[" + name1 + "]");
    out.replace(QLatin1String("[2]"), "[" + name2 + "]");
    return out;
}

// The shown forms of the language columns named name1 and name2 in the stored forms.
QString NamesToRefs(const QString& name1, const QString& name2, const QString& text) {
    if (!text.contains(QLatin1Char('['))) {
        if (text == name1) return QStringLiteral("1");
        if (text == name2) return QStringLiteral("2");
        return text;
    }
    QString out = text;
    if (!name1.isEmpty()) out.replace("[" + name1 + "]", QLatin1String("[1]"));
    if (!name2.isEmpty()) out.replace("[" + name2 + "]", QLatin1String("[2]"));
    return out;
}

}  // namespace

QString ColRefsToNames(const OptTable& fileOpts, const QString& text) {
    return RefsToNames(fileOpts.Str(Opt_LangName1), fileOpts.Str(Opt_LangName2), text);
}

QString NamesToColRefs(const OptTable& fileOpts, const QString& text) {
    return NamesToRefs(fileOpts.Str(Opt_LangName1), fileOpts.Str(Opt_LangName2), text);
}

TemplateElem& TemplateElems::Add() {
    ++Count;
    if (Count > int32_t(Items.size()) - 1) Items.resize(size_t(Count + 5 + 1));
    TemplateElem& e = Items[size_t(Count)];
    e = TemplateElem();
    return e;
}

void AddTemplateElem(TemplateElems& elems, int16_t kind, const QString& name) {
    TemplateElem& e = elems.Add();
    e.Caption = name;
    e.Table = kVocTable;
    e.Column = name;
    e.Kind = kind;
}

void FillFieldCombo(const DbDatabase& db, QComboBox* combo, bool valueCats, bool keyAndLinks, bool categories, TemplateElems* registered) {
    if (!combo) return;
    QStringList columns;
    try {
        columns = db.FieldNames(kVocTable);
    } catch (...) {
        // An unreadable table offers no columns; the file is only read.
        return;
    }
    bool added = false;
    for (const QString& col : columns) {
        const int16_t kind = GetFieldType(db, col);
        if (kind == kKindLink && categories) {
            const QString f = StripLinkSuffix(col);
            combo->addItem(f);
            added = true;
            if (registered) {
                TemplateElem& e = registered->Add();
                e.Caption = f;
                e.Table = f;
                e.Column = f;
                e.Kind = kElemCategory;
                e.LinkColumn = GetLinkFieldName(f);
            }
        } else if (kind >= kKindNumber && kind <= kKindKeyword && valueCats) {
            combo->addItem(col);
            added = true;
            if (registered) AddTemplateElem(*registered, kind, col);
        }
    }
    if (added) combo->addItem(QString(30, QLatin1Char('-')));
    if (!keyAndLinks) return;
    for (const QString& col : columns) {
        const int16_t kind = GetFieldType(db, col);
        if (kind != kKindKey && kind != kKindLink) continue;
        combo->addItem(col);
        if (registered) AddTemplateElem(*registered, kind, col);
    }
}
