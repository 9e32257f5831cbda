// The change rules of the change column: reading the change boxes, applying a rule
// to a value, the hints of the boxes and their reset and arrow keys.
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/RunTimeError.h"
#include "selection/CritLanguage.h"
#include "selection/MassChange.h"

#include <cmath>

namespace {

const QChar kQuote = QLatin1Char('\'');
// Last-learn times count 8640 units per day.
constexpr double kUnitsPerDay = 8640;

bool IsNumberKind(int16_t kind) { return RowValueType(kind) != kCritText; }

}  // namespace

bool ChangeBoxLocked(int16_t rowKind) { return rowKind == kCritKey || rowKind == kCritLang || rowKind == kCritCatName; }

void AddChangeRule(ChangeState& chg) { chg.Rules.push_back(chg.Current); }

QString ParseChangeText(ChangeState& chg, const QString& fieldName, int16_t rowKind, const QString& text) {
    ChangeRule& r = chg.Current;
    r = ChangeRule();
    r.FieldName = fieldName;
    r.RowKind = rowKind;
    r.ValueType = RowValueType(rowKind);
    QString prefix;
    if (!IsNumberKind(rowKind)) {
        QString t = text;
        if (t.startsWith(QLatin1Char('+'))) {
            r.Op = kChangeAdd;
            prefix = QStringLiteral("+ ");
            t = t.mid(1);
            if (t.startsWith(QLatin1Char(' '))) t = t.mid(1);
        }
        const qsizetype first = t.indexOf(kQuote);
        const qsizetype last = t.lastIndexOf(kQuote);
        if (first >= 0 && last > first) t = t.mid(first + 1, last - first - 1);
        r.TextArg = t;
        return prefix + kQuote + t + kQuote;
    }

    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('='))) t = t.mid(1).trimmed();
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('*')) || t.startsWith(QLatin1Char('/'))) {
        const QChar c = t[0];
        r.Op = c == QLatin1Char('+') ? kChangeAdd : c == QLatin1Char('*') ? kChangeMultiply : kChangeDivide;
        prefix = QString(c) + QLatin1Char(' ');
        t = t.mid(1).trimmed();
    }
    if (t.startsWith(QStringLiteral("- "))) {
        r.Op = kChangeSubtract;
        prefix = QStringLiteral("- ");
        t = t.mid(2).trimmed();
    }
    double operand = 0;
    QString normal;
    const int word = CritYesNoWord(t.toLower().trimmed());
    if (word != 0) {
        operand = word > 0 ? 1 : 0;
        normal = word > 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else if ((rowKind == kCritEdited || rowKind == kCritDate) && r.Op == kChangeSet) {
        if (!TextToDate(t, operand)) RaiseError(errTypeMismatch, t);
        normal = DateToText(operand);
    } else {
        operand = LeadingNumber(t);
        normal = DblToText(operand);
    }
    if ((rowKind == kCritDate || rowKind == kCritAge) && r.Op <= kChangeSubtract) operand *= kUnitsPerDay;
    if (r.ValueType == kCritWhole) r.NumArg = CLng(operand);
    r.RealArg = CSng(operand);
    return prefix + normal;
}

void ReadChangeRules(const CritState& st, ChangeState& chg, bool& dateRow, bool& ageRow) {
    chg.Rules.clear();
    dateRow = ageRow = false;
    for (int16_t i = 1; i <= st.RowCount(); ++i) {
        const int16_t kind = st.Row(i).Kind;
        const QString text = chg.Text(i);
        if (!CritRowHoldsInput(text)) continue;
        if (kind == kCritDate) dateRow = true;
        if (kind == kCritAge) ageRow = true;
        if (ChangeBoxLocked(kind)) continue;
        chg.SetText(i, ParseChangeText(chg, CritFieldName(st, i), kind, text));
        AddChangeRule(chg);
    }
}

void ApplyRuleLong(const ChangeState& chg, int32_t& value, size_t rule) {
    const ChangeRule& r = chg.Rules.at(rule);
    switch (r.Op) {
        case kChangeSet: value = r.NumArg; break;
        case kChangeAdd: value = CLng(double(value) + r.NumArg); break;
        case kChangeSubtract: value = CLng(double(value) - r.NumArg); break;
        case kChangeMultiply: value = CLng(double(value) * double(r.RealArg)); break;
        case kChangeDivide:
            if (r.RealArg != 0) value = CLng(double(value) / double(r.RealArg));
            break;
        default: break;
    }
}

void ApplyRuleReal(const ChangeState& chg, double& value, size_t rule) {
    const ChangeRule& r = chg.Rules.at(rule);
    const double a = r.RealArg;
    switch (r.Op) {
        case kChangeSet: value = a; break;
        case kChangeAdd: value += a; break;
        case kChangeSubtract: value -= a; break;
        case kChangeMultiply: value *= a; break;
        case kChangeDivide:
            if (a != 0) value /= a;
            break;
        default: break;
    }
}

void ApplyRuleText(const ChangeState& chg, QString& value, size_t rule) {
    const ChangeRule& r = chg.Rules.at(rule);
    if (r.Op == kChangeAdd) value += r.TextArg;
    else value = r.TextArg;
}

QString ShowChangeHint(const CritState& st, int16_t row) {
    if (row < 1 || row > st.RowCount()) return QStringLiteral(" ");
    const QString locked = LocText(QStringLiteral("(Dieses Feld kann nicht geändert werden)§fc1050§"));
    switch (st.Row(row).Kind) {
        case kCritValue:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. = 20 | + 40 | - 10 | * 1.5 | / 2 | * (auf 20 setzen | "
                               "um 40 erhöhen | um 10 vermindern | mit 1.5 multiplizieren | durch 2 teilen | "
                               "nicht ändern)§fc1051§"));
        case kCritDate:
        case kCritEdited:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. = 14.01.02 | + 14 | - 30 | * (auf 14.01.02 setzen | "
                               "um 14 Tage erhöhen | um 30 Tage vermindern | nicht ändern)§fc1052§"));
        case kCritAge:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. = 7 | + 14 | - 30 | * 3 | / 2 | * (auf 7 Tage setzen | "
                               "um 14 Tage erhöhen | um 30 Tage vermindern | mit 3 multiplizieren | durch 2 "
                               "teilen | nicht ändern)§fc1053§"));
        case kCritBook:
            return LocText(QStringLiteral("Mögliche Eingaben: 1 | 0 | * (setzen | löschen | nicht ändern)§fc1054§"));
        case kCritLinkNr:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. = 5 | + 3 | - 1 | * 2 | / 2 | * (auf 5 setzen | um 3 "
                               "erhöhen | um 1 vermindern | mit 2 multiplizieren | durch 2 teilen | nicht "
                               "ändern)§fc1055§"));
        case kCritKey:
        case kCritLang:
        case kCritCatName: return locked;
        default:
            return LocText(
                QStringLiteral("Mögliche Eingaben: z.B. 'Abcde' | + 'Defgh' (gesamten Eintrag durch 'Abcde' "
                               "ersetzen | 'Defgh' hinten anhängen)§fc1056§"));
    }
}

void ChangeReset(const CritState& st, ChangeState& chg) {
    for (int16_t i = 1; i <= st.RowCount(); ++i) chg.SetText(i, QStringLiteral("*"));
}

int16_t ChangeKeyDownTarget(const CritState& st, int16_t row, int keyCode) {
    if (keyCode == 38 && row >= 2) return int16_t(row - 1);
    if (keyCode == 40 && row >= 1 && row < st.RowCount()) return int16_t(row + 1);
    return 0;
}
