// The puzzle without its window: the generator's layouts in every shape and mode,
// the lesson file's puzzle part, and the rules of checking, help and booking.
#include "PuzzleLayoutCheck.h"
#include "core/files/SeqFile.h"
#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "platform/RunTimeError.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzleFile.h"
#include "training/puzzle/PuzzleGenerator.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/PuzzleState.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// n words of random capital letters, 1 to 9 long (a few too short to place).
void MakeWords(PuzzleState& s, int n, uint64_t seed) {
    Randomize(seed);
    s.Words.assign(size_t(n) + 1, PuzzleWord());
    for (int i = 1; i <= n; ++i) {
        PuzzleWord& w = s.Words[size_t(i)];
        const int len = 1 + int(Rnd() * 9);
        for (int k = 0; k < len; ++k) w.Letters += QChar('A' + int(Rnd() * 8));
        w.LetterStyles = QString(len, QChar(kStyleNone));
        w.Length = int16_t(len);
        w.Score = len < 2 ? int16_t(-1) : int16_t(0);
        w.UnitIndex = i;
        w.EntryNr = 100 + i;
        w.ListText = QStringLiteral("Wort %1").arg(i);
    }
    CurrentLesson().Opts().SetLong(Opt_UnitCount, n);
}

}  // namespace

// Each shape, crossword and word search, "use all" and "fill the field": sound
// layouts; "use all" places every word of two letters or more.
TEST(PuzzleGenerator, LayoutsAreSoundInEveryShapeAndMode) {
    for (int16_t shape : {4, 6, 8}) {
        for (bool search : {false, true}) {
            for (bool useAll : {true, false}) {
                for (uint64_t seed : {1, 2}) {
                    auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
                    SetCellShape(*s, shape);
                    MakeWords(*s, 40, seed * 7 + uint64_t(shape));
                    PuzzleGenOptions o;
                    o.UseAll = useAll;
                    o.FieldW = 12;
                    o.FieldH = 10;
                    o.WordSearch = search;
                    o.Reverse = search;
                    PuzzleGenerator g(*s, o, ProgramStyles());
                    for (int a = 0; a < 3; ++a) g.RunAttempt();
                    g.PlayBest();
                    const std::string what = "shape " + std::to_string(shape) + (search ? " search" : " cross") +
                                             (useAll ? " all" : " fill") + " seed " + std::to_string(seed);
                    ExpectSoundLayout(*s, search, what);
                    const int placed = s->WordCount() - s->Unplaced;
                    if (useAll) EXPECT_EQ(placed, Placeable(*s)) << what;
                    else {
                        EXPECT_EQ(s->FieldW1 + 1, shape == 6 ? 12 : 12) << what;
                        EXPECT_EQ(s->FieldH1 + 1, 10) << what;
                        EXPECT_GT(placed, 3) << what;
                    }
                    // The first placed word is at the last position.
                    EXPECT_GT(s->Words[size_t(s->WordCount())].StartX, 0) << what;
                }
            }
        }
    }
}

// A right-to-left word reads from right to left across and diagonally, from top
// to bottom when it runs down.
TEST(PuzzleGenerator, RightToLeftWordsRunBackwardsAcross) {
    StyleTable styles;
    styles.Styles.assign(3, StyleRec());
    styles.Count = 2;
    styles.Styles[2].Backwards = true;
    auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
    SetCellShape(*s, 8);
    s->StyleSens = true;
    MakeWords(*s, 30, 5);
    const int16_t style = LetterStyleIndex(*s, 2, 177);
    for (int i = 1; i <= 30; ++i) s->Words[size_t(i)].LetterStyles = QString(s->Words[size_t(i)].Length, QChar(style));
    PuzzleGenOptions o;
    PuzzleGenerator g(*s, o, styles);
    g.RunAttempt();
    g.PlayBest();
    ExpectSoundLayout(*s, false, "backwards");
    int across = 0, down = 0;
    for (int i = s->Unplaced + 1; i <= 30; ++i) {
        const PuzzleWord& w = s->Words[size_t(i)];
        if (w.StepX != 0) {
            EXPECT_EQ(w.StepX, -1);
            ++across;
        } else {
            EXPECT_EQ(w.StepY, 1);
            ++down;
        }
        EXPECT_TRUE(CellIsBackwards(*s, styles, w.StartY, w.StartX));
    }
    EXPECT_GT(across, 0);
    EXPECT_GT(down, 0);
}

// Two words that share only their middle letter cross there on every cell shape:
// the letters next to a crossing meet the crossed word's letters on hexagonal and
// octagonal cells, and that is no pair of words lying side by side.
TEST(PuzzleGenerator, TwoWordsCrossInTheirMiddlesOnEveryShape) {
    for (int16_t shape : {4, 6, 8}) {
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            const std::string what = "shape " + std::to_string(shape) + " seed " + std::to_string(seed);
            auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
            SetCellShape(*s, shape);
            MakeWords(*s, 2, seed);
            const QString letters[2] = {QStringLiteral("ABCDE"), QStringLiteral("FGCHI")};
            for (int i = 1; i <= 2; ++i) {
                PuzzleWord& w = s->Words[size_t(i)];
                w.Letters = letters[i - 1];
                w.LetterStyles = QString(5, QChar(kStyleNone));
                w.Length = 5;
                w.Score = 0;
            }
            PuzzleGenOptions o;
            PuzzleGenerator g(*s, o, ProgramStyles());
            g.RunAttempt();
            g.PlayBest();
            ExpectSoundLayout(*s, false, what);
            ASSERT_EQ(s->Unplaced, 0) << what;
            const PuzzleWord& a = s->Words[1];
            const PuzzleWord& b = s->Words[2];
            EXPECT_EQ(a.StartX + 2 * a.StepX, b.StartX + 2 * b.StepX) << what;
            EXPECT_EQ(a.StartY + 2 * a.StepY, b.StartY + 2 * b.StepY) << what;
            EXPECT_EQ(g.Crossings(), 1) << what;
        }
    }
}

// The candidate arrays grow with ten free places, keep their records and never shrink.
TEST(PuzzleGenerator, CandidateRoomGrowsAndKeeps) {
    CandidateArrays c;
    EnsureCandidateRoom(c, 13);
    EXPECT_EQ(c.Capacity, 13);
    c.Candidates[5].score = 77;
    c.CandidateKeys[5] = 3;
    EnsureCandidateRoom(c, 8);
    EXPECT_EQ(c.Capacity, 13);
    EnsureCandidateRoom(c, 30);
    EXPECT_EQ(c.Capacity, 30);
    EXPECT_EQ(c.Candidates[5].score, 77);
    EXPECT_EQ(c.CandidateKeys[5], 3);
}

namespace {

class PuzzlePart : public ::testing::Test {
protected:
    TestLesson lesson;
    QTemporaryDir dir_;
    QByteArray Save(const PuzzleState& s) {
        const QString path = dir_.filePath(QStringLiteral("part.txt"));
        SeqWriter out;
        out.Open(path);
        WritePuzzlePart(out, s);
        out.Close();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static void Load(const QByteArray& bytes, PuzzleState& s) {
        SeqReader in;
        in.OpenBytes(bytes);
        ReadPuzzlePart(in, s, CurrentLesson().Opts(), int32_t(bytes.size() / 2));
    }
    // A crossword with styles whose texts hold the characters that need escapes.
    static std::unique_ptr<PuzzleState> Sample(bool escapes) {
        auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
        SetCellShape(*s, 6);
        s->StyleSens = true;
        MakeWords(*s, 20, 3);
        s->LetterStyleCount = 0;
        const int16_t st = LetterStyleIndex(*s, 2, 0);
        for (int i = 1; i <= 20; ++i) s->Words[size_t(i)].LetterStyles = QString(s->Words[size_t(i)].Length, QChar(st));
        if (escapes) {
            s->Words[1].ListText =
                QString::fromLatin1("a\"b") + QChar(0) + QChar(26) + QChar(255) + QChar(10) + QChar(13);
            s->Words[2].PartMask = QStringLiteral("12\r\n3");
        }
        PuzzleGenOptions o;
        PuzzleGenerator g(*s, o, ProgramStyles());
        g.RunAttempt();
        g.PlayBest();
        s->LitCount = 0;
        return s;
    }
    static QList<QByteArray> Lines(const QByteArray& b) { return b.split('\n'); }
};

}  // namespace

// Save, load, save gives the same bytes; escaped and raw characters come back.
TEST_F(PuzzlePart, RoundTripKeepsEveryByte) {
    auto s = Sample(true);
    const QByteArray first = Save(*s);
    auto t = std::make_unique<PuzzleState>(CurrentLesson().Opts());
    Load(first, *t);
    EXPECT_EQ(Save(*t), first);
    EXPECT_EQ(t->Words[1].ListText, s->Words[1].ListText);
    EXPECT_EQ(t->Words[2].PartMask, s->Words[2].PartMask);
    EXPECT_EQ(t->CellShape, 6);
    for (int y = s->FieldY0; y <= s->FieldY0 + s->FieldH1; ++y)
        for (int x = s->RowFirst[0][size_t(y)]; x <= s->RowLast[0][size_t(y)]; ++x)
            for (int l = 0; l <= 4; ++l) ASSERT_EQ(t->Cell(l, y, x), s->Cell(l, y, x));
    // Border cells carry style 255 in layer 4.
    bool border = false;
    for (int y = s->FieldY0; y <= s->FieldY0 + s->FieldH1 && !border; ++y)
        for (int x = s->RowFirst[0][size_t(y)]; x <= s->RowLast[0][size_t(y)]; ++x)
            border = border || t->Cell(4, y, x) == kStyleBorder;
    EXPECT_TRUE(border);
}

// A damaged part is refused with a run-time error, never read into the tables.
TEST_F(PuzzlePart, DamagedPartsAreRefused) {
    // No line break inside a text, so the records can be counted by lines.
    auto s = Sample(false);
    const QByteArray good = Save(*s);
    const int n = s->WordCount();
    struct Case {
        const char* what;
        bool fromEnd;
        int line;  // 0-based from the start, or 1-based from the end
        QByteArray value;
    } cases[] = {
        {"word count", false, 1, "99999"},
        {"first cell beyond the grid", false, 2 + 15, "600"},
        {"step", false, 2 + 17, "5"},
        {"lesson row", false, 2 + 10, "-3"},
        {"grid bound", false, 2 + 26 * n, "500"},
        {"field", false, 3 + 26 * n, "0,0,460,10"},
        {"cursor words", true, 18, "9"},
        {"cell shape", true, 25, "5"},
        {"panel word", true, 2, "123456"},
        {"letter styles", true, 28, "251"},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = Lines(good);
        const int at = c.fromEnd ? int(lines.size()) - 1 - c.line : c.line;
        ASSERT_GE(at, 0);
        lines[at] = c.value + "\r";
        auto t = std::make_unique<PuzzleState>(CurrentLesson().Opts());
        EXPECT_THROW(Load(lines.join('\n'), *t), RunTimeError) << c.what;
    }
    auto t = std::make_unique<PuzzleState>(CurrentLesson().Opts());
    EXPECT_THROW(Load(good.left(good.size() / 2), *t), RunTimeError) << "cut short";
}

namespace {
// A field of 12 x 8 with hand-placed words.
std::unique_ptr<PuzzleState> HandField(Lesson& lesson, int words) {
    auto s = std::make_unique<PuzzleState>(lesson.Opts());
    SetCellShape(*s, 8);
    ClearGrid(*s);
    s->FieldX0 = 1;
    s->FieldY0 = 1;
    s->FieldW1 = 11;
    s->FieldH1 = 7;
    MakeFieldShape(*s, 0);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 12; ++x) {
            s->Cell(0, y, x) = kCellBlock;
            s->Cell(1, y, x) = kCellBlock;
            s->Cell(3, y, x) = 0;
        }
    s->Words.assign(size_t(words) + 1, PuzzleWord());
    lesson.Opts().SetLong(Opt_UnitCount, words);
    s->Unplaced = 0;
    GrowUnitList(lesson, words);
    return s;
}
void Place(PuzzleState& s, int i, const QString& letters, int x, int y, int sx, int sy, uint8_t entered = 0) {
    PuzzleWord& w = s.Words[size_t(i)];
    w.Letters = letters;
    w.Length = int16_t(letters.size());
    w.StartX = int16_t(x);
    w.StartY = int16_t(y);
    w.StepX = int16_t(sx);
    w.StepY = int16_t(sy);
    w.Direction = DirectionOfStep(sx, sy);
    w.UnitIndex = i;
    w.ListText = letters;
    for (int k = 0; k < w.Length; ++k) {
        s.Cell(0, y + k * sy, x + k * sx) = uint8_t(letters[k].unicode());
        s.Cell(1, y + k * sy, x + k * sx) = entered ? entered : kCellBlank;
    }
}
}  // namespace

// A marking of 5 cells over a 4-letter word: 1 error and 19 points; nothing found
// books nothing.
TEST(PuzzleRules, WordSearchBookingAndItsEdges) {
    TestLesson lesson;
    auto s = HandField(*lesson, 2);
    Place(*s, 1, "ABCD", 3, 2, 1, 0);
    Place(*s, 2, "EFG", 2, 4, 0, 1);
    s->Cell(0, 2, 2) = 'X';
    s->CursorX = 2;
    s->CursorY = 2;
    s->MarkEndX = 6;
    s->MarkEndY = 2;
    BookMarking(*s, 1);
    EXPECT_FALSE(WordIsCorrect(*s, 1, 8));
    lesson->UnitSys[0].BoxCount = 7;
    SearchEndStats(*s, *lesson, {});
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 0);
    EXPECT_EQ(lesson->UnitSys[0].BoxCount, 7);
    SearchEndStats(*s, *lesson, {QStringLiteral("ABCD")});
    EXPECT_EQ(s->Words[1].Errors, 1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 19);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitDrawn), 2);
    EXPECT_EQ(lesson->UnitList[1].Box, 4);
    EXPECT_EQ(lesson->UnitList[1].ErrSum, 100);
    EXPECT_EQ(lesson->UnitList[1].AskCount, 4);
    EXPECT_EQ(lesson->UnitSys[0].BoxCount, 3);
    // Marked from the last letter to the first: the right cells, but not correct.
    s->CursorX = 5;
    s->CursorY = 4 + 0;
    auto t = HandField(*lesson, 1);
    Place(*t, 1, "ABCD", 3, 2, 1, 0);
    t->CursorX = 6;
    t->CursorY = 2;
    t->MarkEndX = 3;
    t->MarkEndY = 2;
    BookMarking(*t, 1);
    EXPECT_EQ(t->Words[1].MarkLength, 4);
    EXPECT_FALSE(WordIsCorrect(*t, 1, 8));
    t->CursorX = 3;
    t->MarkEndX = 6;
    BookMarking(*t, 1);
    EXPECT_TRUE(WordIsCorrect(*t, 1, 8));
}

// A crossword word typed with 2 wrong letters is finished with 2 errors; its right
// letters count; an unfinished word goes back to the stock.
TEST(PuzzleRules, CrosswordBooking) {
    TestLesson lesson;
    auto s = HandField(*lesson, 2);
    Place(*s, 1, "ABCDE", 2, 2, 1, 0);
    Place(*s, 2, "FGH", 9, 3, 0, 1);
    const char* typed = "ABXYE";
    for (int k = 0; k < 5; ++k) s->Cell(1, 2, 2 + k) = uint8_t(typed[k]);
    EXPECT_FALSE(WordIsCorrect(*s, 1, 9));
    CrossEndStats(*s, *lesson);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 9);
    EXPECT_EQ(lesson->UnitList[1].Box, 4);
    EXPECT_EQ(lesson->UnitList[1].ErrSum, 200);
    EXPECT_EQ(lesson->UnitList[1].AskCount, 5);
    EXPECT_EQ(lesson->UnitList[2].Box, 0);
    // Many helps never make the error sum overflow: it is bounded by the length.
    s->Words[1].Errors = 30000;
    CrossEndStats(*s, *lesson);
    EXPECT_EQ(lesson->UnitList[1].ErrSum, 500);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 0);
}

// The word help over 3 cells crossed once adds 3 to the word and 1 to the crossing
// word; right cells count nothing; the letter help counts every word through it.
TEST(PuzzleRules, HelpCountsErrorsOnEveryWordThroughACell) {
    TestLesson lesson;
    auto s = HandField(*lesson, 2);
    Place(*s, 1, "CAT", 3, 3, 1, 0);
    Place(*s, 2, "BAD", 4, 2, 0, 1);
    SolveWord(*s, 1);
    EXPECT_EQ(s->Words[1].Errors, 3);
    EXPECT_EQ(s->Words[2].Errors, 1);
    EXPECT_TRUE(s->Words[1].Complete);
    SolveWord(*s, 1);
    EXPECT_EQ(s->Words[1].Errors, 3);
    EXPECT_TRUE(SolveCell(*s, 4, 2));
    EXPECT_EQ(s->Words[2].Errors, 2);
    EXPECT_FALSE(SolveCell(*s, 4, 2));
    EXPECT_EQ(s->LastHelpX, 4);
    s->CursorX = 4;
    s->CursorY = 3;
    FindCursorWords(*s);
    EXPECT_EQ(s->CursorWordCount, 2);
    CheckCursorWords(*s);
    EXPECT_FALSE(s->Words[2].Complete);
}

// Taking a found word back keeps a crossing cell marked for the word that stays.
TEST(PuzzleRules, TakeBackKeepsTheOtherMarking) {
    TestLesson lesson;
    auto s = HandField(*lesson, 2);
    Place(*s, 1, "CAT", 3, 3, 1, 0);
    Place(*s, 2, "BAD", 4, 2, 0, 1);
    for (int i : {1, 2}) {
        const PuzzleWord& w = s->Words[size_t(i)];
        s->CursorX = w.StartX;
        s->CursorY = w.StartY;
        s->MarkEndX = int16_t(w.StartX + 2 * w.StepX);
        s->MarkEndY = int16_t(w.StartY + 2 * w.StepY);
        BookMarking(*s, i);
    }
    EXPECT_EQ(s->Cell(3, 3, 4), 1 | 16 | 4 | 64);
    TakeBackMarking(*s, 1);
    EXPECT_EQ(s->Cell(3, 3, 4), 4 | 64);
    EXPECT_EQ(s->Cell(3, 3, 3), 0);
    EXPECT_EQ(s->CursorX, 3);
    EXPECT_EQ(s->MarkEndX, 5);
    EXPECT_EQ(s->Words[1].MarkX, 0);
    ComputeRating(*s, lesson->Opts(), 8);
    EXPECT_FLOAT_EQ(CurrentLesson().Opts().Sng(Opt_UnitRating), 50.0f);
}

// A later attempt empties only what the one before set: its grid, styles
// included, is the same as that of a fresh generator making the same draws.
TEST(PuzzleGenerator, LaterAttemptsStartFromAnEmptyGrid) {
    for (int16_t shape : {4, 6, 8}) {
        for (bool useAll : {true, false}) {
            auto a = std::make_unique<PuzzleState>(CurrentLesson().Opts()),
                 b = std::make_unique<PuzzleState>(CurrentLesson().Opts());
            for (PuzzleState* s : {a.get(), b.get()}) {
                SetCellShape(*s, shape);
                MakeWords(*s, 30, 11 + uint64_t(shape));
                s->StyleSens = true;
                // Styles 1 and 2 on alternate letters, so that layers 4 to 7 are written.
                for (int i = 1; i <= s->WordCount(); ++i)
                    for (int k = 0; k < s->Words[size_t(i)].Length; ++k)
                        s->Words[size_t(i)].LetterStyles[k] = QChar(1 + k % 2);
            }
            PuzzleGenOptions o;
            o.UseAll = useAll;
            o.FieldW = 14;
            o.FieldH = 12;
            PuzzleGenerator ga(*a, o, ProgramStyles()), gb(*b, o, ProgramStyles());
            Randomize(5);
            ga.RunAttempt();
            ga.RunAttempt();
            Randomize(9);
            ga.RunAttempt();
            Randomize(9);
            gb.RunAttempt();
            const std::string what = "shape " + std::to_string(shape) + (useAll ? " all" : " fill");
            EXPECT_TRUE(a->Grid == b->Grid) << what;
            EXPECT_EQ(a->RowSetFirst, b->RowSetFirst) << what;
        }
    }
}
