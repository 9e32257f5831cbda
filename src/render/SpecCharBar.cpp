#include "render/SpecCharBar.h"

#include "core/settings/OptStore.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "render/styles/Styles.h"
#include "vocdb/VocDb.h"

#include <QPainter>

#include <QRect>

#include <algorithm>
#include <vector>
#include <cmath>

namespace {

// Nearest whole number, halves to even.
double RoundEven(double v) { return std::nearbyint(v); }

// The font name of a language's main style: "Arial" for style 0 or less.
QString StyleFontName(int32_t style) {
    if (style > 0 && style < int32_t(gStyles.size())) return gStyles[style].FontName;
    return QStringLiteral("Arial");
}

void SetBoxFont(PictureBox& box, const QString& name, int32_t charset) {
    FontSpec fontSpec = ShownFont(&box);
    if (fontSpec.Name.isEmpty()) fontSpec.Size = box.font().pointSizeF() > 0 ? box.font().pointSizeF() : 10;
    fontSpec.Name = name;
    fontSpec.Charset = charset;
    SetShowFont(&box, fontSpec);
}

// A character of the bar: its font, its advance and where its ink lies (pixels,
// relative to the top-left corner it is drawn at).
struct CharInk {
    FontSpec font;
    double advance = 0;
    QRect ink;
};

// The ink of c drawn in k.font, found on a scratch image of the bar's resolution.
// A glyph taller than the bar gets a smaller size until it fits.
void MeasureInk(const PictureBox& box, QChar c, int barHeight, CharInk& k) {
    const QImage& bar = box.Image();
    for (int tries = 0; tries < 4; ++tries) {
        const TextDevice device{&bar, 0};
        k.advance = TextWidth(k.font, QString(c), device);
        const int em = int(std::ceil(TextHeight(k.font, device))) + 1;
        const int pad = 2 * em;
        QImage scratch(int(std::ceil(k.advance)) + 2 * pad, em + 2 * pad, QImage::Format_ARGB32_Premultiplied);
        scratch.setDotsPerMeterX(bar.dotsPerMeterX());
        scratch.setDotsPerMeterY(bar.dotsPerMeterY());
        scratch.fill(Qt::transparent);
        {
            QPainter p(&scratch);
            p.setPen(Qt::black);
            DrawText(p, k.font, QString(c), QPointF(pad, pad));
        }
        int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
        for (int y = 0; y < scratch.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            for (int x = 0; x < scratch.width(); ++x) {
                if (qAlpha(line[x]) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        k.ink = right < 0 ? QRect() : QRect(QPoint(left - pad, top - pad), QPoint(right - pad, bottom - pad));
        const int room = barHeight - 3;
        if (k.ink.isEmpty() || k.ink.height() <= room || room < 4 || k.font.Size <= 4) return;
        k.font.Size = std::max(4.0, k.font.Size * room / k.ink.height());
    }
}

}  // namespace

void SetSpecCharFont(PictureBox& box, int32_t i, int32_t count1, int32_t style1, int32_t style2,
                     int32_t charset1, int32_t charset2) {
    if (i == count1 + 1) {
        SetBoxFont(box, StyleFontName(style2), charset2);
    } else if (i == 1) {
        SetBoxFont(box, StyleFontName(style1), charset1);
    }
}

void DrawSpecChars(PictureBox& box, const QString& chars1, const QString& chars2, int32_t style1,
                   int32_t style2, int32_t charset1, int32_t charset2, int32_t& cellWidth) {
    QString all = chars1 + chars2;
    const int32_t n = int32_t(all.size());
    const int32_t count1 = int32_t(chars1.size());
    const bool visible = box.ScaleWidth() > 8 && n > 0;
    box.setVisible(visible);
    if (!visible) return;
    box.Cls();
    SetBoxFont(box, QStringLiteral("Arial"), 0);
    const double avail = RoundEven(box.ScaleWidth() - 2);
    const int barHeight = box.Image().height();

    // Each character's font, and where its ink lies, so that accents and points
    // standing high above their font's letters are still drawn whole.
    std::vector<CharInk> inks(static_cast<size_t>(n));
    double widest = 0;
    for (int32_t i = 1; i <= n; ++i) {
        SetSpecCharFont(box, i, count1, style1, style2, charset1, charset2);
        CharInk& k = inks[size_t(i - 1)];
        k.font = ShownFont(&box);
        MeasureInk(box, all[i - 1], barHeight, k);
        widest = std::max(widest, std::ceil(box.FromPixels(std::max(k.advance, double(k.ink.width())))));
    }
    // Every cell is as wide as the widest character, so that wide ones (æ, œ) never
    // reach into their neighbours; what does not fit is cut.
    if (widest > 0 && avail < widest * n) {
        const int32_t shown = std::max<int32_t>(1, int32_t(std::floor(avail / widest)));
        all = all.left(shown);
    }
    cellWidth = int32_t(RoundEven(avail / all.size()));

    QPainter painter(&box.Image());
    painter.setPen(PictureBox::ToQColor(box.ForeColor()));
    for (int32_t i = 1; i <= int32_t(all.size()); ++i) {
        const CharInk& k = inks[size_t(i - 1)];
        // The ink centred in its cell, and moved down or up into the bar where it
        // would stand out of it.
        const double centre = box.ToPixels((i - 0.5) * cellWidth);
        double x = centre - (k.ink.left() + k.ink.width() / 2.0);
        if (k.ink.isEmpty()) x = centre - k.advance / 2;
        double y = 1;
        if (!k.ink.isEmpty()) {
            if (y + k.ink.top() < 1) y = 1 - k.ink.top();
            if (y + k.ink.bottom() > barHeight - 2) y = barHeight - 2 - k.ink.bottom();
        }
        DrawText(painter, k.font, QString(all[i - 1]), QPointF(std::round(x), std::round(y)));
        if (i == count1 + 1 && count1 > 0) {
            // the separator between the two sets
            painter.save();
            painter.setPen(QPen(Qt::black, 0));
            const double lx = box.ToPixels(double(cellWidth) * count1);
            painter.drawLine(QPointF(lx, 0), QPointF(lx, box.Image().height()));
            painter.restore();
        }
    }
    painter.end();
    SetTag(&box, all);
    box.Refresh();
}

void DrawSpecCharsFi(PictureBox& box, int32_t& cellWidth) {
    DrawSpecChars(box, GetOptStr(Opt_SpecialChars1), GetOptStr(Opt_SpecialChars2),
                  GetOptInt(Opt_MainSty0 + 1), GetOptInt(Opt_MainSty0 + 2),
                  GetOptInt(Opt_CharSet0 + 1), GetOptInt(Opt_CharSet0 + 2), cellWidth);
}

QString SpecCharAt(const PictureBox& box, double x, int32_t cellWidth, int32_t* position) {
    const QString tag = GetTag(&box);
    if (tag.isEmpty() || cellWidth <= 0 || !box.isVisible()) return {};
    const int32_t k = std::clamp<int32_t>(int32_t(std::floor(x / cellWidth)) + 1, 1, int32_t(tag.size()));
    if (position != nullptr) *position = k;
    return tag.mid(k - 1, 1);
}
