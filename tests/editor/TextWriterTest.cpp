// The text writer: the stored value of a column built from the edit model, the
// keyword split of input mode, the media layers put back at the segment marks and
// the additional information rebuilt from its pages.
#include "EditorModelFixture.h"

#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "vocdb/KeyText.h"

namespace {

class TextWriterTest : public EditorModelFixture {};

TEST_F(TextWriterTest, MergeMedTagsPutsLayersAtTheMarksAndDropsEmptyOnesAtTheEnd) {
    struct Case {
        const char* text;
        const char* media;
        const char* merged;
    };
    const Case cases[] = {
        {"A</med>", "<med></med><med></med>", "A"},
        {"A</med>B", "<med><aud>x</aud></med><med></med>", "A<med><aud>x</aud></med>B"},
        {"A</med>B", "<med><aud>x</aud></med><med><pic>p</pic></med>",
         "A<med><aud>x</aud></med>B<med><pic>p</pic></med>"},
        {"A", "<med><pic>p</pic></med>", "A<med><pic>p</pic></med>"},
        {"A</med>B</med>C", "<med></med>", "A<med></med>B<med></med>C"},
        // An unclosed layer counts as empty.
        {"A</med>B", "<med><aud>x", "A<med></med>B"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(MergeMedTags(QString::fromUtf8(c.text), QString::fromUtf8(c.media))), c.merged) << c.text;
}

TEST_F(TextWriterTest, APartWithoutLinesIsAnEmptyEntryBehindAnEmptyKey) {
    Load(QString(), QString());
    EXPECT_EQ(S(MakeVocText(view, 1)), "\r\n<ent>\r\n</ent>");
}

TEST_F(TextWriterTest, EveryLineGapAdditionAndMediaLayerComesBackAsStored) {
    const QString stored =
        Column({QStringLiteral("<sep>, </sep>Haus<med><aud>h.wav</aud></med> klein<add><inf>Info</inf></add>"),
                QStringLiteral("das <gap>Dach<med><pic>d.bmp</pic></med><add><rig>Decke</rig></add></gap> oben")},
               {QStringLiteral("<sep><par></sep>Ein <gap>Satz</gap>.")});
    Load(stored, Column({QStringLiteral("house")}));
    EXPECT_EQ(S(MakeVocText(view, 1)), S(stored));
    EXPECT_EQ(S(MakeVocText(view, 2)), S(Column({QStringLiteral("house")})));
}

TEST_F(TextWriterTest, TheMediaOfAGapsInfoPageStayOnThePage) {
    // The line's own layers go to the line's marks, never into a gap's info pages.
    const QString lines[] = {
        QStringLiteral("<gap>Dach<add><rig>Decke<med><aud>a.wav</aud></med></rig></add></gap>"),
        QStringLiteral("Haus<med><aud>h.wav</aud></med> <gap>Dach<med><pic>d.bmp</pic></med><add><rig>Decke<med><aud>"
                       "a.wav</aud></med></rig><wro>Boden<med><pic>b.bmp</pic></med></wro></add></gap> oben<med><pic>"
                       "o.bmp</pic></med>"),
    };
    for (const QString& line : lines) {
        const QString stored = Column({line});
        Load(stored, Column({QStringLiteral("roof")}));
        EXPECT_EQ(S(MakeVocText(view, 1)), S(stored));
    }
}

TEST_F(TextWriterTest, AGapInsideAGapComesBackAsStored) {
    // The outer gap ends, as read, at the first end tag: its information stands before it.
    const QString lines[] = {
        QStringLiteral("Haus <gap>Da<gap>c</gap>h</gap> Hof"),
        QStringLiteral("<gap>a<gap>b<gap>c</gap></gap>d</gap> e <gap>f<add><rig>F</rig></add></gap>"),
        QStringLiteral("x <gap>y<gap>z<add><rig>Y</rig></add></gap>w</gap>"),
    };
    for (const QString& line : lines) {
        const QString stored = Column({line});
        Load(stored, Column({QStringLiteral("roof")}));
        EXPECT_EQ(S(MakeVocText(view, 1)), S(stored));
    }
}

TEST_F(TextWriterTest, ALineEmptiedToItsSeparatorIsLeftOut) {
    for (const bool input : {false, true}) {
        SCOPED_TRACE(input);
        Load(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>b"), QStringLiteral("<sep>; </sep>c")}),
             Column({}), input);
        view.Parsed[1].Lines[2].Text = QStringLiteral("<sep>, </sep>");
        EXPECT_EQ(S(MakeVocText(view, 1)), S(Column({QStringLiteral("a"), QStringLiteral("<sep>; </sep>c")})));
    }
}

TEST_F(TextWriterTest, InputModeLeavesOutTheEmptyInputLinesOnly) {
    const QString stored = Column({QStringLiteral("Haus")}, {QStringLiteral("<sep><par></sep>Ein Haus.")});
    Load(stored, Column({}), true);
    ASSERT_EQ(Slot(1).LineCount, 4);  // word, input word line, phrase, input phrase line
    EXPECT_EQ(S(MakeVocText(view, 1)), S(stored));
    // A part whose only word line is the empty input line has no word block.
    const QString phrasesOnly = Column({}, {QStringLiteral("Ein Satz.")});
    Load(phrasesOnly, Column({}), true);
    EXPECT_EQ(S(MakeVocText(view, 1)), S(phrasesOnly));
    // Outside input mode every line is written, empty or not.
    Load(Column({QString(), QStringLiteral("b")}), Column({}), false);
    EXPECT_EQ(S(MakeVocText(view, 1)), S(Column({QString(), QStringLiteral("b")})));
}

TEST_F(TextWriterTest, AnInputLineThatGotTextIsWritten) {
    Load(Column({QStringLiteral("Haus")}), Column({}), true);
    view.Parsed[1].Lines[2].Text += QStringLiteral("Dach");
    EXPECT_EQ(S(MakeVocText(view, 1)), S(Column({QStringLiteral("Haus"), QStringLiteral("<sep>, </sep>Dach")})));
}

TEST_F(TextWriterTest, AutomaticKeywordsSplitAWordLineAtCommaAndSemicolon) {
    struct Case {
        QString line;
        QStringList stored;
    };
    const Case cases[] = {
        {QStringLiteral("Haus, Gebäude"), {QStringLiteral("Haus"), QStringLiteral("<sep>, </sep><sty 0>Gebäude")}},
        {QStringLiteral("a, b; c"),
         {QStringLiteral("a"), QStringLiteral("<sep>, </sep><sty 0>b"), QStringLiteral("<sep>; </sep><sty 0>c")}},
        {QStringLiteral("<sty g>a, b"), {QStringLiteral("<sty g>a"), QStringLiteral("<sep>, </sep><sty g>b")}},
        {QStringLiteral("(Haus, Gebäude)"), {QStringLiteral("(Haus, Gebäude)")}},
        {QStringLiteral("Haus, Gebäude."), {QStringLiteral("Haus, Gebäude.")}},
        {QStringLiteral("<gap>Haus, Gebäude</gap>"), {QStringLiteral("<gap>Haus, Gebäude</gap>")}},
        {QStringLiteral("<sty k>Haus, Gebäude"), {QStringLiteral("<sty k>Haus, Gebäude")}},
    };
    for (const Case& c : cases) {
        Load(Column({c.line}), Column({}), true);
        view.chkAutoComma = true;
        EXPECT_EQ(S(MakeVocText(view, 1)), S(Column(c.stored))) << S(c.line);
        view.chkAutoComma = false;
        EXPECT_EQ(S(MakeVocText(view, 1)), S(Column({c.line}))) << S(c.line);
    }
}

// In a glyph font "," and ";" are the codes of an accent or a vowel point: a word
// that ends in one before a blank (ἀρχή ψυχή, רוּחַ) stays on its line whole, while
// Latin text beside it still parts at its commas.
TEST_F(TextWriterTest, AutomaticKeywordsLeaveTheMarksOfGlyphFontsAlone) {
    KeptStyleTable kept;  // the table the writer reads the fonts from, put back after the test
    kept->Styles.assign(4, StyleRec{});
    const char* shortcuts[] = {"", "0", "g", "h"};
    const char* fonts[] = {"", "Arial", "Bwgrkl", "Bwhebb"};
    for (int st = 1; st <= 3; ++st) {
        kept[size_t(st)].Shortcut = QString::fromLatin1(shortcuts[st]);
        kept[size_t(st)].FontName = QString::fromLatin1(fonts[st]);
    }
    kept->Count = 3;
    kept->Add1 = 4;
    struct Case {
        QString line;
        QStringList stored;
    };
    const Case cases[] = {
        {QStringLiteral("<sty g>avrch, yuch,"), {QStringLiteral("<sty g>avrch, yuch,")}},
        {QStringLiteral("<sty g>a; b"), {QStringLiteral("<sty g>a; b")}},
        {QStringLiteral("<sty h>x;Wr; b"), {QStringLiteral("<sty h>x;Wr; b")}},
        {QStringLiteral("<sty g>lo,goj<sty 0>, Wort, Rede"),
         {QStringLiteral("<sty g>lo,goj<sty 0>"), QStringLiteral("<sep>, </sep><sty 0>Wort"),
          QStringLiteral("<sep>, </sep><sty 0>Rede")}},
    };
    for (const Case& c : cases) {
        Load(Column({c.line}), Column({}), true);
        view.chkAutoComma = true;
        EXPECT_EQ(S(MakeVocText(view, 1)), S(Column(c.stored))) << S(c.line);
    }
}

TEST_F(TextWriterTest, AGapWithoutItsEndKeepsItsTextWithoutGapTags) {
    Load(Column({QStringLiteral("a <gap>b</gap> c")}), Column({}));
    ASSERT_EQ(view.Parsed.GapCounter, 1);
    view.Parsed[1].Lines[1].Text = QStringLiteral("a <gap1>b c");
    EXPECT_EQ(S(MakeVocText(view, 1)), S(Column({QStringLiteral("a b c")})));
    // A number that is no gap of this entry is no tag the stored text may carry: its
    // bracket is written as a character, so the text reads back as it stands.
    view.Parsed[1].Lines[1].Text = QStringLiteral("a <gap7>b</gap>");
    EXPECT_EQ(S(MakeVocText(view, 1)), S(Column({QStringLiteral("a <lt>gap7>b</gap>")})));
}

// The editor tells its numbered gaps from the text by their form: text never takes
// it, whatever a damaged file holds. A tag dropped from a line (a gap without end)
// does not join the text around it into a numbered gap: no gap's information is
// written twice and no character is lost.
TEST_F(TextWriterTest, TextNeverTakesTheFormOfANumberedGap) {
    struct Case {
        const char* line;    // as the file holds it
        const char* stored;  // as the editor writes it back
    };
    const Case cases[] = {
        {"a <gap>b<add><rig>B</rig></add></gap> c<ga<gap>p1>z", "a <gap>b<add><rig>B</rig></add></gap> c<lt>gap1>z"},
        {"<gap>a<add><rig>A</rig></add></gap> x<ga<gap>p1>y</gap",
         "<gap>a<add><rig>A</rig></add></gap> x<lt>gap1>y<lt>/gap"},
        {"a<b <gap>c</gap> d>", "a<lt>b <gap>c</gap> d>"},
    };
    for (const Case& c : cases) {
        Load(Column({QString::fromUtf8(c.line)}), Column({}));
        EXPECT_EQ(S(MakeVocText(view, 1)), S(Column({QString::fromUtf8(c.stored)}))) << c.line;
    }
    // A numbered gap of the edited line that lost its end in the boxes.
    Load(Column({QStringLiteral("<gap>a</gap> <gap>b</gap>")}), Column({}));
    ASSERT_EQ(view.Parsed.GapCounter, 2);
    view.Parsed[1].Lines[1].Text = QStringLiteral("<gap1>a</gap> c<ga<gap2>p1>z");
    EXPECT_EQ(S(MakeVocText(view, 1)), S(Column({QStringLiteral("<gap>a</gap> c<lt>gap1>z")})));
}

TEST_F(TextWriterTest, StoreAddTextKeepsFilledPagesAndDropsEmptyInputPages) {
    const QString stored =
        Column({QStringLiteral("Haus<add><giv>G</giv><rig>R1</rig><rig>R2<med><aud>a.wav</aud></med></rig></add>")});
    Load(stored, Column({}), true);
    view.Parsed[1].GapOrder[0] = view.Parsed[1].Lines[1].OwnGap;
    ParseGapResults(view.Boxes, view.Parsed, 1, 1, view.Parsed[1].GapOrder[0], true);
    const ResultBox& box = view.Boxes.Results[1];
    EXPECT_EQ(box.Count[0], 1);
    EXPECT_EQ(box.Count[1], 3);  // two pages and the input page
    EXPECT_EQ(box.Count[3], 1);  // the input page
    StoreAddText(view, 1);
    EXPECT_EQ(S(InfoText(view.Parsed, 1, view.Parsed[1].Lines[1].OwnGap)),
              "<giv>G</giv><rig>R1</rig><rig>R2<med><aud>a.wav</aud></med></rig>");
    EXPECT_EQ(S(MakeVocText(view, 1)), S(stored));
    // A page emptied by the user goes.
    view.Boxes.Results[1].Parts[1][1].Text.clear();
    StoreAddText(view, 1);
    EXPECT_EQ(S(InfoText(view.Parsed, 1, view.Parsed[1].Lines[1].OwnGap)),
              "<giv>G</giv><rig>R2<med><aud>a.wav</aud></med></rig>");
}

TEST_F(TextWriterTest, HostileLinesEndAndLoseNoTypedText) {
    QString many;
    for (int i = 0; i < 300; ++i) many += QStringLiteral("<gap>g%1</gap>").arg(i);
    const QString texts[] = {many,
                             QStringLiteral("a<gap>b"),
                             QStringLiteral("<sty "),
                             QStringLiteral("x</med></med>"),
                             QStringLiteral("a<gap"),
                             QStringLiteral("<gap99999999999>b</gap>")};
    for (const QString& t : texts) {
        Load(Column({t}), Column({}), true);
        view.chkAutoComma = true;
        view.Parsed[1].Lines[1].Text = t + QStringLiteral(", tail");
        const QString out = MakeVocText(view, 1);
        EXPECT_TRUE(out.contains(QStringLiteral("tail"))) << S(t);
        EXPECT_TRUE(out.endsWith(QStringLiteral("</ent>"))) << S(t);
    }
}

}  // namespace

namespace {

// A separator inside a tag would be copied with the style behind the split and
// found again: the split must pass it over and end.
TEST_F(TextWriterTest, ASeparatorInsideATagIsNoKeyword) {
    const QString lines[] = {QStringLiteral("<sty a, b>x"), QStringLiteral("a, <sty , tail"),
                             QStringLiteral("<sty q>a; <b, c")};
    for (const QString& t : lines) {
        Load(Column({QStringLiteral("x")}), Column({}), true);
        view.chkAutoComma = true;
        view.Parsed[1].Lines[1].Text = t;
        const QString out = MakeVocText(view, 1);
        EXPECT_LT(out.size(), 400) << S(t);
        EXPECT_TRUE(out.endsWith(QStringLiteral("</ent>"))) << S(t);
    }
}

}  // namespace
