#include "print/SpinSteps.h"

#include "core/text/NumberRules.h"
#include "core/window/InputKeys.h"
#include "print/CardPrintSettings.h"

#include <cmath>

namespace {
// The leading number of a text, 0 when it has none or it is out of all reason.
double Number(double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? v : 0; }

}  // namespace

QString StepWholeText(const QString& text, int dir, int least, int most) {
    const double v = Number(LeadingNumber(text));
    if (dir > 0 && v < most) return QString::number(std::lround(v) + 1);
    if (dir < 0 && v > least) return QString::number(std::lround(v) - 1);
    return text;
}

QString StepBorderText(const QString& text, int dir) {
    const long p = std::lround(Number(BorderPercent(text)));
    const long next = p + 5 * (dir > 0 ? 1 : -1);
    if (next < 0 || next > 40) return text;
    return QString::number(next) + "%";
}

QString StepSizeText(const QString& text, int dir, const QString& tail) {
    float size = float(Number(BoxDecimal(text)));
    const int place = std::clamp(GetFontSizeIndex(size) + (dir > 0 ? 1 : -1), 1, kFontSizeCount);
    return QString::number(gFontSizes[size_t(place)]) + tail;
}
