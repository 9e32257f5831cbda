// The dictionary window driven by key and mouse events: a vocabulary file of the
// language folder is searched through the index the window builds, the hit shows
// its entry and the browse list, and the list's order, selection and search font
// of the folder survive closing and reopening the window.
#include "dict/DictIndexFixture.h"
#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "support/TestSession.h"
#include "support/UserInput.h"
#include "dict/DictCatalogue.h"
#include "dict/DictOptions.h"
#include "dict/IndexFile.h"
#include "dict/frmDict.h"

#include "core/settings/OptKeys.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "core/window/FormRegistry.h"
#include "mainwin/mdiFrame.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "BuildPaths.h"
#include "training/services/Lesson.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

class DictWindow : public DictIndexFixture {
protected:
    TestSession session_;
    void SetUp() override {
        DictIndexFixture::SetUp();
        MakeDictFile({{"amicus"}, {"amare"}, {"domus", "aedes"}, {"Haus"}, {"villa"}}, {},
                     QStringLiteral("Lexikon Latein-Deutsch.vt2"));
        CloseVocDB(true, CurrentVocFile());
        MakeDictFile({{"rosa"}}, {}, QStringLiteral("Anhang.vt2"));
        CloseVocDB(true, CurrentVocFile());
        file_.File.LangFolder = "Latein";
        // an installation without dictionaries: an empty catalogue
        QDir().mkpath(Program().Paths.Cfg);
        WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {});
    }
    void TearDown() override {
        if (frmDict::Exists()) delete &frmDict::Default();
        DictIndexFixture::TearDown();
    }
    static frmDict& Open() {
        frmDict& w = frmDict::Default();
        w.show();
        QApplication::setActiveWindow(&w);
        return w;
    }
    // Closing hides the window; it stays loaded until the program ends.
    static void CloseByButton(frmDict& w) {
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frmDict::Exists());
        ASSERT_FALSE(w.isVisible());
    }
    // Types text and Enter into the widget that has the focus, as a user's keys arrive.
    static void TypeAndEnter(frmDict& w, const QString& text) {
        QApplication::setActiveWindow(&w);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static void ClickItem(QListWidget* list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(DictWindow, SearchShowsTheEntryAndTheBrowseList) {
    frmDict& w = Open();
    EXPECT_EQ(w.windowTitle(), "Wörterbuch");
    EXPECT_EQ(w.cboFolder->currentText(), "Latein");
    ASSERT_EQ(w.lstDict->count(), 2);
    // the shipped dictionary file of the folder is selected, the other is not
    EXPECT_EQ(w.lstDict->item(0)->text(), QChar(160) + QString("Anhang"));
    EXPECT_FALSE(w.lstDict->item(0)->isSelected());
    EXPECT_EQ(w.lstDict->item(1)->text(), QChar(160) + QString("Lexikon Latein-Deutsch"));
    EXPECT_TRUE(w.lstDict->item(1)->isSelected());

    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("DOMUS");
    QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    ASSERT_EQ(w.lstResult->count(), 1) << w.lblMsg->text().toStdString();
    EXPECT_TRUE(w.lstResult->item(0)->text().startsWith("domus")) << w.lstResult->item(0)->text().toStdString();
    EXPECT_EQ(w.tabDict->currentIndex(), 0);
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("domus"));
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("aedes"));
    EXPECT_TRUE(w.rtfText[2]->toPlainText().contains("x"));
    EXPECT_TRUE(w.lblEntry->text().contains("(Nr. 3)")) << w.lblEntry->text().toStdString();
    EXPECT_EQ(w.cboSearch->itemText(0), "DOMUS");  // the search history

    // the neighbours of domus in part 1 (aedes is a second key of entry 3)
    QStringList shown;
    for (int i = 0; i < w.lstScroll->count(); ++i) shown << w.lstScroll->item(i)->text();
    EXPECT_EQ(shown, QStringList({"aedes", "amare", "amicus", "domus", "Haus", "villa"}));
    EXPECT_EQ(w.lstScroll->currentRow(), 3);
    ClickItem(w.lstScroll, 4);
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("Haus"));
    EXPECT_TRUE(w.lblEntry->text().contains("(Nr. 4)"));

    // a term that is not there: the status line says so; with approximations on,
    // the nearest headword is listed
    ClickInto(w.cboSearch->lineEdit());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys("dom");
    PressKey(Qt::Key_Delete);  // the history's completion "DOMUS" goes
    EXPECT_EQ(w.cboSearch->currentText(), "dom");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(w.lstResult->count(), 0);
    EXPECT_FALSE(w.lblMsg->text().isEmpty());
    ClickTab(w.tabDict, 2);
    ClickCheck(w.chkApprox, true);
    QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    ASSERT_GE(w.lstResult->count(), 1);
    EXPECT_TRUE(w.lstResult->item(0)->text().startsWith("-----  domus"));
}

// The shipped dictionaries listed in the dictionaries-only list, all selected; a
// search shows the English-German entry with its neighbours, and a neighbour
// chosen in the browse list becomes the entry shown.
TEST_F(DictWindow, ShippedDictionariesAreListedAndSearched) {
    const QString dic = QStringLiteral(GLOSSA_BUILT_DIC_DIR);
    QFile::remove(Program().Paths.Cfg + "DicNames.dat");
    ASSERT_TRUE(QFile::copy(dic + "../Cfg/DicNames.dat", Program().Paths.Cfg + "DicNames.dat"));
    ProgramDataScope builtDic([&](ProgramData& d) { d.Paths.Dic = dic; });
    CurrentVocFile().File.LangFolder.clear();
    frmDict& w = Open();
    EXPECT_EQ(w.cboFolder->currentIndex(), 0);
    ASSERT_EQ(w.lstDict->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(w.lstDict->item(i)->text().startsWith(" Wörterbuch ")) << w.lstDict->item(i)->text().toStdString();
        EXPECT_TRUE(w.lstDict->item(i)->isSelected());
    }
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("house");
    PressKey(Qt::Key_Return);
    // one exact line per English and German file ("House" is a German headword too),
    // in the order of the list; approximations are off
    ASSERT_EQ(w.lstResult->count(), 2) << w.lblMsg->text().toStdString();
    EXPECT_TRUE(w.lstResult->item(0)->text().endsWith("(WB D -> E)")) << w.lstResult->item(0)->text().toStdString();
    EXPECT_TRUE(w.lstResult->item(1)->text().startsWith("house ")) << w.lstResult->item(1)->text().toStdString();
    EXPECT_TRUE(w.lstResult->item(1)->text().endsWith("(WB E -> D)")) << w.lstResult->item(1)->text().toStdString();
    EXPECT_EQ(w.lstResult->currentRow(), 0);
    ClickItem(w.lstResult, 1);
    EXPECT_TRUE(w.rtfText[1]->isVisible());
    EXPECT_FALSE(w.rtfText[2]->isVisible());
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("Haus")) << w.rtfText[1]->toPlainText().toStdString();
    EXPECT_EQ(w.lblEntry->text(), "Wörterbuch Englisch -> Deutsch:");

    // the browse list: "house" in the middle row, the headwords around it in file order
    ASSERT_GE(w.lstScroll->count(), 3);
    const int middle = (w.lstScroll->count() + 1) / 2 - 1;
    EXPECT_EQ(w.lstScroll->currentRow(), middle);
    EXPECT_EQ(w.lstScroll->item(middle)->text(), "house");
    const QString next = w.lstScroll->item(middle + 1)->text();
    ASSERT_FALSE(next.isEmpty());
    ClickItem(w.lstScroll, middle + 1);
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains(next)) << w.rtfText[1]->toPlainText().toStdString();
    EXPECT_EQ(w.lstScroll->item(middle)->text(), next);
    EXPECT_EQ(w.lstScroll->item(middle - 1)->text(), "house");

    // a taller window fills the browse list again with the rows that now fit, the
    // shown entry still in the middle row
    const int before = w.lstScroll->count();
    w.resize(w.width(), w.height() + 200);
    QApplication::processEvents();
    EXPECT_GT(w.lstScroll->count(), before);
    const int middle2 = (w.lstScroll->count() + 1) / 2 - 1;
    EXPECT_EQ(w.lstScroll->currentRow(), middle2);
    EXPECT_EQ(w.lstScroll->item(middle2)->text(), next);

    // German-English and Latin-German by the same list
    ClickInto(w.cboSearch->lineEdit());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys("amo");
    QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    ASSERT_EQ(w.lstResult->count(), 1);
    EXPECT_TRUE(w.lstResult->item(0)->text().endsWith("(WB Latein -> Deutsch)"))
        << w.lstResult->item(0)->text().toStdString();
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("lieben"));
    CloseByButton(w);
}

// An index whose records are damaged finds nothing: the check builds it anew
// without asking, and a search that meets damage after the check says so and
// leaves the index to the next search's check.
TEST_F(DictWindow, DamagedIndexIsBuiltAgainAndASearchMeetingDamageSaysSo) {
    frmDict& w = Open();
    const auto search = [&](const char* term) {
        ClickInto(w.cboSearch->lineEdit());
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QString::fromLatin1(term));
        PressKey(Qt::Key_Return);
    };
    search("domus");
    ASSERT_EQ(w.lstResult->count(), 1) << w.lblMsg->text().toStdString();
    const QString idx = w.Results()[0].IdxPath;
    // every record of both parts points behind its key area
    const auto damage = [&] {
        QFile f(idx);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        for (int part : {1, 2}) {
            const char* head = b.constData() + (part == 1 ? 32 : 56);
            const int wO = head[0], size = head[0] + head[1] + head[2];
            const int count = BytesToLong(head + 3, 4), recPos = BytesToLong(head + 11, 4);
            for (int j = 1; j <= count; ++j)
                for (int k = 0; k < wO; ++k) b[recPos - 1 + j * size + k] = char(0xFF);
        }
        f.seek(0);
        f.write(b);
        f.close();
    };
    damage();
    DialogSeam::Clear();
    search("villa");
    EXPECT_EQ(w.lstResult->count(), 0);
    EXPECT_TRUE(w.lblMsg->text().contains(QString::fromUtf8("beschädigt"))) << w.lblMsg->text().toStdString();
    search("villa");
    ASSERT_EQ(w.lstResult->count(), 1) << w.lblMsg->text().toStdString();
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("villa"));

    // damaged before the window's check: built anew at once, the learner is not asked
    CloseByButton(w);
    damage();
    frmDict& again = Open();
    ClickInto(again.cboSearch->lineEdit());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys("amicus");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(again.lstResult->count(), 1) << again.lblMsg->text().toStdString();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().value(0).text.toStdString();
}

// A private vocabulary file keeps its index in the user's own index folder: a
// private copy of a public file (the same file id) does not share the public one's.
TEST_F(DictWindow, PrivateFileIsIndexedInTheUsersFolder) {
    session_.User().VocPath = prg_.file("Benutzer/Vokabeln/");
    session_.User().IdxPath = prg_.file("Benutzer/Idx/");
    MakeDictFile({{"amicus"}}, QStringLiteral("Gemeinsam"), QStringLiteral("Oeffentlich.vt2"));
    CloseVocDB(true, CurrentVocFile());
    folder_ = session_.User().VocPath + "Latein/";
    MakeDictFile({{"rosa"}}, QStringLiteral("Gemeinsam"), QStringLiteral("Privat.vt2"));
    CloseVocDB(true, CurrentVocFile());
    frmDict& w = Open();
    ClickTab(w.tabDict, 1);
    for (const QString& name :
         {QChar(160) + QString("Oeffentlich"), QChar(160) + QString("*") + QChar(160) + "Privat"}) {
        const QList<QListWidgetItem*> items = w.lstDict->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        if (!items[0]->isSelected()) ClickItem(w.lstDict, w.lstDict->row(items[0]));
        ASSERT_TRUE(items[0]->isSelected());
    }
    DialogSeam::Clear();
    for (const char* term : {"amicus", "rosa"}) {
        ClickInto(w.cboSearch->lineEdit());
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QString::fromLatin1(term));
        PressKey(Qt::Key_Return);
        // one hit, from the file that holds the word (the shipped lexicon aside)
        QStringList from;
        for (const frmDict::DictResultRec& r : w.Results())
            if (r.Exact && !r.Display.startsWith("Lexikon")) from << r.Display;
        EXPECT_EQ(from,
                  QStringList(QString(term) == "rosa" ? QString("*") + QChar(160) + "Privat" : QString("Oeffentlich")))
            << term;
    }
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().value(0).text.toStdString();
    EXPECT_TRUE(QFile::exists(Program().Paths.Idx + "Gemeinsam.idx"));
    EXPECT_TRUE(QFile::exists(session_.User().IdxPath + "Gemeinsam.idx"));
}

// A title of 5 MB in the catalogue is cut to a line's length, and the window says so.
TEST_F(DictWindow, OverlongCatalogueValuesAreCutAndSaidSo) {
    QDir().mkpath(Program().Paths.Dic);
    QFile dic(Program().Paths.Dic + "lang.sgml");
    ASSERT_TRUE(dic.open(QIODevice::WriteOnly));
    dic.write("<entry><lemma>amicus</lemma> <trans>Freund</trans></entry>\r\n");
    dic.close();
    DictCatRec r;
    r.FileName = QStringLiteral("lang.sgml");
    r.Title = QString(5 * 1024 * 1024, QLatin1Char('T'));
    r.Lang1 = QStringLiteral("Latein");
    r.Lang2 = QStringLiteral("Deutsch");
    WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {r});
    frmDict& w = Open();
    const QList<QListWidgetItem*> items =
        w.lstDict->findItems(" " + QString(kDictCatValueMax, QLatin1Char('T')), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(w.lblMsg->text().contains("abgeschnitten")) << w.lblMsg->text().toStdString();
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("amicus");
    PressKey(Qt::Key_Return);
    bool found = false;
    for (const frmDict::DictResultRec& hit : w.Results()) found = found || (hit.Kind == 0 && hit.Exact);
    EXPECT_TRUE(found) << w.lblMsg->text().toStdString();
}

// Escape, the button and the window's close box only hide the window: the search
// history and the text the learner pasted are there when it is shown again.
TEST_F(DictWindow, ClosingHidesTheWindowAndKeepsHistoryAndTextSource) {
    frmDict& w = Open();
    ClickTab(w.tabDict, 2);
    QTest::mouseClick(w.chkTextSource, Qt::LeftButton, {}, QPoint(6, 11));
    ASSERT_TRUE(w.rtfText[3]->isVisible());
    QGuiApplication::clipboard()->setText("amicus domus");
    QTest::mouseClick(w.cmdTextClear, Qt::LeftButton);
    QTest::mouseClick(w.cmdClipText, Qt::LeftButton);
    ClickInto(w.cboSearch->lineEdit());
    TypeAndEnter(w, "amicus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    TypeAndEnter(w, "domus");
    ASSERT_EQ(w.cboSearch->count(), 2);

    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        if (how == 0) {
            QApplication::setActiveWindow(&w);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (how == 1) {
            QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        } else {
            w.close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frmDict::Exists());
        EXPECT_FALSE(w.isVisible());
        frmDict& again = Open();
        EXPECT_EQ(&again, &w);
        ASSERT_EQ(again.cboSearch->count(), 2);
        EXPECT_EQ(again.cboSearch->itemText(0), "domus");
        EXPECT_EQ(again.cboSearch->itemText(1), "amicus");
        EXPECT_EQ(again.rtfText[3]->Text(), "amicus domus");
    }
}

// An empty term and a search with no source chosen say so and search nothing; a
// term with no exact hit lists the nearest keys but chooses none. Each search counts.
TEST_F(DictWindow, SearchMessagesAndNoExactHit) {
    frmDict& w = Open();
    ClickTab(w.tabDict, 2);
    ClickCheck(w.chkApprox, true);
    const int32_t searches = session_.User().DictSearches;
    struct Case {
        const char* term;
        bool selectNone;
        const char* message;  // "" none
        int rows;             // -1: any number above 0
        bool exact;
    } cases[] = {
        {"", false, "Bitte geben Sie einen Suchbegriff ein!", 0, false},
        {"amicus", true,
         "Bitte wählen Sie zunächst ein oder mehrere Wörterbücher bzw. Vokabeldateien aus, in denen "
         "nach dem Suchbegriff gesucht werden soll!",
         0, false},
        {"amicux", false, "", -1, false},
        {"amicus", false, "", -1, true},
    };
    int counted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        ClickTab(w.tabDict, 1);
        ClickSelection(w.lstDict,
                       [&](QListWidgetItem* item) { return !c.selectNone && item->text().endsWith("Deutsch"); });
        DialogSeam::Clear();
        if (*c.message) DialogSeam::QueueButton(vbOK);
        ClickInto(w.cboSearch->lineEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        TypeAndEnter(w, QString::fromUtf8(c.term));
        if (*c.message) {
            ASSERT_EQ(DialogSeam::Shown().size(), 1);
            EXPECT_EQ(DialogSeam::Shown()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(QApplication::focusWidget(), w.cboSearch);
        } else {
            ++counted;
            EXPECT_TRUE(DialogSeam::Shown().isEmpty());
        }
        if (c.rows >= 0) EXPECT_EQ(w.lstResult->count(), c.rows);
        else EXPECT_GT(w.lstResult->count(), 0);
        // only an exact hit is chosen and shown
        EXPECT_EQ(w.lstResult->currentRow() >= 0, c.exact);
        EXPECT_EQ(w.rtfText[1]->toPlainText().isEmpty(), !c.exact);
    }
    EXPECT_EQ(session_.User().DictSearches, searches + counted);
    CloseByButton(w);
}

// The font list of the search field offers the installed fonts, the program's
// glyph fonts under the names the files use.
TEST_F(DictWindow, FontListHoldsTheInstalledFonts) {
    frmDict& w = Open();
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    for (const QString& f : families) EXPECT_GE(w.cboFontName->findText(LegacyFontName(f)), 0) << f.toStdString();
    EXPECT_GE(w.cboFontName->findText("Bwgrkl"), 0);
    EXPECT_GE(w.cboFontName->findText("Bwhebb"), 0);
    CloseByButton(w);
}

TEST_F(DictWindow, OrderSelectionAndSearchFontSurviveReopening) {
    frmDict& w = Open();
    ASSERT_EQ(w.lstDict->count(), 2);
    ClickTab(w.tabDict, 1);
    // select Anhang, move it below the other
    ClickItem(w.lstDict, 0);
    EXPECT_TRUE(w.lstDict->item(0)->isSelected());
    QTest::mouseClick(w.cmdDown, Qt::LeftButton);
    EXPECT_EQ(w.lstDict->item(1)->text(), QChar(160) + QString("Anhang"));
    ClickTab(w.tabDict, 2);
    ClickCheck(w.chkRtfSearch, true);
    // the font's name typed into the list's field; Delete drops what the list completes
    ClickInto(w.cboFontName->lineEdit());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys("Times New Roman");
    PressKey(Qt::Key_Delete);
    CloseByButton(w);
    const QString order = CurrentSession().Opts.Str(Opt_DictOrder);

    frmDict& again = Open();
    ASSERT_EQ(again.lstDict->count(), 2);
    EXPECT_EQ(again.lstDict->item(0)->text(), QChar(160) + QString("Lexikon Latein-Deutsch"));
    EXPECT_EQ(again.lstDict->item(1)->text(), QChar(160) + QString("Anhang"));
    EXPECT_TRUE(again.lstDict->item(0)->isSelected());
    EXPECT_TRUE(again.lstDict->item(1)->isSelected());
    EXPECT_TRUE(again.chkRtfSearch->isChecked());
    EXPECT_EQ(again.cboFontName->currentText(), "Times New Roman");
    EXPECT_EQ(again.cboSearch->font().family(), "Times New Roman");
    CloseByButton(again);
    // saving again does not lengthen the stored order
    EXPECT_EQ(CurrentSession().Opts.Str(Opt_DictOrder).size(), order.size());
}

}  // namespace

namespace {

// The main window's menu entry "&Wörterbuch" opens the window (a dialog that
// returns when it closes).
TEST_F(DictWindow, MainWindowMenuOpensTheWindow) {
    CurrentSession().Opts.SetInt(Opt_UserLevel, 2);
    CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
    UnregisterForm("frmAskUser");
    const ProgramDataScope dictOn([](ProgramData& d) { d.DictEnabled = true; });  // as after the start
    mdiFrame& f = mdiFrame::Default();
    f.show();
    f.SetMenuStep(false, 1);
    QAction* menu = f.findChild<QAction*>("mnuDict");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "&Wörterbuch");
    ASSERT_TRUE(menu->isEnabled());
    bool shown = false;
    int results = -1;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(frmDict::Exists());
        frmDict& w = frmDict::Default();
        shown = w.isVisible();
        QApplication::setActiveWindow(&w);
        ClickInto(w.cboSearch->lineEdit());
        TypeKeys("amicus");
        QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
        results = w.lstResult->count();
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    });
    menu->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(results, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete &mdiFrame::Default();
}

}  // namespace
