#include "print/ListPrintSettings.h"

#include "core/text/NumberRules.h"
#include "print/CardPrintSettings.h"

#include <cmath>

void SetDefaultRow(ListPrintSettings& s) {
    PrintItemRec tpl;
    SetDefaultPrintItem(tpl);
    s.Row.assign(4, RowElement());
    s.Row[0].OutSimple = tpl;
    const struct {
        const char* cont;
        int16_t align;
        float border;
    } defaults[3] = {{"[Num]", 1, 0.1f}, {"[1]", 0, 0.55f}, {"[2]", 0, 1.0f}};
    for (int k = 1; k <= 3; ++k) {
        RowElement& e = s.Row[size_t(k)];
        e.Cont = QString::fromLatin1(defaults[k - 1].cont);
        e.Alignment = defaults[k - 1].align;
        e.Border = defaults[k - 1].border;
        e.OutSimple = tpl;
    }
    s.SelElem = 1;
}

void SetListDefaults(ListPrintSettings& s, float listParaFact) {
    const QString description = s.FileDescription;
    s = ListPrintSettings();
    s.FileDescription = description;
    s.ParaFact = SngToText(listParaFact);
    SetDefaultRow(s);
}

double BoxCm(const QString& text) { return BoxDecimal(text); }

QString FormatCmBox(const QString& text, double lo, double hi) {
    double v = BoxCm(text);
    if (!std::isfinite(v)) v = 0;
    v = std::clamp(v, lo, hi);
    // Tenths of a centimetre, a half rounded up.
    const double tenths = std::floor(v * 10 + 0.5) / 10;
    return BoxDecimalText(float(tenths)) + QStringLiteral(" cm ");
}

namespace {
// No paper is longer: a length beyond it is no setting the window can make.
constexpr double kMaxPaperCm = 200;
}  // namespace

QString CheckListRanges(const ListPrintSettings& s) {
    if (s.Cols < 1 || s.Cols > 3) return QStringLiteral("Kolumnen: %1 (erlaubt 1 bis 3)").arg(s.Cols);
    const int32_t n = s.ElemCount();
    if (n < 1 || n > kMaxRowElements) return QStringLiteral("Elemente: %1 (erlaubt 1 bis 20)").arg(n);
    float left = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const float b = s.Row[size_t(k)].Border;
        if (!(b > left) || b > 1.0f) return QStringLiteral("Grenze von Element %1 steigt nicht an").arg(k);
        if (s.Row[size_t(k)].Alignment < 0 || s.Row[size_t(k)].Alignment > 2)
            return QStringLiteral("Ausrichtung von Element %1").arg(k);
        left = b;
    }
    if (std::fabs(s.Row[size_t(n)].Border - 1.0f) > 1e-4f)
        return QStringLiteral("das letzte Element endet nicht am Rand");
    const double size = BoxDecimal(s.FontSize);
    if (size < 6 || size > 80) return QStringLiteral("Schriftgröße %1 (erlaubt 6 bis 80)").arg(s.FontSize.trimmed());
    const struct {
        const QString& text;
        double lo, hi;
        const char* name;
        // Lengths that depend on the paper are kept in the window's limits when the
        // setting is shown (ListLimits); here they only have to be lengths at all.
        // Each is read as the window reads it: the numbering is a whole number.
        double (*read)(const QString&);
    } lengths[] = {{s.Distance, 0, kMaxPaperCm, "Kolumnenabstand", BoxCm},
                   {s.Between, 0, kMaxPaperCm, "Elementabstand", BoxCm},
                   {s.BrdLeft, 0, kMaxPaperCm, "linker Rand", BoxCm},
                   {s.BrdRight, 0, kMaxPaperCm, "rechter Rand", BoxCm},
                   {s.BrdUp, 0, kMaxPaperCm, "oberer Rand", BoxCm},
                   {s.BrdDown, 0, kMaxPaperCm, "unterer Rand", BoxCm},
                   {s.RowDist, -5, 5, "Zeilenabstand", BoxCm},
                   {s.ParaFact, 0, 10, "Zeilenfaktor", BoxDecimal},
                   {s.Num, -1e9, 1e9, "Nummerierung", LeadingNumber}};
    for (const auto& l : lengths) {
        const double v = l.read(l.text);
        if (!std::isfinite(v) || v < l.lo || v > l.hi)
            return QStringLiteral("%1: %2").arg(QString::fromUtf8(l.name), l.text.trimmed());
    }
    return {};
}
