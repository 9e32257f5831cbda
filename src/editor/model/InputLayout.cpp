#include "editor/model/InputLayout.h"

#include "core/text/Units.h"
#include "core/text/ValueHelpers.h"
#include "training/services/PanelGeometry.h"

#include <algorithm>
#include <cmath>

float BoundedFactor(float factor, float lo, float hi) {
    if (std::isnan(factor)) return 1.0f;
    return std::clamp(factor, lo, hi);
}

int32_t LineBoxHeight(float lineHeightFactor, int32_t basePx) {
    const double factor = BoundedFactor(lineHeightFactor, kLineFactorMin, kLineFactorMax);
    // A font taller than the design's 24 pixels gets the room it needs, so that no
    // letter or point is cut at the top or bottom of its box.
    const double base = std::clamp<int32_t>(basePx, kLineBasePx, 1000);
    return PixToTwipsY(int32_t(std::floor(base * factor + 0.5)));
}

int32_t LinePitch(float lineHeightFactor, int32_t basePx) {
    return LineBoxHeight(lineHeightFactor, basePx) + PixToTwipsY(1);
}

int32_t CatPitch(int32_t comboHeight) { return comboHeight + PixToTwipsY(1) + PixToTwipsY(2); }

int32_t ClipPanelHeight(int32_t top, int32_t height, int32_t borderTop, int32_t borderHeight) {
    return top + height > borderTop + borderHeight ? borderTop + borderHeight - top : height;
}

RowFit FitRows(int16_t existing, int32_t row1Top, int32_t rowHeight, int32_t pitch, int32_t gap, int16_t maximum,
               int32_t height) {
    RowFit fit;
    int16_t n = std::max<int16_t>(existing, 1);
    auto bottom = [&](int16_t row) { return row1Top + (row - 1) * pitch + rowHeight; };
    while (n < maximum && bottom(n) + pitch + gap < height) ++n;
    fit.Existing = std::max(existing, n);
    while (n > 1 && bottom(n) + gap > height) --n;
    fit.Shown = n;
    return fit;
}

RowPanelLayout ArrangeRowPanel(bool info, int16_t existing, int32_t width, int32_t height, float lineHeightFactor,
                               int32_t basePx) {
    RowPanelLayout l;
    l.BoxHeight = LineBoxHeight(lineHeightFactor, basePx);
    l.Pitch = LinePitch(lineHeightFactor, basePx);
    l.BoxWidth = width - PixToTwipsX(kBoxLeftPx + kBarRoomPx + kBarPx + kRightRoomPx);
    l.ScrollLeft = width - PixToTwipsX(kBarPx + kRightRoomPx);
    const int32_t gap = PixToTwipsY(info ? 25 : 4);
    l.Rows = FitRows(existing, kRow1Top, l.BoxHeight, l.Pitch, gap, info ? kMaxInfoRows : kMaxLineRows, height);
    for (int16_t i = 1; i <= l.Rows.Existing; ++i) l.RowTops.push_back(kRow1Top + (i - 1) * l.Pitch);
    const int32_t bottom = l.RowTops[size_t(l.Rows.Shown - 1)] + l.BoxHeight;
    if (!info) {
        l.ScrollHeight = bottom - kRow1Top;
        l.PanelHeight = bottom + PixToTwipsY(10);
    } else {
        l.PageBarTop = bottom + PixToTwipsY(6);
        l.ScrollHeight = l.PageBarTop + kPageBarHeight - kRow1Top;
        l.PanelHeight = bottom + PixToTwipsY(33);
    }
    return l;
}

MediaLayout ArrangeMediaPanel(int16_t panel, int32_t width) {
    MediaLayout m;
    if (panel == 1) {
        m.Column = SnapTwipsX(float(width - PixToTwipsX(30)) / 2.0f, 1);
        m.PictureLeft = m.Column + PixToTwipsX(4);
    } else {
        m.Column = int32_t(std::lround((width - PixToTwipsX(32)) / 2.0));
        m.PictureLeft = m.Column + PixToTwipsX(8);
    }
    m.BoxLeft = m.Column + PixToTwipsX(28);
    m.BoxWidth = m.Column - PixToTwipsX(30);
    m.WideBoxWidth = 2 * m.Column - PixToTwipsX(30);
    m.LayerBarWidth = width - PixToTwipsX(156);
    m.ScrollLeft = width - PixToTwipsX(21);
    return m;
}

CatLayout ArrangeCatPanel(int32_t width, int32_t nameLeft) {
    CatLayout c;
    c.NameWidth = MinLong(int32_t(std::lround((width - PixToTwipsX(kCatRoomPx)) / 3.0)), PixToTwipsX(100));
    c.ValueLeft = nameLeft + c.NameWidth + PixToTwipsX(kApartPx);
    c.ValueWidth = width - PixToTwipsX(kCatRoomPx) - c.NameWidth;
    return c;
}

PreviewLayout ArrangePreviewPanel(int32_t width, int32_t height, int32_t pictureLeft, int32_t scrollWidth) {
    PreviewLayout p;
    p.PictureWidth = width - PixToTwipsX(kPanelLeftPx + kPictureRoomPx);
    p.PictureHeight = height - PixToTwipsY(kPictureRoomPx) - kRow1Top;
    p.ScrollLeft = pictureLeft + p.PictureWidth - scrollWidth;
    return p;
}
