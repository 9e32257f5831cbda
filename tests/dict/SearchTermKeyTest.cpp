// The keys of a search term with letters of a code page: the codes of the term, and
// its bare letters as the glyph fonts' keys hold them.
#include "dict/SearchTermKey.h"

#include "platform/fonts/FontCodePages.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchTermKey, BareLettersOfGreekAndHebrewWords) {
    struct Case {
        const char* word;  // Unicode, as pasted
        int charset;
        const char* bare;  // Unicode of the bare-letter key
    } cases[] = {
        {"λόγος", 161, "λογος"}, {"Ἄνθρωπος", 161, "Ανθρωπος"},  // breathing and accent of a capital
        {"ΐδιος", 161, "ιδιος"},                                 // diaeresis with tonos
        {"Ϊ", 161, "Ι"},         {"ἀρχῇ", 161, "αρχη"},          // iota subscript and circumflex
        {"אֱלֹהִים", 177, "אלהים"},                                 // vowel points
        {"שָׁלוֹם", 177, "שלום"},                                   // shin dot
        {"café", 0, "café"},                                     // Western keys stay as they are
    };
    for (const Case& c : cases) {
        int16_t charset = -1;
        const QString codes = SearchTermCodes(QString::fromUtf8(c.word), int16_t(c.charset), charset);
        EXPECT_EQ(charset, c.charset) << c.word;
        const QString bare = BareLetterKey(codes, charset);
        EXPECT_EQ(CodesToUnicode(bare, charset), QString::fromUtf8(c.bare)) << c.word;
    }
    // a Greek word in a Hebrew folder still goes to the Greek code page
    int16_t charset = 0;
    const QString codes = SearchTermCodes(QString::fromUtf8("λόγος"), 177, charset);
    EXPECT_EQ(charset, 161);
    EXPECT_EQ(codes, UnicodeToCodePageText(QString::fromUtf8("λόγος"), 1253));
}

}  // namespace
