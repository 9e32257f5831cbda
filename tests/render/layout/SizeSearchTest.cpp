// The size search and the run fonts: which step a slot ends at, what a call
// leaves behind, and the fonts and sizes of runs and symbols.
#include "LayoutFixture.h"

#include <QPrinter>
#include <QTemporaryDir>

#include "core/settings/Session.h"
#include "platform/CurrentPrinter.h"
#include "render/styles/Styles.h"

using namespace layouttest;

namespace {

const SlotLayout& Search(EntryWork& work, int16_t slot, int32_t width, int32_t height, int16_t start, int16_t minStep,
                         int16_t maxStep) {
    float spacing = 1;
    LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, slot, width, height,
                  0, 0, start, minStep, maxStep, false, spacing, false);
    return work.SlotLayouts[size_t(slot)];
}

}  // namespace

TEST_F(LayoutTest, OneStepGivesOnePassSavedWhetherItFitsOrNot) {
    SetRuns(1, {{"Zeile"}});
    const int32_t h = LineHeight(1, 2);
    for (auto [height, overflow, fits] : {std::tuple{h + 1, false, true}, {h, false, false}, {h - 1, true, false}}) {
        work.LayoutOverflow = !fits;
        const SlotLayout& l = Search(work, 1, 500, height, 2, 2, 2);
        EXPECT_EQ(l.SizeStep, 2);
        EXPECT_EQ(work.LayoutStep, 2);
        EXPECT_EQ(l.Fragments.Count(), 1);
        EXPECT_EQ(l.Overflow, overflow) << height;
        // A text whose last band ends exactly at the height counts as not fitting.
        EXPECT_EQ(work.LayoutOverflow, !fits) << height;
    }
}

TEST_F(LayoutTest, TheSearchFindsTheLargestStepThatFits) {
    SetRuns(1, {{"Zeile"}});
    // Fits while the line is lower than the box.
    for (int16_t limit : {-2, 0, 3, 5}) {
        const int32_t height = LineHeight(1, int16_t(limit + 1));
        ASSERT_LT(LineHeight(1, limit), height);
        for (int16_t start : {-3, 0, 2, 6}) {
            const SlotLayout& l = Search(work, 1, 2000, height, start, -3, 6);
            EXPECT_EQ(l.SizeStep, limit) << "start " << start;
            EXPECT_FALSE(l.Overflow);
        }
    }
}

TEST_F(LayoutTest, ABreakInsideAWordCountsAsNotFitting) {
    const QString word = "Donaudampfschiff";
    SetRuns(1, {{word}});
    const int32_t width = W(word, 1, 1) + 1;
    ASSERT_GT(W(word, 1, 2), width);
    const SlotLayout& l = Search(work, 1, width, 10000, 5, -3, 6);
    EXPECT_EQ(l.SizeStep, 1);
    ASSERT_EQ(l.Fragments.Count(), 1);
    EXPECT_EQ(l.Fragments[1].Text, word);
}

TEST_F(LayoutTest, ATextThatFitsAtNoStepIsSavedAtTheSmallest) {
    SetRuns(1, {{"Zeile"}, {"noch eine", 1, 2}});
    work.LayoutOverflow = false;
    const SlotLayout& l = Search(work, 1, 2000, LineHeight(1, -3), 2, -3, 6);
    EXPECT_EQ(l.SizeStep, -3);
    EXPECT_TRUE(l.Overflow);
    EXPECT_TRUE(work.LayoutOverflow);
    EXPECT_EQ(l.Fragments.Count(), 2);
    // A box without height: the same.
    EXPECT_TRUE(Search(work, 1, 2000, 0, 2, -3, 6).Overflow);
    EXPECT_EQ(work.SlotLayouts[1].SizeStep, -3);
}

TEST_F(LayoutTest, ALaterLayoutOfTheSlotReplacesTheEarlierOne) {
    SetRuns(1, {{"aaa bbb ccc"}});
    const SlotLayout& first = Lay(1, W("aaa ") + 1);
    EXPECT_EQ(first.Fragments.Count(), 3);
    work.SlotLayouts[1].ScrollPos = 40;
    work.SlotLayouts[1].ScrollSet = true;
    const SlotLayout& second = Lay(1, 1000, 555);
    EXPECT_EQ(second.Fragments.Count(), 1);
    EXPECT_EQ(second.Bands.Count(), 1);
    EXPECT_EQ(second.ScrollPos, 0);
    EXPECT_FALSE(second.ScrollSet);
    EXPECT_EQ(second.BoxHeight, 555);
}

// An entry too long for its box at every step still shows: a symbol or a word
// wider than an empty line makes the search go on to smaller steps, and at the
// smallest the symbol is clipped and the word cut.
TEST_F(LayoutTest, WhatAnEmptyLineCannotHoldIsShownAtTheSmallestStep) {
    SetRuns(1, {Symbol(3, 1), {" Bild"}});
    const SlotLayout& symbol = Search(work, 1, 4, 10000, 3, -2, 6);
    ASSERT_FALSE(symbol.Fragments.Empty());
    EXPECT_EQ(symbol.SizeStep, -2);
    EXPECT_EQ(symbol.Fragments[1].Kind, 3);
    EXPECT_EQ(symbol.Fragments[1].X, 0);
    EXPECT_GT(symbol.Fragments[1].Right, 4);

    SetRuns(1, {{"Wort"}});
    const SlotLayout& word = Search(work, 1, 0, 10000, 3, -2, 6);
    ASSERT_FALSE(word.Fragments.Empty());
    EXPECT_EQ(word.SizeStep, -2);
    QString joined;
    for (const FragmentRec& f : word.Fragments) joined += f.Text;
    EXPECT_EQ(joined, "Wort");

    // A first line taller than the box at every step.
    SetRuns(1, {{"Wort"}});
    const SlotLayout& tall = Search(work, 1, 500, 2, 3, -2, 6);
    EXPECT_EQ(tall.Fragments.Count(), 1);
    EXPECT_TRUE(tall.Overflow);
}

TEST_F(LayoutTest, TextKindsImposeSingleAttributesOnTheRunFont) {
    R kind{"zwei ", 1};
    kind.textKind1 = 0;  // imposes its font
    R keep{"drei", 0};   // style 0 keeps what is in force
    SetRuns(1, {{"eins "}, kind, keep, {"vier", 5}, {"fünf", 1}});
    const SlotLayout& l = Lay(1, 2000);
    ASSERT_EQ(l.Fragments.Count(), 5);
    EXPECT_EQ(l.Fragments[1].Font.Name, "Arial");
    EXPECT_EQ(l.Fragments[2].Font.Name, "Times New Roman");
    EXPECT_EQ(l.Fragments[3].Font.Name, "Times New Roman");
    EXPECT_EQ(l.Fragments[3].Style, 0);
    // A superscript style of 12 points is drawn at 8.
    EXPECT_EQ(l.Fragments[4].Font.Size, 8.0f);
    EXPECT_TRUE(l.Fragments[4].Font.Superscript);
    EXPECT_EQ(l.Fragments[5].Font.Size, 12.0f);
}

TEST_F(LayoutTest, ATextKindWithTheSizeFlagMovesTheSizeAlongTheList) {
    StyleRec& k = ProgramStyles().Styles[size_t(ProgramStyles().Add1) + 1];
    k.Size = 2;
    k.FixStyle[kFixSize] = true;
    k.FixStyle[kFixSuperScript] = true;
    k.SuperScript = true;
    R r{"x"};
    r.textKind1 = 1;
    SetRuns(1, {r});
    struct Case {
        int16_t step;
        float size;
    };
    for (const Case& c : {Case{0, 16}, Case{-20, 6}, Case{20, 80}}) {
        const SlotLayout& l = Lay(1, 1000, 10000, 0, 0, 1, false, c.step);
        ASSERT_EQ(l.Fragments.Count(), 1);
        // Superscript imposed by a text kind does not reduce the size.
        EXPECT_EQ(l.Fragments[1].Font.Size, c.size) << c.step;
    }
}

TEST_F(LayoutTest, SymbolsTakeTheirSizeFromTheTextHeightAndTheShippedPictures) {
    const QImage sound(ShippedDataDir() + "Data/Pic/Icon1.png");
    const QImage text(ShippedDataDir() + "Data/Pic/Icon4.png");
    const QImage end(ShippedDataDir() + "Data/Pic/Icon7.png");
    ASSERT_FALSE(sound.isNull());
    struct Case {
        R run;
        double proportion;
    };
    const Case cases[] = {
        {Symbol(3, 0), 1.4 * sound.width() / sound.height()},
        {Symbol(3, 3), double(text.width()) / text.height()},
        {Symbol(5), double(end.width()) / end.height()},
        {Symbol(3, 5), 1.0},  // a media kind without a picture
    };
    const int32_t h = LineHeight();
    for (const Case& c : cases) {
        SetRuns(1, {c.run});
        const SlotLayout& l = Lay(1, 1000);
        ASSERT_EQ(l.Fragments.Count(), 1);
        const int32_t height = CLng(0.6 * h);
        EXPECT_EQ(l.Fragments[1].Bottom - l.Fragments[1].Y, height);
        EXPECT_EQ(l.Fragments[1].Right - l.Fragments[1].X, CLng(c.proportion * height)) << c.run.mediaKind;
    }
    // A media link shown as text is text.
    R named = Symbol(3, 0);
    named.showMode = 2;
    named.text = "ton.wav";
    SetRuns(1, {named});
    EXPECT_EQ(Lay(1, 1000).Fragments[1].Right, W("ton.wav"));
}

// On the printer lengths are twips: cell insets of 60 and large symbols capped.
TEST_F(LayoutTest, ThePrinterMeasuresInTwips) {
    QTemporaryDir dir;
    QPrinter& printer = CurrentPrinter();
    const auto format = printer.outputFormat();
    const QString file = printer.outputFileName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("probe.pdf"));
    SetRuns(1, {{"Wort", 1, 1, 2, 1, 1}, {"x", 1, 1, 2, 2, 1}});
    const SlotLayout& l = Lay(1, 9000, 100000, 0, 0, 1, false, 0, true);
    ASSERT_EQ(l.Fragments.Count(), 2);
    EXPECT_EQ(l.Fragments[1].X, 60);
    EXPECT_EQ(l.Fragments[1].Right, 60 + W("Wort", 1, 0, true));
    EXPECT_EQ(l.Fragments[1].Bottom, LineHeight(1, 0, true));
    EXPECT_GT(LineHeight(1, 0, true), 10 * LineHeight());

    // Text 1000 twips high: a media link 2/3 of 600, a symbol run 3/4 of it, at least 320.
    styles_[1].Size = 44;
    const int32_t h = LineHeight(1, 0, true);
    ASSERT_GT(0.6 * h, 320);
    for (auto [kind, share] : {std::pair{int16_t(3), 2.0 / 3.0}, {int16_t(4), 3.0 / 4.0}}) {
        SetRuns(1, {Symbol(kind, 1)});
        const SlotLayout& s = Lay(1, 90000, 100000, 0, 0, 1, false, 0, true);
        ASSERT_EQ(s.Fragments.Count(), 1);
        EXPECT_EQ(s.Fragments[1].Bottom - s.Fragments[1].Y, std::max(320, CLng(0.6 * h * share)));
    }
    printer.setOutputFileName(file);
    printer.setOutputFormat(format);
}
