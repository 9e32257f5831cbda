// An entry round trip holds for the whole entry: what a stored part holds outside
// its lines, and an additional text around its result parts, stays as stored when
// lines and pages are edited, inserted and removed; a part in the writer's own
// layout is written anew as before.
#include "EditorModelFixture.h"

#include "editor/model/EntryFrame.h"

#include <functional>

namespace {

class EntryFrameTest : public EditorModelFixture {
protected:
    // A stored column holding the markup as given, behind its key text.
    static QString Stored(const char* markup) {
        const QString m = QStringLiteral("\r\n") + QString::fromUtf8(markup);
        return MakeKeyText(m, 1) + m;
    }
    std::string Written() { return S(MakeVocText(view, 1)); }
};

// Typing "zz" into the first line of a part whose stored text holds more than its
// lines: everything outside that line stays where it stood.
TEST_F(EntryFrameTest, TextOutsideTheLinesStaysWhenALineIsEdited) {
    struct Case {
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {"<ent><wrd><lin>Haus</lin>XYZ<lin>Hof</lin></wrd></ent>",
         "<ent><wrd><lin>Hauszz</lin>XYZ<lin>Hof</lin></wrd></ent>"},
        {"<ent>Kopf\r\n <wrd>\r\n  <lin>a</lin>\r\n </wrd>\r\n</ent>",
         "<ent>Kopf\r\n <wrd>\r\n  <lin>azz</lin>\r\n </wrd>\r\n</ent>"},
        {"<ent><wrd><lin>a</lin></wrd></ent>danach", "<ent><wrd><lin>azz</lin></wrd></ent>danach"},
        // A phrase part stored before the word part: every line behind the first
        // "<phr>" is a phrase line to every reader, and the parts stay in their order.
        {"<ent>\r\n <phr>\r\n  <lin>Satz</lin>\r\n </phr>\r\n <wrd>\r\n  <lin>Wort</lin>\r\n </wrd>\r\n</ent>",
         "<ent>\r\n <phr>\r\n  <lin>Satzzz</lin>\r\n </phr>\r\n <wrd>\r\n  <lin>Wort</lin>\r\n </wrd>\r\n</ent>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Load(Stored(c.stored), Column({QStringLiteral("x")}));
        EXPECT_TRUE(view.Frames[1].Kept());
        EXPECT_TRUE(HoldsUnshownText(view.Parsed, view.Frames));
        EXPECT_EQ(Written(), S(Stored(c.stored)));  // unedited: as stored
        view.Parsed[1].Lines[1].Text += QStringLiteral("zz");
        EXPECT_EQ(Written(), S(Stored(c.written)));
    }
    // The phrase part in front: both lines are phrase lines.
    EXPECT_EQ(Slot(1).WordLineCount, 0);
}

// Only the writer's own layout around the lines (with other blanks and line
// breaks, or none) is written anew; nothing is named. A part without its word
// block is kept as stored without a word to the learner: it holds no text.
TEST_F(EntryFrameTest, OnlyTheWritersOwnLayoutIsWrittenAnew) {
    const char* stored[] = {
        "<ent><wrd><lin>a</lin><lin>b</lin></wrd><phr><lin>c</lin></phr></ent>",
        "<ent>\r\n <phr>\r\n  <lin>c</lin>\r\n </phr>\r\n</ent>\r\n",
        "<ent>\r\n</ent>",
    };
    for (const char* s : stored) {
        SCOPED_TRACE(s);
        Load(Stored(s), Column({QStringLiteral("x")}));
        EXPECT_FALSE(view.Frames[1].Kept());
        EXPECT_FALSE(HoldsUnshownText(view.Parsed, view.Frames));
    }
    Load(Column({QStringLiteral("a")}, {QStringLiteral("b")}), Column({QStringLiteral("x")}));
    view.Parsed[1].Lines[1].Text += QStringLiteral("zz");
    EXPECT_EQ(Written(), S(Column({QStringLiteral("azz")}, {QStringLiteral("b")})));
    Load(Stored("<ent><lin.x>a</lin></ent>"), Column({QStringLiteral("x")}));
    EXPECT_TRUE(view.Frames[1].Kept());
    EXPECT_FALSE(HoldsUnshownText(view.Parsed, view.Frames));
    view.Parsed[1].Lines[1].Text += QStringLiteral("zz");
    EXPECT_EQ(Written(), S(Stored("<ent><lin.x>azz</lin></ent>")));
}

// Lines inserted and removed in a kept part: a new line follows the stored line
// before it in its word or phrase part, or goes into that part's block.
TEST_F(EntryFrameTest, NewLinesGoIntoTheirPartAndRemovedLinesLeaveTheRest) {
    const char* stored = "<ent><wrd><lin>a</lin>XYZ<lin>b</lin></wrd><phr><lin>c</lin></phr></ent>";
    struct Case {
        const char* what;
        std::function<void(EditView&)> edit;
        const char* written;
    };
    const Case cases[] = {
        {"remove b", [](EditView& v) { RemoveLine(v, 1, 0, 2, 1); },
         "<ent><wrd><lin>a</lin>XYZ</wrd><phr><lin>c</lin></phr></ent>"},
        {"word line behind b",
         [](EditView& v) {
             InsertLine(v, 1, 0, 3, 3);
             v.Parsed[1].Lines[3].Text += QStringLiteral("n");
         },
         "<ent><wrd><lin>a</lin>XYZ<lin>b</lin>\r\n  <lin>n</lin></wrd><phr><lin>c</lin></phr></ent>"},
        {"first phrase line",
         [](EditView& v) {
             InsertLine(v, 1, 1, 3, 3);
             v.Parsed[1].Lines[3].Text += QStringLiteral("p");
         },
         "<ent><wrd><lin>a</lin>XYZ<lin>b</lin></wrd><phr>\r\n  <lin><sep><par></sep>p</lin><lin>c</lin></phr></ent>"},
        {"first word line",
         [](EditView& v) {
             InsertLine(v, 1, 0, 1, 1);
             v.Parsed[1].Lines[1].Text = QStringLiteral("n");
         },
         "<ent><wrd>\r\n  <lin>n</lin><lin>a</lin>XYZ<lin>b</lin></wrd><phr><lin>c</lin></phr></ent>"},
        {"every phrase line goes, one comes",
         [](EditView& v) {
             RemoveLine(v, 1, 1, 3, 1);
             InsertLine(v, 1, 1, 3, 3);
             v.Parsed[1].Lines[3].Text += QStringLiteral("q");
         },
         "<ent><wrd><lin>a</lin>XYZ<lin>b</lin></wrd><phr>\r\n  <lin><sep><par></sep>q</lin></phr></ent>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Stored(stored), Column({QStringLiteral("x")}));
        view.EditPart = 1;
        c.edit(view);
        EXPECT_EQ(Written(), S(Stored(c.written)));
    }
    // A part without a phrase block gets one for its first phrase line; a part
    // without a word block one for its first word line.
    Load(Stored("<ent><wrd><lin>a</lin>XYZ</wrd></ent>"), Column({QStringLiteral("x")}));
    view.EditPart = 1;
    InsertLine(view, 1, 1, 2, 2);
    view.Parsed[1].Lines[2].Text += QStringLiteral("p");
    EXPECT_EQ(Written(), S(Stored("<ent><wrd><lin>a</lin>XYZ</wrd>\r\n <phr>\r\n  <lin><sep><par></sep>p</lin>\r\n "
                                  "</phr></ent>")));
    Load(Stored("<ent>XYZ<phr><lin>c</lin></phr></ent>"), Column({QStringLiteral("x")}));
    InsertLine(view, 1, 0, 1, 1);
    view.Parsed[1].Lines[1].Text = QStringLiteral("w");
    EXPECT_EQ(Written(),
              S(Stored("<ent>XYZ\r\n <wrd>\r\n  <lin>w</lin>\r\n </wrd><phr><lin>c</lin></phr></ent>")));
    // In input mode the empty input lines typed into are new lines of their part.
    Load(Stored(stored), Column({QStringLiteral("x")}), true);
    ASSERT_EQ(Slot(1).LineCount, 5);
    view.Parsed[1].Lines[3].Text = QStringLiteral("<sep>, </sep>w");
    EXPECT_EQ(Written(),
              S(Stored("<ent><wrd><lin>a</lin>XYZ<lin>b</lin>\r\n  <lin><sep>, </sep>w</lin></wrd><phr><lin>c</lin>"
                       "</phr></ent>")));
}

// A stored line without its "</lin>" is not read: its entry is kept as stored.
TEST_F(EntryFrameTest, ALineWithoutItsEndKeepsTheEntry) {
    for (const bool input : {false, true}) {
        const std::vector<KeptLine> kept = ParseEntryForEdit(
            view.Parsed, Stored("<ent><wrd><lin>a</lin><lin>b</wrd></ent>"), Column({QStringLiteral("x")}), input);
        ASSERT_EQ(kept.size(), 1u) << input;
        EXPECT_EQ(kept[0].Line, 2) << input;
    }
}

// The info page of a line whose additional text holds text around its result
// parts: the pages go back in the places of their parts, a new page behind the
// parts of its kind or of a kind before it, a removed page leaves the rest.
TEST_F(EntryFrameTest, TextAroundResultPartsStaysWhenAPageIsStored) {
    const QString line = QStringLiteral("Haus<add>vorher<rig>R1</rig>Mitte<inf>I1</inf>nach</add>");
    struct Case {
        const char* what;
        std::function<void(EditView&)> edit;
        const char* add;
    };
    const Case cases[] = {
        {"edited", [](EditView& v) { v.Boxes.Results[1].Parts[1][1].Text += QStringLiteral("zz"); },
         "vorher<rig>R1zz</rig>Mitte<inf>I1</inf>nach"},
        {"a second right answer",
         [](EditView& v) {
             InsertInfoPage(v, 1, 1, 2);
             v.Boxes.Results[1].Parts[1][2].Text += QStringLiteral("R2");
         },
         "vorher<rig>R1</rig><rig><sep>, </sep>R2</rig>Mitte<inf>I1</inf>nach"},
        {"a given text",
         [](EditView& v) {
             InsertInfoPage(v, 1, 0, 1);
             v.Boxes.Results[1].Parts[0][1].Text += QStringLiteral("G");
         },
         "vorher<giv><sep></sep>G</giv><rig>R1</rig>Mitte<inf>I1</inf>nach"},
        {"the right answer removed", [](EditView& v) { RemoveInfoPage(v, 1, 1, 1); }, "vorherMitte<inf>I1</inf>nach"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Column({line}), Column({QStringLiteral("x")}));
        EXPECT_TRUE(HoldsUnshownText(view.Parsed, view.Frames));
        view.EditPart = 1;
        ShowInfoEntry(view, 1, 1, 0, 1);
        c.edit(view);
        StoreAddText(view, 1);
        EXPECT_EQ(Written(), S(Column({QStringLiteral("Haus<add>") + QString::fromUtf8(c.add) + QStringLiteral("</add>")})));
    }
}

}  // namespace
