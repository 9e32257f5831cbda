// Choice and drag gaps in the query window offscreen: the multiple-choice field
// with its key letters, choosing by key, by click and by dragging, taking an
// alternative back, and the logic behind them.
#include "QueryWindowSetup.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/text/Units.h"
#include "core/window/ColorScheme.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/mdiFrame.h"
#include "platform/PictureBox.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/layout/LayoutModel.h"
#include "training/query/ChoiceKeys.h"
#include "training/query/QueryOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocSchema.h"
#include "support/TestLesson.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// ---- Logic without the window

TEST(ChoiceKeys, LettersDigitsFirstThenSmallThenCapitals) {
    const struct {
        QChar key;
        int32_t pos;
    } cases[] = {{'1', 1},  {'9', 9},  {'0', 10}, {'a', 11}, {'z', 36},
                 {'A', 37}, {'Z', 62}, {'.', 0},  {' ', 0},  {QChar(0xE4), 0}};
    for (const auto& c : cases) EXPECT_EQ(ChoiceKeyPos(c.key), c.pos) << QString(c.key).toStdString();
    EXPECT_EQ(ChoiceLineText(3, "Haus"), QString::fromUtf8("<sep>3.\u00a0</sep><gap>Haus</gap>"));
    EXPECT_EQ(ChoiceLineText(11, "x"), QString::fromUtf8("<sep>a.\u00a0</sep><gap>x</gap>"));
    EXPECT_EQ(ChoiceLineText(37, "x"), QString::fromUtf8("<sep>A.\u00a0</sep><gap>x</gap>"));
    EXPECT_TRUE(ChoiceTemplate(true).contains("<b>\r\n<=>"));
    EXPECT_TRUE(ChoiceTemplate(false).contains("<b>   <=>"));
}

TEST(ChoiceKeys, NearestDragGapWithinItsHeight) {
    // Two stretches of drag gaps 5 and 6, 200 twips high.
    const std::vector<DragStretch> s = {{100, 600, 0, 200, 5}, {1000, 1500, 0, 200, 6}};
    const struct {
        int32_t x, y, focused, expected;
    } cases[] = {
        {300, 100, 0, 5},   // inside the first
        {1200, 100, 5, 6},  // inside the second
        {1200, 100, 6, 0},  // already focused
        {1700, 100, 5, 6},  // 200 right of it: h^2 >= d^2
        {1701, 100, 5, 0},  // one twip further: too far
        {800, 100, 0, 5},   // half way: the first at equal distance
        {300, 400, 0, 5},   // 200 below
        {300, 401, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(NearestDragGap(s, c.x, c.y, c.focused), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(NearestDragGap({}, 0, 0, 0), 0);
}

TEST(ChoiceKeys, DragImageOfAnAlternativeOverTwoLinesIsOneLine) {
    SlotLayout l;
    l.Bands.Append({10, 30});
    l.Bands.Append({30, 50});
    FragmentRec key, first, second;
    key.Kind = 2, key.ItemNo = 1, key.Band = 1, key.X = 0, key.Right = 20, key.Y = 12;
    first.Kind = 1, first.ItemNo = 1, first.Band = 1, first.X = 20, first.Right = 80, first.Y = 12;
    second.Kind = 1, second.ItemNo = 1, second.Band = 2, second.X = 0, second.Right = 40, second.Y = 33;
    l.Fragments.Append(key);
    l.Fragments.Append(first);
    l.Fragments.Append(second);
    l.GapBoxes.Append({20, 80, 10, 30, 2, 1});
    l.GapBoxes.Append({0, 40, 30, 50, 3, 1});
    const DragImagePlan p = PlanDragImage(l, 1);
    ASSERT_EQ(p.backgrounds.size(), 2u);
    EXPECT_EQ(p.backgrounds[0], QRect(QPoint(0, 0), QPoint(61, 18)));
    // The second stretch follows with 6 pixels at the break, background and text alike.
    EXPECT_EQ(p.backgrounds[1], QRect(QPoint(61, 0), QPoint(61 + 41 + 6, 18)));
    ASSERT_EQ(p.texts.size(), 2u);
    EXPECT_EQ(p.texts[0].fragment, 2);
    EXPECT_EQ(p.texts[0].x, 0);
    EXPECT_EQ(p.texts[0].y, 2);
    EXPECT_EQ(p.texts[1].x, 60 + 6);
    EXPECT_EQ(p.texts[1].y, 3);
    EXPECT_EQ(p.width, 61 + 41 + 6 + 1);
    EXPECT_EQ(p.height, 19);
    // Another alternative has nothing here.
    EXPECT_TRUE(PlanDragImage(l, 2).backgrounds.empty());
}

// ---- The window

// Forms entries with three gaps each.
const EntrySides kForms[2] = {
    {"ire\r\n<ent><wrd><lin.f>eo <gap>is</gap> <gap>it</gap> <gap>imus</gap></lin></wrd></ent>", WordSide("gehen")},
    {"esse\r\n<ent><wrd><lin.f>sum <gap>es</gap> <gap>est</gap> <gap>sumus</gap></lin></wrd></ent>", WordSide("sein")},
};

class QueryChoice : public VocFileFixture {
protected:
    TestLesson lesson;
    void SetUp() override {
        VocFileFixture::SetUp();
        LoadQueryOptions(prg_);
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
        MakeOpenFile();
        WriteEntries(*lesson, kForms);
        // A lesson of the first forms entry.
        StartQueryLesson(*lesson, 3, 1);
        lesson->UnitList[1].IsForms = 1;
        // Every gap typed at first; the test gives the gaps their kinds. The small
        // choice share shows the multiple-choice field.
        CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 99);
        CurrentLesson().Opts().SetInt(Opt_GapPercMC, 1);
        CurrentLesson().Opts().SetInt(Opt_GapPercCross, 0);
        CurrentLesson().Opts().SetInt(Opt_AltMisGen, 0);
        Randomize(3);
    }
    void TearDown() override {
        CloseQueryWindows();
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        VocFileFixture::TearDown();
    }

    frmAbfrage& Show() {
        shown_ = &ShowQueryWindow();
        return *shown_;
    }
    frmAbfrage* shown_ = nullptr;  // the window Show opened

    // Gap n (1..) of the entry on display.
    static int32_t Gap(int n) { return CurrentLesson().Gaps.Base + n; }
    static GapRec& G(int n) { return CurrentLesson().Gaps.Recs[size_t(Gap(n))]; }

    // Gives gap n a kind and a list of alternatives (a new list, or the list of gap
    // `sameAs`); the solution is the alternative `right`.
    void MakeChoiceGap(int n, int16_t kind, const QStringList& alternatives, int right, int sameAs = 0) {
        GapRec& g = G(n);
        g.state = kind;
        ChoiceTables& choices = shown_->Work.Choices;
        if (sameAs > 0) {
            g.firstPiece = G(sameAs).firstPiece;
            g.lastPiece = G(sameAs).lastPiece;
        } else {
            g.firstPiece = int16_t(choices.TextPieceCount + 1);
            for (const QString& a : alternatives) AppendTextPiece(choices).text = a;
            g.lastPiece = int16_t(choices.TextPieceCount);
        }
        g.solution = choices.TextPieces[size_t(g.firstPiece + right - 1)].text;
        GapGivenText(g) = GapTypedText(g) = QString();
        g.chosenPiece = 0;
        g.result = -1;
        g.Solved = false;
        GapResult(g) = 0;
    }
    // Lays the entry out again with the kinds given and focuses gap n.
    void Refresh(frmAbfrage& w, int n) {
        lesson->FocusGap = 0;
        w.CalcPart(1, true, -1, true);
        w.FillInFocus(n > 0 ? Gap(n) : 0);
    }

    // What the question field shows in gap n.
    static QString Shown(int n) {
        QString t;
        const EntryWork& work = frmAbfrage::Default().Work;
        for (int32_t r = 1; r <= work.RunCount[1]; ++r)
            if (work.Runs[1][size_t(r)].gapIndex == Gap(n)) t += work.Runs[1][size_t(r)].text;
        return t;
    }

    static void Send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // The centre of alternative k in the multiple-choice field, and of gap n in the question.
    static QPointF AltAt(const frmAbfrage& w, int k) {
        for (const GapBoxRec& b : w.Work.SlotLayouts[4].GapBoxes)
            if (b.GapNo == k)
                return {(b.Left + b.Right) / 2.0 + w.BoxMarginX[3],
                        (b.Top + b.Bottom) / 2.0 - w.Work.SlotLayouts[4].ScrollPos + w.BoxMarginY[3]};
        ADD_FAILURE() << "no alternative " << k;
        return {};
    }
    static QPointF GapAtPoint(const frmAbfrage& w, int n) {
        for (const GapBoxRec& b : w.Work.SlotLayouts[1].GapBoxes)
            if (b.GapNo == Gap(n))
                return {(b.Left + b.Right) / 2.0 + w.BoxMarginX[0],
                        (b.Top + b.Bottom) / 2.0 - w.Work.SlotLayouts[1].ScrollPos + w.BoxMarginY[0]};
        ADD_FAILURE() << "no gap " << n;
        return {};
    }
    // A point of another field given in the coordinates of the multiple-choice field.
    static QPointF InField4(frmAbfrage& w, QWidget* from, QPointF at) {
        return QPointF(w.picText[3]->mapFrom(&w, from->mapTo(&w, at.toPoint())));
    }
    static void Click(frmAbfrage& w, int k) {
        const QPointF at = AltAt(w, k);
        Send(w.picText[3], QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(w.picText[3], QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // Presses on alternative k and moves with the button held through the points
    // (field-4 coordinates), releasing at the last.
    static void Drag(frmAbfrage& w, int k, const std::vector<QPointF>& path) {
        const QPointF at = AltAt(w, k);
        Send(w.picText[3], QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        for (const QPointF& p : path) Send(w.picText[3], QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        Send(w.picText[3], QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
    }

    const QStringList three_{"is", "es", "it"};
};

TEST_F(QueryChoice, ThreeAlternativesWithKeyLettersInTheField) {
    frmAbfrage& w = Show();
    ASSERT_EQ(lesson->Gaps.Count, 3);
    MakeChoiceGap(1, 2, three_, 1);
    MakeChoiceGap(2, 2, three_, 1, 1);
    G(2).state = 1;
    MakeChoiceGap(3, 2, {"imus", "itis"}, 1);
    Refresh(w, 1);
    EXPECT_EQ(lesson->FocusGap, Gap(1));
    EXPECT_FALSE(w.picText[3]->isHidden());
    EXPECT_EQ(w.Parsed[4].LineCount, 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(w.Parsed[4].Lines[size_t(k)].Text,
                  QString::fromUtf8("<sep>%1.\u00a0</sep><gap>%2</gap>").arg(k).arg(three_[k - 1]));
    ASSERT_EQ(w.Work.SlotLayouts[4].GapBoxes.Count(), 3);
    EXPECT_EQ(w.Work.CurChoice, 0);

    // Keys 1 to 3 pick; 4 points past the list; a typed gap takes no key letter.
    EXPECT_FALSE(w.Hooks.chooseByKey('4'));
    EXPECT_EQ(G(1).chosenPiece, 0);
    ASSERT_TRUE(w.Hooks.chooseByKey('2'));
    EXPECT_EQ(G(1).chosenPiece, 2);
    EXPECT_EQ(GapTypedText(G(1)), "es");
    EXPECT_EQ(Shown(1), "es");
    EXPECT_EQ(G(1).result, 0);  // graded: not the solution
    // The focus moves on to the next gap, here a typed one.
    EXPECT_EQ(lesson->FocusGap, Gap(2));
    EXPECT_FALSE(w.Hooks.chooseByKey('1'));
    EXPECT_EQ(G(2).chosenPiece, 0);

    // Back on gap 1 its alternative is marked; another key replaces it.
    w.FillInFocus(Gap(1));
    EXPECT_EQ(w.Work.CurChoice, 2);
    ASSERT_TRUE(w.Hooks.chooseByKey('1'));
    EXPECT_EQ(GapTypedText(G(1)), "is");
    EXPECT_EQ(G(1).result, 100);  // graded anew: the solution now stands in the gap
}

TEST_F(QueryChoice, TheEleventhAlternativeIsSmallAAndTheThirtySeventhCapitalA) {
    frmAbfrage& w = Show();
    QStringList many;
    for (int i = 1; i <= 40; ++i) many << QStringLiteral("w%1").arg(i);
    MakeChoiceGap(1, 2, many, 1);
    MakeChoiceGap(2, 2, {"x", "y"}, 1);
    MakeChoiceGap(3, 2, {"x", "y"}, 1, 2);
    Refresh(w, 1);
    ASSERT_EQ(w.Parsed[4].LineCount, 40);
    EXPECT_TRUE(w.Parsed[4].Lines[11].Text.startsWith("<sep>a."));
    EXPECT_TRUE(w.Parsed[4].Lines[37].Text.startsWith("<sep>A."));
    ASSERT_TRUE(w.ChooseByKey('a'));
    EXPECT_EQ(GapTypedText(G(1)), "w11");
    w.FillInFocus(Gap(1));
    ASSERT_TRUE(w.ChooseByKey('A'));
    EXPECT_EQ(GapTypedText(G(1)), "w37");
    w.FillInFocus(Gap(2));
    EXPECT_FALSE(w.ChooseByKey('a'));  // two alternatives only
}

TEST_F(QueryChoice, AlternativesBeyondTheRowsInUseShowAnEmptyField) {
    frmAbfrage& w = Show();
    MakeChoiceGap(1, 2, three_, 1);
    MakeChoiceGap(2, 2, three_, 1, 1);
    MakeChoiceGap(3, 2, three_, 1, 1);
    G(1).lastPiece = int16_t(w.Work.Choices.TextPieceCount + 1);
    Refresh(w, 1);
    EXPECT_EQ(lesson->FocusGap, Gap(1));
    EXPECT_EQ(w.Parsed[4].LineCount, 0);
    EXPECT_TRUE(w.Work.SlotLayouts[4].GapBoxes.Empty());
    EXPECT_FALSE(w.ChooseByKey('1'));
    EXPECT_EQ(G(1).chosenPiece, 0);
}

TEST_F(QueryChoice, ClicksAndDropsPlaceAlternatives) {
    // Gap kinds: c choice, d drag, t typed, n negative (shown solved).
    struct Case {
        const char* name;
        const char* kinds;  // gaps 1..3
        int focus;          // gap focused before (0 none)
        int gapCount;       // gaps of the entry (1 leaves only gap 1)
        int pick;           // alternative clicked
        int expectedGap;    // gap that takes it (0 none)
        int expectedFocus;  // gap focused afterwards
    };
    const Case cases[] = {
        {"click moves on to the next gap", "ccc", 1, 3, 3, 1, 2},
        {"click skips a negative gap", "cnc", 1, 3, 2, 1, 3},
        {"click on the last gap goes round", "ccc", 3, 3, 1, 3, 1},
        {"click on a drag gap moves on", "ddd", 2, 3, 1, 2, 3},
        {"no focus, one gap: it takes it", "c", 0, 1, 2, 1, 1},
        {"no focus, several gaps: nothing", "ccc", 0, 3, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmAbfrage& w = Show();
        for (int n = 1; n <= 3; ++n) {
            const char k = n <= int(strlen(c.kinds)) ? c.kinds[n - 1] : 'c';
            MakeChoiceGap(n, k == 'd' ? 3 : 2, three_, 2, n == 1 ? 0 : 1);
            if (k == 'n') G(n).state = -2;
        }
        Refresh(w, c.focus > 0 ? c.focus : 1);
        const QPointF at = AltAt(w, c.pick);
        Send(w.picText[3], QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        if (c.focus == 0) lesson->FocusGap = 0;
        lesson->Gaps.Count = c.gapCount;
        Send(w.picText[3], QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        for (int n = 1; n <= c.gapCount; ++n) {
            EXPECT_EQ(G(n).chosenPiece, n == c.expectedGap ? c.pick : 0) << "gap " << n;
            if (n == c.expectedGap) {
                EXPECT_EQ(GapTypedText(G(n)), three_[c.pick - 1]);
                EXPECT_EQ(G(n).result, c.pick == 2 ? 100 : 0);
            }
        }
        EXPECT_EQ(lesson->FocusGap, c.expectedFocus > 0 ? Gap(c.expectedFocus) : 0);
        lesson->Gaps.Count = 3;
        w.Ending = true;
    }
}

TEST_F(QueryChoice, AnAlternativeStandsInOneGapOfItsList) {
    frmAbfrage& w = Show();
    MakeChoiceGap(1, 2, three_, 1);
    MakeChoiceGap(2, 2, three_, 2, 1);
    MakeChoiceGap(3, 2, {"is", "es", "it"}, 3);  // the same texts, another list
    Refresh(w, 1);
    Click(w, 3);
    ASSERT_EQ(G(1).chosenPiece, 3);
    w.FillInFocus(Gap(3));
    Click(w, 3);
    ASSERT_EQ(G(3).chosenPiece, 3);
    EXPECT_EQ(G(1).chosenPiece, 3);  // another list: it stays
    w.FillInFocus(Gap(2));
    Click(w, 3);
    EXPECT_EQ(G(2).chosenPiece, 3);
    EXPECT_EQ(GapTypedText(G(2)), "it");
    EXPECT_EQ(G(1).chosenPiece, 0);  // left gap 1
    EXPECT_EQ(GapTypedText(G(1)), "");
    EXPECT_EQ(G(3).chosenPiece, 3);
}

TEST_F(QueryChoice, DraggingAnAlternative) {
    struct Case {
        const char* name;
        int16_t kind;     // of all three gaps
        int focus;        // before the drag
        int over;         // gap of field 1 the drag passes over (0: not over field 1)
        char end;         // where it is released: 'g' the gap, '4' back on field 4, 'o' outside both
        int expectedGap;  // the gap that takes the alternative
        int expectedFocus;
    };
    const Case cases[] = {
        {"dropped onto a drag gap: the focus stays there", 3, 1, 3, 'g', 3, 3},
        {"over a choice gap the focus stays; dropped into the focused gap", 2, 1, 3, 'g', 1, 2},
        {"released back over field 4 after field 1: nothing", 3, 1, 3, '4', 0, 3},
        {"released outside both fields: nothing", 3, 1, 0, 'o', 0, 1},
        {"dragged within field 4 only: a click", 3, 1, 0, '4', 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmAbfrage& w = Show();
        MakeChoiceGap(1, c.kind, three_, 1);
        MakeChoiceGap(2, c.kind, three_, 1, 1);
        MakeChoiceGap(3, c.kind, three_, 1, 1);
        Refresh(w, c.focus);
        const QPointF start = AltAt(w, 2);
        std::vector<QPointF> path{start + QPointF(3, 1)};
        if (c.over > 0) path.push_back(InField4(w, w.picText[0], GapAtPoint(w, c.over)));
        if (c.end == '4') path.push_back(start + QPointF(1, 0));
        if (c.end == 'o') path.push_back(QPointF(-2000, -2000));
        Drag(w, 2, path);
        EXPECT_TRUE(w.picDrag->isHidden());
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(G(n).chosenPiece, n == c.expectedGap ? 2 : 0) << "gap " << n;
        EXPECT_EQ(lesson->FocusGap, Gap(c.expectedFocus));
        w.Ending = true;
    }
}

TEST_F(QueryChoice, TheDragImageFollowsTheMouse) {
    frmAbfrage& w = Show();
    MakeChoiceGap(1, 3, three_, 1);
    MakeChoiceGap(2, 3, three_, 1, 1);
    MakeChoiceGap(3, 3, three_, 1, 1);
    Refresh(w, 1);
    const QPointF at = AltAt(w, 3);
    Send(w.picText[3], QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(w.picText[3], QEvent::MouseMove, at + QPointF(-40, -30), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(w.picDrag->isVisible());
    // Its top left corner keeps the offset at which the alternative was grabbed.
    EXPECT_EQ(TwipsLeft(w.picDrag), w.MouseX - w.GrabX);
    EXPECT_EQ(TwipsTop(w.picDrag), w.MouseY - w.GrabY);
    const GapBoxRec* box = nullptr;
    for (const GapBoxRec& b : w.Work.SlotLayouts[4].GapBoxes)
        if (b.GapNo == 3) box = &b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(w.picDrag->width(), box->Right - box->Left + 2);
    // It shows the alternative's text on the current-gap colour.
    const QImage& img = w.picDrag->Image();
    EXPECT_EQ(QColor(img.pixel(0, 0)), PictureBox::ToQColor(SchemeColors()[clrGapCurrent]));
    bool text = false;
    for (int y = 0; y < img.height() && !text; ++y)
        for (int x = 0; x < img.width() && !text; ++x) text = img.pixel(x, y) != img.pixel(0, 0);
    EXPECT_TRUE(text);
    Send(w.picText[3], QEvent::MouseButtonRelease, at + QPointF(-40, -30), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(w.picDrag->isHidden());
}

TEST_F(QueryChoice, DoubleClickTakesAnAlternativeBack) {
    struct Case {
        int16_t kind;
        bool filled;
        QString after;
    };
    for (const Case& c : {Case{2, true, "gegeben"}, Case{3, true, "gegeben"}, Case{1, true, "es"}}) {
        SCOPED_TRACE(c.kind);
        frmAbfrage& w = Show();
        MakeChoiceGap(1, 2, three_, 1);
        MakeChoiceGap(2, 2, three_, 1, 1);
        MakeChoiceGap(3, 2, three_, 1, 1);
        G(1).state = c.kind;
        GapGivenText(G(1)) = "gegeben";
        GapTypedText(G(1)) = "es";
        G(1).chosenPiece = 2;
        Refresh(w, 2);
        const QPointF at = GapAtPoint(w, 1);
        Send(w.picText[0], QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(w.picText[0], QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        EXPECT_TRUE(w.GapHit);
        EXPECT_EQ(lesson->FocusGap, Gap(1));
        Send(w.picText[0], QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(GapTypedText(G(1)), c.after);
        EXPECT_EQ(Shown(1), c.after);
        EXPECT_EQ(G(1).chosenPiece, c.kind == 1 ? 2 : 0);
        w.Ending = true;
    }
}

TEST_F(QueryChoice, NarrowFieldsListOneAlternativePerLineWideOnesSideBySide) {
    struct Case {
        int width, height;
        bool oneLine;
    };
    for (const Case& c : {Case{120, 400, false}, Case{700, 120, true}}) {
        frmAbfrage& w = Show();
        MakeChoiceGap(1, 2, three_, 1);
        MakeChoiceGap(2, 2, three_, 1, 1);
        MakeChoiceGap(3, 2, three_, 1, 1);
        Refresh(w, 0);
        w.picText[3]->resize(c.width, c.height);
        w.FillInFocus(Gap(1));
        const auto& boxes = w.Work.SlotLayouts[4].GapBoxes;
        ASSERT_EQ(boxes.Count(), 3);
        for (int k = 2; k <= 3; ++k) {
            if (c.oneLine) {
                EXPECT_EQ(boxes[k].Top, boxes[1].Top);
                EXPECT_GT(boxes[k].Left, boxes[k - 1].Right);
            } else {
                EXPECT_GT(boxes[k].Top, boxes[k - 1].Top);
            }
        }
        w.Ending = true;
    }
}

TEST_F(QueryChoice, ThePointerShowsWhatAClickPlays) {
    frmAbfrage& w = Show();
    // One laid-out part at (10, 10)-(60, 30) of the question's text, of a kind and a media set.
    struct Case {
        const char* name;
        int16_t kind;
        int16_t mediaSet;
        bool showPho;
        bool icon;
    };
    const Case cases[] = {
        {"media symbol", 3, -1, false, true},
        {"hidden learning aid", 4, -1, false, true},
        {"marker of hidden sentences", 5, -1, false, true},
        {"part with a sound", 1, 2, false, true},
        {"part with a transcription only", 1, 1, false, false},
        {"the same while transcriptions show", 1, 1, true, true},
        {"plain text", 1, -1, false, false},
    };
    for (auto& kind : w.Work.SlotMedia[1]) kind.assign(3, QString());
    w.Work.SlotMedia[1][4][1] = "amo.pho";
    w.Work.SlotMedia[1][0][2] = "amo.wav";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotLayout& l = w.Work.SlotLayouts[1];
        l.Clear();
        FragmentRec f;
        f.X = 10, f.Right = 60, f.Y = 10, f.Bottom = 30, f.Kind = c.kind, f.Ref3 = c.mediaSet, f.Text = "amo";
        l.Fragments.Append(f);
        l.ScrollPos = 0;
        CurrentLesson().Opts().SetBool(Opt_UnitShowPho, c.showPho);
        const QPointF on(30 + w.BoxMarginX[0], 20 + w.BoxMarginY[0]), off(200 + w.BoxMarginX[0], 20 + w.BoxMarginY[0]);
        Send(w.picText[0], QEvent::MouseMove, on, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(w.picText[0]->testAttribute(Qt::WA_SetCursor), c.icon);
        Send(w.picText[0], QEvent::MouseMove, off, Qt::NoButton, Qt::NoButton);
        EXPECT_FALSE(w.picText[0]->testAttribute(Qt::WA_SetCursor));
    }
}

TEST_F(QueryChoice, AClickOnTheMarkerOfHiddenSentencesShowsTheNextSentence) {
    frmAbfrage& w = Show();
    int pressed = 0;
    QObject::connect(w.cmdAddSent[0], &QPushButton::clicked, [&] { ++pressed; });
    w.cmdAddSent[0]->setEnabled(true);
    // The marker laid out at (10, 10)-(60, 30) of the question's text.
    SlotLayout& l = w.Work.SlotLayouts[1];
    l.Clear();
    FragmentRec f;
    f.X = 10, f.Right = 60, f.Y = 10, f.Bottom = 30, f.Kind = 5, f.Run = 1;
    l.Fragments.Append(f);
    l.ScrollPos = 0;
    if (w.Work.Runs[1].size() < 2) w.Work.Runs[1].resize(2);
    w.Work.Runs[1][1].kind = 5;
    const QPointF at(30 + w.BoxMarginX[0], 20 + w.BoxMarginY[0]);
    Send(w.picText[0], QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(w.GapHit);
    // Elsewhere nothing is pressed.
    Send(w.picText[0], QEvent::MouseButtonPress, at + QPointF(100, 0), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
