#pragma once
// User-defined properties of a database or of a field: name, kind and value, kept in
// the engine's own table. A missing property raises errDbPropertyNotFound, as the
// callers that look properties up by name expect.
#include "platform/db/DbConvert.h"
#include "platform/db/DbTypes.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <QStringList>
#include <memory>

class DbConnection;

class DbProperties {
public:
    DbProperties() = default;

    bool Exists(const QString& name) const;
    // The value in the property's kind; errDbPropertyNotFound when missing.
    DbValue Value(const QString& name) const;
    // The same in one lookup for a property that may be missing: false when it is.
    bool Find(const QString& name, DbValue& value) const;
    DbType Type(const QString& name) const;
    // Sets the value of an existing property, converted to its kind.
    void SetValue(const QString& name, const DbValue& value);
    // Creates and appends a property (errDbObjectExists when the name is taken).
    void Create(const QString& name, DbType type, const DbValue& value);
    void Delete(const QString& name);  // errDbItemNotFound when missing
    // The names in the order the properties were created.
    QStringList Names() const;

private:
    friend class DbDatabase;
    DbProperties(std::shared_ptr<DbConnection> c, QString table, QString field)
        : c_(std::move(c)), table_(std::move(table)), field_(std::move(field)) {}
    DbConnection& Conn() const;
    std::shared_ptr<DbConnection> c_;
    QString table_;  // empty for the database's own properties
    QString field_;
};
