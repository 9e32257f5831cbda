#include "core/text/NumberRules.h"

#include "platform/RunTimeError.h"

#include <QLocale>
#include <charconv>
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Blanks, tabs and line feeds are skipped wherever they stand; a carriage return
// is not, so it ends a number like any other character.
bool IsSkipped(QChar c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads a cleaned number text ("-1.5e3") independent of the machine's locale.
// Overflow raises error 6; underflow gives 0 or a tiny value.
double CLocaleToDouble(const QString& clean) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray bytes = clean.toLatin1();
    errno = 0;
    const double v = strtod_l(bytes.constData(), nullptr, cLocale);
    if (std::isinf(v)) RaiseError(errOverflow);
    return v;
}

// Reads "&H..." and "&O..." numbers: results that fit 16 bits are 16-bit signed,
// else 32-bit signed, as the original reader did.
double RadixNumber(const QString& text, int pos, int radix) {
    uint64_t v = 0;
    bool any = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (IsSkipped(c)) continue;
        int d = -1;
        if (c >= '0' && c <= '9') d = c.unicode() - '0';
        else if (radix == 16 && c.toUpper() >= 'A' && c.toUpper() <= 'F') d = c.toUpper().unicode() - 'A' + 10;
        if (d < 0 || d >= radix) break;
        v = v * radix + d;
        any = true;
        if (v > 0xFFFFFFFFull) RaiseError(errOverflow);
    }
    if (!any) return 0;
    if (v <= 0xFFFF) return double(int16_t(uint16_t(v)));
    return double(int32_t(uint32_t(v)));
}

// Shortest text with at most `digits` significant digits, in the number-text form.
QString FormatSignificant(double value, int digits) {
    if (value == 0 || std::isnan(value)) return "0";
    if (std::isinf(value)) RaiseError(errOverflow);
    // A whole number of at most `digits` digits is written as it is (the common case:
    // delays, counts, days), without the digit work below.
    if (std::fabs(value) < std::pow(10.0, digits) && value == std::trunc(value))
        return QString::number(static_cast<long long>(value));
    // std::to_chars ignores the machine's locale (printf would write a decimal
    // comma under a German locale).
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    // buf: [-]d.ddddde[+-]XX
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    const int ePos = s.indexOf('e');
    QString mant = s.left(ePos);
    int exp = s.mid(ePos + 1).toInt();
    const bool neg = mant.startsWith('-');
    if (neg) mant.remove(0, 1);
    QString digitsOnly = mant;
    digitsOnly.remove('.');
    while (digitsOnly.size() > 1 && digitsOnly.endsWith('0')) digitsOnly.chop(1);

    // Exponent form when the plain form would need more digits than the type
    // holds: 8 or more before the point of a Single, or zeros after the point
    // plus significant digits above 7 (1/11 gives 9.090909E-02).
    QString out;
    const bool tooSmall = exp < 0 && (-exp - 1) + digitsOnly.size() > digits;
    if (exp >= digits || tooSmall) {
        // Exponent form: d[.ddd]E+XX
        out = digitsOnly.left(1);
        if (digitsOnly.size() > 1) out += '.' + digitsOnly.mid(1);
        out += (exp < 0 ? "E-" : "E+") + QString::number(std::abs(exp)).rightJustified(2, '0');
    } else if (exp >= 0) {
        QString intPart = digitsOnly.left(exp + 1);
        while (intPart.size() < exp + 1) intPart += '0';
        QString frac = digitsOnly.mid(exp + 1);
        out = intPart + (frac.isEmpty() ? QString() : '.' + frac);
    } else {
        // Between -1 and 1: no zero before the point.
        out = '.' + QString(-exp - 1, '0') + digitsOnly;
    }
    return neg ? '-' + out : out;
}

}  // namespace

double LeadingNumber(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && IsSkipped(text[i])) ++i;
    if (i + 1 < n && text[i] == '&') {
        const QChar r = text[i + 1].toUpper();
        if (r == 'H') return RadixNumber(text, i + 2, 16);
        if (r == 'O') return RadixNumber(text, i + 2, 8);
    }
    QString clean;
    // Sign, digits, one point, exponent; skipped characters may stand anywhere.
    bool seenDigit = false, seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsSkipped(c)) continue;
        if ((c == '-' || c == '+') && clean.isEmpty()) {
            clean += c;
            continue;
        }
        if (c.isDigit() && c.unicode() < 128) {
            clean += c;
            seenDigit = true;
            continue;
        }
        if (c == '.' && !seenPoint) {
            clean += c;
            seenPoint = true;
            continue;
        }
        break;
    }
    if (!seenDigit) return 0;
    // Exponent: E or D, optional sign, digits.
    if (i < n && (text[i].toUpper() == 'E' || text[i].toUpper() == 'D')) {
        int j = i + 1;
        QString exp = "e";
        while (j < n && IsSkipped(text[j])) ++j;
        if (j < n && (text[j] == '-' || text[j] == '+')) exp += text[j++];
        bool expDigit = false;
        for (; j < n; ++j) {
            if (IsSkipped(text[j])) continue;
            if (text[j].isDigit() && text[j].unicode() < 128) {
                exp += text[j];
                expDigit = true;
                continue;
            }
            break;
        }
        if (expDigit) clean += exp;
    }
    return CLocaleToDouble(clean);
}

int16_t CInt(double value) {
    const double r = std::nearbyint(value);  // default rounding mode: halves to even
    if (std::isnan(r) || r < -32768.0 || r > 32767.0) RaiseError(errOverflow);
    return int16_t(r);
}

int32_t CLng(double value) {
    const double r = std::nearbyint(value);
    if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0) RaiseError(errOverflow);
    return int32_t(r);
}

float CSng(double value) {
    if (std::isnan(value) || std::fabs(value) > double(FLT_MAX)) RaiseError(errOverflow);
    return float(value);
}

double IntPart(double value) { return std::floor(value); }

QString SngToText(float value) { return FormatSignificant(double(value), 7); }
QString DblToText(double value) { return FormatSignificant(value, 15); }
QString LongToText(int64_t value) { return QString::number(value); }

QString LocaleNumText(double value) {
    QString s = FormatSignificant(value, 15);
    if (s.contains('E')) return s.replace('.', ',');
    if (s.startsWith('.')) s.prepend('0');
    else if (s.startsWith("-.")) s.insert(1, '0');
    return s.replace('.', ',');
}

QString LocaleThousands(int64_t value) {
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    QString digits = QString::number(magnitude);
    for (int pos = digits.size() - 3; pos > 0; pos -= 3) digits.insert(pos, '.');
    return value < 0 ? '-' + digits : digits;
}

namespace {
const QDate kDayZero(1899, 12, 30);
}

double DateToDayNumber(const QDate& d) { return double(kDayZero.daysTo(d)); }

double DateTimeToDayNumber(const QDateTime& dt) {
    const double day = DateToDayNumber(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the time of day still counts away from zero, as the original stored it.
    return day < 0 ? day - frac : day + frac;
}

QDate DayNumberToDate(double day) { return kDayZero.addDays(qint64(std::trunc(day))); }

QDateTime DayNumberToDateTime(double day) {
    const QDate d = DayNumberToDate(day);
    const double frac = std::fabs(day - std::trunc(day));
    qint64 ms = qint64(std::llround(frac * 86400000.0));
    if (ms >= 86400000) ms = 86399999;
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double TodayDayNumber() { return DateToDayNumber(QDate::currentDate()); }
double NowDayNumber() { return DateTimeToDayNumber(QDateTime::currentDateTime()); }
double SecondsOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

QString BoxPointText(const QString& text) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0 || text.contains(QLatin1Char('.'))) return text;
    QString point = text;
    point[comma] = QLatin1Char('.');
    return point;
}

QString ZeroBeforePoint(const QString& text) {
    if (text.startsWith(QLatin1Char('.'))) return QLatin1Char('0') + text;
    if (text.startsWith(QLatin1String("-."))) return QLatin1String("-0") + text.mid(1);
    return text;
}

double BoxDecimal(const QString& text) { return LeadingNumber(BoxPointText(text)); }

QString BoxDecimalText(float value) { return ZeroBeforePoint(SngToText(value)); }
