#include "platform/db/DbDdl.h"

#include "platform/db/DbCollation.h"
#include "platform/db/DbNames.h"
#include "platform/RunTimeError.h"

#include <QSet>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Tokens of a statement.

struct Token {
    enum Kind { Word, Quoted, Number, String, Punct, End };
    Kind kind = End;
    QString text;
};

bool IsWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c.unicode() >= 0x80; }
bool IsWordChar(QChar c) { return IsWordStart(c) || c.isDigit() || c == QLatin1Char('$'); }

[[noreturn]] void SyntaxError(const QString& what) { RaiseError(errDbDdlSyntax, what); }

std::vector<Token> Tokenize(const QString& sql) {
    std::vector<Token> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto quoted = [&](QChar close, Token::Kind kind) {
        QString text;
        ++i;
        for (;;) {
            if (i >= n) SyntaxError(QStringLiteral("unterminated name or text"));
            if (sql[i] == close) {
                if (close != QLatin1Char(']') && i + 1 < n && sql[i + 1] == close) {
                    text += close;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            text += sql[i++];
        }
        out.push_back({kind, text});
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('"')) {
            quoted(QLatin1Char('"'), Token::Quoted);
        } else if (c == QLatin1Char('[')) {
            quoted(QLatin1Char(']'), Token::Quoted);
        } else if (c == QLatin1Char('`')) {
            quoted(QLatin1Char('`'), Token::Quoted);
        } else if (c == QLatin1Char('\'')) {
            quoted(QLatin1Char('\''), Token::String);
        } else if (c.isDigit()) {
            const qsizetype s = i;
            while (i < n && (sql[i].isDigit() || sql[i] == QLatin1Char('.'))) ++i;
            out.push_back({Token::Number, sql.mid(s, i - s)});
        } else if (IsWordStart(c)) {
            const qsizetype s = i;
            while (i < n && IsWordChar(sql[i])) ++i;
            out.push_back({Token::Word, sql.mid(s, i - s)});
        } else {
            // Two-character operators matter only as parts of skipped expressions.
            static const QSet<QString> twos = {"<=", ">=", "<>", "!=", "==", "||"};
            if (i + 1 < n && twos.contains(sql.mid(i, 2))) {
                out.push_back({Token::Punct, sql.mid(i, 2)});
                i += 2;
            } else {
                out.push_back({Token::Punct, QString(c)});
                ++i;
            }
        }
    }
    out.push_back({Token::End, QString()});
    return out;
}

// ---------------------------------------------------------------------------
// Kinds of column by the words that name them.

struct TypeWord {
    const char* word;
    DbType type;
    bool counter;
};

const TypeWord kTypeWords[] = {
    {"TEXT", dbText, false},         {"CHAR", dbText, false},         {"VARCHAR", dbText, false},
    {"CHARACTER", dbText, false},    {"STRING", dbText, false},       {"ALPHANUMERIC", dbText, false},
    {"NCHAR", dbText, false},        {"NVARCHAR", dbText, false},     {"MEMO", dbMemo, false},
    {"LONGTEXT", dbMemo, false},     {"LONGCHAR", dbMemo, false},     {"NOTE", dbMemo, false},
    {"NTEXT", dbMemo, false},        {"BYTE", dbByte, false},         {"TINYINT", dbByte, false},
    {"INTEGER1", dbByte, false},     {"SHORT", dbInteger, false},     {"SMALLINT", dbInteger, false},
    {"INTEGER2", dbInteger, false},  {"LONG", dbLong, false},         {"INT", dbLong, false},
    {"INTEGER", dbLong, false},      {"INTEGER4", dbLong, false},     {"SINGLE", dbSingle, false},
    {"REAL", dbSingle, false},       {"FLOAT4", dbSingle, false},     {"IEEESINGLE", dbSingle, false},
    {"DOUBLE", dbDouble, false},     {"FLOAT", dbDouble, false},      {"FLOAT8", dbDouble, false},
    {"NUMBER", dbDouble, false},     {"IEEEDOUBLE", dbDouble, false}, {"DATETIME", dbDate, false},
    {"DATE", dbDate, false},         {"TIME", dbDate, false},         {"TIMESTAMP", dbDate, false},
    {"BIT", dbBoolean, false},       {"BOOLEAN", dbBoolean, false},   {"YESNO", dbBoolean, false},
    {"LOGICAL", dbBoolean, false},   {"LOGICAL1", dbBoolean, false},  {"COUNTER", dbLong, true},
    {"AUTOINCREMENT", dbLong, true},
};

const TypeWord* FindTypeWord(const QString& word) {
    for (const auto& t : kTypeWords)
        if (word.compare(QLatin1String(t.word), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Constraint names that carry the engine's column checks.
const QLatin1String kSizeCheck(":Size");
const QLatin1String kZeroLengthCheck(":NoZeroLength");
const QLatin1String kDefaultPrimaryName("PrimaryKey");

// ---------------------------------------------------------------------------
// The reader.

class Parser {
public:
    Parser(const QString& sql, bool stored) : t_(Tokenize(sql)), stored_(stored) {}

    DbDdlStatement Statement() {
        DbDdlStatement st;
        if (Keyword("CREATE")) {
            if (Keyword("TABLE")) {
                st.kind = DbDdlStatement::CreateTable;
                st.table = Table();
            } else {
                const bool unique = Keyword("UNIQUE");
                if (!Keyword("INDEX")) return {};
                st.kind = DbDdlStatement::CreateIndex;
                st.index = Index(unique, st.table.name);
            }
        } else if (Keyword("VACUUM")) {
            st.kind = DbDdlStatement::Vacuum;
            return st;
        } else if (Keyword("DROP")) {
            if (Keyword("INDEX")) {
                st.kind = DbDdlStatement::DropIndex;
                st.index.name = Name();
                Expect("ON");
                st.table.name = Name();
            } else {
                if (!Keyword("TABLE")) return {};
                st.kind = DbDdlStatement::DropTable;
                st.table.name = Name();
            }
        } else if (Keyword("ALTER") && Keyword("TABLE")) {
            const QString table = Name();
            if (Keyword("DROP")) {
                Keyword("COLUMN");
                st.kind = DbDdlStatement::DropColumn;
                st.table.name = table;
                DbFieldDef f;
                f.name = Name();
                st.table.fields.push_back(f);
                Punct(";", true);
                if (t_[p_].kind != Token::End) SyntaxError(QStringLiteral("text after the statement"));
                return st;
            }
            if (!Keyword("ADD")) return {};
            if (!Keyword("COLUMN") && (PeekKeyword("CONSTRAINT") || PeekKeyword("PRIMARY") || PeekKeyword("UNIQUE")))
                return {};
            st.kind = DbDdlStatement::AddColumn;
            st.table.name = table;
            st.table.fields.push_back(Column(st.table));
        } else {
            return {};
        }
        Punct(";", true);
        if (t_[p_].kind != Token::End) SyntaxError(QStringLiteral("text after the statement"));
        return st;
    }

    DbTableDef Table() {
        DbTableDef def;
        def.name = Name();
        Punct("(");
        for (;;) {
            if (PeekKeyword("CONSTRAINT") || PeekKeyword("PRIMARY") || PeekKeyword("UNIQUE")) TableConstraint(def);
            else def.fields.push_back(Column(def));
            if (Punct(")", true)) break;
            Punct(",");
        }
        return def;
    }

private:
    const Token& Peek() const { return t_[p_]; }
    bool PeekKeyword(const char* word) const {
        return Peek().kind == Token::Word && Peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool Keyword(const char* word) {
        if (!PeekKeyword(word)) return false;
        ++p_;
        return true;
    }
    void Expect(const char* word) {
        if (!Keyword(word)) SyntaxError(QStringLiteral("%1 expected").arg(QLatin1String(word)));
    }
    bool Punct(const char* text, bool optional = false) {
        if (Peek().kind == Token::Punct && Peek().text == QLatin1String(text)) {
            ++p_;
            return true;
        }
        if (!optional) SyntaxError(QStringLiteral("\"%1\" expected").arg(QLatin1String(text)));
        return false;
    }
    QString Name() {
        const Token& t = Peek();
        if (t.kind != Token::Word && t.kind != Token::Quoted) SyntaxError(QStringLiteral("name expected"));
        ++p_;
        return t.text;
    }
    int Number() {
        bool ok = false;
        const int v = Peek().kind == Token::Number ? Peek().text.toInt(&ok) : 0;
        if (!ok) SyntaxError(QStringLiteral("number expected"));
        ++p_;
        return v;
    }
    QStringList NameList() {
        QStringList names;
        Punct("(");
        do {
            names << Name();
            if (!Keyword("ASC")) Keyword("DESC");
        } while (Punct(",", true));
        Punct(")");
        return names;
    }
    // Skips a parenthesised expression (the engine's own checks).
    void SkipParens() {
        Punct("(");
        for (int depth = 1; depth > 0; ++p_) {
            if (Peek().kind == Token::End) SyntaxError(QStringLiteral("\")\" expected"));
            if (Peek().kind == Token::Punct && Peek().text == QLatin1String("(")) ++depth;
            if (Peek().kind == Token::Punct && Peek().text == QLatin1String(")")) --depth;
        }
    }

    DbFieldDef Column(DbTableDef& def) {
        DbFieldDef f;
        f.name = Name();
        const Token typeToken = Peek();
        const TypeWord* type = typeToken.kind == Token::Word ? FindTypeWord(typeToken.text) : nullptr;
        if (!type) SyntaxError(QStringLiteral("unknown field type for %1").arg(f.name));
        ++p_;
        f.type = type->type;
        f.autoIncrement = type->counter;
        // Fields of table statements take "" (as the original engine's statements did);
        // the stored form says so by the absence of its zero-length check.
        f.allowZeroLength = true;
        if (Punct("(", true)) {
            f.size = Number();
            if (Punct(",", true)) Number();
            Punct(")");
        }
        if (f.type == dbText && f.size == 0) f.size = kDbDefaultTextSize;
        if (f.type != dbText) f.size = 0;
        for (;;) {
            QString constraint;
            if (Keyword("CONSTRAINT")) constraint = Name();
            if (Keyword("PRIMARY")) {
                Expect("KEY");
                if (!Keyword("ASC")) Keyword("DESC");
                if (stored_ && Keyword("AUTOINCREMENT")) f.autoIncrement = true;
                DbIndexDef ix;
                ix.name =
                    constraint.isEmpty() && !(stored_ && f.autoIncrement) ? QString(kDefaultPrimaryName) : constraint;
                ix.fields << f.name;
                ix.primary = ix.unique = true;
                // A stored counter without a named key has no index of its own.
                if (!ix.name.isEmpty()) def.indexes.push_back(ix);
            } else if (Keyword("UNIQUE")) {
                DbIndexDef ix;
                ix.name = constraint.isEmpty() ? f.name : constraint;
                ix.fields << f.name;
                ix.unique = true;
                def.indexes.push_back(ix);
            } else if (Keyword("NOT")) {
                Expect("NULL");
                f.required = true;
            } else if (Keyword("NULL")) {
            } else if (stored_ && Keyword("CHECK")) {
                SkipParens();
                if (constraint.endsWith(kZeroLengthCheck)) f.allowZeroLength = false;
            } else if (stored_ && Keyword("COLLATE")) {
                Name();
            } else if (!constraint.isEmpty()) {
                SyntaxError(QStringLiteral("constraint expected after %1").arg(constraint));
            } else {
                break;
            }
        }
        return f;
    }

    void TableConstraint(DbTableDef& def) {
        QString constraint;
        if (Keyword("CONSTRAINT")) constraint = Name();
        DbIndexDef ix;
        if (Keyword("PRIMARY")) {
            Expect("KEY");
            ix.primary = ix.unique = true;
            ix.name = constraint.isEmpty() ? QString(kDefaultPrimaryName) : constraint;
        } else if (Keyword("UNIQUE")) {
            ix.unique = true;
            ix.name = constraint;
        } else {
            SyntaxError(QStringLiteral("PRIMARY KEY or UNIQUE expected"));
        }
        ix.fields = NameList();
        if (ix.name.isEmpty()) ix.name = ix.fields.join(QLatin1Char('_'));
        def.indexes.push_back(ix);
    }

    DbIndexDef Index(bool unique, QString& table) {
        DbIndexDef ix;
        ix.name = Name();
        ix.unique = unique;
        Expect("ON");
        table = Name();
        ix.fields = NameList();
        if (Keyword("WITH")) {
            if (Keyword("PRIMARY")) ix.primary = ix.unique = true;
            else if (Keyword("DISALLOW") || Keyword("IGNORE")) Expect("NULL");
            else SyntaxError(QStringLiteral("index option expected"));
        }
        return ix;
    }

    std::vector<Token> t_;
    size_t p_ = 0;
    bool stored_;
};

QString TypeSql(const DbFieldDef& f) {
    switch (f.type) {
        case dbBoolean: return QStringLiteral("BIT");
        case dbByte: return QStringLiteral("BYTE");
        case dbInteger: return QStringLiteral("SHORT");
        case dbLong: return QStringLiteral("LONG");
        case dbSingle: return QStringLiteral("SINGLE");
        case dbDouble: return QStringLiteral("DOUBLE");
        case dbDate: return QStringLiteral("DATETIME");
        case dbText: return QStringLiteral("TEXT(%1)").arg(f.Size());
        case dbMemo: return QStringLiteral("LONGTEXT");
        default: RaiseError(errDbDdlSyntax, QStringLiteral("field type %1").arg(int(f.type)));
    }
}

// The checks and order of a column that is not the row key.
QString ColumnTail(const DbFieldDef& f) {
    QString s;
    if (f.required) s += QLatin1String(" NOT NULL");
    if (DbIsTextType(f.type)) {
        s += QLatin1String(" COLLATE ") + QLatin1String(kDbCollation);
        if (f.type == dbText)
            s += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                     .arg(DbQuoteName(f.name + kSizeCheck), DbQuoteName(f.name))
                     .arg(f.Size());
        // Compared byte for byte: only "" equals "" in the text order too, and a tool
        // without the program's text order can check the file.
        if (!f.allowZeroLength)
            s += QStringLiteral(" CONSTRAINT %1 CHECK (%2 <> '' COLLATE BINARY)")
                     .arg(DbQuoteName(f.name + kZeroLengthCheck), DbQuoteName(f.name));
    }
    return s;
}

bool SameNames(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!DbSameName(a[i], b[i])) return false;
    return true;
}

}  // namespace

DbDdlStatement DbParseDdl(const QString& sql) { return Parser(sql, false).Statement(); }

int DbCountTableReferences(const QString& sql, const QString& table) {
    const std::vector<Token> t = Tokenize(sql);
    int count = 0;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        const bool from =
            t[i].kind == Token::Word && (t[i].text.compare(QLatin1String("FROM"), Qt::CaseInsensitive) == 0 ||
                                         t[i].text.compare(QLatin1String("JOIN"), Qt::CaseInsensitive) == 0);
        size_t j = i + 1;
        while (from && j < t.size() && t[j].kind == Token::Punct && t[j].text == QLatin1String("(")) ++j;
        if (from && j < t.size() && (t[j].kind == Token::Word || t[j].kind == Token::Quoted) &&
            DbSameName(t[j].text, table))
            ++count;
    }
    return count;
}

DbTableDef DbParseStoredTable(const QString& createSql) {
    DbDdlStatement st = Parser(createSql, true).Statement();
    if (st.kind != DbDdlStatement::CreateTable) SyntaxError(QStringLiteral("stored table expected"));
    return st.table;
}

int DbRowKeyField(const DbTableDef& def) {
    const int counter = def.AutoIncrementField();
    if (counter >= 0) return counter;
    const DbIndexDef* pk = def.PrimaryIndex();
    if (pk && pk->fields.size() == 1) {
        const int f = def.FieldIndex(pk->fields[0]);
        if (f >= 0 && def.fields[f].type == dbLong) return f;
    }
    return -1;
}

void DbValidateTableDef(const DbTableDef& def) {
    DbCheckName(def.name);
    if (def.fields.empty()) RaiseError(errDbNoFields, def.name);
    int counters = 0;
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const DbFieldDef& f = def.fields[i];
        DbCheckName(f.name);
        if (def.FieldIndex(f.name) != int(i)) RaiseError(errDbFieldExists, f.name);
        if (f.type == dbText && (f.size < 0 || f.size > kDbDefaultTextSize))
            RaiseError(errInvalidProcCall, QStringLiteral("size of %1").arg(f.name));
        if (f.autoIncrement && (f.type != dbLong || ++counters > 1))
            RaiseError(errDbFieldExists, QStringLiteral("second auto-increment field %1").arg(f.name));
        TypeSql(f);  // a kind the engine does not store raises here
    }
    int primaries = 0;
    for (size_t i = 0; i < def.indexes.size(); ++i) {
        const DbIndexDef& ix = def.indexes[i];
        DbCheckName(ix.name);
        if (def.IndexIndex(ix.name) != int(i)) RaiseError(errDbIndexExists, ix.name);
        if (ix.fields.isEmpty()) RaiseError(errDbNoFields, ix.name);
        for (const QString& f : ix.fields)
            if (def.FieldIndex(f) < 0) RaiseError(errDbItemNotFound, f);
        if (ix.primary && ++primaries > 1) RaiseError(errDbPrimaryKeyExists, ix.name);
    }
    // The auto-increment field is the row key of SQLite, so the primary index can only be on it.
    const int counter = def.AutoIncrementField();
    const DbIndexDef* pk = def.PrimaryIndex();
    if (counter >= 0 && pk && !SameNames(pk->fields, {def.fields[counter].name}))
        RaiseError(errDbPrimaryKeyExists, pk->name);
}

QString DbCreateTableSql(const DbTableDef& def, const QString& sqlName) {
    const int rowKey = DbRowKeyField(def);
    const DbIndexDef* pk = def.PrimaryIndex();
    QStringList items;
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const DbFieldDef& f = def.fields[i];
        if (int(i) == rowKey) {
            QString s = DbQuoteName(f.name) + QLatin1String(" INTEGER");
            if (pk) s += QLatin1String(" CONSTRAINT ") + DbQuoteName(pk->name);
            s += QLatin1String(" PRIMARY KEY");
            if (f.autoIncrement) s += QLatin1String(" AUTOINCREMENT");
            items << s;
        } else {
            items << DbQuoteName(f.name) + QLatin1Char(' ') + TypeSql(f) + ColumnTail(f);
        }
    }
    if (pk && rowKey < 0) {
        QStringList cols;
        for (const QString& c : pk->fields) cols << DbQuoteName(c);
        items << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                     .arg(DbQuoteName(pk->name), cols.join(QLatin1String(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(DbQuoteName(sqlName), items.join(QLatin1String(", ")));
}

QString DbColumnSql(const DbFieldDef& f) { return DbQuoteName(f.name) + QLatin1Char(' ') + TypeSql(f) + ColumnTail(f); }

QString DbStoredIndexName(const QString& table, const QString& index) { return table + QLatin1Char('.') + index; }

QString DbIndexNameFromStored(const QString& table, const QString& stored) {
    const QString prefix = table + QLatin1Char('.');
    if (stored.size() > prefix.size() && DbSameName(stored.left(prefix.size()), prefix))
        return stored.mid(prefix.size());
    return stored;
}

QString DbCreateIndexSql(const QString& table, const DbIndexDef& ix) {
    QStringList cols;
    for (const QString& c : ix.fields) cols << DbQuoteName(c);
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), DbQuoteName(DbStoredIndexName(table, ix.name)),
             DbQuoteName(table), cols.join(QLatin1String(", ")));
}
