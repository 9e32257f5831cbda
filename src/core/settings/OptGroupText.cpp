// The text form of an option group: one line of fields separated by the group's
// separator character, used where a group travels inside another text (lesson
// files, database properties, lesson-setup texts).
#include "core/settings/OptStore.h"
#include "core/settings/OptStoreDetail.h"

#include "core/files/SeqFile.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr char16_t kEsc = 4;

QChar GroupSeparator(int group) {
    const int flag = gOptSepFlag[group];
    return QChar(char16_t(flag == 0 ? 1 : flag));
}

// Chr(4) followed by an unknown character is dropped with that character, as is
// a Chr(4) at the very end.
QString Unescape(QStringView field) {
    if (!field.contains(QChar(kEsc))) return field.toString();
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c != kEsc) {
            out += c;
            continue;
        }
        if (++i >= field.size()) break;
        switch (field[i].unicode()) {
            case u'4': out += QChar(char16_t(4)); break;
            case u'1': out += QChar(char16_t(1)); break;
            case u'2': out += QChar(char16_t(2)); break;
            case u'3': out += QChar(char16_t(3)); break;
            case u'a': out += QChar(char16_t(0)); break;
            case u'b': out += QChar(char16_t(26)); break;
            case u'c': out += QChar(char16_t(34)); break;
            default: break;
        }
    }
    return out;
}

// Walks the fields of a group text. A field beyond the end of the text is empty.
class FieldReader {
public:
    FieldReader(const QString& text, QChar sep) : text_(text), sep_(sep) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    // The next field as it stands in the text (still escaped).
    QStringView NextRaw() {
        if (AtEnd()) return QStringView();
        qsizetype end = text_.indexOf(sep_, pos_);
        if (end < 0) end = text_.size();
        const QStringView field = QStringView(text_).mid(pos_, end - pos_);
        pos_ = std::min(end + 1, text_.size());
        return field;
    }
    // Skips a field without looking at it.
    void Skip() {
        if (AtEnd()) return;
        const qsizetype end = text_.indexOf(sep_, pos_);
        pos_ = end < 0 ? text_.size() : end + 1;
    }
    // The single character at the current position (a Boolean value); a missing
    // character past the end reads as a blank.
    QChar NextChar() {
        if (AtEnd()) return QChar(u' ');
        return text_[pos_++];
    }

private:
    const QString& text_;
    QChar sep_;
    qsizetype pos_ = 0;
};

// The number of a field by the leading-number rule. Most fields are plain whole
// numbers as GroupToStr writes them; those are read directly, which gives the
// same value without the general reader's cost.
double FieldNumber(QStringView field) {
    qsizetype i = 0;
    const bool negative = !field.isEmpty() && field[0] == u'-';
    if (negative) i = 1;
    const qsizetype digits = field.size() - i;
    if (digits >= 1 && digits <= 9) {
        int32_t v = 0;
        for (; i < field.size(); ++i) {
            const char16_t c = field[i].unicode();
            if (c < u'0' || c > u'9') break;
            v = v * 10 + (c - u'0');
        }
        if (i == field.size()) return negative ? -double(v) : double(v);
    }
    return LeadingNumber(Unescape(field));
}

int32_t ReadLong(QStringView field) { return CLng(FieldNumber(field)); }

// A Single by the number-text rule (at most 7 significant digits, no zero before
// the point of a fraction) into text; its length, or -1 for the exponent forms, which
// settings hardly hold and SngToText writes.
int SngChars(float v, char* text) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, double(v), std::chars_format::scientific, 6);
    // buf: [-]d.dddddde[+-]XX
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[8];
    int count = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.' && count < 8) digits[count++] = *p;
    int exp = 0;
    if (p < res.ptr) std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exp);
    while (count > 1 && digits[count - 1] == '0') --count;
    if (exp >= 7 || (exp < 0 && (-exp - 1) + count > 7)) return -1;
    int k = 0;
    if (negative) text[k++] = '-';
    if (exp >= 0) {
        for (int i = 0; i <= exp; ++i) text[k++] = i < count ? digits[i] : '0';
        if (count > exp + 1) {
            text[k++] = '.';
            for (int i = exp + 1; i < count; ++i) text[k++] = digits[i];
        }
    } else {
        text[k++] = '.';
        for (int i = 0; i < -exp - 1; ++i) text[k++] = '0';
        for (int i = 0; i < count; ++i) text[k++] = digits[i];
    }
    return k;
}

// The text of a group, written character by character into a buffer made once for
// its longest form: a group of several hundred values costs one allocation.
class GroupText {
public:
    explicit GroupText(qsizetype capacity) {
        out_.resize(capacity);
        begin_ = p_ = reinterpret_cast<char16_t*>(out_.data());
    }
    void Put(char16_t c) { *p_++ = c; }
    void Latin(const char* s, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i) *p_++ = uchar(s[i]);
    }
    void Long(int64_t v) {
        char buf[24];
        const auto res = std::to_chars(buf, buf + sizeof buf, v);
        Latin(buf, res.ptr - buf);
    }
    // Whole values below 10^7 are their digits, which is what the rule gives for them.
    void Sng(float v) {
        if (v == std::trunc(v) && std::fabs(v) < 1e7f) {
            Long(int64_t(v));
            return;
        }
        char text[24];
        const int n = std::isfinite(v) ? SngChars(v, text) : -1;
        if (n >= 0) {
            Latin(text, n);
            return;
        }
        const QString t = SngToText(v);
        for (const QChar c : t) Put(c.unicode());
    }
    // Chr(1), Chr(2) and Chr(3) are all escaped, whatever the group's own separator,
    // so that a group text can stand as one field inside a text of either separator.
    void Escaped(const QString& value) {
        const auto* s = reinterpret_cast<const char16_t*>(value.constData());
        const qsizetype n = value.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = s[i];
            if (c > 34) {  // above every character that is escaped
                *p_++ = c;
                continue;
            }
            char16_t code;
            switch (c) {
                case 4: code = u'4'; break;
                case 1: code = u'1'; break;
                case 2: code = u'2'; break;
                case 3: code = u'3'; break;
                case 0: code = u'a'; break;
                case 26: code = u'b'; break;
                case 34: code = u'c'; break;
                default: Put(c); continue;
            }
            Put(kEsc);
            Put(code);
        }
    }
    QString Take() {
        out_.truncate(p_ - begin_);
        return std::move(out_);
    }

private:
    QString out_;
    char16_t* begin_;
    char16_t* p_;
};

}  // namespace

QString GroupToStr(const OptTable& table, int group) {
    table.CheckGroup(group);
    if (group < 1 || group > kOptGroups) return QString();
    const char16_t sep = GroupSeparator(group).unicode();
    const auto& count = gOptCount[group];
    const auto& start = gOptStart[group];
    // The longest text: header and counts, a character per Boolean, 20 per number, 16
    // per Single (exponent forms included), every character of a text escaped, and a
    // separator after each value.
    qsizetype capacity = 64 + 24 * kOptTypes + std::max(count[optBool], int32_t(0)) +
                         21 * std::max(count[optInt] + count[optLong], int32_t(0)) +
                         17 * std::max(count[optSng], int32_t(0));
    for (int32_t i = 1; i <= count[optStr]; ++i) capacity += 2 * table.Strs[start[optStr] + i].size() + 1;
    GroupText out(capacity);

    // The text is always written in the current form, so it says so.
    out.Long(kFileFormat);
    out.Put(sep);
    out.Put(u'5');
    out.Put(sep);
    for (int type = 1; type <= kOptTypes; ++type) {
        const int32_t n = count[type];
        out.Long(n);
        out.Put(sep);
        if (n <= 0) continue;
        const int32_t s = start[type];
        switch (type) {
            case optBool:
                for (int32_t i = 1; i <= n; ++i) out.Put(table.Bools[s + i] ? u'1' : u'0');
                out.Put(sep);
                break;
            case optInt:
                for (int32_t i = 1; i <= n; ++i) {
                    out.Long(table.Ints[s + i]);
                    out.Put(sep);
                }
                break;
            case optLong:
                for (int32_t i = 1; i <= n; ++i) {
                    out.Long(table.Longs[s + i]);
                    out.Put(sep);
                }
                break;
            case optSng:
                for (int32_t i = 1; i <= n; ++i) {
                    out.Sng(table.Sngs[s + i]);
                    out.Put(sep);
                }
                break;
            default:
                for (int32_t i = 1; i <= n; ++i) {
                    out.Escaped(table.Strs[s + i]);
                    out.Put(sep);
                }
                break;
        }
    }
    return out.Take();
}

void StrToGroup(OptTable& table, int group, const QString& text) {
    table.CheckGroup(group);
    if (group < 1 || group > kOptGroups) return;
    FieldReader in(text, GroupSeparator(group));
    const auto& start = gOptStart[group];
    try {
        // The format number: the number of types that follows says what the text
        // holds. A number out of range ends the reading like every other value.
        ReadLong(in.NextRaw());
        const int32_t types = std::min(ReadLong(in.NextRaw()), int32_t(kOptTypes));
        for (int type = 1; type <= types; ++type) {
            const int32_t written = ReadLong(in.NextRaw());
            const int32_t have = gOptCount[group][type];
            const int32_t s = start[type];
            // Values past the end of the text read as False, 0 or "": once the
            // text is used up only the indexes the group has matter.
            for (int32_t i = 1; i <= written; ++i) {
                if (i > have && in.AtEnd()) break;
                if (type == optBool) {
                    const QChar c = in.NextChar();
                    if (i <= have) table.Bools[s + i] = c >= u'1' && c <= u'9';
                    continue;
                }
                if (i > have) {
                    in.Skip();
                    continue;
                }
                const QStringView field = in.NextRaw();
                switch (type) {
                    case optInt: table.Ints[s + i] = CInt(FieldNumber(field)); break;
                    case optLong: table.Longs[s + i] = CLng(FieldNumber(field)); break;
                    case optSng: table.Sngs[s + i] = CSng(FieldNumber(field)); break;
                    default: table.Strs[s + i] = Unescape(field); break;
                }
            }
            // The separator after a run of Booleans. A group without Booleans
            // writes no run and no separator, so nothing is skipped for it.
            if (type == optBool && written > 0) in.NextChar();
            if (written < have) ResetOptTail(table, group, type, std::max(written, int32_t(0)) + 1);
        }
    } catch (const RunTimeError&) {
        // A value out of range ends the reading; what was stored stays.
    }
}

namespace {

// One field of a whole group text: up to the next separator, which must follow it.
bool NextField(const QString& text, QChar sep, qsizetype& pos, QStringView& field) {
    const qsizetype end = text.indexOf(sep, pos);
    if (end < 0) return false;
    field = QStringView(text).mid(pos, end - pos);
    pos = end + 1;
    return true;
}

// A whole number as GroupToStr writes it, within [low, high].
bool WholeNumber(QStringView field, int64_t low, int64_t high) {
    qsizetype i = !field.isEmpty() && field[0] == u'-' ? 1 : 0;
    if (field.size() == i || field.size() - i > 10) return false;
    int64_t v = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < u'0' || field[i] > u'9') return false;
        v = v * 10 + (field[i].unicode() - u'0');
    }
    if (field[0] == u'-') v = -v;
    return v >= low && v <= high;
}

// A Single as the number-text rule writes it: digits with at most one point, an
// optional sign and exponent.
bool SngNumber(QStringView field) {
    static const QRegularExpression form(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)(E[-+]\\d+)?$"));
    return form.match(field.toString()).hasMatch();
}

// A text value: every escape followed by one of its codes.
bool EscapedText(QStringView field) {
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != QChar(kEsc)) continue;
        if (++i >= field.size() || !QStringView(u"4123abc").contains(field[i])) return false;
    }
    return true;
}

}  // namespace

bool GroupTextIsWhole(int group, const QString& text) {
    if (group < 1 || group > kOptGroups) return false;
    const QChar sep = GroupSeparator(group);
    qsizetype pos = 0;
    QStringView field;
    if (!NextField(text, sep, pos, field) || !WholeNumber(field, 0, INT32_MAX)) return false;
    if (!NextField(text, sep, pos, field) || !WholeNumber(field, 1, kOptTypes)) return false;
    const int types = int(field.toInt());
    for (int type = 1; type <= types; ++type) {
        // No group has more than some hundred values of a type.
        if (!NextField(text, sep, pos, field) || !WholeNumber(field, 0, 100000)) return false;
        const int32_t written = int32_t(field.toInt());
        if (type == optBool) {
            if (written == 0) continue;
            if (pos + written >= text.size() || text[pos + written] != sep) return false;
            for (qsizetype i = pos; i < pos + written; ++i)
                if (text[i] != u'0' && text[i] != u'1') return false;
            pos += written + 1;
            continue;
        }
        for (int32_t i = 1; i <= written; ++i) {
            if (!NextField(text, sep, pos, field)) return false;
            const bool ok = type == optInt    ? WholeNumber(field, INT16_MIN, INT16_MAX)
                            : type == optLong ? WholeNumber(field, INT32_MIN, INT32_MAX)
                            : type == optSng  ? SngNumber(field)
                                              : EscapedText(field);
            if (!ok) return false;
        }
    }
    return pos == text.size();
}
