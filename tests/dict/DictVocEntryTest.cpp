// A vocabulary entry as the dictionary shows it: its halves read from the file in
// the file's order of languages, whichever part was hit, and each half composed into the chunks of its entry
// box: lines on lines of their own behind their separators, a line's extra
// information behind it in brackets, item by item.
#include "dict/DictIndexFixture.h"
#include "dict/DictSearch.h"
#include "dict/DictVocEntry.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"

namespace {

class DictVocEntryTest : public DictIndexFixture {};

TEST_F(DictVocEntryTest, TheHalvesComeInTheFilesOrderWhicheverPartWasHit) {
    MakeDictFile({{"amo"}, {"arbor"}});
    DictResultRec r;
    r.Lang1 = QStringLiteral("Latein");
    r.Lang2 = QStringLiteral("Deutsch");
    struct Case {
        int part;
        int32_t entry;
        bool found;
        const char *first, *second;  // a word of each half
    } cases[] = {
        {1, 2, true, "arbor", "x"},
        {2, 2, true, "arbor", "x"},  // a hit of the second part names its own language first
        {1, 3, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << " entry " << c.entry);
        r.Part = c.part;
        r.EntryNr = c.entry;
        if (c.part == 2) std::swap(r.Lang1, r.Lang2);
        QString halves[2];
        EXPECT_EQ(ReadVocHalves(CurrentVocFile().Db, r, halves), c.found);
        EXPECT_EQ(EntryLines(halves[0]).join(""),
                  c.found ? "<lin>" + QString::fromUtf8(c.first) + "</lin>" : QString());
        EXPECT_EQ(EntryLines(halves[1]).join(""),
                  c.found ? "<lin>" + QString::fromUtf8(c.second) + "</lin>" : QString());
        if (c.part == 2) std::swap(r.Lang1, r.Lang2);
    }
}

TEST_F(DictVocEntryTest, LinesAndTheirExtraInformationBecomeChunksBehindTheirSeparators) {
    StyleTable styles;
    LoadStylesDat(false, styles);
    const QString half = QStringLiteral(
        "amo\r\n<ent><wrd><lin>amo</lin><lin><sep>, "
        "</sep>amare<add><inf>Verb</inf><inf></inf><inf>a-Konj.</inf></add></lin>"
        "</wrd><phr><lin>te "
        "amo<add><inf><sep><par></sep>Catull</inf></add></lin><lin>odi<med><aud>o.wav</aud></med></lin>"
        "</phr></ent>");
    struct Chunk {
        const char* sep;
        const char* text;  // "" for the closing bracket
    } expected[] = {
        {"", "amo"},        // the first line: no separator
        {", ", "amare"},    // its own separator
        {" (", "Verb"},     // the first item of the extra information
        {"; ", "a-Konj."},  // the next one; an empty item is left out
        {")", ""},
        {"\r\n", "te amo"},    // a line without separator starts a line of its own
        {"\r\n\n", "Catull"},  // an item opening a paragraph is not bracketed
        {"\r\n", "odi"},
    };
    const std::vector<VocEntryChunk> chunks = ComposeVocHalf(half, 0, 1, styles);
    ASSERT_EQ(chunks.size(), std::size(expected));
    for (size_t i = 0; i < chunks.size(); ++i) {
        SCOPED_TRACE(i);
        const VocEntryChunk& p = chunks[i];
        EXPECT_EQ(p.Sep.toStdString(), expected[i].sep);
        EXPECT_EQ(p.Closing, *expected[i].text == 0);
        if (p.Closing) continue;
        EXPECT_TRUE(p.Markup.startsWith(QString::fromUtf8(expected[i].text))) << p.Markup.toStdString();
        EXPECT_TRUE(p.Rtf.contains(QLatin1String("\\fonttbl"))) << p.Rtf.toStdString();
        EXPECT_TRUE(p.Rtf.contains(QString::fromUtf8(expected[i].text))) << p.Rtf.toStdString();
    }
    // The media part stays in the markup for its mark and is not drawn.
    EXPECT_TRUE(chunks.back().Markup.contains(QLatin1String("o.wav")));
    EXPECT_FALSE(chunks.back().Rtf.contains(QLatin1String("o.wav")));
}

}  // namespace
