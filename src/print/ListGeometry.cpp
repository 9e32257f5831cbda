#include "print/ListGeometry.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/window/InputKeys.h"

#include <cmath>

namespace {
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }
int32_t CmBox(const QString& text) { return CmToTwips(float(BoxCm(text))); }
int16_t SizeIndex(double points) {
    float size = float(points);
    return GetFontSizeIndex(size);
}
QString Cm1(double cm) { return LocaleNumText(std::nearbyint(cm * 10) / 10); }
}  // namespace

QString PrintListPrep(const ListPrintSettings& s, const PageMetrics& page, float baseSize, ListGeometry& g) {
    g = ListGeometry();
    g.ColCount = s.Cols;
    g.PaperWidth = page.Width;
    g.PaperHeight = page.Height;
    const PrinterMargins& m = page.Margins;
    g.Margins = m;
    g.OffsetLeft = m.Left > 0 ? CmToTwips(m.Left) : Round((page.Width - page.ScaleWidth) / 2.0);
    g.OffsetTop = m.Top > 0 ? CmToTwips(m.Top) : Round((page.Height - page.ScaleHeight) / 2.0);
    g.TextLeft = CmBox(s.BrdLeft) - 1 - g.OffsetLeft;
    g.TextRight = g.PaperWidth - CmBox(s.BrdRight) - 1 - g.OffsetLeft;
    g.TextTop = CmBox(s.BrdUp) - 1 - g.OffsetTop;
    g.TextBottom = g.PaperHeight - CmBox(s.BrdDown) - 1 - g.OffsetTop;
    g.ColGap = float(CmBox(s.Distance));
    g.ColWidth = ((g.TextRight - g.TextLeft) - (g.ColCount - 1) * g.ColGap) / g.ColCount;
    g.ElemGap = CmBox(s.Between);
    const int32_t n = s.ElemCount();
    g.ElemX.assign(size_t(std::max(n + 1, 11)), 0);
    g.ElemW.assign(size_t(std::max(n + 1, 11)), 0);
    for (int32_t k = 1; k <= n; ++k) {
        int32_t x = Round(s.LeftBorder(k) * g.ColWidth);
        if (k > 1) x = Round(x + g.ElemGap / 2.0);
        g.ElemX[size_t(k - 1)] = x;
    }
    g.ElemX[size_t(n)] = Round(g.ColWidth + g.ElemGap);
    QString marks;
    for (int32_t k = 1; k <= n; ++k) {
        g.ElemW[size_t(k - 1)] = g.ElemX[size_t(k)] - g.ElemX[size_t(k - 1)] - g.ElemGap;
        marks += g.ElemW[size_t(k - 1)] < kMinElemTwips ? QChar('x') : QChar(' ');
    }
    g.SizeStep = int16_t(SizeIndex(BoxDecimal(s.FontSize)) - SizeIndex(baseSize));
    g.RowGap = CmBox(s.RowDist);
    const double num = LeadingNumber(s.Num);
    g.StartNum = std::isfinite(num) && std::fabs(num) <= 1e9 ? Round(num) : 1;
    return marks;
}

QString NarrowElementMessage(const ListPrintSettings& s, const ListGeometry& g, int32_t k, const QString& langName1,
                             const QString& langName2) {
    QString cont = s.Row[size_t(k)].Cont;
    cont.replace(QStringLiteral("[1]"), "[" + langName1 + "]");
    cont.replace(QStringLiteral("[2]"), "[" + langName2 + "]");
    const QString e = QString::number(k) + QStringLiteral(" \"") + cont + "\"";
    const double elemCm = TwipsToCm(g.ElemW[size_t(k - 1)]);
    const int cols = int(g.ColCount);
    QString m =
        FormatMsg(LocText(QStringLiteral("Im gegenwärtig eingestellten Aufbau der Zeile ist Element ~1 zu schmal!")),
                  {e}) +
        " " + FormatMsg(LocText(QStringLiteral("Es muss mindestens ~1 cm breit sein.")), {LocaleNumText(0.4)}) + "\n\n";
    if (cols > 1)
        m +=
            FormatMsg(
                LocText(QStringLiteral("Bitte beachten Sie, dass bei der gegenwärtigen Einstellung von ~1 Kolumnen nur "
                                       "~2 cm Breite für eine komplette Zeile zur Verfügung stehen.")),
                {QString::number(cols), Cm1(TwipsToCm(Round(g.ColWidth)))}) +
            " " + FormatMsg(LocText(QStringLiteral("Für Element ~1 bleiben davon nur ~2 cm.")), {e, Cm1(elemCm)}) +
            "\n\n";
    m += LocText(QStringLiteral("Bitte ergreifen Sie eine der folgenden Maßnahmen:")) + " \n";
    if (cols > 1)
        m += "  - " +
             FormatMsg(LocText(QStringLiteral("Verringern Sie die Anzahl der Kolumnen (gegenwärtig ~1)")),
                       {QString::number(cols)}) +
             "\n";
    m += "  - " +
         FormatMsg(LocText(QStringLiteral("Verringern Sie die Abstände zwischen den Elementen (gegenwärtig ~1)")),
                   {s.Between.trimmed()}) +
         "\n";
    m += "  - " + FormatMsg(LocText(QStringLiteral("Erhöhen Sie die Breite des Elements ~1 (gegenwärtig ~2 cm).")),
                            {e, Cm1(elemCm)});
    return m;
}
