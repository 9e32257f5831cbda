#include "core/text/ValueHelpers.h"

#include "core/text/NumberRules.h"
#include "core/window/SysColors.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "platform/db/DbValue.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

int32_t ClampLong(int32_t value, int32_t minimum, int32_t maximum) {
    if (value < minimum) value = minimum;
    if (value > maximum) value = maximum;
    return value;
}

int16_t ClampInt(int16_t value, int16_t minimum, int16_t maximum) {
    if (value < minimum) value = minimum;
    if (value > maximum) value = maximum;
    return value;
}

float ClampSng(float value, float minimum, float maximum) {
    if (value < minimum) value = minimum;
    if (value > maximum) value = maximum;
    return value;
}

int16_t ValInt(const QString& text, int16_t defaultValue) {
    try {
        return CInt(LeadingNumber(text));
    } catch (const RunTimeError&) {
        return defaultValue;
    }
}

int32_t ValLong(const QString& text, int32_t defaultValue) {
    try {
        return CLng(LeadingNumber(text));
    } catch (const RunTimeError&) {
        return defaultValue;
    }
}

float ValSng(const QString& text, float defaultValue) {
    try {
        return CSng(LeadingNumber(text));
    } catch (const RunTimeError&) {
        return defaultValue;
    }
}

namespace {

// A database text read as a number: the whole text (blanks around it allowed)
// must be a decimal number, else the conversion fails with error 13.
double TextAsNumber(const QString& text) {
    static const QRegularExpression kNumber(
        QStringLiteral("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *$"));
    if (!kNumber.match(text).hasMatch()) RaiseError(errTypeMismatch);
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);  // C locale: "." is the point
    if (!ok || std::isinf(v)) RaiseError(errOverflow);
    return v;
}

double DbNumber(const DbValue& value) {
    if (value.isNumber()) return value.asDouble();
    if (value.isText()) return TextAsNumber(value.asText());
    RaiseError(errTypeMismatch);
}

// Day numbers the date texts can show: 1 January 100 to 31 December 9999.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958465.0;

}  // namespace

QString NullToStr(const DbValue& value) {
    if (value.isNull()) return QString();
    if (value.isText()) return value.asText();
    if (value.isInteger()) return LongToText(value.asInteger());
    if (value.isDouble()) return DblToText(value.asDouble());
    return DecodeCp1252(value.asBlob());
}

int32_t NullToLong(const DbValue& value) {
    if (value.isNull()) return 0;
    return CLng(DbNumber(value));
}

float NullToSng(const DbValue& value) {
    if (value.isNull()) return 0;
    return CSng(DbNumber(value));
}

double NullToDate(const DbValue& value) {
    if (value.isNull()) return 0;
    if (value.isNumber()) {
        const double d = value.asDouble();
        if (!(d >= kFirstDay && d < kLastDay + 1)) RaiseError(errOverflow);
        return d;
    }
    double day = 0;
    if (value.isText() && TextToDate(value.asText(), day)) return day;
    RaiseError(errTypeMismatch);
}

bool StrToBool(const QString& text) {
    int a = 0, b = int(text.size());
    while (a < b && text[a] == ' ') ++a;
    while (b > a && text[b - 1] == ' ') --b;
    return QStringView(text).mid(a, b - a) != u"0";
}

int32_t CapCount(int32_t value) { return value > 2000000000 ? 2000000000 : value; }

float GetNowSng(bool dateOnly) { return float(dateOnly ? TodayDayNumber() : NowDayNumber()); }

QString DateToText(double day) {
    if (!(day >= kFirstDay && day < kLastDay + 1)) RaiseError(errOverflow);
    double whole = std::trunc(day);
    const double fraction = std::fabs(day - whole);
    if (fraction == 0) return DayNumberToDate(whole).toString(QStringLiteral("dd.MM.yyyy"));
    // The time is shown to the second; a fraction that rounds up to a whole day
    // shows the next midnight.
    qint64 seconds = std::llround(fraction * 86400.0);
    if (seconds >= 86400) {
        seconds = 0;
        whole += day < 0 ? -1 : 1;
    }
    return DayNumberToDate(whole).toString(QStringLiteral("dd.MM.yyyy")) + ' ' +
           QTime::fromMSecsSinceStartOfDay(int(seconds * 1000)).toString(QStringLiteral("HH:mm:ss"));
}

bool TextToDate(const QString& text, double& day) {
    static const QRegularExpression kDate(QStringLiteral(
        "^ *([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{1,4})(?: +([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?)? *$"));
    const QRegularExpressionMatch m = kDate.match(text);
    if (!m.hasMatch()) return false;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() <= 2) year += year < 30 ? 2000 : 1900;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid() || year < 100) return false;
    double result = DateToDayNumber(date);
    if (m.hasCaptured(4)) {
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.hasCaptured(6) ? m.captured(6).toInt() : 0);
        if (!time.isValid()) return false;
        const double fraction = time.msecsSinceStartOfDay() / 86400000.0;
        result = result < 0 ? result - fraction : result + fraction;
    }
    day = result;
    return true;
}

int32_t MixColor(int32_t colour1, int32_t colour2, float weight) {
    weight = ClampSng(weight, 0, 1);
    const int32_t a = GetRgbColor(colour1);
    const int32_t b = GetRgbColor(colour2);
    int32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = (a >> shift) & 0xFF;
        const int cb = (b >> shift) & 0xFF;
        const int c = int(std::floor(double(weight) * (cb - ca) + ca));
        result += c << shift;
    }
    return result;
}
