#include "training/puzzle/PuzzleFile.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptTable.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/UnitKeys.h"
#include "platform/RunTimeError.h"
#include "training/puzzle/PuzzleState.h"

#include <algorithm>

namespace {

void Rec(SeqWriter& out, std::initializer_list<int32_t> values) {
    for (int32_t v : values) out.Int(v);
    out.EndRecord();
}
void RecStr(SeqWriter& out, const QString& text) {
    out.Str(EncodeDatText(text));
    out.EndRecord();
}
void RecBool(SeqWriter& out, bool value) {
    out.Bool(value);
    out.EndRecord();
}

// The row range written for a view: its used rows and the rows of the field.
void RowRange(const PuzzleState& s, int v, int& from, int& to) {
    from = std::min<int>(s.UsedRowMin[size_t(v)], s.FieldY0);
    to = std::max<int>(s.UsedRowMax[size_t(v)], s.FieldY0 + s.FieldH1);
}

[[noreturn]] void Damaged(const char* what) { RaiseError(errTypeMismatch, QString::fromLatin1(what)); }

void Check(bool ok, const char* what) {
    if (!ok) Damaged(what);
}

bool InGrid(int v) { return v >= 0 && v <= kGridBound; }

QString ReadText(SeqReader& in) {
    const QString text = DecodeDatText(in.Str());
    for (QChar c : text) Check(c.unicode() <= 255, "text");
    return text;
}

}  // namespace

void WritePuzzlePart(SeqWriter& out, const PuzzleState& s) {
    const int32_t n = s.WordCount();
    Rec(out, {s.Unplaced});
    Rec(out, {n});
    for (int32_t i = 1; i <= n; ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        Rec(out, {w.EntryNr});
        Rec(out, {w.Errors});
        RecStr(out, w.Letters);
        RecStr(out, w.LettersRev);
        RecStr(out, w.LetterStyles);
        RecStr(out, w.LetterStylesRev);
        Rec(out, {w.Length});
        RecStr(out, w.ListText);
        Rec(out, {w.Score});
        RecBool(out, w.Complete);
        Rec(out, {w.UnitIndex});
        Rec(out, {w.View});
        Rec(out, {w.ViewCol});
        Rec(out, {w.ViewRow});
        RecBool(out, w.Reversed);
        for (int32_t v : {w.StartX, w.StartY, w.StepX, w.StepY, w.Direction, w.MarkX, w.MarkY, w.MarkStepX, w.MarkStepY,
                          w.MarkLength})
            Rec(out, {v});
        RecStr(out, w.PartMask);
    }
    Rec(out, {s.GridBound});
    Rec(out, {s.FieldX0, s.FieldY0, s.FieldW1, s.FieldH1});
    for (int v = 0; v < 4; ++v) {
        const size_t vi = size_t(v);
        Rec(out, {s.ViewRows[vi], s.ViewCols[vi]});
        Rec(out, {s.UsedRowMin[vi], s.UsedRowMax[vi]});
        Rec(out, {s.UsedColMin[vi], s.UsedColMax[vi]});
        int from = 0, to = 0;
        RowRange(s, v, from, to);
        for (int r = std::max(from, 0); r <= std::min(to, kGridBound); ++r)
            Rec(out, {s.RowFirst[vi][size_t(r)], s.RowLast[vi][size_t(r)], s.RowSetFirst[vi][size_t(r)],
                      s.RowSetLast[vi][size_t(r)]});
    }
    for (int l = 0; l <= 4; ++l) {
        for (int r = s.FieldY0; r <= s.FieldY0 + s.FieldH1; ++r) {
            QString row;
            const int first = s.RowFirst[0][size_t(r)], last = s.RowLast[0][size_t(r)];
            if (last >= first) {
                row.reserve(last - first + 1);
                for (int c = first; c <= last; ++c) row += QChar(s.Cell(l, r, c));
            }
            RecStr(out, row);
        }
    }
    Rec(out, {s.LetterStyleCount});
    for (int k = 1; k <= s.LetterStyleCount; ++k) {
        Rec(out, {s.LetterStyleNr[size_t(k)]});
        Rec(out, {s.LetterCharset[size_t(k)]});
    }
    Rec(out, {s.CellShape});
    for (bool d : s.DirUsed) RecBool(out, d);
    RecBool(out, s.StyleSens);
    Rec(out, {s.BoardFontStep});
    Rec(out, {s.CursorWordCount});
    for (int32_t w : s.CursorWords) Rec(out, {w});
    Rec(out, {s.MarkEndX, s.MarkEndY});
    RecBool(out, s.RemarkAll);
    Rec(out, {s.BoardLeft, s.BoardTop});
    Rec(out, {s.CursorX, s.CursorY});
    Rec(out, {s.CursorDir});
    Rec(out, {s.CursorStepX, s.CursorStepY});
    Rec(out, {s.LitCount});
    for (int k = 1; k <= s.LitCount; ++k) {
        Rec(out, {s.LitX[size_t(k)]});
        Rec(out, {s.LitY[size_t(k)]});
    }
    for (int32_t p : s.PanelWord) Rec(out, {p});
    Rec(out, {s.LastHelpX, s.LastHelpY});
}

void ReadPuzzlePart(SeqReader& in, PuzzleState& s, OptTable& lessonOpts, int32_t maxCount) {
    ClearGrid(s);
    const int32_t unplaced = in.Long();
    const int32_t n = in.Long();
    // One word per row of the lesson list that was read before this part.
    Check(n >= 0 && n <= maxCount && n == lessonOpts.Long(Opt_UnitCount), "word count");
    Check(unplaced >= 0 && unplaced <= n, "unplaced");
    s.Unplaced = unplaced;
    lessonOpts.SetLong(Opt_UnitCount, n);
    if (int32_t(s.Words.size()) - 1 < n) s.Words.assign(size_t(n) + 11, PuzzleWord());
    for (int32_t i = 1; i <= n; ++i) {
        PuzzleWord w;
        w.EntryNr = in.Long();
        w.Errors = in.Int();
        w.Letters = ReadText(in);
        w.LettersRev = ReadText(in);
        w.LetterStyles = ReadText(in);
        w.LetterStylesRev = ReadText(in);
        w.Length = in.Int();
        w.ListText = ReadText(in);
        w.Score = in.Int();
        w.Complete = in.Bool();
        w.UnitIndex = in.Long();
        w.View = in.Int();
        w.ViewCol = in.Int();
        w.ViewRow = in.Int();
        w.Reversed = in.Bool();
        w.StartX = in.Int();
        w.StartY = in.Int();
        w.StepX = in.Int();
        w.StepY = in.Int();
        w.Direction = in.Int();
        w.MarkX = in.Int();
        w.MarkY = in.Int();
        w.MarkStepX = in.Int();
        w.MarkStepY = in.Int();
        w.MarkLength = in.Int();
        w.PartMask = ReadText(in);
        Check(w.Length >= 0 && w.Length <= w.Letters.size() && w.Length <= w.LetterStyles.size(), "word length");
        Check(w.UnitIndex >= 0 && w.UnitIndex <= n, "lesson row");
        Check(w.View >= 0 && w.View <= 3 && w.Direction >= 0 && w.Direction <= 3, "direction");
        Check(std::abs(w.StepX) <= 1 && std::abs(w.StepY) <= 1 && std::abs(w.MarkStepX) <= 1 &&
                  std::abs(w.MarkStepY) <= 1,
              "step");
        // A placed word and a marking lie wholly inside the grid.
        const int last = std::max<int>(w.Length - 1, 0);
        Check(InGrid(w.StartX) && InGrid(w.StartY) && InGrid(w.StartX + last * w.StepX) &&
                  InGrid(w.StartY + last * w.StepY),
              "word place");
        const int markLast = std::max<int>(w.MarkLength - 1, 0);
        Check(w.MarkLength >= 0 && w.MarkLength <= kGridSide && InGrid(w.MarkX) && InGrid(w.MarkY) &&
                  InGrid(w.MarkX + markLast * w.MarkStepX) && InGrid(w.MarkY + markLast * w.MarkStepY),
              "marking");
        s.Words[size_t(i)] = w;
    }
    Check(in.Int() == kGridBound, "grid bound");
    s.FieldX0 = in.Int();
    s.FieldY0 = in.Int();
    s.FieldW1 = in.Int();
    s.FieldH1 = in.Int();
    Check(InGrid(s.FieldX0) && InGrid(s.FieldY0) && s.FieldW1 >= 0 && s.FieldH1 >= 0 && InGrid(s.FieldX0 + s.FieldW1) &&
              InGrid(s.FieldY0 + s.FieldH1),
          "field");
    for (int v = 0; v < 4; ++v) {
        const size_t vi = size_t(v);
        const int16_t rows = in.Int(), cols = in.Int();
        // The views are fixed; a file naming others is not ours.
        Check(rows == s.ViewRows[vi] && cols == s.ViewCols[vi], "view size");
        s.UsedRowMin[vi] = in.Int();
        s.UsedRowMax[vi] = in.Int();
        s.UsedColMin[vi] = in.Int();
        s.UsedColMax[vi] = in.Int();
        int from = 0, to = 0;
        RowRange(s, v, from, to);
        Check(InGrid(from) && InGrid(to) && from <= to, "view rows");
        for (int r = from; r <= to; ++r) {
            int16_t vals[4];
            for (int16_t& x : vals) x = in.Int();
            for (int pair = 0; pair < 2; ++pair) {
                const int16_t a = vals[pair * 2], b = vals[pair * 2 + 1];
                Check(a > b ? (a >= 0 && a <= kGridSide && b >= -1 && b <= kGridBound) : (InGrid(a) && InGrid(b)),
                      "row bounds");
            }
            s.RowFirst[vi][size_t(r)] = vals[0];
            s.RowLast[vi][size_t(r)] = vals[1];
            s.RowSetFirst[vi][size_t(r)] = vals[2];
            s.RowSetLast[vi][size_t(r)] = vals[3];
        }
    }
    for (int l = 0; l <= 4; ++l) {
        for (int r = s.FieldY0; r <= s.FieldY0 + s.FieldH1; ++r) {
            QString row = ReadText(in);
            const int first = s.RowFirst[0][size_t(r)], want = s.RowLast[0][size_t(r)] - first + 1;
            if (want <= 0) continue;
            if (row.size() > want) row.truncate(want);
            for (int k = 0; k < row.size(); ++k) s.Cell(l, r, first + k) = uint8_t(row[k].unicode());
        }
    }
    const int16_t styles = in.Int();
    Check(styles >= 0 && styles <= kMaxLetterStyles, "letter styles");
    s.LetterStyleCount = styles;
    for (int k = 1; k <= styles; ++k) {
        s.LetterStyleNr[size_t(k)] = in.Int();
        s.LetterCharset[size_t(k)] = in.Int();
    }
    s.CellShape = in.Int();
    Check(s.CellShape == 4 || s.CellShape == 6 || s.CellShape == 8, "shape");
    for (bool& d : s.DirUsed) d = in.Bool();
    s.StyleSens = in.Bool();
    s.BoardFontStep = in.Long();
    s.CursorWordCount = in.Int();
    Check(s.CursorWordCount >= 0 && s.CursorWordCount <= 4, "cursor words");
    for (int32_t& w : s.CursorWords) {
        w = in.Long();
        Check(w >= 0 && w <= n, "cursor word");
    }
    s.MarkEndX = in.Int();
    s.MarkEndY = in.Int();
    s.RemarkAll = in.Bool();
    s.BoardLeft = in.Long();
    s.BoardTop = in.Long();
    s.CursorX = in.Int();
    s.CursorY = in.Int();
    s.CursorDir = in.Int();
    s.CursorStepX = in.Int();
    s.CursorStepY = in.Int();
    Check(InGrid(s.MarkEndX) && InGrid(s.MarkEndY) && InGrid(s.CursorX) && InGrid(s.CursorY), "cursor");
    Check(s.CursorDir >= 0 && s.CursorDir <= 3 && std::abs(s.CursorStepX) <= 1 && std::abs(s.CursorStepY) <= 1,
          "cursor step");
    const int16_t lit = in.Int();
    Check(lit >= 0 && lit <= maxCount, "highlight");
    if (lit > 0 && int(s.LitX.size()) - 1 < lit) {
        s.LitX.resize(size_t(lit) + 11, 0);
        s.LitY.resize(size_t(lit) + 11, 0);
    }
    s.LitCount = lit;
    for (int k = 1; k <= lit; ++k) {
        s.LitX[size_t(k)] = in.Int();
        s.LitY[size_t(k)] = in.Int();
        Check(InGrid(s.LitX[size_t(k)]) && InGrid(s.LitY[size_t(k)]), "highlight cell");
    }
    for (int32_t& p : s.PanelWord) {
        p = in.Long();
        Check(p >= -1 && p <= n, "panel word");
    }
    s.LastHelpX = in.Int();
    s.LastHelpY = in.Int();
    Check(InGrid(s.LastHelpX) && InGrid(s.LastHelpY), "help cell");
}
