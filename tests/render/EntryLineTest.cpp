// Entry text on one line outside the composed windows: the codes in the order the
// editor's box shows them, the reading start of a shortened text and the words in
// reading order, for right-to-left Hebrew and left-to-right text alike.
#include "render/draw/EntryLine.h"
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
        const EntryLine line = MakeEntryLine(c.markup);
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

}  // namespace
