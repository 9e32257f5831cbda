// An entry as the editor takes it in: the editor's own forms never come from the
// stored text, every line is checked to come back as stored, and a line that
// would not keeps its entry as stored.
#include "EditorModelFixture.h"

#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"

#include <cstdlib>
#include <unistd.h>

namespace {

class EntryLoadTest : public EditorModelFixture {};

// Seconds a child process has to write an entry; the normal path takes a fraction
// of one.
constexpr unsigned kWriterSeconds = 10;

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
        const std::vector<KeptLine> kept = ParseEntryForEdit(
            view.Parsed, Column({QString::fromUtf8(c.stays), QString::fromUtf8(c.line)}), Column({}), false);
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
            ParseEntryForEdit(view.Parsed, Column(words), Column({QStringLiteral("x")}, {QStringLiteral("y.")}), input)
                .empty());
    }
}

// With the form check of the load left out, the writer itself ends on a gap whose
// media holds its own numbered tag: it writes each number once. The writer runs
// in a child process that a timer ends, so that a writer that loops fails here
// within seconds instead of holding up the test run.
TEST_F(EntryLoadTest, TheWriterWritesEachGapNumberOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto write = [this] {
        alarm(kWriterSeconds);
        view.Parsed.GapCounter = 0;
        ParseVocText(view.Parsed, 1, Column({QStringLiteral("a <gap>x</gap> <gap>ecke<med>y<gap2>Sat</gap>")}), false,
                     QString());
        const QString out = MakeVocText(view, 1);
        const bool ok = view.Parsed.GapCounter == 2 && out.endsWith(QStringLiteral("</ent>")) &&
                        !out.mid(out.indexOf(MarkupTag::Ent)).contains(QStringLiteral("<gap2"));
        std::_Exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(write(), testing::ExitedWithCode(0), "");
}

// A stored tag in the editor's numbered gap form is text: a box shows it as the
// characters stored, never as the brackets of a gap.
TEST_F(EntryLoadTest, TheEditorsOwnGapFormInAStoredLineShowsAsText) {
    const char* lines[] = {"x <gap2>y</gap>", "a <gap7>b", "<gap>a</gap> <gap1>b</gap>"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        ParseEntryForEdit(view.Parsed, Column({QString::fromUtf8(line)}), Column({}), false);
        QString sep;
        RtfBuf buf;
        ReadRTF(buf, MarkupToRtf(view.Parsed[1].Lines[1].Text, 1.0f, 0, true, 1, false, sep, ProgramStyles()));
        const QString shown = buf.Text;
        const qsizetype at = QString::fromUtf8(line).indexOf(QStringLiteral("<gap"), 1);
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line).mid(at, 6))) << shown.toStdString();
    }
}

// A part longer than the boxes take is kept whole and not read through a box; the
// boxes show its texts cut, never a tag split.
TEST_F(EntryLoadTest, ALongPartIsKeptWholeAndShownCut) {
    const QString longText = QString(kMaxEditPartChars, QLatin1Char('a'));
    const std::vector<KeptLine> kept = ParseEntryForEdit(view.Parsed, Column({QStringLiteral("Haus")}),
                                                         Column({longText}, {QStringLiteral("b")}), false);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Part, 2);
    EXPECT_EQ(kept[0].Why, KeptWhy::TooLong);
    EXPECT_EQ(view.Parsed[2].Lines[1].Text.size(), kMaxEditPartChars);

    EXPECT_EQ(ShownCut(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(ShownCut(longText).size(), kShownCutChars);
    const QString tagged = QString(kShownCutChars - 3, QLatin1Char('a')) + QStringLiteral("<sty h>b");
    EXPECT_EQ(ShownCut(tagged), QString(kShownCutChars - 3, QLatin1Char('a')));
}

}  // namespace
