#include "render/SpecCharBar.h"

#include "core/settings/OptStore.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "render/styles/Styles.h"
#include "vocdb/VocDb.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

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

// What a bar remembers between drawing and a click: its sets, its page and its
// cell width (dynamic properties of the box).
const char* const kSetsProp = "specCharSets";
const char* const kPageProp = "specCharPage";

void KeepSets(PictureBox& box, const SpecCharSets& s) {
    box.setProperty(kSetsProp, QVariantList{s.chars1, s.chars2, s.style1, s.style2, s.charset1, s.charset2});
}

bool KeptSets(const PictureBox& box, SpecCharSets& s) {
    const QVariantList v = box.property(kSetsProp).toList();
    if (v.size() != 6) return false;
    s.chars1 = v[0].toString();
    s.chars2 = v[1].toString();
    s.style1 = v[2].toInt();
    s.style2 = v[3].toInt();
    s.charset1 = v[4].toInt();
    s.charset2 = v[5].toInt();
    return true;
}

void KeepPage(PictureBox& box, const SpecCharPage& p, int32_t cellWidth) {
    box.setProperty(kPageProp, QVariantList{p.first, p.shown, p.before, p.after, cellWidth, p.places});
}

bool KeptPage(const PictureBox& box, SpecCharPage& p, int32_t& cellWidth) {
    const QVariantList v = box.property(kPageProp).toList();
    if (v.size() != 6) return false;
    p.first = v[0].toInt();
    p.shown = v[1].toInt();
    p.before = v[2].toBool();
    p.after = v[3].toBool();
    cellWidth = v[4].toInt();
    p.places = v[5].toInt();
    return true;
}

// The mouse wheel over a bar turns its page.
class WheelTurner : public QObject {
public:
    explicit WheelTurner(PictureBox* box) : QObject(box), box_(box) { setObjectName(QStringLiteral("specCharWheel")); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::Wheel) return false;
        const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (dy != 0) TurnSpecCharPage(*box_, dy < 0 ? 1 : -1);
        return true;
    }

private:
    PictureBox* box_;
};

// What one cell of the bar draws: a character in its font, or a point or accent as
// a finished picture (the mark on its dotted circle).
struct CellInk {
    FontSpec font;
    double advance = 0;
    QRect ink;       // where the character's ink lies, relative to its drawing corner
    QImage picture;  // a mark on its placeholder, cropped to its ink; null for letters
};

// Pixels of an image that hold ink, or an empty rectangle.
QRect InkBounds(const QImage& img) {
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage Scratch(const QImage& like, int w, int h) {
    QImage scratch(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    scratch.setDotsPerMeterX(like.dotsPerMeterX());
    scratch.setDotsPerMeterY(like.dotsPerMeterY());
    scratch.fill(Qt::transparent);
    return scratch;
}

// Codes drawn in black on a transparent scratch image with room of pad pixels all
// round, the drawing corner at (pad, pad) plus dx.
QImage DrawnCodes(const QImage& bar, const FontSpec& font, const QString& codes, int w, int h, int pad, double dx = 0) {
    QImage scratch = Scratch(bar, w + 2 * pad, h + 2 * pad);
    QPainter p(&scratch);
    p.setPen(Qt::black);
    DrawText(p, font, codes, QPointF(pad + dx, pad));
    return scratch;
}

// The ink of c drawn in k.font, found on a scratch image of the bar's resolution.
// A glyph taller than the bar gets a smaller size until it fits.
void MeasureInk(const QImage& bar, QChar c, int barHeight, CellInk& k) {
    for (int tries = 0; tries < 4; ++tries) {
        const TextDevice device{&bar, 0};
        k.advance = TextWidth(k.font, QString(c), device);
        const int em = int(std::ceil(TextHeight(k.font, device))) + 1;
        const int pad = 2 * em;
        const QRect ink = InkBounds(DrawnCodes(bar, k.font, QString(c), int(std::ceil(k.advance)), em, pad));
        k.ink = ink.isEmpty() ? QRect() : ink.translated(-pad, -pad);
        const int room = barHeight - 3;
        if (k.ink.isEmpty() || k.ink.height() <= room || room < 4 || k.font.Size <= 4) return;
        k.font.Size = std::max(4.0, k.font.Size * room / k.ink.height());
    }
}

// A point or accent needs a letter to stand on: the code of that letter in the
// face and whether the mark is drawn after it (true) or before it. False when c is
// no point or accent.
bool PlaceholderBase(const FontSpec& font, QChar c, QChar& base, bool& markAfter) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    QChar shown;
    if (face.kind == FaceKind::Legacy) {
        const LegacyEntry e = LegacyTableEntry(face.legacyName, c.unicode());
        if (e.cls != LegacyClass::Mark || e.display.isEmpty()) return false;
        shown = e.display[0];
        markAfter = e.attach != LegacyAttach::Next;
    } else {
        shown = CodeToDisplayChar(face, c);
        if (!shown.isMark()) return false;
        markAfter = true;
    }
    // A round letter of the mark's own script (a glyph font that is not Hebrew is
    // Greek), so that the mark sits where it sits on a letter; the letter itself is
    // not drawn.
    const ushort u = shown.unicode();
    QChar letter = QLatin1Char('o');
    if (u >= 0x0590 && u <= 0x05FF) letter = QChar(0x05E1);  // samekh
    else if (face.kind == FaceKind::Legacy || (u >= 0x0370 && u <= 0x03FF) || (u >= 0x1F00 && u <= 0x1FFF))
        letter = markAfter ? QChar(0x03BF) : QChar(0x039F);  // omicron (capital before a mark of capitals)
    int code = -1;
    if (face.kind == FaceKind::Legacy) code = LegacyCodeOfLetter(face.legacyName, letter);
    else code = DisplayCharToCode(face, letter);
    if (code < 0 && face.kind != FaceKind::Legacy) code = DisplayCharToCode(face, QLatin1Char('o'));
    if (code < 0) return false;
    base = QChar(code);
    return true;
}

// The picture of a mark: the mark in black, larger than on a letter, beside or in
// a dotted circle where its letter would stand, the whole as tall as room. The
// pair is drawn large and the picture scaled down from it, so the mark stays
// smooth. Null when the mark draws no ink.
QImage MarkPicture(const QImage& bar, FontSpec font, QChar mark, QChar base, bool markAfter, int room) {
    if (room < 4) return {};
    font.Size *= 4;
    const TextDevice device{&bar, 0};
    const QString pair = markAfter ? QString(base) + mark : QString(mark) + base;
    const double w = TextWidth(font, pair, device) + TextWidth(font, QString(mark), device);
    const int em = int(std::ceil(TextHeight(font, device))) + 1;
    const int pad = 2 * em;
    const QImage both = DrawnCodes(bar, font, pair, int(std::ceil(w)), em, pad);
    const double baseX = markAfter ? 0 : TextWidth(font, QString(mark), device);
    const QImage letter = DrawnCodes(bar, font, QString(base), int(std::ceil(w)), em, pad, baseX);
    // The mark alone: what the pair draws beyond the letter.
    QImage markOnly = Scratch(bar, both.width(), both.height());
    for (int y = 0; y < both.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(both.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(letter.constScanLine(y));
        QRgb* m = reinterpret_cast<QRgb*>(markOnly.scanLine(y));
        for (int x = 0; x < both.width(); ++x) {
            const int alpha = qAlpha(a[x]) - qAlpha(b[x]);
            if (alpha > 0) m[x] = qRgba(0, 0, 0, alpha);
        }
    }
    const QRect markInk = InkBounds(markOnly);
    if (markInk.isEmpty()) return {};
    QRectF letterInk = InkBounds(letter);
    if (letterInk.isEmpty()) {
        const double d = 2.0 * std::max(markInk.width(), markInk.height());
        letterInk = QRectF(QRectF(markInk).center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    }
    // The mark is drawn larger than on its letter (a dot most, to a third of the
    // letter's height); where it stands outside the letter, it moves out by what it
    // grew, so it never covers the circle.
    const double kMagnify =
        std::clamp(0.33 * letterInk.height() / std::max(markInk.width(), markInk.height()), 1.8, 3.0);
    const QPointF lc = letterInk.center(), mc = QRectF(markInk).center();
    auto away = [kMagnify](double v, double half, double extent) {
        return std::abs(v) > half ? (v > 0 ? 1 : -1) * (kMagnify - 1) * extent / 2 : 0.0;
    };
    const double vx = mc.x() - lc.x() + away(mc.x() - lc.x(), letterInk.width() / 2, markInk.width());
    const double vy = mc.y() - lc.y() + away(mc.y() - lc.y(), letterInk.height() / 2, markInk.height());
    const QSizeF markSize(kMagnify * markInk.width(), kMagnify * markInk.height());
    const QRectF markBox(QPointF(vx - markSize.width() / 2, vy - markSize.height() / 2), markSize);
    const double r = letterInk.height() / 2;
    const QRectF circle(-r, -r, 2 * r, 2 * r);
    const QRectF whole = markBox | circle;
    const double scale = std::min(1.0, (room - 1) / whole.height());
    QImage picture = Scratch(bar, int(std::ceil(whole.width() * scale)) + 2, int(std::ceil(whole.height() * scale)) + 2);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(1 - whole.left() * scale, 1 - whole.top() * scale);
        p.setPen(QPen(QColor(0, 0, 0, 110), 1.0, Qt::DotLine));
        p.drawEllipse(QPointF(0, 0), r * scale - 0.5, r * scale - 0.5);
        const QRectF target(markBox.topLeft() * scale, markBox.size() * scale);
        p.drawImage(target, markOnly, QRectF(markInk));
    }
    return picture.copy(InkBounds(picture));
}

// An arrow cell: a triangle pointing to the page it turns to.
void DrawArrow(QPainter& painter, const QRectF& cell, bool right, const QColor& colour) {
    const double w = std::min(cell.width() - 2, 6.0), h = w / 0.6;
    const QPointF c = cell.center();
    QPainterPath path;
    if (right) {
        path.moveTo(c.x() - w / 2, c.y() - h / 2);
        path.lineTo(c.x() + w / 2, c.y());
        path.lineTo(c.x() - w / 2, c.y() + h / 2);
    } else {
        path.moveTo(c.x() + w / 2, c.y() - h / 2);
        path.lineTo(c.x() - w / 2, c.y());
        path.lineTo(c.x() + w / 2, c.y() + h / 2);
    }
    path.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, colour);
    painter.restore();
}

}  // namespace

SpecCharSets FileSpecCharSets() {
    SpecCharSets s;
    s.chars1 = GetOptStr(Opt_SpecialChars1);
    s.chars2 = GetOptStr(Opt_SpecialChars2);
    s.style1 = GetOptInt(Opt_MainSty0 + 1);
    s.style2 = GetOptInt(Opt_MainSty0 + 2);
    s.charset1 = GetOptInt(Opt_CharSet0 + 1);
    s.charset2 = GetOptInt(Opt_CharSet0 + 2);
    return s;
}

SpecCharSets SpecCharSetsForLine(const SpecCharSets& file, int32_t lineStyle) {
    if (lineStyle <= 0) return file;
    const QString lineFont = StyleFontName(lineStyle);
    const bool lineGlyph = IsLegacyGlyphFont(lineFont);
    auto fits = [&](int32_t style) {
        const QString font = StyleFontName(style);
        if (!IsLegacyGlyphFont(font)) return !lineGlyph;
        return lineGlyph && font.compare(lineFont, Qt::CaseInsensitive) == 0;
    };
    SpecCharSets s = file;
    if (!fits(file.style1)) s.chars1.clear();
    if (!fits(file.style2)) s.chars2.clear();
    if (!s.chars1.isEmpty() || !s.chars2.isEmpty()) return s;
    if (lineGlyph) {
        const QString own = LegacyBarCodes(lineFont.toLower());
        if (!own.isEmpty()) {
            SpecCharSets glyph;
            glyph.chars1 = own;
            glyph.style1 = lineStyle;
            return glyph;
        }
    }
    return file;
}

SpecCharPage PlanSpecCharPage(int32_t n, double avail, double minCell, int32_t first) {
    SpecCharPage page;
    if (n <= 0) return page;
    const int32_t fit = minCell > 0 ? std::max<int32_t>(1, int32_t(std::floor(avail / minCell))) : n;
    if (n <= fit) {
        page.shown = n;
        return page;
    }
    if (fit < 3) {
        // No room for two arrows and a character: the first that fit, as before.
        page.shown = fit;
        return page;
    }
    page.places = fit;
    page.first = std::clamp<int32_t>(first, 0, n - 1);
    page.before = page.first > 0;
    int32_t room = fit - (page.before ? 1 : 0);
    page.after = page.first + room < n;
    if (page.after) --room;
    page.shown = std::min<int32_t>(room, n - page.first);
    return page;
}

void SetSpecCharFont(PictureBox& box, int32_t i, int32_t count1, int32_t style1, int32_t style2,
                     int32_t charset1, int32_t charset2) {
    if (i == count1 + 1) {
        SetBoxFont(box, StyleFontName(style2), charset2);
    } else if (i == 1) {
        SetBoxFont(box, StyleFontName(style1), charset1);
    }
}

void DrawSpecChars(PictureBox& box, const SpecCharSets& sets, int32_t& cellWidth) {
    const QString all = sets.chars1 + sets.chars2;
    const int32_t n = int32_t(all.size());
    const int32_t count1 = int32_t(sets.chars1.size());
    const bool visible = box.ScaleWidth() > 8 && n > 0;
    box.setVisible(visible);
    if (!visible) return;
    // The same characters drawn again keep their page; others start at the first.
    SpecCharSets kept;
    SpecCharPage keptPage;
    int32_t keptCell = 0;
    int32_t first = 0;
    if (KeptSets(box, kept) && kept == sets && KeptPage(box, keptPage, keptCell)) first = keptPage.first;
    KeepSets(box, sets);
    if (box.findChild<WheelTurner*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
        box.installEventFilter(new WheelTurner(&box));

    box.Cls();
    SetBoxFont(box, QStringLiteral("Arial"), 0);
    const double avail = RoundEven(box.ScaleWidth() - 2);
    const QImage& bar = box.Image();
    const int barHeight = bar.height();

    // Each character's font and ink: letters as they are (accents standing high
    // above their font's letters still drawn whole), points and accents large on
    // their dotted circle.
    std::vector<CellInk> inks(static_cast<size_t>(n));
    double widest = 0;
    for (int32_t i = 1; i <= n; ++i) {
        SetSpecCharFont(box, i, count1, sets.style1, sets.style2, sets.charset1, sets.charset2);
        CellInk& k = inks[size_t(i - 1)];
        k.font = ShownFont(&box);
        const QChar c = all[i - 1];
        QChar base;
        bool markAfter = true;
        if (PlaceholderBase(k.font, c, base, markAfter))
            k.picture = MarkPicture(bar, k.font, c, base, markAfter, barHeight - 3);
        double wide = 0;
        if (!k.picture.isNull()) {
            wide = k.picture.width() + 2;
        } else {
            MeasureInk(bar, c, barHeight, k);
            wide = std::max(k.advance, double(k.ink.width()));
        }
        widest = std::max(widest, std::ceil(box.FromPixels(wide)));
    }
    // Every cell is as wide as the widest character, so that wide ones (æ, œ) never
    // reach into their neighbours; what does not fit is on further pages.
    const SpecCharPage page = PlanSpecCharPage(n, avail, widest, first);
    cellWidth = int32_t(RoundEven(avail / page.Cells()));
    KeepPage(box, page, cellWidth);

    QPainter painter(&box.Image());
    const QColor fore = PictureBox::ToQColor(box.ForeColor());
    painter.setPen(fore);
    const int lead = page.before ? 1 : 0;
    if (page.before) DrawArrow(painter, QRectF(0, 0, box.ToPixels(cellWidth), barHeight), false, fore);
    if (page.after)
        DrawArrow(painter, QRectF(box.ToPixels(double(cellWidth) * (page.Cells() - 1)), 0, box.ToPixels(cellWidth), barHeight),
                  true, fore);
    for (int32_t j = 0; j < page.shown; ++j) {
        const int32_t i = page.first + j + 1;  // place in the joined sets
        const CellInk& k = inks[size_t(i - 1)];
        const int32_t cell = lead + j;         // cell on the bar, from 0
        const double centre = box.ToPixels((cell + 0.5) * cellWidth);
        if (!k.picture.isNull()) {
            painter.drawImage(QPointF(std::round(centre - k.picture.width() / 2.0),
                                      std::round((barHeight - k.picture.height()) / 2.0)),
                              k.picture);
        } else {
            // The ink centred in its cell, and moved down or up into the bar where it
            // would stand out of it.
            double x = centre - (k.ink.left() + k.ink.width() / 2.0);
            if (k.ink.isEmpty()) x = centre - k.advance / 2;
            double y = 1;
            if (!k.ink.isEmpty()) {
                if (y + k.ink.top() < 1) y = 1 - k.ink.top();
                if (y + k.ink.bottom() > barHeight - 2) y = barHeight - 2 - k.ink.bottom();
            }
            DrawText(painter, k.font, QString(all[i - 1]), QPointF(std::round(x), std::round(y)));
        }
        if (i == count1 + 1 && count1 > 0) {
            // the separator between the two sets
            painter.save();
            painter.setPen(QPen(Qt::black, 0));
            const double lx = box.ToPixels(double(cellWidth) * cell);
            painter.drawLine(QPointF(lx, 0), QPointF(lx, barHeight));
            painter.restore();
        }
    }
    painter.end();
    SetTag(&box, all.mid(page.first, page.shown));
    box.Refresh();
}

void DrawSpecChars(PictureBox& box, const QString& chars1, const QString& chars2, int32_t style1,
                   int32_t style2, int32_t charset1, int32_t charset2, int32_t& cellWidth) {
    DrawSpecChars(box, SpecCharSets{chars1, chars2, style1, style2, charset1, charset2}, cellWidth);
}

void DrawSpecCharsFi(PictureBox& box, int32_t& cellWidth) { DrawSpecChars(box, FileSpecCharSets(), cellWidth); }

void TurnSpecCharPage(PictureBox& box, int step) {
    SpecCharSets sets;
    SpecCharPage page;
    int32_t cellWidth = 0;
    if (step == 0 || !box.isVisible() || !KeptSets(box, sets) || !KeptPage(box, page, cellWidth)) return;
    if (step > 0 && !page.after) return;
    if (step < 0 && !page.before) return;
    // Forward: the first character not shown; back: a page's worth before, the
    // arrow to the next page included.
    const int32_t n = int32_t((sets.chars1 + sets.chars2).size());
    int32_t first = step > 0 ? page.first + page.shown : std::max<int32_t>(0, page.first - (page.Cells() - 2));
    if (first >= n) first = n - 1;
    page.first = first;
    KeepPage(box, page, cellWidth);
    DrawSpecChars(box, sets, cellWidth);
}

QString SpecCharAt(PictureBox& box, double x, int32_t* index) {
    if (index != nullptr) *index = 0;
    SpecCharPage page;
    int32_t cellWidth = 0;
    const QString tag = GetTag(&box);
    if (tag.isEmpty() || !box.isVisible() || !KeptPage(box, page, cellWidth) || cellWidth <= 0) return {};
    const int32_t cell = std::clamp<int32_t>(int32_t(std::floor(x / cellWidth)), 0, page.Cells() - 1);
    if (page.before && cell == 0) {
        TurnSpecCharPage(box, -1);
        return {};
    }
    if (page.after && cell == page.Cells() - 1) {
        TurnSpecCharPage(box, 1);
        return {};
    }
    const int32_t j = std::clamp<int32_t>(cell - (page.before ? 1 : 0), 0, int32_t(tag.size()) - 1);
    if (index != nullptr) *index = page.first + j + 1;
    return tag.mid(j, 1);
}

double SpecCharCellX(const PictureBox& box, int32_t n) {
    SpecCharPage page;
    int32_t cellWidth = 0;
    if (!box.isVisible() || !KeptPage(box, page, cellWidth) || cellWidth <= 0) return -1;
    if (n < 1 || page.shown < 1) return -1;
    n = std::min(n, page.shown);  // beyond the characters shown: the last of them
    return (n - 1 + (page.before ? 1 : 0) + 0.5) * cellWidth;
}
