// The three level combos: their items, the levels a level text chooses, and the
// level text they write back after tidying.
#include "ChapFixture.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/Session.h"
#include "selection/ChapterCombos.h"

#include <QComboBox>
#include <QWidget>
#include <memory>

namespace {

class ChapterCombosTest : public ChapFixture {
protected:
    void SetUp() override {
        ChapFixture::SetUp();
        window_ = std::make_unique<QWidget>();
        for (auto& c : combos_) c = new QComboBox(window_.get());
    }
    void TearDown() override {
        window_.reset();
        ChapFixture::TearDown();
    }
    static void WithGroupFields() {
        MakeCategory(QStringLiteral("Kapitel"), kKindLink, {});
        MakeCategory(QStringLiteral("Stufe"), kKindNumber, {});
        MakeCategory(QStringLiteral("Form"), kKindKeyword, {});
    }
    std::array<int, 3> Chosen() const {
        return {combos_[0]->currentIndex(), combos_[1]->currentIndex(), combos_[2]->currentIndex()};
    }
    QStringList Items() const {
        QStringList out;
        for (int i = 0; i < combos_[0]->count(); ++i) out << combos_[0]->itemText(i);
        return out;
    }
    int Pos(const QString& item) const { return combos_[0]->findText(item); }

    std::unique_ptr<QWidget> window_;
    ChapterCombos combos_{};
};

TEST_F(ChapterCombosTest, ItemsOfAFileWithoutAndWithGroupFields) {
    CboChapterRefresh(combos_, CurrentVocFile(), &state_);
    EXPECT_FALSE(state_.SuppressEvents);
    EXPECT_EQ(Items().size(), 10);
    EXPECT_EQ(Items().first(), "-----------");
    EXPECT_EQ(Items()[3], QString::fromUtf8("Lektionen à 20"));
    // "-----------" everywhere gives no levels.
    for (QComboBox* c : combos_) c->setCurrentIndex(0);
    EXPECT_EQ(CboChapterRead(combos_, CurrentVocFile(), &state_), "");

    WithGroupFields();
    CboChapterRefresh(combos_, CurrentVocFile());
    EXPECT_EQ(Items().mid(0, 5), (QStringList{"-----------", "Form", "Kapitel", "Stufe", "-----------"}));
    EXPECT_EQ(Items().last(), QString::fromUtf8("Lektionen à 100"));
    EXPECT_EQ(Chosen(), (std::array<int, 3>{-1, -1, -1}));
}

TEST_F(ChapterCombosTest, LevelTextsChooseAndWriteBack) {
    WithGroupFields();
    struct Case {
        QString levelText;              // chosen with CboChapterSet
        std::array<QString, 3> chosen;  // the items shown afterwards; "" none
        QString written;                // CboChapterRead
    } cases[] = {
        {"{Kapitel.[Kapitel]}[*Group-20]", {"Kapitel", "Lektionen à 20", ""}, "{Kapitel.[Kapitel]}[*Group-20]"},
        {"[*Group-12]", {"", "", ""}, ""},
        {"{Voc.[Kapitel_Nr]}", {"", "", ""}, ""},
        {"{Voc.[Stufe]}{Voc.[Form]}", {"Stufe", "Form", ""}, "{Voc.[Stufe]}{Voc.[Form]}"},
        {"{Kapitel.[Kapitel]}{Kapitel.[Kapitel]}", {"Kapitel", "Kapitel", ""}, "{Kapitel.[Kapitel]}"},
        {"[*Group-10][*Group-10]", {"Lektionen à 10", "Lektionen à 10", ""}, "[*Group-10][*Group-10]"},
        {"[x\"];DROP TABLE Voc;[Stufe]", {"Stufe", "", ""}, "{Voc.[Stufe]}"},
    };
    for (const Case& c : cases) {
        CboChapterRefresh(combos_, CurrentVocFile());
        CboChapterSet(combos_, CurrentVocFile(), CurrentSession().Opts, c.levelText, &state_);
        SCOPED_TRACE(qPrintable(c.levelText));
        for (int k = 0; k < 3; ++k) {
            const QString& item = c.chosen[size_t(k)];
            EXPECT_EQ(combos_[size_t(k)]->currentIndex(), item.isEmpty() ? -1 : Pos(item)) << k;
        }
        if (!c.written.isEmpty()) {
            EXPECT_EQ(CboChapterRead(combos_, CurrentVocFile()), c.written);
        }
    }
}

TEST_F(ChapterCombosTest, TidyingClosesGapsAndKeepsALevel) {
    WithGroupFields();
    CboChapterRefresh(combos_, CurrentVocFile());
    // Fields only in the second and third combo move up.
    combos_[1]->setCurrentIndex(Pos("Stufe"));
    combos_[2]->setCurrentIndex(Pos("Kapitel"));
    EXPECT_EQ(CboChapterRead(combos_, CurrentVocFile()), "{Voc.[Stufe]}{Kapitel.[Kapitel]}");
    EXPECT_EQ(Chosen(), (std::array<int, 3>{Pos("Stufe"), Pos("Kapitel"), -1}));
    // The first line in every combo leaves the first field chosen.
    for (QComboBox* c : combos_) c->setCurrentIndex(0);
    EXPECT_EQ(CboChapterRead(combos_, CurrentVocFile()), "{Voc.[Form]}");
    // A separator counts as no choice.
    combos_[0]->setCurrentIndex(4);
    combos_[1]->setCurrentIndex(combos_[1]->count() - 1);
    EXPECT_EQ(CboChapterRead(combos_, CurrentVocFile()), "[*Group-100]");
}

TEST_F(ChapterCombosTest, ALessonTableRenamesTheBlocks) {
    MakeCategory(QStringLiteral("Lektion"), kKindLink, {});
    CboChapterRefresh(combos_, CurrentVocFile());
    EXPECT_EQ(Items()[1], "Lektion");
    EXPECT_EQ(Items()[4], QString::fromUtf8("Abschnitte à 15"));
    CboChapterSet(combos_, CurrentVocFile(), CurrentSession().Opts, "[*Group-15]{Lektion.[Lektion]}");
    EXPECT_EQ(CboChapterRead(combos_, CurrentVocFile()), "[*Group-15]{Lektion.[Lektion]}");
}

TEST_F(ChapterCombosTest, UserLevelThreeShowsTheChosenCombos) {
    WithGroupFields();
    window_->show();
    for (QComboBox* c : combos_) c->hide();
    CurrentSession().Opts.SetInt(Opt_UserLevel, 2);
    CboChapterRefresh(combos_, CurrentVocFile());
    CboChapterSet(combos_, CurrentVocFile(), CurrentSession().Opts, "{Voc.[Stufe]}{Voc.[Form]}");
    EXPECT_FALSE(combos_[1]->isVisible());
    CurrentSession().Opts.SetInt(Opt_UserLevel, 3);
    CboChapterRefresh(combos_, CurrentVocFile());
    CboChapterSet(combos_, CurrentVocFile(), CurrentSession().Opts, "{Voc.[Stufe]}{Voc.[Form]}");
    EXPECT_TRUE(combos_[1]->isVisible());
    EXPECT_FALSE(combos_[2]->isVisible());
}

}  // namespace
