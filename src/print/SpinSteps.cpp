#include "print/SpinSteps.h"

#include "core/text/NumberRules.h"
#include "core/window/InputKeys.h"
#include "print/CardPrintSettings.h"

#include <QLineEdit>
#include <cmath>
#include <functional>

namespace {
// The leading number of a text, 0 when it has none or it is out of all reason.
double Number(double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? v : 0; }

// Runs a key rule on a copy of the box that holds the text with the point. When
// the rule wrote a value (it selects the whole text then), the box receives it,
// with a zero before a leading point, selected as the rule leaves it; otherwise
// the box keeps what the learner typed.
void StepOnCopy(QLineEdit& box, const std::function<void(QLineEdit&)>& rule) {
    QLineEdit copy(BoxPointText(box.text()));
    rule(copy);
    if (!copy.hasSelectedText()) return;
    box.setText(ZeroBeforePoint(copy.text()));
    box.selectAll();
}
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

void SpinDecimalSizeKey(QLineEdit& box, int16_t& keyCode, int16_t shift, float minSize, float maxSize,
                        int32_t smallStep, int32_t largeStep, float defaultSize) {
    StepOnCopy(box, [&](QLineEdit& copy) {
        SpinSizeKey(copy, keyCode, shift, minSize, maxSize, smallStep, largeStep, defaultSize);
    });
}
