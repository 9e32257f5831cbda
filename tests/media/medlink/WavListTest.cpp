// The voice-recording list: languages of record 0, the search with its numbering
// of equal texts, records out of bounds and names that may not name a file.
#include "media/medlink/WavList.h"

#include "WavBuilder.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace wavtest;

namespace {

class WavListTest : public testing::Test {
protected:
    WavList Make(const QList<QByteArray>& records) {
        prg_.write("WavList.dat", WavListFile(records));
        WavList list;
        EXPECT_TRUE(list.Load(prg_.file("WavList.dat")));
        return list;
    }
    TempProgramFolder prg_{false};
    const std::set<QString> both_{QStringLiteral("de"), QStringLiteral("en")};
};

}  // namespace

TEST_F(WavListTest, RecordZeroNamesTheLanguages) {
    for (const char* rec0 : {"de/en/", "/de//en/"}) {
        const WavList list = Make({rec0, Rec("de", "d1", "Haus")});
        EXPECT_EQ(list.Codes(), (QStringList{"de", "en"})) << rec0;
    }
    EXPECT_EQ(WavLangCaption("de"), "Deutsch");
    EXPECT_EQ(WavLangCaption("EN"), "Englisch");
    EXPECT_EQ(WavLangCaption("xx"), "xx");
}

TEST_F(WavListTest, EqualTextsAreNumberedAndSkipped) {
    const WavList list = Make({"de/en/", Rec("de", "h1", "Haus"), Rec("en", "h2", "Haus"), Rec("de", "h3", "Haus"),
                               Rec("de", "h4", "Hausaufgabe"), Rec("de", "z1", "Zug")});
    WavFindResult r = list.Find("Haus", both_, true, true);
    EXPECT_EQ(r.rows, (QStringList{"Haus", "Haus [2]", "Haus [3]", "Hausaufgabe", "Zug"}));
    EXPECT_EQ(r.foundFile, "h1.wav");
    EXPECT_EQ(r.foundLang, "de");

    r = list.Find("Haus [2]", both_, true, true);
    EXPECT_EQ(r.rows.value(0), "Haus [2]");
    EXPECT_EQ(r.foundFile, "h2.wav");
    EXPECT_EQ(r.foundLang, "en");

    // "[0]" and "[x]" are part of the text.
    for (const char* t : {"Haus [0]", "Haus [x]"}) EXPECT_EQ(list.Find(t, both_, true, true).foundFile, "") << t;

    // The bisection ignores case, the chosen hit does not.
    r = list.Find("haus", both_, true, true);
    EXPECT_TRUE(r.rows.contains("Haus"));
    EXPECT_EQ(r.foundFile, "");

    // Unchecked languages take no row and do not count.
    r = list.Find("Haus", {QStringLiteral("de")}, true, true);
    EXPECT_EQ(r.rows, (QStringList{"Haus", "Haus [2]", "Hausaufgabe", "Zug"}));
}

TEST_F(WavListTest, WordsAndSentencesByTheFileNameEnding) {
    EXPECT_TRUE(IsSentenceRecording("abc-21"));
    EXPECT_TRUE(IsSentenceRecording("abc-40"));
    EXPECT_FALSE(IsSentenceRecording("abc-29"));
    EXPECT_FALSE(IsSentenceRecording("abc-41"));
    EXPECT_FALSE(IsSentenceRecording("abc"));
    const WavList list = Make({"de/", Rec("de", "w-29", "Ich"), Rec("de", "s-22", "Ich gehe")});
    EXPECT_EQ(list.Find("Ich", {QStringLiteral("de")}, true, false).rows, (QStringList{"Ich"}));
    EXPECT_EQ(list.Find("Ich", {QStringLiteral("de")}, false, true).rows, (QStringList{"Ich gehe"}));
}

TEST_F(WavListTest, RecordsOutOfBoundsOrUnsafeReadEmptyOrAreNeverListed) {
    const WavList list =
        Make({"de/", Rec("de", "a", "Abend"), Rec("de", "b", QByteArray(1100, 'B')),
              Rec("de", "../../etc/passwd", "Baum"), Rec("../x", "c", "Berg"), Rec("de", "d", "Dach")});
    EXPECT_EQ(list.Read(2).text, "");  // over 1024 bytes
    EXPECT_EQ(list.Read(99).text, "");
    EXPECT_EQ(list.Read(-1).text, "");
    const WavFindResult r = list.Find("Baum", {QStringLiteral("de"), QStringLiteral("../x")}, true, true);
    EXPECT_EQ(r.rows, (QStringList{"Dach"}));
    EXPECT_EQ(r.foundFile, "");
    EXPECT_FALSE(IsSafeWavName("../x"));
    EXPECT_FALSE(IsSafeWavName("a/b"));
    EXPECT_TRUE(IsSafeWavName("de_1-2"));
}

TEST_F(WavListTest, MissingOrEmptyListsAreNotLoaded) {
    WavList list;
    EXPECT_FALSE(list.Load(prg_.file("none.dat")));
    prg_.write("empty.dat", WavListFile({"de/"}));
    EXPECT_FALSE(list.Load(prg_.file("empty.dat")));
    prg_.write("short.dat", QByteArray(10, '\x01'));
    EXPECT_FALSE(list.Load(prg_.file("short.dat")));
    EXPECT_TRUE(list.Find("x", both_, true, true).rows.isEmpty());
}

// Head, count and offset values of 2^31 or more, and a count the file cannot hold:
// the list is refused or its records read as empty; nothing raises and the search ends.
TEST_F(WavListTest, HostileHeadAndOffsetValuesNeitherRaiseNorHang) {
    const QByteArray good =
        WavListFile({"de/", Rec("de", "a", "Abend"), Rec("de", "b", "Baum"), Rec("de", "d", "Dach")});
    struct Case {
        const char* what;
        int at;
        uint32_t value;
        bool loads;
    };
    const Case cases[] = {
        {"count 2^31", 8, 0x80000000u, false},
        {"count 2^31-1", 8, 0x7FFFFFFFu, false},
        {"count beyond the table", 8, 40, false},
        {"table 2^32-1", 12, 0xFFFFFFFFu, false},
        {"base 2^31", 20, 0x80000000u, false},
        {"end 2^31", 24, 0x80000000u, false},
        {"record 2 offset 2^31", 28 + 8, 0x80000000u, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        bytes.replace(c.at, 4, Be32(c.value));
        prg_.write("WavList.dat", bytes);
        WavList list;
        bool loaded = false;
        ASSERT_NO_THROW(loaded = list.Load(prg_.file("WavList.dat")));
        EXPECT_EQ(loaded, c.loads);
        WavFindResult r;
        ASSERT_NO_THROW(r = list.Find("Baum", {QStringLiteral("de")}, true, true));
        if (c.loads) {
            EXPECT_EQ(list.Read(2).text, "");
            EXPECT_EQ(r.rows, (QStringList{"Dach"}));
        }
    }
}

// A list of a million records is read once and searched in memory: a search that
// walks to the end of the list (no record of a checked language after the text)
// answers at once, and a long run of equal texts is numbered without a wait.
TEST_F(WavListTest, AMillionRecordsAreSearchedWithoutAWait) {
    constexpr int kCount = 1000000;
    QList<QByteArray> records{"de/en/"};
    records.reserve(kCount + 1);
    for (int i = 0; i < kCount; ++i)
        records << (i < kCount / 2 ? Rec("en", "e", "Abend") : Rec("en", "f", "Baum" + QByteArray::number(i)));
    records << Rec("de", "z", "Zug");
    prg_.write("WavList.dat", WavListFile(records));
    records.clear();
    WavList list;
    ASSERT_TRUE(list.Load(prg_.file("WavList.dat")));
    // Processor time, so that a busy machine does not count: reading the file again
    // for each record took a minute here.
    const std::clock_t start = std::clock();
    EXPECT_EQ(list.Find("Abend", {QStringLiteral("de")}, true, true).rows, (QStringList{"Zug"}));
    EXPECT_EQ(list.Find("Baum", {QStringLiteral("de")}, true, true).rows, (QStringList{"Zug"}));
    const WavFindResult run = list.Find("Abend [400000]", {QStringLiteral("en")}, true, true);
    EXPECT_EQ(run.rows.value(0), "Abend [400000]");
    EXPECT_EQ(run.foundFile, "e.wav");
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 2.0);
}

TEST(WavFindLangs, OptionTextRoundTrips) {
    const QString opt = MakeWavFindLangs({"de", "en"}, {true, false}, {"/media/de/", ""});
    const WavLangState de = ParseWavFindLang(opt, "de"), en = ParseWavFindLang(opt, "en"),
                       la = ParseWavFindLang(opt, "la");
    EXPECT_TRUE(de.known && de.checked);
    EXPECT_EQ(de.folder, "/media/de/");
    EXPECT_TRUE(en.known && !en.checked);
    EXPECT_EQ(en.folder, "");
    EXPECT_FALSE(la.known);
}
