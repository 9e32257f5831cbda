// Turning marked chapters into the selection: members by level kind, blocks
// within a parent, counting with and without the walk, the chosen chapters' text,
// the restriction, and a pass that fails half-way.
#include "selection/ChapterDirectory.h"
#include "ChapFixture.h"

#include "core/window/ErrorReport.h"
#include "vocdb/OpenVocFile.h"

#include <algorithm>

namespace {

class ChapSelTest : public ChapFixture {
protected:
    // Marks the rows and runs the count and the full selection; both must agree.
    std::vector<int32_t> Select(const QStringList& marked) {
        for (int32_t r = 1; r <= dir_.Count; ++r)
            dir_.Rows[size_t(r)].Marked = marked.contains(dir_.Rows[size_t(r)].Text);
        EXPECT_TRUE(ChapSelToVocSel(dir_, CurrentVocFile(), sel_, true, state_));
        const int32_t counted = sel_.chapCount;
        EXPECT_TRUE(ChapSelToVocSel(dir_, CurrentVocFile(), sel_, false, state_));
        EXPECT_EQ(counted, sel_.chapCount);
        std::vector<int32_t> list = SelList();
        std::sort(list.begin(), list.end());
        EXPECT_EQ(Flagged(), list) << "flags and list disagree";
        return SelList();
    }
};

TEST_F(ChapSelTest, BlocksAreCountedWithinTheirParent) {
    MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "Eins", {}, {}}, {2, "Zwei", {}, {}}});
    CurrentVocFile().Db.BeginTrans();
    for (int i = 1; i <= 50; ++i) AddEntry({{"Kapitel_Nr", DbValue(i % 2 ? 1 : 2)}});
    CurrentVocFile().Db.CommitTrans();
    Build(QStringLiteral("{Kapitel.[Kapitel]}[*Group-10]"));
    // Block 3 of "Eins" starts with its 21st entry, number 41.
    for (int32_t r = 1; r <= dir_.Count; ++r) dir_.Rows[size_t(r)].Marked = r == 4;  // Eins, Lektion 3
    ASSERT_EQ(dir_.Rows[4].Text, "Lektion 3");
    ASSERT_TRUE(ChapSelToVocSel(dir_, CurrentVocFile(), sel_, false, state_));
    EXPECT_EQ(SelList(), (std::vector<int32_t>{41, 43, 45, 47, 49}));
    EXPECT_EQ(sel_.chapCount, dir_.Rows[4].EntryCount);
    EXPECT_EQ(sel_.chapText, "Eins: Lektion 3");
}

TEST_F(ChapSelTest, EntryInTwoMarkedRangesIsSelectedOnce) {
    MakeCategory(QStringLiteral("Bereich"), kKindRange, {{1, "a-m", "a", "mzz"}, {2, "k-z", "k", "zzz"}});
    const int32_t both = AddEntry({{"Bereich", DbValue(QStringLiteral("lupus"))}});
    const int32_t first = AddEntry({{"Bereich", DbValue(QStringLiteral("canis"))}});
    AddEntry({{"Bereich", DbValue(QStringLiteral("vulpes"))}});
    const int32_t none = AddEntry();
    Build(QStringLiteral("{Voc.[Bereich]}"));
    EXPECT_EQ(Select({"a-m", "k-z"}), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(sel_.chapCount, 3);
    EXPECT_EQ(Select({"a-m"}), (std::vector<int32_t>{both, first}));
    // The unnamed chapter holds exactly the entries the directory counted there.
    EXPECT_EQ(Select({"(unbenannt)"}), (std::vector<int32_t>{none}));
    EXPECT_EQ(Row("(unbenannt)")->EntryCount, 1);
}

// An entry in two overlapping ranges takes a place in the blocks of each.
TEST_F(ChapSelTest, BlocksUnderOverlappingRanges) {
    MakeCategory(QStringLiteral("Bereich"), kKindRange, {{1, "a-m", "a", "mzz"}, {2, "k-z", "k", "zzz"}});
    for (const char* w : {"lupus", "canis", "lynx", "vulpes", "ovis"}) AddEntry({{"Bereich", DbValue(QString(w))}});
    Build(QStringLiteral("{Voc.[Bereich]}[*Group-2]"));
    ASSERT_EQ(RowTexts(), (QStringList{"a-m", "Lektion 1", "Lektion 2", "k-z", "Lektion 1", "Lektion 2"}));
    EXPECT_EQ(Select({"Lektion 2"}), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(Select({"Lektion 1"}), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(sel_.chapCount, 3);
}

TEST_F(ChapSelTest, AliasesMatchWithoutRegardToCase) {
    MakeCategory(QStringLiteral("Form"), kKindKeyword, {{1, "Ge", "Ge", {}}, {2, "ge", "ge", {}}});
    AddEntry({{"Form", DbValue(QStringLiteral("Genitiv"))}});
    AddEntry({{"Form", DbValue(QStringLiteral("Gerund"))}});
    Build(QStringLiteral("{Voc.[Form]}"));
    EXPECT_EQ(RowTexts(), (QStringList{"Ge", "ge"}));
    EXPECT_EQ(Select({"Ge"}), (std::vector<int32_t>{1, 2}));
}

// The directory counts what OK selects: an alias chapter counts its entries by the
// selection's rule, whatever their case.
TEST_F(ChapSelTest, AliasChapterCountsWhatItSelects) {
    MakeCategory(QStringLiteral("Form"), kKindKeyword, {{1, "Gerund", "Gerund", {}}});
    AddEntry({{"Form", DbValue(QStringLiteral("Gerund"))}});
    AddEntry({{"Form", DbValue(QStringLiteral("gerund"))}});
    Build(QStringLiteral("{Voc.[Form]}"));
    ASSERT_EQ(RowTexts(), QStringList{"Gerund"});
    EXPECT_EQ(dir_.Rows[1].EntryCount, 2);
    EXPECT_EQ(Select({"Gerund"}), (std::vector<int32_t>{1, 2}));
}

TEST_F(ChapSelTest, ChosenChaptersText) {
    QList<QString> names = {"Grammatik\\Verben", "Grammatik\\Nomen", "Wortschatz"};
    for (int i = 0; i < 12; ++i) names << QStringLiteral("Ein recht langer Kapitelname %1").arg(i);
    std::vector<ListRow> rows;
    for (int i = 0; i < names.size(); ++i) rows.push_back({i + 1, names[i], {}, {}});
    MakeCategory(QStringLiteral("Kapitel"), kKindLink, rows);
    CurrentVocFile().Db.BeginTrans();
    for (int i = 1; i <= names.size(); ++i) AddEntry({{"Kapitel_Nr", DbValue(i)}});
    CurrentVocFile().Db.CommitTrans();
    Build(QStringLiteral("{Kapitel.[Kapitel]}"));
    struct Case {
        QStringList marked;
        QString text;
    } cases[] = {
        {{"Verben", "Nomen", "Wortschatz"}, "Grammatik: Verben, Nomen; Wortschatz"},
        {{"Grammatik", "Verben", "Nomen"}, "Grammatik"},
        {{"Nomen"}, "Grammatik: Nomen"},
    };
    for (const Case& c : cases) {
        Select(c.marked);
        EXPECT_EQ(sel_.chapText, c.text);
    }
    QStringList all;
    for (int i = 0; i < 12; ++i) all << QStringLiteral("Ein recht langer Kapitelname %1").arg(i);
    Select(all);
    EXPECT_EQ(sel_.count, 12);
    EXPECT_TRUE(sel_.chapText.endsWith(" ...")) << qPrintable(sel_.chapText);
    EXPECT_GT(sel_.chapText.size(), 100);
    EXPECT_LT(sel_.chapText.size(), 140);
}

TEST_F(ChapSelTest, RestrictionAndNothingMarked) {
    AddPlainEntries(6);
    for (int32_t n = 1; n <= 6; ++n) Learn(n, n <= 3 ? 0 : 70, n <= 3 ? -1 : 2);
    state_.Restriction = ChapState::ExactValues;
    state_.ValFrom = "1";
    CurrentVocFile().Opts().SetStr(Opt_FiChapter, QStringLiteral("[*Group-20]"));
    ChapDirCallCreate(dir_, CurrentVocFile(), CurrentSession().User, state_);
    EXPECT_EQ(Select({"Lektion 1"}), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(Select({}), std::vector<int32_t>{});
    EXPECT_EQ(sel_.chapCount, 0);
    EXPECT_TRUE(Flagged().empty());
}

int gReports = 0;
QString gReportedBy;

TEST_F(ChapSelTest, AFailingPassKeepsThePreviousSelection) {
    MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "Eins", {}, {}}, {2, "Zwei", {}, {}}});
    for (int nr : {1, 1, 2, 1}) AddEntry({{"Kapitel_Nr", DbValue(nr)}});
    Build(QStringLiteral("{Kapitel.[Kapitel]}"));
    const std::vector<int32_t> before = Select({"Zwei"});
    ASSERT_EQ(before, std::vector<int32_t>{3});

    // The file changes under the directory: an entry numbered beyond what a
    // personal list holds makes the next pass fail when it reaches that entry.
    CurrentVocFile().Db.Execute("INSERT INTO Voc (Nr, Kapitel_Nr) VALUES (?, ?)",
                                {DbValue(kMaxVocListSize + 1), DbValue(1)});
    state_.Restriction = ChapState::ExactValues;
    state_.ValTo = "99";
    gReports = 0;
    ErrorReportSeam::SetListener([](int16_t, int32_t, const QString& routine, const QString&) {
        ++gReports;
        gReportedBy = routine;
    });
    DialogSeam::QueueButton(vbOK);
    for (int32_t r = 1; r <= dir_.Count; ++r) dir_.Rows[size_t(r)].Marked = dir_.Rows[size_t(r)].Text == "Eins";
    EXPECT_FALSE(ChapSelToVocSel(dir_, CurrentVocFile(), sel_, false, state_));
    ErrorReportSeam::SetListener(nullptr);
    EXPECT_EQ(gReports, 1);
    EXPECT_EQ(gReportedBy, "frmFilter.ChapSelToVocSel");
    EXPECT_EQ(TakeShown().size(), 1);
    EXPECT_EQ(SelList(), before);
    EXPECT_EQ(Flagged(), before);
}

}  // namespace
