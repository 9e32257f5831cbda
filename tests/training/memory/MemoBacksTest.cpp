// The card backs of the memory game: the "mem" pictures listed by caption in
// German order without regard to case, six pictures a side at most, the mean
// ratio of the chosen pictures and the stored form of a side's choice.
#include "training/memory/MemoBacks.h"
#include "training/memory/MemoGame.h"

#include "media/MergeDir.h"

#include <gtest/gtest.h>

namespace {

// A library of a few pictures, handed to the functions under test.
PictureLibrary MakeLibrary() {
    PictureLibrary library;
    const struct {
        const char* package;
        const char* caption;
        int w, h;
    } pictures[] = {{"mem", "Zebra", 100, 50},    {"mem", "äpfel", 80, 80}, {"tut", "Affe", 10, 10},
                    {"mem", "Apfelbaum", 60, 90}, {"mem", "", 5, 5},        {"mem", "birne", 40, 40},
                    {"mem", "Öl", 30, 60}};
    for (const auto& p : pictures) {
        MergeDirEntry e;
        e.Package = p.package;
        e.Caption = QString::fromUtf8(p.caption);
        e.Width = p.w;
        e.Height = p.h;
        library.Dir.push_back(e);
    }
    return library;
}

class MemoBacksTest : public testing::Test {
protected:
    const PictureLibrary library_ = MakeLibrary();
    MemoPicSize SizeOf(int32_t i) const {
        const MergeDirEntry* e = library_.Entry(i);
        return e ? MemoPicSize{e->Width, e->Height} : MemoPicSize{};
    }
    MemoPicSizeFn Sizes() const {
        return [this](int32_t i) { return SizeOf(i); };
    }
};

}  // namespace

TEST_F(MemoBacksTest, CaptionsInGermanOrderWithoutCase) {
    EXPECT_EQ(MemoBackCaptions(library_),
              QStringList({QString::fromUtf8("äpfel"), "Apfelbaum", "birne", QString::fromUtf8("Öl"), "Zebra"}));
    EXPECT_EQ(MemoBackIndex(library_, "Zebra"), 1);
    EXPECT_EQ(MemoBackIndex(library_, "zebra"), 0);
    EXPECT_EQ(MemoBackIndex(library_, "Affe"), 0);  // another package
}

TEST_F(MemoBacksTest, SixPicturesASideAndTheMeanRatio) {
    MemoGame g;
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(AddMemoBack(g, 0, 1, n));
    EXPECT_FALSE(AddMemoBack(g, 0, 2, 7));
    EXPECT_EQ(g.QBackCount, 6);
    EXPECT_EQ(MemoBackItemsText(g, 0), "1/2/3/4/5/6/");
    // Two question pictures, one answer picture: the mean of 0.5, 1 and 1.5.
    MemoGame h;
    AddMemoBack(h, 0, 1, 4);
    AddMemoBack(h, 0, 2, 0);
    AddMemoBack(h, 1, 4, 1);
    EXPECT_FLOAT_EQ(MemoMeanRatio(h, Sizes()), 1.0f);
    EXPECT_EQ(MemoBackItemsText(h, 0), "4/0/0/0/0/0/");
    // Removing drops the last one; its picture number stays for the dealt cards.
    EXPECT_TRUE(RemoveMemoBack(h, 0));
    EXPECT_EQ(h.QBackCount, 1);
    EXPECT_EQ(h.QBackPic[2], 2);
    EXPECT_TRUE(RemoveMemoBack(h, 0));
    EXPECT_FALSE(RemoveMemoBack(h, 0));
    EXPECT_FLOAT_EQ(MemoMeanRatio(MemoGame{}, Sizes()), float(2.0 / 3.0));
}

TEST_F(MemoBacksTest, StoredChoiceReadsBack) {
    const struct {
        const char* text;
        std::vector<int32_t> items;
    } cases[] = {{"3/5/0/0/0/0/", {3, 5}}, {"0/0/0/0/0/0/", {}}, {"2/-1/4/0/", {2, 4}}, {"", {}}, {"7/x/8/", {7}}};
    for (const auto& c : cases) EXPECT_EQ(MemoBackItemsOf(c.text), c.items) << c.text;
}
