// Entry text on one line outside the composed windows: the codes in the order the
// editor's box shows them, the reading start of a shortened text and the words in
// reading order, for right-to-left Hebrew and left-to-right text alike.
#include "render/draw/EntryLine.h"
#include "render/styles/Styles.h"
#include "support/EditorInk.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    QString markup;
    QString firstWord;  // codes of the word read first, as the editor shows it
    bool backwards;
};

TEST(EntryLineTest, ReadsAsTheEditorShowsAndKeepsTheReadingStart) {
    ScriptStyles styles;
    const QString first = QString::fromUtf8("בְּרֵאשִׁית"), second = QString::fromUtf8("בָּרָא");
    const LineCase cases[] = {
        {"Hebrew", styles.Markup(first + " " + second), EditorBoxCodes(styles.Markup(first)), true},
        {"German", QStringLiteral("Haus und Hof"), QStringLiteral("Haus"), false},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EntryLine line = MakeEntryLine(ProgramStyles(), c.markup);
        EXPECT_EQ(line.codes, EditorBoxCodes(c.markup));
        EXPECT_EQ(line.backwards, c.backwards);
        ASSERT_FALSE(line.runs.empty());
        EXPECT_EQ(line.runs.front().font.Backwards, c.backwards);

        // A text shortened to its first word keeps the word read first.
        const LineStretch start = ReadingStart(line, int(c.firstWord.size()));
        EXPECT_EQ(line.codes.mid(start.first, start.second), c.firstWord);
        const std::vector<LineStretch> words = EntryLineWords(line);
        ASSERT_GE(words.size(), 2u);
        EXPECT_EQ(line.codes.mid(words[0].first, words[0].second), c.firstWord);
        EXPECT_GT(EntryLineWidth(line, start, 12), 0);
        EXPECT_LT(EntryLineWidth(line, start, 12), EntryLineWidth(line, {0, int(line.codes.size())}, 12));
    }
}

// An entry half as a list shows it: its lines up to the first paragraph break, each
// line set off from the one before by its own separator, or by a blank without one.
TEST(EntryLineTest, AListJoinsTheLinesOfAHalfByTheirSeparators) {
    struct JoinCase {
        const char* name;
        QString field;
        QString shown;
    };
    const JoinCase cases[] = {
        {"own separator", QStringLiteral("Vaterland, Heimat\n<ent><wrd><lin>Vaterland</lin><lin><sep>, </sep>Heimat"
                                         "</lin></wrd></ent>"),
         QStringLiteral("Vaterland, Heimat")},
        {"empty separator", QStringLiteral("x\n<ent><wrd><lin>Haus</lin><lin><sep></sep>tür</lin></wrd></ent>"),
         QStringLiteral("Haustür")},
        {"no separator", QStringLiteral("x\n<ent><wrd><lin>Haus</lin><lin>Hof</lin></wrd></ent>"),
         QStringLiteral("Haus Hof")},
        {"media and additions left out",
         QStringLiteral("x\n<ent><wrd><lin>Vater<med><aud>a.wav</aud></med></lin><lin><sep>; </sep><add>m.</add>Papa"
                        "</lin></wrd></ent>"),
         QStringLiteral("Vater; Papa")},
        {"up to the paragraph break", QStringLiteral("x\n<ent><wrd><lin>eins<par>zwei</lin></wrd></ent>"),
         QStringLiteral("eins")},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntryLineUnicode(FieldEntryLine(ProgramStyles(), c.field)), c.shown);
    }
}

}  // namespace
