#include "print/CardPrintSettings.h"

#include "core/text/NumberRules.h"
#include "render/presets/PrintItems.h"

#include <cmath>

namespace {
int32_t RoundedCount(const QString& text) {
    const double v = LeadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return 0;
    return int32_t(std::nearbyint(v));
}
}  // namespace

int32_t CardPrintSettings::XDivN() const { return RoundedCount(XDiv); }
int32_t CardPrintSettings::YDivN() const { return RoundedCount(YDiv); }

int32_t CardPrintSettings::CardsPerSheet() const { return XDivN() * (YDivN() - (LeaveBlank() ? 1 : 0)); }

int32_t CardPrintSettings::SheetsFor(int32_t entries) const {
    const int32_t per = CardsPerSheet();
    if (per <= 0) return 0;
    return int32_t(std::floor(double(entries) / per + 0.999));
}

double BorderPercent(const QString& text) {
    const int cut = text.indexOf('%');
    return BoxDecimal(cut < 0 ? text : text.left(cut));
}

void SetDefaultPrintItem(PrintItemRec& p) {
    p.ShowMean = -1;
    p.MaxMean = 0;
    p.ShowSent = 0;
    p.MaxSent = 0;
    p.GapCont = 2;
    p.GapStyle = 3;
    p.ShowMed = 0;
    p.MedStyle = 0;
    p.ShowAdd = {0, 0, 0, -1};
    CalcOutSimpleCapt(p);
}

void SetCardDefaults(CardPrintSettings& s) {
    const QString description = s.FileDescription;
    s = CardPrintSettings();
    s.FileDescription = description;
    SetDefaultPrintItem(s.Formats[0]);
    s.Formats[1] = s.Formats[0];
    CalcOutSimpleCapt(s.Formats[1]);
}
