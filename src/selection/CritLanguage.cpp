// FilterRead and the parsers of the criteria language.
#include "selection/CritLanguage.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "vocdb/VocSchema.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <new>

const QString kCritFieldValue = QStringLiteral("*Value*");
const QString kCritFieldDate = QStringLiteral("*Date*");
const QString kCritFieldBook = QStringLiteral("*Book*");

namespace {

const QChar kQuote = QLatin1Char('\'');
// Last-learn times count 8640 units per day.
constexpr int32_t kUnitsPerDay = 8640;
// Ages written for the date row stay within this many days; date bounds within ±200000 days.
constexpr double kMaxAgeDays = 100000;
constexpr double kMaxBoundDays = 200000;

bool IsSign(QChar c) { return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('='); }
bool IsValueChar(QChar c) { return QStringLiteral("0123456789-.,").contains(c); }
bool HasSign(const QString& s) {
    for (QChar c : s)
        if (IsSign(c)) return true;
    return false;
}

// Splits a row at its commas; a text row only at commas outside quotes, and "*,*"
// (the pattern of texts with a comma) stays whole.
QStringList SplitRow(const QString& text, bool textRow) {
    if (!textRow) return text.split(QLatin1Char(','));
    QStringList parts;
    QString rest = text;
    for (;;) {
        if (rest == QStringLiteral("*,*")) break;
        qsizetype quotes = 0;
        qsizetype cut = -1;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest[i] == kQuote) {
                ++quotes;
            } else if (rest[i] == QLatin1Char(',') && quotes % 2 == 0) {
                cut = i;
                break;
            }
        }
        if (cut < 0) break;
        parts << rest.left(cut);
        rest = rest.mid(cut + 1);
    }
    parts << rest;
    return parts;
}

// The whole day number of a date text; a text that is no date raises error 13.
double WholeDay(const QString& text) {
    double day = 0;
    if (!TextToDate(text, day)) RaiseError(errTypeMismatch, text);
    return IntPart(day);
}

// The first row of that kind, or 0.
int16_t FirstRowOfKind(const CritState& st, int16_t kind) {
    for (int16_t i = 1; i <= st.RowCount(); ++i)
        if (st.Row(i).Kind == kind) return i;
    return 0;
}

void SetTwinRow(CritState& st, int16_t kind, const QString& text) {
    if (const int16_t i = FirstRowOfKind(st, kind)) st.Row(i).Text = text;
}

// The date row: bounds from the dates; the values become the ages for the age row.
void ReadDateRow(CritState& st, const QString& comparison, QString& v1, QString& v2) {
    CritRow& c = st.Current;
    const bool lowUnread = comparison == QStringLiteral("<") || comparison == QStringLiteral("<=");
    const double today = TodayDayNumber();
    auto toAge = [&](QString& v, float& bound) {
        bound = float(WholeDay(v));
        v = LongToText(int64_t(std::clamp(today - double(bound), 0.0, kMaxAgeDays)));
    };
    if (!lowUnread && !v1.isEmpty()) toAge(v1, c.Real1);
    if (!v2.isEmpty()) toAge(v2, c.Real2);
}

// The age row: the tests reversed, the bounds the days before today; the values
// become the dates for the date row.
void ReadAgeRow(CritState& st, const QString& comparison, QString& v1, QString& v2) {
    CritRow& c = st.Current;
    const double today = TodayDayNumber();
    auto bound = [&](const QString& v, float& target) {
        if (!v.isEmpty()) target = float(today - IntPart(LeadingNumber(v)));
    };
    if (comparison == QStringLiteral("=")) {
        c.LowTest = kTestEqual, c.HighTest = kTestNone;
        bound(v1, c.Real1);
    } else if (comparison == QStringLiteral("-")) {
        c.LowTest = kTestAtLeast, c.HighTest = kTestAtMost;
        bound(v2, c.Real1);
        bound(v1, c.Real2);
    } else if (comparison == QStringLiteral(">")) {
        c.LowTest = kTestNone, c.HighTest = kTestBelow;
        bound(v1, c.Real2);
    } else if (comparison == QStringLiteral(">=")) {
        c.LowTest = kTestNone, c.HighTest = kTestAtMost;
        bound(v1, c.Real2);
    } else if (comparison == QStringLiteral("<")) {
        c.LowTest = kTestAbove, c.HighTest = kTestNone;
        bound(v2, c.Real1);
    } else if (comparison == QStringLiteral("<=")) {
        c.LowTest = kTestAtLeast, c.HighTest = kTestNone;
        bound(v2, c.Real1);
    } else {  // "<>"
        c.LowTest = kTestNotEqual, c.HighTest = kTestNone;
        bound(v1, c.Real1);
    }
    auto toDate = [&](QString& v) {
        if (!v.isEmpty()) v = DateToText(today - IntPart(LeadingNumber(v)));
    };
    toDate(v1);
    toDate(v2);
}

// Limits the tested bounds of the personal values.
void BoundByKind(CritRow& c, int16_t kind) {
    if (kind == kCritValue || kind == kCritBook) {
        if (c.LowTest > 0) c.Num1 = ClampLong(c.Num1, 0, 100);
        if (c.HighTest > 0) c.Num2 = ClampLong(c.Num2, 0, 100);
    } else if (kind == kCritDate || kind == kCritAge) {
        auto units = [](float day) {
            return int32_t(std::clamp(IntPart(double(day)), -kMaxBoundDays, kMaxBoundDays)) * kUnitsPerDay;
        };
        if (c.LowTest > 0) c.Num1 = units(c.Real1);
        if (c.HighTest > 0) c.Num2 = units(c.Real2);
        c.ValueType = kCritWhole;
    }
}

}  // namespace

int CritYesNoWord(const QString& lower) {
    static const QStringList yes = {QStringLiteral("true"),
                                    LocText(QStringLiteral("wahr§fc1001§")),
                                    QStringLiteral("yes"),
                                    QStringLiteral("y"),
                                    LocText(QStringLiteral("ja§fc1002§")),
                                    LocText(QStringLiteral("j§fc1003§")),
                                    QStringLiteral("set"),
                                    LocText(QStringLiteral("gesetzt§fc1004§")),
                                    QStringLiteral("with"),
                                    LocText(QStringLiteral("mit§fc1005§"))};
    static const QStringList no = {QStringLiteral("false"),
                                   LocText(QStringLiteral("falsch§fc1006§")),
                                   QStringLiteral("no"),
                                   LocText(QStringLiteral("nein§fc1007§")),
                                   LocText(QStringLiteral("n§fc1008§")),
                                   QStringLiteral("not set"),
                                   LocText(QStringLiteral("nicht gesetzt§fc1009§")),
                                   QStringLiteral("without"),
                                   LocText(QStringLiteral("ohne§fc1010§"))};
    if (yes.contains(lower)) return 1;
    if (no.contains(lower)) return -1;
    return 0;
}

bool CritRowHoldsInput(const QString& text) {
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != QStringLiteral("*");
}

int16_t RowValueType(int16_t rowKind) {
    switch (rowKind) {
        case kCritKey:
        case kCritLinkNr:
        case kCritBook:
        case kCritValue:
        case kCritDate:
        case kCritAge: return kCritWhole;
        case kCritEdited:
        case kCritNumber: return kCritReal;
        default: return kCritText;
    }
}

QString RowTableName(int16_t rowKind, const QString& fieldName) {
    return rowKind == kCritCatName ? fieldName : kVocTable;
}

QString NormCompare(const QString& signs) {
    const bool eq = signs.contains(QLatin1Char('='));
    if (signs.contains(QLatin1Char('>')))
        return signs.contains(QLatin1Char('<')) ? QStringLiteral("<>")
               : eq                             ? QStringLiteral(">=")
                                                : QStringLiteral(">");
    if (signs.contains(QLatin1Char('<'))) return eq ? QStringLiteral("<=") : QStringLiteral("<");
    return QStringLiteral("=");
}

void SetCritTests(CritState& st, const QString& comparison, QString& value1, QString& value2) {
    CritRow& c = st.Current;
    if (!comparison.contains(QLatin1Char('>')) && !comparison.contains(QLatin1Char('<'))) {
        c.LowTest = kTestEqual;
        c.HighTest = kTestNone;
    } else if (comparison == QStringLiteral("<") || comparison == QStringLiteral("<=")) {
        value2 = value1;
        value1 = QStringLiteral("0");
        c.LowTest = kTestNone;
        c.HighTest = comparison == QStringLiteral("<=") ? kTestAtMost : kTestBelow;
    } else {
        c.LowTest = comparison == QStringLiteral(">=")  ? kTestAtLeast
                    : comparison == QStringLiteral(">") ? kTestAbove
                                                        : kTestNotEqual;
        c.HighTest = kTestNone;
        value2.clear();
    }
}

QString MirrorAgeDate(const QString& comparison, const QString& value1, const QString& value2) {
    if (comparison == QStringLiteral("-")) return value2 + QStringLiteral(" - ") + value1;
    const QString two = comparison.left(2);
    const QString one = comparison.left(1);
    QString sign;
    if (two == QStringLiteral("<>") || two == QStringLiteral("><")) sign = QStringLiteral("<> ");
    else if (two == QStringLiteral("<=") || two == QStringLiteral("=<")) sign = QStringLiteral(">= ");
    else if (two == QStringLiteral(">=") || two == QStringLiteral("=>")) sign = QStringLiteral("<= ");
    else if (two == QStringLiteral(">>") || one == QStringLiteral(">")) sign = QStringLiteral("< ");
    else if (two == QStringLiteral("<<") || one == QStringLiteral("<")) sign = QStringLiteral("> ");
    const bool upper = sign == QStringLiteral("> ") || sign == QStringLiteral(">= ");
    return sign + (upper ? value2 : value1);
}

void ParseCrit(CritState& st, QString& part, int16_t rowKind, bool& dateRowFlag, bool& ageRowFlag) {
    CritRow& c = st.Current;
    const QString p = part.trimmed();
    if (const int yn = CritYesNoWord(p.toLower())) {
        part = yn > 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        c.LowTest = yn > 0 ? kTestNotEqual : kTestEqual;
        // The date and age rows take their bound from the day number: "TRUE" there
        // means "ever learned".
        if (c.ValueType == kCritReal || rowKind == kCritDate || rowKind == kCritAge) c.Real1 = 0;
        if (c.ValueType == kCritWhole) c.Num1 = 0;
        BoundByKind(c, rowKind);
        return;
    }

    QString comparison, v1, v2;
    if (HasSign(p) || !p.contains(QLatin1Char('-'))) {
        QString signs;
        for (qsizetype i = 0; i < p.size(); ++i) {
            if (IsSign(p[i])) {
                signs += p[i];
            } else if (IsValueChar(p[i])) {
                v1 = p.mid(i).trimmed();
                break;
            }
        }
        comparison = NormCompare(signs);
        if (comparison == QStringLiteral("=")) part = v1.isEmpty() ? QStringLiteral("*") : v1;
        else part = comparison + QLatin1Char(' ') + v1;
        SetCritTests(st, comparison, v1, v2);
    } else {
        const qsizetype dash = p.indexOf(QLatin1Char('-'));
        v1 = p.left(dash).trimmed();
        v2 = p.mid(dash + 1).trimmed();
        c.LowTest = kTestAtLeast;
        c.HighTest = kTestAtMost;
        comparison = QStringLiteral("-");
        part = v1 + QStringLiteral(" - ") + v2;
    }

    switch (rowKind) {
        case kCritEdited: {
            const bool lowUnread = comparison == QStringLiteral("<") || comparison == QStringLiteral("<=");
            if (!lowUnread && !v1.isEmpty()) c.Real1 = float(WholeDay(v1));
            if (!v2.isEmpty()) c.Real2 = float(WholeDay(v2));
            break;
        }
        case kCritNumber:
            if (!v1.isEmpty()) c.Real1 = CSng(LeadingNumber(v1));
            if (!v2.isEmpty()) c.Real2 = CSng(LeadingNumber(v2));
            break;
        case kCritDate:
            ReadDateRow(st, comparison, v1, v2);
            dateRowFlag = true;
            SetTwinRow(st, kCritAge, MirrorAgeDate(comparison, v1, v2));
            break;
        case kCritAge:
            ReadAgeRow(st, comparison, v1, v2);
            dateRowFlag = true;
            ageRowFlag = true;
            SetTwinRow(st, kCritDate, MirrorAgeDate(comparison, v1, v2));
            break;
        default:
            if (!v1.isEmpty()) c.Num1 = CLng(LeadingNumber(v1));
            if (!v2.isEmpty()) c.Num2 = CLng(LeadingNumber(v2));
            break;
    }
    BoundByKind(c, rowKind);
}

void ParseTextCrit(CritState& st, QString& part) {
    CritRow& c = st.Current;
    QString p = part.trimmed();
    const qsizetype q1 = p.indexOf(kQuote);
    if (q1 < 0) {
        c.Text1 = p;
        c.LowTest = kTestEqual;
        part = p;
        return;
    }
    qsizetype q2 = p.indexOf(kQuote, q1 + 1);
    if (q2 < 0) {
        p += kQuote;
        q2 = p.size() - 1;
    }
    const QString t1 = p.mid(q1 + 1, q2 - q1 - 1);
    const qsizetype q3 = p.indexOf(kQuote, q2 + 1);
    if (q3 >= 0) {
        qsizetype q4 = p.indexOf(kQuote, q3 + 1);
        if (q4 < 0) {
            p += kQuote;
            q4 = p.size() - 1;
        }
        const QString t2 = p.mid(q3 + 1, q4 - q3 - 1);
        c.Text1 = t1;
        c.Text2 = t2;
        c.LowTest = kTestAtLeast;
        c.HighTest = kTestAtMost;
        part = kQuote + t1 + QStringLiteral("' - '") + t2 + kQuote;
    } else if (q1 > 0) {
        QString signs;
        for (qsizetype i = 0; i < q1; ++i)
            if (IsSign(p[i])) signs += p[i];
        const QString comparison = NormCompare(signs);
        part =
            comparison == QStringLiteral("=") ? kQuote + t1 + kQuote : comparison + QStringLiteral(" '") + t1 + kQuote;
        QString v1 = t1, v2;
        SetCritTests(st, comparison, v1, v2);
        c.Text1 = v1;
        c.Text2 = v2;
    } else {
        c.Text1 = t1;
        c.LowTest = kTestEqual;
        part = kQuote + t1 + kQuote;
    }
}

void AddCrit(CritState& st, bool& changed) {
    CritTable& t = st.Table;
    ++t.Count;
    if (t.Count > t.Capacity()) t.Rows.resize(size_t(t.Count) + 10 + 1);
    CritRow& old = t.Rows[size_t(t.Count)];
    const CritRow& c = st.Current;
    if (!changed) {
        bool same = old.TableName == c.TableName && old.FieldName == c.FieldName && old.RowKind == c.RowKind &&
                    old.ValueType == c.ValueType && old.LowTest == c.LowTest && old.HighTest == c.HighTest;
        if (same) {
            switch (c.ValueType) {
                case kCritWhole: same = old.Num1 == c.Num1 && old.Num2 == c.Num2; break;
                case kCritReal: same = old.Real1 == c.Real1 && old.Real2 == c.Real2; break;
                default: same = old.Text1 == c.Text1 && old.Text2 == c.Text2; break;
            }
        }
        if (!same) changed = true;
    }
    old = c;
}

bool FilterRead(CritState& st) {
    bool changed = false;
    bool dateRowFlag = false;
    bool ageRowFlag = false;
    st.Table.Count = 0;
    try {
        for (int16_t i = 1; i <= st.RowCount(); ++i) {
            const int16_t kind = st.Row(i).Kind;
            if ((kind == kCritAge && dateRowFlag) || (kind == kCritDate && ageRowFlag)) continue;
            const QString text = st.Row(i).Text;
            if (!CritRowHoldsInput(text)) continue;
            const QString field = CritFieldName(st, i);
            st.Current = CritRow();
            st.Current.TableName = RowTableName(kind, field);
            st.Current.FieldName = field;
            st.Current.RowKind = kind;
            st.Current.ValueType = RowValueType(kind);
            const bool textRow = st.Current.ValueType == kCritText;
            QStringList parts = SplitRow(text, textRow);
            for (QString& part : parts) {
                if (!part.trimmed().isEmpty()) {
                    if (textRow) ParseTextCrit(st, part);
                    else ParseCrit(st, part, kind, dateRowFlag, ageRowFlag);
                    AddCrit(st, changed);
                }
                part = part.trimmed();
            }
            st.Row(i).Text = parts.join(QStringLiteral(", "));
        }
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("modMain.FilterRead"),
                    LocText(QStringLiteral("Fehler beim Lesen des Filters§fc1020§")));
        return changed;
    } catch (const std::bad_alloc&) {
        ReportError(1, errOutOfMemory, QStringLiteral("modMain.FilterRead"),
                    LocText(QStringLiteral("Fehler beim Lesen des Filters§fc1020§")));
        return changed;
    }
    if (st.Table.Count != st.PrevCritCount) {
        st.PrevCritCount = st.Table.Count;
        changed = true;
    }
    if (st.BooleMode != st.PrevBooleMode) {
        st.PrevBooleMode = st.BooleMode;
        changed = true;
    }
    return changed;
}
