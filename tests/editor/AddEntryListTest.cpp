// "+" lists the new entry without reading the whole file again when the list runs
// in the order of the entry numbers, or of a Sort column the new entry's Sort tops;
// in another order the list is read anew. Either
// way the new entry is shown, listed where a new reading puts it, and the grid
// shows the same rows.
#include "EditInputPageFixture.h"

#include "core/settings/Session.h"
#include "editor/EntryList.h"
#include "editor/EntryListQuery.h"
#include "editor/EntryTableModel.h"
#include "support/UserInput.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QSignalSpy>

namespace {

class AddEntryListTest : public EditInputPageTest {};

TEST_F(AddEntryListTest, PlusListsTheNewEntryWhereANewReadingWouldAndShowsIt) {
    struct Case {
        const char* name;
        bool sorted;    // option 15008 set: the list runs in the order of column Sort
        bool filtered;  // only entries with Filter > 0
        bool sortByNr;  // column Sort follows the numbers, as a new file's sort "{Voc.[Nr]}" writes it
        bool readAgain;
    };
    const Case cases[] = {
        {"by number", false, false, false, false},
        {"by number, filtered", false, true, false, false},
        {"by sort column", true, false, false, true},
        {"by sort column following the numbers", true, false, true, false},
        {"by sort column following the numbers, filtered", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OK left the file read-only: it is opened for writing again.
        CloseVocDB(true, CurrentVocFile());
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + QStringLiteral("Test.vt2"), true, CurrentSelection()), kOpenOk);
        file_.Mode = 2;
        ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));  // the editor's own start
        CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\""));
        const int32_t a = Add(Column({QStringLiteral("amicus")}), Column({QStringLiteral("Freund")}));
        const int32_t hidden = Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("Haus")}));
        CurrentVocFile().Db.Execute(
            c.sortByNr ? QStringLiteral("UPDATE \"Voc\" SET \"Filter\" = 1, \"Sort\" = \"Nr\"")
                       : QStringLiteral("UPDATE \"Voc\" SET \"Filter\" = 1, \"Sort\" = 1000000 - \"Nr\""));
        CurrentVocFile().Db.Execute(QStringLiteral("UPDATE \"Voc\" SET \"Filter\" = 0 WHERE \"Nr\" = ?"),
                                    {DbValue(hidden)});
        CurrentVocFile().Opts().SetStr(Opt_FiSort, c.sorted ? QStringLiteral("x") : QString());
        CurrentVocFile().Opts().SetBool(Opt_FiEditFiltered, c.filtered);
        frmDBEdit& w = Open();
        const int32_t before = w.List.Count();
        ASSERT_EQ(before, c.filtered ? 1 : 2);
        EXPECT_EQ(CurrentVocFile().Count, 2);  // the file's entries counted, whether the list shows them all or not
        QSignalSpy resets(w.GridModel(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(w.GridModel(), &QAbstractItemModel::rowsInserted);
        QTest::mouseClick(w.cmdAddEntry, Qt::LeftButton);
        const int32_t added = w.CurVocNr;
        EXPECT_GT(added, std::max(a, hidden));
        EXPECT_EQ(w.List.CurNr(), added);
        EXPECT_EQ(resets.size() > 0, c.readAgain);
        EXPECT_EQ(inserted.size() > 0, !c.readAgain);
        // What a new reading of the list gives, row by row.
        std::vector<int32_t> listed, read;
        for (int32_t r = 0; r < w.List.Count(); ++r) listed.push_back(w.List.NrAt(r));
        EntryList fresh;
        fresh.Load(CurrentVocFile().Db, BuildListQueryFromOptions(CurrentVocFile(), CurrentSession().Opts));
        for (int32_t r = 0; r < fresh.Count(); ++r) read.push_back(fresh.NrAt(r));
        EXPECT_EQ(listed, read);
        EXPECT_EQ(w.GridModel()->rowCount(), int(read.size()));
        EXPECT_EQ(w.List.Count(), before + 1);
        // The new entry takes what is typed.
        RichTextBox* box = Line(w, 1, 1);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(box, QStringLiteral("porta"));
        ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
        EXPECT_TRUE(S(Cell(added, "L1")).find("porta") != std::string::npos);
        delete &frmDBEdit::Default();
    }
}

}  // namespace
