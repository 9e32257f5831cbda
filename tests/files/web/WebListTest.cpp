// The download list: reading a list with its hostile forms, the local names,
// the order, the filter, the grid texts, the details, the statistics and the news.
#include "WebFixtures.h"

#include "core/text/ValueHelpers.h"
#include "files/web/WebDetails.h"
#include "files/web/WebTable.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {
class WebListTest : public testing::Test {
protected:
    TempProgramFolder prg_{false};
    QString path_ = prg_.file("Temp/WebDir.tmp");
    void SetUp() override { QDir().mkpath(prg_.file("Temp")); }
};

TEST_F(WebListTest, ListReadsEntriesCategoriesAndNews) {
    WebFileEntry a = WebEntry("Schule", "Latein", "cicero.vp2");
    a.Caption1 = "Cicero, \"Reden\"";  // a quote survives the escape
    WebFileEntry b = WebEntry("schule", "Griechisch", "homer.vt2");
    WebFileEntry hidden = WebEntry("Alt", "Latein", "old.vt2");
    hidden.Flags = 1;
    WebFileEntry evil = WebEntry("Schule", "..", "x.vt2");
    WebFileEntry evil2 = WebEntry("Schule", "Latein", "/etc/passwd");
    WriteWebDir(path_, {a, b, hidden, evil, evil2}, {{"Hallo", 40000, 2}});
    WebDirList list;
    int32_t error = 0;
    ASSERT_TRUE(ReadWebDir(path_, list, error));
    ASSERT_EQ(list.Files.size(), 5u);
    EXPECT_EQ(list.Files[0].Caption1, "Cicero, \"Reden\"");
    EXPECT_EQ(list.Files[0].LocalName, "cicero.vt2");
    // Categories differing in case are two; a hidden entry still adds its own.
    EXPECT_EQ(list.Categories, QStringList({"Schule", "schule", "Alt"}));
    EXPECT_TRUE(list.Files[0].Offerable);
    EXPECT_FALSE(list.Files[3].Offerable);
    EXPECT_FALSE(list.Files[4].Offerable);
    ASSERT_EQ(list.News.size(), 1u);
    EXPECT_EQ(list.News[0].NewsText, "Hallo");
    // Nothing unsafe is ever shown.
    for (const WebFileEntry& e : list.Files)
        EXPECT_EQ(IsWebFileShown(e, "*Schule*schule*Alt*", -1, false), e.Offerable && e.Flags == 2)
            << e.FileName.toStdString();
}

TEST_F(WebListTest, HostileCountsAndShortFilesAreRefused) {
    WebDirList list;
    int32_t error = 0;
    struct Case {
        const char* what;
        int32_t claimed;
    };
    for (const Case& c : {Case{"2^31 - 1 entries", 2147483647}, Case{"10,001 entries", 10001},
                          Case{"more entries than bytes", 500}, Case{"a negative count", -5}}) {
        WriteWebDir(path_, {WebEntry("A", "Latein", "a.vt2")}, {}, c.claimed < 0 ? 0 : c.claimed);
        if (c.claimed < 0) {
            QByteArray bytes = prg_.read("Temp/WebDir.tmp");
            bytes.replace("\r\n0\r\n", "\r\n-5\r\n");
            prg_.write("Temp/WebDir.tmp", bytes);
        }
        EXPECT_FALSE(ReadWebDir(path_, list, error)) << c.what;
        EXPECT_TRUE(list.Files.empty()) << c.what;
    }
    // A list that ends inside its entries (an error page would do so too).
    WriteWebDir(path_, {WebEntry("A", "Latein", "a.vt2"), WebEntry("A", "Latein", "b.vt2")});
    prg_.write("Temp/WebDir.tmp", prg_.read("Temp/WebDir.tmp").left(60));
    EXPECT_FALSE(ReadWebDir(path_, list, error));
    prg_.write("Temp/WebDir.tmp", "<html>404</html>");
    EXPECT_FALSE(ReadWebDir(path_, list, error));
    // A page of as many lines as an empty list has values is no list either.
    prg_.write("Temp/WebDir.tmp",
               "<html>\n<head>\n<title>Wartung</title>\n</head>\n<body>Bitte später</body>\n</html>\n");
    EXPECT_FALSE(ReadWebDir(path_, list, error));
    EXPECT_FALSE(ReadWebDir(prg_.file("Temp/none.tmp"), list, error));
    EXPECT_EQ(error, 53);
    // An empty list reads.
    WriteWebDir(path_, {});
    EXPECT_TRUE(ReadWebDir(path_, list, error));
    EXPECT_TRUE(list.Categories.isEmpty());
}

TEST(WebNamesTest, LocalNamesAndPlainNames) {
    const std::pair<const char*, const char*> names[] = {
        {"latin.vp2", "latin.vt2"}, {"latin.VP2", "latin.VP2.vt2"}, {"homer.VT2", "homer.vt2"}, {"plain", "plain.vt2"}};
    for (auto [server, local] : names) EXPECT_EQ(WebTargetName(server), local) << server;
    for (const char* bad : {"..", "../x", "a/b", "a\\b", "/abs", "", "x..vt2", "C:x"})
        EXPECT_FALSE(IsPlainWebName(bad)) << bad;
    for (const char* good : {"Latein", "cicero.vt2", "Griechisch"}) EXPECT_TRUE(IsPlainWebName(good)) << good;
}

TEST_F(WebListTest, LoadedFlagsLookInBothRoots) {
    std::vector<WebFileEntry> files = {WebEntry("A", "Latein", "a.vp2"), WebEntry("A", "Latein", "b.vt2"),
                                       WebEntry("A", "Latein", "c.vt2")};
    prg_.write("Vokabeln/Latein/a.vt2", "x");
    prg_.write("Anwender/u/Vokabeln/Latein/b.vt2", "x");
    MarkLoadedEntries(files, prg_.file("Vokabeln/"), prg_.file("Anwender/u/Vokabeln/"));
    EXPECT_TRUE(files[0].Loaded);
    EXPECT_TRUE(files[1].Loaded);
    EXPECT_FALSE(files[2].Loaded);
}

TEST(WebTableTest, SortKeysOrderTheList) {
    std::vector<WebFileEntry> f = {WebEntry("A", "latein", "b.vt2", 40000), WebEntry("A", "Griechisch", "z.vt2", 40010),
                                   WebEntry("A", "Latein", "A.vt2", 40005)};
    f[0].Loaded = true;
    struct Case {
        int key1, key2;
        std::vector<int> order;
    };
    const Case cases[] = {
        {0, 0, {1, 2, 0}},  // folder, then file name, case ignored
        {0, 4, {1, 2, 0}},  // newest first
        {6, 0, {1, 2, 0}},  // files not yet loaded first
        {2, 2, {2, 0, 1}},  // the same key twice adds nothing
        {3, 1, {1, 0, 2}},  // equal counts: by folder; equal folders keep list order
    };
    for (const Case& c : cases) EXPECT_EQ(SortWebFiles(f, c.key1, c.key2), c.order) << c.key1 << '/' << c.key2;
}

TEST(WebTableTest, FilterAndGridTexts) {
    WebFileEntry e = WebEntry("Latein", "Latein", "a.vt2", 40000.75f);
    // Only the longer category ticked: its prefix is not shown.
    EXPECT_FALSE(IsWebFileShown(e, TickedCategoriesText({"Latein II"}), -1, false));
    EXPECT_TRUE(IsWebFileShown(e, TickedCategoriesText({"Latein II", "Latein"}), -1, false));
    EXPECT_FALSE(IsWebFileShown(e, "*", -1, false));
    // The category counts only as a whole name between two stars.
    const struct {
        const char* category;
        const char* ticked;
        bool shown;
    } ticks[] = {
        {"Latein", "*Alt*Latein*", true},   {"Latein", "*Latein II*Alt*", false}, {"Latein", "*Alt Latein*", false},
        {"Latein", "Latein*", false},       {"Latein", "*Latein", false},         {"Latein", "*latein*", false},
        {"", "*Alt**", true},               {"", "*Alt*", false},                 {"Latein", "*LateinLatein*Latein*", true},
    };
    for (const auto& t : ticks) {
        WebFileEntry c = WebEntry(t.category, "Latein", "a.vt2", 40000.0f);
        EXPECT_EQ(IsWebFileShown(c, t.ticked, -1, false), t.shown) << t.category << " in " << t.ticked;
    }
    EXPECT_TRUE(IsWebFileShown(e, "*Latein*", 40000, false));  // dated on the threshold day
    EXPECT_FALSE(IsWebFileShown(e, "*Latein*", 40001, false));
    e.Loaded = true;
    EXPECT_FALSE(IsWebFileShown(e, "*Latein*", -1, true));
    struct Case {
        float perMonth;
        const char* shown;
    };
    for (const Case& c :
         {Case{1000000.0f, "1.000.000"}, Case{1000001.0f, "NEU"}, Case{-1.0f, "NEU"}, Case{12.7f, "12"}}) {
        e.DownloadsPerMonth = c.perMonth;
        EXPECT_EQ(WebGridCells(e)[4], c.shown) << c.perMonth;
    }
    e.VocCount = 12345;
    EXPECT_EQ(WebGridCells(e), QStringList({"Latein", "a.vt2", "12.345", DateToText(40000), "12", "X"}));
}

TEST(WebDetailsTest, FileInformationLines) {
    WebFileEntry e = WebEntry("A", "Latein", "cicero.vp2", 40000, 1);
    e.Caption1 = "Cicero";
    e.Caption2 = "Reden";
    e.Description = "Wortschatz";
    e.Author = "M. Muster";
    e.Copyright = "(C) Verlag";
    e.DownloadsPerMonth = 3.9f;
    e.SizeBytes = 1536000;
    const QString d = DateToText(40000);
    EXPECT_EQ(WebFileNameText(e), "Latein - cicero.vp2");
    EXPECT_EQ(WebFileInfoText(e), "1 Vokabel\r\nCicero - Reden\r\nWortschatz\r\n\r\nVon M. Muster\r\nErstellt am " + d +
                                      "\r\n(C) Verlag\r\n\r\nDownloads pro Monat: 3\r\nDateigröße: 1.500 KB\r\n");
    e.VocCount = 0;
    e.Caption1.clear();
    e.Author.clear();
    e.Copyright = "Verlag";
    e.DownloadsPerMonth = 0;
    e.SizeBytes = 0;
    EXPECT_EQ(WebFileInfoText(e), "\r\nWortschatz\r\n\r\nErstellt am " + d + "\r\n(c) Verlag\r\n\r\n");
    e.VocCount = 2;
    EXPECT_TRUE(WebFileInfoText(e).startsWith("2 Vokabeln\r\n"));
}

TEST(WebDetailsTest, StatisticsCountFoldersFilesEntriesAndKilobytes) {
    WebFileEntry a = WebEntry("A", "Latein", "a.vt2", 40000, 1000), b = WebEntry("A", "Latein", "b.vt2", 40000, 500),
                 c = WebEntry("A", "latein", "c.vt2", 40000, 2);
    a.SizeBytes = 2048000;
    b.SizeBytes = 1024;
    const WebStats s = WebStatsOf({&a, &b, &c});
    EXPECT_EQ(s.Folders, "2");
    EXPECT_EQ(s.Files, "3");
    EXPECT_EQ(s.Vocs, "1.502");
    EXPECT_EQ(s.KiloBytes, "2.001");
}

TEST(WebDetailsTest, NewsSinceTheLastCallAndTheCap) {
    const std::vector<WebNewsItem> news = {{"alt", 37300, 2}, {"versteckt", 40100, 1}, {"neu", 40000, 2}};
    double newest = 0;
    const QString all = WebNewsText(news, false, 0, newest);
    const QString h1 = "Nachricht vom " + DateToText(37300), h2 = "Nachricht vom " + DateToText(40000);
    EXPECT_EQ(all, h1 + "\r\n" + QString(h1.size(), '-') + "\r\nalt\r\n\r\n\r\n" + h2 + "\r\n" +
                       QString(h2.size(), '-') + "\r\nneu");
    EXPECT_EQ(newest, 40000);
    // News of the last-call day itself count as new; the heading names that day.
    const QString fresh = WebNewsText(news, true, 40000, newest);
    EXPECT_TRUE(fresh.startsWith("Glossamarunder-Nachrichten seit dem letzten Aufruf am " + DateToText(40000) +
                                 ":\r\n\r\n" + h2))
        << fresh.toStdString();
    EXPECT_TRUE(WebNewsText(news, true, 40001, newest).isEmpty());
    // A last call not after 1 January 2002: no heading.
    EXPECT_TRUE(WebNewsText(news, true, 0, newest).startsWith(h1));
    // Too long: the latest items stay, the earliest give way to "[...]".
    std::vector<WebNewsItem> many;
    for (int i = 0; i < 5; ++i) many.push_back({QString(10000, QChar('a' + i)), float(40000 + i), 2});
    const QString cut = WebNewsText(many, false, 0, newest);
    EXPECT_TRUE(cut.startsWith("[...]\r\n\r\n"));
    EXPECT_TRUE(cut.endsWith(QString(10000, 'e')));
    EXPECT_LE(cut.size(), 32000 + 20);
    EXPECT_FALSE(cut.contains('b'));
}
}  // namespace
