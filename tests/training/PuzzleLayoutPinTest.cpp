// The generator's layouts pinned for fixed draws: the same seed must give the same
// grid, byte for byte, and the same words in the same places. A change that only
// makes the generator faster must keep every one of these; a change of placement
// (another candidate tried, one random draw more or less) shows here.
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzleGenerator.h"
#include "training/puzzle/PuzzleState.h"
#include "training/services/Lesson.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kWords = 40;
constexpr int kAttempts = 3;
constexpr int kLetters = 8;      // a small alphabet, so that words cross often
constexpr int kLongestWord = 9;  // lengths 1 to 9: a few words too short to place
constexpr uint64_t kFnvStart = 14695981039346656037ULL;
constexpr uint64_t kFnvPrime = 1099511628211ULL;

void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * kFnvPrime;
}
template <typename T>
void MixValue(uint64_t& h, T v) {
    Mix(h, &v, sizeof v);
}

// Every layer of the grid, the field and its rows, and every word's place.
uint64_t Fingerprint(const PuzzleState& s) {
    uint64_t h = kFnvStart;
    Mix(h, s.Grid.data(), s.Grid.size());
    for (int v = 0; v < 4; ++v) {
        Mix(h, s.RowFirst[size_t(v)].data(), s.RowFirst[size_t(v)].size() * sizeof(int16_t));
        Mix(h, s.RowLast[size_t(v)].data(), s.RowLast[size_t(v)].size() * sizeof(int16_t));
    }
    for (int16_t v : {s.FieldX0, s.FieldY0, s.FieldW1, s.FieldH1}) MixValue(h, v);
    MixValue(h, s.Unplaced);
    for (int i = 1; i <= s.WordCount(); ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        MixValue(h, w.EntryNr);
        for (int16_t v : {w.StartX, w.StartY, w.StepX, w.StepY, w.View, w.ViewRow, w.ViewCol, w.Direction, w.Score})
            MixValue(h, v);
        MixValue(h, w.Reversed);
    }
    return h;
}

struct LayoutCase {
    const char* name;
    int16_t shape;
    bool wordSearch, useAll, twins, reverse, backwards;
    uint64_t expected;
};

// The fingerprints as the generator made them when they were pinned.
const LayoutCase kCases[] = {
    {"square cross all", 4, false, true, false, false, false, 0xe13458c7305ba1e9ULL},
    {"square cross fill", 4, false, false, false, false, false, 0xd59e8c37b594d39ULL},
    {"square search all", 4, true, true, false, true, false, 0x2e08bf60789860bcULL},
    {"square search fill", 4, true, false, false, true, false, 0x491a0c07e9d2df42ULL},
    {"hexagonal cross all", 6, false, true, false, false, false, 0x5d30ab446bf4b979ULL},
    {"hexagonal cross fill", 6, false, false, false, false, false, 0x9d0819a666094a10ULL},
    {"hexagonal search all", 6, true, true, false, true, false, 0x7b5e03f5b76b292ULL},
    {"hexagonal search fill", 6, true, false, false, true, false, 0xb040359b7e19938ULL},
    {"octagonal cross all", 8, false, true, false, false, false, 0x4a7d20a05d95b677ULL},
    {"octagonal cross fill", 8, false, false, false, false, false, 0x45fc9483fb99dbf8ULL},
    {"octagonal search all", 8, true, true, false, true, false, 0xdad39125191c96e2ULL},
    {"octagonal search fill", 8, true, false, false, true, false, 0x95f8319d0898f401ULL},
    {"square cross side by side", 4, false, true, true, false, false, 0xf794cdae8e0ff89cULL},
    {"octagonal cross side by side", 8, false, false, true, false, false, 0x3c63fea08bea0480ULL},
    {"octagonal cross right to left", 8, false, true, false, false, true, 0xf50edd038cfdc8e3ULL},
    {"hexagonal search right to left", 6, true, true, false, false, true, 0x94e4ed6748756510ULL},
};

}  // namespace

TEST(PuzzleGenerator, LayoutsForFixedDrawsStayTheSame) {
    // Style 2 reads right to left, for the cases that need backwards words.
    StyleTable styles;
    styles.Styles.assign(3, StyleRec());
    styles.Count = 2;
    styles.Styles[2].Backwards = true;
    const int32_t countBefore = CurrentLesson().Opts().Long(Opt_UnitCount);
    for (const LayoutCase& c : kCases) {
        auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
        SetCellShape(*s, c.shape);
        s->StyleSens = c.backwards;
        const int16_t style = c.backwards ? LetterStyleIndex(*s, 2, 177) : int16_t(kStyleNone);
        Randomize(uint64_t(c.shape) * 100 + std::strlen(c.name));
        s->Words.assign(kWords + 1, PuzzleWord());
        for (int i = 1; i <= kWords; ++i) {
            PuzzleWord& w = s->Words[size_t(i)];
            const int len = 1 + int(Rnd() * kLongestWord);
            for (int k = 0; k < len; ++k) w.Letters += QChar('A' + int(Rnd() * kLetters));
            w.LetterStyles = QString(len, QChar(style));
            w.Length = int16_t(len);
            w.EntryNr = 100 + i;
        }
        CurrentLesson().Opts().SetLong(Opt_UnitCount, kWords);
        PuzzleGenOptions o;
        o.UseAll = c.useAll;
        o.FieldW = 14;
        o.FieldH = 11;
        o.WordSearch = c.wordSearch;
        o.AllowTwins = c.twins;
        o.Reverse = c.reverse;
        PuzzleGenerator g(*s, o, styles);
        uint64_t h = kFnvStart;
        for (int a = 0; a < kAttempts; ++a) MixValue(h, g.RunAttempt());
        g.PlayBest();
        MixValue(h, Fingerprint(*s));
        // The same number of draws: the next one is the same.
        MixValue(h, Rnd());
        EXPECT_EQ(h, c.expected) << c.name << ": 0x" << std::hex << h;
    }
    CurrentLesson().Opts().SetLong(Opt_UnitCount, countBefore);
}
