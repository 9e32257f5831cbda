// The change column on a real vocabulary file: the rules of each kind of row, a
// change that fails half-way (nothing stays changed), delete and duplicate asking
// with the count that is really treated, and a field whose name holds quotes and
// semicolons.
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/Dialogs.h"
#include "platform/db/DbNames.h"
#include "render/styles/Styles.h"
#include "selection/CritEval.h"
#include "selection/CritLanguage.h"
#include "selection/CritTestRows.h"
#include "selection/MassChange.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocList.h"

#include <QFile>
#include <sqlite3.h>

#include <cmath>

namespace {

using namespace CritTestRows;
using Numbers = std::vector<int32_t>;
using Texts = std::vector<QString>;

constexpr int32_t kDay = 8640;

// One entry of the test file.
struct Entry {
    const char* lat;
    int value;
    int book;
    int learnedDaysAgo;  // -1: never learned
    int wortart;         // 0: Null
    double lektion;      // < 0: Null
    const char* notiz;
};

// Entries 1 to 3.
const Entry kEntries[] = {
    {"bauen", 10, 0, -1, 1, 1.5, "ab"},
    {"Haus", 80, 1, 10, 0, -1, nullptr},
    {"Ende", 15, 0, 3, 2, 2.0, "cd"},
};

int32_t Today() { return int32_t(std::floor(TodayDayNumber())) * kDay; }

class MassChange : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        sel_ = Selection();
        MakeOpenFile();
        NewTable(CurrentVocFile(), QStringLiteral("Wortart"), kKindLink, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Lektion"), kKindNumber, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Notiz"), kKindKeyword, 1, 1, false);
        lat_ = CurrentVocFile().Db.FieldNames(kVocTable)[0];
        file_.List.Clear();
        AddEntries(3);
        LoadMaxVocNr(CurrentVocFile());
        ResetEntries();
        DialogSeam::Clear();
    }
    void TearDown() override {
        sel_ = Selection();
        file_.List.Clear();
        VocFileFixture::TearDown();
    }

    // Puts entries 1 to 3 back as kEntries says.
    void ResetEntries() {
        for (int32_t nr = 1; nr <= 3; ++nr) {
            const Entry& e = kEntries[nr - 1];
            CurrentVocFile().Db.Execute(
                QStringLiteral("UPDATE Voc SET %1 = ?, Wortart_Nr = ?, Lektion = ?, Notiz = ? WHERE Nr = ?")
                    .arg(DbQuoteName(lat_)),
                {DbValue(QString::fromUtf8(e.lat)), e.wortart ? DbValue(e.wortart) : DbValue(),
                 e.lektion >= 0 ? DbValue(e.lektion) : DbValue(),
                 e.notiz ? DbValue(QString::fromUtf8(e.notiz)) : DbValue(), DbValue(nr)});
            file_.List.SetItem(nr, 0, e.value, 0, 0, e.learnedDaysAgo < 0 ? 0 : Today() - e.learnedDaysAgo * kDay, 0,
                           e.book);
        }
    }

    // A panel whose key row selects the entries, with one change box filled.
    CritState Panel(const QString& keys) const {
        CritState s = MakeCritPanel();
        s.Row(Lang1).Caption = lat_;
        s.Row(Key).Text = keys;
        return s;
    }

    // Entry nr as one text per looked-at value.
    QString Field(int32_t nr, const QString& field) const {
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(
            QStringLiteral("SELECT %1 FROM Voc WHERE Nr = ?").arg(DbQuoteName(field)), {DbValue(nr)});
        if (rs.Eof()) return QStringLiteral("none");
        const DbValue v = rs.Value(0);
        if (v.isNull()) return QStringLiteral("Null");
        if (v.isText()) return v.asText();
        if (v.isInteger()) return LongToText(v.asInteger());
        return DblToText(v.asDouble());
    }
    // Everything of the file and the personal list that a command may change.
    Texts Snapshot() const {
        Texts out;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext())
            for (int f = 0; f < rs.FieldCount(); ++f) {
                const DbValue v = rs.Value(f);
                out.push_back(v.isNull() ? QStringLiteral("Null") : v.isText() ? v.asText() : DblToText(v.asDouble()));
            }
        for (int32_t n = 1; n <= CurrentVocFile().MaxVocNr; ++n)
            out.push_back(QStringLiteral("%1/%2/%3").arg(file_.List.Value(n)).arg(file_.List.Book(n)).arg(file_.List.LastLearn(n)));
        return out;
    }

    // Changes the open file as another program would.
    void RawEdit(const QString& sql) {
        const QString path = CurrentVocFile().Db.Name();
        CloseVocDB(false, CurrentVocFile());
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    }

    QString lat_;
    // The selection the editor's mass change works on, fresh for every test.
    Selection& sel_ = CurrentSelection();
};

TEST_F(MassChange, RulesChangeTheSelectedEntriesAsTheirExamplesSay) {
    const auto value = [this](int32_t n) { return LongToText(file_.List.Value(n)); };
    const auto book = [this](int32_t n) { return LongToText(file_.List.Book(n)); };
    // Days after today of the last learning; "never" for 0.
    const auto learned = [this](int32_t n) {
        const int32_t t = file_.List.LastLearn(n);
        return t == 0 ? QStringLiteral("never") : DblToText(double(t - Today()) / kDay);
    };
    const auto field = [this](const char* name) {
        return [this, name](int32_t n) { return Field(n, QString::fromUtf8(name)); };
    };
    const double jan14 = [] {
        double d = 0;
        TextToDate(QStringLiteral("14.01.02"), d);
        return d;
    }();
    struct Case {
        int16_t row;
        QString change;
        QString keys;  // the entries selected
        QString normal;
        std::function<QString(int32_t)> probe;
        Texts expected;  // per selected entry, in order
    };
    const Case cases[] = {
        {Value, "* 1.5", "1, 2", "* 1.5", value, {"15", "100"}},
        {Value, "/ 2", "3", "/ 2", value, {"8"}},  // 7.5 to the even neighbour
        {Value, "= 150", "1", "150", value, {"100"}},
        {Value, "- 200", "2", "- 200", value, {"0"}},
        {Book, "ja", "1", "TRUE", book, {"1"}},
        {Book, "0", "2", "0", book, {"0"}},
        {Book, "+ 5", "1", "+ 5", book, {"1"}},
        {Age, "= 7", "1, 2", "7", learned, {"-7", "-7"}},
        {Age, "- 30", "2", "- 30", learned, {"0"}},
        // Arithmetic leaves an entry never learned as it is.
        {Age, "+ 14", "1, 3", "+ 14", learned, {"never", "-17"}},
        {Date,
         "= 14.01.02",
         "2",
         DateToText(jan14),
         [this](int32_t n) { return LongToText(file_.List.LastLearn(n)); },
         {LongToText(int64_t(jan14) * kDay)}},
        {Date, "+ 14", "3", "+ 14", learned, {"11"}},
        {WortartNr, "-10", "1", "-10", field("Wortart_Nr"), {"-10"}},
        {WortartNr, "- 10", "3", "- 10", field("Wortart_Nr"), {"-8"}},
        {WortartNr, "+ 3", "2", "+ 3", field("Wortart_Nr"), {"3"}},  // Null reads as 0
        {Lektion, "* 2", "1", "* 2", field("Lektion"), {"3"}},
        {Notiz, "+ 'xyz'", "1, 2", "+ 'xyz'", field("Notiz"), {"abxyz", "xyz"}},
        {Notiz, "'a, b'", "3", "'a, b'", field("Notiz"), {"a, b"}},
        {Notiz, "=abc", "3", "'=abc'", field("Notiz"), {"=abc"}},
    };
    for (const Case& c : cases) {
        ResetEntries();
        CritState st = Panel(c.keys);
        ChangeState chg;
        chg.SetText(c.row, c.change);
        DialogSeam::QueueButton(vbOK);
        const int32_t count = ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg);
        const std::string what = c.change.toStdString();
        EXPECT_EQ(chg.Text(c.row), c.normal) << what;
        Texts got;
        for (int32_t n : Numbers{1, 2, 3})
            if (file_.List.Sel(n)) got.push_back(c.probe(n));
        EXPECT_EQ(got, c.expected) << what;
        EXPECT_EQ(count, int32_t(c.expected.size())) << what;
        ASSERT_EQ(DialogSeam::Shown().size(), 1) << what;
        EXPECT_EQ(DialogSeam::Shown()[0].text,
                  count == 1 ? QStringLiteral("Die Änderungen wurden an 1 Vokabel durchgeführt.")
                             : QStringLiteral("Die Änderungen wurden an %1 Vokabeln durchgeführt.").arg(count))
            << what;
        DialogSeam::Clear();
    }
}

TEST_F(MassChange, NothingChangesWithoutRulesOrWithDateAndAge) {
    const Texts before = Snapshot();
    CritState st = Panel(QStringLiteral("*"));
    ChangeState chg;
    chg.SetText(Key, QStringLiteral("5"));  // locked: no rule
    chg.SetText(Value, QStringLiteral(" * "));
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 0);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              QStringLiteral("Bitte geben Sie an, wie die ausgewählten Vokabeln geändert werden sollen!"));
    DialogSeam::Clear();

    chg.SetText(Age, QStringLiteral("+ 1"));
    chg.SetText(Date, QStringLiteral("+ 1"));
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 0);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.endsWith(
        QStringLiteral("= 'Alter' 2 Tage). Sie können daher nur in einer Zeile eine Änderung angeben.")));
    EXPECT_EQ(chg.FocusRow, Date);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(MassChange, AFailedChangeLeavesFileAndPersonalListAsBefore) {
    // Entry 1's link is 1, entry 3's is 2: the product overflows only on entry 3,
    // after entry 1 and every personal value were already changed.
    const Texts before = Snapshot();
    CritState st = Panel(QStringLiteral("1, 3"));
    ChangeState chg;
    chg.SetText(Value, QStringLiteral("= 50"));
    chg.SetText(Notiz, QStringLiteral("'neu'"));
    chg.SetText(WortartNr, QStringLiteral("* 1500000000"));
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 0);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("Überlauf")))
        << DialogSeam::Shown()[0].text.toStdString();
    EXPECT_EQ(Snapshot(), before);
    DialogSeam::Clear();

    // A field that the file no longer has: the panel was built before it was removed.
    RawEdit(QStringLiteral("ALTER TABLE Voc DROP COLUMN Lektion"));
    const Texts before2 = Snapshot();
    chg.SetText(WortartNr, QStringLiteral("*"));
    chg.SetText(Lektion, QStringLiteral("= 4"));
    st = Panel(QStringLiteral("*"));
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 0);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("Lektion")))
        << DialogSeam::Shown()[0].text.toStdString();
    EXPECT_EQ(Snapshot(), before2);
    DialogSeam::Clear();

    // A file that cannot be written (as on a full disk): personal and field rules alike stay undone.
    const QString path = CurrentVocFile().Db.Name();
    CloseVocDB(false, CurrentVocFile());
    ASSERT_NE(OpenVocDB(CurrentVocFile(), path, false, CurrentSelection()), kOpenFailed);
    chg.SetText(Lektion, QStringLiteral("*"));
    chg.SetText(Notiz, QStringLiteral("+ 'z'"));
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 0);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("cmdChangeApply_Click")));
    EXPECT_EQ(Snapshot(), before2);
}

TEST_F(MassChange, DeleteAndDuplicateAskWithTheCountTreated) {
    AddEntries(2);  // entries 4 and 5
    LoadMaxVocNr(CurrentVocFile());
    const auto keepTwo = [this](Selection& sel) {
        for (int32_t i = 3; i <= sel.count; ++i) file_.List.SetSel(sel.list[i], 0);
        sel.count = std::min(sel.count, 2);
    };
    ChangeState chg;
    int counts = 0;
    chg.CountNow = [&counts] { ++counts; };

    // Three match, the limit keeps two: the question names two. No deletes nothing.
    CritState st = Panel(QStringLiteral("1 - 3"));
    st.ApplyLimit = keepTwo;
    const Texts before = Snapshot();
    DialogSeam::QueueButton(vbNo);
    EXPECT_EQ(ChangeDelete(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 0);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].title, QStringLiteral("Vokabeln löschen"));
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              QStringLiteral("Sind Sie sicher, dass Sie die ausgewählten 2 Vokabeln unwiderruflich löschen möchten?"));
    EXPECT_EQ(Snapshot(), before);
    DialogSeam::Clear();

    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeDelete(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 2);
    EXPECT_EQ(DialogSeam::Shown().back().text, QStringLiteral("2 Vokabeln wurden gelöscht."));
    EXPECT_EQ(CurrentVocFile().Count, 3);
    EXPECT_EQ(Field(1, gKeyField), QStringLiteral("none"));
    EXPECT_EQ(Field(3, gKeyField), QStringLiteral("3"));
    // The personal values of the deleted entries went with them.
    EXPECT_EQ(file_.List.Value(1), 0);
    EXPECT_EQ(file_.List.Book(2), 0);
    EXPECT_EQ(counts, 1);
    DialogSeam::Clear();

    // Duplicate: entries 3 and 4 of 3, 4, 5.
    st = Panel(QStringLiteral(">= 3"));
    st.ApplyLimit = keepTwo;
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeDouble(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 2);
    ASSERT_EQ(DialogSeam::Shown().size(), 2);
    EXPECT_EQ(DialogSeam::Shown()[0].title, QStringLiteral("Vokabeln verdoppeln"));
    EXPECT_EQ(DialogSeam::Shown()[0].text, QStringLiteral("Sind Sie sicher, dass Sie Kopien der ausgewählten 2 "
                                                          "Vokabeln am Ende der Vokabelliste anfügen möchten?"));
    EXPECT_EQ(DialogSeam::Shown()[1].text, QStringLiteral("2 Vokabeln wurden verdoppelt."));
    EXPECT_EQ(CurrentVocFile().Count, 5);
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 7);
    EXPECT_EQ(Field(6, lat_), Field(3, lat_));
    EXPECT_EQ(Field(6, QStringLiteral("Notiz")), QStringLiteral("cd"));
    EXPECT_EQ(Field(7, lat_), Field(4, lat_));
    EXPECT_EQ(Field(7, QStringLiteral("Filter")), QStringLiteral("1"));
    EXPECT_EQ(Field(7, QStringLiteral("Sort")), QStringLiteral("7"));
    EXPECT_EQ(Field(7, QStringLiteral("Edited")), DblToText(std::floor(TodayDayNumber())));
    EXPECT_EQ(file_.List.Value(6), 0);
    EXPECT_EQ(file_.List.Sel(7), 0);
    DialogSeam::Clear();

    // Every entry: the question about all of them; Cancel deletes nothing.
    st = Panel(QStringLiteral("*"));
    DialogSeam::QueueButton(vbCancel);
    EXPECT_EQ(ChangeDelete(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 0);
    EXPECT_EQ(DialogSeam::Shown()[0].text, QStringLiteral("Sind Sie sicher, dass Sie alle Vokabeln dieser "
                                                          "Vokabeldatei unwiderruflich löschen möchten?"));
    EXPECT_EQ(CurrentVocFile().Count, 5);
}

TEST_F(MassChange, TwoFieldsOfScatteredEntriesChangeAndNothingElse) {
    AddEntries(3);  // entries 4 to 6
    LoadMaxVocNr(CurrentVocFile());
    // Entries 1, 3, 4 and 6: three runs of consecutive numbers, with 2 and 5 between them.
    CritState st = Panel(QStringLiteral("1, 3 - 4, 6"));
    ChangeState chg;
    chg.SetText(Notiz, QStringLiteral("+ '!'"));
    chg.SetText(WortartNr, QStringLiteral("+ 1"));
    const Texts before = Snapshot();
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 4);
    Texts notes, firstLinks;
    for (int32_t n = 1; n <= 6; ++n) {
        notes.push_back(Field(n, QStringLiteral("Notiz")));
        firstLinks.push_back(Field(n, QStringLiteral("Wortart_Nr")));
    }
    EXPECT_EQ(notes, (Texts{"ab!", "Null", "cd!", "!", "Null", "!"}));
    EXPECT_EQ(firstLinks, (Texts{"2", "Null", "3", "1", "Null", "1"}));
    const Texts after = Snapshot();
    ASSERT_EQ(after.size(), before.size());
    int differ = 0;
    for (size_t i = 0; i < after.size(); ++i) differ += after[i] != before[i];
    EXPECT_EQ(differ, 8);
    DialogSeam::Clear();

    // A long run of entries, changed a part at a time: every entry once, none beyond it.
    AddEntries(94);  // entries 7 to 100
    LoadMaxVocNr(CurrentVocFile());
    const auto links = [this] {
        Texts out;
        for (int32_t n = 1; n <= 100; ++n) out.push_back(Field(n, QStringLiteral("Wortart_Nr")));
        return out;
    };
    Texts expected = links();
    for (int32_t n = 2; n <= 99; ++n)
        expected[size_t(n - 1)] = LongToText(int64_t(LeadingNumber(expected[size_t(n - 1)])) + 5);
    st = Panel(QStringLiteral("2 - 99"));
    ChangeState chg2;
    chg2.SetText(WortartNr, QStringLiteral("+ 5"));
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg2), 98);
    EXPECT_EQ(links(), expected);
}

TEST_F(MassChange, RulesOfTwoRowsOnOneFieldApplyInRowOrder) {
    // Entry 1 links 1: doubled, then one added, gives 3 (one added first would give 4).
    CritState st = Panel(QStringLiteral("1"));
    st.AddRow(kCritLinkNr, QStringLiteral("Wortart-Nr"));
    ChangeState chg;
    chg.SetText(WortartNr, QStringLiteral("* 2"));
    chg.SetText(Notiz, QStringLiteral("+ '!'"));
    chg.SetText(st.RowCount(), QStringLiteral("+ 1"));
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 1);
    EXPECT_EQ(Field(1, QStringLiteral("Wortart_Nr")), QStringLiteral("3"));
    EXPECT_EQ(Field(1, QStringLiteral("Notiz")), QStringLiteral("ab!"));
    EXPECT_EQ(Field(2, QStringLiteral("Wortart_Nr")), QStringLiteral("Null"));
}

TEST_F(MassChange, AHostileFieldNameChangesOnlyThatField) {
    const QString kw = QStringLiteral("Not'iz\"); DELETE FROM Voc; --");
    NewTable(CurrentVocFile(), kw, kKindKeyword, 1, 1, false);
    CritState st = Panel(QStringLiteral("2"));
    st.AddRow(kCritKeyword, kw);
    ChangeState chg;
    chg.SetText(st.RowCount(), QStringLiteral("'x; DROP TABLE Voc'"));
    const Texts before = Snapshot();
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(ChangeApply(ProgramStyles(), CurrentVocFile(), sel_, st, chg), 1);
    EXPECT_EQ(Field(2, kw), QStringLiteral("x; DROP TABLE Voc"));
    EXPECT_EQ(Field(1, kw), QStringLiteral("Null"));
    EXPECT_EQ(Field(2, QStringLiteral("Notiz")), QStringLiteral("Null"));
    EXPECT_EQ(Field(2, lat_), QStringLiteral("Haus"));
    EXPECT_EQ(CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc")).Value(0).asInteger(), 3);
    // Only the new field of entry 2 differs.
    const Texts after = Snapshot();
    ASSERT_EQ(after.size(), before.size());
    int differ = 0;
    for (size_t i = 0; i < after.size(); ++i) differ += after[i] != before[i];
    EXPECT_EQ(differ, 1);
}

}  // namespace
