// The rules of the file settings that need no window: script rows, training types
// and learning content, and the scan that suggests the content.
#include "FileInfoFixture.h"

#include "files/FileInfoRules.h"

namespace {

class FileInfoRules : public FileInfoFixture {};

TEST_F(FileInfoRules, CharsetRowsNeverGiveThePlaceholderRow) {
    const int symbol = FindCharsetRow(2);
    ASSERT_GT(symbol, 0);
    EXPECT_EQ(Charsets()[size_t(symbol)].Number, 2);
    const int western = FindCharsetRow(0);
    ASSERT_GT(western, 0);
    EXPECT_EQ(Charsets()[size_t(western)].Number, 0);
    EXPECT_EQ(FindCharsetRow(31999), 0);
}

TEST_F(FileInfoRules, TrainingTypesAndContentTexts) {
    EXPECT_EQ(TrainTypesText({}), QString(20, QLatin1Char('0')));
    EXPECT_EQ(TrainTypesText({true, true, true, true, false, true, true, true, true}), "11110111100000000000");
    EXPECT_EQ(TrainContText({3, 3, 3, 3, -1, 0, 7, 2}), "33330032");
    const struct {
        const char* option;
        int i;
        int index;
    } cases[] = {{"33330000", 0, 3}, {"12", 1, 2}, {"12", 5, 0}, {"9x", 0, 3}, {"9x", 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TrainContIndex(QString::fromLatin1(c.option), c.i), c.index) << c.option << c.i;
    for (int i = 0; i < 8; ++i) {
        const QStringList items = TrainContList(i, "Latein", "Deutsch").split(QLatin1Char('#'));
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items[0], " --- Nicht möglich --- ");
        EXPECT_TRUE(items[1].contains("Latein")) << i;
    }
    EXPECT_EQ(TrainContList(0, "Latein", "Deutsch").split('#')[1], "Nur Latein -> Deutsch");
    EXPECT_EQ(TrainContList(1, "Latein", "Deutsch").split('#')[3], "In Latein und Deutsch");
}

TEST_F(FileInfoRules, ContentScanSuggestsWhatTheEntriesHold) {
    const struct {
        const char* text1;
        const char* text2;
        const char* digits;  // the suggested digit of kinds 0 to 7
    } cases[] = {
        {"<ent><lin>amicus", "<ent><lin>Freund", "30000000"},
        {"<ent><lin>amicus", "<ent><lin>Freund<lin.f>Freundes", "32000000"},
        {"<ent><lin>amicus<phr><lin>amicus <gap>certus</gap>", "<ent><lin>Freund<phr><lin>ein Freund", "30310000"},
        {"<ent><lin>amicus<med><aud>a.wav</aud></med>", "<ent><lin>Freund", "30001000"},
        {"<ent><lin>amicus <gap>x<med><aud>a.wav</aud></med></gap>", "<ent><lin>Freund", "31000100"},
        {"<ent><lin>a<phr><lin.f>b<med><aud>x.wav</aud></med>", "<ent><lin>c<phr><lin.f>d<med><aud>y.wav</aud></med>",
         "30030003"},
        {"<ent><med><aud>a.wav</aud></med>", "", "00000000"},
        // A gap closed before the link leaves it a word; a link before any line counts for nothing.
        {"<ent><lin>a <gap>b</gap> c<med><aud>x.wav</aud></med>", "", "11001000"},
        {"<ent><med><aud>a.wav</aud></med><lin>x", "<ent><lin>y<phr><lin>z<med><aud>b.wav</aud></med>", "30200020"},
    };
    for (const auto& c : cases) {
        FileContentFlags flags;
        ScanEntryCont(flags, QString::fromUtf8(c.text1), QString::fromUtf8(c.text2));
        QString digits;
        for (int k = 0; k < 8; ++k) digits += QString::number(flags.Suggested(k));
        EXPECT_EQ(digits, QString::fromLatin1(c.digits)) << c.text1 << " / " << c.text2;
    }
    // Flags are only ever set: a second entry adds to the first.
    FileContentFlags flags;
    ScanEntryCont(flags, "<ent><lin>a", "");
    ScanEntryCont(flags, "", "<ent><lin>b");
    EXPECT_EQ(flags.Suggested(0), 3);
}

}  // namespace
