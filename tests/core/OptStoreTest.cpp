#include "core/settings/OptStore.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptGroupLoad.h"
#include "core/settings/OptKeys.h"
#include "core/settings/SettingsFiles.h"
#include "dict/DictOptions.h"
#include "editor/EntryListQuery.h"
#include "editor/model/EditOptKeys.h"
#include "lesson/UnitSettings.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "support/TempProgramFolder.h"
#include "training/query/QueryOptions.h"
#include "vocdb/VocDb.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <cmath>
#include <random>

namespace {

QString C(int code) { return QString(QChar(char16_t(code))); }

// Joins fields, each followed by the separator.
QString Fields(const QStringList& fields, int sep) {
    QString out;
    for (const QString& f : fields) out += f + C(sep);
    return out;
}

int32_t Key(int group, int type, int index) { return group * 10000 + type * 1000 + index; }

// Gives every option of every group a value of its own, so that a slot shared by
// two keys or a write into the wrong group shows.
void FillDistinct(OptTable& opts) {
    for (int g = 1; g <= kOptGroups; ++g)
        for (int t = 1; t <= kOptTypes; ++t)
            for (int i = 1; i <= gOptCount[g][t]; ++i) {
                const int32_t k = Key(g, t, i);
                switch (t) {
                    case optBool: opts.SetBool(k, (g + i) % 3 == 0); break;
                    case optInt: opts.SetInt(k, int16_t(k % 30000 - 15000)); break;
                    case optLong: opts.SetLong(k, k * 1000 + 7); break;
                    case optSng: opts.SetSng(k, float(k) / 8.0f); break;
                    default: opts.SetStr(k, "v" + QString::number(k)); break;
                }
            }
}

QString Snapshot(const OptTable& opts) {
    QString all;
    for (int g = 1; g <= kOptGroups; ++g) all += GroupToStr(opts, g) + "\n";
    return all;
}

class OptStoreTest : public testing::Test {
protected:
    // A table of every group, fresh for each test.
    OptTable opts_;
    void FillDistinct() { ::FillDistinct(opts_); }
    QString Snapshot() const { return ::Snapshot(opts_); }
};

}  // namespace

TEST_F(OptStoreTest, CountTableAndTotals) {
    const int totals[] = {0, 361, 559, 65, 46, 329};
    for (int t = 1; t <= kOptTypes; ++t) {
        EXPECT_EQ(gOptCount[0][t], totals[t]);
        // The last block of a type ends exactly at the type's total.
        EXPECT_EQ(gOptStart[kOptGroups][t] + gOptCount[kOptGroups][t], totals[t]);
    }
    EXPECT_EQ(gOptCount[3], gOptCount[4]);
    EXPECT_EQ(gOptCount[5], gOptCount[10]);
}

TEST_F(OptStoreTest, EveryKeyHasItsOwnSlot) {
    FillDistinct();
    for (int g = 1; g <= kOptGroups; ++g)
        for (int t = 1; t <= kOptTypes; ++t)
            for (int i = 1; i <= gOptCount[g][t]; ++i) {
                const int32_t k = Key(g, t, i);
                switch (t) {
                    case optBool: ASSERT_EQ(opts_.Bool(k), (g + i) % 3 == 0) << k; break;
                    case optInt: ASSERT_EQ(opts_.Int(k), k % 30000 - 15000) << k; break;
                    case optLong: ASSERT_EQ(opts_.Long(k), k * 1000 + 7) << k; break;
                    case optSng: ASSERT_EQ(opts_.Sng(k), float(k) / 8.0f) << k; break;
                    default: ASSERT_EQ(opts_.Str(k), "v" + QString::number(k)) << k; break;
                }
            }
}

TEST_F(OptStoreTest, InvalidKeysChangeNothingAndReadNeutral) {
    FillDistinct();
    const QString before = Snapshot();
    // Group 0, type 0, index 0, group 11, index beyond the 17 Booleans of group 1,
    // type digits 6 and 9, negative keys, group 9 (no options at all).
    const int32_t invalidForAll[] = {10000,  11000, 10001, 111001, 11018, 16001, 19001,
                                     -11001, -1,    0,     91001,  35091, 54001, 1234567};
    for (const int32_t k : invalidForAll) {
        opts_.SetBool(k, true);
        opts_.SetInt(k, 99);
        opts_.SetLong(k, 99);
        opts_.SetSng(k, 9.5f);
        opts_.SetStr(k, "x");
        EXPECT_FALSE(opts_.Bool(k)) << k;
        EXPECT_EQ(opts_.Int(k), 0) << k;
        EXPECT_EQ(opts_.Long(k), 0) << k;
        EXPECT_EQ(opts_.Sng(k), 0.0f) << k;
        EXPECT_EQ(opts_.Str(k), QString()) << k;
    }
    // A key of another type: 71051 is a Boolean, not an Integer.
    opts_.SetInt(Opt_AutoSaveUnit, 5);
    EXPECT_EQ(opts_.Int(Opt_AutoSaveUnit), 0);
    opts_.SetStr(Opt_TutSysNr, "x");
    EXPECT_EQ(opts_.Str(Opt_TutSysNr), QString());
    EXPECT_EQ(Snapshot(), before);

    // The edges that are valid.
    opts_.SetBool(101001, true);  // first Boolean of group 10
    EXPECT_TRUE(opts_.Bool(101001));
    opts_.SetBool(Opt_FiEdAutoComma, true);  // last Boolean of group 1
    EXPECT_TRUE(opts_.Bool(Opt_FiEdAutoComma));
    opts_.SetStr(Opt_DictFolderFonts, "last");
    EXPECT_EQ(opts_.Str(Opt_DictFolderFonts), "last");
}

TEST_F(OptStoreTest, GroupResetTouchesOnlyItsGroup) {
    FillDistinct();
    const QString group2 = GroupToStr(opts_, 2), group4 = GroupToStr(opts_, 4);
    GroupReset(opts_, 3);
    EXPECT_FALSE(opts_.Bool(Opt_EnterAuthor));
    EXPECT_EQ(opts_.Int(Opt_MainSty0), 0);
    EXPECT_EQ(opts_.Long(Opt_SavedVersion), 0);
    EXPECT_EQ(opts_.Str(Opt_FileId), QString());
    EXPECT_EQ(GroupToStr(opts_, 2), group2);
    EXPECT_EQ(GroupToStr(opts_, 4), group4);
    const QString all = Snapshot();
    GroupReset(opts_, 0);
    GroupReset(opts_, 11);
    EXPECT_EQ(Snapshot(), all);
}

// A table of its own (a second file's options read aside, a saved copy) is reset
// and read into by the group operations; the other table stays as it was.
TEST_F(OptStoreTest, GroupOperationsOnATableOfItsOwnLeaveTheOtherAlone) {
    FillDistinct();
    const QString session = Snapshot();
    OptTable own;
    for (int g = 1; g <= kOptGroups; ++g) StrToGroup(own, g, GroupToStr(opts_, g));

    GroupReset(own, 3);
    StrToGroup(own, 2, Fields({"20000", "5", "2", "11", "1", "-4", "0", "1", "2.5", "2", "x"}, 1));
    EXPECT_EQ(Snapshot(), session);

    OptTable expected;
    for (int g = 1; g <= kOptGroups; ++g)
        if (g != 2 && g != 3) StrToGroup(expected, g, GroupToStr(opts_, g));
    StrToGroup(expected, 2, GroupToStr(own, 2));
    for (int g = 1; g <= kOptGroups; ++g) EXPECT_EQ(GroupToStr(own, g), GroupToStr(expected, g)) << "group " << g;
    // The values the short text lacks are reset in the table read into.
    const int32_t missingInt = gOptStart[2][optInt] + 2;
    EXPECT_EQ(own.Ints[missingInt], 0);
    EXPECT_EQ(own.Strs[gOptStart[2][optStr] + 2], QString());
    EXPECT_EQ(own.Ints[gOptStart[2][optInt] + 1], -4);
}

// A table holds the groups of its owner: a key of another group is reported to the
// handler (the tests fail on it), read and written all the same; clearing keeps the
// groups, and a key of no group is not reported.
TEST_F(OptStoreTest, AKeyOfAGroupTheTableDoesNotHoldIsReported) {
    static std::vector<int32_t> reported;
    reported.clear();
    const OptTable::ForeignKeyHandler before =
        OptTable::SetForeignKeyHandler([](int32_t key) { reported.push_back(key); });
    OptTable file{1, 3};
    EXPECT_TRUE(file.Holds(Opt_FileId));
    EXPECT_FALSE(file.Holds(Opt_AutoSaveUnit));
    file.SetStr(Opt_FileId, "id");
    file.SetLong(Opt_TutSysNr, 4);
    file.SetBool(Opt_AutoSaveUnit, true);  // group 7: the session's
    EXPECT_TRUE(file.Bool(Opt_AutoSaveUnit));
    file.Long(1234567);   // no group at all: invalid, not another owner's
    GroupReset(file, 8);  // a group operation on another owner's group
    StrToGroup(file, 3, GroupToStr(file, 3));
    file.Clear();
    EXPECT_EQ(file.Str(Opt_FileId), QString());
    EXPECT_FALSE(file.Bool(Opt_AutoSaveUnit));
    OptTable every;
    every.SetBool(Opt_AutoSaveUnit, true);
    every.SetStr(Opt_FileId, "id");
    OptTable::SetForeignKeyHandler(before);
    const std::vector<int32_t> expected = {Opt_AutoSaveUnit, Opt_AutoSaveUnit, 80000, Opt_AutoSaveUnit};
    EXPECT_EQ(reported, expected);
}

TEST_F(OptStoreTest, TextFormOfAGroup) {
    // Group 6: 23 Booleans, 12 Integers and nothing else, fields separated by Chr(2).
    opts_.SetBool(61001, true);
    opts_.SetBool(61023, true);
    opts_.SetInt(62001, -7);
    opts_.SetInt(62012, 32767);
    QStringList f = {"20000", "5", "23", "1" + QString(21, '0') + "1", "12", "-7"};
    for (int i = 2; i <= 11; ++i) f << "0";
    f << "32767"
      << "0"
      << "0"
      << "0";
    EXPECT_EQ(GroupToStr(opts_, 6), Fields(f, 2));

    // Group 2 has Singles: the number-text rule, no zero before the point.
    opts_.SetSng(Opt_UnitRating, 0.5f);
    opts_.SetSng(Opt_SuperTime1, -0.25f);
    opts_.SetSng(Opt_SuperTime2, 1e20f);
    opts_.SetSng(Opt_SuperTime3, 1234.5f);
    opts_.SetStr(Opt_UnitAddedList, "a,b");
    const QString text = GroupToStr(opts_, 2);
    EXPECT_TRUE(text.contains(Fields({"6", ".5", "-.25", "1E+20", "1234.5", "0", "0", "3", "a,b"}, 1)))
        << text.toStdString();
    EXPECT_TRUE(text.startsWith(Fields({"20000", "5", "11"}, 1)));
}

// Every Single of a group text is written as the number-text rule writes it, for
// values of every size and sign (whole, fractions, tiny and huge, exponent forms).
TEST_F(OptStoreTest, SinglesOfAGroupTextFollowTheNumberRule) {
    std::mt19937 gen(5);
    const auto& count = gOptCount[2];
    for (int round = 0; round < 400; ++round) {
        std::vector<float> values;
        for (int i = 1; i <= count[optSng]; ++i) {
            const int kind = int(gen() % 4);
            const float mantissa = float(int32_t(gen() % 2000001) - 1000000) / 1000.0f;
            const float v = kind == 0   ? float(int32_t(gen() % 20000001) - 10000000)
                            : kind == 1 ? mantissa
                                        : mantissa * std::pow(10.0f, float(int(gen() % 30) - 15));
            values.push_back(v);
            opts_.SetSng(24000 + i, v);
        }
        const QStringList fields = GroupToStr(opts_, 2).split(QChar(1));
        // Header, the Boolean count and run, then count and values of each type.
        qsizetype at = 2;
        at += fields[at].toInt() > 0 ? 2 : 1;
        for (int type = optInt; type < optSng; ++type) at += 1 + fields[at].toInt();
        ASSERT_EQ(fields[at].toInt(), count[optSng]);
        for (int i = 1; i <= count[optSng]; ++i)
            ASSERT_EQ(fields[at + i], SngToText(values[size_t(i - 1)])) << values[size_t(i - 1)];
    }
}

TEST_F(OptStoreTest, TextFormRoundTripsEveryGroup) {
    FillDistinct();
    opts_.SetStr(15001, "Zeile 1\r\nZeile 2 \"zitiert\" € ÿ");
    for (int g = 1; g <= kOptGroups; ++g) {
        const QString text = GroupToStr(opts_, g);
        GroupReset(opts_, g);
        StrToGroup(opts_, g, text);
        EXPECT_EQ(GroupToStr(opts_, g), text) << "group " << g;
    }
    // Groups 5 and 10 share one layout: a text of one reads into the other.
    StrToGroup(opts_, 10, GroupToStr(opts_, 5));
    EXPECT_EQ(GroupToStr(opts_, 10), GroupToStr(opts_, 5));
}

TEST_F(OptStoreTest, EscapedStringsSurviveInGroupsOfEitherSeparator) {
    const QString nasty = C(1) + C(2) + C(3) + C(4) + C(0) + C(26) + "\"" + C(4) + "4" + C(4) + "c";
    for (const int group : {1, 5}) {  // separators Chr(1) and Chr(2)
        const int32_t key = Key(group, optStr, 1);
        opts_.SetStr(key, nasty);
        const QString text = GroupToStr(opts_, group);
        // No raw control character of either separator, no quote, no Chr(0) or Chr(26).
        for (const int code : {0, 3, 26, 34}) EXPECT_FALSE(text.contains(C(code))) << code;
        EXPECT_FALSE(text.contains(C(group == 1 ? 2 : 1)));
        opts_.SetStr(key, "");
        StrToGroup(opts_, group, text);
        EXPECT_EQ(opts_.Str(key), nasty) << "group " << group;
    }
    // A group-5 text nested as one string of a group-1 text comes back whole.
    opts_.SetStr(Opt_UnitSetupUser0, GroupToStr(opts_, 5));
    const QString outer = GroupToStr(opts_, 1);
    const QString inner = opts_.Str(Opt_UnitSetupUser0);
    opts_.SetStr(Opt_UnitSetupUser0, "");
    StrToGroup(opts_, 1, outer);
    EXPECT_EQ(opts_.Str(Opt_UnitSetupUser0), inner);
}

TEST_F(OptStoreTest, ReadingToleratesOddEscapes) {
    // Chr(4) before an unknown character is dropped with it; at the very end alone.
    StrToGroup(opts_, 5, Fields({"20000", "5", "0", "0", "0", "0", "1", "a" + C(4) + "zb" + C(4)}, 2));
    EXPECT_EQ(opts_.Str(55001), "ab");
}

TEST_F(OptStoreTest, SurplusValuesAreSkippedAndMissingOnesReset) {
    // Group 6 has 23 Booleans and 12 Integers; the text brings 25 and 14.
    QStringList f = {"20000", "5", "25", "1011" + QString(19, '0') + "11", "14"};
    for (int i = 1; i <= 14; ++i) f << QString::number(i * 10);
    f << "0"
      << "0"
      << "0";
    StrToGroup(opts_, 6, Fields(f, 2));
    EXPECT_TRUE(opts_.Bool(61001));
    EXPECT_FALSE(opts_.Bool(61002));
    EXPECT_TRUE(opts_.Bool(61004));
    EXPECT_FALSE(opts_.Bool(61023));
    EXPECT_EQ(opts_.Int(62001), 10);
    EXPECT_EQ(opts_.Int(62012), 120);

    // Fewer values: the missing indexes read back as False, 0 and "".
    FillDistinct();
    StrToGroup(opts_, 2, Fields({"20000", "5", "2", "11", "1", "-4", "0", "1", "2.5", "2", "x"}, 1));
    EXPECT_TRUE(opts_.Bool(Opt_UnitShowPho));
    EXPECT_FALSE(opts_.Bool(Opt_UnitShowRestForms));
    EXPECT_EQ(opts_.Int(Opt_UnitSaved), -4);
    EXPECT_EQ(opts_.Int(Opt_TrainingType), 0);
    EXPECT_EQ(opts_.Long(Opt_UnitDrawn), 0);
    EXPECT_EQ(opts_.Long(Opt_UnitSessionTime), 0);
    EXPECT_EQ(opts_.Sng(Opt_UnitRating), 2.5f);
    EXPECT_EQ(opts_.Sng(Opt_SuperTime1), 0.0f);
    EXPECT_EQ(opts_.Str(Opt_UnitAddedList), "x");
    EXPECT_EQ(opts_.Str(Opt_UnitText2), QString());
    EXPECT_EQ(opts_.Str(Opt_CatMatch), QString());
}

TEST_F(OptStoreTest, TextEndingEarlyReadsTheRestAsNeutral) {
    FillDistinct();
    // The text stops in the middle of the Booleans.
    StrToGroup(opts_, 6, Fields({"20000", "5", "23"}, 2) + "11");
    EXPECT_TRUE(opts_.Bool(61001));
    EXPECT_TRUE(opts_.Bool(61002));
    EXPECT_FALSE(opts_.Bool(61003));
    // The Integer count is missing and reads as 0, so the Integers are reset too.
    EXPECT_EQ(opts_.Int(62001), 0);
    EXPECT_EQ(opts_.Int(62012), 0);
}

TEST_F(OptStoreTest, FewerTypesKeepTheOthers) {
    FillDistinct();
    const float sng = opts_.Sng(Opt_UnitRating);
    const QString str = opts_.Str(Opt_UnitAddedList);
    StrToGroup(opts_, 2, Fields({"20000", "3", "0", "0", "0"}, 1));
    EXPECT_FALSE(opts_.Bool(Opt_UnitIsTut) || opts_.Bool(Opt_UnitShowRestForms));
    EXPECT_EQ(opts_.Int(Opt_UnitSaved), 0);
    EXPECT_EQ(opts_.Long(Opt_UnitDrawn), 0);
    EXPECT_EQ(opts_.Sng(Opt_UnitRating), sng);
    EXPECT_EQ(opts_.Str(Opt_UnitAddedList), str);
}

TEST_F(OptStoreTest, ValueOutOfRangeEndsTheReading) {
    FillDistinct();
    const int16_t second = opts_.Int(62002), third = opts_.Int(62003);
    // Integer 2 is beyond 16 bits: Integer 1 is kept, everything after keeps its value.
    StrToGroup(opts_, 6, Fields({"20000", "5", "0", "12", "5", "40000", "7"}, 2));
    EXPECT_EQ(opts_.Int(62001), 5);
    EXPECT_EQ(opts_.Int(62002), second);
    EXPECT_EQ(opts_.Int(62003), third);
}

TEST_F(OptStoreTest, FormatNumberAndBadNumbers) {
    StrToGroup(opts_, 5, Fields({"19999", "5", "0", "3", "abc", "", "  12x"}, 2));
    EXPECT_EQ(opts_.Int(52001), 0);
    EXPECT_EQ(opts_.Int(52002), 0);
    EXPECT_EQ(opts_.Int(52003), 12);
    // The text is written in the current form whatever form was read.
    EXPECT_TRUE(GroupToStr(opts_, 5).startsWith("20000" + C(2)));
    // Whole-number rule: halves to even; every form of the leading-number rule.
    StrToGroup(opts_, 5, Fields({"20000", "5", "0", "7", "2.5", "3.5", "&H10", "1e3", "-32768", "+5", "-"}, 2));
    const int16_t expected[] = {2, 4, 16, 1000, -32768, 5, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(opts_.Int(52001 + i), expected[i]) << i;
}

TEST_F(OptStoreTest, GroupWithoutBooleansReadsItsOwnText) {
    // Group 9 has no options; its text holds only counts and reads back without harm.
    const QString nine = GroupToStr(opts_, 9);
    EXPECT_EQ(nine, Fields({"20000", "5", "0", "0", "0", "0", "0"}, 1));
    StrToGroup(opts_, 9, nine);
    // A text with a Boolean count of 0 goes straight on with the next count.
    FillDistinct();
    QStringList f = {"20000", "5", "0", "12"};
    for (int i = 1; i <= 12; ++i) f << QString::number(i);
    StrToGroup(opts_, 6, Fields(f, 2));
    EXPECT_FALSE(opts_.Bool(61001) || opts_.Bool(61003) || opts_.Bool(61023));
    EXPECT_EQ(opts_.Int(62001), 1);
    EXPECT_EQ(opts_.Int(62012), 12);
}

TEST_F(OptStoreTest, HugeCountsEndWithTheText) {
    FillDistinct();
    // Booleans are read character by character: the run takes the rest of the text.
    StrToGroup(opts_, 1, Fields({"20000", "5", "2000000000"}, 1) + "11");
    EXPECT_TRUE(opts_.Bool(Opt_FiAdaptColWidth));
    EXPECT_TRUE(opts_.Bool(Opt_FiEditFiltered));
    EXPECT_FALSE(opts_.Bool(11003));
    EXPECT_EQ(opts_.Int(Opt_FiVal), 0);
    EXPECT_EQ(opts_.Str(Opt_TutSysText), QString());
    FillDistinct();
    StrToGroup(opts_, 6, Fields({"20000", "5", "0", "2000000000", "1", "2"}, 2));
    EXPECT_EQ(opts_.Int(62002), 2);
    EXPECT_EQ(opts_.Int(62003), 0);
}

TEST_F(OptStoreTest, GroupsOutsideTheRangeDoNothing) {
    FillDistinct();
    const QString all = Snapshot();
    EXPECT_EQ(GroupToStr(opts_, 0), QString());
    EXPECT_EQ(GroupToStr(opts_, 11), QString());
    StrToGroup(opts_, 0, GroupToStr(opts_, 1));
    StrToGroup(opts_, -3, GroupToStr(opts_, 1));
    EXPECT_EQ(Snapshot(), all);
}

// ---------------------------------------------------------------------------
// The file form

namespace {

class OptGroupFileTest : public OptStoreTest {
protected:
    TempProgramFolder prg{false};
    QString Path(const QString& name) const { return prg.file(name); }
    QByteArray Lines(const QStringList& lines) const {
        QByteArray out;
        for (const QString& l : lines) out += EncodeCp1252(l) + "\r\n";
        return out;
    }
    // Runs a load that must fail and returns the message shown.
    QString FailingLoad(int group, const QString& path) {
        DialogSeam::QueueButton(vbOK);
        GroupLoad(opts_, group, path);
        EXPECT_EQ(DialogSeam::Shown().size(), 1u);
        return DialogSeam::Shown().isEmpty() ? QString() : DialogSeam::Shown().back().text;
    }
};

}  // namespace

TEST_F(OptGroupFileTest, WritesTheRecordForm) {
    opts_.SetBool(61002, true);
    opts_.SetInt(62001, -300);
    QStringList lines = {"20000,20033", "5", "23", "0", "1"};
    for (int i = 3; i <= 23; ++i) lines << "0";
    lines << "12"
          << "-300";
    for (int i = 2; i <= 12; ++i) lines << "0";
    lines << "0"
          << "0"
          << "0";
    GroupSave(opts_, 6, Path("a/b/Gruppe6.dat"));  // missing folders are created
    EXPECT_EQ(prg.read("a/b/Gruppe6.dat"), Lines(lines));

    // Strings are escaped for the settings file and stand in quotes.
    opts_.SetStr(55001, "a\"b" + C(0) + Chr(255) + ", " + C(26) + "€");
    GroupSave(opts_, 5, Path("Gruppe5.dat"));
    const QByteArray bytes = prg.read("Gruppe5.dat");
    EXPECT_TRUE(
        bytes.endsWith(QByteArray("1\r\n\"a\xff"
                                  "3b\xff"
                                  "0\xff"
                                  "1, \xff"
                                  "2\x80\"\r\n")))
        << bytes.toStdString();
}

TEST_F(OptGroupFileTest, RoundTripsByteForByte) {
    FillDistinct();
    opts_.SetStr(85001, "Zeile 1\r\nZeile 2, \"zitiert\" " + C(0) + C(4) + C(26) + Chr(255) + Chr(129));
    opts_.SetSng(84001, 0.1f);
    opts_.SetSng(84002, -1.5e-7f);
    for (int g = 1; g <= kOptGroups; ++g) {
        const QString text = GroupToStr(opts_, g);
        GroupSave(opts_, g, Path("eins.dat"));
        GroupReset(opts_, g);
        GroupLoad(opts_, g, Path("eins.dat"));
        EXPECT_EQ(GroupToStr(opts_, g), text) << "group " << g;
        GroupSave(opts_, g, Path("zwei.dat"));
        EXPECT_EQ(prg.read("zwei.dat"), prg.read("eins.dat")) << "group " << g;
    }
}

// A group-1 file older than the tutor system's full text holds the system in its
// old short form, which reading the file converts, by GroupLoad and read whole
// alike; a newer file keeps its full text.
TEST_F(OptGroupFileTest, OlderGroupOneFilesConvertTheOldTutorSystem) {
    struct Case {
        const char* version;
        bool converted;
    } cases[] = {{"20029", true}, {"20030", false}, {"20033", false}};
    for (const Case& c : cases) {
        for (const bool whole : {false, true}) {
            opts_.Clear();
            opts_.SetStr(Opt_TutSysOld, "3/2/0.5/1/1/2");  // number, boxes, then delay and system per box
            opts_.SetStr(Opt_TutSysText, "kept");
            opts_.SetLong(Opt_TutSysNr, 0);
            GroupSave(opts_, 1, Path("g1.dat"));
            QByteArray bytes = prg.read("g1.dat");
            ASSERT_TRUE(bytes.startsWith("20000,20033\r\n"));
            bytes.replace(0, 11, QByteArray("20000,") + c.version);
            opts_.Clear();
            if (whole) {
                const SeqHeader header = GroupReadWhole(opts_, 1, bytes);
                EXPECT_EQ(header.format, kFileFormat);
                EXPECT_EQ(QByteArray::number(header.version), c.version);
            } else {
                prg.write("g1.dat", bytes);
                ASSERT_TRUE(GroupLoadReported(opts_, 1, Path("g1.dat"), 0));
            }
            const std::string what = std::string(c.version) + (whole ? " whole" : " loaded");
            EXPECT_EQ(opts_.Long(Opt_TutSysNr), c.converted ? 3 : 0) << what;
            EXPECT_EQ(opts_.Str(Opt_TutSysText) != "kept", c.converted) << what;
        }
    }
}

TEST_F(OptGroupFileTest, OlderFilesWithFewerOrMoreValues) {
    FillDistinct();
    // Group 2 has 11 Booleans; this file has 13, then 2 Integers, no Longs and
    // no Singles or Strings at all: what the file lacks takes its default, nothing
    // stays of the values the group held before.
    QStringList lines = {"20000,20011", "3", "13", "1", "0", "1"};
    for (int i = 4; i <= 13; ++i) lines << "-1";
    lines << "2"
          << "7"
          << "-8"
          << "0";
    prg.write("alt.dat", Lines(lines));
    GroupLoad(opts_, 2, Path("alt.dat"));
    EXPECT_TRUE(opts_.Bool(Opt_UnitIsTut));
    EXPECT_FALSE(opts_.Bool(Opt_UnitShowPho));
    EXPECT_TRUE(opts_.Bool(Opt_UnitIsForms));
    EXPECT_EQ(opts_.Int(Opt_UnitSaved), 7);
    EXPECT_EQ(opts_.Int(Opt_TrainingType), -8);
    EXPECT_EQ(opts_.Int(Opt_UnitLearnSys), 0);
    EXPECT_EQ(opts_.Int(22020), 0);
    EXPECT_EQ(opts_.Long(Opt_UnitDrawn), 0);
    EXPECT_EQ(opts_.Sng(Opt_UnitRating), 0.0f);
    EXPECT_EQ(opts_.Str(Opt_UnitAddedList), "");
}

TEST_F(OptGroupFileTest, OldTutoriumSystemIsConverted) {
    // Before 20030 the Tutorium's tutor system was kept as: number, box count,
    // eight pairs (delay times 20, lesson system), name.
    const QString old = "3/4/60/2/90/3/180/4/540/5/0/0/0/0/0/0/0/0/Mein Tutorium";
    const QString expected = "Mein Tutorium" + C(0) + C(0) + "4/5/2/3/1/2/10/3/3/1/3/30/4/5/2/4/0/5/10/3/5/0/";
    struct Case {
        const char* version;
        QString oldText;
        int32_t sysNr;
        QString sysText;
    };
    const Case cases[] = {
        {"20029", old, 3, expected},
        {"20030", old, 12, "wie gelesen"},  // the file already has the full text
        {"20029", "", 12, "wie gelesen"},   // no old system: nothing to convert
    };
    for (const Case& c : cases) {
        GroupReset(opts_, 1);
        opts_.SetStr(Opt_TutSysOld, c.oldText);
        opts_.SetLong(Opt_TutSysNr, 12);
        opts_.SetStr(Opt_TutSysText, "wie gelesen");
        GroupSave(opts_, 1, Path("Lektion.tro"));
        QByteArray bytes = prg.read("Lektion.tro");
        bytes.replace("20000,20033", "20000," + QByteArray(c.version));
        prg.write("Lektion.tro", bytes);
        GroupReset(opts_, 1);
        GroupLoad(opts_, 1, Path("Lektion.tro"));
        EXPECT_EQ(opts_.Long(Opt_TutSysNr), c.sysNr) << c.version;
        EXPECT_EQ(opts_.Str(Opt_TutSysText), c.sysText) << c.version;
        EXPECT_EQ(opts_.Str(Opt_TutSysOld), c.oldText);
    }
    // Only group 1 holds the Tutorium.
    GroupSave(opts_, 3, Path("Datei.dat"));
    QByteArray bytes = prg.read("Datei.dat");
    prg.write("Datei.dat", bytes.replace("20000,20033", "20000,20029"));
    opts_.SetStr(Opt_TutSysText, "bleibt");
    GroupLoad(opts_, 3, Path("Datei.dat"));
    EXPECT_EQ(opts_.Str(Opt_TutSysText), "bleibt");
}

// A file that cannot be read whole gives nothing of it: the group holds its
// defaults, neither the values read before the damage nor those of a group read
// before (another file's settings).
TEST_F(OptGroupFileTest, FailuresAreReportedAndLeaveTheDefaults) {
    QStringList shortLines = {"20000,20033", "5", "23"};
    for (int i = 1; i <= 23; ++i) shortLines << (i == 5 ? "1" : "0");
    shortLines << "12"
               << "44";  // the file ends inside the Integers
    prg.write("kurz.dat", Lines(shortLines));
    prg.write("gross.dat", Lines({"20000,20033", "5", "0", "2", "1", "40000", "0"}));  // an Integer out of range
    GroupReset(opts_, 6);
    const QString defaults = GroupToStr(opts_, 6);
    for (const char* name : {"fehlt.dat", "kurz.dat", "gross.dat"}) {
        FillDistinct();
        DialogSeam::Clear();
        const QString msg = FailingLoad(6, Path(name));
        EXPECT_TRUE(msg.contains("[Routine modMain.GroupLoad]")) << msg.toStdString();
        EXPECT_TRUE(msg.contains("(" + Path(name) + ")")) << msg.toStdString();
        EXPECT_EQ(GroupToStr(opts_, 6), defaults) << name;
        EXPECT_EQ(opts_.Int(Opt_PosControlAbf), int16_t(72001 % 30000 - 15000)) << "other groups stay";
    }
}

TEST_F(OptGroupFileTest, SaveFailsSilentlyAndBadGroupsDoNothing) {
    prg.write("datei", "x");
    GroupSave(opts_, 1, Path("datei/OptWin.dat"));  // a file stands where a folder should be
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    GroupSave(opts_, 11, Path("elf.dat"));
    EXPECT_FALSE(QFile::exists(Path("elf.dat")));
    FillDistinct();
    const QString all = Snapshot();
    GroupLoad(opts_, 0, Path("fehlt.dat"));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(Snapshot(), all);
}
