#include "core/settings/OptStore.h"
#include "core/settings/TrainTypes.h"
#include "core/text/Random.h"
#include "lesson/UnitList.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocListStore.h"
#include "support/TestLesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// An entry text of word lines (before <phr>) and sentence lines.
QString Entry(const QString& words, const QString& sentences = QString()) {
    QString t = "<ent><wrd>" + words + "</wrd>";
    if (!sentences.isNull()) t += "<phr>" + sentences + "</phr>";
    return t + "</ent>";
}

class UnitList : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        Randomize(11);
        GrowUnitVocs(*lesson, 3);
        lesson->Results[1] = gEmptyResult;
        lesson->Results[1].VocNr = 17;
        b = UnitListBuild{};
        b.WordLimit = 1;
        b.SentLimit = 1;
    }
    // The items built from entry row 1 for direction 0 and part j.
    std::vector<UnitEntry> Items(int j, const QString& q, const QString& a) {
        b.ItemCount = 0;
        GatherEntryTexts(*lesson, f, b, 1, 0, j, q, a);
        return {lesson->UnitList.begin() + 1, lesson->UnitList.begin() + 1 + b.ItemCount};
    }
    QStringList WordMasks(int j, const QString& q, const QString& a) {
        QStringList out;
        for (const UnitEntry& e : Items(j, q, a)) out << e.QuWordMask;
        return out;
    }
    UnitForm f;
    UnitListBuild b;
};

}  // namespace

TEST_F(UnitList, TranslationAsksWordLinesAndFormsOnlyWhenNothingElse) {
    b.TwoSided = true;
    f.chkShowForms[0] = true;
    EXPECT_EQ(WordMasks(0, Entry("<lin>amo</lin><lin.f>amas</lin.f>"), Entry("<lin>lieben</lin>")), QStringList{"32"});
    EXPECT_EQ(WordMasks(0, Entry("<lin.f>amas</lin.f>"), Entry("<lin>lieben</lin>")), QStringList{"3"});
}

TEST_F(UnitList, FormsContentAsksLinesWithGaps) {
    f.UnitContent = 1;
    EXPECT_EQ(WordMasks(0, Entry("<lin>a<gap>b</gap></lin><lin>c</lin>"), ""), QStringList{"30"});
}

TEST_F(UnitList, FormsAskedOneByOne) {
    f.UnitContent = 1;
    f.chkAskSeply[0] = true;
    const QString q = Entry("<lin.f>a</lin.f><lin.f>b</lin.f><lin.f>c</lin.f><lin.f>d</lin.f>");
    EXPECT_EQ(WordMasks(0, q, ""), (QStringList{"3111", "1311", "1131", "1113"}));
    f.chkShowRest[0] = true;
    EXPECT_EQ(WordMasks(0, q, "").first(), "3222");
}

TEST_F(UnitList, WordLimitTakesTheFirstOnes) {
    f.UnitContent = 1;
    f.chkLimitUse[0] = true;
    f.chkLimitFirst[0] = true;
    b.WordLimit = 2;
    const QString q = Entry("<lin.f>a</lin.f><lin.f>b</lin.f><lin.f>c</lin.f><lin.f>d</lin.f>");
    f.chkShowRest[0] = true;
    EXPECT_EQ(WordMasks(0, q, ""), QStringList{"3322"});
    f.chkShowRest[0] = false;
    EXPECT_EQ(WordMasks(0, q, ""), QStringList{"3311"});
    // A random choice keeps the number asked.
    f.chkLimitFirst[0] = false;
    const QString random = WordMasks(0, q, "").first();
    EXPECT_EQ(random.count('3'), 2);
    EXPECT_EQ(random.count('1'), 2);
}

TEST_F(UnitList, TwoSidedSentencesArePaired) {
    b.TwoSided = true;
    const auto items =
        Items(1, Entry("<lin>w</lin>", "<lin>s1</lin><lin>s2</lin>"), Entry("<lin>v</lin>", "<lin>t1</lin>"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].QuSentMask, "30");  // R = "0" without "die anderen mit anzeigen"
    EXPECT_EQ(items[0].AnSentMask, "3");
}

TEST_F(UnitList, DictationMirrorsTheAnswerSide) {
    b.TwoSided = false;
    b.TrainType = kTrainingDictation;
    f.chkShowForms[0] = true;
    f.UnitContent = 1;
    const auto items = Items(0, Entry("<lin.f>a</lin.f><lin>b</lin><lin>c<gap>x</gap></lin>"), "");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].QuWordMask, "323");
    EXPECT_EQ(items[0].AnWordMask, "222");
    f.chkShowForms[0] = false;
    const auto hidden = Items(0, Entry("<lin.f>a</lin.f><lin>b</lin><lin>c<gap>x</gap></lin>"), "");
    EXPECT_EQ(hidden[0].QuWordMask, "303");
    EXPECT_EQ(hidden[0].AnWordMask, "202");
}

TEST_F(UnitList, CommentLinesTakeNoCharacter) {
    b.TwoSided = true;
    const auto items = Items(0, Entry("<lin.c>Bemerkung</lin><lin>amo</lin>", "<lin.c>x</lin><lin>s</lin>"),
                             Entry("<lin.c>y</lin><lin>lieben</lin>"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].QuWordMask, "3");
    EXPECT_EQ(items[0].AnWordMask, "3");
    EXPECT_EQ(items[0].QuSentMask, "0");
}

TEST_F(UnitList, EntryWithoutEntTagGivesNoItem) {
    b.TwoSided = true;
    EXPECT_TRUE(Items(0, "<lin>amo</lin>", "<lin>lieben</lin>").empty());
}

TEST_F(UnitList, RowsCarryEntryAndResultRow) {
    // One entry with both parts and both directions gives four rows.
    b.TwoSided = true;
    b.ItemCount = 0;
    const QString q = Entry("<lin>amo</lin>", "<lin>Te amo.</lin>"),
                  a = Entry("<lin>lieben</lin>", "<lin>Ich liebe dich.</lin>");
    for (int16_t d = 0; d < 2; ++d)
        for (int j = 0; j < 2; ++j) GatherEntryTexts(*lesson, f, b, 1, d, j, q, a);
    ASSERT_EQ(b.ItemCount, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(lesson->UnitList[size_t(k)].VocNr, 17);
        EXPECT_EQ(lesson->UnitList[size_t(k)].SelRow, 1);
    }
    EXPECT_EQ(lesson->UnitList[1].PartKind, 1);
    EXPECT_EQ(lesson->UnitList[2].PartKind, 2);
    EXPECT_EQ(lesson->UnitList[3].Direction, 1);
    EXPECT_EQ(b.AskedWords, 2);
    EXPECT_EQ(b.AskedSents, 2);
    EXPECT_EQ(lesson->UnitList[0].VocNr, 0);
}

TEST_F(UnitList, ReadingLengthCountsPlainCharactersOfAskedLines) {
    EXPECT_EQ(LineTextLen(0, "<lin><sty 0>Haus<add>x</add></lin>"), 4);
    EXPECT_EQ(LineTextLen(0, "<lin>a<par>b</lin>"), 3);
    EXPECT_EQ(LineTextLen(0, "<lin>open"), 0);
    b.TwoSided = true;
    b.TrainType = kTrainingSuper;
    const auto items = Items(0, Entry("<lin>Haus</lin><lin.c>long comment</lin>"), Entry("<lin>house</lin>"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].QuReadLen, 4);
    EXPECT_EQ(items[0].AnReadLen, 5);
}

// The start parses each text once for all parts and directions: a new text is
// parsed anew even when it is as long as the last one, whether it is another
// string or the same string changed in place, and the reading lengths follow the
// side asked in each direction.
TEST_F(UnitList, EachNewTextIsParsedAgain) {
    b.TwoSided = true;
    const QString answer = Entry("<lin>lieben</lin>");
    QString asked = Entry("<lin>amo</lin><lin>xyz</lin>");
    EXPECT_EQ(WordMasks(0, asked, answer), QStringList{"33"});
    // Same length, a comment line in place of the second word line.
    EXPECT_EQ(WordMasks(0, Entry("<lin>amo</lin><lin.c>x</lin>"), answer), QStringList{"3"});
    EXPECT_EQ(WordMasks(0, asked, answer), QStringList{"33"});
    asked.replace(QStringLiteral("<lin>xyz"), QStringLiteral("<lin.c>x"));
    EXPECT_EQ(WordMasks(0, asked, answer), QStringList{"3"});

    b.TrainType = kTrainingSuper;
    b.ItemCount = 0;
    const QString q = Entry("<lin>Haus</lin>"), a = Entry("<lin>house</lin>");
    for (int16_t d = 0; d < 2; ++d) GatherEntryTexts(*lesson, f, b, 1, d, 0, q, a);
    ASSERT_EQ(b.ItemCount, 2);
    EXPECT_EQ(lesson->UnitList[1].QuReadLen, 4);
    EXPECT_EQ(lesson->UnitList[1].AnReadLen, 5);
    EXPECT_EQ(lesson->UnitList[2].QuReadLen, 5);
    EXPECT_EQ(lesson->UnitList[2].AnReadLen, 4);
}

// The selected numbers read page by page are those that reading every number finds:
// pages held as one selected record, pages of their own records, and a list
// shorter than the file's highest number, which grows to it as reading would.
TEST(SelectedVocNumbers, MatchReadingEveryNumber) {
    struct Case {
        const char* name;
        int32_t listSize, maxVocNr;
        int32_t runLast;  // 1..runLast put as one selected record (0: none)
        std::vector<int32_t> selected, deselected;
    };
    const std::vector<Case> cases = {
        {"whole pages selected, one taken out", 3000, 3000, 2047, {2500, 2999}, {5}},
        {"a list shorter than the file", 1500, 2600, 1023, {1400}, {}},
        {"a few in a large list", 5000, 4800, 0, {1, 1024, 1025, 4800}, {}},
        {"nothing selected", 2000, 2000, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenVocFile file;
        file.List.Grow(c.listSize);
        VocListEntry chosen = kNewVocListEntry;
        chosen.Selected = 1;
        const std::vector<VocListEntry> run(size_t(std::max(c.runLast, 0)), chosen);
        if (c.runLast > 0) file.List.Records().Put(1, run.data(), c.runLast);
        for (int32_t n : c.selected) file.List.SetSel(n, 1);
        for (int32_t n : c.deselected) file.List.SetSel(n, 0);
        file.MaxVocNr = c.maxVocNr;
        VocList copy = file.List;
        std::vector<int32_t> expected;
        for (int32_t n = 1; n <= c.maxVocNr; ++n)
            if (copy.Sel(n) != 0) expected.push_back(n);
        EXPECT_EQ(SelectedVocNumbers(file), expected);
        EXPECT_GE(file.List.Size(), c.maxVocNr);
    }
}
