// Building the chapter directory: rows of automatic blocks and of group fields,
// paths cut at "\", the structure key and the saved states, the Tutorium's build,
// text widths, and files that try to make it huge or to reach the SQL.
#include "selection/ChapterDirectory.h"
#include "ChapFixture.h"
#include "vocdb/OpenVocFile.h"

#include <QFileInfo>

namespace {

using ChapDirTest = ChapFixture;

QString Repeat(const QString& s, int n) {
    QString out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(ChapDirTest, AutomaticBlocksMakeRowsAndGroupsOfTen) {
    struct Case {
        int entries;
        int blockSize;
        bool lessonTable;
        QString key;
        QStringList someRows;  // rows that must be there, in this order
        QString lastRow;
    } cases[] = {
        {45, 20, false, "000", {"Lektion 1", "Lektion 2", "Lektion 3"}, "Lektion 3"},
        {250,
         10,
         false,
         Repeat("0" + Repeat("1", 10), 2) + "0" + Repeat("1", 5),
         {"Lektion 1 bis 10", "Lektion 1", "Lektion 10", "Lektion 21 bis 25", "Lektion 25"},
         "Lektion 25"},
        {210, 10, false, Repeat("0" + Repeat("1", 10), 2) + "0", {"Lektion 11 bis 20", "Lektion 20"}, "Lektion 21"},
        {250,
         10,
         true,
         Repeat("0" + Repeat("1", 10), 2) + "0" + Repeat("1", 5),
         {"Abschnitt 1 bis 10", "Abschnitt 3", "Abschnitt 21 bis 25"},
         "Abschnitt 25"},
    };
    for (const Case& c : cases) {
        CurrentVocFile().Db.Execute("DELETE FROM Voc");
        if (c.lessonTable && !CurrentVocFile().Db.TableExists("Lektion")) MakeCategory("Lektion", kKindLink, {});
        AddPlainEntries(c.entries);
        Build(QStringLiteral("[*Group-%1]").arg(c.blockSize));
        SCOPED_TRACE(c.entries);
        EXPECT_EQ(DepthKey(), c.key);
        EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapKey), c.key);
        const QStringList rows = RowTexts();
        qsizetype at = 0;
        for (const QString& r : c.someRows) {
            at = rows.indexOf(r, at);
            EXPECT_GE(at, 0) << qPrintable(r);
        }
        EXPECT_EQ(rows.last(), c.lastRow);
        EXPECT_EQ(dir_.Rows[size_t(dir_.Count) + 1].Depth, -1);
    }
}

TEST_F(ChapDirTest, SumsAddUpTheTree) {
    AddPlainEntries(25);
    for (int32_t n = 1; n <= 25; ++n) Learn(n, n <= 12 ? 40 : 0, n <= 12 ? 2 : -1);
    Build(QStringLiteral("[*Group-2]"));
    const ChapDirRow* group = Row("Lektion 1 bis 10");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->EntryCount, 20);
    EXPECT_EQ(group->LearnedCount, 12);
    EXPECT_EQ(group->ValueSum, 480);
    EXPECT_EQ(group->AgeSum, 24);
    EXPECT_FALSE(group->IsLeaf);
    EXPECT_TRUE(Row("Lektion 13")->IsLeaf);
    EXPECT_EQ(Row("Lektion 13")->EntryCount, 1);
    EXPECT_EQ(Row("Lektion 4")->TextWidth, 7 * 9);
}

TEST_F(ChapDirTest, ChapterPathsShareTheirLeadingRows) {
    MakeCategory(QStringLiteral("Kapitel"), kKindLink,
                 {{1, "Grammatik\\Verben", {}, {}},
                  {2, "Grammatik\\Nomen", {}, {}},
                  {3, "A\\\\B", {}, {}},
                  {4, {}, {}, {}},  // no name
                  {6, "Wortschatz", {}, {}}});
    for (int nr : {1, 2, 3, 4, 5, 6}) AddEntry({{"Kapitel_Nr", DbValue(nr)}});
    AddEntry();
    Build(QStringLiteral("{Kapitel.[Kapitel]}"));
    // Chapter 5 has no list row: it shows unnamed in its own place; the entry
    // without a chapter comes last.
    EXPECT_EQ(RowTexts(), (QStringList{"Grammatik", "Verben", "Nomen", "A", "(unbenannt)", "B", "(unbenannt)",
                                       "(unbenannt)", "Wortschatz", "(unbenannt)"}));
    EXPECT_EQ(DepthKey(), "0110120000");
    EXPECT_EQ(dir_.Rows[3].ChapterNo[0], 2);
    EXPECT_EQ(dir_.Rows[10].ChapterNo[0], 0);
    Build(QStringLiteral("{Kapitel.[Kapitel]}"), 0, 100, 0, 9999, false, true);
    EXPECT_EQ(RowTexts().mid(0, 3), (QStringList{"Kapitel 1", "Kapitel 2", "Kapitel 3"}));
    EXPECT_EQ(RowTexts().last(), "Kapitel 0");
}

TEST_F(ChapDirTest, BlocksAreNumberedWithinEachChapter) {
    MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "Eins", {}, {}}, {2, "Zwei", {}, {}}});
    CurrentVocFile().Db.BeginTrans();
    for (int i = 0; i < 35; ++i) AddEntry({{"Kapitel_Nr", DbValue(i % 3 == 0 ? 2 : 1)}});
    CurrentVocFile().Db.CommitTrans();
    Build(QStringLiteral("{Kapitel.[Kapitel]}[*Group-10]"));
    EXPECT_EQ(RowTexts(),
              (QStringList{"Eins", "Lektion 1", "Lektion 2", "Lektion 3", "Zwei", "Lektion 1", "Lektion 2"}));
    EXPECT_EQ(dir_.Rows[4].EntryCount, 3);
    EXPECT_EQ(dir_.Rows[7].EntryCount, 2);
    EXPECT_EQ(dir_.Rows[4].ChapterNo[0], 1);
    EXPECT_EQ(dir_.Rows[4].ChapterNo[1], 3);
}

TEST_F(ChapDirTest, SavedStatesFollowTheShapeOfTheTree) {
    MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "Eins", {}, {}}, {2, "Zwei", {}, {}}});
    CurrentVocFile().Db.BeginTrans();
    for (int i = 0; i < 30; ++i) AddEntry({{"Kapitel_Nr", DbValue(1 + i % 2)}});
    CurrentVocFile().Db.CommitTrans();
    Build(QStringLiteral("{Kapitel.[Kapitel]}[*Group-10]"));
    EXPECT_EQ(DepthKey(), "011011");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapState3), "100100");
    EXPECT_FALSE(dir_.Rows[2].Visible);
    // The learner opens "Eins" and marks its second block; the window saves that.
    dir_.Rows[1].Open = true;
    for (int r = 2; r <= 3; ++r) dir_.Rows[size_t(r)].Visible = true;
    dir_.Rows[3].Marked = true;
    SaveChapState(dir_, CurrentVocFile().Opts());

    Build(QStringLiteral("{Kapitel.[Kapitel]}[*Group-10]"));
    EXPECT_TRUE(dir_.Rows[1].Open);
    EXPECT_TRUE(dir_.Rows[3].Marked);
    EXPECT_TRUE(dir_.Rows[3].Visible);
    EXPECT_TRUE(dir_.Rows[4].Visible);
    EXPECT_FALSE(dir_.Rows[5].Visible);

    // The Tutorium's build shows everything open and leaves the options alone.
    const QString key = CurrentVocFile().Opts().Str(Opt_FiChapKey),
                  marked = CurrentVocFile().Opts().Str(Opt_FiChapState2);
    for (int32_t n = 1; n <= 4; ++n) CurrentVocFile().List.SetSel(n, 1);
    Build(QStringLiteral("[*Group-2]"), 0, 100, 0, 9999, true);
    EXPECT_EQ(RowTexts(), (QStringList{"Lektion 1", "Lektion 2"}));
    EXPECT_TRUE(dir_.Rows[1].Open && dir_.Rows[2].Visible && !dir_.Rows[2].Marked);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapKey), key);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapState2), marked);

    // Other levels reset the states: closed, unmarked, depth 0 visible.
    Build(QStringLiteral("[*Group-10]"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapKey), "000");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapState2), "000");
    EXPECT_FALSE(dir_.Rows[2].Marked);
}

TEST_F(ChapDirTest, NoEntriesGiveNoRowsAndKeepTheStates) {
    CurrentVocFile().Opts().SetStr(Opt_FiChapKey, "01");
    Build(QStringLiteral("[*Group-20]"));
    EXPECT_EQ(dir_.Count, 0);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapKey), "01");
}

// Names from the file never become SQL: items naming no field are skipped, and
// category names with quotes and semicolons are quoted wherever they are used.
TEST_F(ChapDirTest, HostileNamesInTheLevelTextAndTheCategories) {
    const QString odd = QStringLiteral("Kap\"it';el )--");
    MakeCategory(odd, kKindLink, {{1, "erstes", {}, {}}});
    AddEntry({{odd + "_Nr", DbValue(1)}});
    AddEntry();
    struct Case {
        QString levelText;
        QStringList rows;
    } cases[] = {
        {"{Voc.[x\"; DROP TABLE Voc; --]}", {"Alle Vokabeln"}},
        {"[Voc]\"]; DELETE FROM Voc; [[Nr]", {"Alle Vokabeln"}},
        {"{Voc.[" + odd + "_Nr]}", {"Alle Vokabeln"}},
        {"{" + odd + ".[" + odd + "]}", {"erstes", "(unbenannt)"}},
        {"[*Group-0]", {}},
        {"[*Group-abc]", {}},
        {"[*Group-99999999999999]", {}},
    };
    for (const Case& c : cases) {
        Build(c.levelText);
        EXPECT_EQ(RowTexts(), c.rows) << qPrintable(c.levelText);
    }
    EXPECT_TRUE(CurrentVocFile().Db.TableExists("Voc"));
    EXPECT_TRUE(TakeShown().isEmpty());
}

TEST_F(ChapDirTest, TooManyChaptersAreRefusedWithAMessage) {
    MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "eins", {}, {}}, {100000000, "fern", {}, {}}});
    // A real list: chapters with gaps left by deleted ones, a few thousand of them.
    MakeCategory(QStringLiteral("Thema"), kKindLink, {{1, "a", {}, {}}, {5, "b", {}, {}}, {4000, "c", {}, {}}});
    MakeCategory(QStringLiteral("Teil"), kKindLink, {{1, "x", {}, {}}, {300, "y", {}, {}}});
    AddEntry({{"Kapitel_Nr", DbValue(1)}, {"Thema_Nr", DbValue(4000)}, {"Teil_Nr", DbValue(300)}});

    DialogSeam::QueueButton(vbOK);
    Build(QStringLiteral("{Kapitel.[Kapitel]}"));
    EXPECT_EQ(dir_.Count, 0);
    QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Ebenen")) << qPrintable(shown[0]);
    EXPECT_LT(QFileInfo(ChapDirFilePath(CurrentSession().User.TempPath)).size(), 1 << 20);

    Build(QStringLiteral("{Thema.[Thema]}{Teil.[Teil]}"));
    EXPECT_EQ(RowTexts(), (QStringList{"c", "y"}));
    EXPECT_TRUE(TakeShown().isEmpty());

    // Three levels whose product passes the bound are refused the same way.
    Build(QStringLiteral("{Thema.[Thema]}{Teil.[Teil]}[*Group-1]"));
    EXPECT_EQ(RowTexts(), (QStringList{"c", "y", "Lektion 1"}));
    MakeCategory(QStringLiteral("Stufe"), kKindLink, {{20, "z", {}, {}}});
    DialogSeam::QueueButton(vbOK);
    Build(QStringLiteral("{Thema.[Thema]}{Teil.[Teil]}{Stufe.[Stufe]}"));
    EXPECT_EQ(dir_.Count, 0);
    EXPECT_EQ(TakeShown().size(), 1);
}

TEST_F(ChapDirTest, RestrictionOfTheWindow) {
    struct Case {
        int16_t frame;
        QStringList texts;  // ValFrom, ValTo, AgeFrom, AgeTo
        int16_t valPreset, agePreset;
        DirRestriction expected;
    } cases[] = {
        {ChapState::NoRestriction, {"5", "6", "7", "8"}, 3, 3, {0, 100, 0, 9999}},
        {ChapState::ExactValues, {"5", "60.5", "-7", "12345"}, 0, 0, {5, 60, 0, 9999}},
        {ChapState::ExactValues, {"abc", "150", "3.5", "30"}, 0, 0, {0, 100, 4, 30}},
        {ChapState::Presets, {"5", "6", "7", "8"}, 3, 3, {1, 60, 7, 9999}},
        {ChapState::Presets, {}, 7, 10, {80, 100, 1095, 9999}},
    };
    for (const Case& c : cases) {
        ChapState s;
        s.Restriction = c.frame;
        if (c.texts.size() == 4) {
            s.ValFrom = c.texts[0];
            s.ValTo = c.texts[1];
            s.AgeFrom = c.texts[2];
            s.AgeTo = c.texts[3];
        }
        s.ValPreset = c.valPreset;
        s.AgePreset = c.agePreset;
        const DirRestriction r = ReadDirRestriction(s);
        EXPECT_EQ((std::array<int32_t, 4>{r.ValFrom, r.ValTo, r.AgeFrom, r.AgeTo}),
                  (std::array<int32_t, 4>{c.expected.ValFrom, c.expected.ValTo, c.expected.AgeFrom, c.expected.AgeTo}));
    }
}

}  // namespace
