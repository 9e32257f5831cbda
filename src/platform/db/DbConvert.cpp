#include "platform/db/DbConvert.h"

#include "platform/RunTimeError.h"

#include <QLocale>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void Overflow(const DbFieldDef& f) { RaiseError(errDbNumericOverflow, f.name); }
[[noreturn]] void NoConversion(const DbFieldDef& f) { RaiseError(errDbConversion, f.name); }

// A number from a value: numbers as they are, texts read as numbers (C form,
// blanks around allowed), Boolean words.
DbValue AsNumber(const DbFieldDef& f, const DbValue& v) {
    if (v.isNumber()) return v;
    if (!v.isText()) NoConversion(f);
    const QString t = v.asText().trimmed();
    bool ok = false;
    const qlonglong i = t.toLongLong(&ok);
    if (ok) return DbValue(int64_t(i));
    const double d = t.toDouble(&ok);
    if (ok) return DbValue(d);
    if (f.type == dbBoolean) {
        for (const char* yes : {"true", "yes", "on"})
            if (t.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0) return DbValue(int64_t(-1));
        for (const char* no : {"false", "no", "off"})
            if (t.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) return DbValue(int64_t(0));
    }
    NoConversion(f);
}

// A whole number in [lo, hi]; fractions round half to even.
DbValue Whole(const DbFieldDef& f, const DbValue& n, int64_t lo, int64_t hi) {
    if (n.isInteger()) {
        if (n.asInteger() < lo || n.asInteger() > hi) Overflow(f);
        return n;
    }
    const double d = std::nearbyint(n.asDouble());
    if (!(d >= double(lo) && d <= double(hi))) Overflow(f);
    return DbValue(int64_t(d));
}

QString NumberText(const DbValue& v) {
    if (v.isInteger()) return QString::number(v.asInteger());
    return QString::number(v.asDouble(), 'g', QLocale::FloatingPointShortest);
}

}  // namespace

DbValue DbToFieldValue(const DbFieldDef& f, const DbValue& v, DbFit fit) {
    if (v.isNull()) {
        if (f.required) RaiseError(errDbFieldRequired, f.name);
        return v;
    }
    switch (f.type) {
        case dbNone: return v;
        case dbText:
        case dbMemo: {
            if (v.isBlob()) NoConversion(f);
            QString t = v.isText() ? v.asText() : NumberText(v);
            if (t.isEmpty() && !f.allowZeroLength) RaiseError(errDbZeroLength, f.name);
            if (f.type == dbText && t.size() > f.Size()) {
                if (fit == DbFit::Refuse) RaiseError(errDbFieldTooSmall, f.name);
                t.truncate(f.Size());
            }
            return DbValue(t);
        }
        case dbBoolean: {
            const DbValue n = AsNumber(f, v);
            return DbValue(int64_t(n.asDouble() != 0 ? -1 : 0));
        }
        case dbByte: return Whole(f, AsNumber(f, v), 0, 255);
        case dbInteger:
            return Whole(f, AsNumber(f, v), std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
        case dbLong:
            return Whole(f, AsNumber(f, v), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        case dbSingle: {
            const double d = AsNumber(f, v).asDouble();
            if (std::isfinite(d) && std::fabs(d) > double(FLT_MAX)) Overflow(f);
            return DbValue(double(float(d)));
        }
        case dbDouble:
        case dbDate: return DbValue(AsNumber(f, v).asDouble());
    }
    return v;
}

DbValue DbFromStorage(DbType type, const DbValue& stored) {
    if (stored.isNull()) return stored;
    // A file changed outside the engine may hold what the engine never writes: a text
    // in a number field, bytes in a Text field, a number beyond its kind. Such a value
    // reads as Null (bytes in a Text field as their text), so a reader always gets the
    // field's kind.
    auto whole = [&](int64_t lo, int64_t hi) -> DbValue {
        if (stored.isInteger()) return stored.asInteger() >= lo && stored.asInteger() <= hi ? stored : DbValue();
        if (!stored.isDouble()) return DbValue();
        const double d = std::nearbyint(stored.asDouble());
        return d >= double(lo) && d <= double(hi) ? DbValue(int64_t(d)) : DbValue();
    };
    switch (type) {
        case dbBoolean:
            if (stored.isNumber()) return DbValue(int64_t(stored.asDouble() != 0 ? -1 : 0));
            return DbValue();
        case dbByte: return whole(0, 255);
        case dbInteger: return whole(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
        case dbLong: return whole(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        case dbSingle:
        case dbDouble:
        case dbDate:
            if (stored.isNumber()) return DbValue(stored.asDouble());
            return DbValue();
        case dbText:
        case dbMemo:
            if (stored.isNumber()) return DbValue(NumberText(stored));
            if (stored.isBlob()) return DbValue(QString::fromUtf8(stored.asBlob()));
            return stored;
        default: return stored;
    }
}
