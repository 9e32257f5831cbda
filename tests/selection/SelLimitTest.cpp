// The limit that cuts a new selection, its sort network, and the number box's
// normal form.
#include "ChapFixture.h"

#include "selection/SelLimit.h"

#include <algorithm>

namespace {

class SelLimitTest : public ChapFixture {
protected:
    // The selection walked as 12, 3, 7, 1, 9, 5, 11, 2, 8, 4, 10, 6, flagged.
    void SetUp() override {
        ChapFixture::SetUp();
        AddPlainEntries(14);
        LoadMaxVocNr(CurrentVocFile());
        Reselect();
    }
    void Reselect() {
        for (int32_t n = 1; n <= CurrentVocFile().List.Size(); ++n) file_.List.SetSel(n, 0), file_.List.SetBook(n, 0);
        sel_.list.Recreate(24);
        sel_.count = 0;
        for (const int32_t nr : kWalk) {
            sel_.list[++sel_.count] = nr;
            file_.List.SetSel(nr, 1);
        }
    }
    static constexpr int32_t kWalk[12] = {12, 3, 7, 1, 9, 5, 11, 2, 8, 4, 10, 6};
    std::vector<int32_t> Limit(int16_t row, const QString& number) {
        state_.LimitRow = row;
        state_.LimitText = number;
        ApplyLimit(file_, sel_, state_);
        EXPECT_EQ(Flagged(), [this] {
            std::vector<int32_t> v = SelList();
            std::sort(v.begin(), v.end());
            return v;
        }()) << "flags and list disagree";
        return SelList();
    }
};

TEST_F(SelLimitTest, RowsAndNumbers) {
    const std::vector<int32_t> walk(std::begin(kWalk), std::end(kWalk));
    for (int32_t nr = 1; nr <= 12; ++nr) Learn(nr, nr == 4 || nr == 9 ? 10 : 20 + nr, nr);
    struct Case {
        int16_t row;
        QString number;
        std::vector<int32_t> kept;
    } cases[] = {
        {kLimitFirst, "5", {1, 2, 3, 4, 5}},
        {kLimitFirst, "12", walk},
        {kLimitFirst, "40", walk},
        {kLimitFirst, "", walk},
        {kLimitFirst, "0", walk},
        {kLimitAll, "5", walk},
        {5, "5", walk},  // a separator row
        {kLimitLast, "3", {10, 11, 12}},
        {kLimitWorst, "2", {4, 9}},
        {kLimitBest, "2", {11, 12}},
        {kLimitOldest, "3", {10, 11, 12}},
        {kLimitFreshest, "1", {1}},
    };
    for (const Case& c : cases) {
        Reselect();
        for (int32_t nr = 1; nr <= 12; ++nr) Learn(nr, nr == 4 || nr == 9 ? 10 : 20 + nr, nr);
        EXPECT_EQ(Limit(c.row, c.number), c.kept) << c.row << " " << qPrintable(c.number);
    }
}

TEST_F(SelLimitTest, BookmarksKeepTheirEntriesWithoutANumber) {
    file_.List.SetBook(7, 1);
    file_.List.SetBook(2, 1);
    EXPECT_EQ(Limit(kLimitBookmarked, "1"), (std::vector<int32_t>{2, 7}));
    Reselect();
    file_.List.SetBook(7, 1);
    EXPECT_EQ(Limit(kLimitNotBookmarked, "0"), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
    Reselect();
    EXPECT_TRUE(Limit(kLimitBookmarked, "25").empty());
    EXPECT_TRUE(Flagged().empty());
}

TEST_F(SelLimitTest, RandomRowKeepsThatManyOfTheSelection) {
    const std::vector<int32_t> kept = Limit(kLimitRandom, "4");
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    for (const int32_t nr : kept) EXPECT_TRUE(std::count(std::begin(kWalk), std::end(kWalk), nr));
}

// Equal keys keep the places the network leaves them: with all values equal it
// swaps nothing, so the first entries of the walk are kept.
TEST_F(SelLimitTest, EqualKeysKeepTheNetworksOrder) {
    for (int32_t nr = 1; nr <= 12; ++nr) Learn(nr, 50, 1);
    EXPECT_EQ(Limit(kLimitWorst, "3"), (std::vector<int32_t>{3, 7, 12}));
}

TEST_F(SelLimitTest, NetworkSortsEveryOrder) {
    for (int n = 1; n <= 40; ++n) {
        sel_.list.Recreate(n);
        for (int i = 1; i <= n; ++i) sel_.list[i] = (i * 7919) % (n + 3) + 1;
        SortSelNetwork(file_.List, sel_.list, n, kLimitLast);
        for (int i = 1; i < n; ++i) ASSERT_GE(sel_.list[i], sel_.list[i + 1]) << n;
    }
}

TEST(LimitText, NormalForm) {
    struct Case {
        QString typed, shown;
    } cases[] = {{"-3.7", "4"},  {"12abc", "12"}, {"abc", "0"},        {"", "0"},
                 {" 25 ", "25"}, {"2.5", "2"},    {"99999999999", ""}, {"2147483647", "2147483647"}};
    for (const Case& c : cases) EXPECT_EQ(LimitTextValidate(c.typed), c.shown) << qPrintable(c.typed);
}

TEST(LimitText, ListOfRows) {
    const QStringList rows = LimitListText().split('#');
    ASSERT_EQ(rows.size(), 14);
    EXPECT_EQ(rows[5], QString(20, '-'));
    EXPECT_EQ(rows[9], QString::fromUtf8("Die ältesten ..."));
    EXPECT_EQ(rows[13], "Alle ohne Lesezeichen");
}

}  // namespace
