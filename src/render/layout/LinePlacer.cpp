// Line breaking and placement: one pass walks the runs of a slot and places them as
// fragments from left to right, starting a new line at every paragraph change and
// wrapping where the width runs out. It breaks at blanks, moves a word that spans
// several runs to the next line as a whole, keeps gaps together, reserves width
// for gaps, and breaks inside a word only when it is longer than a line.
#include "core/text/MarkupUtils.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "render/EntryWork.h"
#include "render/composer/ChoicePieces.h"
#include "render/layout/LayoutPass.h"
#include "render/layout/LayoutRunFields.h"

#include <algorithm>

namespace {

constexpr int32_t kRunawayBands = 32;
constexpr int32_t kMaxNumber = 32767;  // runs, fragments, lines, bands are 16-bit numbers

enum class Fit { Placed, Retry };

QString CrLf() { return QStringLiteral("\r\n"); }

// A text of blanks only (or none).
bool IsBlank(const QString& s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == ' '; });
}

struct Placer {
    LayoutPass& p;
    FragmentRec cur;  // the fragment under construction

    RunRec& R() { return p.Run(p.run); }

    void EnsureMeasured() {
        if (!p.fontSet) SetLayoutFont(p, p.run);
    }

    double TextWidth(const QString& s) {
        EnsureMeasured();
        return p.surface.TextWidth(s);
    }

    void CloseBand() {
        p.work.Bands.GrowTo(p.band);
        p.work.Bands[p.band] = BandRec{p.y, p.bandBottom};
    }

    void BeginBand() {
        if (++p.band > kMaxNumber) RaiseError(6);
    }

    void CloseLine() {
        p.work.Lines.GrowTo(p.line);
        LineRec& l = p.work.Lines[p.line];
        l.Top = p.lineTop;
        l.Bottom = p.lineBottom;
        l.Table = p.curCol > 0 ? p.curTable : 0;
    }

    void BeginLine() {
        if (++p.line > kMaxNumber) RaiseError(6);
        p.work.Lines.GrowTo(p.line);
        p.work.Lines[p.line] = LineRec{};
    }

    void Wrap() {
        CloseBand();
        p.x = p.left;
        p.y = p.bandBottom;
        p.lastTop = std::max(p.lastTop, p.y);
        BeginBand();
    }

    // Stops the pass when the band reaches below the box while a smaller size step
    // may still be tried.
    void OverflowCheck() {
        if (p.call.height < p.bandBottom && p.call.minStep < p.call.sizeStep) throw PassStop{PassEnd::StoppedEarly};
    }

    // Ends a pass that keeps wrapping without placing anything.
    void RunawayGuard() {
        const auto& frags = p.work.Fragments;
        if (frags.Empty() ? p.band > kRunawayBands : frags.Last().Band + kRunawayBands < p.band)
            throw PassStop{PassEnd::Runaway};
    }

    // At the smallest step a stretch that an empty line cannot hold is placed all
    // the same (cut or clipped); above it the pass ends so that a smaller step is
    // tried. Without this the text of such an entry would vanish.
    bool AtSmallestStep() const { return p.call.sizeStep <= p.call.minStep; }
    bool LineEmpty() const { return p.x == p.left; }
    [[noreturn]] void GiveUpForSmallerStep() { throw PassStop{PassEnd::Runaway}; }

    void LoadRunAttrs() {
        const RunRec& r = R();
        cur.Kind = r.kind;
        cur.Slot = p.call.slot;
        cur.Origin = RunOrigin(r);
        cur.ItemNo = RunItemNo(p.call.slot, r);
        cur.Ref1 = r.resultKind;
        cur.Ref2 = r.resultNo;
        cur.Ref3 = r.mediaSet;
        cur.MedKind = r.mediaKind;
        cur.MedMode = r.showMode;
        cur.ShowSymbol = r.visible;
        cur.NaturalWidth = RunNaturalWidth(R());
        cur.GapNo = r.gapIndex;
        cur.Line = int16_t(p.line);
        cur.Column = p.curCol;
        cur.Table = p.curCol > 0 ? p.curTable : 0;
    }

    void PlaceFragment() {
        cur.Band = int16_t(p.band);
        cur.Style = R().style;
        cur.Font = p.runFont;
        LoadRunAttrs();
        if (p.work.Fragments.Count() >= kMaxNumber) RaiseError(6);
        p.work.Fragments.Append(cur);
        p.bandBottom = std::max(p.bandBottom, cur.Bottom);
        p.lineBottom = std::max(p.lineBottom, p.bandBottom);
    }

    // The start of a fragment of text p (or a symbol) at the present place.
    void StartFragment(const QString& text, const QString& marks) {
        cur = FragmentRec{};
        cur.X = p.x;
        cur.Y = p.y;
        cur.Text = text;
        cur.Marks = marks;
        cur.Run = int16_t(p.run);
        if (p.pos > kMaxNumber) RaiseError(6);
        cur.CharPos = int16_t(p.pos);
        cur.Bottom = p.y + RunHeight(R());
    }

    // Width of the unbroken sequence of runs from the present one that belong to
    // its gap.
    // Runs of the gap in other fonts that are not measured yet are measured here
    // (in their own fonts, restoring the present one), so the sum is the whole gap.
    int32_t GapSequenceWidth() {
        int64_t w = 0;
        const int32_t g = R().gapIndex;
        int32_t last = p.run;
        while (last < p.runCount && p.Run(last + 1).gapIndex == g) ++last;
        bool measuredOthers = false;
        const FontRec font = p.runFont;
        const int16_t style = p.curStyle, prevStyle = p.prevStyle, prevCharset = p.prevCharset;
        const auto prevKind = p.prevKind;
        for (int32_t r = p.run + 1; r <= last; ++r) {
            UpdateRunFont(p, r);
            if (RunWidth(p.Run(r)) >= 0) continue;
            SetLayoutFont(p, r);
            measuredOthers = true;
        }
        p.runFont = font;
        p.curStyle = style;
        p.prevStyle = prevStyle;
        p.prevCharset = prevCharset;
        p.prevKind = prevKind;
        if (measuredOthers) {
            p.fontSet = false;
            EnsureMeasured();
        }
        for (int32_t r = p.run; r <= last; ++r) w += std::max<int32_t>(RunWidth(p.Run(r)), 0);
        return int32_t(std::min<int64_t>(w, INT32_MAX));
    }

    // A gap's answers (its solution and the other accepted answers) without tags
    // hold no blank: breaking its placeholder is a bad break.
    bool GapAnswersHaveNoBlank() {
        const GapRec* g = LayoutGap(p.call, R().gapIndex);
        if (!g) return false;
        const ChoiceTables& choices = p.call.work->Choices;
        QString answers = g->solution;
        for (int32_t a = std::max<int32_t>(g->firstAnswer, 1);
             a <= g->lastAnswer && a <= choices.AnswerItemCount && a < int32_t(choices.AnswerItems.size()); ++a)
            answers += choices.AnswerItems[size_t(a)].text;
        return !RemoveEnclosed(answers, "<", ">").contains(' ');
    }

    // The last fragment of the present band whose text holds a blank; 0 none.
    int32_t FragmentToRewrap() {
        auto& frags = p.work.Fragments;
        for (int32_t k = frags.Count(); k >= 1 && frags[k].Band == p.band; --k)
            if (frags[k].Text.contains(' ')) return k;
        return 0;
    }

    // Cuts fragment k before its last blank and lays out again from there: the
    // rest of its run and everything after it go to the next line.
    void Rewrap(int32_t k) {
        auto& frags = p.work.Fragments;
        const FragmentRec fk = frags[k];
        const int32_t blank = int32_t(fk.Text.lastIndexOf(' '));
        p.run = fk.Run;
        UpdateRunFont(p, p.run);
        p.fontSet = false;
        p.pos = fk.CharPos;
        p.x = fk.X;
        p.y = fk.Y;
        p.bandBottom = fk.Bottom;
        for (int32_t i = k - 1; i >= 1 && frags[i].Band == fk.Band; --i)
            p.bandBottom = std::max(p.bandBottom, frags[i].Bottom);
        p.runFont = fk.Font;
        frags.DropFrom(k);
        p.rewrapFrom = k;
        const QString text = fk.Text.left(blank);
        const QString marks = fk.Marks.left(blank);
        if (text.isEmpty()) {
            // The blank began the fragment: all of it moves to the next line.
            p.rewrapFrom = 0;
            p.pos += 1;
            Wrap();
            OverflowCheck();
            return;
        }
        FitAndPlace(text, marks, false);
    }

    // Fits and places a stretch (a part of the run's text, or a symbol) at (x, y).
    Fit FitAndPlace(QString text, QString marks, bool symbol) {
        RunRec& r = R();
        EnsureMeasured();
        StartFragment(symbol ? QString() : text, symbol ? QString() : marks);
        const bool whole = symbol || (p.pos == 1 && text.size() == r.text.size());
        int32_t right;
        if (whole) {
            EnsureMeasured();
            right = p.x + RunWidth(r);
            // A gap widened beyond the line's end is cut off there.
            if (right > p.right && RunNaturalWidth(r) >= 0 && p.x + RunNaturalWidth(r) < p.right && !IsBlank(r.text))
                right = p.right;
        } else {
            right = CLng(p.x + TextWidth(text));
            const int32_t limit = CLng(p.right - p.inner / 4.0);
            if (right < p.right - p.inner / 4.0 && RunNaturalWidth(r) >= 0)
                right = std::min(right + RunWidth(r) - RunNaturalWidth(r), limit);
        }

        // A gap that fits an empty line begins on the next line as a whole.
        if (r.gapIndex > 0 && p.rewrapFrom == 0) {
            const int32_t w = GapSequenceWidth();
            if (p.x + w > p.right && w < p.inner) {
                Wrap();
                OverflowCheck();
                return Fit::Retry;
            }
        }

        const bool fits =
            p.rewrapFrom > 0 || right <= p.right || (!symbol && text.size() == 1 && p.x == 0 && RunNaturalWidth(r) < 0);
        if (fits) {
            if (!symbol && text == "_" && p.call.work->AnswerLineMode) {
                const double w = TextWidth("_");
                const int n = w > 0 ? int(IntPart((p.right - p.x) / w)) : 0;
                cur.Text = QString(std::max(n, 0), '_');
                right = CLng(p.x + TextWidth(cur.Text));
            }
            cur.Right = right;
            PlaceFragment();
            p.x = cur.Right;
            p.pos += int32_t(text.size());
            if (p.rewrapFrom > 0) {
                p.rewrapFrom = 0;
                p.pos += 1;  // the blank at which the line was cut again
                Wrap();
            }
            OverflowCheck();
            return Fit::Placed;
        }

        const int32_t space = p.right - p.x;
        if (space < 1) {
            if (LineEmpty()) {
                if (!AtSmallestStep()) GiveUpForSmallerStep();
                return CutOrClip(text, marks, symbol, right);
            }
            Wrap();
            OverflowCheck();
            RunawayGuard();
            return Fit::Retry;
        }

        // A gap placeholder fills the line and goes on on the next line with the
        // rest of its width.
        if (!symbol && text == " " && r.gapIndex > 0) {
            p.rewrapFrom = 0;
            if (RunNaturalWidth(r) > 0 && GapAnswersHaveNoBlank()) p.badBreak = true;
            cur.Right = p.right;
            PlaceFragment();
            RunWidth(r) -= p.right - p.x;
            Wrap();
            OverflowCheck();
            RunawayGuard();
            return Fit::Retry;
        }

        // Break at the last blank whose prefix fits. The blank itself ends the line
        // and is not drawn, so it need not fit: a separator ", " keeps its comma
        // on the line when only the comma has room.
        if (!symbol) {
            int32_t breakAt = 0;
            for (int32_t b = int32_t(text.indexOf(' ')); b >= 0; b = int32_t(text.indexOf(' ', b + 1))) {
                if (TextWidth(text.left(b)) > space) break;
                breakAt = b + 1;
            }
            if (breakAt > 0) {
                const QString head = text.left(breakAt - 1);
                if (!head.isEmpty()) {
                    StartFragment(head, marks.left(breakAt - 1));
                    cur.Right = (r.gapIndex > 0 && r.tabGroup > 0) ? p.right : CLng(p.x + TextWidth(head));
                    PlaceFragment();
                }
                p.pos += breakAt;
                Wrap();
                OverflowCheck();
                RunawayGuard();
                return Fit::Retry;
            }
        }

        // No blank fits.
        const double w = whole ? RunWidth(r) : TextWidth(text);
        if (w <= p.inner) {
            if (const int32_t k = FragmentToRewrap()) {
                Rewrap(k);
                return Fit::Retry;
            }
            Wrap();
            p.badBreak = true;
            OverflowCheck();
            RunawayGuard();
            return Fit::Retry;
        }
        if (symbol) {
            // A symbol is not cut: it is tried again on an empty line.
            if (LineEmpty()) {
                if (!AtSmallestStep()) GiveUpForSmallerStep();
                return CutOrClip(text, marks, symbol, right);
            }
            Wrap();
            OverflowCheck();
            RunawayGuard();
            return Fit::Retry;
        }
        p.badBreak = true;
        return CutWord(text, marks, space);
    }

    // A word longer than the line: as many characters as fit, at least one.
    Fit CutWord(const QString& text, const QString& marks, int32_t space) {
        int32_t lo = 1, hi = int32_t(text.size());
        while (lo < hi) {
            const int32_t mid = (lo + hi + 1) / 2;
            if (TextWidth(text.left(mid)) <= space) lo = mid;
            else hi = mid - 1;
        }
        const QString head = text.left(lo);
        StartFragment(head, marks.left(lo));
        cur.Right = (R().gapIndex > 0 && R().tabGroup > 0) ? p.right : CLng(p.x + TextWidth(head));
        PlaceFragment();
        p.pos += lo;
        Wrap();
        OverflowCheck();
        RunawayGuard();
        return Fit::Retry;
    }

    // At the smallest step on an empty line: a symbol is placed whole and clipped
    // by the box, a text is cut after one character.
    Fit CutOrClip(const QString& text, const QString& marks, bool symbol, int32_t right) {
        p.badBreak = true;
        if (!symbol) return CutWord(text, marks, 0);
        cur.Right = right;
        PlaceFragment();
        Wrap();
        OverflowCheck();
        return Fit::Placed;
    }

    // New line at a paragraph change or a new table.
    void NewLine() {
        RunRec& r = R();
        CloseLine();
        CloseBand();
        BeginLine();
        int32_t steps = r.paraNo - p.curPara;
        if (steps == 0 && r.tabGroup > p.curTable) steps = 1;
        if (p.curTable > 0 && r.tabGroup == p.curTable)
            p.y = p.lastTop + (p.lineBottom - p.lastTop) * steps;  // a further row of the same table
        else p.y = CLng(p.call.lineSpacing * (p.lineBottom - p.lastTop) * steps + p.lastTop);
        p.x = 0;
        p.curPara = r.paraNo;
        p.lineTop = p.lastTop = p.y;
        BeginBand();
        EnsureMeasured();
        p.bandBottom = p.lineBottom = p.y + RunHeight(r);
        OverflowCheck();
        p.curCol = 0;
        p.left = 0;
        p.right = p.call.width;
        p.inner = p.right - p.left;
    }

    void NewCell() {
        RunRec& r = R();
        CloseBand();
        p.curCol = r.tabCol;
        const ColumnRec& c = p.Column(p.curTable, p.curCol);
        p.inner = c.Width - 2 * p.surface.Inset();
        if (p.inner < 1) p.inner = 150;
        p.left = c.X + p.surface.Inset();
        p.right = p.left + p.inner;
        p.x = p.left;
        p.y = p.lineTop;
        BeginBand();
        EnsureMeasured();
        p.bandBottom = p.y + RunHeight(r);
        p.lineBottom = std::max(p.lineBottom, p.bandBottom);
        OverflowCheck();
    }

    void NextRun() {
        ++p.run;
        if (p.run <= p.runCount) {
            UpdateRunFont(p, p.run);
            p.fontSet = false;
            p.pos = 1;
        }
    }

    // Line breaks inside a run: each CR LF begins a new band, spread by the line
    // spacing. Returns the text up to the next line break.
    QString TakeLineBreaks(QString& text, QString& marks) {
        RunRec& r = R();
        while (text.startsWith(CrLf())) {
            CloseBand();
            p.x = p.left;
            p.y = CLng(p.call.lineSpacing * (p.bandBottom - p.y) + p.y);
            p.lastTop = std::max(p.lastTop, p.y);
            BeginBand();
            EnsureMeasured();
            p.bandBottom = p.y + RunHeight(r);
            p.lineBottom = std::max(p.lineBottom, p.bandBottom);
            OverflowCheck();
            text.remove(0, 2);
            marks.remove(0, 2);
            p.pos += 2;
        }
        const auto br = text.indexOf(CrLf());
        if (br >= 0) {
            text.truncate(br);
            marks.truncate(br);
        }
        return text;
    }

    void PlaceAll() {
        p.run = 1;
        UpdateRunFont(p, p.run);
        p.fontSet = false;
        p.pos = 1;
        while (p.run <= p.runCount) {
            RunRec& r = R();
            if (r.paraNo > p.curPara || r.tabGroup > p.curTable) NewLine();
            if (r.tabGroup > p.curTable) {
                p.curTable = r.tabGroup;
                MeasureTable(p, p.run);
                p.prevStyle = -1;  // the table's first run is resolved anew
                UpdateRunFont(p, p.run);
                p.fontSet = false;
            }
            if (r.tabCol > p.curCol) NewCell();
            if (r.gapIndex > 0) p.work.Lines[p.line].NoGap = false;

            if (RunIsSymbol(r)) {
                if (!p.runFont.Hidden && FitAndPlace(QString(), QString(), true) == Fit::Retry) continue;
                NextRun();
                continue;
            }
            QString text = r.text.mid(p.pos - 1);
            QString marks = r.marks.mid(p.pos - 1);
            if (p.runFont.Hidden || text.isEmpty()) {
                NextRun();
                continue;
            }
            if (TakeLineBreaks(text, marks).isEmpty()) continue;
            FitAndPlace(text, marks, false);
            // (a re-wrap may have gone back to an earlier run)
            if (p.pos > R().text.size()) NextRun();
        }
    }
};

}  // namespace

void ReserveGapWidths(LayoutPass& p) {
    for (int32_t r = 1; r <= p.runCount;) {
        const int32_t g = p.Run(r).gapIndex;
        const GapRec* gap = g > 0 ? LayoutGap(p.call, g) : nullptr;
        if (!gap || gap->state < 1 || gap->state > 3) {
            ++r;
            continue;
        }
        int32_t e = r;
        while (e < p.runCount && p.Run(e + 1).gapIndex == g) ++e;
        int64_t total = 0;
        int32_t minimum = 0;
        for (int32_t q = r; q <= e; ++q) {
            UpdateRunFont(p, q);
            if (RunWidth(p.Run(q)) < 0 || q == r) SetLayoutFont(p, q);
            if (q == r) {
                // Room for the answer: whole fours of "n" above its mean length.
                const int32_t k = (int32_t(IntPart(gap->solutionLen / 4.0)) + 1) * 4;
                minimum = CLng(p.surface.TextWidth(QString(k, 'n')));
            }
            total += RunWidth(p.Run(q));
        }
        RunRec& last = p.Run(e);
        RunNaturalWidth(last) = RunWidth(last);
        if (total < minimum) {
            if (!(p.call.slot == 2 && gap->Solved)) RunWidth(last) += int32_t(minimum - total);
            if (RunNaturalWidth(last) == 0) last.text = " ";  // a fragment must carry the width
        }
        if (GapRec* w = LayoutGap(p.call, g)) w->layoutExtent = RunWidth(last);
        r = e + 1;
    }
}

void PlaceRuns(LayoutPass& pass) {
    Placer placer{pass, {}};
    try {
        placer.PlaceAll();
    } catch (const PassStop& stop) {
        pass.end = stop.end;
    }
    // The last line and band.
    placer.CloseLine();
    placer.CloseBand();
}
