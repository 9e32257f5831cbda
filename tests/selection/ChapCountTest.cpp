// The statistics cells of the chapter directory: the byte layout of ChapDir.tmp,
// ages, the restriction, automatic blocks in key and shuffled order, and the file
// itself (a planted link is never followed).
#include "selection/ChapterDirectory.h"
#include "ChapFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/text/ValueHelpers.h"
#include "platform/RunTimeError.h"
#include "selection/ChapCount.h"
#include "selection/VocWalk.h"
#include "vocdb/OpenVocFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using ChapCountTest = ChapFixture;

TEST_F(ChapCountTest, ThreeEntriesGiveTheCellBytesOfTheFileFormat) {
    const int32_t a = AddEntry(), b = AddEntry(), c = AddEntry();
    Learn(a, 0, -1);
    Learn(b, 50, 10);
    Learn(c, 100, 0);
    Build(QString());
    ASSERT_EQ(RowTexts(), QStringList{"Alle Vokabeln"});
    const QByteArray cell0 = QByteArray::fromHex(
        "03000000"
        "02000000"
        "96000000"
        "0A000000");
    EXPECT_EQ(CellFileBytes().left(16), cell0);
    const ChapDirRow& row = dir_.Rows[1];
    EXPECT_EQ(row.EntryCount, 3);
    EXPECT_EQ(row.LearnedCount, 2);
    EXPECT_EQ(row.ValueSum, 150);
    EXPECT_EQ(row.AgeSum, 10);
}

TEST_F(ChapCountTest, AgesOfEntries) {
    struct Case {
        int daysAgo;  // -1 never learned
        int32_t age;
    } cases[] = {{0, 0}, {10, 10}, {9999, 9999}, {20000, 9999}, {-1, 10000}, {-5, 0}};
    for (const Case& c : cases) {
        const int32_t stamp = c.daysAgo == -1 ? 0 : (today_ - c.daysAgo) * 8640;
        EXPECT_EQ(ChapEntryAge(stamp, today_), c.age) << c.daysAgo;
    }
}

// Only learned entries add their age: an entry learned with value 0 once leaves the
// average age of the learned entries alone.
TEST_F(ChapCountTest, AgeSumCountsOnlyLearnedEntries) {
    Learn(AddEntry(), 0, 30);
    Learn(AddEntry(), 50, 10);
    Build(QString());
    ASSERT_EQ(dir_.Count, 1);
    EXPECT_EQ(dir_.Rows[1].LearnedCount, 1);
    EXPECT_EQ(dir_.Rows[1].AgeSum, 10);
}

TEST_F(ChapCountTest, RestrictionKeepsAndDropsEntries) {
    Learn(AddEntry(), 0, -1);  // never learned
    Learn(AddEntry(), 0, 3);   // value 0, learned 3 days ago
    Learn(AddEntry(), 40, 10);
    Learn(AddEntry(), 90, 60);
    struct Case {
        int valFrom, valTo, ageFrom, ageTo;
        int32_t entries;  // 0: no row at all
    } cases[] = {
        {0, 100, 0, 9999, 4}, {1, 100, 0, 9999, 2},  // rating from 1 drops the entries of value 0, never-learned too
        {0, 100, 7, 9999, 3},                        // age from 7 keeps the never-learned entry
        {0, 100, 0, 30, 2},                          // age to 30 drops it
        {0, 0, 0, 9999, 2},   {95, 100, 0, 9999, 0},
    };
    for (const Case& c : cases) {
        Build(QString(), c.valFrom, c.valTo, c.ageFrom, c.ageTo);
        EXPECT_EQ(dir_.Count > 0 ? dir_.Rows[1].EntryCount : 0, c.entries)
            << c.valFrom << "-" << c.valTo << " / " << c.ageFrom << "-" << c.ageTo;
    }
}

TEST_F(ChapCountTest, BlocksOfTwentyOverFortyFiveEntries) {
    AddPlainEntries(50);
    // Five entries fail the restriction and take no place in the blocks.
    for (int32_t n = 1; n <= 50; ++n) Learn(n, n % 10 == 0 ? 0 : 50, 1);
    Build(QStringLiteral("[*Group-20]"), 1);
    EXPECT_EQ(RowTexts(), (QStringList{"Lektion 1", "Lektion 2", "Lektion 3"}));
    std::vector<int32_t> counts;
    for (int32_t r = 1; r <= dir_.Count; ++r) counts.push_back(dir_.Rows[size_t(r)].EntryCount);
    EXPECT_EQ(counts, (std::vector<int32_t>{20, 20, 5}));
}

// The members of block 2 after a build in the file's entry order.
std::vector<int32_t> BlockTwoMembers(ChapterDirectory& chapters, Selection& sel, ChapState& state) {
    CurrentVocFile().Opts().SetStr(Opt_FiChapter, QStringLiteral("[*Group-10]"));
    ChapDirCallCreate(chapters, CurrentVocFile(), CurrentSession().User, state);
    for (int32_t r = 1; r <= chapters.Count; ++r)
        chapters.Rows[size_t(r)].Marked = chapters.Rows[size_t(r)].Text == "Lektion 2";
    EXPECT_TRUE(ChapSelToVocSel(chapters, CurrentVocFile(), sel, false, state));
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= sel.count; ++i) out.push_back(sel.list[i]);
    return out;
}

TEST_F(ChapCountTest, ShuffledOrderGivesTheSameBlocksInEveryBuild) {
    AddPlainEntries(30);
    CurrentVocFile().Opts().SetInt(Opt_FilterSort, 2);
    const std::vector<int32_t> first = BlockTwoMembers(dir_, sel_, state_);
    const std::vector<int32_t> second = BlockTwoMembers(dir_, sel_, state_);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first, second);
    CurrentVocFile().Opts().SetInt(Opt_FilterSort, 0);
    const std::vector<int32_t> keyOrder = BlockTwoMembers(dir_, sel_, state_);
    EXPECT_EQ(keyOrder, (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_NE(first, keyOrder);
}

// A shuffled list that cannot be read whole is not handed on cut short: the walk's
// caller gets the failure to report.
TEST_F(ChapCountTest, AShuffledListThatCannotBeReadRaisesInsteadOfEndingShort) {
    for (int i = 0; i < 5; ++i) AddEntry();
    EXPECT_EQ(ShuffledVocNos(CurrentVocFile().Db).size(), 6u);
    CurrentVocFile().Db.DeleteTable(QStringLiteral("Voc"));
    EXPECT_THROW(ShuffledVocNos(CurrentVocFile().Db), RunTimeError);
}

TEST_F(ChapCountTest, LinkValuesWithoutAChapterFallIntoTheUnnamedChapter) {
    MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "Verben", {}, {}}, {2, "Nomen", {}, {}}});
    const QString f = QStringLiteral("Kapitel_Nr");
    AddEntry({{f, DbValue(1)}});
    AddEntry({{f, DbValue(2)}});
    AddEntry({{f, DbValue(0)}});
    AddEntry({{f, DbValue(-3)}});
    AddEntry({{f, DbValue(3)}});
    AddEntry();
    Build(QStringLiteral("{Kapitel.[Kapitel]}"));
    EXPECT_EQ(RowTexts(), (QStringList{"Verben", "Nomen", "(unbenannt)"}));
    EXPECT_EQ(Row("(unbenannt)")->EntryCount, 4);
}

TEST_F(ChapCountTest, RangesAndAliasesOfTheListTables) {
    MakeCategory(QStringLiteral("Stufe"), kKindNumber,
                 {{1, "niedrig", "1", "10"}, {2, "verkehrt", "20", "11"}, {3, "leer", {}, {}}, {4, "halb", {}, "5"}});
    MakeCategory(QStringLiteral("Bereich"), kKindRange, {{1, "f bis g", "f", "gzz"}, {2, "ohne Ende", "a", {}}});
    MakeCategory(QStringLiteral("Form"), kKindKeyword, {{1, "Ge", "Ge", {}}, {2, "leer", {}, {}}});
    struct Case {
        QString level;
        QString field;
        DbValue value;
        QStringList rows;  // the rows that count the entry
    } cases[] = {
        {"{Voc.[Stufe]}", "Stufe", DbValue(10.0), {"niedrig"}},   // upper bound included
        {"{Voc.[Stufe]}", "Stufe", DbValue(11.0), {"verkehrt"}},  // swapped bounds still match
        {"{Voc.[Stufe]}", "Stufe", DbValue(0.0), {"leer", "halb"}},
        {"{Voc.[Stufe]}", "Stufe", DbValue(5.0), {"niedrig", "halb"}},
        {"{Voc.[Stufe]}", "Stufe", DbValue(99.0), {"(unbenannt)"}},
        {"{Voc.[Bereich]}", "Bereich", DbValue(QStringLiteral("gzz")), {"f bis g"}},
        {"{Voc.[Bereich]}", "Bereich", DbValue(QStringLiteral("Frau")), {"(unbenannt)"}},  // "F" is before "f"
        {"{Voc.[Bereich]}", "Bereich", DbValue(QStringLiteral("h")), {"(unbenannt)"}},
        {"{Voc.[Form]}", "Form", DbValue(QStringLiteral("Gerund")), {"Ge"}},
        {"{Voc.[Form]}", "Form", DbValue(QStringLiteral("Genitiv")), {"Ge"}},
        {"{Voc.[Form]}", "Form", DbValue(QStringLiteral("gerund")), {"Ge"}},  // as the selection: case aside
        {"{Voc.[Form]}", "Form", DbValue(QStringLiteral("Dativ")), {"(unbenannt)"}},
    };
    for (const Case& c : cases) {
        CurrentVocFile().Db.Execute("DELETE FROM Voc");
        AddEntry({{c.field, c.value}});
        Build(c.level);
        QStringList counted;
        for (int32_t r = 1; r <= dir_.Count; ++r)
            if (dir_.Rows[size_t(r)].EntryCount > 0) counted << dir_.Rows[size_t(r)].Text;
        EXPECT_EQ(counted, c.rows) << qPrintable(c.level) << " " << qPrintable(NullToStr(c.value));
    }
}

// The offsets of the cells of the file that hold anything, and what the first holds.
struct UsedCells {
    std::vector<int> offsets;
    QByteArray first;
};
UsedCells CellsInUse(const QByteArray& file) {
    UsedCells u;
    for (int at = 0; at + 16 <= file.size(); at += 16)
        if (file.mid(at, 16) != QByteArray(16, '\0')) {
            u.offsets.push_back(at);
            if (u.first.isEmpty()) u.first = file.mid(at, 16);
        }
    return u;
}

// Builds one after another reuse the cells: a rebuild leaves nothing of the build
// before it, neither in its counts nor in the file, also when the numbers it left lie
// in cells the rebuild does not write.
TEST_F(ChapCountTest, ARebuildLeavesNothingOfTheBuildBefore) {
    MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "eins", {}, {}}, {3000, "fern", {}, {}}});
    const int32_t nr = AddEntry({{QStringLiteral("Kapitel_Nr"), DbValue(3000)}});
    Learn(nr, 40, 2);
    const QByteArray one = QByteArray::fromHex(
        "01000000"
        "01000000"
        "28000000"
        "02000000");
    Build(QStringLiteral("{Kapitel.[Kapitel]}"));
    const UsedCells before = CellsInUse(CellFileBytes());
    ASSERT_EQ(before.offsets.size(), 1u);
    EXPECT_EQ(before.first, one);
    ASSERT_NE(Row("fern"), nullptr);
    EXPECT_EQ(Row("fern")->EntryCount, 1);

    CurrentVocFile().Db.Execute(QStringLiteral("UPDATE Voc SET Kapitel_Nr = 1"));
    Build(QStringLiteral("{Kapitel.[Kapitel]}"));
    const UsedCells after = CellsInUse(CellFileBytes());
    ASSERT_EQ(after.offsets.size(), 1u);
    EXPECT_LT(after.offsets[0], before.offsets[0]);
    EXPECT_EQ(after.first, one);
    EXPECT_EQ(RowTexts(), QStringList{"eins"});
}

TEST_F(ChapCountTest, ALinkPlantedAsTheCellFileIsNotFollowed) {
    AddPlainEntries(3);
    QDir().mkpath(CurrentSession().User.TempPath);
    const QString victim = prg_.file("victim.dat");
    prg_.write("victim.dat", "keep");
    ASSERT_TRUE(QFile::link(victim, ChapDirFilePath(CurrentSession().User.TempPath)));
    Build(QString());
    EXPECT_EQ(dir_.Count, 0);
    EXPECT_EQ(prg_.read("victim.dat"), QByteArray("keep"));
    QFile::remove(ChapDirFilePath(CurrentSession().User.TempPath));
    Build(QString());
    EXPECT_EQ(dir_.Count, 1);
    EXPECT_FALSE(QFileInfo(ChapDirFilePath(CurrentSession().User.TempPath)).isSymLink());
}

}  // namespace

namespace {

// A user's Temp folder linked out of the users folder gets no cell file: the
// directory stays empty and nothing is made outside.
TEST_F(ChapCountTest, ATempFolderLinkedOutOfTheUsersFolderGetsNoCellFile) {
    AddPlainEntries(3);
    QTemporaryDir outside;
    const QString userFolder = Program().Paths.UserRoot + "anna/";
    QDir().mkpath(userFolder);
    ASSERT_TRUE(QFile::link(outside.path(), userFolder + "Temp"));
    session_.User().TempPath = userFolder + "Temp/";
    Build(QString());
    EXPECT_EQ(dir_.Count, 0);
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

}  // namespace
