// What the learner typed is stored, whichever way the shown entry changes, and
// nothing the learner did not type: switching entries by keys and bars, Enter
// with one line panel, letters typed behind marks, a save the file refuses.
#include "EditInputPageFixture.h"

#include "editor/CatComplete.h"
#include "editor/EditCatRows.h"
#include "editor/EditMedia.h"
#include "editor/EntryListQuery.h"
#include "editor/EntryText.h"
#include "media/medlink/frmMedia.h"
#include "editor/model/EditView.h"
#include "editor/model/EntryLoad.h"
#include "render/EditorState.h"
#include "render/styles/Styles.h"
#include "platform/Dialogs.h"

#include <QClipboard>
#include <QComboBox>
#include <QTimer>

#include <functional>
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocSchema.h"
#include "support/KeptStyleTable.h"
#include "support/UserInput.h"

namespace {

class EditKeepsTypedTest : public EditInputPageTest {
protected:
    // Alt+key on the focused control; a button's mnemonic clicks it a moment later.
    static void AltKey(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QTest::qWait(250);
    }
    // Types `text` at the end of line box `row` of panel `panel`, clicked into.
    static void TypeAtEnd(frmDBEdit& w, int panel, int row, const QString& text) {
        RichTextBox* box = Line(w, panel, row);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, text);
    }
};

TEST_F(EditKeepsTypedTest, TypedTextIsStoredWhicheverWayTheEntryChanges) {
    const int32_t a = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    const int32_t b = Add(Column({QStringLiteral("b")}), Column({QStringLiteral("y")}));
    frmDBEdit& w = Open();
    struct Case {
        const char* how;
        std::function<void()> change;
    };
    // Each way leaves the box with the focus where it was.
    const std::vector<Case> cases = {
        {"Alt+N", [&] { AltKey(Qt::Key_N); }},
        {"Alt+V", [&] { AltKey(Qt::Key_V); }},
        {"number bar", [&] { w.vsbNum->setValue(w.List.Pos() == 0 ? 1 : 0); }},
        {"number bar back", [&] { w.vsbNum->setValue(w.List.Pos() == 0 ? 1 : 0); }},
        {"list", [&] { w.ShowVocNr(w.CurVocNr == a ? b : a); }},
    };
    QString typed[2] = {QStringLiteral("a"), QStringLiteral("b")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int32_t shown = w.CurVocNr;
        ASSERT_TRUE(shown == a || shown == b);
        TypeAtEnd(w, 1, 1, QStringLiteral("z"));
        QString& t = typed[shown == a ? 0 : 1];
        t += QLatin1Char('z');
        c.change();
        EXPECT_NE(w.CurVocNr, shown);
        EXPECT_EQ(S(Cell(shown, "L1")), S(DbValue(Column({t}))));
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(S(Cell(a, "L1")), S(DbValue(Column({typed[0]}))));
    EXPECT_EQ(S(Cell(b, "L1")), S(DbValue(Column({typed[1]}))));
}

TEST_F(EditKeepsTypedTest, EnterWithOneLinePanelSwitchesItOverAndTypesIntoTheShownBox) {
    CurrentVocFile().Opts().SetBool(Opt_FiEdVok1 + 1, false);  // only the line panel of part 1
    const int32_t nr = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ASSERT_EQ(Page(w).View().VokPanelCount, 1);
    TypeAtEnd(w, 1, 1, QStringLiteral("b"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The focus is in a shown box, which now shows part 2.
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f, Line(w, 1, 1));
    EXPECT_TRUE(page.chkVok2->isChecked());
    EXPECT_FALSE(page.chkVok1->isChecked());
    EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("x"));
    // The whole line is selected: what is typed replaces it.
    QTest::keyClicks(f, QStringLiteral("house"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    EXPECT_TRUE(page.chkVok1->isChecked());
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("ab")}))));
    EXPECT_EQ(S(Cell(nr, "L2")), S(DbValue(Column({QStringLiteral("house")}))));
}

TEST_F(EditKeepsTypedTest, LettersTypedBehindAMarkAreLettersNotMarks) {
    struct Case {
        const char* stored;
        int caret;  // behind the mark
        const char* expected;
    };
    const Case cases[] = {
        {"A<med><aud>a.wav</aud></med>B", 2, "A<med><aud>a.wav</aud></med>xyB"},
        {"A<srt>B", 2, "A<srt>xyB"},
    };
    std::vector<int32_t> nrs;
    for (const Case& c : cases)
        nrs.push_back(Add(Column({QString::fromUtf8(c.stored)}), Column({QStringLiteral("x")})));
    frmDBEdit& w = Open();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        w.ShowVocNr(nrs[i]);
        RichTextBox* box = Line(w, 1, 1);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        box->setSelStart(cases[i].caret);
        box->setSelLength(0);
        QTest::keyClicks(box, QStringLiteral("xy"));
        QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
        EXPECT_EQ(S(Cell(nrs[i], "L1")), S(DbValue(Column({QString::fromUtf8(cases[i].expected)}))));
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditKeepsTypedTest, ASaveTheFileRefusesIsToldAndTheTypedTextStaysShown) {
    const int32_t a = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    Add(Column({QStringLiteral("b")}), Column({QStringLiteral("y")}));
    // The file can be read but not written (as on a medium that became read-only).
    const QString path = CurrentVocFile().Db.Name();
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, false, CurrentSelection()), kOpenOk);
    file_.Mode = 2;
    frmDBEdit& w = Open();
    DialogSeam::Clear();
    for (int i = 0; i < 4; ++i) DialogSeam::QueueButton(vbOK);
    TypeAtEnd(w, 1, 1, QStringLiteral("mor"));
    AltKey(Qt::Key_N);
    // The learner is told which entry was not saved; it stays shown with the text.
    ASSERT_FALSE(DialogSeam::Shown().empty());
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("Vokabel Nr. %1 wurden nicht gespeichert").arg(a)))
        << DialogSeam::Shown()[0].text.toStdString();
    EXPECT_EQ(w.CurVocNr, a);
    EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("amor"));
    EXPECT_EQ(S(Cell(a, "L1")), S(DbValue(Column({QStringLiteral("a")}))));
    // OK keeps the window open too.
    const qsizetype told = DialogSeam::Shown().size();
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_TRUE(w.isVisible());
    EXPECT_GT(DialogSeam::Shown().size(), told);
    // Once the file takes it again, the entry is written and the next one shown.
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    file_.Mode = 2;
    DialogSeam::Clear();
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    AltKey(Qt::Key_N);
    EXPECT_NE(w.CurVocNr, a);
    EXPECT_EQ(S(Cell(a, "L1")), S(DbValue(Column({QStringLiteral("amor")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace

namespace {

TEST_F(EditKeepsTypedTest, AnEmptyLineClickedIntoStoresOnlyWhatWasTyped) {
    const int32_t nr = Add(Column({QStringLiteral("amare")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    QTest::mouseClick(w.chkEmpty, Qt::LeftButton);
    ASSERT_TRUE(Page(w).View().chkEmpty);
    // Line 2 is the empty word line of input mode; the click lands after its blank.
    RichTextBox* box = Line(w, 1, 2);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(box->viewport()->width() - 4, 6));
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, QStringLiteral("lieben"));
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("amare"), QStringLiteral("<sep>, </sep>lieben")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace

namespace {

class EditCatValuesTest : public EditKeepsTypedTest {
protected:
    // Kapitel (links; row 2 has no text) and Seite (numbers).
    void SetUp() override {
        EditKeepsTypedTest::SetUp();
        NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 0, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Seite"), kKindNumber, 0, 1, false);
        CurrentVocFile().Db.Execute(
            QStringLiteral("INSERT INTO \"Kapitel\" (\"Nr\", \"Kapitel\") VALUES (2, NULL), (3, 'Drei')"));
    }
    // Both in the category rows.
    EditCatRows* OpenWithCategories(frmDBEdit*& w) {
        w = &Open(QSize(1024, 768));
        EditCatRows* rows = w->CatRows();
        Page(*w).chkAdd1->setChecked(false);
        Page(*w).chkAdd2->setChecked(false);
        Page(*w).chkTab->setChecked(true);
        QTest::mouseClick(Page(*w).cmdShow, Qt::LeftButton);
        EXPECT_TRUE(rows->cboATab.size() >= 2 && rows->cboATab[1]);
        if (rows->cboATab.size() < 2 || !rows->cboATab[1]) return nullptr;
        rows->cboATab[0]->setCurrentIndex(rows->cboATab[0]->findText(QStringLiteral("Kapitel")));
        rows->cboATab[1]->setCurrentIndex(rows->cboATab[1]->findText(QStringLiteral("Seite")));
        rows->SetCatRows();
        return rows;
    }
};

TEST_F(EditCatValuesTest, UntouchedValuesStayAndNumbersTakeTheDecimalComma) {
    const int32_t a = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    const int32_t b = Add(Column({QStringLiteral("b")}), Column({QStringLiteral("y")}));
    CurrentVocFile().Db.Execute(
        "UPDATE \"Voc\" SET \"Kapitel_Nr\" = 2, \"Seite\" = 0.1, \"Edited\" = 5 WHERE \"Nr\" = ?", {DbValue(a)});
    CurrentVocFile().Db.Execute("UPDATE \"Voc\" SET \"Kapitel_Nr\" = 9 WHERE \"Nr\" = ?", {DbValue(b)});
    frmDBEdit* w = nullptr;
    EditCatRows* rows = OpenWithCategories(w);
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->cboBTab[1]->isVisibleTo(w));
    // Only the text is edited: the link to a row without text and the number stay,
    // and "0.1" is not written again.
    w->ShowVocNr(a);
    TypeAtEnd(*w, 1, 1, QStringLiteral("z"));
    QTest::mouseClick(Line(*w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(a, "L1")), S(DbValue(Column({QStringLiteral("az")}))));
    EXPECT_EQ(Cell(a, "Kapitel_Nr").asInteger(), 2);
    EXPECT_DOUBLE_EQ(Cell(a, "Seite").asDouble(), 0.1);
    w->ShowVocNr(b);
    TypeAtEnd(*w, 1, 1, QStringLiteral("z"));
    QTest::mouseClick(Line(*w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(Cell(b, "Kapitel_Nr").asInteger(), 9);
    // A German decimal comma is the decimal point; text that is no number is
    // refused with a message, and the rest of the entry is saved.
    struct Case {
        const char* typed;
        double stored;
        bool refused;
    };
    const Case cases[] = {{"3,5", 3.5, false}, {"abc", 3.5, true}, {"12", 12, false}};
    QLineEdit* edit = rows->cboBTab[1]->lineEdit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogSeam::Clear();
        if (c.refused) DialogSeam::QueueButton(vbOK);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        TypeAtEnd(*w, 1, 1, QStringLiteral("q"));
        QTest::mouseClick(Line(*w, 2, 1)->viewport(), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(Cell(b, "Seite").asDouble(), c.stored);
        EXPECT_EQ(DialogSeam::Shown().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QStringLiteral("'abc' ist keine Zahl")));
        }
    }
    EXPECT_EQ(S(Cell(b, "L1")), S(DbValue(Column({QStringLiteral("bzqqq")}))));
    ClickMenuItem(w->menuBar, w->mnuStructure, w->mnuOK->text());
}

TEST_F(EditCatValuesTest, ANewChapterNameSaysWhereChaptersAreMadeAndReturnAddsNoEntry) {
    const int32_t a = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    frmDBEdit* w = nullptr;
    EditCatRows* rows = OpenWithCategories(w);
    ASSERT_NE(rows, nullptr);
    w->chkEmpty->setChecked(true);
    // Only the chapter row: Return in it is Return in the last value box.
    rows->cboATab[1]->setCurrentIndex(0);
    rows->SetCatRows();
    w->ShowVocNr(a);
    const int64_t entries = Count(QStringLiteral("SELECT COUNT(*) FROM Voc"));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QLineEdit* edit = rows->cboBTab[0]->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Vier"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(DialogSeam::Shown().size(), 1u);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("im Menü 'Zusatzkategorien' unter 'Bearbeiten'")));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Voc")), entries);
    EXPECT_EQ(w->CurVocNr, a);
    ClickMenuItem(w->menuBar, w->mnuStructure, w->mnuOK->text());
}

}  // namespace

namespace {

TEST(CatCompleteTest, OnlyASingleLongerItemOfTheSameCaseCompletes) {
    const QStringList items{QStringLiteral("Haus"), QStringLiteral("Hausboot"), QStringLiteral("Drei")};
    struct Case {
        const char* typed;
        bool selected, backspace;
        const char* text;  // nullptr: nothing completed
        int selStart, selLength;
    };
    const Case cases[] = {
        {"Hau", false, false, nullptr, 0, 0},                                              // two items qualify
        {"Hausb", false, false, "Hausboot", 5, 3}, {"Hausb", false, true, nullptr, 0, 0},  // Backspace never completes
        {"Haus", false, false, "Hausboot", 4, 4},  // the equal item is not longer
        {"haus", false, false, nullptr, 0, 0},     // exact case only
        {"Dr", true, false, nullptr, 0, 0},        // a selection is left alone
        {"", false, false, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const CatCompletion r = CompleteCatValue(typed, int(typed.size()), c.selected, c.backspace, items);
        EXPECT_EQ(r.Changed, c.text != nullptr);
        if (!c.text) continue;
        EXPECT_EQ(r.Text, QString::fromUtf8(c.text));
        EXPECT_EQ(r.SelStart, c.selStart);
        EXPECT_EQ(r.SelLength, c.selLength);
    }
}

TEST_F(EditCatValuesTest, AValueBoxCompletesTypingAndEnterGoesToTheNextLine) {
    CurrentVocFile().Db.Execute(
        QStringLiteral("INSERT INTO \"Kapitel\" (\"Nr\", \"Kapitel\") VALUES (4, 'Haus'), (5, 'Hausboot')"));
    const int32_t a = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    Add(Column({QStringLiteral("b")}), Column({QStringLiteral("y")}));
    frmDBEdit* w = nullptr;
    EditCatRows* rows = OpenWithCategories(w);
    ASSERT_NE(rows, nullptr);
    w->ShowVocNr(a);
    QLineEdit* edit = rows->cboBTab[0]->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(QApplication::focusWidget() == rows->cboBTab[0] || QApplication::focusWidget() == edit);
    EXPECT_EQ(Page(*w).View().LastEditPart, 3);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("hausb"));
    EXPECT_EQ(edit->text(), QStringLiteral("hausb"));  // exact case only
    // Typed as the user does: the keys reach the combo, which hands them on.
    edit->selectAll();
    QTest::keyClicks(rows->cboBTab[0], QStringLiteral("Hausb"));
    EXPECT_EQ(edit->text(), QStringLiteral("Hausboot"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("oot"));
    // Enter goes on to the value of the next line; the value left is stored.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(QApplication::focusWidget() == rows->cboBTab[1] ||
                QApplication::focusWidget() == rows->cboBTab[1]->lineEdit());
    EXPECT_EQ(w->CurVocNr, a);
    EXPECT_EQ(Cell(a, "Kapitel_Nr").asInteger(), 5);  // the Nr of the row "Hausboot"
    // From the last line Enter moves on to the next entry.
    QTest::keyClick(rows->cboBTab[1]->lineEdit(), Qt::Key_Return);
    EXPECT_NE(w->CurVocNr, a);
    ClickMenuItem(w->menuBar, w->mnuStructure, w->mnuOK->text());
}

TEST_F(EditKeepsTypedTest, ASearchInAFilteredListStaysInTheList) {
    const int32_t a = Add(Column({QStringLiteral("ab")}), Column({QStringLiteral("x")}));
    const int32_t hidden = Add(Column({QStringLiteral("xab")}), Column({QStringLiteral("y")}));
    const int32_t c = Add(Column({QStringLiteral("aaa")}), Column({QStringLiteral("z")}));
    CurrentVocFile().Db.Execute(QStringLiteral("UPDATE Voc SET Filter = 1"));
    CurrentVocFile().Db.Execute("UPDATE Voc SET Filter = 0 WHERE Nr = ?", {DbValue(hidden)});
    CurrentVocFile().Opts().SetBool(Opt_FiEditFiltered, true);
    frmDBEdit& w = Open(QSize(1024, 768));
    EditInputPage& page = Page(w);
    page.chkAdd1->setChecked(false);
    page.chkAdd2->setChecked(false);
    page.chkSearch->setChecked(true);
    QTest::mouseClick(page.cmdShow, Qt::LeftButton);
    ASSERT_EQ(w.List.Count(), 2);
    ASSERT_TRUE(page.txtSearch->isVisible());
    struct Step {
        const char* pattern;
        int32_t nr;
        int offset;
        int pos;
    };
    // Enter in the search text searches; the entry outside the list is passed over.
    // The position label and bar follow the entry the hit loaded.
    const Step steps[] = {{"ab", a, 0, 1}, {"ab", a, 0, 1}, {"aa", c, 0, 2}, {"ab", a, 0, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.pattern << " " << s.nr << " " << s.offset);
        page.txtSearch->setFocus();
        page.txtSearch->setText(QString::fromUtf8(s.pattern));
        QTest::keyClick(page.txtSearch, Qt::Key_Return);
        EXPECT_EQ(w.CurVocNr, s.nr);
        EXPECT_EQ(w.lblNum->text(), QStringLiteral("Nr %1  /  Pos %2").arg(s.nr).arg(s.pos));
        EXPECT_EQ(w.vsbNum->value(), s.pos - 1);
        RichTextBox* box = Line(w, 1, 1);
        EXPECT_EQ(box->SelStart(), s.offset);
        EXPECT_EQ(box->SelLength(), 2);
    }
    EXPECT_EQ(S(Cell(hidden, "L1")), S(DbValue(Column({QStringLiteral("xab")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace

namespace {

TEST_F(EditKeepsTypedTest, TheEditMenuCutsAndPastesInTheFocusedCellBox) {
    const int32_t nr =
        Add(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>b")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    auto item = [&](const char* caption) {
        for (QAction* act : w.mnuEdit->actions())
            if (act->text() == QString::fromUtf8(caption)) return act;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(item("&Ausschneiden"), nullptr);
    QTest::mouseClick(Line(w, 1, 2)->viewport(), Qt::LeftButton);
    QLineEdit* cell = Page(w).panels[1].txtVok[1];
    const QString sep = cell->text();
    ASSERT_FALSE(sep.isEmpty());
    cell->setFocus();
    cell->selectAll();
    item("&Ausschneiden")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), sep);
    EXPECT_TRUE(cell->text().isEmpty());
    EXPECT_EQ(Line(w, 1, 2)->Text(), QStringLiteral("b"));
    item("&Einfügen")->trigger();
    EXPECT_EQ(cell->text(), sep);
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>b")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace

namespace {

TEST_F(EditKeepsTypedTest, TabGoesFromWordToWordAndEmptyingALineDropsItsSeparator) {
    const int32_t nr =
        Add(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>b"), QStringLiteral("<sep>, </sep>c")}),
            Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Line(w, 1, 2));
    // The whole word is replaced by what is typed; the separator stays.
    Line(w, 1, 2)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("d"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Line(w, 1, 3));
    EXPECT_EQ(
        S(Cell(nr, "L1")),
        S(DbValue(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>d"), QStringLiteral("<sep>, </sep>c")}))));
    // Line 3 emptied: it goes with its separator.
    Line(w, 1, 3)->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>d")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace

namespace {

TEST_F(EditKeepsTypedTest, TheMediaDialogAsksBeforeWritingIntoAFolderOutsideTheProgramsMediaFolders) {
    Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    const QString outside = prg_.file(QStringLiteral("Fremd/"));
    CurrentVocFile().Opts().SetStr(35020, outside);
    frmDBEdit& w = Open(QSize(1024, 768));
    Page(w).chkAdd1->setChecked(false);
    Page(w).chkAdd2->setChecked(false);
    Page(w).chkMed1->setChecked(true);
    Page(w).chkMed2->setChecked(true);
    QTest::mouseClick(Page(w).cmdShow, Qt::LeftButton);
    ASSERT_TRUE(Page(w).chkMed1->isChecked());
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    struct Case {
        int answer;
        bool opens;
    };
    for (const Case c : {Case{vbNo, false}, Case{vbYes, true}}) {
        SCOPED_TRACE(c.answer);
        DialogSeam::Clear();
        DialogSeam::QueueButton(c.answer);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            frmMedia& dlg = frmMedia::Default();
            opened = dlg.isVisible();
            if (opened) QTest::mouseClick(dlg.cmdCancel, Qt::LeftButton);
        });
        w.Media()->cmdMed1_Click();
        QCoreApplication::processEvents();
        ASSERT_EQ(DialogSeam::Shown().size(), 1u);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(outside)) << DialogSeam::Shown()[0].text.toStdString();
        EXPECT_EQ(opened, c.opens);
    }
    // Agreed once, the folder is not asked for again.
    DialogSeam::Clear();
    QTimer::singleShot(0, [] { QTest::mouseClick(frmMedia::Default().cmdCancel, Qt::LeftButton); });
    w.Media()->cmdMed1_Click();
    EXPECT_TRUE(DialogSeam::Shown().empty());
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace

namespace {

TEST_F(EditKeepsTypedTest, AGapOverRightToLeftTextIsOneGapOverTheSelectionAndGoesWhole) {
    keptStyles_[2].FontName = QStringLiteral("bwhebb");
    keptStyles_[2].Backwards = true;
    keptStyles_->Back = true;
    const QString heb = QStringLiteral("<sty ") + keptStyles_[2].Shortcut + QStringLiteral(">");
    const int32_t nr = Add(Column({heb + QStringLiteral("abc")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    RichTextBox* box = Line(w, 1, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    ASSERT_EQ(box->Text(), QStringLiteral("cba"));  // drawn order
    box->setSelStart(1);
    box->setSelLength(1);
    QTest::mouseClick(page.cmdAddGap, Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({heb + QStringLiteral("a<gap>b</gap>c")}))));
    // The caret inside the gap (drawn order "c]b[a"): the gap goes, brackets and all.
    box->setSelStart(2);
    box->setSelLength(0);
    DialogSeam::Clear();
    QTest::mouseClick(page.cmdRemoveGap, Qt::LeftButton);
    EXPECT_TRUE(DialogSeam::Shown().empty());
    EXPECT_EQ(box->Text(), QStringLiteral("cba"));
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({heb + QStringLiteral("abc")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace

namespace {

// A line the boxes would not give back as stored, and a part too long for them:
// the entry is shown at once (what a box can show of it), the message names the
// line or the part, and nothing typed changes what is stored.
class KeptEntryTest : public EditKeepsTypedTest {
protected:
    // Shows the entry stored in L1, expects the first message to name what it keeps,
    // lets type change the boxes, then goes to the next entry and closes the editor
    // with OK: what is stored stays as it was.
    void ShowTypeAndLeave(const QString& stored, const QString& named, const std::function<void(frmDBEdit&)>& type) {
        const int32_t nr = Add(stored, Column({QStringLiteral("x")}));
        const int32_t other = Add(Column({QStringLiteral("b")}), Column({QStringLiteral("y")}));
        DialogSeam::Clear();
        for (int i = 0; i < 8; ++i) DialogSeam::QueueButton(vbOK);
        frmDBEdit& w = Open();
        ASSERT_EQ(w.CurVocNr, nr);
        ASSERT_FALSE(DialogSeam::Shown().empty());
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(named)) << DialogSeam::Shown()[0].text.toStdString();
        type(w);
        AltKey(Qt::Key_N);
        EXPECT_EQ(w.CurVocNr, other);
        EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(stored)));
        ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
        EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(stored)));
        DialogSeam::Clear();  // the message comes at each showing of the entry
    }
    // A kept second word line: the box shows at most the cut, and zz typed at its end.
    void ShowLineTypeAndLeave(const QString& line, const QString& named) {
        ShowTypeAndLeave(Column({QStringLiteral("Haus"), line}), named, [](frmDBEdit& w) {
            EXPECT_LE(Line(w, 1, 2)->Text().size(), kShownCutChars);
            TypeAtEnd(w, 1, 2, QStringLiteral("zz"));
        });
    }
};

TEST_F(KeptEntryTest, AnEntryWithMoreGapsThanTheBoxesCanMarkIsShownAndKeptAsStored) {
    QString many;
    for (int i = 0; i < kMaxGapNumber + 2; ++i) many += QStringLiteral("<gap>w%1</gap> ").arg(i);
    ShowTypeAndLeave(Column({many + QStringLiteral("Ende")}), QStringLiteral("Dieser Eintrag hat mehr als 253 Lücken"),
                     [](frmDBEdit& w) {
                         RichTextBox* box = Line(w, 1, 1);
                         QTest::mouseClick(box->viewport(), Qt::LeftButton);
                         QTest::keyClicks(box, QStringLiteral("zz"));
                         QTest::mouseClick(Page(w).cmdAddGap, Qt::LeftButton);
                     });
}

TEST_F(KeptEntryTest, ALineThatWouldNotComeBackIsNamed) {
    ShowLineTypeAndLeave(QStringLiteral("a <gap>x</gap> <gap>ecke<med>y<gap2>Sat</gap>"),
                         QStringLiteral("Die Zeile \"Wort 2\" in \"L1\""));
}

TEST_F(KeptEntryTest, ALongPartIsShownAtOnce) {
    ShowLineTypeAndLeave(QString(kMaxEditPartChars, QLatin1Char('w')), QStringLiteral("in \"L1\" zu lang"));
}

}  // namespace

namespace {

// Input mode at the end of the list, driven by keys only: each key goes to the
// widget that has the focus, and Alt+N is followed at once by the next word.
TEST_F(EditKeepsTypedTest, WordsAndMeaningsTypedAtTheEndInInputModeAreStoredAsTyped) {
    const int32_t first = Add(Column({QStringLiteral("amicus")}), Column({QStringLiteral("Freund")}));
    frmDBEdit& w = Open();
    QTest::mouseClick(w.chkEmpty, Qt::LeftButton);
    ASSERT_TRUE(w.chkEmpty->isChecked());
    const auto keys = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    key(Qt::Key_N, Qt::AltModifier);
    const int32_t a = w.CurVocNr;
    ASSERT_NE(a, first);
    keys(QStringLiteral("nox"));
    key(Qt::Key_Return);
    keys(QStringLiteral("Nacht"));
    key(Qt::Key_N, Qt::AltModifier);
    // The next word follows at once: it goes into the new entry's first box.
    keys(QStringLiteral("lux"));
    const int32_t b = w.CurVocNr;
    ASSERT_NE(b, a);
    EXPECT_EQ(QApplication::focusWidget(), Line(w, 1, 1));
    EXPECT_EQ(S(Cell(a, "L1")), S(DbValue(Column({QStringLiteral("nox")}))));
    EXPECT_EQ(S(Cell(a, "L2")), S(DbValue(Column({QStringLiteral("Nacht")}))));
    key(Qt::Key_Return);
    keys(QStringLiteral("Licht"));
    key(Qt::Key_N, Qt::AltModifier);
    const int32_t c = w.CurVocNr;
    ASSERT_NE(c, b);
    // Next on the empty new entry adds no second empty one.
    key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w.CurVocNr, c);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Voc")), 4);
    // A word without its meaning: the untouched part stores no placeholder.
    keys(QStringLiteral("sol"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(S(Cell(b, "L1")), S(DbValue(Column({QStringLiteral("lux")}))));
    EXPECT_EQ(S(Cell(b, "L2")), S(DbValue(Column({QStringLiteral("Licht")}))));
    EXPECT_EQ(S(Cell(c, "L1")), S(DbValue(Column({QStringLiteral("sol")}))));
    const QString untouched = QString::fromStdString(S(Cell(c, "L2")));
    EXPECT_TRUE(IsPartEmpty(untouched));
    EXPECT_FALSE(untouched.contains(QStringLiteral("<lin>"))) << untouched.toStdString();
}

}  // namespace

namespace {

// Text a file holds beyond what the boxes show (a file from elsewhere, an older
// version, a hand edit): the learner is told that it is there, edits the entry and
// moves on, and the text stays where it stood. A character 182 stored in a
// separator stays that character when the learner types into its cell.
TEST_F(EditKeepsTypedTest, TextTheBoxesDoNotShowIsNamedAndStaysWhenTheEntryIsEdited) {
    const auto stored = [](const char* markup) {
        const QString m = QStringLiteral("\r\n") + QString::fromUtf8(markup);
        return MakeKeyText(m, 1) + m;
    };
    const QString par(QChar(182));
    const auto typeIntoCell = [](frmDBEdit& w, int row, const QString& text) {
        QLineEdit* cell = Page(w).panels[1].txtVok[size_t(row - 1)];
        QTest::mouseClick(cell, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), cell);
        cell->end(false);
        QTest::keyClicks(cell, text);
    };
    struct Case {
        const char* what;
        QString stored;
        bool named;
        std::function<void(frmDBEdit&)> type;
        QString saved;
    };
    const Case cases[] = {
        {"text between lines", stored("<ent><wrd><lin>Haus</lin>XYZ<lin>Hof</lin></wrd></ent>"), true,
         [](frmDBEdit& w) { TypeAtEnd(w, 1, 1, QStringLiteral("zz")); },
         stored("<ent><wrd><lin>Hauszz</lin>XYZ<lin>Hof</lin></wrd></ent>")},
        {"phrase part first",
         stored("<ent>\r\n <phr>\r\n  <lin>Satz</lin>\r\n </phr>\r\n <wrd>\r\n  <lin>Wort</lin>\r\n </wrd>\r\n</ent>"),
         true, [](frmDBEdit& w) { TypeAtEnd(w, 1, 2, QStringLiteral("zz")); },
         stored(
             "<ent>\r\n <phr>\r\n  <lin>Satz</lin>\r\n </phr>\r\n <wrd>\r\n  <lin>Wortzz</lin>\r\n </wrd>\r\n</ent>")},
        {"text around a result part", Column({QStringLiteral("Haus<add>vorher<rig>R1</rig></add>")}), true,
         [](frmDBEdit& w) {
             RichTextBox* box = Page(w).panels[1].rtfAdd[0];
             QTest::mouseClick(box->viewport(), Qt::LeftButton);
             ASSERT_EQ(QApplication::focusWidget(), box);
             ASSERT_EQ(box->Text(), QStringLiteral("R1"));
             box->moveCursor(QTextCursor::End);
             QTest::keyClicks(box, QStringLiteral("zz"));
         },
         Column({QStringLiteral("Haus<add>vorher<rig>R1zz</rig></add>")})},
        {"a separator character",
         Column({QStringLiteral("a"), QStringLiteral("<sep>") + par + QStringLiteral(" </sep>b")}), false,
         [&](frmDBEdit& w) { typeIntoCell(w, 2, QStringLiteral("x")); },
         Column({QStringLiteral("a"), QStringLiteral("<sep>") + par + QStringLiteral(" x</sep>b")})},
    };
    std::vector<int32_t> nrs;
    for (const Case& c : cases) nrs.push_back(Add(c.stored, Column({QStringLiteral("x")})));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    frmDBEdit& w = Open();
    ASSERT_EQ(w.CurVocNr, nrs[0]);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        if (i > 0) {
            DialogSeam::Clear();
            if (c.named) DialogSeam::QueueButton(vbOK);
            w.ShowVocNr(nrs[i]);
        }
        ASSERT_EQ(DialogSeam::Shown().size(), c.named ? 1u : 0u);
        if (c.named)
            EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("Text außerhalb seiner Zeilen")))
                << DialogSeam::Shown()[0].text.toStdString();
        c.type(w);
        // Moving on stores the entry.
        QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
        EXPECT_EQ(S(Cell(nrs[i], "L1")), S(DbValue(c.saved)));
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace
