// Testing entries against the criteria on a real vocabulary file made by
// NewDatabase: the examples of each kind of row, the sixteen combination modes, the
// listing and counting passes, and passes that fail: a field removed from the file,
// a value that cannot be read half-way through the walk, a file whose names hold
// quotes, brackets and semicolons.
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbNames.h"
#include "render/styles/Styles.h"
#include "selection/CritEval.h"
#include "selection/CritLanguage.h"
#include "selection/CritTestRows.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocList.h"

#include <QFile>
#include <sqlite3.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using namespace CritTestRows;
using Numbers = std::vector<int32_t>;

// One entry of the test file.
struct Entry {
    const char* lat;
    int value;
    int book;
    int learnedDaysAgo;  // -1: never learned
    int wortart;         // 0: Null
    float lektion;       // < 0: Null
    double edited;
};

// Entries 1 to 10.
const Entry kEntries[] = {
    {"bauen", 10, 0, -1, 1, 1.5f, 36000},
    {"Bauen", 50, 1, 3, 2, 2.0f, 36100},
    {"Ende", 80, 1, 10, 0, 3.0f, 36200},
    {"fahren", 90, 0, 0, 1, -1.0f, 36300},
    {"f", 20, 0, -1, 3, 1.0f, 36400},
    {"Frau", 60, 0, -1, 0, 2.5f, 36500},
    {"gzz", 100, 1, -1, 2, 4.0f, 36600},
    {"h", 0, 0, -1, 0, -1.0f, 36700},
    {"der <gap>Hund</gap>", 30, 0, -1, 0, -1.0f, 36800},
    {"Ha<b>us</b>", 70, 0, -1, 0, -1.0f, 36900},
};

class CritEval : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
        NewTable(CurrentVocFile(), QStringLiteral("Wortart"), kKindLink, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Lektion"), kKindNumber, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Notiz"), kKindKeyword, 1, 1, false);
        FillList(QStringLiteral("Wortart"), {"Verb", "Nomen", "Adjektiv"});
        lat_ = CurrentVocFile().Db.FieldNames(kVocTable)[0];
        file_.List.Clear();
        for (const Entry& e : kEntries) AddEntry(e);
        LoadMaxVocNr(CurrentVocFile());
        st = Panel();
    }
    void TearDown() override {
        file_.List.Clear();
        VocFileFixture::TearDown();
    }

    CritState Panel() const {
        CritState s = MakeCritPanel();
        s.Row(Lang1).Caption = lat_;
        return s;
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

    void AddEntry(const Entry& e) {
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.AddNew();
        const int32_t nr = int32_t(rs.Value(gKeyField).asInteger());
        rs.SetValue(lat_, DbValue(QString::fromUtf8(e.lat)));
        rs.SetValue(QStringLiteral("Edited"), DbValue(e.edited));
        if (e.wortart != 0) rs.SetValue(QStringLiteral("Wortart_Nr"), DbValue(e.wortart));
        if (e.lektion >= 0) rs.SetValue(QStringLiteral("Lektion"), DbValue(double(e.lektion)));
        rs.Update();
        rs.Close();
        file_.List.SetValue(nr, e.value);
        file_.List.SetBook(nr, e.book);
        const int32_t today = int32_t(std::floor(TodayDayNumber()));
        file_.List.SetLastLearn(nr, e.learnedDaysAgo < 0 ? 0 : (today - e.learnedDaysAgo) * 8640);
    }

    // Sets the flags of exactly these entries and makes them the list.
    void SetSelection(const Numbers& numbers) {
        for (int32_t n = 1; n <= CurrentVocFile().MaxVocNr; ++n) file_.List.SetSel(n, 0);
        sel_.list.Recreate(int32_t(numbers.size()) + 3);
        sel_.count = 0;
        for (int32_t n : numbers) {
            file_.List.SetSel(n, 1);
            sel_.list[++sel_.count] = n;
        }
    }
    static Numbers Flagged() {
        Numbers out;
        for (int32_t n = 1; n <= CurrentVocFile().MaxVocNr; ++n)
            if (CurrentVocFile().List.Sel(n)) out.push_back(n);
        return out;
    }
    Numbers Listed() const {
        Numbers out;
        for (int32_t i = 1; i <= sel_.count; ++i) out.push_back(sel_.list[i]);
        return out;
    }

    // Reads the rows and runs a listing pass; the selected entries.
    Numbers Select(const std::vector<std::pair<int16_t, QString>>& rows, int16_t mode = 0) {
        st = Panel();
        for (const auto& [row, text] : rows) st.Row(row).Text = text;
        st.BooleMode = mode;
        FilterRead(st);
        const std::optional<int32_t> count = EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, true);
        EXPECT_TRUE(count.has_value());
        EXPECT_EQ(Flagged(), Listed());
        EXPECT_EQ(count.value_or(-1), sel_.count);
        return Listed();
    }

    // Changes the open file as another program would: the file is closed, changed
    // through SQLite itself and opened again.
    void RawEdit(const QString& sql) {
        const QString path = CurrentVocFile().Db.Name();
        CloseVocDB(false, CurrentVocFile());
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
            << sql.toStdString() << ": " << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(raw);
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    }

    QString lat_;
    CritState st;
    Selection sel_;
};

TEST_F(CritEval, RowsSelectAsTheirExamplesSay) {
    struct Case {
        std::vector<std::pair<int16_t, QString>> rows;
        Numbers expected;
    };
    const Case cases[] = {
        // The parts of a row are alternatives: value 10 matches «> 80, < 20», 50 does not.
        {{{Value, "> 80, < 20"}}, {1, 4, 7, 8}},
        // Two rows must both hold.
        {{{Value, "20 - 60"}, {Book, "1"}}, {2}},
        {{{Book, "nicht gesetzt"}}, {1, 4, 5, 6, 8, 9, 10}},
        // Patterns regard case; comparisons do not; tags are removed first.
        {{{Lang1, "b*"}}, {1}},
        {{{Lang1, "> 'e'"}}, {3, 4, 5, 6, 7, 8, 10}},
        {{{Lang1, "'f' - 'gzz'"}}, {4, 5, 6, 7}},
        {{{Lang1, "<> 'BAUEN'"}}, {3, 4, 5, 6, 7, 8, 9, 10}},
        // A pattern with "<" is matched against the text with its tags.
        {{{Lang1, "*<gap>*"}}, {9}},
        {{{Lang1, "*Haus*"}}, {10}},
        // The beginning of a pattern is compared with the text without its tags too.
        {{{Lang1, "Hau*"}}, {10}},
        {{{Lang1, "der H?nd"}}, {9}},
        {{{Lang1, "Haus"}}, {10}},
        {{{Lang1, "Hausboot*"}}, {}},
        {{{Lang1, "'der Hund'"}}, {9}},
        // Category names through the link field; entries without a link never match.
        {{{WortartName, "Verb"}}, {1, 4}},
        {{{WortartName, "*"}}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{{WortartName, "Nom*, Adj*"}}, {2, 5, 7}},
        {{{WortartNr, "2"}}, {2, 7}},
        {{{WortartNr, "0"}}, {3, 6, 8, 9, 10}},
        // Real numbers and dates; Null reads as 0.
        {{{Lektion, "> 1.5"}}, {2, 3, 6, 7}},
        {{{Lektion, "0"}}, {4, 8, 9, 10}},
        {{{Edited, "< " + DateToText(36250)}}, {1, 2, 3}},
        {{{Key, "<= 3, 10"}}, {1, 2, 3, 10}},
        // A row on the number alone bounds the entries the pass reads.
        {{{Key, "<= 3"}}, {1, 2, 3}},
        {{{Key, "> 8"}}, {9, 10}},
        {{{Key, "7"}}, {7}},
        {{{Key, "<> 7"}, {Value, ">= 90"}}, {4}},
        {{{Key, "4 - 6"}, {Value, "> 45"}}, {4, 6}},
        // The learner's dates: days since the last learning, ever learned.
        {{{Age, "0 - 7"}}, {2, 4}},
        {{{Date, "ja"}}, {2, 3, 4}},
        {{{Date, "nein"}, {Value, ">= 90"}}, {7}},
    };
    for (const Case& c : cases) {
        SetSelection({});
        EXPECT_EQ(Select(c.rows), c.expected) << c.rows.front().second.toStdString();
    }
}

TEST_F(CritEval, SixteenModesCombineThePreviousSelection) {
    // x = {1, 2, 3, 4}; y = value above 45 = {2, 3, 4, 6, 7, 10}. Each mode selects a
    // union of the four quarters A = x and y, B = x only, C = y only, D = neither.
    const std::map<char, Numbers> quarter = {{'A', {2, 3, 4}}, {'B', {1}}, {'C', {6, 7, 10}}, {'D', {5, 8, 9}}};
    const char* const modes[kBooleModeCount] = {"AC", "AB", "BD",  "CD", "ABC", "A",   "BC", "BCD",
                                                "D",  "BC", "ABD", "B",  "AD",  "ACD", "C",  "AD"};
    for (int16_t mode = 0; mode < kBooleModeCount; ++mode) {
        SetSelection({1, 2, 3, 4});
        std::set<int32_t> want;
        for (const char* q = modes[mode]; *q; ++q) want.insert(quarter.at(*q).begin(), quarter.at(*q).end());
        EXPECT_EQ(Select({{Value, "> 45"}}, mode), Numbers(want.begin(), want.end())) << "mode " << mode;
    }
    // The same with a test on the number, y = {6, ..., 10}: modes that select entries
    // the test refuses still reach every entry.
    const std::map<char, Numbers> byKey = {{'A', {}}, {'B', {1, 2, 3, 4}}, {'C', {6, 7, 8, 9, 10}}, {'D', {5}}};
    for (int16_t mode = 0; mode < kBooleModeCount; ++mode) {
        SetSelection({1, 2, 3, 4});
        std::set<int32_t> want;
        for (const char* q = modes[mode]; *q; ++q) want.insert(byKey.at(*q).begin(), byKey.at(*q).end());
        EXPECT_EQ(Select({{Key, "> 5"}}, mode), Numbers(want.begin(), want.end())) << "mode " << mode;
    }
}

TEST_F(CritEval, AllRowsStarAndRepeatedModes) {
    SetSelection({3, 5});
    EXPECT_EQ(Select({}, 0), (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    SetSelection({3, 5});
    EXPECT_EQ(Select({}, 1), (Numbers{3, 5}));
    SetSelection({3, 5});
    EXPECT_EQ(Select({}, 2), Numbers{});
    // "NOT x" twice gives back the selection from before.
    SetSelection({3, 5});
    Select({{Value, "> 45"}}, 3);
    EXPECT_EQ(Select({{Value, "> 45"}}, 3), (Numbers{3, 5}));
    // "x OR y" twice selects what once does.
    SetSelection({1});
    const Numbers once = Select({{Book, "1"}}, 4);
    EXPECT_EQ(Select({{Book, "1"}}, 4), once);
}

TEST_F(CritEval, CountingChangesNothingAndListingEndsWithTheLimit) {
    SetSelection({5, 1});
    int limits = 0;
    st = Panel();
    st.Row(Value).Text = QStringLiteral(">= 50");
    st.ApplyLimit = [&limits, this](Selection& sel) {
        ++limits;
        // Keeps the first two, as a limit would.
        for (int32_t i = 3; i <= sel.count; ++i) file_.List.SetSel(sel.list[i], 0);
        sel.count = std::min(sel.count, 2);
    };
    FilterRead(st);
    EXPECT_EQ(EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, false), std::optional<int32_t>(6));
    EXPECT_EQ(limits, 0);
    EXPECT_EQ(Flagged(), (Numbers{1, 5}));
    EXPECT_EQ(Listed(), (Numbers{5, 1}));
    // The count returned is the one before the limit.
    EXPECT_EQ(EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, true), std::optional<int32_t>(6));
    EXPECT_EQ(limits, 1);
    EXPECT_EQ(Listed(), (Numbers{2, 3}));
    EXPECT_EQ(Flagged(), (Numbers{2, 3}));
}

TEST_F(CritEval, AnEmptyFileCountsNothing) {
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc"));
    SetSelection({2});
    st.Row(Value).Text = QStringLiteral("*");
    FilterRead(st);
    EXPECT_EQ(EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, true), std::optional<int32_t>(0));
    EXPECT_EQ(Listed(), Numbers{2});
}

TEST_F(CritEval, AFailedPassKeepsThePreviousSelectionAndSaysSo) {
    // A field that the file no longer has: the panel was built before it was removed.
    st.Row(Notiz).Text = QStringLiteral("a*");
    st.Row(Value).Text = QStringLiteral("> 10");
    FilterRead(st);
    RawEdit(QStringLiteral("ALTER TABLE Voc DROP COLUMN Notiz"));
    SetSelection({7, 2, 9});
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, true), std::nullopt);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("frmFilter.EvalCriteria")));
    EXPECT_EQ(Listed(), (Numbers{7, 2, 9}));
    EXPECT_EQ(Flagged(), (Numbers{2, 7, 9}));
    DialogSeam::Clear();

    // A value that cannot be read, met half-way through the walk.
    RawEdit(QStringLiteral("UPDATE Voc SET Lektion = 1e300 WHERE Nr = 6"));
    st = Panel();
    st.Row(Lektion).Text = QStringLiteral("> 0");
    FilterRead(st);
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, true), std::nullopt);
    EXPECT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(Listed(), (Numbers{7, 2, 9}));
    EXPECT_EQ(Flagged(), (Numbers{2, 7, 9}));
    DialogSeam::Clear();

    // A failing limit puts the previous selection back too.
    st = Panel();
    st.Row(Value).Text = QStringLiteral("> 10");
    st.ApplyLimit = [](Selection& sel) {
        sel.count = 0;
        RaiseError(errOverflow);
    };
    FilterRead(st);
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, true), std::nullopt);
    EXPECT_EQ(Listed(), (Numbers{7, 2, 9}));
    EXPECT_EQ(Flagged(), (Numbers{2, 7, 9}));
}

TEST_F(CritEval, HostileNamesNeverBecomeSql) {
    // A category and a keyword field whose names hold quotes and semicolons, and
    // values and patterns with brackets. (A file whose tables or fields are named
    // with brackets is refused when it is opened.)
    const QString cat = QStringLiteral("Art\"; DROP TABLE Voc; --'");
    const QString kw = QStringLiteral("Not'iz\"); DELETE FROM Voc; --");
    NewTable(CurrentVocFile(), cat, kKindLink, 1, 1, false);
    NewTable(CurrentVocFile(), kw, kKindKeyword, 1, 1, false);
    FillList(cat, {"Verb; --\"x[1]", "Nomen"});
    CurrentVocFile().Db.Execute(QStringLiteral("UPDATE Voc SET %1 = 1, %2 = 'x;y' WHERE Nr IN (2, 4)")
                                    .arg(DbQuoteName(GetLinkFieldName(cat)), DbQuoteName(kw)));
    st = Panel();
    st.AddRow(kCritCatName, cat + "-Name", QStringLiteral("Verb; --\"x[[]1]"));
    st.AddRow(kCritKeyword, kw, QStringLiteral("x;y"));
    FilterRead(st);
    ASSERT_EQ(st.Table.Count, 2);
    EXPECT_EQ(st.Table.Rows[1].TableName, cat);
    const std::optional<int32_t> count = EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, true);
    EXPECT_EQ(count, std::optional<int32_t>(2));
    EXPECT_EQ(Listed(), (Numbers{2, 4}));
    EXPECT_TRUE(TableExists(kVocTable, CurrentVocFile().Db));
    EXPECT_EQ(CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc")).Value(0).asInteger(), 10);
}

}  // namespace
