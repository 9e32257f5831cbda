// One drawing pass of a laid-out text slot (see DrawVocText.h for the names the
// pass gives the layout's records).
#include "render/draw/DrawVocText.h"

#include "core/settings/OptTable.h"
#include "core/settings/TrainTypes.h"
#include "core/window/ColorScheme.h"
#include "core/window/frmTest.h"
#include "platform/PictureBox.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/layout/LayoutModel.h"
#include "render/layout/LayoutSurface.h"

#include <QScrollBar>
#include <cmath>

namespace {

constexpr int32_t kOptTrainingType = 22002;
constexpr int32_t kOptRateLimitUse = 71025;
constexpr int32_t kOptRateLimit = 72041;
constexpr int32_t kBlack = 0;

int32_t RoundEven(double v) { return int32_t(std::nearbyint(v)); }

const GapRec* Gap(const GapTable& gaps, int32_t g) {
    if (g < 1 || size_t(g) >= gaps.Recs.size()) return nullptr;
    return &gaps.Recs[size_t(g)];
}

// The judgement the training windows wrote for a gap.
int16_t Judgement(const GapRec& gap) { return gap.trainInts2[0]; }

// The run a fragment was cut from (for its part group and part number).
const RunRec* RunOf(const EntryWork& work, int16_t slot, const FragmentRec& f) {
    const auto& runs = work.Runs[size_t(slot)];
    if (f.Run < 1 || size_t(f.Run) >= runs.size() || f.Run > work.RunCount[size_t(slot)]) return nullptr;
    return &runs[size_t(f.Run)];
}

// The icon of an item: 1 sound, 2 picture, 3 video, 4 text, 5 hidden result,
// 6 transcription, 7 end mark; 0 none; -1 a media link drawn as text.
int IconOf(const FragmentRec& f) {
    if (f.Kind == 3) {
        if (f.MedMode > 1) return -1;
        switch (f.MedKind) {
            case 0: return 1;
            case 1: return 2;
            case 2: return 3;
            case 3: return 4;
            case 4: return 6;
            default: return 0;
        }
    }
    if (f.Kind == 4) return 5;
    if (f.Kind == 5) return 7;
    return -1;
}

const QImage* IconImage(int k) {
    SymbolPictureProportion(k);  // loads the pictures once the program folder is known
    const PictureBox* box = frmTest::Default().picIcon[size_t(k)];
    return box ? &box->Image() : nullptr;
}

// The red stretches of a marked text: a stretch beginning under "x" runs to the next
// blank of the marks; any other stretch runs to the next "x".
QList<CodeRange> RedStretches(const QString& text, QString marks) {
    marks = marks.left(text.size()).leftJustified(text.size(), ' ');
    QList<CodeRange> red;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        const bool wrong = marks[i] == 'x';
        int j = i + 1;
        while (j < n && (wrong ? marks[j] != ' ' : marks[j] != 'x')) ++j;
        if (wrong) red.append({i, j - i});
        i = j;
    }
    return red;
}

struct Pass {
    const OptTable& lessonOpts;
    const OptTable& userOpts;
    EntryWork& work;
    const GapTable& gaps;
    const DrawVocArgs& a;
    const SlotLayout& layout;
    DrawTarget& t;
    float factor;
    int32_t back;
    int32_t scroll = 0;
    int32_t p = 0;
    int16_t overflow = 0;  // 2 once an element reached beyond the band

    int32_t C(int32_t colour) const { return BlendColor(back, colour, factor); }
    int32_t X(int32_t x) const { return x + a.offsetX + a.originX; }
    int32_t Y(int32_t y) const { return y + a.offsetY - scroll; }
    // The band test of an element; on success top and bottom are ready to draw.
    bool Place(int32_t& top, int32_t& bottom, bool clip) {
        top = Y(top);
        bottom = Y(bottom);
        if (!ClampLineRange(top, bottom, a.limit, overflow, clip, a.visMode)) return false;
        top += a.originY;
        bottom += a.originY;
        return true;
    }

    void TableCells() {
        for (const LineRec& row : layout.Lines) {
            if (row.Table < 1 || row.Table > layout.Tables.Count()) continue;
            const TableRec& table = layout.Tables[row.Table];
            for (int c = table.ColumnBase + 1; c <= table.ColumnBase + table.Columns; ++c) {
                if (c < 1 || c > layout.Columns.Count()) continue;
                const ColumnRec& cell = layout.Columns[c];
                int32_t top = row.Top, bottom = row.Bottom - 2;
                if (Place(top, bottom, true))
                    t.FillBox(X(cell.X), top, X(cell.X + cell.Width - p), bottom, C(SchemeColors()[clrTableCells]));
            }
        }
    }

    bool FramesWanted() const {
        if (layout.GapBoxes.Empty()) return false;
        // The caller's wish holds for every training type but those that decide
        // for themselves whether the frames show.
        const int16_t type = lessonOpts.Int(kOptTrainingType);
        if (type == kTrainingView || type == kTrainingChoice || type == kTrainingCrossword) return !a.solutionShown;
        if (type == kTrainingMatch) {
            for (const FragmentRec& f : layout.Fragments) {
                const RunRec* r = RunOf(work, a.slot, f);
                if (f.Kind == 1 && r && r->partGroup != 1 && f.GapNo == 0) return true;
            }
            return !a.solutionShown;
        }
        return !a.noGapFrames;
    }

    void GapFrames() {
        const int16_t type = lessonOpts.Int(kOptTrainingType);
        for (const GapBoxRec& frame : layout.GapBoxes) {
            const int32_t g = frame.GapNo;
            int32_t fill = SchemeColors()[clrGapInactive];
            bool outlined = false;
            if (a.side == 4) {
                const GapRec* cur = Gap(gaps, work.CurGap);
                if (cur && cur->state != 2) {
                    for (int32_t k = gaps.Base + 1; k <= gaps.Base + gaps.Count; ++k) {
                        const GapRec* other = Gap(gaps, k);
                        if (other && other->firstPiece == cur->firstPiece && other->chosenPiece == g) {
                            if (k != work.CurGap) fill = SchemeColors()[clrGapActive];
                            break;
                        }
                    }
                }
                if (g == work.CurChoice) fill = SchemeColors()[clrGapCurrent];
            } else if (const GapRec* gap = g <= gaps.Base + gaps.Count ? Gap(gaps, g) : nullptr;
                       gap && gap->state > 0) {
                fill = work.FrameOutline = SchemeColors()[clrGapActive];
                if (type != kTrainingSuper) {
                    const int32_t rating = SchemeColors()[GapRatingSlot(userOpts, Judgement(*gap), gap->result, type)];
                    const bool underAnswerBox = a.answerBoxVisible && g == work.CurGap && gap->state == 1;
                    if (a.side == 1 && gap->marksValid && !underAnswerBox) {
                        work.FrameOutline = rating;
                        outlined = true;
                    }
                    if (g == work.CurGap) {
                        if (a.side == 1 && gap->marksValid && !(type == kTrainingQuery && Judgement(*gap) == 0)) {
                            work.FrameOutline = rating;
                            outlined = true;
                        }
                        fill = SchemeColors()[clrGapCurrent];
                    }
                }
            }
            if (work.FrameOutline < 0) work.FrameOutline = SchemeColors()[clrGapActive];
            DrawFrame(frame, C(fill), C(work.FrameOutline), outlined);
        }
    }

    void DrawFrame(const GapBoxRec& frame, int32_t fill, int32_t outline, bool outlined) {
        const int32_t left = X(frame.Left), right = X(frame.Right);
        if (!a.toPrinter) {
            int32_t top = frame.Top, bottom = frame.Bottom - 2;
            if (outlined && Place(top, bottom, false)) {
                const int32_t d = a.side == 4 ? 0 : 1;
                t.OutlineBox(left - d, top - d, right + d, bottom + d, outline);
            }
            top = frame.Top, bottom = frame.Bottom - 2;
            if (Place(top, bottom, true)) t.FillBox(left, top, right, bottom, fill);
            return;
        }
        const int16_t mode = frame.FirstFragment >= 1 && frame.FirstFragment <= layout.Fragments.Count()
                                 ? layout.Fragments[frame.FirstFragment].MedMode
                                 : int16_t(-1);
        int32_t top = frame.Top, bottom = frame.Bottom - 2;
        if (mode == 1 && Place(top, bottom, false)) t.HLine(left + p - 1, right - p, bottom - 1, outline);
        else if (mode == 2 && Place(top, bottom, false))
            t.OutlineBox(left + p - 1, top - 1, right - p, bottom + 1, outline);
        else if (mode == 3 && Place(top, bottom, true)) t.FillBox(left, top, right - p, bottom, fill);
    }

    QChar StatusChar(int16_t partNo) const {
        const QString& s = a.side == 1 ? a.statusText1 : a.statusText2;
        return partNo >= 1 && partNo <= s.size() ? s[partNo - 1] : QChar();
    }

    bool LineTwoFlag() const {
        if (a.side != 1 && a.side != 2) return false;
        for (const FragmentRec& f : layout.Fragments) {
            const RunRec* r = RunOf(work, a.slot, f);
            if (r && r->partNo > 0 && StatusChar(r->partNo) == '2') return true;
        }
        return false;
    }

    void Icon(const FragmentRec& f, int k) {
        if (factor < 0.5f || k == 0) return;
        const int32_t ix = f.Right - f.X > 9 ? 1 : 0;
        const int32_t iy = f.Bottom - f.Y > 9 ? 1 : 0;
        int32_t top = f.Y + iy, bottom = f.Bottom - iy;
        if (!Place(top, bottom, false)) return;
        const QImage* icon = IconImage(k);
        if (!icon) return;
        const double s = f.Kind == 3 && f.MedKind == 0 ? 1 / 1.4 : 1.0;
        const int32_t left = X(f.X), right = X(f.Right);
        if (f.Font.Backwards) t.Picture(*icon, right - ix, top, s * (left + 2 * ix - right), bottom - top);
        else t.Picture(*icon, left + ix, top, s * (right - left - 2 * ix), bottom - top);
    }

    void Item(const FragmentRec& f, bool lineTwo) {
        if (f.ShowSymbol == 0) return;
        const int icon = IconOf(f);
        if (icon >= 0) return Icon(f, icon);
        const RunRec* run = RunOf(work, a.slot, f);
        bool highlight = false;
        if (a.toPrinter && a.hideGapTextOnPrinter && f.GapNo > 0) return;
        if (a.solutionShown) {
            if (a.markParts && lineTwo && f.Kind == 1 && run && run->partGroup == 0 && run->partNo > 0 &&
                StatusChar(run->partNo) == '3')
                highlight = true;
        } else if (f.GapNo > 0) {
            const GapRec* gap = Gap(gaps, f.GapNo);
            if (gap && a.side == 1 && f.GapNo == work.CurGap && gap->state == 1 && a.answerBoxVisible) return;
            if (gap && a.side == 2 && !gap->marksValid && gap->state > 0) return;
        }
        if (f.Text.isEmpty()) return;
        const int32_t extent = f.GapNo > 0 && f.NaturalWidth > 0 && f.NaturalWidth < f.Right - f.X ? f.NaturalWidth : 0;
        int32_t xStart = f.X, xEnd = f.Right;
        if (extent > 0) {
            if (f.Font.Backwards) xStart = f.Right - extent;
            else xEnd = f.X + extent;
        }
        int32_t top = f.Y, bottom = f.Bottom;
        if (!Place(top, bottom, false)) return;
        if (highlight && f.Band > 0 && f.Band <= layout.Bands.Count()) {
            const BandRec& line = layout.Bands[f.Band];
            const int32_t lt = Y(line.Top) + a.originY, lb = Y(line.Bottom - 2) + a.originY;
            t.FillBox(X(xStart), lt, X(xEnd - p), lb, C(SchemeColors()[clrGapActive]));
        }
        const FontSpec font = SpecOf(f.Font);
        if (!f.Marks.isEmpty()) {
            t.Text(font, f.Text, X(xStart), top, C(f.Font.Color), RedStretches(f.Text, f.Marks));
        } else {
            const int32_t colour = a.toPrinter && !a.inColor ? kBlack : f.Font.Color;
            t.Text(font, f.Text, X(xStart), top, C(colour));
        }
    }

    int32_t ScrollOffset() const {
        if (a.toPrinter || !layout.Overflow || !a.scrollBar || a.scrollBar->maximum() <= 0) return 0;
        return RoundEven(double(a.scrollBar->value()) / a.scrollBar->maximum() *
                         (layout.UsedHeight - layout.BoxHeight));
    }

    void Run() {
        scroll = ScrollOffset();
        work.SlotLayouts[size_t(a.slot)].ScrollPos = scroll;
        if (!a.toPrinter && a.clearFirst) t.Cls();
        if (layout.Fragments.Empty()) return;
        TableCells();
        if (FramesWanted()) GapFrames();
        const bool lineTwo = LineTwoFlag();
        for (const FragmentRec& f : layout.Fragments) Item(f, lineTwo);
    }
};

}  // namespace

int GapRatingSlot(const OptTable& userOpts, int16_t judgement, int16_t result, int16_t trainingType) {
    if (judgement == -1) return clrRateWrong;
    if (judgement == 1 || judgement == 2) return clrRateExact;
    if (judgement != 0 || trainingType == kTrainingQuery) return clrGapActive;
    const int16_t passMark = userOpts.Bool(kOptRateLimitUse) ? userOpts.Int(kOptRateLimit) : int16_t(80);
    if (result == 100) return clrRateExact;
    if (result >= passMark) return clrRateRight;
    if (result >= 50) return clrRatePartly;
    return clrRateWrong;
}

int16_t RenderVocText(const OptTable& lessonOpts, const OptTable& userOpts, EntryWork& work, const GapTable& gaps,
                      const DrawVocArgs& args, float factor, int32_t backColour) {
    if (!args.target || args.slot < 0 || args.slot >= kTextSlots) return 0;
    const SlotLayout& layout = work.SlotLayouts[size_t(args.slot)];
    Pass pass{lessonOpts, userOpts, work, gaps, args, layout, *args.target, factor, backColour};
    pass.p = args.toPrinter ? 1 : 0;
    // A scrolled slot is drawn again when the scroll bar moved during the pass.
    for (int round = 0; round < 4; ++round) {
        pass.Run();
        if (!layout.Overflow || args.toPrinter) break;
        args.target->Refresh();
        if (pass.ScrollOffset() == pass.scroll) break;
    }
    return pass.overflow;
}
