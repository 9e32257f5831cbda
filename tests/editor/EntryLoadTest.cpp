// An entry as the editor takes it in: the editor's own forms never come from the
// stored text, every line is checked to come back as stored, and a line that
// would not keeps its entry as stored.
#include "EditorModelFixture.h"

namespace {

class EntryLoadTest : public EditorModelFixture {};

// The stored lines that hang or change a writer that trusts the form of the text:
// a gap tag with a number inside a gap's media, the writer's gap layer marks, a
// loose "<", a tag the boxes show as text.
TEST_F(EntryLoadTest, ALineThatWouldNotComeBackKeepsTheEntryAndIsNamed) {
    struct Case {
        const char* line;
        const char* stays;  // a line that comes back, in front of it
    };
    const Case cases[] = {
        {"a <gap>x</gap> <gap>ecke<med>y<gap2>Sat</gap>", "Haus"},
        {"x <gap2>y</gap>", "Haus"},
        {"<gap>a<mee><aud>a.wav</aud></mee></gap>", "Haus"},
        {"a<b", "Haus"},
        {"<sep>, </sep>x<med><aud>a.wav", "Haus"},
    };
    for (const Case& c : cases) {
        const std::vector<KeptLine> kept =
            ParseEntryForEdit(Column({QString::fromUtf8(c.stays), QString::fromUtf8(c.line)}), Column({}), false);
        ASSERT_EQ(kept.size(), 1u) << c.line;
        EXPECT_EQ(kept[0].Part, 1) << c.line;
        EXPECT_EQ(kept[0].Line, 2) << c.line;
        EXPECT_EQ(kept[0].Why, KeptWhy::NotReadBack) << c.line;
        // The model's writer ends and writes no number of its own.
        const QString out = MakeVocText(view, 1);
        EXPECT_FALSE(out.mid(out.indexOf(MarkupTag::Ent)).contains(QStringLiteral("<gap2"))) << c.line;
    }
}

TEST_F(EntryLoadTest, LinesInTheFormTheWriterWritesCanBeEdited) {
    const QString par(QChar(182));
    const QStringList words = {
        QStringLiteral("a <gap>b</gap> c<srt>d<lt>e<gt>"),
        QStringLiteral("<sep>, </sep>x<med><aud>a.wav</aud></med>y <gap>Dach<add><rig>Decke<med><aud>d.wav</aud>"
                       "</med></rig></add></gap>"),
        QStringLiteral("<gap>a<gap>b</gap>c</gap>"),
        QStringLiteral("Haus<add><giv>G</giv><rig>R1</rig></add>"),
        // A stored cell character in a separator stays as stored.
        QStringLiteral("<sep>") + par + QStringLiteral("</sep>Hof"),
    };
    for (const bool input : {false, true}) {
        EXPECT_TRUE(
            ParseEntryForEdit(Column(words), Column({QStringLiteral("x")}, {QStringLiteral("y.")}), input).empty());
    }
}

// With the form check of the load left out, the writer itself ends on a gap whose
// media holds its own numbered tag: it writes each number once.
TEST_F(EntryLoadTest, TheWriterWritesEachGapNumberOnce) {
    gGapCounter = 0;
    ParseVocText(1, Column({QStringLiteral("a <gap>x</gap> <gap>ecke<med>y<gap2>Sat</gap>")}), false, QString());
    ASSERT_EQ(gGapCounter, 2);
    const QString out = MakeVocText(view, 1);
    EXPECT_TRUE(out.endsWith(QStringLiteral("</ent>")));
    EXPECT_FALSE(out.mid(out.indexOf(MarkupTag::Ent)).contains(QStringLiteral("<gap2")));
}

// A part longer than the boxes take is kept whole and not read through a box; the
// boxes show its texts cut, never a tag split.
TEST_F(EntryLoadTest, ALongPartIsKeptWholeAndShownCut) {
    const QString longText = QString(kMaxEditPartChars, QLatin1Char('a'));
    const std::vector<KeptLine> kept =
        ParseEntryForEdit(Column({QStringLiteral("Haus")}), Column({longText}, {QStringLiteral("b")}), false);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Part, 2);
    EXPECT_EQ(kept[0].Why, KeptWhy::TooLong);
    EXPECT_EQ(gParsed[2].Lines[1].Text.size(), kMaxEditPartChars);

    EXPECT_EQ(ShownCut(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(ShownCut(longText).size(), kShownCutChars);
    const QString tagged = QString(kShownCutChars - 3, QLatin1Char('a')) + QStringLiteral("<sty h>b");
    EXPECT_EQ(ShownCut(tagged), QString(kShownCutChars - 3, QLatin1Char('a')));
}

}  // namespace
