#include "platform/db/DbProperties.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbNames.h"
#include "platform/RunTimeError.h"

namespace {

// Properties hold values as fields of their kind do; a Text property takes 255 characters.
DbFieldDef PropertyField(const QString& name, DbType type) {
    DbFieldDef f;
    f.name = name;
    f.type = type;
    f.allowZeroLength = true;
    return f;
}

QString Sql(const char* text) { return QString::fromLatin1(text).arg(DbQuoteName(kDbPropertiesTable)); }

}  // namespace

DbConnection& DbProperties::Conn() const {
    if (!c_) RaiseError(errDbObjectInvalid, QStringLiteral("no properties"));
    c_->CheckOpen();
    return *c_;
}

bool DbProperties::Exists(const QString& name) const {
    DbConnection& c = Conn();
    DbConnection::Internal in(c);
    return c.Scalar(Sql("SELECT count(*) FROM %1 WHERE \"TableName\" = ? AND \"FieldName\" = ? AND \"Name\" = ?"),
                    {DbValue(table_), DbValue(field_), DbValue(name)})
               .asInteger() > 0;
}

DbValue DbProperties::Value(const QString& name) const {
    DbValue value;
    if (!Find(name, value)) RaiseError(errDbPropertyNotFound, name);
    return value;
}

bool DbProperties::Find(const QString& name, DbValue& value) const {
    DbConnection& c = Conn();
    DbConnection::Internal in(c);
    DbConnection::Cached st(c, Sql("SELECT \"Type\", \"Value\" FROM %1 "
                                   "WHERE \"TableName\" = ? AND \"FieldName\" = ? AND \"Name\" = ?"));
    st->BindAll({DbValue(table_), DbValue(field_), DbValue(name)});
    if (!st->Step()) return false;
    value = DbFromStorage(DbType(st->ColumnInt(0)), st->Column(1));
    return true;
}

DbType DbProperties::Type(const QString& name) const {
    DbConnection& c = Conn();
    DbConnection::Internal in(c);
    DbConnection::Cached st(
        c, Sql("SELECT \"Type\" FROM %1 WHERE \"TableName\" = ? AND \"FieldName\" = ? AND \"Name\" = ?"));
    st->BindAll({DbValue(table_), DbValue(field_), DbValue(name)});
    if (!st->Step()) RaiseError(errDbPropertyNotFound, name);
    return DbType(st->ColumnInt(0));
}

void DbProperties::SetValue(const QString& name, const DbValue& value) {
    DbConnection& c = Conn();
    const DbValue stored = DbToFieldValue(PropertyField(name, Type(name)), value);
    c.BeforeWrite();
    DbConnection::Internal in(c);
    c.Exec(Sql("UPDATE %1 SET \"Value\" = ? WHERE \"TableName\" = ? AND \"FieldName\" = ? AND \"Name\" = ?"),
           {stored, DbValue(table_), DbValue(field_), DbValue(name)});
}

void DbProperties::Create(const QString& name, DbType type, const DbValue& value) {
    DbConnection& c = Conn();
    DbCheckName(name);
    if (type == dbNone) RaiseError(errDbConversion, name);
    const DbValue stored = DbToFieldValue(PropertyField(name, type), value);
    c.BeforeWrite();
    if (Exists(name)) RaiseError(errDbObjectExists, name);
    DbConnection::Internal in(c);
    c.Exec(Sql("INSERT INTO %1 (\"TableName\", \"FieldName\", \"Name\", \"Type\", \"Value\") VALUES (?, ?, ?, ?, ?)"),
           {DbValue(table_), DbValue(field_), DbValue(name), DbValue(int(type)), stored});
}

void DbProperties::Delete(const QString& name) {
    DbConnection& c = Conn();
    c.BeforeWrite();
    if (!Exists(name)) RaiseError(errDbItemNotFound, name);
    DbConnection::Internal in(c);
    c.Exec(Sql("DELETE FROM %1 WHERE \"TableName\" = ? AND \"FieldName\" = ? AND \"Name\" = ?"),
           {DbValue(table_), DbValue(field_), DbValue(name)});
}

QStringList DbProperties::Names() const {
    DbConnection& c = Conn();
    DbConnection::Internal in(c);
    DbConnection::Cached st(
        c, Sql("SELECT \"Name\" FROM %1 WHERE \"TableName\" = ? AND \"FieldName\" = ? ORDER BY rowid"));
    st->BindAll({DbValue(table_), DbValue(field_)});
    QStringList names;
    while (st->Step()) names << st->ColumnText(0);
    return names;
}
