#include "selection/ChapterDirectory.h"
#include "selection/ChapDirView.h"

#include "core/settings/ConfigTables.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/InputKeys.h"
#include "media/Sound.h"
#include "platform/PictureBox.h"
#include "platform/fonts/TextDraw.h"
#include "selection/ChapDir.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
int32_t RoundEven(double v) { return int32_t(std::nearbyint(v)); }

const ChapDirRow& RowAt(const ChapterDirectory& dir, int32_t r) { return dir.Rows[size_t(r)]; }
ChapDirRow& RowRef(ChapterDirectory& dir, int32_t r) { return dir.Rows[size_t(r)]; }

FontSpec StyleFont(const DirStyleRec& style) {
    FontSpec font;
    font.Name = style.FontName;
    font.Size = style.Size > 0 ? style.Size : style.BaseSize;
    font.Bold = style.Bold;
    font.Italic = style.Italic;
    font.Underline = style.Underline;
    return font;
}

QColor SlotColor(int slot) { return PictureBox::ToQColor(SchemeColors()[size_t(slot)]); }
}  // namespace

const DirStyleRec& ChapRowStyle(const ChapterDirectory& dir, int depth) {
    return dir.Styles.Levels[size_t(std::clamp<int>(depth, 0, std::max<int>(0, dir.Styles.Max)))];
}

void CalcChapColorLimits(ChapterDirectory& dir, int16_t strictness) {
    const int s = std::clamp<int>(strictness, 0, 10);
    const float b = float(1.38 - 0.02 * s);
    float c = b;
    dir.GradeLimits[0] = 100;
    dir.GradeLimits[5] = 0;
    for (int i = 1; i <= 4; ++i) {
        dir.GradeLimits[size_t(i)] =
            int16_t(std::clamp(std::floor(100.0 - (double(c) - 1.0) * 32.0 + 0.5), 0.0, 100.0));
        c = float(double(c) * double(b));
    }
    const float e = float(3.7 - 0.1 * s);
    float f = e;
    dir.AgeLimits[0] = 0;
    dir.AgeLimits[5] = 9999;
    for (int j = 1; j <= 4; ++j) {
        const float ef = float(double(e) * double(f));
        dir.AgeLimits[size_t(j)] = int16_t(RoundEven(ef));
        f = ef;
    }
}

int ChapGradeOfPercent(const ChapterDirectory& dir, int32_t p) {
    for (int i = 1; i <= 5; ++i)
        if (p >= dir.GradeLimits[size_t(i)]) return i;
    return 5;
}

int ChapGradeOfAge(const ChapterDirectory& dir, int32_t a) {
    for (int i = 1; i <= 5; ++i)
        if (dir.AgeLimits[size_t(i)] >= a) return i;
    return 5;
}

float ChapStyleSize(DirStyleRec& style, int sizeAdd) {
    const int16_t index = GetFontSizeIndex(style.BaseSize);
    return gFontSizes[size_t(std::clamp<int>(index + 2 * sizeAdd, 1, kFontSizeCount))];
}

void CalcChapDirPos(ChapterDirectory& dir, bool blnOnTutUnit) {
    int32_t total = 0;
    std::vector<int32_t>& shown = dir.ShownRows;
    shown.clear();
    for (int32_t r = 1; r <= dir.Count; ++r) {
        ChapDirRow& row = RowRef(dir, r);
        row.PosY = total;
        if (blnOnTutUnit || row.Visible) {
            total += ChapRowStyle(dir, row.Depth).RowHeight;
            shown.push_back(r);
        }
    }
    dir.Height = total;
}


int32_t ChapShownRow(const ChapterDirectory& dir, int32_t k) {
    const std::vector<int32_t>& shown = dir.ShownRows;
    if (shown.empty()) return 0;
    return shown[size_t(std::clamp<int32_t>(k, 1, int32_t(shown.size())) - 1)];
}

ChapDirLayout CalcChapDirLayout(double scaleWidth, int k, bool statsLeft) {
    ChapDirLayout l;
    if (statsLeft) {
        l.StatLeft = 0;
        l.NameLeft = kChapStatWidth * k;
        l.NameWidth = RoundEven(scaleWidth - kChapStatWidth * k);
        l.LineEnd = kChapStatWidth * k - 5;
    } else {
        l.StatLeft = RoundEven(scaleWidth - kChapStatWidth * k);
        l.NameLeft = 0;
        l.NameWidth = l.StatLeft - 5;
        l.LineEnd = RoundEven(scaleWidth - 5);
    }
    return l;
}

QString ChapShortMark() { return " " + LocText(QStringLiteral("...")); }

int16_t CalcChapFitLen(const ChapDirRow& row, const DirStyleRec& style, int32_t nameWidth,
                       const std::function<double(const QString&)>& measure) {
    const int32_t I = style.Indent, W = row.TextWidth;
    const int32_t length = int32_t(row.Text.size());
    if (I + 40 + W <= nameWidth) return int16_t(std::min<int32_t>(length, 32767));
    const int32_t need = RoundEven(measure(ChapShortMark()) + I + W + 40 - nameWidth);
    int32_t lo = 0, loW = 0, hi = length, hiW = W;
    if (hiW < need) return 0;
    while (std::abs(hi - lo) > 1) {
        int32_t c = hiW == loW ? lo + 1 : RoundEven(double(hi - lo) * (need - loW) / double(hiW - loW) + lo);
        c = std::clamp(c, lo + 1, hi - 1);
        const int32_t w = RoundEven(measure(row.Text.right(c)));
        if (w < need) {
            lo = c;
            loW = w;
        } else {
            hi = c;
            hiW = w;
            if (w == need) break;
        }
    }
    return int16_t(std::clamp<int32_t>(length - hi, 0, 32767));
}

ChapStatCell CalcChapStatCell(const ChapterDirectory& dir, const ChapDirRow& row, int column, bool valFromLearned) {
    const int32_t E = row.EntryCount, L = row.LearnedCount;
    const QString none = QStringLiteral("--");
    switch (column) {
        case 0: return {QString::number(E), 0};
        case 1:
        case 2: {
            if (E == 0) return {none, 0};
            const int32_t p = int32_t(std::floor(double(L) / E * 100.0));
            return {column == 1 ? QString::number(L) : QString::number(p) + "%", ChapGradeOfPercent(dir, p)};
        }
        case 3: {
            if (L == 0) return {none, 0};
            const int32_t v = int32_t(std::floor(double(row.ValueSum) / (valFromLearned ? L : E)));
            return {QString::number(v) + "%", ChapGradeOfPercent(dir, v)};
        }
        default: {
            if (L == 0) return {none, 0};
            const int32_t a = int32_t(std::clamp(std::floor(double(row.AgeSum) / L), 0.0, 9999.0));
            return {QString::number(a), ChapGradeOfAge(dir, a)};
        }
    }
}

QString ChapStatCellPrint(const QString& text) {
    return QString(std::clamp<int>(10 - 2 * int(text.size()), 0, 10), ' ') + text;
}

ChapVsbPlan CalcChapVsb(const ChapterDirectory& dir, int32_t value, int32_t maxBefore, double scaleHeight,
                        int32_t showMax) {
    ChapVsbPlan plan;
    plan.Value = value;
    plan.Max = maxBefore;
    const int32_t limit = RoundEven(dir.Height - scaleHeight + ChapRowStyle(dir, 0).RowHeight);
    int32_t max = 0, after = 0;
    for (int32_t r : dir.ShownRows) {
        if (RowAt(dir, r).PosY < limit) ++max;
        if (showMax > 0 && r > showMax) ++after;
    }
    if (value == 1 && max <= 1) {
        plan.Visible = false;
        return plan;
    }
    if (max == 0) max = 1;
    plan.Visible = true;
    if (plan.Value > max) plan.Value = max;
    plan.Max = max;
    if (showMax > 0 && plan.Value < plan.Max - after) plan.Value = std::clamp(plan.Max - after, 1, plan.Max);
    return plan;
}

bool ChapHasSubRows(const ChapterDirectory& dir, int32_t r) {
    return r < dir.Count && RowAt(dir, r + 1).Depth > RowAt(dir, r).Depth;
}

void UnmarkAncestors(ChapterDirectory& dir, int32_t row) {
    if (row < 1 || row > dir.Count || RowAt(dir, row).Marked) return;
    int32_t j = row;
    int d = RowAt(dir, row).Depth;
    while (j > 1 && RowAt(dir, j).Depth >= 1) {
        --j;
        if (RowAt(dir, j).Depth < d) {
            RowRef(dir, j).Marked = false;
            d = RowAt(dir, j).Depth;
        }
    }
}

namespace {
// The last row below r (r itself when it has none).
int32_t LastBelow(const ChapterDirectory& dir, int32_t r) {
    int32_t j = r;
    while (j < dir.Count && RowAt(dir, j + 1).Depth > RowAt(dir, r).Depth) ++j;
    return j;
}

void MarkWithSubRows(ChapterDirectory& dir, int32_t r, bool value) {
    for (int32_t j = r; j <= LastBelow(dir, r); ++j) RowRef(dir, j).Marked = value;
}

ChapClick IconClick(ChapterDirectory& dir, int32_t r, int32_t& anchor) {
    ChapClick click;
    click.What = ChapClick::Icon;
    ChapDirRow& row = RowRef(dir, r);
    if (ChapHasSubRows(dir, r) && row.Open) {
        row.Open = false;
        const int32_t last = LastBelow(dir, r);
        for (int32_t j = r + 1; j <= last; ++j) RowRef(dir, j).Visible = false;
        click.ShowMax = last + 1;
    } else if (ChapHasSubRows(dir, r)) {
        row.Open = true;
        std::array<bool, 33> shownAt{};
        const int32_t last = LastBelow(dir, r);
        for (int32_t j = r; j < last; ++j) {
            shownAt[size_t(std::clamp<int>(RowAt(dir, j).Depth, 0, 32))] = RowAt(dir, j).Visible && RowAt(dir, j).Open;
            RowRef(dir, j + 1).Visible = shownAt[size_t(std::clamp<int>(RowAt(dir, j + 1).Depth - 1, 0, 32))];
        }
        click.ShowMax = last;
    } else {
        row.Marked = !row.Marked;
        UnmarkAncestors(dir, r);
        anchor = r;
        click.ShowMax = 0;
    }
    return click;
}
}  // namespace

int32_t ChapDirRowAt(const ChapterDirectory& dir, double y) {
    for (const ChapDirHit& hit : dir.Hits) {
        const ChapDirRow& row = RowAt(dir, hit.Row);
        const DirStyleRec& style = ChapRowStyle(dir, row.Depth);
        const int32_t dy = RoundEven(y - row.DrawY);
        if (dy + style.SpaceAbove > 0 && dy < style.RowHeight) return hit.Row;
    }
    return 0;
}

ChapClick ChapDirMouseRules(ChapterDirectory& dir, double x, double y, int shift, const ChapDirLayout& layout,
                            int32_t& anchor) {
    ChapClick click;
    for (const ChapDirHit& hit : dir.Hits) {
        const int32_t r = hit.Row;
        const int32_t b = RoundEven(x - hit.X), c = RoundEven(y - hit.Y);
        if (b > 0 && b < 20 && c > 0 && c < 15) return IconClick(dir, r, anchor);
        const ChapDirRow& row = RowAt(dir, r);
        const DirStyleRec& style = ChapRowStyle(dir, row.Depth);
        const int32_t dy = RoundEven(y - row.DrawY);
        if (!(x >= layout.NameLeft && b <= 24) && dy + style.SpaceAbove > 0 && dy < style.RowHeight) {
            const bool value = !row.Marked;
            click.What = ChapClick::Row;
            if (shift == 1 && anchor > 0 && anchor <= dir.Count && r != anchor) {
                const int32_t m = std::min(r, anchor), o = std::max(r, anchor);
                const int lowest = std::min(RowAt(dir, m).Depth, RowAt(dir, o).Depth);
                for (int32_t j = m; j <= o; ++j)
                    if (RowAt(dir, j).Depth < lowest) {
                        Sound(1);
                        click.What = ChapClick::Refused;
                        return click;
                    }
                for (int32_t j = m; j <= o; ++j) RowRef(dir, j).Marked = value;
                MarkWithSubRows(dir, o, value);
                MarkWithSubRows(dir, m, value);
            } else {
                MarkWithSubRows(dir, r, value);
            }
            UnmarkAncestors(dir, r);
            anchor = r;
            return click;
        }
    }
    return click;
}

int32_t DrawChapDir(ChapterDirectory& dir, PictureBox& pic, const ChapDrawOptions& o, ChapDirLayout& layout) {
    int k = 0;
    for (int t = 0; t < 5; ++t)
        if (o.StatModes[size_t(t)] >= 1) ++k;
    const double S = pic.ScaleWidth();
    const int32_t oldWidth = layout.NameWidth;
    layout = CalcChapDirLayout(S, k, o.StatsLeft);
    if (layout.NameWidth != oldWidth || oldWidth < 0)
        for (int32_t r = 1; r <= dir.Count; ++r) RowRef(dir, r).FitLen = -1;

    const int32_t first = ChapShownRow(dir, std::max(1, o.TopIndex));
    pic.Cls();
    dir.Hits.clear();
    if (first == 0) return 0;
    const int32_t top = RowAt(dir, first).PosY;
    const int32_t bottom = RoundEven(pic.ScaleHeight() + top);
    const QString mark = ChapShortMark();
    const ChapRowMeasure& measure = dir.TextMeasure;

    QPainter painter(&pic.Image());
    const std::array<QImage, 3>& icons = ChapIcons();
    int32_t drawn = 0;
    for (int32_t r = first; r <= dir.Count && RowAt(dir, r).PosY <= bottom; ++r) {
        ChapDirRow& row = RowRef(dir, r);
        if (!(o.Tutorium || row.Visible)) continue;
        const DirStyleRec& style = ChapRowStyle(dir, row.Depth);
        const FontSpec font = StyleFont(style);
        row.DrawX = layout.NameLeft + style.Indent + 40;
        row.DrawY = row.PosY + style.SpaceAbove - top;
        QColor textColour = SlotColor(clrChapText);
        if (row.Marked) {
            textColour = SlotColor(clrChapMarkText);
            const QColor markColour = SlotColor(clrChapMark);
            if (o.StatsLeft)
                painter.fillRect(QRect(QPoint(0, row.DrawY - style.SpaceAbove),
                                       QPoint(layout.NameLeft, row.DrawY + style.RowHeight - 4)),
                                 markColour);
            painter.fillRect(QRect(QPoint(row.DrawX, row.DrawY - style.SpaceAbove),
                                   QPoint(int(S) - 2, row.DrawY + style.RowHeight - 4)),
                             markColour);
        }
        if (row.FitLen < 0)
            row.FitLen =
                CalcChapFitLen(row, style, layout.NameWidth, [&](const QString& t) { return measure.Width(style, t); });
        const QString shown = row.FitLen >= row.Text.size() ? row.Text : row.Text.left(row.FitLen) + mark;
        painter.setPen(textColour);
        DrawText(painter, font, shown, QPointF(row.DrawX, row.DrawY));

        const int32_t iconX = layout.NameLeft + style.Indent;
        ChapDirHit hit{r, 0, 0};
        const bool deeper = r < dir.Count && RowAt(dir, r + 1).Depth > row.Depth;
        if (deeper && (o.Tutorium || RowAt(dir, r + 1).Visible)) {
            painter.drawImage(iconX, row.DrawY + 2, icons[0]);
            hit = {r, iconX + 10, row.DrawY};
        } else if (deeper) {
            painter.drawImage(iconX, row.DrawY + 1, icons[1]);
            hit = {r, iconX + 14, row.DrawY + 1};
        } else {
            painter.drawImage(iconX, row.DrawY, icons[2]);
            hit = {r, iconX + 16, row.DrawY - 2};
        }
        dir.Hits.push_back(hit);

        if (k > 0) {
            FontSpec statFont = font;
            statFont.Bold = false;
            int32_t x = layout.StatLeft;
            for (int t = 0; t < 5; ++t) {
                const int mode = o.StatModes[size_t(t)];
                if (mode < 1) continue;
                const ChapStatCell cell = CalcChapStatCell(dir, row, t, o.ValFromLearned);
                QColor cellColour = textColour;
                if (cell.Grade > 0 && (mode == 2 || mode == 3) && SchemeColors()[size_t(GradeColorSlot(cell.Grade))] != 0) {
                    const int h = style.RowHeight - style.SpaceBelow + (mode == 3 ? 1 : 0);
                    painter.fillRect(QRect(x + 2, row.DrawY - 2, 40, h), SlotColor(GradeColorSlot(cell.Grade)));
                    cellColour = SlotColor(clrChapText);
                }
                if (mode != 2) {
                    painter.setPen(cellColour);
                    DrawText(painter, statFont, ChapStatCellPrint(cell.Text), QPointF(x, row.DrawY));
                }
                x += kChapStatWidth;
            }
        }
        ++drawn;
    }
    painter.end();
    pic.Refresh();
    return drawn;
}

void InvertChapHelpLine(PictureBox& pic, const ChapDirLayout& layout, bool statsLeft, int32_t x, int32_t y) {
    QImage& image = pic.Image();
    if (y < 0 || y >= image.height()) return;
    auto invert = [&](int from, int to) {
        from = std::max(0, from);
        to = std::min(image.width() - 1, to);
        for (int i = from; i <= to; ++i) image.setPixel(i, y, image.pixel(i, y) ^ 0x00FFFFFF);
    };
    if (statsLeft) invert(0, layout.LineEnd);
    invert(x, int(pic.ScaleWidth()));
    pic.Refresh();
}
