// Searching a language part of an index by bisection and browsing the records
// around one, on indexes built from real vocabulary files.
#include "dict/DictIndexFixture.h"
#include "dict/IndexSearch.h"

#include <QDir>
#include <QFile>

#include <ctime>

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

// A planted index whose two million records all hold the same key: one search
// walks and lists a bounded part of the run and answers at once.
TEST_F(DictIndexFixture, ARunOfMillionsOfEqualKeysIsSearchedWithinABound) {
    constexpr int32_t kCount = 2000000;
    auto le = [](std::initializer_list<int> bytes) {
        QByteArray out;
        for (int b : bytes) out += char(b);
        return out;
    };
    const QByteArray part =
        le({1, 1, 4}) + LongToStr4(kCount) + LongToStr4(81) + LongToStr4(85) + le({0}) + QByteArray(8, '\0');
    QByteArray bytes = LongToStr4(20000) + LongToStr4(20033) + LongToStr4(39000) + LongToStr4(3600) +
                       QByteArray(16, '\0') + part + part + "Haus" + QByteArray(6, '\0');
    bytes.reserve(bytes.size() + qsizetype(kCount) * 6);
    for (int32_t r = 1; r <= kCount; ++r) bytes += le({0, 4}) + LongToStr4(r);
    const QString path = prg_.file("Data/Idx/planted.idx");
    QDir().mkpath(prg_.file("Data/Idx"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    bytes.clear();
    const std::clock_t start = std::clock();
    const QString result = IndexSearch(path, 1, "Haus", false);
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 1.5);
    EXPECT_GT(result.count(QChar(0)), 100);
    EXPECT_LE(result.count(QChar(0)), 2001);
    EXPECT_TRUE(result.startsWith("=1/")) << result.left(40).toStdString();
}

// An index that another program has grown to hundreds of megabytes (its head as it
// was): a search and a browse fill read a few blocks of it, not the whole file.
TEST_F(DictIndexFixture, ASearchReadsOnlyTheBlocksItNeeds) {
    MakeDictFile({{"Apfel"}, {"Baum"}, {"Dach"}});
    ASSERT_EQ(Index(), kIdxOk);
    {
        QFile f(info_.IdxPath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(300LL * 1024 * 1024));
    }
    // The search reads through the same kept map as the reader opened here.
    const IndexReader file = IndexOpen(info_.IdxPath);
    const qint64 before = file.BytesRead();
    EXPECT_EQ(IndexSearch(info_.IdxPath, 1, "Baum", false), Items({"=1/2/2/Baum"}));
    IndexHead head;
    ASSERT_TRUE(IndexReadHead(file, 1, head));
    BrowseState s;
    BrowseLineRec line;
    ASSERT_TRUE(IndexBrowseStep(file, head, 5, 5, s, line));
    EXPECT_EQ(line.Key, "Apfel");
    EXPECT_GT(file.BytesRead() - before, 0);
    EXPECT_LT(file.BytesRead() - before, 64 * 1024);
}

// The map of an index is kept from search to search, yet every search reads the file
// as it stands: bytes written in place, a file cut under a reader that still holds
// it (behind the new end it reads zeros, nothing ends the program) and a file built
// anew.
TEST_F(DictIndexFixture, EverySearchReadsTheIndexAsItStands) {
    MakeDictFile({{"Apfel"}, {"Baum"}, {"Dach"}});
    ASSERT_EQ(Index(), kIdxOk);
    const QString path = info_.IdxPath;
    ASSERT_TRUE(QFile(path).resize(1024 * 1024));  // room for a cut far from the head
    EXPECT_EQ(IndexSearch(path, 1, "Baum", false), Items({"=1/2/2/Baum"}));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 at = f.readAll().indexOf("Baum");
        ASSERT_GT(at, 0);
        ASSERT_TRUE(f.seek(at));
        ASSERT_EQ(f.write("Bast"), 4);
    }
    EXPECT_EQ(IndexSearch(path, 1, "Bast", false), Items({"=1/2/2/Bast"}));
    const IndexReader held = IndexOpen(path);
    ASSERT_EQ(held.size(), 1024 * 1024);
    ASSERT_TRUE(QFile(path).resize(kIdxHeadSize));
    const char* bytes = nullptr;
    ASSERT_TRUE(held.Bytes(900 * 1024, 4, bytes));
    EXPECT_EQ(QByteArray(bytes, 4), QByteArray(4, '\0'));
    EXPECT_EQ(IndexSearch(path, 1, "Bast", false), QString());
    EXPECT_EQ(Index(), kIdxOutOfDate);
    ASSERT_EQ(Index(true), kIdxOk);
    EXPECT_EQ(IndexSearch(path, 1, "Baum", false), Items({"=1/2/2/Baum"}));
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
    const IndexReader file = IndexOpen(info_.IdxPath);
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

// The browse list around a record shows each entry once, the record's entry in the
// middle line; lines beyond either end of the part stay out, and an index that
// cannot be read gives no list.
TEST_F(DictIndexFixture, BrowseRowsStandAroundTheRecordsEntry) {
    // records: 1 Apfel (1), 2 Bach, 3 Bad, 4 Bahn (all entry 2), 5 Dach (3), 6 Eiche (4)
    MakeDictFile({{"Apfel"}, {"Bach", "Bad", "Bahn"}, {"Dach"}, {"Eiche"}});
    ASSERT_EQ(Index(), kIdxOk);
    struct Case {
        int32_t recNr;
        int rows;
        QStringList keys;
        int current;
    } cases[] = {
        {5, 4, {"Bach", "Dach", "Eiche"}, 1},  // Dach in line 2 of 4: Bach above it, Eiche below
        {3, 6, {"Apfel", "Bad", "Dach", "Eiche"}, 1},
        {1, 2, {"Apfel", "Bach"}, 0},  // the first record: nothing above it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "record " << c.recNr << " rows " << c.rows);
        BrowseRows rows;
        ASSERT_TRUE(IndexBrowseRows(info_.IdxPath, 1, c.recNr, c.rows, rows));
        QStringList keys;
        for (const BrowseLineRec& l : rows.Lines) keys << l.Key;
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(rows.Current, c.current);
    }
    BrowseRows none;
    EXPECT_FALSE(IndexBrowseRows(info_.IdxPath + "x", 1, 1, 5, none));
    EXPECT_TRUE(none.Lines.empty());
}

}  // namespace
