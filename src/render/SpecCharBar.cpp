#include "render/SpecCharBar.h"

#include "core/settings/OptStore.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "render/styles/Styles.h"
#include "vocdb/VocDb.h"

#include <QPainter>

#include <algorithm>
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

// Width of one character in the box's font, in its scale units.
double CharWidth(PictureBox& box, QChar c) {
    return box.FromPixels(TextWidth(ShownFont(&box), QString(c), TextDevice{&box.Image(), 0}));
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

    double widest = 0;
    for (int32_t i = 1; i <= n; ++i) {
        SetSpecCharFont(box, i, count1, style1, style2, charset1, charset2);
        widest = std::max(widest, std::ceil(CharWidth(box, all[i - 1])));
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
        SetSpecCharFont(box, i, count1, style1, style2, charset1, charset2);
        const QString c(all[i - 1]);
        const double x = (i - 0.5) * cellWidth - CharWidth(box, all[i - 1]) / 2;
        DrawText(painter, ShownFont(&box), c, QPointF(box.ToPixels(x), box.ToPixels(1)));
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
