// The editor window driven by real events, offscreen, with a plain input page of
// two line boxes standing in for the entry editing page.
#include "EditorFileFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "editor/EntryInputPage.h"
#include "editor/EntryListQuery.h"
#include "editor/EntryTableModel.h"
#include "render/draw/EntryLineDelegate.h"
#include "render/styles/Styles.h"
#include "editor/frmDBEdit.h"
#include "mainwin/StatusLine.h"
#include "editor/frmDBCat.h"
#include "editor/frmDBTables.h"
#include "editor/frmDBTwins.h"
#include "editor/frmDBView.h"

#include <QApplication>
#include <memory>
#include "training/query/QueryOptions.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocList.h"
#include "support/KeptStyleTable.h"
#include "support/KeptValue.h"
#include "support/WindowShot.h"
#include "support/UserInput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTabBar>
#include <QWheelEvent>
#include <functional>
#include <QTableView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <map>
#include <QVBoxLayout>

namespace {
// Each part is one line box whose text is the part's stored text.
class PlainInputPage : public EntryInputPage {
public:
    PlainInputPage(frmDBEdit& editor, QWidget* parent) : EntryInputPage(parent), editor_(editor) {
        auto* v = new QVBoxLayout(this);
        for (QLineEdit*& box : boxes_) {
            box = new QLineEdit(this);
            v->addWidget(box);
            connect(box, &QLineEdit::editingFinished, this, [this] { editor_.SaveVocRefresh(); });
        }
    }
    void ShowEntry(int32_t, const QString& a, const QString& b, bool) override {
        boxes_[0]->setText(a);
        boxes_[1]->setText(b);
    }
    QString MakeVocText(int part) override { return boxes_[size_t(part - 1)]->text(); }
    void ClearInput() override {
        for (QLineEdit* b : boxes_) b->clear();
    }
    void ValidateFocused() override { editor_.SaveVocRefresh(); }
    void ResetCurPart() override {}
    void FocusFirstBox() override { boxes_[0]->setFocus(); }
    std::array<QLineEdit*, 2> boxes_{};

private:
    frmDBEdit& editor_;
};

}  // namespace

class EditorWindowTest : public EditorFileFixture {
protected:
    void SetUp() override {
        EditorFileFixture::SetUp();
        CurrentVocFile().Opts().SetStr(Opt_FiViewCols, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Voc.[Filter]}"));
        CloseVocDB(true, CurrentVocFile());
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + QStringLiteral("Test.vt2"), true, CurrentSelection()), kOpenOk);
        file_.Mode = 2;
        ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));  // the editor's own start
    }
    // The editor of these tests gets the plain input page; the maker is put back after the test.
    KeptValue<EntryInputPageMaker> maker_{
        gEntryInputPageMaker, [](frmDBEdit& e, QWidget* p) -> EntryInputPage* { return new PlainInputPage(e, p); }};
    void TearDown() override {
        if (frmDBEdit::Exists()) delete &frmDBEdit::Default();
        EditorFileFixture::TearDown();
    }
    static PlainInputPage& Page(frmDBEdit& w) { return *static_cast<PlainInputPage*>(w.InputPage()); }
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        // Key by key, with the character as the key's text (also for umlauts).
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(EditorWindowTest, AddTypeNavigateDeleteAndClose) {
    Add(QStringLiteral("amicus"), QStringLiteral("Freund"));
    const int32_t second = Add(QStringLiteral("domus"), QStringLiteral("Haus"));
    const int32_t third = Add(QStringLiteral("via"), QStringLiteral("Weg"));
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(800, 600);
    w.show();
    w.Form_Activate();
    ASSERT_EQ(w.tabEdit->currentIndex(), 1);
    ASSERT_EQ(w.List.Count(), 3);

    // "+" appends an entry and shows it; both parts are typed.
    QTest::mouseClick(w.cmdAddEntry, Qt::LeftButton);
    const int32_t added = w.CurVocNr;
    EXPECT_GT(added, third);
    Type(Page(w).boxes_[0], QStringLiteral("porta"));
    Type(Page(w).boxes_[1], QStringLiteral("Tür"));
    // Next at the end: the answer No keeps the last entry.
    DialogSeam::QueueButton(vbNo);
    QTest::mouseClick(w.cmdNext, Qt::LeftButton);
    EXPECT_EQ(w.CurVocNr, added);
    // Change another entry.
    w.vsbNum->setValue(1);
    EXPECT_EQ(w.CurVocNr, second);
    Type(Page(w).boxes_[1], QStringLiteral("Gebäude"));
    // Delete the first entry with "X".
    w.vsbNum->setValue(0);
    QTest::mouseClick(w.cmdDeleteEntry, Qt::LeftButton);
    EXPECT_EQ(w.List.Count(), 3);
    // The table page lists what is left.
    w.tabEdit->setCurrentIndex(0);
    EXPECT_EQ(w.dbgrdEdit0->model()->rowCount(), 3);
    // Close with OK.
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(CurrentVocFile().Mode, 1);
    EXPECT_FALSE(CurrentVocFile().Db.TableExists(QStringLiteral("User_Data")));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 3);
    EXPECT_EQ(Cell(added, "L1").asText(), QStringLiteral("porta"));
    EXPECT_EQ(Cell(added, "L2").asText(), QStringLiteral("Tür"));
    EXPECT_EQ(Cell(second, "L2").asText(), QStringLiteral("Gebäude"));
    EXPECT_EQ(Cell(third, "L1").asText(), QStringLiteral("via"));
    EXPECT_EQ(CurrentSession().User.EnteredCount, 1);
}

// A new, empty file: the editor gives it a blank entry to type into, which the
// status line does not count; the typed entry counts once the editor closes.
TEST_F(EditorWindowTest, ABlankEntryOfANewFileIsNotCountedInTheStatusLine) {
    CountVocs(CurrentVocFile());
    ASSERT_EQ(CurrentVocFile().Count, 0);
    const KeptValue<QString> statusFile(CurrentMainState().StatusFile, QStringLiteral("Test"));
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(800, 600);
    w.show();
    w.Form_Activate();
    ASSERT_EQ(w.List.Count(), 1);
    EXPECT_FALSE(StatusLineText(CurrentSession().User, CurrentMainState(), CurrentVocFile(), CurrentSelection())
                     .contains(QStringLiteral("Vokabel")))
        << StatusLineText(CurrentSession().User, CurrentMainState(), CurrentVocFile(), CurrentSelection())
               .toStdString();
    Type(Page(w).boxes_[0], QStringLiteral("amicus"));
    Type(Page(w).boxes_[1], QStringLiteral("Freund"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 1);
    EXPECT_TRUE(StatusLineText(CurrentSession().User, CurrentMainState(), CurrentVocFile(), CurrentSelection())
                    .contains(QStringLiteral("(1 Vokabel)")))
        << StatusLineText(CurrentSession().User, CurrentMainState(), CurrentVocFile(), CurrentSelection())
               .toStdString();
    CurrentMainState().StatusFile.clear();
}

TEST_F(EditorWindowTest, GridWritesEditableColumnsAndDeletesWithQuestion) {
    const int32_t a = Add(QStringLiteral("a"), QStringLiteral("b"));
    Add(QStringLiteral("c"), QStringLiteral("d"));
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.show();
    w.Form_Activate();
    w.tabEdit->setCurrentIndex(0);
    EntryTableModel* m = w.GridModel();
    ASSERT_EQ(m->columnCount(), 4);
    // The language columns are locked, Filter is not.
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(0, 3), QStringLiteral("0"), Qt::EditRole));
    EXPECT_EQ(Cell(a, "Filter").asDouble(), 0);
    EXPECT_FALSE(m->setData(m->index(0, 3), QStringLiteral("x'; DROP"), Qt::EditRole));
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("changed"), Qt::EditRole));
    EXPECT_EQ(Cell(a, "L1").asText(), QStringLiteral("a"));
    // Typing into a locked column says why.
    w.dbgrdEdit0->setCurrentIndex(m->index(0, 1));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::keyClick(w.dbgrdEdit0, Qt::Key_A);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QStringLiteral("Änderungen am Vokabeltext")));
    EXPECT_EQ(Cell(a, "L1").asText(), QStringLiteral("a"));
    // Delete asks; No keeps the row.
    DialogSeam::QueueButton(vbNo);
    QTest::keyClick(w.dbgrdEdit0, Qt::Key_Delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 2);
    DialogSeam::QueueButton(vbYes);
    QTest::keyClick(w.dbgrdEdit0, Qt::Key_Delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 1);
    EXPECT_EQ(m->rowCount(), 1);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditorWindowTest, TableShowsTheWordsAsTheyRead) {
    // Language 1 is written right to left in a Hebrew glyph font, language 2 in
    // Western text with a Greek glyph style among it. The key texts the list is
    // sorted by hold bare letters; the table shows the words with their marks.
    keptStyles_->Styles.assign(4, StyleRec());
    keptStyles_->Count = 3;
    keptStyles_[2].FontName = QStringLiteral("Glossa Hebrew A");
    keptStyles_[2].Shortcut = QStringLiteral("h");
    keptStyles_[2].Backwards = true;
    keptStyles_[3].FontName = QStringLiteral("Glossa Greek A");
    keptStyles_[3].Shortcut = QStringLiteral("g");
    CurrentVocFile().Opts().SetInt(Opt_CharSet0, 177);  // the entry table's character set
    CurrentVocFile().Opts().SetInt(Opt_CharSet1, 0);
    CurrentVocFile().Opts().SetInt(Opt_MainSty1, 2);  // main style of language 1
    const auto half = [](const char* key, const QString& line) {
        return QString::fromLatin1(key) + QStringLiteral("\r\n<ent>\r\n <wrd>\r\n  ") + line +
               QStringLiteral("\r\n </wrd>\r\n</ent>");
    };
    const struct {
        const char* name;
        QString l1, l2;
        const char *shown1, *shown2;
    } cases[] = {
        // qamats, dalet with dagesh, qamats, bet, resh: each vowel code before its letter
        {"pointed Hebrew and an umlaut", half("\xE3\xE1\xF8", QStringLiteral("<lin><sty h>'D'br</lin>")),
         half("Koenig", QStringLiteral("<lin>K\u00F6nig</lin>")), "דָּבָר", "König"},
        {"Greek with its accent after German text, an addition left out",
         half("\xE0\xE1", QStringLiteral("<lin><sty h>ab<add>x</add></lin>")),
         half("Wort logos", QStringLiteral("<lin>Wort <sty g>lo,goj</lin>")), "אב", "Wort λόγος"},
        {"two lines read in their order, up to the paragraph break",
         half("\xE0 \xE1", QStringLiteral("<lin><sty h>a</lin><lin><sty h>b</lin>")),
         half("eins zwei", QStringLiteral("<lin>eins</lin><lin>zwei<par>drei</lin>")), "א ב", "eins zwei"},
        // A half without markup shows its key text in its own letters.
        {"key text only", QString::fromLatin1("\xE0\xE1"), QStringLiteral("Vater"), "אב", "Vater"},
    };
    for (const auto& c : cases) Add(c.l1, c.l2);
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.show();
    w.Form_Activate();
    w.tabEdit->setCurrentIndex(0);
    EntryTableModel* m = w.GridModel();
    ASSERT_EQ(m->rowCount(), int(std::size(cases)));
    const auto shown = [&](int row, int col) {
        return m->data(m->index(row, col), Qt::DisplayRole).toString().normalized(QString::NormalizationForm_D);
    };
    for (int row = 0; row < m->rowCount(); ++row) {
        // The list is sorted by its key texts: find the case by what column 2 shows.
        const auto* c = std::find_if(std::begin(cases), std::end(cases), [&](const auto& k) {
            return shown(row, 2) == QString::fromUtf8(k.shown2).normalized(QString::NormalizationForm_D);
        });
        ASSERT_NE(c, std::end(cases)) << shown(row, 2).toStdString();
        SCOPED_TRACE(c->name);
        EXPECT_EQ(shown(row, 1).toStdString(),
                  QString::fromUtf8(c->shown1).normalized(QString::NormalizationForm_D).toStdString());
        // The cell is drawn from its entry line by the view's delegate.
        const bool keyOnly = !c->l1.contains(QStringLiteral("<ent>"));
        EXPECT_EQ(m->data(m->index(row, 1), kEntryLineRole).canConvert<EntryLine>(), !keyOnly);
    }
    EXPECT_NE(dynamic_cast<EntryLineDelegate*>(w.dbgrdEdit0->itemDelegate()), nullptr);
    // A number column's heading is read whole.
    QHeaderView* head = w.dbgrdEdit0->horizontalHeader();
    EXPECT_GE(head->sectionSize(3), head->sectionSizeHint(3));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// The entry grid takes its face from the file's character set at each activation:
// a Hebrew or Greek file the face standing for "Arial" in that script, a Western
// file the plain sans face; the chosen grid size stays.
TEST_F(EditorWindowTest, EntryGridFaceFollowsTheFilesCharacterSet) {
    Add(QStringLiteral("a"), QStringLiteral("b"));
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.show();
    const struct {
        int charset;
        const char* family;
    } cases[] = {{177, "Liberation Sans"}, {161, "Liberation Sans"}, {0, "DejaVu Sans"}};
    for (const auto& c : cases) {
        CurrentVocFile().Opts().SetInt(Opt_CharSet0, int16_t(c.charset));
        w.Form_Activate();
        w.tabEdit->setCurrentIndex(0);
        const QFont f = w.dbgrdEdit0->font();
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(c.family)) << c.charset;
        EXPECT_EQ(f.pointSize(), 8) << c.charset;  // "Sehr klein (8 Punkt)"
        w.tabEdit->setCurrentIndex(1);
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditorWindowTest, ClosingRemovesEmptyTrailingEntriesWhenAsked) {
    Add(QStringLiteral("a"), QStringLiteral("b"));
    const int32_t e1 = Add(QString(), QString());
    const int32_t e2 = Add(QString(), QString());
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.show();
    w.Form_Activate();
    w.chkDelEmptyEntries->setChecked(true);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 1);
    EXPECT_TRUE(Cell(e1, "Nr").isNull());
    EXPECT_TRUE(Cell(e2, "Nr").isNull());
    w.chkDelEmptyEntries->setChecked(false);
}

TEST_F(EditorWindowTest, HostileColumnsOpenAndOnlyTypedTextChanges) {
    NewTable(CurrentVocFile(), QStringLiteral("Ka\"p;x'"), kKindKeyword, 1, 2, false);
    ASSERT_TRUE(CurrentVocFile().Db.FieldNames(kVocTable).contains(QStringLiteral("Ka\"p;x'")));
    const int32_t a = Add(QStringLiteral("a"), QStringLiteral("b"));
    CurrentVocFile().Opts().SetStr(
        Opt_FiViewCols, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[Ka\"p;x']}{Voc.[x]\"); DELETE FROM Voc; --]}"));
    CurrentVocFile().Opts().SetStr(Opt_FromText, QStringLiteral("Voc; DELETE FROM Voc"));
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.show();
    w.Form_Activate();
    ASSERT_EQ(w.List.Count(), 1);
    Type(Page(w).boxes_[0], QStringLiteral("neu"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 1);
    EXPECT_EQ(Cell(a, "L1").asText(), QStringLiteral("neu"));
    EXPECT_EQ(Cell(a, "L2").asText(), QStringLiteral("b"));
}

TEST_F(EditorWindowTest, EntryGoneBehindTheListShowsAnExistingOne) {
    const int32_t a = Add(QStringLiteral("a"), QStringLiteral("b"));
    const int32_t b = Add(QStringLiteral("c"), QStringLiteral("d"));
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.show();
    w.Form_Activate();
    w.List.MoveFirst();
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\" WHERE \"Nr\" = ?"), {DbValue(a)});
    int keep = 0;
    w.LoadVoc(keep);
    EXPECT_EQ(w.CurVocNr, b);
    EXPECT_EQ(w.List.Count(), 1);
    EXPECT_EQ(Page(w).boxes_[0]->text(), QStringLiteral("c"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// While a row is typed into the adding row of a category grid, the input page is
// refused by click, mnemonic and wheel alike: the message, the table page stays
// and the typed text stays in its cell, unwritten. Once the row is written, the page
// changes.
TEST_F(EditorWindowTest, InputPageIsRefusedWhileARowIsBeingAdded) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO \"Kapitel\" (\"Kapitel\") VALUES ('Lektion 1')"));
    CurrentVocFile().Opts().SetStr(Opt_FiViewCols,
                                   QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Kapitel.[Kapitel]}{Voc.[Kapitel_Nr]}"));
    CurrentVocFile().Opts().SetStr(Opt_FiViewCols2, QStringLiteral("{Kapitel.[Kapitel]}"));
    Add(QStringLiteral("liber"), QStringLiteral("Buch"));
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(800, 600);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Form_Activate();
    // As in the main window's child frame, a click on the tab strip gives the focus to
    // the window itself before the tab strip sees the click.
    w.setFocusPolicy(Qt::ClickFocus);
    w.tabEdit->setCurrentIndex(0);
    QTableView* grid = w.dbgrdEdit[1];
    ASSERT_TRUE(grid->isVisible());
    QAbstractItemModel* m = grid->model();
    int text = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Kapitel")) text = c;
    ASSERT_GE(text, 0);
    const int adding = m->rowCount() - 1;
    grid->setFocus();
    grid->setCurrentIndex(m->index(adding, text));
    QTest::keyClick(grid, 'L');  // opens the cell's editor with the first letter
    for (QChar c : QStringLiteral("ektion 2")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->text(), QStringLiteral("Lektion 2"));
    QTabBar* bar = w.tabEdit->tabBar();
    const std::function<void()> tries[] = {
        [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center()); },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier); },
        [&] {
            const QPointF at = bar->tabRect(0).center();
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
        },
    };
    for (size_t i = 0; i < std::size(tries); ++i) {
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        tries[i]();
        EXPECT_EQ(w.tabEdit->currentIndex(), 0) << i;
        ASSERT_EQ(DialogSeam::Shown().size(), 1) << i;
        EXPECT_EQ(DialogSeam::Shown()[0].text,
                  QStringLiteral("Sie können nicht zur Eingabe wechseln, während Sie einen neuen Datensatz eingeben!"));
        EXPECT_EQ(DialogSeam::Shown()[0].title, QStringLiteral("Vokabeln eingeben"));
        EXPECT_EQ(QApplication::focusWidget(), editor) << i;
        EXPECT_EQ(editor->text(), QStringLiteral("Lektion 2")) << i;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Kapitel\""), 1) << i;
    }
    // Enter writes the row; the page then changes without a word.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the grid writes the cell after the key
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Kapitel\" WHERE \"Kapitel\" = 'Lektion 2'"), 1);
    DialogSeam::Clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(w.tabEdit->currentIndex(), 1);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// Pictures of the pages and dialogs for a look by eye: only when GLOSSA_SCREENS names a
// folder.
TEST_F(EditorWindowTest, Pictures) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "pictures only where GLOSSA_SCREENS names a folder";
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    NewTable(CurrentVocFile(), QStringLiteral("Stichwort"), kKindKeyword, 1, 2, false);
    CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO \"Kapitel\" (\"Kapitel\") VALUES ('Lektion 1')"));
    CurrentVocFile().Opts().SetStr(
        Opt_FiViewCols,
        QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Kapitel.[Kapitel]}{Voc.[Kapitel_Nr]}{Voc.[Stichwort]}"));
    CurrentVocFile().Opts().SetStr(Opt_FiViewCols2, QStringLiteral("{Kapitel.[Kapitel]}{Stichwort.[Stichwort]}"));
    for (int i = 1; i <= 12; ++i) Add(QStringLiteral("verbum %1").arg(i), QStringLiteral("Wort %1").arg(i));
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(900, 600);
    w.show();
    w.Form_Activate();
    SaveShot(&w, QStringLiteral("editor-input"));
    w.tabEdit->setCurrentIndex(0);
    SaveShot(&w, QStringLiteral("editor-table"));
    frmDBView& v = frmDBView::Default();
    v.Form_Activate();
    SaveShot(&v, QStringLiteral("editor-view"));
    frmDBTwins& t = frmDBTwins::Default();
    t.Form_Activate();
    SaveShot(&t, QStringLiteral("editor-twins"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    CloseVocDB(true, CurrentVocFile());
    std::unique_ptr<frmDBTables> d(frmDBTables::Load(CurrentVocFile(), CurrentSession(), CurrentSelection()));
    d->Form_Activate();
    SaveShot(d.get(), QStringLiteral("editor-tables"));
    ClickVisible(d->cmdOK);
}

TEST_F(EditorWindowTest, BookmarksSetAndFoundAround) {
    std::vector<int32_t> nrs;
    for (int i = 0; i < 4; ++i) nrs.push_back(Add(QStringLiteral("w%1").arg(i), QStringLiteral("x")));
    CountVocs(CurrentVocFile());
    LoadMaxVocNr(CurrentVocFile());
    file_.List.Grow(CurrentVocFile().MaxVocNr);
    frmDBEdit& w = frmDBEdit::Default();
    w.show();
    w.Form_Activate();
    // No bookmark anywhere: the message, and the start entry is shown again.
    w.vsbNum->setValue(2);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    w.mnuBookNext->trigger();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              QStringLiteral("Es konnte kein weiterer Eintrag mit Lesezeichen gefunden werden!"));
    EXPECT_EQ(w.CurVocNr, nrs[2]);
    // A bookmark on the first entry is found from the last one, round the end.
    w.vsbNum->setValue(0);
    w.mnuBookSet->trigger();
    EXPECT_EQ(file_.List.Book(nrs[0]), 1);
    w.vsbNum->setValue(3);
    w.mnuBookNext->trigger();
    EXPECT_EQ(w.CurVocNr, nrs[0]);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    w.mnuBookPrev->trigger();
    EXPECT_EQ(w.CurVocNr, nrs[0]);  // the only one: found again, with the message
    EXPECT_EQ(DialogSeam::Shown().size(), 1);
    w.mnuBookClear->trigger();
    EXPECT_EQ(file_.List.Book(nrs[0]), 0);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditorWindowTest, ColumnWidthsAreRememberedAndBookmarkKeysWork) {
    CurrentVocFile().Opts().SetStr(Opt_FiViewCols, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}"));
    CurrentSession().Opts.SetBool(Opt_FiDBBook, true);
    const int32_t a = Add(QStringLiteral("a"), QStringLiteral("b"));
    CountVocs(CurrentVocFile());
    LoadMaxVocNr(CurrentVocFile());
    file_.List.Grow(CurrentVocFile().MaxVocNr);
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(800, 500);
    w.show();
    w.Form_Activate();
    w.tabEdit->setCurrentIndex(0);
    ASSERT_EQ(w.List.ColumnCount(), 4);  // Nr, L1, L2 and the bookmark
    w.dbgrdEdit0->setColumnWidth(1, 200);
    EXPECT_TRUE(CurrentVocFile().Opts().Str(Opt_FiColWidths).startsWith(QStringLiteral("[nttf]")));
    EXPECT_TRUE(CurrentVocFile().Opts().Str(Opt_FiColWidths).contains(QStringLiteral("/3000/")));
    w.dbgrdEdit0->setCurrentIndex(w.GridModel()->index(0, 3));
    QTest::keyClick(w.dbgrdEdit0, Qt::Key_J);
    EXPECT_EQ(file_.List.Book(a), 1);
    EXPECT_EQ(w.GridModel()->data(w.GridModel()->index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("X"));
    QTest::keyClick(w.dbgrdEdit0, Qt::Key_Q);  // swallowed, no change
    EXPECT_EQ(file_.List.Book(a), 1);
    QTest::keyClick(w.dbgrdEdit0, Qt::Key_Delete);
    EXPECT_EQ(file_.List.Book(a), 0);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// Started the main window's way, the editor copies the personal data into the file
// only when its list first shows a personal column, which then shows the values of
// the personal list; the close takes the table away again.
TEST_F(EditorWindowTest, PersonalTableIsBuiltWhenTheListFirstShowsItsColumn) {
    CurrentVocFile().Opts().SetStr(Opt_FiViewCols, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}"));
    Add(QStringLiteral("a"), QStringLiteral("b"));
    const int32_t marked = Add(QStringLiteral("c"), QStringLiteral("d"));
    CountVocs(CurrentVocFile());
    LoadMaxVocNr(CurrentVocFile());
    file_.List.Grow(CurrentVocFile().MaxVocNr);
    file_.List.SetBook(marked, 1);
    ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(800, 500);
    w.show();
    w.Form_Activate();
    EXPECT_EQ(w.List.ColumnCount(), 3);
    EXPECT_FALSE(CurrentVocFile().Db.TableExists(QStringLiteral("User_Data")));

    CurrentSession().Opts.SetBool(Opt_FiDBBook, true);
    w.Form_Activate();
    EXPECT_TRUE(CurrentVocFile().Db.TableExists(QStringLiteral("User_Data")));
    w.tabEdit->setCurrentIndex(0);
    ASSERT_EQ(w.List.ColumnCount(), 4);  // Nr, L1, L2 and the bookmark
    const auto shown = [&](int row) {
        return w.GridModel()->data(w.GridModel()->index(row, 3), Qt::DisplayRole).toString();
    };
    EXPECT_TRUE(shown(0).trimmed().isEmpty());
    EXPECT_EQ(shown(1), QStringLiteral("X"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_FALSE(CurrentVocFile().Db.TableExists(QStringLiteral("User_Data")));
}

// The category editor reached from the editor's menu, driven by mouse and keys:
// rename, move, merge, split and apply; the file then holds the new rows and links.
TEST_F(EditorWindowTest, CategoryEditorFromTheMenuRenumbersOnApply) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 0, 1, false);
    for (const auto& [nr, text] : std::vector<std::pair<int, QString>>{{1, "A"}, {2, "B"}, {5, "C"}, {6, "D"}})
        CurrentVocFile().Db.Execute("INSERT INTO \"Kapitel\" (\"Nr\", \"Kapitel\") VALUES (?, ?)",
                                    {DbValue(nr), DbValue(text)});
    std::map<int, std::vector<int32_t>> of;  // old link -> entries
    for (const auto& [link, n] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {5, 3}, {6, 4}})
        for (int i = 0; i < n; ++i) {
            const int32_t e = Add(QString(QChar('a' + int(of[link].size()))), QStringLiteral("x"));
            CurrentVocFile().Db.Execute("UPDATE \"Voc\" SET \"Kapitel_Nr\" = ? WHERE \"Nr\" = ?",
                                        {DbValue(link), DbValue(e)});
            of[link].push_back(e);
        }
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(800, 600);
    w.show();
    w.Form_Activate();
    ASSERT_TRUE(w.mnuCatEdit->isEnabled());
    bool ran = false;
    QTimer::singleShot(0, [&] {
        frmDBCat* c = frmDBCat::Current();
        ASSERT_NE(c, nullptr);
        ran = true;
        QTableWidget* g = c->grdCat;
        ASSERT_EQ(g->rowCount(), 5);
        EXPECT_EQ(g->item(2, 0)->text(), QStringLiteral("3"));
        EXPECT_EQ(g->item(4, 0)->text(), QStringLiteral("*"));
        EXPECT_TRUE(c->f3dSplit->isVisible());
        auto click = [&](int row, int col, Qt::KeyboardModifiers m = {}) {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, m, g->visualItemRect(g->item(row, col)).center());
        };
        // Rename B.
        click(1, 1);
        c->txtCell->selectAll();
        QTest::keyClicks(c->txtCell, QStringLiteral("B2"));
        EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("B2"));
        EXPECT_TRUE(c->cmdWrite->isVisible());
        EXPECT_FALSE(c->cmdOK->isVisible());
        // Lines 2 to 4 up by one: B2, C, D, A.
        click(1, 1);
        click(3, 1, Qt::ShiftModifier);
        QTest::mouseClick(c->cmdMoveUp, Qt::LeftButton);
        EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("A"));
        // Merge B2 and C: 5 entries.
        click(0, 1);
        click(1, 1, Qt::ShiftModifier);
        QTest::mouseClick(c->cmdMerge, Qt::LeftButton);
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("5"));
        // Split D into two lines "DD".
        click(1, 1);
        c->txtSplitTitle->setText(QStringLiteral("DD"));
        QTest::mouseClick(c->cmdSplit, Qt::LeftButton);
        EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("DD"));
        DialogSeam::QueueButton(vbYes);
        QTest::mouseClick(c->cmdWrite, Qt::LeftButton);
        EXPECT_FALSE(c->cmdWrite->isVisible());
        EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("A"));
        EXPECT_EQ(g->item(3, 2)->text(), QStringLiteral("1"));
        QTest::mouseClick(c->cmdOK, Qt::LeftButton);
    });
    w.mnuCatEdit->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0);
    EXPECT_TRUE(w.isVisible());
    auto link = [](int32_t e) { return Cell(e, "Kapitel_Nr").asInteger(); };
    for (int32_t e : of[2]) EXPECT_EQ(link(e), 1);
    for (int32_t e : of[5]) EXPECT_EQ(link(e), 1);
    for (int32_t e : of[1]) EXPECT_EQ(link(e), 4);
    std::map<int64_t, int> d;
    for (int32_t e : of[6]) ++d[link(e)];
    EXPECT_EQ(d, (std::map<int64_t, int>{{2, 2}, {3, 2}}));
    EXPECT_EQ(Count("SELECT count(*) FROM \"Kapitel\" WHERE \"Nr\" = 4 AND \"Kapitel\" = 'A'"), 1);
}
