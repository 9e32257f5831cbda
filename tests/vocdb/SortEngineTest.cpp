// The sort engine on a real vocabulary file made by NewDatabase: keys of every
// group (columns, categories, the learner's data, random orders), descending keys
// and ties, the cleaning of the list, the column Sort, and sorts that must end
// quietly. The merging network itself is checked against std::stable_sort.
#include "core/settings/OptStore.h"
#include "core/text/Random.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"
#include "support/GlyphHalf.h"
#include "support/GlyphWordLists.h"
#include "support/HostileFiles.h"
#include "support/ThreadTime.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortEngine.h"
#include "vocdb/SortWork.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocList.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <set>

namespace {

// One entry of the test file; Null values are left out (std::nullopt-like: empty
// text, 0 link, negative number).
struct Entry {
    const char* lat;
    const char* deu;
    int filter;
    double edited;      // 0: Null
    int wortart;        // 0: Null
    float lektion;      // < 0: Null
    const char* notiz;  // nullptr: Null
    int value;
    int book;
    int lastLearnDay;  // 0: never learned
};

// Entries 1 to 6.
const Entry kEntries[] = {
    {"venire", "kommen", 2, 40000, 1, 3.0f, "b", 50, 0, 45000},
    {"Amicus", "Freund", 1, 40002, 2, 1.5f, "a", 80, 1, 0},
    {"amare", "lieben", 2, 40001, 1, 2.0f, nullptr, 10, 0, 44990},
    {"bonus", "gut", 1, 40003, 3, 1.5f, "C", 80, 1, 45010},
    {"Aqua", "Wasser", 3, 0, 2, -1.0f, "c", 0, 0, 0},
    {"ager", "Acker", 1, 40002, 0, 2.0f, "", 30, 0, 45000},
};

QString Half(const QString& key) { return key + "\r\n<ent><wrd><lin>" + key + "</lin></wrd></ent>"; }

class SortEngineTest : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
        NewTable(CurrentVocFile(), QStringLiteral("Wortart"), kKindLink, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Lektion"), kKindNumber, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Notiz"), kKindKeyword, 1, 1, false);
        FillList(QStringLiteral("Wortart"), {"Verb", "Nomen", "Adjektiv"});
        file_.List.Clear();
        file_.MaxVocNr = 0;
        for (const Entry& e : kEntries) AddEntry(e);
        LoadMaxVocNr(CurrentVocFile());
        SetList({1, 2, 3, 4, 5, 6});
    }

    static void FillList(const QString& table, const QStringList& texts) {
        DbRecordset rs = CurrentVocFile().Db.OpenTable(table);
        for (const QString& t : texts) {
            rs.AddNew();
            rs.SetValue(table, DbValue(t));
            rs.Update();
        }
        rs.Close();
    }

    static int32_t AddEntry(const Entry& e) {
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.AddNew();
        const int32_t nr = int32_t(rs.Value(gKeyField).asInteger());
        rs.SetValue(cols[0], DbValue(Half(e.lat)));
        rs.SetValue(cols[1], DbValue(Half(e.deu)));
        rs.SetValue(QStringLiteral("Filter"), DbValue(e.filter));
        if (e.edited != 0) rs.SetValue(QStringLiteral("Edited"), DbValue(e.edited));
        if (e.wortart != 0) rs.SetValue(QStringLiteral("Wortart_Nr"), DbValue(e.wortart));
        if (e.lektion >= 0) rs.SetValue(QStringLiteral("Lektion"), DbValue(double(e.lektion)));
        if (e.notiz) rs.SetValue(QStringLiteral("Notiz"), DbValue(e.notiz));
        rs.Update();
        rs.Close();
        CurrentVocFile().List.SetValue(nr, e.value);
        CurrentVocFile().List.SetBook(nr, e.book);
        CurrentVocFile().List.SetLastLearn(nr, e.lastLearnDay > 0 ? e.lastLearnDay * 8640 + 100 : 0);
        return nr;
    }

    // Column Sort of every entry, by Nr.
    static std::vector<std::pair<int, int>> SortColumn() {
        std::vector<std::pair<int, int>> out;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT Nr, Sort FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext())
            out.emplace_back(int(rs.Value(0).asInteger()), rs.Value(1).isNull() ? 0 : int(rs.Value(1).asInteger()));
        rs.Close();
        return out;
    }

    static void AddPlainEntries(int count) {
        for (int i = 0; i < count; ++i) AddEntry({"x", "y", 0, 0, 0, -1.0f, nullptr, 0, 0, 0});
        LoadMaxVocNr(CurrentVocFile());
    }
    // The selection the sorts work on, fresh for every test.
    Selection sel_;
    std::vector<int32_t> List() const {
        std::vector<int32_t> out;
        for (int32_t i = 1; i <= sel_.count; ++i) out.push_back(sel_.list[i]);
        return out;
    }
    void SetList(const std::vector<int32_t>& numbers) {
        sel_.list.Recreate(int32_t(numbers.size()) + 2);
        sel_.count = 0;
        for (int32_t nr : numbers) sel_.list[++sel_.count] = nr;
    }
};

TEST_F(SortEngineTest, SortsByOneToThreeKeysOfEveryKind) {
    struct Case {
        const char* sort;
        std::vector<int32_t> start;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        // Language columns: the key text first, without regard to case.
        {"{Voc.[1]}", {1, 2, 3, 4, 5, 6}, {6, 3, 2, 5, 4, 1}},
        {"{Voc.[2] DESC}", {1, 2, 3, 4, 5, 6}, {5, 3, 1, 4, 2, 6}},
        {"{Voc.[Nr] DESC}", {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}},
        {"{Voc.[Nr]}", {4, 2, 6, 1, 5, 3}, {1, 2, 3, 4, 5, 6}},
        // Equal first keys go by the second, and the third.
        {"{Voc.[Filter]}{Voc.[Nr]}", {6, 5, 4, 3, 2, 1}, {2, 4, 6, 1, 3, 5}},
        {"{Voc.[Filter] DESC}{Voc.[Edited]}{Voc.[Nr] DESC}", {1, 2, 3, 4, 5, 6}, {5, 1, 3, 6, 2, 4}},
        // The learner's data.
        {"{[User-Value] DESC}{Voc.[Nr]}", {6, 5, 4, 3, 2, 1}, {2, 4, 1, 6, 3, 5}},
        {"{[User-Age] DESC}{Voc.[Nr]}", {6, 5, 4, 3, 2, 1}, {2, 5, 3, 1, 6, 4}},
        {"{[User-LastLearn] DESC}{Voc.[Nr]}", {6, 5, 4, 3, 2, 1}, {4, 1, 6, 3, 2, 5}},
        {"{[User-Book]}{Voc.[2] DESC}", {1, 2, 3, 4, 5, 6}, {5, 3, 1, 6, 4, 2}},
        // Categories: the linked text (none first), a number, keywords without regard to case.
        {"{Wortart.[Wortart]}{Voc.[Nr]}", {6, 5, 4, 3, 2, 1}, {6, 4, 2, 5, 1, 3}},
        {"{Voc.[Wortart_Nr] DESC}{Voc.[Nr]}", {6, 5, 4, 3, 2, 1}, {4, 2, 5, 1, 3, 6}},
        {"{Voc.[Lektion] DESC}{Voc.[1]}", {1, 2, 3, 4, 5, 6}, {1, 6, 3, 2, 4, 5}},
        {"{Voc.[Notiz]}{Voc.[Nr] DESC}", {1, 2, 3, 4, 5, 6}, {6, 3, 2, 1, 5, 4}},
    };
    for (const Case& c : cases) {
        SetList(c.start);
        SortVocs(file_, sel_, c.sort, false);
        EXPECT_EQ(List(), c.expected) << c.sort;
    }
}

TEST_F(SortEngineTest, AscendingListByNrIsLeftAsItIsWithoutTouchingTheGenerator) {
    // An ascending list sorted by Nr alone ends before any value is read or the
    // generator is seeded; only the numbers without an entry are dropped. A list
    // that is not ascending, or another key, is sorted, and the sort seeds the
    // generator.
    struct Case {
        const char* sort;
        std::vector<int32_t> start;
        std::vector<int32_t> expected;
        bool seeds;
    };
    const Case cases[] = {
        {"[Nr]", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, false},
        {"{Voc.[Nr]}", {2, 2, 5}, {2, 2, 5}, false},
        {"[Nr]", {0, 1, 3, 4, 99}, {1, 3, 4}, false},
        {"[Nr]", {3, 1, 2}, {1, 2, 3}, true},
        {"[Nr] DESC", {1, 2, 3}, {3, 2, 1}, true},
        {"[Nr][Filter]", {1, 2, 3}, {1, 2, 3}, true},
        // Without keys, or with no entry left, the sort ends before reading as well.
        {"", {3, 99, 1}, {3, 1}, false},
        {"{Voc.[1]}", {99, 0}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        Randomize(4711);
        const float next = Rnd();
        Randomize(4711);
        SetList(c.start);
        SortVocs(file_, sel_, c.sort, false);
        EXPECT_EQ(List(), c.expected);
        for (int32_t i = sel_.count + 1; i <= int32_t(c.start.size()); ++i) EXPECT_EQ(sel_.list[i], 0) << i;
        if (c.seeds) EXPECT_NE(Rnd(), next);
        else EXPECT_EQ(Rnd(), next);
    }
}

TEST_F(SortEngineTest, LanguageKeysCompareExactlyForGreekAndHebrewCharacterSets) {
    CurrentVocFile().Opts().SetInt(Opt_CharSet0, 161);  // Greek: capitals before small letters
    SortVocs(file_, sel_, QStringLiteral("{Voc.[1]}"), false);
    EXPECT_EQ(List(), (std::vector<int32_t>{2, 5, 6, 3, 4, 1}));
}

// Key texts of a Hebrew half are code page 1255 letters: they sort by those
// letters (אי, בא, גא), not as the Western "à", "á" and "â" that all fold to "a".
TEST_F(SortEngineTest, CodePageKeyTextsSortByTheLettersTheyHold) {
    CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, 177);
    const int32_t ba = AddEntry({"áà", "x", 0, 0, 0, -1.0f, nullptr, 0, 0, 0});
    const int32_t ga = AddEntry({"âà", "x", 0, 0, 0, -1.0f, nullptr, 0, 0, 0});
    const int32_t ai = AddEntry({"àé", "x", 0, 0, 0, -1.0f, nullptr, 0, 0, 0});
    LoadMaxVocNr(CurrentVocFile());
    SetList({ba, ga, ai});
    SortVocs(file_, sel_, QStringLiteral("{Voc.[1]}"), false);
    EXPECT_EQ(List(), (std::vector<int32_t>{ai, ba, ga}));
}

// A language column in a glyph font sorts by the letters its codes show, whatever
// the general character set made of its key texts: set 0 (codes, which in Latin
// order put Hebrew by its first vowel), or the other script's set in a
// Hebrew-Greek file. The words are stored as the program stores them: codes in
// reading order behind the key text the general set gives.
TEST_F(SortEngineTest, GlyphColumnsSortByTheLettersTheyShow) {
    UseGlyphWordStyles();
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    for (const GlyphWordList& list : GlyphWordLists())
        for (const int generalSet : {0, 177, 161}) {
            SCOPED_TRACE(std::to_string(list.style) + " in set " + std::to_string(generalSet));
            CurrentVocFile().Opts().SetInt(Opt_CharSet0, generalSet);
            CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, list.style);
            std::vector<int32_t> numbers(size_t(list.words.size()));
            for (const int k : kShuffledWords) {
                numbers[size_t(k)] = AddEntry({"x", "y", 0, 0, 0, -1.0f, nullptr, 0, 0, 0});
                CurrentVocFile().Db.Execute(
                    QStringLiteral("UPDATE Voc SET %1 = ? WHERE Nr = ?").arg(DbQuoteName(cols[0])),
                    {DbValue(GlyphHalf(list.style, list.words[k])), DbValue(numbers[size_t(k)])});
            }
            LoadMaxVocNr(CurrentVocFile());
            SetList({numbers[4], numbers[1], numbers[6], numbers[0], numbers[5], numbers[2], numbers[3]});
            SortVocs(file_, sel_, QStringLiteral("{Voc.[1]}"), false);
            EXPECT_EQ(List(), numbers);
            SortVocs(file_, sel_, QStringLiteral("{Voc.[1] DESC}"), false);
            EXPECT_EQ(List(), std::vector<int32_t>(numbers.rbegin(), numbers.rend()));
        }
}

TEST_F(SortEngineTest, NumbersWithoutAnEntryAreDropped) {
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = 4"));
    const std::pair<const char*, std::vector<int32_t>> cases[] = {
        {"", {3, 1, 6}}, {"{Voc.[Nr]}", {1, 3, 6}}, {"{Voc.[1]}", {6, 3, 1}}};
    for (const auto& [sort, expected] : cases) {
        SetList({3, 99, 1, 0, 4, 6, -2});
        SortVocs(file_, sel_, sort, false);
        EXPECT_EQ(List(), expected) << sort;
        for (int32_t i = sel_.count + 1; i <= 7; ++i) EXPECT_EQ(sel_.list[i], 0) << sort;
    }
    SetList({99});
    SortVocs(file_, sel_, QStringLiteral("{Voc.[1]}"), false);
    EXPECT_EQ(sel_.count, 0);
}

TEST_F(SortEngineTest, KeysThatCannotBeReadLeaveTheListUnsortedAndShowNothing) {
    const char* sorts[] = {
        "{Voc.[Gibtsnicht]}", "{Voc.[1]}{Voc.[Gibtsnicht] DESC}", "{Voc.[Nr\"; DROP TABLE Voc; --]}",
        "{Style.[Style]}",  // a table, but no category of Voc
    };
    for (const char* sort : sorts) {
        SetList({5, 77, 2, 6, 1});
        SortVocs(file_, sel_, sort, false);
        EXPECT_EQ(List(), (std::vector<int32_t>{5, 2, 6, 1})) << sort;
    }
    EXPECT_TRUE(CurrentVocFile().Db.TableExists(kVocTable));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    // Without an open file nothing happens either.
    CloseVocDB(true, CurrentVocFile());
    SetList({3, 1, 2});
    SortVocs(file_, sel_, QStringLiteral("{Voc.[Nr]}"), true);
    SortVocs(file_, sel_, QStringLiteral("{Voc.[1]}"), false);
    EXPECT_EQ(List(), (std::vector<int32_t>{3, 1, 2}));
}

TEST_F(SortEngineTest, FixedRandomOrderDependsOnTheEntryNumbersAlone) {
    SortVocs(file_, sel_, QStringLiteral("{[Rnd-Fix]}"), false);
    const std::vector<int32_t> first = List();
    // The order the generator gives these numbers on every machine and in every run.
    EXPECT_EQ(first, (std::vector<int32_t>{3, 5, 4, 1, 2, 6}));
    SetList({6, 4, 2, 1, 3, 5});
    Randomize(12345);
    SortVocs(file_, sel_, QStringLiteral("{[Rnd-Fix]}"), false);
    EXPECT_EQ(List(), first);
    // Descending gives the reverse; the varying key after it changes nothing.
    SortVocs(file_, sel_, QStringLiteral("{[Rnd-Fix] DESC}{[Rnd-Var]}"), false);
    EXPECT_EQ(List(), std::vector<int32_t>(first.rbegin(), first.rend()));
}

TEST_F(SortEngineTest, VaryingRandomOrderChangesFromSortToSort) {
    AddPlainEntries(34);
    std::vector<int32_t> all(40);
    std::iota(all.begin(), all.end(), 1);
    std::set<std::vector<int32_t>> orders;
    for (int i = 0; i < 3; ++i) {
        SetList(all);
        SortVocs(file_, sel_, QStringLiteral("{[Rnd-Var]}"), false);
        std::vector<int32_t> got = List();
        EXPECT_TRUE(std::is_permutation(got.begin(), got.end(), all.begin(), all.end()));
        orders.insert(got);
    }
    EXPECT_EQ(orders.size(), 3u);
}

TEST_F(SortEngineTest, SortingAllEntriesWritesTheirPositionsIntoColumnSort) {
    SetList({2});
    SortVocs(file_, sel_, QStringLiteral("{Voc.[1]}"), true);
    EXPECT_EQ(List(), (std::vector<int32_t>{6, 3, 2, 5, 4, 1}));
    EXPECT_EQ(SortColumn(), (std::vector<std::pair<int, int>>{{1, 6}, {2, 3}, {3, 2}, {4, 5}, {5, 4}, {6, 1}}));
    // Sorting by Nr renumbers them again, although the list starts in that order.
    SortVocs(file_, sel_, QStringLiteral("{Voc.[Nr]}"), true);
    EXPECT_EQ(SortColumn(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
}

TEST_F(SortEngineTest, ReadOnlyFileKeepsItsColumnSortAndShowsNothing) {
    const QString path = CurrentVocFile().Db.Name();
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, false, CurrentSelection()), kOpenOk);
    SortVocs(file_, sel_, QStringLiteral("{Voc.[2]}"), true);
    EXPECT_EQ(List(), (std::vector<int32_t>{6, 2, 4, 1, 3, 5}));  // sorted all the same
    for (const auto& [nr, sort] : SortColumn()) EXPECT_EQ(sort, 0) << nr;
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SortEngineTest, SortSelectionTakesTheSelectedEntriesOrAll) {
    for (int32_t nr : {1, 3, 4, 6}) file_.List.SetSel(nr, 1);
    SetList({5, 5, 5, 5, 5, 5, 5, 5});
    SortSelection(file_, sel_, false, QStringLiteral("{Voc.[2]}"));
    EXPECT_EQ(List(), (std::vector<int32_t>{6, 4, 1, 3}));
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = 4"));
    SortSelection(file_, sel_, false, QStringLiteral("{Voc.[2]}"));
    EXPECT_EQ(List(), (std::vector<int32_t>{6, 1, 3}));
    SortSelection(file_, sel_, true, QStringLiteral("{Voc.[Nr] DESC}"));
    EXPECT_EQ(List(), (std::vector<int32_t>{6, 5, 3, 2, 1}));
    // Without the check against the file, a list that needs no sorting keeps the
    // number without an entry; a real sort drops it all the same.
    for (const char* sort : {"", "{Voc.[Nr]}"}) {
        SortSelection(file_, sel_, true, QString::fromLatin1(sort), false);
        EXPECT_EQ(List(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6})) << sort;
    }
    SortSelection(file_, sel_, true, QStringLiteral("{Voc.[Nr] DESC}"), false);
    EXPECT_EQ(List(), (std::vector<int32_t>{6, 5, 3, 2, 1}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A selection list that cannot be made (an entry number beyond what the list can
// hold) is reported and handed on empty, never cut short or left from before.
TEST_F(SortEngineTest, ASelectionThatCannotBeMadeIsReportedAndHandedOnEmpty) {
    SetList({5, 4, 3});
    CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO Voc (Nr, Filter) VALUES (?, 0)"),
                                {DbValue(kMaxVocListSize + 1)});
    DialogSeam::QueueButton(vbOK);
    SortSelection(file_, sel_, true, QStringLiteral("{Voc.[2]}"));
    EXPECT_EQ(sel_.count, 0);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("modSort.SortSelection")))
        << DialogSeam::Shown()[0].text.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SortEngineTest, LinkedTextReadsUpToTenTablesAndClosesThem) {
    for (int i = 1; i <= 10; ++i) {
        const QString name = QStringLiteral("Liste%1").arg(i);
        ASSERT_FALSE(NewListTable(file_.Db, name, kKindLink));
        FillList(name, {name + "-a"});
    }
    struct Case {
        const char* table;
        int32_t nr;
        const char* column;
        const char* expected;
    };
    const Case cases[] = {
        {"Wortart", 2, "Wortart", "Nomen"},  {"Wortart", 3, "Nr", "3"}, {"Wortart", 99, "Wortart", ""},  // no such row
        {"Wortart", 1, "Gibtsnicht", ""},     // no such column
        {"Gibtsnicht", 1, "Gibtsnicht", ""},  // no such table: not counted as open
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetLinkedText(file_.Db, c.table, c.nr, c.column), QString::fromUtf8(c.expected)) << c.table;
    // Wortart is open; nine more fit, the tenth list table does not.
    for (int i = 1; i <= 9; ++i) {
        const QString name = QStringLiteral("Liste%1").arg(i);
        EXPECT_EQ(GetLinkedText(file_.Db, name, 1, name), name + "-a");
    }
    EXPECT_EQ(GetLinkedText(file_.Db, QStringLiteral("Liste10"), 1, QStringLiteral("Liste10")), QString());
    CloseLinkedTexts();
    EXPECT_EQ(GetLinkedText(file_.Db, QStringLiteral("Liste10"), 1, QStringLiteral("Liste10")),
              QStringLiteral("Liste10-a"));
    CloseLinkedTexts();
}

// A table of the same name in another file holds other texts: the tables kept
// open for one file are not read for the other.
TEST_F(SortEngineTest, LinkedTextOfAnotherFileIsReadFromThatFile) {
    const QString other = QFileInfo(file_.Db.Name()).path() + QStringLiteral("/Andere.vt2");
    DbDatabase copy = DbCreateDatabase(other);
    copy.Execute(QStringLiteral("CREATE TABLE Wortart (Nr LONG, Wortart TEXT)"));
    DbIndexDef key;
    key.name = gKeyField;
    key.fields << gKeyField;
    key.primary = key.unique = true;
    copy.CreateIndex(QStringLiteral("Wortart"), key);
    copy.Execute(QStringLiteral("INSERT INTO Wortart (Nr, Wortart) VALUES (2, 'Verb')"));
    EXPECT_EQ(GetLinkedText(file_.Db, QStringLiteral("Wortart"), 2, QStringLiteral("Wortart")), "Nomen");
    EXPECT_EQ(GetLinkedText(copy, QStringLiteral("Wortart"), 2, QStringLiteral("Wortart")), "Verb");
    EXPECT_EQ(GetLinkedText(file_.Db, QStringLiteral("Wortart"), 2, QStringLiteral("Wortart")), "Nomen");
    CloseLinkedTexts();
    copy.Close();
    QFile::remove(other);
}

// The network over random values with many ties, against std::stable_sort by the
// same keys compared as texts: the same sequence of key values for every length
// once the texts are replaced by their ranks.
TEST(SortNetworkTest, SortsCompletelyForEveryLength) {
    std::mt19937 gen(7);
    std::vector<int32_t> lengths;
    for (int32_t n = 1; n <= 70; ++n) lengths.push_back(n);
    lengths.insert(lengths.end(), {127, 128, 129, 1000, 4097});
    for (int32_t n : lengths) {
        SortWork work;
        work.AddKey(SortGroup::Whole, false);
        work.AddKey(SortGroup::Text, true);
        work.AddKey(SortGroup::Number, false);
        work.AddKey(SortGroup::Text, false, true);
        work.Resize(n);
        static const char* words[] = {"Haus", "haus", "Häuser", "baum", "Zaun"};
        for (int32_t p = 1; p <= n; ++p) {
            work.SetWhole(0, p, int32_t(gen() % 3));
            work.SetText(1, p, words[gen() % 5]);
            work.SetNumber(2, p, float(gen() % 4) / 2.0f);
            work.SetText(3, p, words[gen() % 5]);
        }
        std::vector<int32_t> order(size_t(n) + 1);
        std::iota(order.begin(), order.end(), 0);
        std::vector<int32_t> expected(order.begin() + 1, order.end());
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int32_t a, int32_t b) { return work.Compare(a, b) < 0; });
        work.RankTexts();
        SortNetwork(order, work);
        ASSERT_TRUE(std::is_permutation(order.begin() + 1, order.end(), expected.begin(), expected.end())) << n;
        for (int32_t p = 1; p <= n; ++p)
            ASSERT_EQ(work.Compare(order[size_t(p)], expected[size_t(p - 1)]), 0) << "n " << n << " at " << p;
    }
}

// The merging network as a plain sequence of key comparisons: every step compares
// all keys of the two entries and swaps when the first comes after the second.
void NetworkByKeys(std::vector<int32_t>& order, const SortWork& work) {
    const int64_t n = int64_t(order.size()) - 1;
    if (n < 2) return;
    int64_t w = 1;
    do {
        w *= 2;
        int64_t h = w;
        do {
            h /= 2;
            for (int64_t l = 1; l <= n; l += w) {
                const int64_t r = l + w > n ? n - h : l + w - h - 1;
                for (int64_t i = l; i <= r; ++i)
                    if (work.Compare(order[size_t(i)], order[size_t(i + h)]) > 0)
                        std::swap(order[size_t(i)], order[size_t(i + h)]);
            }
        } while (h > 1);
    } while (w < n);
}

// Ranking each entry once by its keys keeps the network's order of entries with equal
// keys exactly, for keys of few texts (ranked) and of many (compared as texts), and
// for a list that does not start in position order.
TEST(SortNetworkTest, RankedNetworkKeepsTheOrderOfEqualKeys) {
    std::mt19937 gen(11);
    for (int32_t n : {2, 3, 17, 100, 1000, 3001}) {
        SortWork work;
        work.AddKey(SortGroup::Text, false);
        work.AddKey(SortGroup::Number, true);
        work.AddKey(SortGroup::Text, false);
        work.Resize(n);
        static const char* few[] = {"Verb", "verb", "Nomen", "Adjektiv"};
        for (int32_t p = 1; p <= n; ++p) {
            work.SetText(0, p, few[gen() % 4]);
            work.SetNumber(1, p, float(gen() % 3));
            work.SetText(2, p, QStringLiteral("w%1").arg(gen() % (n / 2 + 1)));
        }
        work.RankTexts();
        std::vector<int32_t> order(size_t(n) + 1);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin() + 1, order.end(), gen);
        std::vector<int32_t> byKeys = order;
        NetworkByKeys(byKeys, work);
        SortNetwork(order, work);
        ASSERT_EQ(order, byKeys) << n;
    }
}

}  // namespace

// A file that another program damages in place while it is open (the children of the
// entry table's root and of three inner pages pointed at each other): the sort of all
// entries, as the editor's sort command runs it, ends within seconds and says so with
// the damaged-file message, once and alone, where it used to end quietly.
TEST_F(SortEngineTest, SortOfAFileDamagedWhileOpenShowsTheDamageOnce) {
    constexpr int kLongEntries = 20000;
    constexpr int kFannedLevels = 3;
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    CurrentVocFile().Db.Execute(
        QStringLiteral("INSERT INTO Voc (%1, %2) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                       "FROM n WHERE i < ?) SELECT 'amare ' || i, ? FROM n")
            .arg(DbQuoteName(cols[0]), DbQuoteName(cols[1])),
        {DbValue(kLongEntries), DbValue(QString(600, QLatin1Char('x')))});
    LoadMaxVocNr(CurrentVocFile());
    sel_.list.Recreate(CurrentVocFile().MaxVocNr + 10);
    EXPECT_TRUE(SortVocs(file_, sel_, QStringLiteral("{Voc.[1]}"), true));
    EXPECT_EQ(sel_.count, kLongEntries + 6);
    const QString path = CurrentVocFile().Db.Name();
    CloseVocDB(true, CurrentVocFile());
    // Shared, so that the other program reads the file's table of tables beside it.
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, false, CurrentSelection()), kOpenOk);
    TakeShown();

    ASSERT_TRUE(FanInnerPages(path, kVocTable, kFannedLevels));
    DialogSeam::QueueButton(vbOK);
    const auto start = ThreadTime();
    EXPECT_FALSE(SortVocs(file_, sel_, QStringLiteral("{Voc.[1]}"), true));
    EXPECT_LT(ThreadTime() - start, std::chrono::seconds(10));
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("beschädigt"))) << shown[0].toStdString();
}
