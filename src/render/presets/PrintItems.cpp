#include "render/presets/PrintItems.h"

#include "core/files/SeqFile.h"
#include "core/text/LocText.h"
#include "platform/RunTimeError.h"

#include <exception>

namespace {

int16_t Flag(bool on) { return on ? int16_t(-1) : int16_t(0); }

// A value as one digit when it lies in 0..max, else nothing.
QString Digit(int16_t value, int max) { return value >= 0 && value <= max ? QString::number(value) : QString(); }

QString Limit(int16_t limit) { return limit == 0 ? QStringLiteral("999") : QString::number(limit); }

}  // namespace

void WritePrintItem(SeqWriter& out, const PrintItemRec& p) {
    const int16_t values[] = {Flag(p.ShowMean),   p.MaxMean,          Flag(p.ShowSent),  p.MaxSent,
                              p.GapCont,          p.GapStyle,         Flag(p.ShowMed),   p.MedStyle,
                              Flag(p.ShowAdd[1]), Flag(p.ShowAdd[2]), Flag(p.ShowAdd[3])};
    for (int16_t v : values) {
        out.Int(v);
        out.EndRecord();
    }
}

void ReadPrintItem(SeqReader& in, PrintItemRec& p) {
    try {
        auto flag = [&in]() {
            if (in.AtEnd()) throw RunTimeError(62);
            return Flag(in.Bool());
        };
        auto number = [&in]() {
            if (in.AtEnd()) throw RunTimeError(62);
            return in.Int();
        };
        p.ShowMean = flag();
        p.MaxMean = number();
        p.ShowSent = flag();
        p.MaxSent = number();
        p.GapCont = number();
        p.GapStyle = number();
        p.ShowMed = flag();
        p.MedStyle = number();
        p.ShowAdd[1] = flag();
        p.ShowAdd[2] = flag();
        p.ShowAdd[3] = flag();
    } catch (const std::exception&) {
        return;
    }
    CalcOutSimpleCapt(p);
}

QString MakePrintItemTemplate(const PrintItemRec& p) {
    if (!p.ShowMean && !p.ShowSent) return {};
    QString t = "0<a><b><c>";
    if (p.ShowMean) t += "<p>01<a><=><b><=><c><e><wrd>1-" + Limit(p.MaxMean);
    if (p.ShowSent) t += "<p>01<a><=><b><=><c><e><phr>1-" + Limit(p.MaxSent);
    QString section = "<+>";
    if (p.ShowAdd[0] && (p.ShowAdd[1] || p.ShowAdd[2] || p.ShowAdd[3])) {
        section += "<a> (<b>; <c>)";
        if (p.ShowAdd[1]) section += "<p>01<a>= <=><b><=><c><e><rig>1-999";
        if (p.ShowAdd[2]) section += "<p>01<a>" + LocText("nicht:") + " <=><b><=><c><e><wro>1-999";
        if (p.ShowAdd[3]) section += "<p>01<a><=><b><=><c><e><inf>1-999";
    }
    t += section + section + section;
    t += "<+>";
    if (p.ShowMed) {
        if (p.MedStyle == 0 || p.MedStyle == 1)
            t += "<a><b><c> <p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt><p>01<a><c><e><pho>"
                 "<p>01<a><c><e><aud>";
        else
            t += "<a> [<b>; <c>]<p>01<a><b>, <c><e><pic><p>01<a><b>, <c><e><vid><p>01<a><b>, <c><e><txt>"
                 "<p>01<a><b>, <c><e><pho><p>01<a><b>, <c><e><aud>";
    }
    t += "<+>11" + Digit(p.GapCont, 2) + Digit(p.GapStyle, 3) + "<a><b>";
    t += QString("<+>") + (p.ShowMed ? "11" : "01") + Digit(p.MedStyle, 4) + "110";
    return t;
}

void CalcOutSimpleCapt(PrintItemRec& p) {
    QString s;
    if (p.ShowMean) {
        if (p.MaxMean == 0) s += LocText("alle Stichwörter");
        else if (p.MaxMean == 1) s += LocText("maximal 1 Stichwort");
        else s += FormatMsg(LocText("maximal ~1 Stichwörter"), {int(p.MaxMean)});
    }
    if (p.ShowSent) {
        if (!s.isEmpty()) s += ", ";
        if (p.MaxSent == 0) s += LocText("alle Sätze");
        else if (p.MaxSent == 1) s += LocText("maximal 1 Satz");
        else s += FormatMsg(LocText("maximal ~1 Sätze"), {int(p.MaxSent)});
    }
    if (!s.isEmpty()) s += "; ";
    s += LocText("Lücken") + " ";
    switch (p.GapStyle) {
        case -1:
        case 0: s += LocText("unmarkiert"); break;
        case 1: s += LocText("als Unterstriche"); break;
        case 2: s += LocText("als Rahmen"); break;
        case 3: s += LocText("als graue Blöcke"); break;
        default: break;
    }
    switch (p.GapCont) {
        case -1:
        case 0: s += " " + LocText("zum Ausfüllen"); break;
        case 1: s += " " + LocText("mit Vorgabetext"); break;
        case 2: s += " " + LocText("mit eingetragenem Text"); break;
        default: break;
    }
    s += ". ";
    if (p.ShowMed) {
        s += LocText("Media-Verweise") + " ";
        switch (p.MedStyle) {
            case -1:
            case 0: s += LocText("als kleine Symbole"); break;
            case 1: s += LocText("als Symbole"); break;
            case 2: s += LocText("als Dateinamen"); break;
            case 3: s += LocText("als Dateinamen mit Kurzpfad"); break;
            case 4: s += LocText("als Dateinamen mit vollem Pfad"); break;
            default: break;
        }
    }
    if (p.ShowAdd[0]) {
        QStringList parts;
        if (p.ShowAdd[1]) parts << LocText("richtige Alternativen");
        if (p.ShowAdd[2]) parts << LocText("falsche Alternativen");
        if (p.ShowAdd[3]) parts << LocText("Info-Texte");
        if (!parts.isEmpty()) {
            if (p.ShowMed) s += "; ";
            s += LocText("Zusatzinformationen:") + " " + parts.join(", ") + ". ";
        }
    }
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    p.Capt = s;
}
