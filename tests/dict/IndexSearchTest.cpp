// Searching a language part of an index by bisection and browsing the records
// around one, on indexes built from real vocabulary files.
#include "dict/DictIndexFixture.h"
#include "dict/IndexSearch.h"

#include <QFile>

namespace {

QString Items(std::initializer_list<const char*> items) {
    QString out;
    for (const char* i : items) out += QString::fromUtf8(i).replace("|", QString(QChar(160))) + QChar(0);
    return out;
}

TEST_F(DictIndexFixture, SearchFindsRunsOrTheNearestRecord) {
    MakeDictFile({{"Apfel"}, {"Baum"}, {"Baum"}, {"Baum"}, {"Dach"}});
    ASSERT_EQ(Index(), kIdxOk);
    struct Case {
        const char* term;
        bool exact;
        QString result;
    };
    const Case cases[] = {
        {"Baum", false, Items({"=1/2/2/Baum|[1]", "=1/3/3/Baum|[2]", "=1/4/4/Baum|[3]"})},
        {"BAUM", false, Items({"=1/2/2/Baum|[1]", "=1/3/3/Baum|[2]", "=1/4/4/Baum|[3]"})},
        {"Baum", true, Items({"=1/2/2/Baum|[1]", "=1/3/3/Baum|[2]", "=1/4/4/Baum|[3]"})},
        {"baum", true, Items({"~1/4/4/Baum"})},
        {"Bau", false, Items({"~1/2/2/Baum"})},
        {"Birne", false, Items({"~1/4/4/Baum"})},
        {"Aal", false, Items({"~1/1/1/Apfel"})},
        {"Zebra", false, Items({"~1/5/5/Dach"})},
        {"Dach", false, Items({"=1/5/5/Dach"})},
        {"", false, Items({"~1/1/1/Apfel"})},  // a blank term is never a hit
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexSearch(info_.IdxPath, 1, QString::fromUtf8(c.term), c.exact), c.result)
            << c.term << " exact " << c.exact;
    EXPECT_EQ(IndexSearch(info_.IdxPath, 2, "x", false),
              Items({"=2/1/1/x|[1]", "=2/2/2/x|[2]", "=2/3/3/x|[3]", "=2/4/4/x|[4]", "=2/5/5/x|[5]"}));
    EXPECT_EQ(IndexSearch(info_.IdxPath + "-fehlt", 1, "Baum", false), "");
}

TEST_F(DictIndexFixture, LineWithoutTextIsIndexedAsHyphens) {
    MakeDictFile({{""}});
    ASSERT_EQ(Index(), kIdxOk);
    // a line without text gives the key of ten hyphens
    EXPECT_EQ(IndexSearch(info_.IdxPath, 1, "----------", false), Items({"=1/1/1/----------"}));
}

TEST_F(DictIndexFixture, PartWithoutKeysGivesRecordZero) {
    MakeDictFile({});
    ASSERT_EQ(Index(), kIdxOk);
    EXPECT_EQ(IndexSearch(info_.IdxPath, 1, "Baum", false), Items({"~1/0/0/"}));
}

TEST_F(DictIndexFixture, BrowseShowsEachEntryOnceByItsFirstRecord) {
    // records: 1 Apfel (1), 2 Bach, 3 Bad, 4 Bahn (all entry 2), 5 Dach (3)
    MakeDictFile({{"Apfel"}, {"Bach", "Bad", "Bahn"}, {"Dach"}});
    ASSERT_EQ(Index(), kIdxOk);
    const QByteArray file = IndexImage(info_.IdxPath);
    IndexHead head;
    ASSERT_TRUE(IndexReadHead(file, 1, head));
    ASSERT_EQ(head.RecCount, 5);

    // backward from the line showing Dach: the run of entry 2 shows as Bach
    BrowseState back;
    back.Current = 5;
    back.PrevEntry = 3;
    BrowseLineRec line;
    ASSERT_TRUE(IndexBrowseStep(file, head, 4, 5, back, line));
    EXPECT_EQ(line.Key, "Bach");
    EXPECT_EQ(line.RecNr, 2);
    EXPECT_EQ(line.EntryNr, 2);
    ASSERT_TRUE(IndexBrowseStep(file, head, 3, 5, back, line));
    EXPECT_EQ(line.Key, "Apfel");
    EXPECT_FALSE(IndexBrowseStep(file, head, 2, 5, back, line));
    EXPECT_FALSE(back.More);

    // forward from Bach: the other records of entry 2 are skipped
    BrowseState fwd;
    fwd.Current = 2;
    fwd.PrevEntry = 2;
    ASSERT_TRUE(IndexBrowseStep(file, head, 6, 5, fwd, line));
    EXPECT_EQ(line.Key, "Dach");
    EXPECT_EQ(line.RecNr, 5);
    EXPECT_FALSE(IndexBrowseStep(file, head, 7, 5, fwd, line));

    // the first step of a fill notes its line as the first
    BrowseState first;
    first.Current = 0;
    ASSERT_TRUE(IndexBrowseStep(file, head, 5, 5, first, line));
    EXPECT_EQ(first.FirstKey, "Apfel");
    EXPECT_EQ(first.FirstEntry, 1);
}

}  // namespace
