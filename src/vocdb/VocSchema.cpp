#include "vocdb/VocSchema.h"

#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"

#include <algorithm>

const QString kFieldTypeProp = QStringLiteral("FieldType");
const QString kVocTable = QStringLiteral("Voc");
const QString kStyleTable = QStringLiteral("Style");
const QString kStyleTableSql = QStringLiteral(
    "CREATE TABLE Style (Nr LONG CONSTRAINT Nr PRIMARY KEY, StyleName TEXT(32), Shortcut TEXT(1), FontName TEXT(32), "
    "Size SINGLE, Color LONG, Bold BIT, Italic BIT, Underline BIT, StrikeThrough BIT, Superscript BIT, Subscript BIT, "
    "Hidden BIT, Backwards BIT, FixStyle TEXT(16))");

namespace {

constexpr int kMaxColName = 64;

const QString& Separators() {
    static const QString s = QStringLiteral(",.-;:_+*~'#´`/\\<>|= !§$%&/()");
    return s;
}

const QString& Letters() {
    static const QString s = LocText("abcdefghijklmnopqrstuvwxyzäëïöüßáéíóúàèìòùâêîôûñœãåæçðõøýþÿ§xm1002§");
    return s;
}

bool IsReservedColName(const QString& name) {
    static const QStringList reserved = {"style", "voc", "filter", "sort", "edited", "min", "max", "alias", "user_data",
                                         // The key column: a language of that name would clash with it.
                                         "nr", LocText("unterstrich§xm1003§"), LocText("nummer§xm1004§"),
                                         LocText("Wert§xm12FA§"), LocText("Alter§xm12FB§"),
                                         LocText("Lesezeichen§xm12FC§")};
    for (const QString& r : reserved)
        if (name.compare(r, Qt::CaseInsensitive) == 0) return true;
    return false;
}

DbFieldDef Field(const QString& name, DbType type, bool allowZeroLength = false) {
    DbFieldDef f;
    f.name = name;
    f.type = type;
    f.allowZeroLength = allowZeroLength;
    return f;
}

DbFieldDef CounterField() {
    DbFieldDef f = Field(gKeyField, dbLong);
    f.autoIncrement = true;
    return f;
}

DbIndexDef KeyIndex() {
    DbIndexDef ix;
    ix.name = gKeyField;
    ix.fields << gKeyField;
    ix.primary = ix.unique = true;
    return ix;
}

// Names a category may not take: the file's own tables and the engine's.
bool IsReservedTableName(const QString& name) {
    for (const QString& t : {kVocTable, kStyleTable, gUserDataTable})
        if (DbSameName(name, t)) return true;
    return DbIsReservedTableName(name);
}

// The column of Voc that a category of that kind adds.
QString CategoryColumn(const QString& name, int16_t kind) { return kind == kKindLink ? GetLinkFieldName(name) : name; }

bool HasField(const DbDatabase& db, const QString& table, const QString& field) {
    for (const QString& f : db.FieldNames(table))
        if (DbSameName(f, field)) return true;
    return false;
}

}  // namespace

void MakeColName(QString& name, int16_t n) {
    QString out;
    for (QChar c : name) {
        if (Separators().contains(c)) {
            out += QLatin1Char('_');
        } else {
            const QChar lower = c.toLower();
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (digit || Letters().contains(lower)) out += c;
        }
    }
    qsizetype first = 0;
    while (first < out.size() && !Letters().contains(out[first].toLower())) ++first;
    out.remove(0, first);
    while (out.endsWith(kLinkSuffix, Qt::CaseInsensitive)) out = out.left(out.size() - 3) + gKeyField;
    if (out.size() > kMaxColName) out.truncate(kMaxColName);
    if (IsReservedColName(out)) out.clear();
    if (out.isEmpty()) out = LocText("Sprache_§xm1005§") + QString::number(n);
    name = out;
}

void SetFieldType(DbDatabase& db, int16_t kind, const QString& column) {
    db.FieldProperties(kVocTable, column).Create(kFieldTypeProp, dbInteger, DbValue(int(kind)));
}

QString PadZero(int32_t number, int16_t width) {
    const QString digits = QString::number(number).rightJustified(width, QLatin1Char('0'));
    return digits.right(width);
}

QString MakeFileId(const QString& langFolder, const QString& fileName, double day, int32_t seconds) {
    // The identity names the user's personal files of this file: characters that
    // cannot stand in one file name become "_", so that it is always one.
    auto safe = [](QString part) {
        for (QChar& c : part)
            if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|.").contains(c)) c = QLatin1Char('_');
        return part;
    };
    QString base = fileName;
    if (base.endsWith(kVocExt, Qt::CaseInsensitive)) base.chop(kVocExt.size());
    const QDate date = DayNumberToDate(day);
    static const QString hex = QStringLiteral("0123456789abcdef");
    QString random;
    for (int i = 0; i < 8; ++i) random += hex[std::min(15, int(Rnd() * 16))];
    return safe(langFolder.left(3)) + "-" + safe(base.left(3)) + "-" + PadZero(date.year(), 4) +
           PadZero(date.month(), 2) + PadZero(date.day(), 2) + "-" + PadZero(seconds / 3600, 2) +
           PadZero(seconds / 60 % 60, 2) + PadZero(seconds % 60, 2) + "-" + random;
}

namespace {

// Creates list table name in db; raises the engine's failure.
void CreateListTable(DbDatabase& db, const QString& name, int16_t kind) {
    DbCheckName(name);
    if (IsReservedTableName(name)) RaiseError(errDbInvalidName, name);
    DbTableDef def;
    def.name = name;
    def.fields = {CounterField(), Field(name, dbMemo)};
    switch (kind) {
        case kKindNumber:
            def.fields.push_back(Field(QStringLiteral("Min"), dbSingle));
            def.fields.push_back(Field(QStringLiteral("Max"), dbSingle));
            break;
        case kKindRange:
            def.fields.push_back(Field(QStringLiteral("Min"), dbMemo, true));
            def.fields.push_back(Field(QStringLiteral("Max"), dbMemo, true));
            break;
        case kKindKeyword: def.fields.push_back(Field(QStringLiteral("Alias"), dbMemo, true)); break;
        default: break;
    }
    def.indexes = {KeyIndex()};
    db.CreateTable(def);
}

}  // namespace

bool NewListTable(DbDatabase& db, const QString& name, int16_t kind) {
    try {
        CreateListTable(db, name, kind);
        return false;
    } catch (...) {
        // True tells the caller that the list was not made; it reports it.
        return true;
    }
}

void NewTable(OpenVocFile& file, const QString& name, int16_t kind, int16_t chapterLevel, int16_t viewLevel,
              bool personal) {
    DbDatabase& db = file.Db;
    if (kind < kKindLink || kind > kKindKeyword) return;
    const QString column = CategoryColumn(name, kind);
    try {
        // The column of Voc must be free before anything is made, so that a taken
        // name leaves no list table behind.
        DbCheckName(column);
        if (HasField(db, kVocTable, column)) RaiseError(errDbFieldExists, column);
        // The list table, the column of Voc and its kind are made in one
        // transaction: a failure or a killed process leaves all or none of them.
        db.BeginTrans();
        try {
            CreateListTable(db, name, kind);
            DbFieldDef f = Field(column,
                                 kind == kKindLink     ? dbLong
                                 : kind == kKindNumber ? dbSingle
                                                       : dbMemo,
                                 kind == kKindRange || kind == kKindKeyword);
            db.AppendField(kVocTable, f);
            SetFieldType(db, kind, column);
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            throw;
        }

        const std::array<int16_t, kFieldLists> levels = {1, 1, chapterLevel, 1, 1, viewLevel, viewLevel, viewLevel};
        if (kind == kKindLink) {
            AddFieldToTemplates(file.Opts(), kVocTable + ".[" + column + "]", levels, personal);
            AddFieldToTemplates(file.Opts(), name + ".[" + name + "]", levels, personal);
        } else {
            AddFieldToTemplates(file.Opts(), kVocTable + ".[" + column + "]", levels, personal);
        }
        BuildJoinFrom(db, file.Opts());
        if (!file.FiPath.isEmpty()) CleanFieldTemplates(file.Opts());
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.NewTable"), db.IsOpen() ? db.Name() : QString());
    }
}
