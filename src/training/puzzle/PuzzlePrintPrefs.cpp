#include "training/puzzle/PuzzlePrintPrefs.h"

#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "platform/RunTimeError.h"

#include <cmath>

namespace {

QStringList Utf8List(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items) out << QString::fromUtf8(s);
    return out;
}

// Takes a list index only when the list has it.
void SetIndex(int value, const QStringList& list, int& index) {
    if (value >= 0 && value < list.size()) index = value;
}

// Takes a number only within the box's range.
// Values read back from the text are Singles and written in the Single form.
QString SngBoxText(float value) { return value >= 0 ? QLatin1Char(' ') + SngToText(value) : SngToText(value); }

void SetBox(float value, float lo, float hi, QString& text) {
    if (std::isfinite(value) && value >= lo && value <= hi) text = SngBoxText(value);
}

void SetCombo(float value, const QStringList& entries, QString& text) {
    if (!std::isfinite(value) || value < 0 || value > 1000) return;
    for (const QString& e : entries)
        if (float(LeadingNumber(e)) == value) {
            text = e;
            return;
        }
    text = SngToText(value);
}

constexpr double kCmTwips = 567.0;

}  // namespace

const QStringList& PrintContentList() {
    static const QStringList l =
        Utf8List({"Leer zum Ausfüllen", "Nur richtige Einträge", "Alle Einträge", "Vollständige Lösung"});
    return l;
}
const QStringList& PrintBlacksList() {
    static const QStringList l = Utf8List({"Schraffiert drucken", "Nur Rahmen drucken", "Nicht drucken"});
    return l;
}
const QStringList& PrintNumFieldsList() {
    static const QStringList l = Utf8List({"Schraffiert mit Zahl", "Schraffiert ohne Zahl", "Rahmen mit Zahl",
                                           "Rahmen ohne Zahl", "Nur die Zahl", "Gar nicht drucken"});
    return l;
}
const QStringList& PrintSearchLettersList() {
    static const QStringList l =
        Utf8List({"Alle Buchstaben freistehend", "Alle Buchstaben mit Rahmen", "Lösung + schraffierte Flächen",
                  "Lösung + leere Rahmen", "Nur Lösungsbuchstaben"});
    return l;
}
const QStringList& PrintSearchMarksList() {
    static const QStringList l =
        Utf8List({"Nirgends (zum Suchen)", "Nur richtige", "Alle eingegebenen", "Vollständige Lösung"});
    return l;
}
const QStringList& PrintSearchTextList() {
    static const QStringList l = Utf8List({"Alle Suchbegriffe", "Noch nicht gelöste", "Nicht/falsch gelöste"});
    return l;
}
const QStringList& PrintBorderSolidList() {
    static const QStringList l =
        Utf8List({"0 (nicht drucken)", "1 (dünn)", "4 (mittel)", "8 (dick)", "15 (sehr dick)"});
    return l;
}
const QStringList& PrintBorderSoftList() {
    static const QStringList l = Utf8List({"0 (nicht drucken)", "1 (dünn)", "4 (mittel)", "8 (dick)"});
    return l;
}
const QStringList& PrintHatchList() {
    static const QStringList l = Utf8List({"1 (dünn)", "4 (mittel)", "8 (dick)"});
    return l;
}
const QStringList& PrintHatchLinesList() {
    static const QStringList l = Utf8List({"Sehr weit", "Weit", "Dicht", "Sehr dicht"});
    return l;
}

QString BoxNumberText(double value) { return value >= 0 ? QLatin1Char(' ') + DblToText(value) : DblToText(value); }

QString WidthComboText(const QStringList& entries, double value) {
    for (const QString& e : entries)
        if (LeadingNumber(e) == value) return e;
    return DblToText(value);
}

QString PrintPrefsText(const PuzzlePrintPanel& p) {
    const double values[22] = {double(p.Content),           double(p.Blacks),
                               double(p.NumFields),         double(p.SearchLetters),
                               double(p.SearchMarks),       p.Maximum ? 1.0 : 0.0,
                               p.Landscape ? 1.0 : 0.0,     LeadingNumber(p.Width),
                               LeadingNumber(p.Height),     LeadingNumber(p.BorderSolid),
                               LeadingNumber(p.BorderSoft), LeadingNumber(p.Hatch),
                               double(p.HatchLines),        LeadingNumber(p.FontSize),
                               LeadingNumber(p.Cols),       LeadingNumber(p.RowDist),
                               double(p.SearchText),        p.Line ? 1.0 : 0.0,
                               LeadingNumber(p.BrdLeft),    LeadingNumber(p.BrdRight),
                               LeadingNumber(p.BrdUp),      LeadingNumber(p.BrdDown)};
    QString out;
    for (double v : values) out += DblToText(v) + QLatin1Char('/');
    return out;
}

bool ApplyPrintPrefs(const QString& text, PuzzlePrintPanel& p) {
    QString list = text;
    try {
        SetIndex(PopListInt(list), PrintContentList(), p.Content);
        SetIndex(PopListInt(list), PrintBlacksList(), p.Blacks);
        SetIndex(PopListInt(list), PrintNumFieldsList(), p.NumFields);
        SetIndex(PopListInt(list), PrintSearchLettersList(), p.SearchLetters);
        SetIndex(PopListInt(list), PrintSearchMarksList(), p.SearchMarks);
        p.Maximum = PopListInt(list) != 0;
        p.Landscape = PopListInt(list) != 0;
        SetBox(PopListSng(list), 0, 100, p.Width);
        SetBox(PopListSng(list), 0, 100, p.Height);
        SetCombo(PopListSng(list), PrintBorderSolidList(), p.BorderSolid);
        SetCombo(PopListSng(list), PrintBorderSoftList(), p.BorderSoft);
        SetCombo(PopListSng(list), PrintHatchList(), p.Hatch);
        SetIndex(PopListInt(list), PrintHatchLinesList(), p.HatchLines);
        const float font = PopListSng(list);
        if (std::isfinite(font) && font >= 6 && font <= 80) p.FontSize = SngToText(font);
        SetBox(PopListSng(list), 1, 4, p.Cols);
        SetBox(PopListSng(list), -5, 5, p.RowDist);
        SetIndex(PopListInt(list), PrintSearchTextList(), p.SearchText);
        p.Line = PopListInt(list) != 0;
        SetBox(PopListSng(list), 0, 20, p.BrdLeft);
        SetBox(PopListSng(list), 0, 20, p.BrdRight);
        SetBox(PopListSng(list), 0, 20, p.BrdUp);
        SetBox(PopListSng(list), 0, 20, p.BrdDown);
    } catch (const RunTimeError&) {
        return false;
    }
    return true;
}

void LimitPrintSize(PuzzlePrintPanel& p) {
    if ((p.Landscape && p.PageW < p.PageH) || (!p.Landscape && p.PageH < p.PageW)) {
        std::swap(p.PageW, p.PageH);
        std::swap(p.BrdLeft, p.BrdUp);
        std::swap(p.BrdRight, p.BrdDown);
    }
    const double across = std::floor((p.PageW / kCmTwips - LeadingNumber(p.BrdLeft) - LeadingNumber(p.BrdRight)) * 10);
    const double down = std::floor((p.PageH / kCmTwips - LeadingNumber(p.BrdUp) - LeadingNumber(p.BrdDown)) * 10);
    if (p.Maximum) {
        p.Width = BoxNumberText(across / 10);
        p.Height = BoxNumberText(down / 10);
        p.SizeLocked = true;
        return;
    }
    const auto fit = [](const QString& text, double room) {
        double v = LeadingNumber(text) * 10;
        if (v < 20) v = 20;
        if (v > room) v = room;
        return BoxNumberText(v / 10);
    };
    p.Width = fit(p.Width, across);
    p.Height = fit(p.Height, down);
    p.SizeLocked = false;
}
