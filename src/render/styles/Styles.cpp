#include "render/styles/Styles.h"

#include "core/window/InputKeys.h"

#include <algorithm>
#include <cmath>

// The start procedure gives the table its first place; loaders grow it.
std::vector<StyleRec> gStyles(2);
int32_t gStyleCount = 0;
int16_t gStyAdd1 = 0;
QString gStyleSetName;
QString gStyShortcuts;
std::array<float, kParaFactCount + 1> gParaFact{};
bool gHasBackStyles = false;

int32_t StyleCapacity() { return int32_t(gStyles.size()) - 1; }

void GrowStyles(int32_t n) {
    if (n > StyleCapacity()) gStyles.resize(size_t(n) + 1);
}

QString MakeStyleFlags(int32_t style) {
    QString text(kFixStyleCount, QChar('0'));
    if (style < 1 || style > gStyleCount || style > StyleCapacity()) return text;
    for (int i = 0; i < kFixStyleCount; ++i)
        if (gStyles[size_t(style)].FixStyle[size_t(i)]) text[i] = QChar('1');
    return text;
}

void ParseStyleFlags(const QString& text, StyleRec& rec) {
    for (int i = 0; i < kFixStyleCount; ++i) rec.FixStyle[size_t(i)] = i < text.size() && text[i] == QChar('1');
}

float GetStyleFontSize(int32_t style, int16_t steps, bool applyScript) {
    const bool known = style >= 1 && style <= StyleCapacity();
    double place = GetFontSizeIndex(gStyles[1].Size) + double(steps);
    if (style > 1) {
        // The relative size of the style, rounded with halves to even; sizes far
        // outside the list only need to stay far outside it.
        const double own = known ? double(gStyles[size_t(style)].Size) : 0.0;
        place = std::isnan(own) ? place : std::nearbyint(std::clamp(own + place, -1000.0, 1000.0));
    }
    const int k = int(std::clamp(place, 1.0, double(kFontSizeCount)));
    float size = gFontSizes[size_t(k)];
    if (applyScript && known && (gStyles[size_t(style)].SuperScript || gStyles[size_t(style)].SubScript)) {
        float reduced = size * 2.0f / 3.0f;
        size = gFontSizes[size_t(GetFontSizeIndex(reduced))];
    }
    return size;
}

void CheckBackStyles() {
    gHasBackStyles = false;
    const int32_t last = std::min({int32_t(gStyAdd1) - 1, gStyleCount, StyleCapacity()});
    for (int32_t i = 1; i <= last; ++i) {
        if (gStyles[size_t(i)].Backwards) {
            gHasBackStyles = true;
            return;
        }
    }
}
