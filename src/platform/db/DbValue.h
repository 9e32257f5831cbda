#pragma once
// A database value that can be Null: what a field of a recordset holds. Shared by
// the database layer and the Null helpers of the core (NullToStr and its kin).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

class DbValue {
public:
    DbValue() = default;  // Null
    DbValue(int v) : v_(int64_t(v)) {}
    DbValue(int64_t v) : v_(v) {}
    DbValue(double v) : v_(v) {}
    DbValue(bool v) : v_(int64_t(v ? -1 : 0)) {}
    DbValue(const QString& v) : v_(v) {}
    DbValue(const char* v) : v_(QString::fromUtf8(v)) {}
    DbValue(const QByteArray& v) : v_(v) {}

    static DbValue Null() { return DbValue(); }

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<int64_t>(v_); }
    bool isDouble() const { return std::holds_alternative<double>(v_); }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isText() const { return std::holds_alternative<QString>(v_); }
    bool isBlob() const { return std::holds_alternative<QByteArray>(v_); }

    int64_t asInteger() const { return std::get<int64_t>(v_); }
    double asDouble() const { return isInteger() ? double(std::get<int64_t>(v_)) : std::get<double>(v_); }
    const QString& asText() const { return std::get<QString>(v_); }
    const QByteArray& asBlob() const { return std::get<QByteArray>(v_); }

    bool operator==(const DbValue& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, int64_t, double, QString, QByteArray> v_;
};
