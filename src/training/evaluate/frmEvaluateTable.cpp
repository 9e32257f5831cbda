// The evaluation window's per-entry table: building the rows, drawing the rows
// in view, sorting by a heading, the bookmark column, the guide line with the
// full texts as tooltips, scrolling.
#include "training/evaluate/frmEvaluate.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/InputKeys.h"
#include "platform/PictureBox.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/TextDraw.h"
#include "selection/ChapDirView.h"
#include "selection/ChapterDirectory.h"
#include "selection/frmFilter.h"
#include "training/query/QueryOptions.h"
#include "training/services/Lesson.h"
#include "training/services/QuickClicks.h"
#include "vocdb/KeyText.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QComboBox>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace {
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

// The chapter directory's display settings that the table borrows: from the
// selection window's controls when it exists, else from their options in
// userOpts, the session's.
struct DirDisplay {
    bool StatsLeft = false;
    int ValueMode = 1;  // cboStats(3): 1 number, 2 colour, 3 both
    bool GuideLine = false;
    int SizeAdd = 0;
    int Strictness = 5;
};
DirDisplay ReadDirDisplay(const OptTable& userOpts) {
    DirDisplay d;
    if (frmFilter::Exists()) {
        const frmFilter& f = frmFilter::Default();
        d.StatsLeft = f.chkStatsLeft->isChecked();
        d.ValueMode = f.cboStats[3]->currentIndex();
        d.GuideLine = f.chkChapUnderline->isChecked();
        d.SizeAdd = std::max(0, f.cboDirStyleSizeAdd->currentIndex());
        d.Strictness = f.hsbColorScale->value();
    } else {
        d.StatsLeft = userOpts.Bool(FilterOpt::StatsLeft);
        d.ValueMode = userOpts.Int(FilterOpt::Stat0 + 3);
        d.GuideLine = userOpts.Bool(FilterOpt::HelpLine);
        d.SizeAdd = std::max<int>(0, userOpts.Int(FilterOpt::FontLarge));
        d.Strictness = userOpts.Int(FilterOpt::ColorScale);
    }
    return d;
}

FontSpec TableFont(double size, int charset = 0) {
    FontSpec f;
    f.Name = QStringLiteral("Arial");
    f.Size = size;
    f.Charset = charset;
    return f;
}

// The table shows key texts: Hebrew and Greek of the special fonts are held there
// as code-page letters, so they are drawn in that code page, not the column's 0.
int SideCharset(const OptTable& fileOpts, int side) { return KeyTextCharset(fileOpts, side); }

int32_t Measure(const FontSpec& font, const QString& text) { return Round(TextWidth(font, text)); }

QString Ellipsis() { return QStringLiteral(" ") + LocText(QStringLiteral("...")); }
}  // namespace

void frmEvaluate::SetEvalDirFont() {
    float size = 8;
    const int16_t base = GetFontSizeIndex(size);
    const int place = std::clamp(base + 2 * ReadDirDisplay(session_.Opts).SizeAdd, 1, kFontSizeCount);
    Table.FontSize = gFontSizes[size_t(place)];
    Table.RowHeight = Round(TextHeight(TableFont(Table.FontSize), {}, QStringLiteral("M"))) + 4;
}

void frmEvaluate::FillEvalDir() {
    SetEvalDirFont();
    const double size = Table.FontSize;
    const std::array<FontSpec, 3> fonts = {TableFont(size), TableFont(size, SideCharset(file_.Opts(), 1)),
                                           TableFont(size, SideCharset(file_.Opts(), 2))};
    FillEvalRows(Table, lesson_, file_, file_.Db.IsOpen() ? &file_.Db : nullptr, file_.Opts().Str(Opt_LangName1),
                 file_.Opts().Str(Opt_LangName2), Table.ColumnShown[5],
                 [&](int side, const QString& text) { return Measure(fonts[size_t(side)], text); });
    Table.TextColWidth = -1;
}

void frmEvaluate::CalcRowOffsets() { ::CalcRowOffsets(Table); }

void frmEvaluate::SetTableScroll() {
    Table.Scrolling = true;
    const EvalScrollPlan plan = CalcTableScroll(Table, picEvalDir->ScaleHeight(), vsbEvalDir->value());
    if (!plan.Visible) {
        vsbEvalDir->hide();
    } else {
        vsbEvalDir->show();
        if (vsbEvalDir->maximum() != plan.Max) vsbEvalDir->setMaximum(plan.Max);
        if (vsbEvalDir->value() > plan.Value) vsbEvalDir->setValue(plan.Value);
        vsbEvalDir->update();
    }
    Table.Scrolling = false;
}

// An entry's own text in its styles' fonts, shortened with the ellipsis like a key
// text: a text that reads right to left keeps its right part, the ellipsis on its left.
void frmEvaluate::DrawShownText(QPainter& painter, EvalDirRow& row, int k, int32_t colWidth, double x, bool mirror) {
    const EntryLine& shown = row.Display[size_t(k)];
    const qsizetype length = shown.codes.size();
    const FontSpec plain = TableFont(Table.FontSize);
    const QString ellipsis = Ellipsis();
    int16_t& kept = row.Kept[size_t(k)];
    if (kept < 0) {
        ++Table.Measures;
        if (row.Width[size_t(k)] > colWidth)
            kept = EvalFitLen(shown.codes, row.Width[size_t(k)], colWidth, Measure(plain, ellipsis), [&](int m) {
                return Round(row.Width[size_t(k)] - EvalTextWidth(shown, length - m, Table.FontSize));
            });
        else kept = int16_t(std::min<qsizetype>(length, 32767));
    }
    const bool cut = kept < length;
    const double cutWidth = cut ? TextWidth(plain, ellipsis) : 0;
    if (mirror) x += colWidth - (EvalTextWidth(shown, kept, Table.FontSize) + cutWidth);
    if (cut && shown.backwards) {
        DrawText(painter, plain, ellipsis, QPointF(x, row.Y));
        x += cutWidth;
    }
    const double advance = DrawEvalText(painter, shown, kept, Table.FontSize, QPointF(x, row.Y));
    if (cut && !shown.backwards) DrawText(painter, plain, ellipsis, QPointF(x + advance, row.Y));
}

void frmEvaluate::DrawEvalDir() {
    if (Table.Drawing) return;
    Table.Drawing = true;
    const DirDisplay o = ReadDirDisplay(session_.Opts);
    if (Table.Count < 1) {
        picEvalDir->Cls();
        for (QLabel* l : lblColumn) l->hide();
        Table.Drawn.clear();
        Table.Drawing = false;
        return;
    }
    CalcChapColorLimits(chapters_, int16_t(o.Strictness));
    int n = 0;
    for (bool shown : Table.ColumnShown) n += shown ? 1 : 0;
    const double SW = picEvalDir->ScaleWidth(), SH = picEvalDir->ScaleHeight();
    const EvalDirLayout l = CalcEvalDirLayout(SW, n, o.StatsLeft);
    Table.StatLeft = l.StatLeft;
    Table.TextLeft = l.TextLeft;
    Table.TextWidth = l.TextWidth;
    const int32_t textX = l.TextLeft + 5;

    // The headings over the picture box.
    const int px = picEvalDir->x();
    lblVocID->move(px, lblVocID->y());
    lblBook->move(px + kEvalBookLeft, lblBook->y());
    for (int k = 1; k <= 2; ++k) {
        QLabel* lang = lblLang[size_t(k)];
        lang->setText(file_.Opts().Str(k == 1 ? Opt_LangName1 : Opt_LangName2));
        lang->setGeometry(px + textX + (k == 2 ? l.ColWidth + 10 : 0), lang->y(), std::max(10, l.ColWidth),
                          lang->height());
    }
    for (int c = 0, k = 0; c < 6; ++c) {
        QLabel* head = lblColumn[size_t(c)];
        if (!Table.ColumnShown[size_t(c)]) {
            head->hide();
            continue;
        }
        const int32_t centre = Round(l.StatLeft + (k + 0.5) * kEvalStatWidth);
        head->move(px + centre - head->width() / 2, head->y());
        head->show();
        ++k;
    }

    if (l.ColWidth != Table.TextColWidth)
        for (int32_t i = 1; i <= Table.Count; ++i) Table.Row(i).Kept = {-1, -1, -1};
    Table.TextColWidth = l.ColWidth;

    // The first row: the one at which the count of shown rows reaches the scroll value.
    int32_t firstPos = 0, lastShownPos = 0, shown = 0;
    const int32_t value = std::max(1, vsbEvalDir->value());
    for (int32_t p = 1; p <= Table.Count; ++p) {
        if (!Table.At(p).Shown) continue;
        lastShownPos = p;
        if (++shown == value) {
            firstPos = p;
            break;
        }
    }
    if (firstPos == 0) firstPos = lastShownPos;
    picEvalDir->Cls();
    Table.Drawn.clear();
    if (firstPos == 0) {
        Table.Drawing = false;
        return;
    }
    const int32_t top = Table.At(firstPos).Offset;
    const int32_t bottom = Round(top + SH);
    const QString ellipsis = Ellipsis();
    const FontSpec plain = TableFont(Table.FontSize);
    const std::array<FontSpec, 3> sideFont = {plain, TableFont(Table.FontSize, SideCharset(file_.Opts(), 1)),
                                              TableFont(Table.FontSize, SideCharset(file_.Opts(), 2))};
    const std::array<bool, 3> mirror = {false, file_.Opts().Bool(Opt_AlignMirror1),
                                        file_.Opts().Bool(Opt_AlignMirror2)};
    const QColor textColour = PictureBox::ToQColor(SchemeColors()[clrChapText]);
    const int32_t tutLast = lesson_.UnitSys[1].BoxCount;

    QPainter painter(&picEvalDir->Image());
    painter.setPen(textColour);
    for (int32_t p = firstPos; p <= Table.Count && Table.At(p).Offset <= bottom; ++p) {
        const int32_t r = Table.Order[size_t(p)];
        EvalDirRow& row = Table.Row(r);
        if (!row.Shown) continue;
        row.TextX = textX;
        row.Y = row.Offset + 2 - top;
        // Rows that show their entry's own text are as wide as that text in its styles' fonts.
        if (LayOutEvalRow(styles_, row))
            for (size_t k = 1; k <= 2; ++k)
                if (!row.Display[k].codes.isEmpty())
                    row.Width[k] = Round(EvalTextWidth(row.Display[k], row.Display[k].codes.size(), Table.FontSize));
        for (int k = 1; k <= 2; ++k) {
            if (!row.Display[size_t(k)].codes.isEmpty()) {
                DrawShownText(painter, row, k, l.ColWidth, textX + (k == 2 ? l.ColWidth + 10 : 0), mirror[size_t(k)]);
                continue;
            }
            const QString& text = row.Text[size_t(k)];
            int16_t& kept = row.Kept[size_t(k)];
            if (kept < 0) {
                ++Table.Measures;
                if (row.Width[size_t(k)] > l.ColWidth)
                    kept = EvalFitLen(text, row.Width[size_t(k)], l.ColWidth, Measure(sideFont[size_t(k)], ellipsis),
                                      [&](int m) { return Measure(sideFont[size_t(k)], text.right(m)); });
                else kept = int16_t(std::min<qsizetype>(text.size(), 32767));
            }
            const QString printed = kept < text.size() ? text.left(kept) + ellipsis : text;
            double x = textX + (k == 2 ? l.ColWidth + 10 : 0);
            if (mirror[size_t(k)]) x += l.ColWidth - TextWidth(sideFont[size_t(k)], printed);
            DrawText(painter, sideFont[size_t(k)], printed, QPointF(x, row.Y));
        }
        Table.Drawn.push_back(r);

        const QString number = QString::number(row.VocNr);
        DrawText(painter, plain, number, QPointF(std::max(0, kEvalNumWidth - Measure(plain, number)), row.Y));
        if (file_.List.Book(row.VocNr))
            DrawText(painter, plain, QStringLiteral("x"),
                     QPointF(kEvalBookLeft + (kEvalBookWidth - Measure(plain, QStringLiteral("x"))) / 2.0, row.Y));

        int32_t x = l.StatLeft;
        for (int c = 0; c < 6; ++c) {
            if (!Table.ColumnShown[size_t(c)]) continue;
            const EvalCell cell = EvalCellOf(row, c, tutLast, chapters_);
            const int32_t colour = cell.Slot ? SchemeColors()[size_t(cell.Slot)] : 0;
            if (colour != 0 && o.ValueMode != 1) {
                const int h = Table.RowHeight - 2 + (o.ValueMode != 2 ? 1 : 0);
                painter.fillRect(QRect(QPoint(x + 2, row.Y - 2), QPoint(x + 42, row.Y - 2 + h)),
                                 PictureBox::ToQColor(colour));
            }
            if (!(colour != 0 && o.ValueMode == 2)) {
                painter.setPen(textColour);
                if (c == kColTut)
                    DrawText(painter, plain, cell.Text,
                             QPointF(x + (kEvalStatWidth - Measure(plain, cell.Text)) / 2.0 + 1, row.Y));
                else DrawText(painter, plain, ChapStatCellPrint(cell.Text), QPointF(x, row.Y));
            }
            x += kEvalStatWidth;
        }
    }
    // The guide line lives in the picture: a redraw clears it, so it is drawn again.
    if (Table.GuideY > 0) painter.drawLine(0, Table.GuideY, int(SW), Table.GuideY);
    painter.end();
    picEvalDir->Refresh();
    if (Table.Drawn.size() > 1) {
        Table.Scrolling = true;
        vsbEvalDir->setPageStep(int(Table.Drawn.size()) - 1);
        Table.Scrolling = false;
    }
    Table.Drawing = false;
}

void frmEvaluate::EvalDirSort(int16_t column) {
    if (Table.Count < 1) return;
    SortEvalDir(styles_, Table, column, GetCmpMode(file_.Opts().Int(Opt_CharSet1)),
                GetCmpMode(file_.Opts().Int(Opt_CharSet2)));
    CalcRowOffsets();
    DrawEvalDir();
}

void frmEvaluate::picEvalDir_MouseDown(int, int, double x, double y) {
    if (Table.Count < 1 || Table.Drawn.empty()) return;
    for (int32_t r : Table.Drawn) {
        EvalDirRow& row = Table.Row(r);
        const int32_t d = Round(y - row.Y);
        if (d > -2 && d < Table.RowHeight && x + 5 > kEvalBookLeft && x - 5 < kEvalBookLeft + kEvalBookWidth) {
            file_.List.SetBook(row.VocNr, 1 - file_.List.Book(row.VocNr));
            row.Bookmark = file_.List.Book(row.VocNr);
            DrawEvalDir();
            return;
        }
    }
}

void frmEvaluate::picEvalDir_MouseMove(int, int, double x, double y) {
    if (Table.Count < 1) return;
    if (ReadDirDisplay(session_.Opts).GuideLine) {
        if (const int32_t r = EvalRowAt(Table, y)) {
            const EvalDirRow& row = Table.Row(r);
            const int32_t w = Table.TextColWidth;
            QString tip;
            // The full text of a shortened cell, in Unicode: the entry's own text, or
            // the key text in its code page.
            auto fullText = [&](int k) {
                const EntryLine& shown = row.Display[size_t(k)];
                const bool own = !shown.codes.isEmpty();
                const qsizetype length = own ? shown.codes.size() : row.Text[size_t(k)].size();
                if (row.Kept[size_t(k)] < 0 || row.Kept[size_t(k)] >= length) return QString();
                return own ? EntryLineUnicode(shown)
                           : CodePageTextToUnicode(row.Text[size_t(k)],
                                                   CodePageOfCharset(SideCharset(file_.Opts(), k)));
            };
            if (x >= row.TextX && x <= row.TextX + w) tip = fullText(1);
            else if (x >= row.TextX + w + 10 && x <= row.TextX + 2 * w + 10) tip = fullText(2);
            picEvalDir->SetToolTipText(tip);
            const int32_t lineY = row.Y + Table.RowHeight - 2 - 1;
            if (lineY == Table.GuideY) return;
            Table.GuideY = lineY;
            DrawEvalDir();
            return;
        }
    }
    if (Table.GuideY > 0) {
        Table.GuideY = 0;
        DrawEvalDir();
    }
}

void frmEvaluate::vsbEvalDir_Change() {
    if (Table.Scrolling || Table.Drawing) return;
    Table.GuideY = 0;
    DrawEvalDir();
}

bool frmEvaluate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    const bool press = IsClickPress(event);
    if (watched == picEvalDir && (press || t == QEvent::MouseMove)) {
        auto* m = static_cast<QMouseEvent*>(event);
        const int shift = (m->modifiers() & Qt::ShiftModifier ? 1 : 0) | (m->modifiers() & Qt::ControlModifier ? 2 : 0);
        const int button = m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 0;
        if (press) picEvalDir_MouseDown(button, shift, m->position().x(), m->position().y());
        else picEvalDir_MouseMove(button, shift, m->position().x(), m->position().y());
        return false;
    }
    if (press) {
        if (watched == lblVocID) lblVocID_Click();
        else if (watched == lblBook) lblBook_Click();
        else if (watched == lblLang[1]) lblLang_Click(1);
        else if (watched == lblLang[2]) lblLang_Click(2);
        else
            for (int c = 0; c < 6; ++c)
                if (watched == lblColumn[size_t(c)]) lblColumn_Click(c);
    }
    return QWidget::eventFilter(watched, event);
}
