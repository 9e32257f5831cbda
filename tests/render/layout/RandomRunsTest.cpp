// Run tables of every shape (also ones the composer would not make) laid out in
// boxes of every size: the layout always ends, and what it yields is consistent.
#include "LayoutFixture.h"
#include "core/settings/Session.h"
#include "render/styles/Styles.h"

#include <random>

using namespace layouttest;

TEST_F(LayoutTest, AnyRunTableEndsInAConsistentLayout) {
    std::mt19937 rng(20261212);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const QString pieces[] = {"a", "Wort ", " ",    "", "lang und breit ", "\r\n", "x\r\ny", "Donaudampfschiff",
                              "_", "  ",    "b,rDf"};
    for (int round = 0; round < 400; ++round) {
        const int n = pick(1, 14);
        work.Runs[1].assign(size_t(n) + 1, RunRec{});
        int16_t para = 1, col = 0, table = 0, tableCount = 0;
        for (int i = 1; i <= n; ++i) {
            RunRec& r = work.Runs[1][size_t(i)];
            r.kind = int16_t(pick(1, 6) == 6 ? pick(3, 5) : pick(1, 2));
            r.showMode = int16_t(pick(-1, 3));
            r.mediaKind = int16_t(pick(-1, 5));
            r.text = pieces[pick(0, 10)] + (pick(0, 1) ? pieces[pick(0, 10)] : QString());
            r.marks = pick(0, 3) == 0 ? QString(r.text.size(), 'x') : QString();
            r.style = int16_t(pick(0, 8));
            r.textKind1 = int16_t(pick(-1, 1));
            r.gapIndex = pick(0, 4) == 0 ? pick(1, 3) : 0;
            r.lineNo = int16_t(pick(0, 3));
            if (pick(0, 4) == 0) {
                ++para;
                col = 0;
                table = 0;
            }
            if (pick(0, 3) == 0) {
                if (table == 0) table = ++tableCount;
                ++col;
            }
            r.paraNo = para;
            r.tabCol = col;
            r.tabGroup = table;
        }
        work.RunCount[1] = int16_t(n);
        for (int g = 1; g <= 3; ++g) {
            work.Gaps.Recs[size_t(g)].state = int16_t(pick(-2, 3));
            work.Gaps.Recs[size_t(g)].solutionLen = pick(0, 40);
        }
        work.AnswerLineMode = pick(0, 1);
        const int32_t width = pick(0, 3) == 0 ? pick(-5, 20) : pick(50, 600);
        const int32_t height = pick(-10, 400);
        float spacing = float(pick(-1, 30)) / 10;
        const int16_t minStep = int16_t(pick(-4, 0)), maxStep = int16_t(pick(0, 4));
        const int16_t slot = int16_t(pick(0, 4) == 0 ? 4 : 1);
        const int16_t start = int16_t(pick(-4, 4));
        if (slot == 4) {
            work.Runs[4] = work.Runs[1];
            work.RunCount[4] = work.RunCount[1];
        }
        LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, slot, width,
                      height, int16_t(pick(0, 2)), int16_t(pick(0, 2)), start, minStep, maxStep, pick(0, 9) == 0,
                      spacing, pick(0, 1));
        {
            const SlotLayout& l = work.SlotLayouts[size_t(slot)];
            for (const FragmentRec& f : l.Fragments) {
                ASSERT_GE(f.Band, 1);
                ASSERT_LE(f.Band, l.Bands.Count());
                ASSERT_GE(f.Line, 1);
                ASSERT_LE(f.Line, l.Lines.Count());
                ASSERT_LE(f.X, f.Right + 1) << round;
            }
            for (const GapBoxRec& b : l.GapBoxes) {
                ASSERT_GE(b.FirstFragment, 1);
                ASSERT_LE(b.FirstFragment, l.Fragments.Count());
            }
            if (!l.Fragments.Empty()) {
                ASSERT_GE(l.SizeStep, std::min(minStep, start)) << round;
                ASSERT_LE(l.SizeStep, std::max(maxStep, start)) << round;
            }
        }
    }
}
