#include "training/memory/MemoLayout.h"

#include "training/memory/MemoDeal.h"
#include "training/memory/MemoGame.h"

#include <cmath>

int32_t MemoBackPicture(const MemoGame& g, int32_t k) {
    if (k < 1 || k > g.BoardPlaces) return 0;
    const int16_t back = g.Cards[size_t(k)].Back;
    if (back > 0 && back <= g.QBackCount) return g.QBackPic[size_t(back)];
    if (back < 0 && -back <= g.ABackCount) return g.ABackPic[size_t(-back)];
    return 0;
}

void LayoutBoard(MemoGame& g, int32_t scaleWidth, int32_t scaleHeight, bool hatched, const MemoPicSizeFn& picSize) {
    if (g.BoardCols <= 0 || g.BoardRows <= 0) return;
    const int32_t W = scaleWidth - 1, H = scaleHeight - 1;
    const int32_t gap = int32_t(std::floor(double(W) / g.BoardCols * double(kMemoGapFactor) + 0.5));
    const int32_t cw = int32_t(std::floor(double(W - gap * (g.BoardCols - 1)) / g.BoardCols));
    const int32_t ch = int32_t(std::floor(double(H - gap * (g.BoardRows - 1)) / g.BoardRows));
    for (int32_t i = 1; i <= g.BoardPlaces; ++i) {
        MemoCard& c = g.Cards[size_t(i)];
        c.Left = c.Col * (cw + gap);
        c.Top = c.Row * (ch + gap);
        c.Width = cw;
        c.Height = ch;
        c.PicLeft = c.PicTop = c.PicWidth = c.PicHeight = 0;
        const int32_t x = c.Left + 2, y = c.Top + 2, iw = cw - 4, ih = ch - 4;
        if (c.Entry <= 0 || c.Col < 0) continue;
        const int32_t pic = hatched ? 0 : MemoBackPicture(g, i);
        if (pic == 0) {
            c.PicLeft = x;
            c.PicTop = y;
            c.PicWidth = iw;
            c.PicHeight = ih;
            continue;
        }
        const MemoPicSize s = picSize ? picSize(pic) : MemoPicSize{};
        const int32_t pw = s.width, ph = s.height;
        if (iw <= 0 || ih <= 0 || pw <= 0 || ph <= 0) continue;
        if (float(ih) / float(iw) > float(ph) / float(pw)) {
            const int32_t r = MemoNearest(double(ph) * iw / pw);
            c.PicLeft = x;
            c.PicTop = y + MemoNearest((ih - r) / 2.0);
            c.PicWidth = iw;
            c.PicHeight = r;
        } else {
            const int32_t r = MemoNearest(double(pw) * ih / ph);
            c.PicLeft = x + MemoNearest((iw - r) / 2.0);
            c.PicTop = y;
            c.PicWidth = r;
            c.PicHeight = ih;
        }
    }
}

int32_t MemoPlaceAt(const MemoGame& g, int32_t x, int32_t y) {
    for (int32_t k = 1; k <= g.BoardPlaces; ++k) {
        const MemoCard& c = g.Cards[size_t(k)];
        if (c.Entry <= 0 || c.Col < 0) continue;
        if (c.Left <= x && x <= c.Left + c.Width && c.Top <= y && y <= c.Top + c.Height) return k;
    }
    return 0;
}
