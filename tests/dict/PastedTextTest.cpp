// Plain text pasted into the text source: each stretch becomes the codes of a
// code page that has its letters, in that page's character set; letters with marks
// no code page has keep the letter and the marks its page has, and the marks left
// out are listed.
#include "dict/PastedText.h"

#include "platform/fonts/FontCodePages.h"

#include <gtest/gtest.h>

namespace {

TEST(PastedText, StretchesTakeTheCodePageOfTheirLetters) {
    const auto page = [](const char* utf8, int codePage) {
        return UnicodeToCodePageText(QString::fromUtf8(utf8), codePage);
    };
    struct Case {
        const char* text;
        std::vector<PastedRun> runs;
        const char* leftOut = "";
    } cases[] = {
        {"Haus und Hof", {{0, "Haus und Hof"}}},
        // blanks, punctuation and ASCII letters (the same in every code page) stay
        // in the run they stand in; a Western letter ASCII lacks starts a new one
        {"ein λόγος, zwei", {{0, "ein "}, {161, page("λόγος, zwei", 1253)}}},
        {"λόγος für", {{161, page("λόγος f", 1253)}, {0, QString::fromUtf8("ür")}}},
        // breathings, the circumflex, the grave and the iota subscript are left
        // out; the acute is the page's tonos
        {"ἀρχῇ καὶ θεὸς ἄνθρωπος",
         {{161, page("αρχη και θεος άνθρωπος", 1253)}},
         "\u0313\u0342\u0345\u0300\u0300\u0313"},
        // a Latin short vowel keeps its letter
        {"r\u014Fsa", {{0, "rosa"}}, "\u0306"},
        {"אָב\r\nЖук", {{177, page("אָב", 1255) + "\r\n"}, {204, page("Жук", 1251)}}},
        // a character no code page here has is left out
        {"a\u4E2Db", {{0, "ab"}}, "\u4E2D"},
    };
    for (const Case& c : cases) {
        QString leftOut;
        const std::vector<PastedRun> runs = PastedTextRuns(QString::fromUtf8(c.text), 0, &leftOut);
        EXPECT_EQ(leftOut.toStdString(), c.leftOut) << c.text;
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].Charset, c.runs[i].Charset) << c.text << " " << i;
            EXPECT_EQ(runs[i].Codes, c.runs[i].Codes) << c.text << " " << i;
        }
    }
}

}  // namespace
