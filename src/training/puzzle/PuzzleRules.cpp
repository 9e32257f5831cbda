#include "training/puzzle/PuzzleRules.h"

#include "core/settings/OptTable.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"

#include <algorithm>
#include <cmath>

namespace {

bool InGrid(int x, int y) { return x >= 0 && y >= 0 && x <= kGridBound && y <= kGridBound; }

// Placed words: the positions after the unplaced ones.
int FirstPlaced(const PuzzleState& s) { return std::max<int32_t>(s.Unplaced, 0) + 1; }
}  // namespace

bool LetterStyleBackwards(const PuzzleState& s, const StyleTable& styles, uint8_t styleIndex) {
    if (styleIndex == 0 || styleIndex > s.LetterStyleCount || styleIndex > kMaxLetterStyles) return false;
    const int nr = s.LetterStyleNr[styleIndex];
    if (nr < 1 || nr > styles.Count || size_t(nr) >= styles.Styles.size()) return false;
    return styles.Styles[size_t(nr)].Backwards;
}

bool CellIsBackwards(const PuzzleState& s, const StyleTable& styles, int row, int col) {
    if (!s.StyleSens || !InGrid(col, row)) return false;
    return LetterStyleBackwards(s, styles, s.Cell(4, row, col));
}

bool WordHasCell(const PuzzleWord& w, int x, int y) {
    if (w.StartX <= 0 || w.StartY <= 0) return false;
    for (int k = 0; k < w.Length; ++k)
        if (w.StartX + k * w.StepX == x && w.StartY + k * w.StepY == y) return true;
    return false;
}

bool WordIsCorrect(const PuzzleState& s, int32_t word, int16_t type) {
    if (word < 1 || word > s.WordCount()) return false;
    const PuzzleWord& w = s.Words[size_t(word)];
    if (type == 8)
        return w.MarkX == w.StartX && w.MarkY == w.StartY && w.MarkStepX == w.StepX && w.MarkStepY == w.StepY &&
               w.MarkLength == w.Length;
    if (type != 9) return false;
    for (int k = 0; k < w.Length; ++k) {
        const int x = w.StartX + k * w.StepX, y = w.StartY + k * w.StepY;
        if (!InGrid(x, y) || s.Cell(1, y, x) != s.Cell(0, y, x)) return false;
    }
    return true;
}

namespace {
void CountHelpedCell(PuzzleState& s, int x, int y) {
    const int n = s.WordCount();
    for (int i = 1; i <= n; ++i) {
        PuzzleWord& w = s.Words[size_t(i)];
        if (w.StartX > 0 && w.StartY > 0 && WordHasCell(w, x, y) && w.Errors < INT16_MAX) ++w.Errors;
    }
}
}  // namespace

void SolveWord(PuzzleState& s, int32_t word) {
    if (word < 1 || word > s.WordCount()) return;
    PuzzleWord& w = s.Words[size_t(word)];
    if (w.StartX > 0 && w.StartY > 0) {
        for (int k = 0; k < w.Length; ++k) {
            const int x = w.StartX + k * w.StepX, y = w.StartY + k * w.StepY;
            if (!InGrid(x, y)) break;
            if (s.Cell(1, y, x) != s.Cell(0, y, x)) {
                s.Cell(1, y, x) = s.Cell(0, y, x);
                CountHelpedCell(s, x, y);
            }
        }
    }
    s.Words[size_t(word)].Complete = true;
}

bool SolveCell(PuzzleState& s, int x, int y) {
    if (!InGrid(x, y) || !IsLetter(s.Cell(0, y, x)) || s.Cell(1, y, x) == s.Cell(0, y, x)) return false;
    s.Cell(1, y, x) = s.Cell(0, y, x);
    CountHelpedCell(s, x, y);
    s.LastHelpX = int16_t(x);
    s.LastHelpY = int16_t(y);
    return true;
}

void FindCursorWords(PuzzleState& s) {
    s.CursorWordCount = 0;
    s.CursorWords.fill(0);
    const int n = s.WordCount();
    for (int i = FirstPlaced(s); i <= n && s.CursorWordCount < 4; ++i)
        if (WordHasCell(s.Words[size_t(i)], s.CursorX, s.CursorY)) s.CursorWords[size_t(++s.CursorWordCount)] = i;
}

void CheckCursorWords(PuzzleState& s) {
    for (int k = 1; k <= s.CursorWordCount; ++k) {
        const int32_t i = s.CursorWords[size_t(k)];
        if (i < 1 || i > s.WordCount()) continue;
        PuzzleWord& w = s.Words[size_t(i)];
        bool complete = true;
        for (int j = 0; j < w.Length && complete; ++j) {
            const int x = w.StartX + j * w.StepX, y = w.StartY + j * w.StepY;
            if (InGrid(x, y) && s.Cell(1, y, x) == kCellBlank && IsLetter(s.Cell(0, y, x))) complete = false;
        }
        w.Complete = complete;
    }
}

bool CrosswordUnfinished(const PuzzleState& s) {
    for (int y = s.FieldY0; y <= s.FieldY0 + s.FieldH1; ++y)
        for (int x = s.RowFirst[0][size_t(y)]; x <= s.RowLast[0][size_t(y)]; ++x)
            if (IsLetter(s.Cell(0, y, x)) && s.Cell(1, y, x) == kCellBlank) return true;
    return false;
}

void ComputeRating(const PuzzleState& s, OptTable& lessonOpts, int16_t type) {
    const int n = s.WordCount();
    if (type == 8) {
        int found = 0;
        for (int i = FirstPlaced(s); i <= n; ++i)
            if (s.Words[size_t(i)].MarkX > 0) ++found;
        const int placed = n - s.Unplaced;
        lessonOpts.SetSng(Opt_UnitRating, placed > 0 ? float(found) / float(placed) * 100.0f : 0.0f);
    } else if (type == 9) {
        int letters = 0, filled = 0;
        for (int y = s.FieldY0; y <= s.FieldY0 + s.FieldH1; ++y) {
            for (int x = s.RowFirst[0][size_t(y)]; x <= s.RowLast[0][size_t(y)]; ++x) {
                if (IsLetter(s.Cell(0, y, x))) ++letters;
                if (IsLetter(s.Cell(1, y, x))) ++filled;
            }
        }
        lessonOpts.SetSng(Opt_UnitRating,
                          letters > 0 ? std::clamp(float(filled) / float(letters) * 100.0f, 0.0f, 100.0f) : 0.0f);
    }
}

namespace {
UnitEntry* EntryOf(Lesson& lesson, const PuzzleWord& w) {
    if (w.UnitIndex < 1 || w.UnitIndex >= int32_t(lesson.UnitList.size())) return nullptr;
    return &lesson.UnitList[size_t(w.UnitIndex)];
}
}  // namespace

void SearchEndStats(PuzzleState& s, Lesson& lesson, const QStringList& found) {
    const int n = s.WordCount();
    lesson.Opts().SetLong(Opt_UnitDrawn, n - s.Unplaced);
    lesson.Opts().SetLong(Opt_UnitLearned, 0);
    lesson.Opts().SetLong(Opt_UnitPoints, 0);
    if (found.isEmpty()) return;
    lesson.UnitSys[0].BoxCount = 3;
    int32_t points = 0, learned = 0;
    for (const QString& item : found) {
        const int32_t i = FindListedWord(s, item);
        if (i == 0) continue;
        PuzzleWord w = s.Words[size_t(i)];
        QString marked;
        for (int k = 0; k < w.MarkLength; ++k) {
            const int x = w.MarkX + k * w.MarkStepX, y = w.MarkY + k * w.MarkStepY;
            if (InGrid(x, y)) marked += QChar(s.Cell(0, y, x));
        }
        int errors = w.Errors;
        if (marked != w.Letters) {
            if (w.Letters.contains(marked)) errors += w.Length - int(marked.size());
            else if (marked.contains(w.Letters)) errors += int(marked.size()) - w.Length;
            else {
                errors += std::abs(int(marked.size()) - w.Length);
                const int common = std::min<int>(int(marked.size()), w.Letters.size());
                for (int k = 0; k < common; ++k)
                    if (marked[k] != w.Letters[k]) ++errors;
            }
        }
        s.Words[size_t(i)].Errors = int16_t(std::min(errors, int(INT16_MAX)));
        if (w.Length <= 0) continue;
        const int e = std::clamp(errors, 0, int(w.Length));
        points += int32_t(CLng(double(w.Length - e) * 25.0 / double(w.Length)));
        if (UnitEntry* u = EntryOf(lesson, w)) {
            u->Box = 4;
            u->ErrSum = int32_t(std::min(errors, int(w.Length))) * 100;
            u->AskCount = w.Length;
            u->TimeSum = 0;
        }
        ++learned;
    }
    lesson.Opts().SetLong(Opt_UnitPoints, points);
    lesson.Opts().SetLong(Opt_UnitLearned, learned);
}

void CrossEndStats(PuzzleState& s, Lesson& lesson) {
    const int n = s.WordCount();
    lesson.Opts().SetLong(Opt_UnitDrawn, n - s.Unplaced);
    lesson.UnitSys[0].BoxCount = 3;
    int32_t points = 0, learned = 0;
    for (int i = FirstPlaced(s); i <= n; ++i) {
        PuzzleWord w = s.Words[size_t(i)];
        points -= w.Errors;
        int errors = w.Errors;
        bool finished = true;
        for (int k = 0; k < w.Length; ++k) {
            const int x = w.StartX + k * w.StepX, y = w.StartY + k * w.StepY;
            if (!InGrid(x, y)) break;
            const uint8_t entered = s.Cell(1, y, x), solution = s.Cell(0, y, x);
            if (entered == kCellBlank && solution != kCellBlank) {
                finished = false;
                break;
            }
            if (entered == solution) ++points;
            else ++errors;
        }
        UnitEntry* u = EntryOf(lesson, w);
        if (finished) {
            if (u) {
                u->Box = 4;
                // Bounded by the word's length, as the word search books it, so the
                // error sum cannot overflow however often help was asked.
                u->ErrSum = int32_t(std::min(errors, int(w.Length))) * 100;
                u->AskCount = w.Length;
                u->TimeSum = 0;
            }
            ++learned;
        } else if (u) {
            u->Box = 0;
        }
    }
    lesson.Opts().SetLong(Opt_UnitLearned, learned);
    lesson.Opts().SetLong(Opt_UnitPoints, std::max(points, 0) * 3);
}

int32_t FindListedWord(const PuzzleState& s, const QString& text) {
    const int n = s.WordCount();
    for (int i = FirstPlaced(s); i <= n; ++i)
        if (s.Words[size_t(i)].ListText == text) return i;
    return 0;
}

bool CurrentMarking(const PuzzleState& s, int& sx, int& sy, int& length) {
    if (s.MarkEndX == 0 && s.MarkEndY == 0) return false;
    const int dx = s.MarkEndX - s.CursorX, dy = s.MarkEndY - s.CursorY;
    sx = (dx > 0) - (dx < 0);
    sy = (dy > 0) - (dy < 0);
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return false;
    if (dx == 0 && dy == 0) return false;
    // The marking must run along a direction of the shape.
    const int16_t dir = DirectionOfStep(sx, sy);
    if (!s.DirUsed[size_t(dir)]) return false;
    length = std::max(std::abs(dx), std::abs(dy)) + 1;
    return true;
}

void BookMarking(PuzzleState& s, int32_t word) {
    int sx = 0, sy = 0, length = 0;
    if (word < 1 || word > s.WordCount() || !CurrentMarking(s, sx, sy, length)) return;
    PuzzleWord& w = s.Words[size_t(word)];
    w.MarkX = s.CursorX;
    w.MarkY = s.CursorY;
    w.MarkStepX = int16_t(sx);
    w.MarkStepY = int16_t(sy);
    w.MarkLength = int16_t(length);
    MarkWordLinks(s, w.MarkX, w.MarkY, sx, sy, length);
}

void TakeBackMarking(PuzzleState& s, int32_t word) {
    if (word < 1 || word > s.WordCount()) return;
    PuzzleWord& w = s.Words[size_t(word)];
    s.CursorX = w.MarkX;
    s.CursorY = w.MarkY;
    s.MarkEndX = int16_t(s.CursorX + (w.MarkLength - 1) * w.MarkStepX);
    s.MarkEndY = int16_t(s.CursorY + (w.MarkLength - 1) * w.MarkStepY);
    w.MarkX = 0;
    w.MarkY = 0;
    for (int y = s.FieldY0; y <= s.FieldY0 + s.FieldH1; ++y)
        for (int x = s.RowFirst[0][size_t(y)]; x <= s.RowLast[0][size_t(y)]; ++x) s.Cell(3, y, x) = 0;
    const int n = s.WordCount();
    for (int i = FirstPlaced(s); i <= n; ++i) {
        const PuzzleWord& o = s.Words[size_t(i)];
        if (o.MarkX != 0 && o.MarkY != 0) MarkWordLinks(s, o.MarkX, o.MarkY, o.MarkStepX, o.MarkStepY, o.MarkLength);
    }
}

void MakeListTextsUnique(PuzzleState& s) {
    const int n = s.WordCount();
    for (int i = FirstPlaced(s); i <= n; ++i) {
        QString& text = s.Words[size_t(i)].ListText;
        bool again = true;
        while (again) {
            again = false;
            for (int j = FirstPlaced(s); j < i; ++j) {
                if (s.Words[size_t(j)].ListText == text) {
                    text += QLatin1Char(' ');
                    again = true;
                    break;
                }
            }
        }
    }
}

bool PuzzleWrittenIn(const std::array<int32_t, 3>& askedFrom, int lang) {
    if (lang < 1 || lang > 2) return false;
    if (askedFrom[1] == 0 && askedFrom[2] == 0) return true;
    // Words asked from language 1 are written in language 2, and the other way.
    return askedFrom[size_t(3 - lang)] != 0;
}
