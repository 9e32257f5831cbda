#include "render/SpecCharBar.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/CharCell.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ShowText.h"
#include "render/styles/Styles.h"
#include "vocdb/VocDb.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The grey of an arrow cell that has no page to turn to.
constexpr int kFaintArrow = 190;

// Nearest whole number, halves to even.
double RoundEven(double v) { return std::nearbyint(v); }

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

// Whether the arrows of a page turn back and onward: not on the first and the last page.
bool TurnsBack(const SpecCharPage& p) { return p.before && p.first > 0; }
bool TurnsOnward(const SpecCharPage& p, int32_t n) { return p.after && p.first + p.shown < n; }

// The property also says whether the arrows turn, for those who read the page.
void KeepPage(PictureBox& box, const SpecCharPage& p, int32_t cellWidth, int32_t n) {
    box.setProperty(kPageProp, QVariantList{p.first, p.shown, p.before, p.after, cellWidth, p.places, TurnsBack(p),
                                            TurnsOnward(p, n)});
}

bool KeptPage(const PictureBox& box, SpecCharPage& p, int32_t& cellWidth) {
    const QVariantList v = box.property(kPageProp).toList();
    if (v.size() != 8) return false;
    p.first = v[0].toInt();
    p.shown = v[1].toInt();
    p.before = v[2].toBool();
    p.after = v[3].toBool();
    cellWidth = v[4].toInt();
    p.places = v[5].toInt();
    return true;
}

// The mouse wheel over a bar turns its page. The turner also keeps the style table
// the bar was last drawn in, so that a page turned later is drawn in it too.
class WheelTurner : public QObject {
public:
    WheelTurner(PictureBox* box, const StyleTable& styles) : QObject(box), box_(box), styles_(&styles) {
        setObjectName(QStringLiteral("specCharWheel"));
    }
    const StyleTable& Styles() const { return *styles_; }
    void SetStyles(const StyleTable& styles) { styles_ = &styles; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::Wheel) return false;
        const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (dy != 0) TurnSpecCharPage(*box_, dy < 0 ? 1 : -1);
        return true;
    }

private:
    PictureBox* box_;
    const StyleTable* styles_;
};

WheelTurner* TurnerOf(const PictureBox& box) {
    return box.findChild<WheelTurner*>(QString(), Qt::FindDirectChildrenOnly);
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

QString StyleFontName(const StyleTable& styles, int32_t style) {
    if (style > 0 && style < int32_t(styles.Styles.size())) return styles.Styles[style].FontName;
    return QStringLiteral("Arial");
}

SpecCharSets FileSpecCharSets(const OptTable& fileOpts) {
    SpecCharSets s;
    s.chars1 = fileOpts.Str(Opt_SpecialChars1);
    s.chars2 = fileOpts.Str(Opt_SpecialChars2);
    s.style1 = fileOpts.Int(Opt_MainSty0 + 1);
    s.style2 = fileOpts.Int(Opt_MainSty0 + 2);
    s.charset1 = fileOpts.Int(Opt_CharSet0 + 1);
    s.charset2 = fileOpts.Int(Opt_CharSet0 + 2);
    return s;
}

SpecCharSets SpecCharSetsForLine(const SpecCharSets& file, int32_t lineStyle, const StyleTable& styles) {
    if (lineStyle <= 0) return file;
    const QString lineFont = StyleFontName(styles, lineStyle);
    const bool lineGlyph = IsLegacyGlyphFont(lineFont);
    auto fits = [&](int32_t style) {
        const QString font = StyleFontName(styles, style);
        if (!IsLegacyGlyphFont(font)) return !lineGlyph;
        return lineGlyph && font.compare(lineFont, Qt::CaseInsensitive) == 0;
    };
    SpecCharSets s = file;
    if (!fits(file.style1)) s.chars1.clear();
    if (!fits(file.style2)) s.chars2.clear();
    if (!s.chars1.isEmpty() || !s.chars2.isEmpty()) return s;
    if (lineGlyph) {
        const QString own = LegacyBarCodes(LegacyNameOf(lineFont));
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
    // Every page has both arrow cells at its ends, also where one has no page to
    // turn to, so that a cell that turns pages never becomes a character's: a
    // learner clicking on through the pages never types.
    page.before = page.after = true;
    page.shown = std::min<int32_t>(fit - 2, n - page.first);
    return page;
}

void SetSpecCharFont(PictureBox& box, int32_t i, int32_t count1, int32_t style1, int32_t style2, int32_t charset1,
                     int32_t charset2, const StyleTable& styles) {
    if (i == count1 + 1) {
        SetBoxFont(box, StyleFontName(styles, style2), charset2);
    } else if (i == 1) {
        SetBoxFont(box, StyleFontName(styles, style1), charset1);
    }
}

void DrawSpecChars(PictureBox& box, const SpecCharSets& sets, int32_t& cellWidth, const StyleTable& styles) {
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
    if (WheelTurner* turner = TurnerOf(box)) turner->SetStyles(styles);
    else box.installEventFilter(new WheelTurner(&box, styles));

    box.Cls();
    SetBoxFont(box, QStringLiteral("Arial"), 0);
    const double avail = RoundEven(box.ScaleWidth() - 2);
    const QImage& bar = box.Image();
    const int barHeight = bar.height();

    // Each character's font and ink: letters as they are (accents standing high
    // above their font's letters still drawn whole), points and accents large on
    // their dotted circle.
    std::vector<CharCell> inks;
    inks.reserve(static_cast<size_t>(n));
    double widest = 0;
    for (int32_t i = 1; i <= n; ++i) {
        SetSpecCharFont(box, i, count1, sets.style1, sets.style2, sets.charset1, sets.charset2, styles);
        inks.push_back(MeasureCharCell(bar, ShownFont(&box), all[i - 1], barHeight));
        widest = std::max(widest, std::ceil(box.FromPixels(inks.back().Width())));
    }
    // Every cell is as wide as the widest character, so that wide ones (æ, œ) never
    // reach into their neighbours; what does not fit is on further pages.
    const SpecCharPage page = PlanSpecCharPage(n, avail, widest, first);
    cellWidth = int32_t(RoundEven(avail / page.Cells()));
    KeepPage(box, page, cellWidth, n);

    QPainter painter(&box.Image());
    const QColor fore = PictureBox::ToQColor(box.ForeColor());
    painter.setPen(fore);
    const int lead = page.before ? 1 : 0;
    // An arrow that has no page to turn to is drawn faint.
    const QColor faint = QColor::fromRgb(kFaintArrow, kFaintArrow, kFaintArrow);
    if (page.before)
        DrawArrow(painter, QRectF(0, 0, box.ToPixels(cellWidth), barHeight), false, TurnsBack(page) ? fore : faint);
    if (page.after)
        DrawArrow(painter,
                  QRectF(box.ToPixels(double(cellWidth) * (page.Cells() - 1)), 0, box.ToPixels(cellWidth), barHeight),
                  true, TurnsOnward(page, n) ? fore : faint);
    for (int32_t j = 0; j < page.shown; ++j) {
        const int32_t i = page.first + j + 1;  // place in the joined sets
        const int32_t cell = lead + j;         // cell on the bar, from 0
        DrawCharCell(painter, inks[size_t(i - 1)], all[i - 1], box.ToPixels((cell + 0.5) * cellWidth), barHeight);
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

void DrawSpecChars(PictureBox& box, const QString& chars1, const QString& chars2, int32_t style1, int32_t style2,
                   int32_t charset1, int32_t charset2, int32_t& cellWidth, const StyleTable& styles) {
    DrawSpecChars(box, SpecCharSets{chars1, chars2, style1, style2, charset1, charset2}, cellWidth, styles);
}

void DrawSpecCharsFi(PictureBox& box, int32_t& cellWidth, const StyleTable& styles, const OptTable& fileOpts) {
    DrawSpecChars(box, FileSpecCharSets(fileOpts), cellWidth, styles);
}

void TurnSpecCharPage(PictureBox& box, int step) {
    SpecCharSets sets;
    SpecCharPage page;
    int32_t cellWidth = 0;
    const WheelTurner* turner = TurnerOf(box);
    if (step == 0 || !box.isVisible() || turner == nullptr || !KeptSets(box, sets) || !KeptPage(box, page, cellWidth))
        return;
    const int32_t n = int32_t((sets.chars1 + sets.chars2).size());
    if (step > 0 && !TurnsOnward(page, n)) return;
    if (step < 0 && !TurnsBack(page)) return;
    // Forward: the first character not shown; back: a page's worth before, not
    // before the first character.
    const int32_t cells = page.Cells();
    int32_t first = step > 0 ? page.first + page.shown : std::max(page.first - (cells - 2), 0);
    if (first >= n) first = n - 1;
    page.first = first;
    KeepPage(box, page, cellWidth, n);
    DrawSpecChars(box, sets, cellWidth, turner->Styles());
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
    // The empty cells after the last character pick none.
    const int32_t j = cell - (page.before ? 1 : 0);
    if (j < 0 || j >= int32_t(tag.size())) return {};
    if (index != nullptr) *index = page.first + j + 1;
    return tag.mid(j, 1);
}

QString SpecCharShown(const PictureBox& box, int32_t n, int32_t* index) {
    if (index != nullptr) *index = 0;
    SpecCharPage page;
    int32_t cellWidth = 0;
    const QString tag = GetTag(&box);
    if (tag.isEmpty() || !box.isVisible() || !KeptPage(box, page, cellWidth) || n < 1) return {};
    const int32_t j = std::min<int32_t>(n, int32_t(tag.size())) - 1;
    if (index != nullptr) *index = page.first + j + 1;
    return tag.mid(j, 1);
}

int32_t SpecCharKeyCell(int key, Qt::KeyboardModifiers mods, int16_t& shift) {
    shift = 0;
    if (key < Qt::Key_F1 || key > Qt::Key_F12) return 0;
    const Qt::KeyboardModifiers m =
        mods & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (m != Qt::ControlModifier && m != (Qt::ControlModifier | Qt::ShiftModifier)) return 0;
    shift = (m & Qt::ShiftModifier) ? 1 : 0;
    return key - Qt::Key_F1 + 1;
}

double SpecCharCellX(const PictureBox& box, int32_t n) {
    SpecCharPage page;
    int32_t cellWidth = 0;
    if (!box.isVisible() || !KeptPage(box, page, cellWidth) || cellWidth <= 0) return -1;
    if (n < 1 || page.shown < 1) return -1;
    n = std::min(n, page.shown);  // beyond the characters shown: the last of them
    return (n - 1 + (page.before ? 1 : 0) + 0.5) * cellWidth;
}
