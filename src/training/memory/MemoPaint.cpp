#include "training/memory/MemoPaint.h"

#include "training/memory/MemoGame.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

void PaintMemoCard(QPainter& p, const MemoCard& c, int16_t state, const MemoColours& colours, const QImage* picture) {
    if (c.Width <= 0 || c.Height <= 0) return;
    const bool hatched = picture == nullptr || picture->isNull();
    const QColor& back = hatched && c.Side == 0 ? colours.back2 : colours.back1;
    const QRect r(c.Left, c.Top, c.Width, c.Height);
    switch (state) {
        case 0: p.fillRect(r, colours.face); break;
        case 4: p.fillRect(r, colours.rightPair); break;
        default: p.fillRect(r, back); break;
    }
    if (state == 3 || state == 4) {
        p.setPen(colours.frame);
        p.drawRect(c.Left, c.Top, c.Width - 1, c.Height - 1);
    }
    if (state != 1) return;
    if (!hatched) {
        if (c.PicWidth >= 1 && c.PicHeight >= 1)
            p.drawImage(QRect(c.PicLeft, c.PicTop, c.PicWidth, c.PicHeight), *picture);
        return;
    }
    // Lines down to the left, 3 pixels apart, starting along the top edge and then
    // down the right edge of the inner area.
    p.setPen(colours.hatch);
    const int x0 = c.Left + 1, x1 = c.Left + c.Width - 1, y0 = c.Top + 1, y1 = c.Top + c.Height - 1;
    for (int s = x0;; s += 3) {
        const int x = s <= x1 ? s : x1;
        const int y = s <= x1 ? y0 : y0 + s - x1;
        if (y > y1) break;
        const int len = std::min(x - x0, y1 - y);
        p.drawLine(x, y, x - len, y + len);
    }
}
