#include "tutorium/TutorCharacters.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutorTextTable.h"

#include <cmath>

const QString TutCodeList =
    QStringLiteral("SD ZD ZT ZP ZL ST RD RT ND NT HD HT HL HP ED ET EL ÜT ZV SV RV NV HV EV ÜV LP GP DU");

void AddCharacterText(TutorCharacterTable& table, const QString& name, const QString& text) {
    const int32_t t = ++table.TextCount;
    if (table.CharacterCount == 0 || name != table.Characters[size_t(table.CharacterCount)].Name) {
        ++table.CharacterCount;
        if (size_t(table.CharacterCount) >= table.Characters.size())
            table.Characters.resize(size_t(table.CharacterCount) + 1);
        table.Characters[size_t(table.CharacterCount)] = {name, t, t};
    }
    table.Characters[size_t(table.CharacterCount)].LastText = t;
    if (size_t(t) >= table.Texts.size()) table.Texts.resize(size_t(t) + 1);
    table.Texts[size_t(t)] = text;
}

namespace {

TutorCharacterTable BuildCharacterTable() {
    TutorCharacterTable table;
    try {
        for (const TutorTextRow& row : TutorTextTable()) {
            QString remark = LocText(QString::fromUtf8(row.Remark));
            if (row.Remark2) remark += QStringLiteral(" ") + LocText(QString::fromUtf8(row.Remark2));
            AddCharacterText(table, LocText(QString::fromUtf8(row.Character)), QString::fromUtf8(row.Clauses) + remark);
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.LoadCharacter"), QString());
    }
    return table;
}

}  // namespace

const TutorCharacterTable& TutorCharacters() {
    static const TutorCharacterTable table = BuildCharacterTable();
    return table;
}

void LoadCharacter(TutCourse& course) { course.Rec.TraitCount = int16_t(TutorCharacters().CharacterCount); }

int32_t TutCodeNo(const QString& code) {
    const int32_t p = int32_t(TutCodeList.indexOf(code.left(2))) + 1;
    return int32_t(std::nearbyint(double(p - 1) / 3.0));
}

namespace {

float CodeValue(const TutCodeValueTable& values, const QString& code) {
    const int32_t k = TutCodeNo(code);
    return k >= 0 && k < int32_t(values.size()) ? values[size_t(k)] : 0.0f;
}

double RoundHalfEven(double v) { return std::nearbyint(v); }

bool Relation(int op, double a, double b) {
    switch (op) {
        case 1: return a > b;
        case 2: return a == b;
        case 3: return a < b;
        default: return false;
    }
}

bool IsDateCode(int32_t k) { return k == 0 || k == 1 || k == 6 || k == 8 || k == 10 || k == 14; }

QString PlaceholderValue(const TutCodeValueTable& values, const QString& name, const QString& userName,
                         const QString& fileName) {
    if (name == QLatin1String("NA")) {
        const QString n = userName.trimmed();
        return n == QLatin1String("anonym") ? LocText(QStringLiteral("Anwender")) : n;
    }
    if (name == QLatin1String("TU")) return fileName;
    const int32_t k = TutCodeNo(name);
    const float v = CodeValue(values, name);
    if (!IsDateCode(k)) return SngToText(v);
    // A day number from a settings file may lie outside the calendar: it shows as a number.
    try {
        return DateToText(double(v));
    } catch (const RunTimeError&) {
        return SngToText(v);
    }
}

}  // namespace

bool TestTutCond(const TutCodeValueTable& values, QString clause, const QString& codeList) {
    Q_UNUSED(codeList);
    const double a = RoundHalfEven(CodeValue(values, clause.left(2)));
    clause = clause.mid(2).trimmed();
    static const QString ops = QStringLiteral(">=<");
    const int o1 = clause.size() > 0 ? int(ops.indexOf(clause[0])) + 1 : 0;
    const int o2 = clause.size() > 1 ? int(ops.indexOf(clause[1])) + 1 : 0;
    const QString operand = clause.mid(2).trimmed();
    const double number = LeadingNumber(operand);
    double b = 0;
    if (number == 0 && !operand.startsWith(QLatin1Char('0'))) b = RoundHalfEven(CodeValue(values, operand.left(2)));
    else b = RoundHalfEven(number);
    return Relation(o1, a, b) || Relation(o2, a, b);
}

bool TutTextQualifies(const TutCodeValueTable& values, const QString& text, QString& remark) {
    remark = text;
    while (remark.startsWith(QLatin1Char('{'))) {
        const qsizetype close = remark.indexOf(QLatin1Char('}'));
        if (close < 0) return false;
        const QString body = remark.mid(1, close - 1);
        remark = remark.mid(close + 2);
        if (!TestTutCond(values, body, TutCodeList)) return false;
    }
    return true;
}

QString ExpandTutRemark(const TutCodeValueTable& values, const QString& remark, const QString& userName,
                        const QString& fileName) {
    QString text = remark;
    // Simple placeholders. The search goes on after an inserted value, so that a
    // name holding "[NA]" is not filled into itself again and again.
    qsizetype from = 0;
    for (;;) {
        const qsizetype i = text.indexOf(QLatin1Char('['), from);
        if (i < 0) break;
        from = i + 1;
        if (i + 3 < text.size() && text[i + 3] == QLatin1Char(']')) {
            const QString value = PlaceholderValue(values, text.mid(i + 1, 2), userName, fileName);
            text.replace(i, 4, value);
            from = i + std::max<qsizetype>(value.size(), 1);
        }
    }
    // Conditional parts.
    from = 0;
    for (;;) {
        const qsizetype i = text.indexOf(QStringLiteral("[{"), from);
        if (i < 0) break;
        from = i + 1;
        const qsizetype close = text.indexOf(QLatin1Char('}'), i + 2);
        if (close < 0) break;
        const qsizetype end = text.indexOf(QLatin1Char(']'), close + 1);
        if (end < 0) break;
        const QString body = text.mid(i + 2, close - i - 2);
        const QString alts = close + 2 <= end ? text.mid(close + 2, end - close - 2) : QString();
        const qsizetype bar = alts.indexOf(QLatin1Char('|'));
        const QString first = bar < 0 ? alts : alts.left(bar);
        const QString second = bar < 0 ? QString() : alts.mid(bar + 1);
        const QString chosen = TestTutCond(values, body, TutCodeList) ? first : second;
        text.replace(i, end - i + 1, chosen);
        from = i + chosen.size();
    }
    return text;
}
