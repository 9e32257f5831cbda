// The printing windows as a learner uses them, offscreen with real clicks and
// keys and a PDF file as printer: cards fronts then backs, a list with a page
// count, a page range and the preview, the output format of a card side, and the
// printer settings with their test page.
#include "PrintFixture.h"

#include "core/files/StartPaths.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/text/NumberRules.h"
#include "vocdb/LoadFile.h"
#include "core/settings/UserRec.h"
#include "platform/PictureBox.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmHint.h"
#include "core/window/FormTracking.h"
#include "core/settings/OptStore.h"
#include "core/hooks/MainGlobals.h"
#include "mainwin/mdiFrame.h"
#include "print/PrintGlobals.h"
#include "vocdb/VocDb.h"
#include "print/frmPreview.h"
#include "print/frmPrintCard.h"
#include "print/frmPrintCardInfo.h"
#include "print/frmPrintList.h"
#include "print/frmPrintListInfo.h"
#include "print/TestPage.h"
#include "print/ListGeometry.h"
#include "print/PrcFile.h"
#include "print/PrlFile.h"
#include "core/text/Units.h"
#include "render/styles/Styles.h"
#include "print/frmPrinter.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "render/presets/PresetLists.h"
#include "selection/frmOutSimple.h"
#include "vocdb/VocCount.h"
#include "vocdb/FieldNames.h"
#include "platform/ImageControl.h"
#include "support/EditorInk.h"
#include "support/UserInput.h"
#include "support/WindowShot.h"
#include "vocdb/SelectionGlobals.h"
#include "training/services/Lesson.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTimer>
#include <filesystem>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QPrintDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPointer>

namespace {

// Clicks a check box or option button on its indicator.
void ClickBox(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Runs f once another modal window than the one active now is up: the one that
// the next click opens (the events before its loop, a menu's among them, pass
// first).
void WhenModalAfter(QPointer<QWidget> before, std::function<void()> f, int tries) {
    QTimer::singleShot(0, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal && modal != before) || tries == 0) f();
        else WhenModalAfter(before, f, tries - 1);
    });
}
void WhenShown(std::function<void()> f) { WhenModalAfter(QApplication::activeModalWidget(), std::move(f), 50); }

// The count of entries the status line shows, counted as opening the file counts it.
void LoadVocCountForTest() { CountVocs(CurrentVocFile()); }

// Clicks the tab of the page that holds the control (none for a control beside
// the pages); then the control is in sight.
void TurnTo(QTabWidget* tabs, QWidget* control) {
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->widget(tab)->isAncestorOf(control)) ClickTab(tabs, tab);
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is not in sight";
}

// The command bar's Print and Back, below the settings window.
void ClickBarPrint() { ClickVisible(mdiFrame::Default().imgGen[6]); }
void ClickBarBack() { ClickVisible(mdiFrame::Default().imgGen[10]); }

// How many pixels of the image are darker than mid grey.
int DarkPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++n;
    return n;
}

// The names of the shown controls below w that reach out of the control they lie
// on (cut off for the user).
QStringList CutControls(QWidget* w) {
    QStringList cut;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || c->isWindow() || !c->isVisibleTo(w)) continue;
        if (!c->parentWidget()->rect().contains(c->geometry())) cut << name;
    }
    return cut;
}

// The names of the shown controls of a settings window, on each of its pages, that
// are cut off, and whether the window lies inside the main window's work area.
QStringList CutOnAnyPage(QWidget* w, QTabWidget* tabs, const char* shotName) {
    QStringList cut;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        ClickTab(tabs, tab);
        for (const QString& name : CutControls(w)) cut << QStringLiteral("page %1: ").arg(tab) + name;
        SaveShot(w->window(), QStringLiteral("%1_tab%2").arg(QString::fromLatin1(shotName)).arg(tab));
    }
    QMdiArea* area = mdiFrame::Default().mdiClient();
    QWidget* placed = w->parentWidget() ? w->parentWidget() : w;
    if (!area->viewport()->rect().contains(placed->geometry()))
        cut << QStringLiteral("window %1 outside the work area %2")
                   .arg(QString::fromLatin1(shotName))
                   .arg(area->width());
    return cut;
}

class PrintWindowTest : public PrintFixture {
protected:
    // The main window's step, which the test sets as a learner who opened a file reaches it.
    MainState& mainState_ = CurrentMainState();
    void SetUp() override {
        PrintFixture::SetUp();
        // As on a machine without a printer where the learner chose no file: the
        // printer writes PDF files, into the learner's own folder.
        CurrentPrinter().setOutputFileName(QString());
        home_ = prg_.file("home");
        QDir().mkpath(home_);
        keptHome_ = qgetenv("HOME");
        keptConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_ + "/.config").toLocal8Bit());
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        session_->FirstPrintCard = session_->FirstPrintList = false;
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
        UnregisterForm("frmAskUser");
        mainState_.MenuStep = 3;
        file_.File.LangFolder = QStringLiteral("Latein");
        mdiFrame& frame = mdiFrame::Default();
        frame.show();
        frame.SetMenuStep(false, 4);
    }
    // Opens a window from the main window's menu, as the learner does at step 4: a
    // click on the menu's title in the menu bar, one on the item.
    static void Menu(QAction* item) {
        auto* menu = qobject_cast<QMenu*>(item->parent());
        ASSERT_NE(menu, nullptr) << item->objectName().toStdString();
        ClickMenuItem(mdiFrame::Default().menuBar(), menu, item->text());
    }
    void TearDown() override {
        for (QWidget* w :
             std::initializer_list<QWidget*>{frmPrintCard::Exists() ? &frmPrintCard::Default() : nullptr,
                                             frmPrintList::Exists() ? &frmPrintList::Default() : nullptr,
                                             frmPrintCardInfo::Exists() ? &frmPrintCardInfo::Default() : nullptr,
                                             frmPrintListInfo::Exists() ? &frmPrintListInfo::Default() : nullptr,
                                             frmPreview::Exists() ? &frmPreview::Default() : nullptr,
                                             frmPrinter::Exists() ? &frmPrinter::Default() : nullptr})
            delete w;
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
        qputenv("HOME", keptHome_);
        qputenv("XDG_CONFIG_HOME", keptConfig_);
        if (keptConfig_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        PrintFixture::TearDown();
    }
    // Chooses the file the printer writes as a learner does: in the printer dialog
    // of the printer settings, the file typed into the dialog's file box.
    static void ChooseOutputFile(frmPrinter& w, const QString& file) {
        bool chosen = false;
        WhenShown([&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no printer dialog";
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(box, nullptr);
            TypeOver(box, file);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            ClickVisible(buttons->button(QDialogButtonBox::Ok));
            chosen = true;
        });
        ClickVisible(w.cmdPrintDlg);
        ASSERT_TRUE(chosen);
    }
    // Prints the test page from the printer settings, opened from the menu, into
    // the file chosen there, and closes them with Cancel.
    static void PrintTestPageInto(const QString& file) {
        bool ran = false;
        WhenShown([&] {
            frmPrinter& w = frmPrinter::Default();
            ChooseOutputFile(w, file);
            DialogSeam::QueueButton(vbOK);  // the message that names the file
            ClickVisible(w.cmdTestPage);
            ClickVisible(w.cmdCancel);
            ran = true;
        });
        Menu(mdiFrame::Default().mnuPrinter);
        ASSERT_TRUE(ran);
    }
    // A file printed into the learner's folder.
    QString Home(const QString& name) const { return QDir(home_).filePath(name); }
    // The list print window, opened from the menu, with every entry chosen.
    static void ListEveryEntry() {
        Menu(mdiFrame::Default().mnuPrintList);
        frmPrintList& w = frmPrintList::Default();
        ASSERT_TRUE(w.isVisible());
        ClickTab(w.tabPrintList, 0);
        ClickBox(w.optAllVocs);
    }
    // Anna, with the shipped sample files copied into her vocabulary folder.
    void CopyShippedSamples() {
        session_.User().ShortName = QStringLiteral("anna");
        SetUserFolders(session_.User());
        LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
        std::filesystem::copy(
            (ShippedDataDir() + "Vokabeln").toStdString(), prg_.file("Vokabeln").toStdString(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Opens the copied sample file of a language folder.
    void OpenSample(const QString& folder) {
        CloseVocDB(true, CurrentVocFile());
        file_.File.LangFolder = folder;
        ASSERT_TRUE(LoadFile(prg_.file("Vokabeln/" + folder + "/"), QStringLiteral("Grundwortschatz.vt2"), false,
                             CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles()));
    }
    // The messages that named a file printed into.
    static QStringList PrintedInto() {
        QStringList files;
        for (const ShownDialog& d : DialogSeam::Shown())
            if (d.text.startsWith(QStringLiteral("Es wurde in diese Datei gedruckt:")))
                files << d.text.section('\n', 2).trimmed();
        return files;
    }
    QString home_;
    QByteArray keptHome_, keptConfig_;
};

TEST_F(PrintWindowTest, CardsFrontsThenBacks) {
    AddVocs(13);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& w = frmPrintCard::Default();
    ASSERT_TRUE(w.isVisible());
    ClickTab(w.tabPrintCard, 0);
    ClickBox(w.optAllVocs);
    ClickTab(w.tabPrintCard, 1);
    ClickBox(w.chkOnlyPrintable);
    ASSERT_TRUE(w.chkLeaveBlank->isVisible());
    ClickBox(w.chkLeaveBlank);
    EXPECT_EQ(w.lblCalcPages->text(), QStringLiteral(" 13 Vokabeln auf 3 Seiten"));
    for (int tab = 0; tab < 5; ++tab) {
        ClickTab(w.tabPrintCard, tab);
        SaveShot(w.window(), QStringLiteral("card_tab%1").arg(tab));
    }
    // With no printer each side goes into a file of its own: the learner is asked
    // where, offered a name for the side, and a message names the file. A cancelled
    // question prints nothing.
    const QString fronts = Home(QStringLiteral("Vokabelkärtchen - Vorderseiten.pdf"));
    const QString backs = Home(QStringLiteral("Vokabelkärtchen - Rückseiten.pdf"));
    bool ran = false;
    WhenShown([&] {
        frmPrintCardInfo& run = frmPrintCardInfo::Default();
        EXPECT_EQ(run.lblVocsOnPages->text(), QStringLiteral("(13 Vokabeln auf 3 Seiten)"));
        EXPECT_EQ(run.txtToPage->text(), QStringLiteral("3"));
        DialogSeam::Clear();
        DialogSeam::QueueText(QString());  // the learner cancels the file dialog
        QTest::mouseClick(run.cmdPrintFront, Qt::LeftButton);
        ASSERT_EQ(DialogSeam::Shown().size(), 1u);
        EXPECT_EQ(DialogSeam::Shown()[0].kind, ShownDialog::SaveFile);
        EXPECT_EQ(DialogSeam::Shown()[0].defaultText, QFileInfo(fronts).fileName());
        DialogSeam::QueueText(fronts);
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(run.cmdPrintFront, Qt::LeftButton);
        DialogSeam::QueueText(backs);
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(run.cmdPrintBack, Qt::LeftButton);
        ASSERT_GE(DialogSeam::Shown().size(), 4u);
        EXPECT_EQ(DialogSeam::Shown()[3].defaultText, QFileInfo(backs).fileName());
        SaveShot(run.window(), QStringLiteral("card_run"));
        QTest::mouseClick(run.cmdOK, Qt::LeftButton);
        ran = true;
    });
    ClickBarPrint();
    ASSERT_TRUE(ran);
    EXPECT_EQ(PrintedInto(), QStringList({fronts, backs}));
    pdf_ = fronts;
    EXPECT_EQ(PdfPages(), 3);
    EXPECT_TRUE(PdfText(1).contains(QStringLiteral("amicus 1")));
    pdf_ = backs;
    EXPECT_EQ(PdfPages(), 3);
    const QString back = PdfText(1).simplified();
    EXPECT_LT(back.indexOf(QStringLiteral("Freund 2")), back.indexOf(QStringLiteral("Freund 1 ")));
}

TEST_F(PrintWindowTest, CardFormatFromTheOutputFormatDialog) {
    AddVocs(3);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& w = frmPrintCard::Default();
    ClickTab(w.tabPrintCard, 3);
    const QString before = w.lblOutSimple[0]->text();
    WhenShown([] {
        frmOutSimple& d = frmOutSimple::Default();
        ClickCheck(d.chkShowSent, !d.chkShowSent->isChecked());
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdOutSimple[0], Qt::LeftButton);
    EXPECT_NE(w.lblOutSimple[0]->text(), before);
    EXPECT_EQ(w.lblOutSimple[0]->text(), w.Settings().Formats[0].Capt);
    // Cancel keeps the format.
    const QString now = w.lblOutSimple[0]->text();
    WhenShown([] {
        frmOutSimple& d = frmOutSimple::Default();
        ClickCheck(d.chkShowSent, !d.chkShowSent->isChecked());
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdOutSimple[0], Qt::LeftButton);
    EXPECT_EQ(w.lblOutSimple[0]->text(), now);
}

// OK of the run window confirms the range typed: a range not yet printed is
// printed before the window closes, and the message names the file.
TEST_F(PrintWindowTest, OkOfTheRunWindowPrintsTheRangeTyped) {
    AddVocs(250);
    LoadVocCountForTest();
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    bool ran = false, closed = false;
    WhenShown([&] {
        frmPrintListInfo& run = frmPrintListInfo::Default();
        TypeOver(run.txtFromPage, QStringLiteral("2"));
        TypeOver(run.txtToPage, QStringLiteral("3"));
        DialogSeam::QueueText(Home(QStringLiteral("Vokabelliste.pdf")));  // where the list goes
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(run.cmdOK, Qt::LeftButton);
        closed = !run.isVisible();
        ran = true;
    });
    ClickBarPrint();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(closed);
    pdf_ = Home(QStringLiteral("Vokabelliste.pdf"));
    EXPECT_EQ(PrintedInto(), QStringList({pdf_}));
    EXPECT_EQ(PdfPages(), 2);
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "no message named the file";
}

// Without a printer, "Drucken" asks where the list goes; cancelling that prints
// nothing and keeps the box open, and "Abbrechen" closes the box unprinted.
TEST_F(PrintWindowTest, PrintingTheRangeAsksWhereAndCanBeCancelled) {
    AddVocs(250);
    LoadVocCountForTest();
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    const QString chosen = Home(QStringLiteral("Listen/Latein Seite 2.pdf"));
    QDir().mkpath(QFileInfo(chosen).absolutePath());
    bool ran = false;
    WhenShown([&] {
        frmPrintListInfo& run = frmPrintListInfo::Default();
        ASSERT_TRUE(run.cmdCancel->isVisible());
        EXPECT_EQ(run.cmdCancel->text(), QStringLiteral("&Abbrechen"));
        TypeOver(run.txtFromPage, QStringLiteral("2"));
        TypeOver(run.txtToPage, QStringLiteral("2"));
        DialogSeam::Clear();
        DialogSeam::QueueText(QString());  // the learner cancels the file dialog
        QTest::mouseClick(run.cmdPrint, Qt::LeftButton);
        ASSERT_EQ(DialogSeam::Shown().size(), 1u);
        EXPECT_EQ(DialogSeam::Shown()[0].kind, ShownDialog::SaveFile);
        EXPECT_EQ(DialogSeam::Shown()[0].defaultText, QStringLiteral("Vokabelliste.pdf"));
        EXPECT_EQ(run.PagesPrinted(), 0);
        EXPECT_TRUE(run.isVisible());
        DialogSeam::QueueText(chosen);
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(run.cmdPrint, Qt::LeftButton);
        EXPECT_EQ(run.PagesPrinted(), 1);
        ClickVisible(run.cmdCancel);
        EXPECT_FALSE(run.isVisible());
        ran = true;
    });
    ClickBarPrint();
    ASSERT_TRUE(ran);
    EXPECT_EQ(PrintedInto(), QStringList({chosen}));
    EXPECT_TRUE(QFileInfo::exists(chosen));
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("Vokabelliste.pdf"))));
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0);
}

TEST_F(PrintWindowTest, ListCountRangeAndPreview) {
    AddVocs(250);
    LoadVocCountForTest();
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    frmPrintList& w = frmPrintList::Default();
    ClickTab(w.tabPrintList, 1);
    QTest::mouseClick(w.picCols[2], Qt::LeftButton);
    EXPECT_EQ(w.Settings().Cols, 2);
    EXPECT_EQ(w.Settings().ElemCount(), 3);
    QTest::mouseClick(w.cmdCalcPages, Qt::LeftButton);
    const QString count = w.lblCalcPages->text();
    EXPECT_TRUE(count.startsWith(QStringLiteral("250 Vokabeln auf "))) << count.toStdString();
    ASSERT_GE(CurrentPrintRun().ListPageCount, 3);

    bool ran = false;
    WhenShown([&] {
        frmPrintListInfo& run = frmPrintListInfo::Default();
        TypeOver(run.txtFromPage, QStringLiteral("2"));
        TypeOver(run.txtToPage, QStringLiteral("3"));
        DialogSeam::QueueText(Home(QStringLiteral("Vokabelliste.pdf")));
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(run.cmdPrint, Qt::LeftButton);
        EXPECT_EQ(run.PagesPrinted(), 2);
        SaveShot(run.window(), QStringLiteral("list_run"));
        QTest::mouseClick(run.cmdOK, Qt::LeftButton);
        ran = true;
    });
    ClickBarPrint();
    ASSERT_TRUE(ran);
    pdf_ = Home(QStringLiteral("Vokabelliste.pdf"));
    EXPECT_EQ(PrintedInto(), QStringList({pdf_}));
    EXPECT_EQ(PdfPages(), 2);

    int darkPage1 = 0;
    QImage page1, page2;
    WhenShown([&] {
        frmPreview& p = frmPreview::Default();
        ClickListItem(p.cboZoom, p.cboZoom->findText(QStringLiteral("Ganze Seite")));
        EXPECT_TRUE(p.cboZoom->currentText().endsWith('%')) << p.cboZoom->currentText().toStdString();
        page1 = p.picPreview->Image().copy();
        darkPage1 = DarkPixels(page1);
        SaveShot(p.window(), QStringLiteral("preview_whole"));
        TypeOver(p.txtPage, QStringLiteral("2"));
        PressKey(Qt::Key_Return);
        page2 = p.picPreview->Image().copy();
        TypeOver(p.cboZoom, QStringLiteral("100%"));
        PressKey(Qt::Key_Return);
        SaveShot(p.window(), QStringLiteral("preview_100"));
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdPreview, Qt::LeftButton);
    EXPECT_GT(darkPage1, 50) << "page 1 shows text";
    EXPECT_NE(page1, page2);
}

TEST_F(PrintWindowTest, RowEditorSplitsDeletesAndDrags) {
    AddVocs(3);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintList);
    frmPrintList& w = frmPrintList::Default();
    TurnTo(w.tabPrintList, w.picRow);
    // Select element 2 by clicking its box, split it.
    const ListPrintSettings s = w.Settings();
    ASSERT_EQ(s.ElemCount(), 3);
    const int mid2 = (s.Row[2].BoxLeft + s.Row[2].BoxRight) / 2;
    QTest::mouseClick(w.picRow, Qt::LeftButton, {}, QPoint(mid2, 10));
    EXPECT_EQ(w.Settings().SelElem, 2);
    QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
    ListPrintSettings t = w.Settings();
    ASSERT_EQ(t.ElemCount(), 4);
    EXPECT_FLOAT_EQ(t.Row[2].Border, 0.325f);
    EXPECT_EQ(t.Row[3].Cont, QStringLiteral("[1]"));
    // Drag the border between elements 1 and 2 far right: it stops before element 2's end.
    const int bx = t.Row[1].BorderX;
    QTest::mousePress(w.picRow, Qt::LeftButton, {}, QPoint(bx, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(w.picRow->width() - 2, 10),
                     w.picRow->mapToGlobal(QPointF(w.picRow->width() - 2, 10)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.picRow, &move);
    const int stopped = w.Settings().Row[1].BorderX;
    QTest::mouseRelease(w.picRow, Qt::LeftButton, {}, QPoint(stopped, 10));
    t = w.Settings();
    EXPECT_GT(t.Row[1].Border, 0.2f);
    EXPECT_LT(t.Row[1].Border, t.Row[2].Border);
    EXPECT_LT(t.Row[1].BorderX, t.Row[2].BoxRight) << "the border stops before element 2's right edge";
    // Released far below the picture, a drag leaves the border where it was.
    const float kept = t.Row[1].Border;
    QTest::mousePress(w.picRow, Qt::LeftButton, {}, QPoint(t.Row[1].BorderX, 10));
    QMouseEvent back(QEvent::MouseMove, QPointF(5, 10), w.picRow->mapToGlobal(QPointF(5, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.picRow, &back);
    QTest::mouseRelease(w.picRow, Qt::LeftButton, {}, QPoint(5, 300));
    EXPECT_FLOAT_EQ(w.Settings().Row[1].Border, kept);
    // Typing beside a language reference is undone.
    TypeOver(w.txtCont, QStringLiteral("[Latein]x"));
    EXPECT_EQ(w.txtCont->text(), QStringLiteral("[Latein]"));
    EXPECT_TRUE(w.cmdOutSimple->isVisibleTo(&w));
    for (int tab = 0; tab < 4; ++tab) {
        ClickTab(w.tabPrintList, tab);
        SaveShot(w.window(), QStringLiteral("list_tab%1").arg(tab));
    }
    // Delete the selected element: the last one reaches the edge.
    TurnTo(w.tabPrintList, w.cmdDel);
    QTest::mouseClick(w.cmdDel, Qt::LeftButton);
    t = w.Settings();
    EXPECT_EQ(t.ElemCount(), 3);
    EXPECT_FLOAT_EQ(t.Row[3].Border, 1.0f);
}

TEST_F(PrintWindowTest, PrinterMarginsAndTestPage) {
    session_.User().ShortName = QStringLiteral("Test");
    session_.User().DefPath = prg_.file("Anwender/Test/Def/");
    bool ran = false;
    WhenShown([&] {
        ran = true;
        frmPrinter& w = frmPrinter::Default();
        const struct {
            QLineEdit* box;
            const char* typed;
        } typed[] = {{w.txtMarginL, "1.0"}, {w.txtMarginR, "0,5"}, {w.txtMarginT, "0.5"}, {w.txtMarginB, "0.5"}};
        for (const auto& t : typed) {
            TypeOver(t.box, QString::fromLatin1(t.typed));
            PressKey(Qt::Key_Tab);
        }
        EXPECT_EQ(w.txtMarginL->text(), QStringLiteral("1 cm "));
        EXPECT_EQ(w.txtMarginR->text(), QStringLiteral("0.5 cm ")) << "a decimal comma, and a zero before the point";
        SaveShot(w.window(), QStringLiteral("printer"));
        DialogSeam::QueueText(Home(QStringLiteral("Drucker-Testseite.pdf")));  // where the page goes
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(w.cmdTestPage, Qt::LeftButton);
        pdf_ = Home(QStringLiteral("Drucker-Testseite.pdf"));
        EXPECT_EQ(PdfPages(), 1);
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    });
    Menu(mdiFrame::Default().mnuPrinter);
    ASSERT_TRUE(ran);
    // OK changed the session's settings and saved them in the user's file.
    EXPECT_FLOAT_EQ(session_->Printer.Margins.Left, 1.0f);
    PrinterSettings saved;
    saved.Margins = {9, 9, 9, 9};
    LoadPrinter(saved, true);
    EXPECT_FLOAT_EQ(saved.Margins.Left, 1.0f);
    EXPECT_FLOAT_EQ(saved.Margins.Right, 0.5f);
    EXPECT_FLOAT_EQ(saved.Margins.Top, 0.5f);
    EXPECT_FLOAT_EQ(saved.Margins.Bottom, 0.5f);
    // The test page was drawn before OK with the margins of that moment (0): its
    // frame lies on the paper's edges; drawn now, 1 cm in from the left.
    pdf_ = prg_.file("again.pdf");
    PrintTestPageInto(pdf_);
    const QImage page = PdfPage(1, 50);
    const int cmPx = int(50 / 2.54);
    int darkAtMargin = 0;
    for (int dx = -2; dx <= 2; ++dx)
        if (qGray(page.pixel(cmPx + dx, page.height() / 2)) < 128) ++darkAtMargin;
    EXPECT_GT(darkAtMargin, 0);
    EXPECT_GT(qGray(page.pixel(cmPx / 2, page.height() / 2)), 200) << "nothing left of the frame";
}

// With no printer and no file chosen the learner is asked where the test page
// goes (cancelled: nothing printed), and the message names the file. A job that
// cannot write its file says why, and the printer stays ready: the next test page
// prints.
TEST_F(PrintWindowTest, TestPageWithoutPrinterOrFileThenAgain) {
    const QString blocked = prg_.file("blocked");
    QFile stone(blocked);
    ASSERT_TRUE(stone.open(QIODevice::WriteOnly));
    stone.close();
    bool ran = false;
    WhenShown([&] {
        ran = true;
        frmPrinter& w = frmPrinter::Default();
        DialogSeam::Clear();
        DialogSeam::QueueText(QString());  // the learner cancels the file dialog
        QTest::mouseClick(w.cmdTestPage, Qt::LeftButton);
        ASSERT_EQ(DialogSeam::Shown().size(), 1u);
        EXPECT_EQ(DialogSeam::Shown()[0].kind, ShownDialog::SaveFile);
        EXPECT_EQ(DialogSeam::Shown()[0].defaultText, QStringLiteral("Drucker-Testseite.pdf"));
        DialogSeam::QueueText(Home(QStringLiteral("Drucker-Testseite.pdf")));
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(w.cmdTestPage, Qt::LeftButton);
        // A file in the place of a folder: nothing can be written there.
        DialogSeam::QueueText(blocked + QStringLiteral("/Drucker-Testseite.pdf"));
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(w.cmdTestPage, Qt::LeftButton);
        DialogSeam::QueueText(Home(QStringLiteral("Drucker-Testseite (2).pdf")));
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(w.cmdTestPage, Qt::LeftButton);
        QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
    });
    Menu(mdiFrame::Default().mnuPrinter);
    ASSERT_TRUE(ran);
    EXPECT_EQ(PrintedInto(), QStringList({Home(QStringLiteral("Drucker-Testseite.pdf")),
                                          Home(QStringLiteral("Drucker-Testseite (2).pdf"))}));
    QStringList errors;
    for (const ShownDialog& d : DialogSeam::Shown())
        if (d.text.contains(QStringLiteral("Fehler beim Drucken der Testseite"))) errors << d.text;
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(blocked + "/Drucker-Testseite.pdf kann nicht geschrieben werden"))
        << errors[0].toStdString();
    pdf_ = Home(QStringLiteral("Drucker-Testseite (2).pdf"));
    EXPECT_EQ(PdfPages(), 1);
}

// The three lines of the test page are Arial 12 pt, each centred on the page.
TEST_F(PrintWindowTest, TestPageTextIsTwelvePointAndCentred) {
    pdf_ = prg_.file("test.pdf");
    PrintTestPageInto(pdf_);
    const int dpi = 200;
    const QImage page = PdfPage(1, dpi);
    ASSERT_FALSE(page.isNull());
    // The ink of the first line, between the frame's lines.
    const int edge = 10;
    int top = -1, bottom = -1, left = page.width(), right = -1;
    for (int y = page.height() / 10 - 5; y < page.height() / 4 && bottom < 0; ++y) {
        bool ink = false;
        for (int x = edge; x < page.width() - edge; ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                ink = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (ink && top < 0) top = y;
        if (!ink && top >= 0) bottom = y;
    }
    ASSERT_GT(bottom, top);
    // "Der nicht bedruckbare Bereich ist" has no descender: its ink reaches from
    // the ascender (0.73 of the size in Arial) to the base line.
    EXPECT_NEAR((bottom - top) * 72.0 / dpi / 0.73, 12.0, 0.8);
    EXPECT_NEAR((left + right) / 2.0, page.width() / 2.0, 0.1 / 2.54 * dpi) << "within a millimetre of the middle";
}

// The preview learns the number of pages: page 40 of a short list is corrected to
// its last page. An entry too long for a whole column is reported there too.
TEST_F(PrintWindowTest, ListPreviewLearnsThePageCountAndReportsCutEntries) {
    QString longText;
    for (int i = 0; i < 500; ++i) longText += QStringLiteral("amicus ");
    AddVoc(longText, QStringLiteral("Freund"));
    AddVocs(100);
    LoadVocCountForTest();
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    frmPrintList& w = frmPrintList::Default();
    QString page, last;
    bool warned = false;
    WhenShown([&] {
        frmPreview& p = frmPreview::Default();
        warned = !DialogSeam::Shown().isEmpty();
        TypeOver(p.txtPage, QStringLiteral("40"));
        PressKey(Qt::Key_Return);
        page = p.txtPage->text();
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(w.cmdPreview, Qt::LeftButton);
    EXPECT_TRUE(warned) << "page 1 holds the cut entry";
    ASSERT_GT(CurrentPrintRun().ListPageCount, 1);
    EXPECT_EQ(page, QString::number(CurrentPrintRun().ListPageCount));
    ASSERT_FALSE(DialogSeam::Shown().isEmpty());
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QStringLiteral("Achtung: 1 Vokabel konnte nicht")));
}

// A page number past the end, typed into the page box, shows the last page, not
// empty paper; the wheel scrolls the page; Alt+S closes it; after closing, the main
// window is the active one, so that the next click is not spent on activating it.
TEST_F(PrintWindowTest, ListPreviewPastTheEndWheelAndClose) {
    AddVocs(100);
    LoadVocCountForTest();
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    frmPrintList& w = frmPrintList::Default();
    QImage pastEnd, lastPage;
    QString shownPastEnd;
    int before = -1, after = -1;
    bool barShown = false, closedByKey = false;
    WhenShown([&] {
        frmPreview& p = frmPreview::Default();
        const auto typePage = [&](const QString& page) {
            // The check below names the widget that has the focus when the wait ends without it.
            static_cast<void>(QTest::qWaitFor([&] { return QApplication::focusWidget() == p.txtPage; }, 2000));
            QWidget* box = QApplication::focusWidget();
            ASSERT_EQ(box, p.txtPage) << (box ? box->objectName().toStdString() : "no focus") << " active: "
                                      << (QApplication::activeWindow()
                                              ? QApplication::activeWindow()->objectName().toStdString()
                                              : "none");
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, page);
            QTest::keyClick(box, Qt::Key_Return);
        };
        typePage(QStringLiteral("400"));
        pastEnd = p.picPreview->Image();
        shownPastEnd = p.txtPage->text();
        typePage(shownPastEnd);
        lastPage = p.picPreview->Image();
        barShown = p.vsbPreview->isVisible();
        before = p.vsbPreview->value();
        const QPoint at = p.picPreview->rect().center();
        QWheelEvent wheel(at, p.picPreview->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(p.picPreview, &wheel);
        after = p.vsbPreview->value();
        // Alt+S, typed where the keyboard is, presses the close button (a pressed
        // button shows itself down a moment first); where another control claims the
        // letter too, it only moves the focus, and the click ends the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        closedByKey = QTest::qWaitFor([&] { return !p.isVisible(); }, 2000);
        if (!closedByKey) QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdPreview, Qt::LeftButton);
    EXPECT_TRUE(closedByKey) << "Alt+S did not close the preview";
    ASSERT_GT(CurrentPrintRun().ListPageCount, 1);
    EXPECT_EQ(shownPastEnd, QString::number(CurrentPrintRun().ListPageCount));
    EXPECT_FALSE(pastEnd.isNull());
    EXPECT_EQ(pastEnd, lastPage) << "the page past the end drew something else than the last page";
    ASSERT_TRUE(barShown) << "a page at 100 % is taller than the preview";
    EXPECT_GT(after, before);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &mdiFrame::Default(); }, 2000));
}

// The borders the boxes accept are printed: a top border of 24 cm (A4 leaves up
// to 27.7 cm) is counted, not refused.
TEST_F(PrintWindowTest, BordersTheBoxesAcceptAreCounted) {
    AddVocs(3);
    LoadVocCountForTest();
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    frmPrintList& w = frmPrintList::Default();
    ClickTab(w.tabPrintList, 2);
    TypeOver(w.txtBrdUp, QStringLiteral("24"));
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(w.txtBrdUp->text(), QStringLiteral("24 cm "));
    QTest::mouseClick(w.cmdCalcPages, Qt::LeftButton);
    EXPECT_TRUE(w.lblCalcPages->text().startsWith(QStringLiteral("3 Vokabeln auf")))
        << w.lblCalcPages->text().toStdString();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

// A German learner types decimal commas into the boxes of the list settings: each
// box shows the number with a point, the scroll bar, the printed row and the
// limits of the opposite border use it, and a saved setting reads it back.
TEST_F(PrintWindowTest, DecimalCommasInTheListBoxes) {
    session_.User().PrlPath = prg_.file("Anwender/Test/Data/Prl/");
    AddVocs(3);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintList);
    frmPrintList& w = frmPrintList::Default();
    const auto type = [&w](QLineEdit* box, const char* text) {
        TurnTo(w.tabPrintList, box);
        TypeOver(box, QString::fromLatin1(text));
        ASSERT_EQ(QApplication::focusWidget(), box);
        PressKey(Qt::Key_Tab);
    };
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* shown;
    } typed[] = {{w.txtBetween, "1,5", "1.5 cm "},
                 {w.txtRowDist, "-0,5 cm", "-0.5 cm "},
                 {w.txtParaFact, "1,5", "1.5"},
                 {w.txtBrdRight, "20", "19 cm "},
                 {w.txtBrdLeft, "2,5", "2.5 cm "}};
    for (const auto& t : typed) {
        type(t.box, t.typed);
        EXPECT_EQ(t.box->text(), QString::fromLatin1(t.shown)) << t.typed;
    }
    EXPECT_FLOAT_EQ(ProgramStyles().ParaFact[6], 1.5f);
    // The right border leaves 2 cm of the page beside the left one of 2.5 cm.
    const double pageCm = TwipsToCm(PageMetrics().Width);
    EXPECT_NEAR(BoxCm(w.txtBrdRight->text()), pageCm - 2 - 2.5, 0.051) << w.txtBrdRight->text().toStdString();
    type(w.txtBrdRight, ",5");
    EXPECT_EQ(w.txtBrdRight->text(), QStringLiteral("0.5 cm "));
    // Up in a box that still holds the typed comma steps from 0.5.
    TurnTo(w.tabPrintList, w.txtBetween);
    TypeOver(w.txtBetween, QStringLiteral("0,5"));
    PressKey(Qt::Key_Up);
    EXPECT_EQ(w.txtBetween->text(), QStringLiteral("0.6"));
    type(w.txtBetween, "1,5");
    ASSERT_EQ(w.txtBetween->text(), QStringLiteral("1.5 cm "));
    EXPECT_EQ(w.hsbBetween->value(), 15);
    SaveShot(w.window(), QStringLiteral("list_decimal_comma"));

    const ListPrintSettings s = w.Settings();
    ListGeometry g;
    PrintListPrep(s, PageMetrics(), 12, g);
    EXPECT_EQ(g.ElemGap, CmToTwips(1.5f));
    EXPECT_EQ(g.RowGap, CmToTwips(-0.5f));
    EXPECT_EQ(g.TextLeft, CmToTwips(2.5f) - 1 - g.OffsetLeft);
    EXPECT_EQ(g.TextRight, g.PaperWidth - CmToTwips(0.5f) - 1 - g.OffsetLeft);

    // Saved under a name, the file keeps the texts with a point and reads back.
    TurnTo(w.tabPrintList, w.txtPrlFile);
    TypeOver(w.txtPrlFile, QStringLiteral("Komma"));
    QTest::mouseClick(w.cmdSavePrl, Qt::LeftButton);
    const QString file = ToFsPath(PresetPersonalFolder(CurrentSession().User, 2) + QStringLiteral("Komma.prl"));
    ASSERT_TRUE(QFile::exists(file));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.contains("\"12\",\"1.5 cm \"")) << bytes.left(200).toStdString();
    EXPECT_TRUE(bytes.contains("\"-0.5 cm \"")) << bytes.left(200).toStdString();
    ListPrintSettings r;
    QString problem;
    ASSERT_EQ(ReadPrlFile(file, r, problem), PresetLoad::Loaded) << problem.toStdString();
    EXPECT_DOUBLE_EQ(BoxCm(r.Between), 1.5);
    EXPECT_DOUBLE_EQ(BoxCm(r.BrdRight), 0.5);
    EXPECT_DOUBLE_EQ(BoxCm(r.RowDist), -0.5);
    EXPECT_DOUBLE_EQ(BoxDecimal(r.ParaFact), 1.5);
}

// The card settings read a decimal comma in a card margin and a font size; a
// saved setting keeps the margin with a point.
TEST_F(PrintWindowTest, DecimalCommasInTheCardBoxes) {
    session_.User().PrcPath = prg_.file("Anwender/Test/Data/Prc/");
    AddVocs(3);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& w = frmPrintCard::Default();
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* shown;
    } typed[] = {{w.txtXBorder, "0,5", "0.5%"}, {w.txtYBorder, "12,5%", "12.5%"}, {w.txtExpMax, "10,5", "10 "}};
    for (const auto& t : typed) {
        TurnTo(w.tabPrintCard, t.box);
        TypeOver(t.box, QString::fromLatin1(t.typed));
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(t.box->text(), QString::fromLatin1(t.shown)) << t.typed;
    }
    TurnTo(w.tabPrintCard, w.txtPrcFile);
    TypeOver(w.txtPrcFile, QStringLiteral("Komma"));
    QTest::mouseClick(w.cmdSavePrc, Qt::LeftButton);
    const QString file = ToFsPath(PresetPersonalFolder(CurrentSession().User, 1) + QStringLiteral("Komma.prc"));
    CardPrintSettings r;
    QString problem;
    ASSERT_EQ(ReadPrcFile(file, r, problem), PresetLoad::Loaded) << problem.toStdString();
    EXPECT_EQ(r.XBorder, QStringLiteral("0.5%"));
    EXPECT_DOUBLE_EQ(BorderPercent(r.XBorder), 0.5);
    EXPECT_DOUBLE_EQ(BorderPercent(r.YBorder), 12.5);
}

// At 800 x 600 with both side panels the work area is 480 pixels wide: both
// settings windows lie inside it with every control whole, on every page.
TEST_F(PrintWindowTest, SettingsWindowsFitTheWorkAreaAt800x600) {
    AddVocs(3);
    LoadVocCountForTest();
    mdiFrame& frame = mdiFrame::Default();
    ASSERT_EQ(frame.size(), QSize(800, 600));
    Menu(frame.mnuPrintCards);
    frmPrintCard& card = frmPrintCard::Default();
    ASSERT_TRUE(card.isVisible());
    EXPECT_TRUE(frame.picLeft->isVisible() && frame.picRight->isVisible());
    EXPECT_EQ(CutOnAnyPage(&card, card.tabPrintCard, "card"), QStringList());
    QTest::mouseClick(card.cmdLandscape, Qt::LeftButton);
    EXPECT_EQ(CutControls(&card), QStringList()) << "landscape miniature";
    Menu(frame.mnuPrintList);
    frmPrintList& list = frmPrintList::Default();
    ASSERT_TRUE(list.isVisible());
    QTest::mouseClick(list.lblCols[3], Qt::LeftButton);
    EXPECT_EQ(CutOnAnyPage(&list, list.tabPrintList, "list"), QStringList());
    // The buttons' captions are whole, also the one shown once a setting is chosen.
    for (QWidget* window : {static_cast<QWidget*>(&card), static_cast<QWidget*>(&list)})
        for (QPushButton* b : window->findChildren<QPushButton*>())
            EXPECT_LE(b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8, b->width())
                << b->objectName().toStdString() << " " << b->text().toStdString();
    // The run window's count line for a long run stays clear of the info symbol.
    Menu(frame.mnuPrintCards);
    TurnTo(card.tabPrintCard, card.optAllVocs);
    ClickBox(card.optAllVocs);
    bool measured = false;
    WhenShown([&] {
        frmPrintCardInfo& run = frmPrintCardInfo::Default();
        const QString longest = QStringLiteral("(1000 Vokabeln auf 125 Seiten)");
        EXPECT_LE(run.lblVocsOnPages->fontMetrics().horizontalAdvance(longest), run.lblVocsOnPages->width());
        EXPECT_FALSE(run.lblVocsOnPages->geometry().intersects(run.imgHint->geometry()))
            << run.imgHint->geometry().x() << "," << run.imgHint->geometry().y() << " " << run.imgHint->width()
            << " window " << run.width();
        measured = true;
        ActivateWindowOf(&run);
        PressKey(Qt::Key_Escape);
    });
    ClickBarPrint();
    EXPECT_TRUE(measured);
}

// Enter anywhere in a settings window starts Print, through the command bar, but
// not on the page of saved settings, where it belongs to the name boxes.
TEST_F(PrintWindowTest, EnterInTheWorkAreaPrints) {
    AddVocs(3);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& card = frmPrintCard::Default();
    Menu(mdiFrame::Default().mnuPrintList);
    frmPrintList& list = frmPrintList::Default();
    const struct {
        bool cards;
        int tab;
        QWidget* focus;
        bool prints;
    } cases[] = {{true, 1, card.txtXDiv, true},      {true, 1, card.chkUpsideDown, true},
                 {true, 2, card.cboXAlign, true},    {true, 3, card.cboFrontCont, true},
                 {true, 1, card.tabPrintCard, true}, {true, 4, card.txtPrcFile, false},
                 {true, 4, card.lstPrc, false},      {false, 1, list.txtBetween, true},
                 {false, 2, list.txtNum, true},      {false, 1, list.txtCont, true},
                 {false, 3, list.txtPrlFile, false}, {false, 3, list.txtFileDescription, false}};
    for (const auto& c : cases) {
        QWidget* window = c.cards ? static_cast<QWidget*>(&card) : static_cast<QWidget*>(&list);
        // The menu command chooses the last selection: all entries are chosen again.
        Menu(c.cards ? mdiFrame::Default().mnuPrintCards : mdiFrame::Default().mnuPrintList);
        QTabWidget* tabs = c.cards ? card.tabPrintCard : list.tabPrintList;
        ClickTab(tabs, 0);
        ClickBox(c.cards ? card.optAllVocs : list.optAllVocs);
        ClickTab(tabs, c.tab);
        TabTo(c.focus);
        bool printed = false;
        QTimer::singleShot(0, [&] {
            QWidget* run = c.cards ? static_cast<QWidget*>(&frmPrintCardInfo::Default())
                                   : static_cast<QWidget*>(&frmPrintListInfo::Default());
            if (!run->isVisible()) return;
            printed = true;
            ActivateWindowOf(run);
            PressKey(Qt::Key_Escape);
        });
        PressKey(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(printed, c.prints) << c.focus->objectName().toStdString() << " on page " << c.tab;
        EXPECT_TRUE(window->isVisible());
    }
}

// The up and down buttons beside the boxes step them like the keys and redraw the
// miniature and its count line; at the ends of a range they do nothing.
TEST_F(PrintWindowTest, SpinButtonsStepTheBoxes) {
    AddVocs(13);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& w = frmPrintCard::Default();
    ClickTab(w.tabPrintCard, 0);
    ClickBox(w.optAllVocs);
    ClickTab(w.tabPrintCard, 1);
    auto click = [&w](const char* name, int times) {
        auto* b = w.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        for (int i = 0; i < times; ++i) QTest::mouseClick(b, Qt::LeftButton);
    };
    EXPECT_EQ(w.lblCalcPages->text(), QStringLiteral(" 13 Vokabeln auf 2 Seiten"));
    click("updXDiv_Up", 2);
    EXPECT_EQ(w.txtXDiv->text(), QStringLiteral("4"));
    EXPECT_EQ(w.lblCalcPages->text(), QStringLiteral(" 13 Vokabeln auf 1 Seite"));
    ClickBox(w.chkOnlyPrintable);
    ClickBox(w.chkLeaveBlank);
    click("updYDiv_Down", 5);
    EXPECT_EQ(w.txtYDiv->text(), QStringLiteral("2")) << "the blank bottom row keeps two rows";
    EXPECT_EQ(w.lblCalcPages->text(), QStringLiteral(" 13 Vokabeln auf 4 Seiten"));
    click("updXBorder_Up", 7);
    EXPECT_EQ(w.txtXBorder->text(), QStringLiteral("40%"));
    click("updYBorder_Down", 1);
    EXPECT_EQ(w.txtYBorder->text(), QStringLiteral("5%"));
    ClickTab(w.tabPrintCard, 2);
    click("updExpMax_Up", 1);
    EXPECT_EQ(w.txtExpMax->text(), QStringLiteral("20 "));
    click("updExpMin_Down", 5);
    EXPECT_EQ(w.txtExpMin->text(), QStringLiteral("6 "));

    Menu(mdiFrame::Default().mnuPrintList);
    frmPrintList& list = frmPrintList::Default();
    ClickTab(list.tabPrintList, 1);
    const QImage before = list.picPage->Image().copy();
    auto* up = list.findChild<QToolButton*>(QStringLiteral("updFontSize_Up"));
    ASSERT_NE(up, nullptr);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(list.txtFontSize->text(), QStringLiteral("14"));
    EXPECT_NE(list.picPage->Image(), before) << "taller lines in the page sketch";
}

// The pictograms and their labels choose the number of columns; the column
// distance and the dividing line show only with two or three columns.
TEST_F(PrintWindowTest, ColumnPictogramsChooseTheColumns) {
    AddVocs(3);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintList);
    frmPrintList& w = frmPrintList::Default();
    ClickTab(w.tabPrintList, 1);
    QTest::mouseClick(w.picCols[1], Qt::LeftButton);
    EXPECT_EQ(w.Settings().Cols, 1);
    EXPECT_FALSE(w.txtDistance->isVisible());
    EXPECT_FALSE(w.chkLine->isVisible());
    const QImage one = w.picCols[1]->Image().copy();
    QTest::mouseClick(w.lblCols[3], Qt::LeftButton);
    EXPECT_EQ(w.Settings().Cols, 3);
    EXPECT_TRUE(w.txtDistance->isVisible());
    EXPECT_TRUE(w.chkLine->isVisible());
    EXPECT_TRUE(w.lblCols[3]->font().bold());
    EXPECT_FALSE(w.lblCols[1]->font().bold());
    EXPECT_NE(w.picCols[1]->Image(), one) << "the chosen pictogram is drawn highlighted";
}

// "Je eine Seite ..." is stored by OK only, and read again when the run window
// opens the next time.
TEST_F(PrintWindowTest, OneByOneIsStoredByOk) {
    AddVocs(20);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& w = frmPrintCard::Default();
    ClickTab(w.tabPrintCard, 0);
    ClickBox(w.optAllVocs);
    const struct {
        bool check;
        bool ok;
        bool stored;
    } steps[] = {{true, false, false}, {true, true, true}, {false, false, true}, {false, true, false}};
    for (const auto& step : steps) {
        bool shownChecked = false;
        WhenShown([&] {
            frmPrintCardInfo& run = frmPrintCardInfo::Default();
            shownChecked = run.chkOneByOne->isChecked();
            ClickCheck(run.chkOneByOne, step.check);
            EXPECT_EQ(run.txtToPage->text(), step.check ? QStringLiteral("1") : QStringLiteral("3"));
            if (step.ok) QTest::mouseClick(run.cmdOK, Qt::LeftButton);
            else {
                ActivateWindowOf(&run);
                PressKey(Qt::Key_Escape);
            }
        });
        const bool before = CurrentSession().Opts.Bool(Opt_CardOneByOne);
        ClickBarPrint();
        EXPECT_EQ(shownChecked, before) << "the box shows the stored option";
        EXPECT_EQ(CurrentSession().Opts.Bool(Opt_CardOneByOne), step.stored);
    }
}

// A saved setting of the card window is removed again by the Delete key in its list.
TEST_F(PrintWindowTest, DeleteKeyRemovesASavedSetting) {
    session_.User().PrcPath = prg_.file("Anwender/Test/Data/Prc/");
    AddVocs(3);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& w = frmPrintCard::Default();
    TurnTo(w.tabPrintCard, w.txtPrcFile);
    ASSERT_EQ(w.tabPrintCard->tabText(w.tabPrintCard->currentIndex()), QStringLiteral("D&atei"));
    TypeOver(w.txtPrcFile, QStringLiteral("Meine Karten"));
    QTest::mouseClick(w.cmdSavePrc, Qt::LeftButton);
    const QString file = ToFsPath(PresetPersonalFolder(CurrentSession().User, 1) + QStringLiteral("Meine Karten.prc"));
    ASSERT_TRUE(QFile::exists(file));
    const QList<QListWidgetItem*> mine = w.lstPrc->findItems(QStringLiteral("Meine Karten"), Qt::MatchStartsWith);
    ASSERT_EQ(mine.size(), 1);
    ClickInto(w.lstPrc->viewport(), w.lstPrc->visualItemRect(mine.first()).center());
    ASSERT_EQ(w.lstPrc->currentItem(), mine.first());
    DialogSeam::QueueButton(vbYes);
    PressKey(Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(w.lstPrc->findItems(QStringLiteral("Meine Karten"), Qt::MatchStartsWith).isEmpty());
}

// The info image of the run windows and the preview shows their short information.
TEST_F(PrintWindowTest, InfoImageShowsTheShortInformation) {
    AddVocs(3);
    LoadVocCountForTest();
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    frmPrintList& w = frmPrintList::Default();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& card = frmPrintCard::Default();
    ClickTab(card.tabPrintCard, 0);
    ClickBox(card.optAllVocs);
    for (int which = 0; which < 3; ++which) {
        // Print in the command bar below the card window, then the list window
        // (their menu command chooses the last selection: all entries again).
        if (which < 2) {
            Menu(which == 0 ? mdiFrame::Default().mnuPrintCards : mdiFrame::Default().mnuPrintList);
            QTabWidget* tabs = which == 0 ? card.tabPrintCard : w.tabPrintList;
            QAbstractButton* all = which == 0 ? card.optAllVocs : w.optAllVocs;
            TurnTo(tabs, all);
            ClickBox(all);
        }
        bool hintShown = false;
        WhenShown([&] {
            QLabel* img = which == 0   ? frmPrintCardInfo::Default().imgHint
                          : which == 1 ? frmPrintListInfo::Default().imgHint
                                       : frmPreview::Default().imgHint;
            ASSERT_TRUE(img->isVisible());
            QTimer::singleShot(0, [&] {
                hintShown = frmHint::Default().isVisible();
                HideFormTracked(&frmHint::Default());
            });
            QTest::mouseClick(img, Qt::LeftButton);
            QWidget* window = img->window();
            EXPECT_TRUE(window->isVisible()) << "the window stays as it was";
            ActivateWindowOf(window);
            PressKey(Qt::Key_Escape);
            EXPECT_FALSE(window->isVisible()) << "Escape closes it";
        });
        if (which < 2) ClickBarPrint();
        else QTest::mouseClick(card.cmdPreview, Qt::LeftButton);
        EXPECT_TRUE(hintShown) << which;
    }
}

// A closed preview holds no page picture; opened again it draws the page whole.
TEST_F(PrintWindowTest, ClosedPreviewLetsItsPictureGo) {
    AddVocs(5);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& w = frmPrintCard::Default();
    ClickTab(w.tabPrintCard, 0);
    ClickBox(w.optAllVocs);
    for (int round = 0; round < 2; ++round) {
        int dark = 0;
        QSize size;
        WhenShown([&] {
            frmPreview& p = frmPreview::Default();
            size = p.picPreview->size();
            dark = DarkPixels(p.picPreview->Image());
            QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(w.cmdPreview, Qt::LeftButton);
        EXPECT_GT(size.width(), 300) << round;
        EXPECT_GT(dark, 50) << round;
        EXPECT_EQ(frmPreview::Default().picPreview->Image().size(), QSize(8, 8));
    }
}

// The shipped Latin, Hebrew and Greek sample files through both settings windows
// and their previews at 800 x 600: the pages show the entries' text (glyph fonts,
// right to left for Hebrew) and no control is cut off.
// A pointed Hebrew word in the right-to-left glyph font reads in the list's print
// preview as in the editor: the ink right of the entry's number is that of the
// codes the editor's box holds for the entry, not of the word's codes in reading
// order drawn left to right.
TEST_F(PrintWindowTest, AHebrewWordInTheListPreviewReadsAsInTheEditor) {
    ScriptStyles styles;
    const QString word = QString::fromUtf8("שָׁלוֹם");
    AddVoc(styles.Markup(word), QString());
    LoadVocCountForTest();
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    frmPrintList& w = frmPrintList::Default();
    QImage page;
    WhenShown([&] {
        frmPreview& p = frmPreview::Default();
        TypeOver(p.cboZoom, QStringLiteral("100%"));
        PressKey(Qt::Key_Return);
        page = p.picPreview->Image().copy();
        SaveShot(p.window(), QStringLiteral("preview_hebrew_word"));
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdPreview, Qt::LeftButton);
    ASSERT_FALSE(page.isNull());
    // The entry's number comes first on its line: the word is what follows the
    // first gap after it.
    auto inked = [&](int x) {
        for (int y = 0; y < page.height(); ++y)
            if (qGray(page.pixel(x, y)) < 128) return true;
        return false;
    };
    int x = 0;
    while (x < page.width() && !inked(x)) ++x;
    for (int blank = 0; x < page.width() && blank < 6; ++x) blank = inked(x) ? 0 : blank + 1;
    const QRect right(x, 0, page.width() - x, page.height());
    EXPECT_LT(InkMismatch(page, right, EditorBoxCodes(styles.Markup(word))), 0.15);
    EXPECT_GT(InkMismatch(page, right, CodesForUnicode(ScriptStyles::Font(10), word, CodeOrder::Reading).codes), 0.3);
}

// The printed list of the shipped Hebrew sample holds each word whole as its PDF
// text, a point at the word's end (the sheva of a final kaf) in its word, so that a
// search for the word finds it (the list's lines read left to right, and a reader
// used to put that point before the word: "ְמֶלֶך").
TEST_F(PrintWindowTest, APrintedHebrewWordIsFoundWholeInThePdf) {
    CopyShippedSamples();
    ASSERT_NO_FATAL_FAILURE(OpenSample(QString::fromUtf8("Hebräisch")));
    ASSERT_NO_FATAL_FAILURE(ListEveryEntry());
    WhenShown([&] {
        frmPrintListInfo& run = frmPrintListInfo::Default();
        DialogSeam::QueueText(Home(QStringLiteral("Vokabelliste.pdf")));
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(run.cmdPrint, Qt::LeftButton);
        QTest::mouseClick(run.cmdOK, Qt::LeftButton);
    });
    ClickBarPrint();
    pdf_ = Home(QStringLiteral("Vokabelliste.pdf"));
    ASSERT_EQ(PrintedInto(), QStringList({pdf_}));
    // Read as laid out and in the reader's own order; a reader marks right-to-left
    // text with direction controls.
    for (const QString& mode : {QStringLiteral("-layout"), QStringLiteral("-nopgbrk")}) {
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {mode, pdf_, QStringLiteral("-")});
        reader.waitForFinished(30000);
        QString text = QString::fromUtf8(reader.readAllStandardOutput());
        text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
        text = text.normalized(QString::NormalizationForm_C);
        for (const char* word : {"מֶלֶךְ", "דֶּרֶךְ", "אָב"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word).normalized(QString::NormalizationForm_C)))
                << word << " (" << mode.toStdString() << ") in " << text.toStdString();
    }
}

TEST_F(PrintWindowTest, SampleFilesInEveryScript) {
    CopyShippedSamples();
    for (const char* lang : {"Latein", "Hebräisch", "Griechisch"}) {
        const QString folder = QString::fromUtf8(lang);
        SCOPED_TRACE(lang);
        ASSERT_NO_FATAL_FAILURE(OpenSample(folder));
        ASSERT_GT(file_.Count, 20);
        const QString tag = folder == "Latein"       ? QStringLiteral("latin")
                            : folder == "Griechisch" ? QStringLiteral("greek")
                                                     : QStringLiteral("hebrew");
        Menu(mdiFrame::Default().mnuPrintCards);
        frmPrintCard& card = frmPrintCard::Default();
        ClickTab(card.tabPrintCard, 0);
        ClickBox(card.optAllVocs);
        EXPECT_EQ(CutOnAnyPage(&card, card.tabPrintCard, qPrintable("card_" + tag)), QStringList());
        int dark = 0;
        WhenShown([&] {
            frmPreview& p = frmPreview::Default();
            dark = DarkPixels(p.picPreview->Image());
            SaveShot(p.window(), QStringLiteral("preview_card_") + tag);
            QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(card.cmdPreview, Qt::LeftButton);
        EXPECT_GT(dark, 50) << "the cards show text";

        Menu(mdiFrame::Default().mnuPrintList);
        frmPrintList& list = frmPrintList::Default();
        ClickTab(list.tabPrintList, 0);
        ClickBox(list.optAllVocs);
        EXPECT_EQ(CutOnAnyPage(&list, list.tabPrintList, qPrintable("list_" + tag)), QStringList());
        dark = 0;
        WhenShown([&] {
            frmPreview& p = frmPreview::Default();
            ClickListItem(p.cboZoom, p.cboZoom->findText(QStringLiteral("Ganze Seite")));
            SaveShot(p.window(), QStringLiteral("preview_list_whole_") + tag);
            TypeOver(p.cboZoom, QStringLiteral("100%"));
            PressKey(Qt::Key_Return);
            dark = DarkPixels(p.picPreview->Image());
            SaveShot(p.window(), QStringLiteral("preview_list_") + tag);
            QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(list.cmdPreview, Qt::LeftButton);
        EXPECT_GT(dark, 50) << "the list shows text";
        ClickBarBack();
        EXPECT_FALSE(list.isVisible());
    }
}

}  // namespace
