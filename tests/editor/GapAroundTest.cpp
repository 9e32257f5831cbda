// The gap a removal works on, without a window.
#include "editor/model/GapAround.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// Marks and codes of a line written as text: '[' opens and ']' closes a gap whose
// number is the digit after the bracket; other characters are plain. "a[1b]1" is
// "a", gap 1 around "b".
std::pair<QString, QString> Line(const QString& drawn) {
    QString marks, codes;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const QChar c = drawn[i];
        if (c == QLatin1Char('[') || c == QLatin1Char(']')) {
            marks += c == QLatin1Char('[') ? QLatin1Char('B') : QLatin1Char('E');
            codes += QChar(drawn[++i].digitValue());
        } else {
            marks += QLatin1Char(' ');
            codes += QChar(0);
        }
    }
    return {marks, codes};
}

TEST(GapAroundTest, TheNarrowestGapAroundTheCaretOrStartingInTheSelection) {
    const struct {
        const char* drawn;
        int32_t caret, length;
        int32_t first, last;
    } cases[] = {
        {"a[1bc]1d", 1, 0, 0, 0},     // before the opening bracket
        {"a[1bc]1d", 2, 0, 2, 5},     // right behind it
        {"a[1bc]1d", 4, 0, 2, 5},     // before the closing bracket
        {"a[1bc]1d", 5, 0, 0, 0},     // behind the gap
        {"a[1bc]1d", 0, 2, 2, 5},     // a selection over its start
        {"a[1bc]1d", 0, 1, 0, 0},     // a selection ending before it
        {"[1a[2b]2c]1", 4, 0, 3, 5},  // the inner gap of two
        {"[1a[2b]2c]1", 1, 0, 1, 7},  // the outer one outside the inner
        {"]1ab[1", 2, 0, 1, 4},       // right to left: the closing bracket first
        {"a[1b]2c", 2, 0, 0, 0},      // brackets of two numbers make no gap
        {"[1a]1[2b]2", 0, 6, 1, 3},   // two as narrow: the first
    };
    for (const auto& c : cases) {
        const auto [marks, codes] = Line(QString::fromLatin1(c.drawn));
        const GapSpan g = GapAroundCaret(marks, codes, c.caret, c.length);
        EXPECT_EQ(g.First, c.first) << c.drawn << " at " << c.caret;
        EXPECT_EQ(g.Last, c.last) << c.drawn << " at " << c.caret;
    }
}

}  // namespace
