// Gaps survive the input boxes: a gap inside a gap comes back as stored after an
// edit, in left-to-right and right-to-left text, and each gap keeps its own
// information when gaps are added, removed or copied within a line.
#include "EditInputPageFixture.h"

#include "core/settings/OptStore.h"
#include "editor/model/EditOptKeys.h"
#include "platform/Dialogs.h"
#include "render/EditorState.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/UserInput.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

namespace {

class GapKeepTest : public EditInputPageTest {
protected:
    // Clicks into line box 1 of panel 1 and puts the caret at `at` (-1: the end).
    static RichTextBox* Into(frmDBEdit& w, int32_t at) {
        RichTextBox* box = Line(w, 1, 1);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box);
        box->setSelStart(at < 0 ? int32_t(box->Text().size()) : at);
        box->setSelLength(0);
        return box;
    }
    static void NextEntry() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTest::qWait(250);
    }
};

TEST_F(GapKeepTest, AGapInsideAGapComesBackAsStoredAfterAnEdit) {
    keptStyles_[2].FontName = QStringLiteral("bwhebb");
    keptStyles_[2].Backwards = true;
    keptStyles_->Back = true;
    const QString heb = QStringLiteral("<sty ") + keptStyles_[2].Shortcut + QStringLiteral(">");
    struct Case {
        QString line;
        bool typeAtStart;  // a letter typed before the line (left-to-right lines only)
    };
    const Case cases[] = {
        {QStringLiteral("Haus <gap>Da<gap>c</gap>h</gap> Hof"), true},
        {QStringLiteral("<gap>a<gap>b<gap>c</gap></gap>d</gap> e <gap>f</gap>"), true},
        {QStringLiteral("x <gap><gap>y</gap></gap>"), true},
        {heb + QStringLiteral("a<gap>b<gap>c</gap>d</gap>e"), false},
    };
    std::vector<int32_t> nrs;
    for (const Case& c : cases) nrs.push_back(Add(Column({c.line}), Column({QStringLiteral("z")})));
    Add(Column({QStringLiteral("Ende")}), Column({QStringLiteral("end")}));
    frmDBEdit& w = Open();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line.toStdString());
        ASSERT_EQ(w.CurVocNr, nrs[i]);
        RichTextBox* box = Into(w, 0);
        const QString shown = box->Text();
        QTest::keyClick(box, Qt::Key_Q);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->Text(), shown);
        if (cases[i].typeAtStart) {
            box->setSelStart(0);
            QTest::keyClick(box, Qt::Key_Q);
        }
        NextEntry();
        const QString expected = (cases[i].typeAtStart ? QStringLiteral("q") : QString()) + cases[i].line;
        EXPECT_EQ(S(Cell(nrs[i], "L1")), S(DbValue(Column({expected}))));
    }
    // Shown again, the gaps are there as brackets, and OK keeps them.
    w.ShowVocNr(nrs[0]);
    EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("qHaus [Da[c]h] Hof"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(S(Cell(nrs[0], "L1")), S(DbValue(Column({QStringLiteral("qHaus <gap>Da<gap>c</gap>h</gap> Hof")}))));
}

TEST_F(GapKeepTest, EachGapKeepsItsInformationWhenGapsAreAddedRemovedOrCopied) {
    const QString a = QStringLiteral("<gap>Dach<add><rig>roof</rig></add></gap>");
    const QString b = QStringLiteral("<gap>Hof<add><rig>yard</rig></add></gap>");
    const int32_t nr =
        Add(Column({QStringLiteral("Haus ") + a + QStringLiteral(" und ") + b}), Column({QStringLiteral("x")}));
    Add(Column({QStringLiteral("Ende")}), Column({QStringLiteral("end")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    // A new gap over "Haus", before both: the two keep their information.
    RichTextBox* box = Into(w, 0);
    box->setSelLength(4);
    QTest::mouseClick(page.cmdAddGap, Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("<gap>Haus</gap> ") + a + " und " + b}))));
    // The first of the old gaps goes: its information goes with it, the other stays.
    box = Into(w, 9);  // "[Haus] [D|ach] ..."
    DialogSeam::Clear();
    QTest::mouseClick(page.cmdRemoveGap, Qt::LeftButton);
    EXPECT_TRUE(DialogSeam::Shown().empty());
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("<gap>Haus</gap> Dach und ") + b}))));
    // Every info entry listed belongs to a gap of the line, and "roof" went with its gap.
    auto listedGapInfos = [&page] {
        QStringList infos;
        const ParsedSlot& slot = page.View().Parsed[1];
        for (int32_t k = 1; k <= slot.GapCount; ++k) {
            const ParsedGap& g = slot.Gaps[size_t(k)];
            if (g.GapNo <= 0 || g.OrderNo <= 0) continue;
            EXPECT_TRUE(slot.Lines[size_t(g.Line)].Text.contains(QStringLiteral("<gap%1>").arg(g.GapNo)))
                << "entry of gap " << g.GapNo
                << " listed without its gap: " << slot.Lines[size_t(g.Line)].Text.toStdString() << " info "
                << g.AddText.toStdString();
            infos << g.AddText;
        }
        return infos;
    };
    QStringList infos = listedGapInfos();
    ASSERT_EQ(infos.size(), 1) << infos.join('|').toStdString();
    EXPECT_TRUE(infos[0].contains(QStringLiteral("yard")));
    // "[Hof]" copied behind the line: the copy is a gap of its own with the same
    // information, and a later edit of the line neither numbers it again nor leaves
    // an entry of a gap that is gone.
    box = Into(w, -1);
    const QString text = box->Text();
    const int32_t from = int32_t(text.indexOf(QLatin1Char('['), text.indexOf(QStringLiteral("und"))));
    box->setSelStart(from);
    box->setSelLength(5);
    box->copy();
    box->setSelStart(int32_t(text.size()));
    box->setSelLength(0);
    QTest::keyClick(box, Qt::Key_Space);
    box->paste();
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    box = Into(w, -1);
    QTest::keyClicks(box, QStringLiteral("!"));
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    infos = listedGapInfos();
    ASSERT_EQ(infos.size(), 2) << infos.join('|').toStdString();
    EXPECT_EQ(infos[0], infos[1]);
    const QString twice =
        QStringLiteral("<gap>Haus</gap> Dach und ") + b + QStringLiteral(" ") + b + QStringLiteral("!");
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({twice}))));
    NextEntry();
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({twice}))));
    w.ShowVocNr(nr);
    EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("[Haus] Dach und [Hof] [Hof]!"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(GapKeepTest, AGapOverAWholeRightToLeftWordSelectedByKeysEnclosesTheWord) {
    keptStyles_[2].FontName = QStringLiteral("bwhebb");
    keptStyles_[2].Backwards = true;
    keptStyles_->Back = true;
    const QString heb = QStringLiteral("<sty ") + keptStyles_[2].Shortcut + QStringLiteral(">");
    struct Case {
        const char* name;
        std::function<void(RichTextBox*)> select;
    };
    const Case cases[] = {
        {"Shift+Home from the end",
         [](RichTextBox* b) {
             QTest::keyClick(b, Qt::Key_End);
             QTest::keyClick(b, Qt::Key_Home, Qt::ShiftModifier);
         }},
        {"Shift+End from the start",
         [](RichTextBox* b) {
             QTest::keyClick(b, Qt::Key_Home);
             QTest::keyClick(b, Qt::Key_End, Qt::ShiftModifier);
         }},
        {"all", [](RichTextBox* b) { QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t nr = Add(Column({heb + QStringLiteral("byt")}), Column({QStringLiteral("Haus")}));
        frmDBEdit& w = Open();
        w.ShowVocNr(nr);
        RichTextBox* box = Line(w, 1, 1);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        c.select(box);
        ASSERT_EQ(box->SelLength(), 3);
        QTest::mouseClick(Page(w).cmdAddGap, Qt::LeftButton);
        // Brackets carry no style tag: the style begins with the gap's text.
        EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("<gap>") + heb + QStringLiteral("byt</gap>")}))));
        ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
        delete &frmDBEdit::Default();
        CloseVocDB(true, CurrentVocFile());
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + QStringLiteral("Test.vt2"), true, CurrentSelection()), kOpenOk);
        file_.Mode = 2;
        ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));  // the editor's own start
    }
}

// A gap marked on the first letter of a right-to-left word encloses that letter,
// with its brackets facing it, right after marking and again whenever the entry is
// shown (the stored line opens the gap before the word's style).
TEST_F(GapKeepTest, AGapOnTheFirstLetterOfARightToLeftWordShowsAroundThatLetter) {
    keptStyles_[2].FontName = QStringLiteral("bwhebb");
    keptStyles_[2].Backwards = true;
    keptStyles_->Back = true;
    const QString heb = QStringLiteral("<sty ") + keptStyles_[2].Shortcut + QStringLiteral(">");
    const int32_t nr = Add(Column({heb + QStringLiteral("byt")}), Column({QStringLiteral("Haus")}));
    frmDBEdit& w = Open();
    w.ShowVocNr(nr);
    RichTextBox* box = Line(w, 1, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    ASSERT_EQ(box->Text(), QStringLiteral("tyb")) << "drawn order";
    // The reading start is the right edge; one letter to the left is the first letter.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(box->SelText(), QStringLiteral("b"));
    QTest::mouseClick(Page(w).cmdAddGap, Qt::LeftButton);
    EXPECT_EQ(box->Text(), QStringLiteral("ty[b]"));
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("<gap>") + heb + QStringLiteral("b</gap>yt")}))));
    // The entry shown anew, from what is stored.
    w.ShowVocNr(nr);
    EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("ty[b]"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// The same gap over a word just typed into an empty line of a right-to-left
// column: the freshly typed letters are selected and enclosed as well.
TEST_F(GapKeepTest, AGapOverARightToLeftWordJustTypedEnclosesTheWord) {
    const int32_t keptMain = CurrentVocFile().Opts().Int(Opt_MainSty0 + 1);
    keptStyles_[2].FontName = QStringLiteral("bwhebb");
    keptStyles_[2].Backwards = true;
    keptStyles_->Back = true;
    CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, 2);
    const QString heb = QStringLiteral("<sty ") + keptStyles_[2].Shortcut + QStringLiteral(">");
    struct Case {
        const char* name;
        std::function<void(RichTextBox*)> select;
    };
    const Case cases[] = {
        {"Shift+Home from the end", [](RichTextBox* b) { QTest::keyClick(b, Qt::Key_Home, Qt::ShiftModifier); }},
        {"Shift+End from the start",
         [](RichTextBox* b) {
             QTest::keyClick(b, Qt::Key_Home);
             QTest::keyClick(b, Qt::Key_End, Qt::ShiftModifier);
         }},
        {"all", [](RichTextBox* b) { QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(Column({heb + QStringLiteral("ab")}), Column({QStringLiteral("Haus")}));
        frmDBEdit& w = Open();
        // "+" gives a new entry with the caret in its first, empty line box.
        QTest::mouseClick(w.cmdAddEntry, Qt::LeftButton);
        const int32_t nr = w.CurVocNr;
        RichTextBox* box = Line(w, 1, 1);
        ASSERT_EQ(QApplication::focusWidget(), box);
        ASSERT_TRUE(box->Text().trimmed().isEmpty()) << box->Text().toStdString();
        QTest::keyClicks(box, QStringLiteral("byt"));
        ASSERT_EQ(box->Text().size(), 3) << box->Text().toStdString();
        c.select(box);
        ASSERT_EQ(box->SelLength(), 3);
        QTest::mouseClick(Page(w).cmdAddGap, Qt::LeftButton);
        EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("<gap>") + heb + QStringLiteral("byt</gap>")}))));
        ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
        delete &frmDBEdit::Default();
        CloseVocDB(true, CurrentVocFile());
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + QStringLiteral("Test.vt2"), true, CurrentSelection()), kOpenOk);
        file_.Mode = 2;
        ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));  // the editor's own start
    }
    CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, keptMain);
}

}  // namespace
