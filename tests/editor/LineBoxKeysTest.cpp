// The line boxes of the input page as a learner meets them: high enough for their
// fonts, Home and End by reading order in lines that mix directions, the selection
// of a box left hidden, the automatic empty row of an input-method column, and
// Enter with Ctrl or Alt left to the box. Driven by real key and mouse events.
#include "EditInputPageFixture.h"

#include "core/settings/OptStore.h"
#include "render/EditorState.h"
#include "render/styles/Styles.h"
#include "support/ReadingEdgeKeys.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "support/UserInput.h"

#include <QImage>
#include <QTextDocument>

namespace {

class LineBoxKeysTest : public EditInputPageTest {
protected:
    void TearDown() override {
        CurrentVocFile().Opts().SetBool(Opt_IMESupport1, false);
        EditInputPageTest::TearDown();
    }
    // Style `s` in the font, right to left or not; its markup tag (with a character set).
    // The table is the fixture's kept one, put back after the test.
    QString SetStyle(int s, const QString& font, bool backwards, int charset = 0) {
        keptStyles_[size_t(s)].FontName = font;
        keptStyles_[size_t(s)].Backwards = backwards;
        CheckBackStyles(*keptStyles_);
        return QStringLiteral("<sty ") + keptStyles_[size_t(s)].Shortcut +
               (charset ? QStringLiteral("-%1").arg(charset) : QString()) + QStringLiteral(">");
    }
    static QImage Shot(QWidget* w) { return w->grab().toImage(); }
};

// A line box shows its whole line in the font of the line's style: the laid-out
// line with the box's margins fits the box, so no point or accent is cut.
TEST_F(LineBoxKeysTest, ALineBoxIsAsHighAsItsFontNeeds) {
    const QString heb = SetStyle(2, QStringLiteral("bwhebb"), true);
    const QString grk = SetStyle(3, QStringLiteral("bwgrkl"), false);
    const struct {
        const char* name;
        QString line;
    } cases[] = {
        {"Hebrew with points", heb + QStringLiteral("b'y;t")},
        {"Greek with accents", grk + QStringLiteral("lo/goj")},
        {"Latin", QStringLiteral("Fiat lux")},
    };
    QStringList words;
    for (const auto& c : cases) words << c.line;
    Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open(QSize(800, 600));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        RichTextBox* box = Page(w).FocusLine(1, int16_t(i + 1));
        ASSERT_NE(box, nullptr);
        box->moveCursor(QTextCursor::End);
        EXPECT_LE(box->document()->size().height(), box->viewport()->height());
        EXPECT_EQ(box->verticalScrollBar()->value(), 0) << "the line was scrolled to show the caret";
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// Home goes to where the line's reading begins and End to where it ends, whether
// the right-to-left text is held in drawn order (a glyph font) or mirrored (code-page
// Hebrew), alone or with Latin before or after it.
TEST_F(LineBoxKeysTest, HomeAndEndGoToTheReadingStartAndEndOfTheLine) {
    const QString heb = SetStyle(2, QStringLiteral("bwhebb"), true);
    const QString cp = SetStyle(3, QStringLiteral("Arial"), true, 177);
    const QString lat = QStringLiteral("<sty ") + ProgramStyles().Styles[1].Shortcut + QStringLiteral(">");
    const QString bayit = QString::fromLatin1("\xE1\xE9\xFA");  // bet yod tav in code page 1255
    struct Case {
        const char* name;
        QString line;
        int key;
        bool shift;
        int32_t from;  // caret before the key (-1: the end)
        int32_t selStart, selLength;
    };
    const Case cases[] = {
        {"Hebrew then Latin: Home", heb + QStringLiteral("byt") + lat + QStringLiteral(" domus"), Qt::Key_Home, false,
         0, 3, 0},
        {"Hebrew then Latin: End", heb + QStringLiteral("byt") + lat + QStringLiteral(" domus"), Qt::Key_End, false, 0,
         9, 0},
        {"Hebrew then Latin: Shift+Home", heb + QStringLiteral("byt") + lat + QStringLiteral(" domus"), Qt::Key_Home,
         true, -1, 3, 6},
        {"Latin then Hebrew: Home", QStringLiteral("Haus ") + heb + QStringLiteral("byt"), Qt::Key_Home, false, 7, 0,
         0},
        {"Latin then Hebrew: End", QStringLiteral("Haus ") + heb + QStringLiteral("byt"), Qt::Key_End, false, 0, 5, 0},
        {"Latin then Hebrew: Shift+End", QStringLiteral("Haus ") + heb + QStringLiteral("byt"), Qt::Key_End, true, 0, 0,
         5},
        {"Hebrew alone: Home", heb + QStringLiteral("byt"), Qt::Key_Home, false, 1, 3, 0},
        {"Hebrew alone: End", heb + QStringLiteral("byt"), Qt::Key_End, false, 1, 0, 0},
        {"mirrored Hebrew alone: Home", cp + bayit, Qt::Key_Home, false, 1, 3, 0},
        {"mirrored Hebrew alone: End", cp + bayit, Qt::Key_End, false, 1, 0, 0},
        {"mirrored Hebrew then Latin: Home", cp + bayit + lat + QStringLiteral(" domus"), Qt::Key_Home, false, 7, 3, 0},
        {"mirrored Hebrew then Latin: End", cp + bayit + lat + QStringLiteral(" domus"), Qt::Key_End, false, 3, 9, 0},
    };
    QStringList words;
    for (const Case& c : cases) words << c.line;
    Add(Column(words.mid(0, 6)), Column({QStringLiteral("x")}));
    const int32_t second = Add(Column(words.mid(6)), Column({QStringLiteral("y")}));
    frmDBEdit& w = Open(QSize(1024, 768));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (i == 6) w.ShowVocNr(second);
        RichTextBox* box = Page(w).FocusLine(1, int16_t(i % 6 + 1));
        ASSERT_NE(box, nullptr);
        box->setSelStart(c.from < 0 ? int32_t(box->Text().size()) : c.from);
        box->setSelLength(0);
        QTest::keyClick(box, Qt::Key(c.key), c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(box->SelStart(), c.selStart) << box->Text().toStdString();
        EXPECT_EQ(box->SelLength(), c.selLength);
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// A word typed into the empty line or the empty given-text page of a new entry,
// Home or End, one letter more: the letter is stored where the keys put the caret,
// before the first letter typed or after the last, in a right-to-left column as in
// a left-to-right one.
TEST_F(LineBoxKeysTest, TheLetterTypedAfterHomeOrEndIsStoredAtTheWordsStartOrEnd) {
    const int32_t keptMain = CurrentVocFile().Opts().Int(Opt_MainSty0 + 1);
    const std::vector<reading_edge::Script> scripts = reading_edge::Scripts();
    QString tags[3];
    for (size_t i = 0; i < scripts.size(); ++i)
        tags[i] = SetStyle(int(i) + 2, QString::fromLatin1(scripts[i].font), scripts[i].backwards);
    Add(Column({QStringLiteral("x")}), Column({QStringLiteral("y")}));
    frmDBEdit& w = Open();
    // Input mode: a new entry shows its empty pages too.
    QTest::mouseClick(w.chkEmpty, Qt::LeftButton);
    for (const bool info : {false, true})
        for (size_t i = 0; i < scripts.size(); ++i)
            for (const reading_edge::Keys& k : reading_edge::KeyCases()) {
                const reading_edge::Script& s = scripts[i];
                SCOPED_TRACE(std::string(info ? "given text, " : "line, ") + s.name + ", " + k.name);
                // The column is written in the script's style.
                CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, int16_t(i + 2));
                // "+" gives a new entry with the caret in its first, empty line box.
                QTest::mouseClick(w.cmdAddEntry, Qt::LeftButton);
                const int32_t nr = w.CurVocNr;
                ASSERT_EQ(QApplication::focusWidget(), Line(w, 1, 1));
                if (info) ClickInto(Page(w).panels[1].rtfAdd[0]->viewport());
                reading_edge::TypeAround(s, k);
                // Shift+Tab (Enter in the info box) leaves the box: its text is stored.
                PressKey(info ? Qt::Key_Return : Qt::Key_Backtab, info ? Qt::NoModifier : Qt::ShiftModifier);
                const QString typed = tags[i] + reading_edge::Expected(s, k.lands);
                if (info)
                    EXPECT_TRUE(Cell(nr, "L1").asText().contains("<giv><sep></sep>" + typed + "</giv>"))
                        << S(Cell(nr, "L1"));
                else EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({typed}))));
            }
    CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, keptMain);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// A box that is left hides its selection when another line box takes the focus (in
// either panel); an info box taking the focus leaves the line marked.
TEST_F(LineBoxKeysTest, ABoxLeftHidesItsSelectionUnlessItsInfoIsBeingTyped) {
    Add(Column({QStringLiteral("Haus<add><inf>i</inf></add>"), QStringLiteral("Hof")}),
        Column({QStringLiteral("house")}));
    frmDBEdit& w = Open(QSize(1024, 768));
    struct Case {
        const char* name;
        std::function<QWidget*()> target;
        bool hidden;
    };
    const Case cases[] = {
        {"the next line box", [&] { return Line(w, 1, 2)->viewport(); }, true},
        {"a line box of the other panel", [&] { return Line(w, 2, 1)->viewport(); }, true},
        {"the line's info box",
         [&]() -> QWidget* {
             for (RichTextBox* b : Page(w).panels[1].rtfAdd)
                 if (b->isVisible() && b->Text() == QStringLiteral("i")) return b->viewport();
             return nullptr;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextBox* box = Line(w, 1, 1);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(box->SelLength(), 4);
        QWidget* target = c.target();
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
        ASSERT_NE(QApplication::focusWidget(), box);
        ASSERT_EQ(box->SelLength(), 4) << "the selection itself stays";
        const QImage shown = Shot(box);
        box->setSelLength(0);
        const QImage plain = Shot(box);
        EXPECT_EQ(shown == plain, c.hidden);
        // Back in the box by the keys, its selection shows again.
        box->selectAll();
        QTest::mouseClick(Line(w, 1, 2)->viewport(), Qt::LeftButton);
        QTest::keyClick(Line(w, 1, 2), Qt::Key_Up);
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->SelLength(), 4);
        EXPECT_NE(Shot(box), plain);
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// In a column typed through an input method the keys are pieces of the composition:
// the automatic empty row comes when the box is left.
TEST_F(LineBoxKeysTest, AnInputMethodColumnGetsItsEmptyRowWhenTheBoxIsLeft) {
    CurrentVocFile().Opts().SetBool(Opt_IMESupport1, true);
    const int32_t nr = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open(QSize(1024, 768));
    QTest::mouseClick(w.chkEmpty, Qt::LeftButton);
    ASSERT_TRUE(Page(w).View().chkEmpty);
    const int16_t before = LineCount(Page(w).View().Parsed, 1);
    RichTextBox* box = Page(w).FocusLine(1, before);
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, QStringLiteral("q"));
    EXPECT_EQ(LineCount(Page(w).View().Parsed, 1), before) << "a key of an input-method column adds no row";
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(LineCount(Page(w).View().Parsed, 1), before + 1);
    EXPECT_TRUE(Cell(nr, "L1").asText().contains(QStringLiteral(">q</lin>"))) << S(Cell(nr, "L1"));
    // The row is shown: an empty line box below the typed one.
    RichTextBox* next = Page(w).FocusLine(1, int16_t(before + 1));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Text().trimmed().isEmpty()) << next->Text().toStdString();
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    CurrentVocFile().Opts().SetBool(Opt_IMESupport1, false);
}

// Enter with Ctrl or Alt is no step to the other part or the next info entry: the
// focus, the text and the entry shown stay, in line and info boxes.
TEST_F(LineBoxKeysTest, EnterWithCtrlOrAltStaysInTheBox) {
    // Line 2 holds code-page Hebrew in a right-to-left style (kept mirrored in its box).
    const QString cp = SetStyle(3, QStringLiteral("Arial"), true, 177);
    const int32_t nr =
        Add(Column({QStringLiteral("Haus<add><inf>i1</inf></add>"),
                    cp + QString::fromLatin1("\xE1\xE9\xFA") + QStringLiteral("<add><inf>i2</inf></add>")}),
            Column({QStringLiteral("house")}));
    frmDBEdit& w = Open(QSize(1024, 768));
    const std::string stored = S(Cell(nr, "L1"));
    const struct {
        const char* name;
        Qt::KeyboardModifier modifier;
        int row;
        bool info;
    } cases[] = {
        {"Ctrl+Enter in a line box", Qt::ControlModifier, 1, false},
        {"Alt+Enter in a line box", Qt::AltModifier, 1, false},
        {"Ctrl+Enter in a line of mirrored Hebrew", Qt::ControlModifier, 2, false},
        {"Ctrl+Enter in an info box", Qt::ControlModifier, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextBox* box = Line(w, 1, c.row);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        if (c.info) {
            box = nullptr;
            for (RichTextBox* b : Page(w).panels[1].rtfAdd)
                if (b->isVisible() && b->Text() == QStringLiteral("i1")) box = b;
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->viewport(), Qt::LeftButton);
        }
        const int16_t entry = Page(w).View().hsbAdd[1].Value;
        const QString text = box->Text();
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_Return, c.modifier);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->Text(), text);
        EXPECT_EQ(Page(w).View().hsbAdd[1].Value, entry);
        QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
        EXPECT_EQ(S(Cell(nr, "L1")), stored);
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace
