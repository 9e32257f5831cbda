// The printing windows as a learner uses them, offscreen with real clicks and
// keys and a PDF file as printer: cards fronts then backs, a list with a page
// count, a page range and the preview, the output format of a card side, and the
// printer settings with their test page.
#include "PrintFixture.h"

#include "core/files/StartPaths.h"
#include "core/settings/UserRec.h"
#include "platform/PictureBox.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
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
#include "print/frmPrinter.h"
#include "selection/frmOutSimple.h"
#include "vocdb/VocCount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Clicks a check box or option button on its indicator.
void ClickBox(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Runs f once the modal window that the next call opens is shown.
void WhenShown(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

// The count of entries the status line shows, as opening the file would set it.
void LoadVocCountForTest() {
    DbRecordset rs = gVocDb.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM \"Voc\""));
    gVocCount = int32_t(rs.Value(0).asInteger());
}

bool PrintTestPageForTest() { return PrintTestPage(CurrentPrinter(), false); }

// With GLOSSA_SCREENS naming a folder, saves a picture of the window there (for
// looking at the windows under a real display).
void Shot(const char* name, QWidget* w) {
    const QString dir = qEnvironmentVariable("GLOSSA_SCREENS");
    if (dir.isEmpty()) return;
    QApplication::processEvents();
    w->window()->grab().save(dir + "/" + QString::fromLatin1(name) + ".png");
}

// How many pixels of the image are darker than mid grey.
int DarkPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++n;
    return n;
}

class PrintWindowTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        gFirstPrintCard = gFirstPrintList = false;
        SetOptBool(kOptHintOff, true);
        RegisterProgramForms();
        UnregisterForm("frmAskUser");
        gMenuStep = 3;
        gOpenFile.LangFolder = QStringLiteral("Latein");
        mdiFrame& frame = mdiFrame::Default();
        frame.show();
        frame.SetMenuStep(false, 4);
    }
    // Opens a window from the main window's menu, as the learner does at step 4.
    static void Menu(QAction* item) { item->trigger(); }
    void TearDown() override {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 frmPrintCard::Exists() ? &frmPrintCard::Default() : nullptr,
                 frmPrintList::Exists() ? &frmPrintList::Default() : nullptr,
                 frmPrintCardInfo::Exists() ? &frmPrintCardInfo::Default() : nullptr,
                 frmPrintListInfo::Exists() ? &frmPrintListInfo::Default() : nullptr,
                 frmPreview::Exists() ? &frmPreview::Default() : nullptr, frmPrinter::Exists() ? &frmPrinter::Default() : nullptr})
            delete w;
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
        PrintFixture::TearDown();
    }
};

TEST_F(PrintWindowTest, CardsFrontsThenBacks) {
    AddVocs(13);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintCards);
    frmPrintCard& w = frmPrintCard::Default();
    ASSERT_TRUE(w.isVisible());
    w.tabPrintCard->setCurrentIndex(0);
    ClickBox(w.optAllVocs);
    w.tabPrintCard->setCurrentIndex(1);
    ClickBox(w.chkOnlyPrintable);
    ASSERT_TRUE(w.chkLeaveBlank->isVisible());
    ClickBox(w.chkLeaveBlank);
    EXPECT_EQ(w.lblCalcPages->text(), QStringLiteral(" 13 Vokabeln auf 3 Seiten"));
    for (int tab = 0; tab < 5; ++tab) {
        w.tabPrintCard->setCurrentIndex(tab);
        Shot(QStringLiteral("card_tab%1").arg(tab).toLatin1().constData(), &w);
    }
    const QString fronts = prg_.file("fronts.pdf"), backs = prg_.file("backs.pdf");
    CurrentPrinter().setOutputFileName(fronts);
    bool ran = false;
    WhenShown([&] {
        frmPrintCardInfo& run = frmPrintCardInfo::Default();
        EXPECT_EQ(run.lblVocsOnPages->text(), QStringLiteral("(13 Vokabeln auf 3 Seiten)"));
        EXPECT_EQ(run.txtToPage->text(), QStringLiteral("3"));
        QTest::mouseClick(run.cmdPrintFront, Qt::LeftButton);
        CurrentPrinter().setOutputFileName(backs);
        QTest::mouseClick(run.cmdPrintBack, Qt::LeftButton);
        Shot("card_run", &run);
        QTest::mouseClick(run.cmdOK, Qt::LeftButton);
        ran = true;
    });
    w.cmdPrint_Click();  // the command bar's Print
    ASSERT_TRUE(ran);
    pdf_ = fronts;
    EXPECT_EQ(PdfPages(), 3);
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
    w.tabPrintCard->setCurrentIndex(3);
    const QString before = w.lblOutSimple[0]->text();
    WhenShown([] {
        frmOutSimple& d = frmOutSimple::Default();
        d.chkShowSent->setChecked(!d.chkShowSent->isChecked());
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdOutSimple[0], Qt::LeftButton);
    EXPECT_NE(w.lblOutSimple[0]->text(), before);
    EXPECT_EQ(w.lblOutSimple[0]->text(), gPrintItems[2].Capt);
    // Cancel keeps the format.
    const QString now = w.lblOutSimple[0]->text();
    WhenShown([] {
        frmOutSimple& d = frmOutSimple::Default();
        d.chkShowSent->setChecked(!d.chkShowSent->isChecked());
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdOutSimple[0], Qt::LeftButton);
    EXPECT_EQ(w.lblOutSimple[0]->text(), now);
}

TEST_F(PrintWindowTest, ListCountRangeAndPreview) {
    AddVocs(250);
    LoadVocCountForTest();
    Menu(mdiFrame::Default().mnuPrintList);
    frmPrintList& w = frmPrintList::Default();
    ASSERT_TRUE(w.isVisible());
    w.tabPrintList->setCurrentIndex(0);
    ClickBox(w.optAllVocs);
    w.tabPrintList->setCurrentIndex(1);
    QTest::mouseClick(w.picCols[2], Qt::LeftButton);
    EXPECT_EQ(w.Settings().Cols, 2);
    EXPECT_EQ(w.Settings().ElemCount(), 3);
    QTest::mouseClick(w.cmdCalcPages, Qt::LeftButton);
    const QString count = w.lblCalcPages->text();
    EXPECT_TRUE(count.startsWith(QStringLiteral("250 Vokabeln auf "))) << count.toStdString();
    ASSERT_GE(gListPageCount, 3);

    bool ran = false;
    WhenShown([&] {
        frmPrintListInfo& run = frmPrintListInfo::Default();
        run.txtFromPage->setText(QStringLiteral("2"));
        run.txtToPage->setText(QStringLiteral("3"));
        QTest::mouseClick(run.cmdPrint, Qt::LeftButton);
        EXPECT_EQ(run.PagesPrinted(), 2);
        Shot("list_run", &run);
        QTest::mouseClick(run.cmdOK, Qt::LeftButton);
        ran = true;
    });
    w.cmdPrint_Click();
    ASSERT_TRUE(ran);
    EXPECT_EQ(PdfPages(), 2);

    int darkPage1 = 0;
    QImage page1, page2;
    WhenShown([&] {
        frmPreview& p = frmPreview::Default();
        p.resize(600 + 16, 400 + 42 + 16);
        const int whole = p.cboZoom->findText(QStringLiteral("Ganze Seite"));
        p.cboZoom->setCurrentIndex(whole);
        emit p.cboZoom->activated(whole);
        EXPECT_TRUE(p.cboZoom->currentText().endsWith('%')) << p.cboZoom->currentText().toStdString();
        page1 = p.picPreview->Image().copy();
        darkPage1 = DarkPixels(page1);
        Shot("preview_whole", &p);
        p.txtPage->setText(QStringLiteral("2"));
        QTest::keyClick(p.txtPage, Qt::Key_Return);
        page2 = p.picPreview->Image().copy();
        p.cboZoom->setEditText(QStringLiteral("100%"));
        QTest::keyClick(p.txtPage, Qt::Key_Return);
        Shot("preview_100", &p);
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
    QMouseEvent move(QEvent::MouseMove, QPointF(w.picRow->width() - 2, 10), w.picRow->mapToGlobal(QPointF(w.picRow->width() - 2, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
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
    QMouseEvent back(QEvent::MouseMove, QPointF(5, 10), w.picRow->mapToGlobal(QPointF(5, 10)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.picRow, &back);
    QTest::mouseRelease(w.picRow, Qt::LeftButton, {}, QPoint(5, 300));
    EXPECT_FLOAT_EQ(w.Settings().Row[1].Border, kept);
    // Typing beside a language reference is undone.
    w.txtCont->setText(QStringLiteral("[Latein]x"));
    EXPECT_EQ(w.txtCont->text(), QStringLiteral("[Latein]"));
    EXPECT_TRUE(w.cmdOutSimple->isVisibleTo(&w));
    for (int tab = 0; tab < 4; ++tab) {
        w.tabPrintList->setCurrentIndex(tab);
        Shot(QStringLiteral("list_tab%1").arg(tab).toLatin1().constData(), &w);
    }
    // Delete the selected element: the last one reaches the edge.
    QTest::mouseClick(w.cmdDel, Qt::LeftButton);
    t = w.Settings();
    EXPECT_EQ(t.ElemCount(), 3);
    EXPECT_FLOAT_EQ(t.Row[3].Border, 1.0f);
}

TEST_F(PrintWindowTest, PrinterMarginsAndTestPage) {
    gUser.ShortName = QStringLiteral("Test");
    gUser.DefPath = prg_.file("Anwender/Test/Def/");
    bool ran = false;
    WhenShown([&] {
        ran = true;
        frmPrinter& w = frmPrinter::Default();
    const struct {
        QLineEdit* box;
        const char* typed;
    } typed[] = {{w.txtMarginL, "1.0"}, {w.txtMarginR, "0.5"}, {w.txtMarginT, "0.5"}, {w.txtMarginB, "0.5"}};
    for (const auto& t : typed) {
        t.box->setFocus();
        t.box->selectAll();
        QTest::keyClicks(t.box, QString::fromLatin1(t.typed));
        emit t.box->editingFinished();
    }
    EXPECT_EQ(w.txtMarginL->text(), QStringLiteral("1 cm "));
    Shot("printer", &w);
    QTest::mouseClick(w.cmdTestPage, Qt::LeftButton);
    EXPECT_EQ(PdfPages(), 1);
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    });
    Menu(mdiFrame::Default().mnuPrinter);
    ASSERT_TRUE(ran);
    gPrnMarginL = gPrnMarginR = gPrnMarginT = gPrnMarginB = 9;
    LoadPrinter(true);
    EXPECT_FLOAT_EQ(gPrnMarginL, 1.0f);
    EXPECT_FLOAT_EQ(gPrnMarginR, 0.5f);
    EXPECT_FLOAT_EQ(gPrnMarginT, 0.5f);
    EXPECT_FLOAT_EQ(gPrnMarginB, 0.5f);
    // The test page was drawn before OK with the margins of that moment (0): its
    // frame lies on the paper's edges; drawn now, 1 cm in from the left.
    ASSERT_TRUE(PrintTestPageForTest());
    const QImage page = PdfPage(1, 50);
    const int cmPx = int(50 / 2.54);
    int darkAtMargin = 0;
    for (int dx = -2; dx <= 2; ++dx)
        if (qGray(page.pixel(cmPx + dx, page.height() / 2)) < 128) ++darkAtMargin;
    EXPECT_GT(darkAtMargin, 0);
    EXPECT_GT(qGray(page.pixel(cmPx / 2, page.height() / 2)), 200) << "nothing left of the frame";
}

}  // namespace
