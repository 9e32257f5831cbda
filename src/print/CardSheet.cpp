#include "print/CardSheet.h"

#include "core/text/Units.h"
#include "platform/RunTimeError.h"

#include <cmath>

namespace {
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }
}  // namespace

CardGeometry PrintCardPrep(const CardPrintSettings& s, const PageMetrics& page, bool forPreview, int32_t entries,
                           int32_t& sheets) {
    CardGeometry g;
    g.Page = page;
    g.OnlyPrintable = s.OnlyPrintable;
    const bool landscape = s.Orientation == 2;
    if (s.OnlyPrintable) {
        g.PageWidth = page.ScaleWidth;
        g.PageHeight = page.ScaleHeight;
        g.LeaveBlank = false;
        if (forPreview) {
            g.OffsetX = -Round((page.Width - page.ScaleWidth) / 2.0);
            g.OffsetY = -Round((page.Height - page.ScaleHeight) / 2.0);
        }
    } else {
        g.PageWidth = page.Width;
        g.PageHeight = page.Height;
        const PrinterMargins& m = page.Margins;
        g.OffsetX = m.Left > 0 ? CmToTwips(landscape ? m.Bottom : m.Left) : Round((page.Width - page.ScaleWidth) / 2.0);
        g.OffsetY = m.Top > 0 ? CmToTwips(landscape ? m.Left : m.Top) : Round((page.Height - page.ScaleHeight) / 2.0);
        g.LeaveBlank = s.LeaveBlank();
    }
    g.XDiv = s.XDivN();
    g.YDiv = s.YDivN();
    const int32_t b = g.LeaveBlank ? 1 : 0;
    if (g.XDiv < 1 || g.XDiv > 8 || g.YDiv - b < 1 || g.YDiv > 12) throw RunTimeError(6, "card division");
    g.CardsPerSheet = g.XDiv * (g.YDiv - b);
    sheets = int32_t(std::floor(double(entries) / g.CardsPerSheet + 0.999));
    g.CardWidth = double(g.PageWidth) / g.XDiv;
    g.CardHeight = double(g.PageHeight) / g.YDiv;
    g.CardBorderX = g.CardWidth * BorderPercent(s.XBorder) / 100.0;
    g.CardBorderY = g.CardHeight * BorderPercent(s.YBorder) / 100.0;
    g.XAlign = s.XAlign;
    g.YAlign = s.YAlign;
    g.UpsideDown = s.UpsideDown;
    return g;
}

int32_t TextAreaWidth(const CardGeometry& g) { return Round(g.CardWidth - 2 * g.CardBorderX); }
int32_t TextAreaHeight(const CardGeometry& g) { return Round(g.CardHeight - 2 * g.CardBorderY); }

std::vector<CardSpot> CardSpots(const CardGeometry& g, int32_t page, bool back) {
    std::vector<CardSpot> spots;
    const int32_t b = g.LeaveBlank ? 1 : 0;
    const int32_t rows = g.YDiv - b;
    for (int32_t i = 1; i <= rows; ++i) {
        int32_t d = i - 1, p = i - 1;
        if (back && g.UpsideDown) {
            // The sheet turns over its top edge: the data rows run bottom up, and the
            // blank row of the fronts is at the top of the back.
            d = rows - i;
            p = i - 1 + b;
        }
        const int32_t base = d * g.XDiv + (page - 1) * g.CardsPerSheet;
        const int32_t y = Round(g.CardHeight * p + g.CardBorderY - g.OffsetY);
        for (int32_t j = 1; j <= g.XDiv; ++j) {
            const int32_t x = Round(g.CardWidth * (j - 1) + g.CardBorderX - g.OffsetX);
            // Backs without turning are mirrored left to right.
            const int32_t c = back && !g.UpsideDown ? g.XDiv + 1 - j : j;
            spots.push_back({base + c, x, y, p, j - 1});
        }
    }
    return spots;
}

std::vector<QLine> CutLines(const CardGeometry& g, int32_t printerPixelX, int32_t printerPixelY) {
    std::vector<QLine> lines;
    const int32_t ox = g.OffsetX, oy = g.OffsetY;
    if (g.OnlyPrintable) {
        const int32_t w1 = g.Page.ScaleWidth - printerPixelX, h1 = g.Page.ScaleHeight - printerPixelY;
        lines.emplace_back(-ox, -oy, w1 - ox, -oy);
        lines.emplace_back(w1 - ox, -oy, w1 - ox, h1 - oy);
        lines.emplace_back(-ox, -oy, -ox, h1 - oy);
        lines.emplace_back(-ox, h1 - oy, w1 - ox, h1 - oy);
    }
    for (int32_t k = 1; k < g.XDiv; ++k) {
        const int32_t x = Round(g.CardWidth * k - ox);
        lines.emplace_back(x, -oy, x, g.PageHeight - oy);
    }
    for (int32_t k = 1; k < g.YDiv; ++k) {
        const int32_t y = Round(g.CardHeight * k - oy);
        lines.emplace_back(-ox, y, g.PageWidth - ox, y);
    }
    return lines;
}
