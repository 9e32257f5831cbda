#include "render/styles/Styles.h"

#include "core/window/InputKeys.h"

#include <algorithm>
#include <cmath>

namespace {
// The start procedure gives the table its first place; loaders grow it.
StyleTable gProgramStyles;
}  // namespace

StyleTable& ProgramStyles() { return gProgramStyles; }

QString MakeStyleFlags(const StyleTable& t, int32_t style) {
    QString text(kFixStyleCount, QChar('0'));
    if (style < 1 || style > t.Count || style > t.Capacity()) return text;
    for (int i = 0; i < kFixStyleCount; ++i)
        if (t.Styles[size_t(style)].FixStyle[size_t(i)]) text[i] = QChar('1');
    return text;
}

void ParseStyleFlags(const QString& text, StyleRec& rec) {
    for (int i = 0; i < kFixStyleCount; ++i) rec.FixStyle[size_t(i)] = i < text.size() && text[i] == QChar('1');
}

float GetStyleFontSize(StyleTable& t, int32_t style, int16_t steps, bool applyScript) {
    const bool known = style >= 1 && style <= t.Capacity();
    // The stored size of the base style is held within the list's range.
    double place = GetFontSizeIndex(t.Styles[1].Size) + double(steps);
    if (style > 1) {
        // The relative size of the style, rounded with halves to even; sizes far
        // outside the list only need to stay far outside it.
        const double own = known ? double(t.Styles[size_t(style)].Size) : 0.0;
        place = std::isnan(own) ? place : std::nearbyint(std::clamp(own + place, -1000.0, 1000.0));
    }
    const int k = int(std::clamp(place, 1.0, double(kFontSizeCount)));
    float size = gFontSizes[size_t(k)];
    if (applyScript && known && (t.Styles[size_t(style)].SuperScript || t.Styles[size_t(style)].SubScript)) {
        float reduced = size * 2.0f / 3.0f;
        size = gFontSizes[size_t(GetFontSizeIndex(reduced))];
    }
    return size;
}

void CheckBackStyles(StyleTable& t) {
    t.Back = false;
    const int32_t last = std::min({int32_t(t.Add1) - 1, t.Count, t.Capacity()});
    for (int32_t i = 1; i <= last; ++i) {
        if (t.Styles[size_t(i)].Backwards) {
            t.Back = true;
            return;
        }
    }
}
