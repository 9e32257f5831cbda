// Entries composed by the composer and laid out: choice alternatives, gaps and
// right-to-left elements as the training windows show them.
#include "core/settings/Session.h"
#include "render/ComposeFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/ProgramData.h"
#include "core/window/frmTest.h"
#include "render/draw/DrawTarget.h"
#include "render/composer/SpellCheck.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "support/TempProgramFolder.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

using namespace composetest;

namespace {

class ComposedLayoutTest : public ComposeTest {
protected:
    void SetUp() override {
        ComposeTest::SetUp();
        // The ten text-kind styles of a style set (words ... media links).
        styles_->Grow(styles_->Add1 + 9);
        for (int k = styles_->Add1; k <= styles_->Add1 + 9; ++k) styles_[size_t(k)] = MakeStyle("W");
        styles_->Count = styles_->Add1 + 9;
        shipped_.emplace(ShippedDataDir());
        frmTest::Default().LoadPictures();
    }
    void TearDown() override { shipped_.reset(); }
    std::optional<ProgramDataScope> shipped_;  // the shipped data as the program's

    const SlotLayout& Lay(int16_t slot, int32_t width, bool withGaps = false) {
        float spacing = 1;
        LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, slot, width,
                      10000, 0, 0, 0, 0, 0, false, spacing, withGaps);
        return work.SlotLayouts[size_t(slot)];
    }
};

const QString kWords = "0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-999";

TEST_F(ComposedLayoutTest, EachChoiceAlternativeGetsItsOwnBox) {
    const QString tpl =
        "0<a><b><c><p>01<a><=><b>   <=><c><e><wrd>1-999<+><a><b><c><+><a><b><c><+><a><b><c>"
        "<+><a><b><c><+>1023<a><b><+>000010";
    Compose(Entry(QString::fromUtf8("<lin><sep>1.\u00a0</sep><gap>Haus</gap></lin>"
                                    "<lin><sep>2.\u00a0</sep><gap>Hof und Garten</gap></lin>")),
            tpl, 0, 0, 0, 4);
    ASSERT_GT(work.RunCount[4], 0);
    const SlotLayout& l = Lay(4, 1000);
    ASSERT_EQ(l.GapBoxes.Count(), 2);
    EXPECT_EQ(l.GapBoxes[1].GapNo, 1);
    EXPECT_EQ(l.GapBoxes[2].GapNo, 2);
    EXPECT_EQ(l.Fragments[l.GapBoxes[1].FirstFragment].Text, "Haus");
    EXPECT_EQ(l.Fragments[l.GapBoxes[2].FirstFragment].Text, "Hof und Garten");
    EXPECT_LT(l.GapBoxes[1].Right, l.GapBoxes[2].Left);
}

TEST_F(ComposedLayoutTest, AnAskedGapGetsRoomAndABox) {
    Compose(Entry("<lin>das <gap1>Haus</gap> am See</lin>"), Tpl(kWords), 1);
    ASSERT_EQ(work.Gaps.Count, 1);
    GapRec& gap = work.Gaps.Recs[size_t(work.Gaps.Base + 1)];
    gap.state = 1;  // a typed task
    const SlotLayout& l = Lay(1, 1000, true);
    ASSERT_EQ(l.GapBoxes.Count(), 1);
    EXPECT_EQ(gap.FirstGapBox, 1);
    EXPECT_EQ(gap.LastGapBox, 1);
    EXPECT_GT(gap.layoutExtent, 0);
    const GapBoxRec& box = l.GapBoxes[1];
    EXPECT_EQ(box.Right - box.Left, gap.layoutExtent);
    // The text after the gap begins where its box ends.
    const FragmentRec& after = l.Fragments[box.FirstFragment + 1];
    EXPECT_EQ(after.X, box.Right);
}

TEST_F(ComposedLayoutTest, RightToLeftElementsKeepTheirOrderAndAreReversedInPlace) {
    Compose(Entry("<lin><sty H-0>abc</lin><lin><sty H-0>de</lin>"),
            Tpl("0<a><b><c><p>01<a><=><b> <=><c><e><wrd>1-999"));
    const SlotLayout& l = Lay(1, 1000);
    QStringList texts;
    for (const FragmentRec& f : l.Fragments) texts << f.Text;
    EXPECT_EQ(texts, QStringList({"cba", " ", "ed"}));
}

}  // namespace

// What a window's entry work shows of slot 1: the runs' texts, the media sets and
// the laid-out fragments with their places.
QStringList SlotPicture(const EntryWork& w) {
    QStringList out;
    for (int32_t r = 1; r <= w.RunCount[1]; ++r) out << "run " + w.Runs[1][size_t(r)].text;
    for (int32_t set = 1; set <= w.SlotMediaCount[1]; ++set)
        for (const auto& kind : w.SlotMedia[1])
            if (size_t(set) < kind.size() && !kind[size_t(set)].isEmpty()) out << "media " + kind[size_t(set)];
    for (const FragmentRec& f : w.SlotLayouts[1].Fragments)
        out << QStringLiteral("fragment %1 at %2,%3").arg(f.Text).arg(f.X).arg(f.Y);
    return out;
}

// Each window that shows entries owns its entry work. While the editor's entry is
// being edited (composed and laid out for its preview, a line changed since), the
// query window parses, composes, lays out and draws another entry in the same
// slot: the editor's runs, media sets, layout and parsed entry stay as they were.
TEST_F(ComposedLayoutTest, AWindowDrawingItsEntryLeavesAnotherWindowsWorkAlone) {
    const QString media = "0<a><b><c><p>01<a>[<c>]<e><aud>";
    const QString tpl = Tpl(kWords, "", "", "", media, "1023<a><b>", "102010");
    EntryWork& editor = work;
    Compose(Entry("<lin>Haus<med><aud>h.wav</aud></med> am See</lin>"), tpl);
    Lay(1, 1000);
    editor.Parsed[1].Lines[1].Text = QStringLiteral("Haus am Meer");
    const QStringList before = SlotPicture(editor);
    ASSERT_TRUE(before.contains("media h.wav"));
    ASSERT_FALSE(editor.SlotLayouts[1].Fragments.Empty());

    EntryWork query;
    query.Parsed.GapCounter = 0;
    ParseVocText(query.Parsed, 1, Entry("<lin>der <gap>Hund</gap><med><aud>d.wav</aud></med></lin>"), false, QString());
    ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, query,
                   query.Parsed, query.Gaps, 1, tpl, 1, 1, 0, 0);
    float spacing = 1;
    LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, query, query.Gaps, 1, 300, 200, 0, 0,
                  0, 0, 0, false, spacing, true);
    QImage image(300, 200, QImage::Format_RGB32);
    DrawTarget target(image, 0xFFFFFF);
    DrawVocArgs a;
    a.side = 1;
    a.slot = 1;
    a.target = &target;
    a.limit = 200;
    float fade = 0;
    DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, query, query.Gaps, a, fade);

    EXPECT_TRUE(SlotPicture(query).contains("media d.wav"));
    EXPECT_EQ(query.Gaps.Count, 1);
    EXPECT_EQ(SlotPicture(editor), before);
    EXPECT_EQ(editor.Parsed[1].Lines[1].Text, "Haus am Meer");
    EXPECT_EQ(editor.Gaps.Count, 0);
}

// The choice texts and accepted answers a query's gaps index, as the query's work
// holds them: per gap of slot 1 its alternatives, then its accepted answers.
QStringList ChoicePicture(const EntryWork& w) {
    QStringList out;
    for (int32_t g = w.Gaps.Base + 1; g <= w.Gaps.Base + w.Gaps.Count; ++g) {
        const GapRec& rec = w.Gaps.Recs[size_t(g)];
        for (int32_t i = rec.firstPiece; i >= 1 && i <= rec.lastPiece; ++i)
            out << "choice " + w.Choices.TextPieces[size_t(i)].text;
        for (int32_t i = rec.firstAnswer; i >= 1 && i <= rec.lastAnswer; ++i)
            out << "answer " + w.Choices.AnswerItems[size_t(i)].compareText;
    }
    return out;
}

// While a query shows an entry with a multiple-choice gap, the editor's preview
// composes another entry with gaps: the query's alternatives and accepted answers
// stay, and a typed answer is graded against the query's own answers.
TEST_F(ComposedLayoutTest, APreviewComposedDuringAQueryLeavesTheQuerysChoicesAlone) {
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 100);
    CurrentLesson().Opts().SetInt(Opt_GapPercMC, 100);
    const QString tpl = Tpl("0<p>01<a><=><b><=><c><e><wrd>Mx32");
    EntryWork query;
    query.Parsed.GapCounter = 0;
    ParseVocText(query.Parsed, 1,
                 Entry("<lin>Der <gap>Hund<add><wro>Katze</wro><wro>Maus</wro><rig>Köter</rig></add></gap></lin>"),
                 false, QString());
    ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, query,
                   query.Parsed, query.Gaps, 1, tpl, 1, 1, 0, 1);
    ASSERT_EQ(query.Gaps.Count, 1);
    ASSERT_EQ(query.Gaps.Recs[1].state, 2);
    const QStringList before = ChoicePicture(query);
    ASSERT_EQ(before.size(), 5) << before.join(" | ").toStdString();

    EntryWork& editor = work;
    Compose(Entry("<lin>ein <gap>Baum<add><wro>Strauch</wro><wro>Ast</wro><rig>Busch</rig></add></gap></lin>"), tpl, 1,
            0, 1);
    ASSERT_EQ(editor.Gaps.Count, 1);
    ASSERT_GT(editor.Choices.TextPieceCount, 0);

    EXPECT_EQ(ChoicePicture(query), before);
    EXPECT_FLOAT_EQ(SpellCheck(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, query.Gaps,
                               query.Choices, QStringLiteral("Köter"), 1, 1)
                        .score,
                    100);
}
