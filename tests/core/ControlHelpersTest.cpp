#include "core/settings/OptStore.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DrawHelpers.h"
#include "core/window/PrinterHelpers.h"
#include "mainwin/mdiFrame.h"
#include "media/Sound.h"
#include "platform/Dialogs.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/ProgramOptions.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

const QString kMarkFirst = QStringLiteral("Bitte markieren Sie zuerst einen Eintrag in der Liste!");

// ---- Standard controls ----------------------------------------------------------

TEST(ControlSetters, CheckAndOptionButtons) {
    QCheckBox box;
    SetCheckBox(&box, true);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    SetCheckBox(&box, false);
    EXPECT_FALSE(IsChecked(&box));
    box.setTristate(true);
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(IsChecked(&box)) << "a greyed box counts as ticked";

    // Clearing the set button of a group that allows only one must really clear it.
    QWidget page;
    auto* a = new QRadioButton(&page);
    auto* b = new QRadioButton(&page);
    SetOptionButton(a, true);
    EXPECT_TRUE(IsOptionOn(a));
    SetOptionButton(a, false);
    EXPECT_FALSE(IsOptionOn(a));
    EXPECT_FALSE(IsOptionOn(b));
    SetOptionButton(b, true);
    SetOptionButton(a, true);
    EXPECT_FALSE(IsOptionOn(b)) << "still one of a group";

    QButtonGroup group;
    auto* c = new QRadioButton(&page);
    c->setAutoExclusive(false);
    group.addButton(c);
    SetOptionButton(c, true);
    SetOptionButton(c, false);
    EXPECT_FALSE(IsOptionOn(c));
    EXPECT_TRUE(group.exclusive());
}

TEST(ControlSetters, IndexesAreLimitedToTheItems) {
    struct Case {
        int32_t asked, selected;
    } cases[] = {{99, 2}, {-5, -1}, {1, 1}, {-1, -1}, {2, 2}};
    for (const Case& c : cases) {
        QComboBox combo;
        combo.addItems({"a", "b", "c"});
        SetComboIndex(&combo, c.asked);
        EXPECT_EQ(combo.currentIndex(), c.selected) << "combo " << c.asked;

        QListWidget list;
        list.addItems({"a", "b", "c"});
        list.setCurrentRow(1);
        SetListIndex(&list, c.asked);
        EXPECT_EQ(list.currentRow(), c.selected) << "list " << c.asked;
        EXPECT_EQ(list.selectedItems().size(), c.selected < 0 ? 0 : 1) << "list " << c.asked;
    }
    QComboBox empty;
    SetComboIndex(&empty, 3);
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ControlSetters, ScrollValueAndTab) {
    QScrollBar bar;
    bar.setRange(-10, 10);
    for (auto [asked, got] : {std::pair{15, 10}, {-30, -10}, {4, 4}}) {
        SetScrollValue(&bar, int16_t(asked));
        EXPECT_EQ(bar.value(), got) << asked;
    }
    QTabWidget tab;
    tab.addTab(new QWidget, "1");
    tab.addTab(new QWidget, "2");
    SetTabIfValid(&tab, 1);
    EXPECT_EQ(tab.currentIndex(), 1);
    SetTabIfValid(&tab, 2);
    SetTabIfValid(&tab, -1);
    EXPECT_EQ(tab.currentIndex(), 1);
}

TEST(ControlSetters, ButtonActiveFocusAndUnload) {
    QWidget page;
    auto* button = new QPushButton(&page);
    auto* hidden = new QPushButton(&page);
    hidden->hide();
    auto* disabled = new QPushButton(&page);
    disabled->setEnabled(false);
    // Its own visibility counts, also while the window is not shown yet.
    EXPECT_TRUE(IsButtonActive(button));
    EXPECT_FALSE(IsButtonActive(hidden));
    EXPECT_FALSE(IsButtonActive(disabled));

    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    SetFocusSafe(button);
    EXPECT_TRUE(button->hasFocus());
    SetFocusSafe(disabled);
    SetFocusSafe(hidden);
    SetFocusSafe(nullptr);
    EXPECT_TRUE(button->hasFocus());
}

class RefusingForm : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

TEST(ControlSetters, UnloadClosesAChildWindowAndActiveNameFollows) {
    mdiFrame& main = mdiFrame::Default();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.mdiClient()->closeAllSubWindows();
    EXPECT_EQ(GetActiveFormName(), "");

    auto* form = new QWidget;
    form->setObjectName("frmProbe");
    QMdiSubWindow* sub = main.mdiClient()->addSubWindow(form, Qt::FramelessWindowHint);
    sub->show();
    main.mdiClient()->setActiveSubWindow(sub);
    EXPECT_EQ(GetActiveFormName(), "frmProbe");

    UnloadFormSafe(form);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(GetActiveFormName(), "");

    RefusingForm refusing;
    refusing.show();
    UnloadFormSafe(&refusing);  // the window refuses: nothing happens, nothing fails
    EXPECT_TRUE(refusing.isVisible());
    UnloadFormSafe(nullptr);
    delete &main;  // later tests make their own main window
}

TEST(FillComboList, FillsFromAHashListAndUsesItUp) {
    QComboBox combo;
    QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
    QString list = "a##b";
    FillComboList(&combo, list, 0);
    EXPECT_EQ(list, "");
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "a");
    EXPECT_EQ(combo.itemText(1), "b");
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(changes.size(), 1) << "only the selection is announced";

    list = "x#y#z#";
    FillComboList(&combo, list, -2);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);
}

// ---- Moving list items ----------------------------------------------------------

class ListMoveTest : public testing::Test {
protected:
    void SetUp() override {
        SoundSeam::SetTestMode(true);
        SoundSeam::Clear();
        list_.setSelectionMode(QAbstractItemView::SingleSelection);
        for (const char* t : {"eins", "zwei", "drei", "vier"}) {
            auto* item = new QListWidgetItem(t, &list_);
            item->setData(Qt::UserRole, QString("data ") + t);
        }
    }
    void TearDown() override { SoundSeam::SetTestMode(false); }
    QStringList Texts() const {
        QStringList t;
        for (int i = 0; i < list_.count(); ++i) t << list_.item(i)->text();
        return t;
    }
    QListWidget list_;
};

TEST_F(ListMoveTest, WithoutACurrentItemTheUserIsAskedToMarkOne) {
    for (auto move : {ListMoveUp, ListMoveDown}) {
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        move(&list_);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_EQ(DialogSeam::Shown()[0].text, kMarkFirst);
        EXPECT_EQ(DialogSeam::Shown()[0].buttons, vbOKOnly);
    }
    EXPECT_EQ(Texts(), QStringList({"eins", "zwei", "drei", "vier"}));
}

TEST_F(ListMoveTest, AtTheEndsTheErrorSignalSounds) {
    list_.setCurrentRow(0);
    ListMoveUp(&list_);
    list_.setCurrentRow(3);
    ListMoveDown(&list_);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>({1, 1}));
    EXPECT_EQ(Texts(), QStringList({"eins", "zwei", "drei", "vier"}));
}

TEST_F(ListMoveTest, MovesTextAndSelectionButNotTheItemData) {
    list_.setCurrentRow(2);
    ListMoveUp(&list_);
    EXPECT_EQ(Texts(), QStringList({"eins", "drei", "zwei", "vier"}));
    EXPECT_EQ(list_.currentRow(), 1);
    EXPECT_TRUE(list_.item(1)->isSelected());
    EXPECT_FALSE(list_.item(1)->data(Qt::UserRole).isValid());

    ListMoveDown(&list_);
    ListMoveDown(&list_);
    EXPECT_EQ(Texts(), QStringList({"eins", "zwei", "vier", "drei"}));
    EXPECT_EQ(list_.currentRow(), 3);

    // An unselected current item stays unselected where it lands.
    list_.setSelectionMode(QAbstractItemView::MultiSelection);
    list_.clearSelection();
    list_.setCurrentRow(1, QItemSelectionModel::NoUpdate);
    ListMoveDown(&list_);
    EXPECT_EQ(Texts(), QStringList({"eins", "vier", "zwei", "drei"}));
    EXPECT_EQ(list_.currentRow(), 2);
    EXPECT_FALSE(list_.item(2)->isSelected());
    EXPECT_TRUE(SoundSeam::Played().isEmpty());
}

// ---- Drives and folders --------------------------------------------------------

TEST(DriveAndFolder, DriveOfAPathUnlessOnTheInstallationMedium) {
    DriveList drives;
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.itemText(0), "/");
    QTemporaryDir dir;
    SetDriveOfPath(&drives, dir.path());
    const QString drive = drives.Drive();
    EXPECT_TRUE(dir.path().startsWith(drive == "/" ? "/" : drive + "/")) << drive.toStdString();

    drives.setCurrentIndex(drives.count() - 1);
    const QString before = drives.Drive();
    SetDriveOfPath(&drives, "0:\\Vokabeln");
    SetDriveOfPath(&drives, "");
    EXPECT_EQ(drives.Drive(), before);
}

TEST(DriveAndFolder, FolderListShowsTheChainAndTheSubfolders) {
    QTemporaryDir dir;
    for (const char* sub : {"beta", "Alpha", "gamma"}) QDir(dir.path()).mkpath(sub);
    QFile(dir.filePath("file.txt")).open(QIODevice::WriteOnly);

    FolderList folders;
    QSignalSpy changes(&folders, &FolderList::Change);
    SetDirPath(&folders, dir.path());
    EXPECT_EQ(folders.Path(), dir.path());
    EXPECT_EQ(changes.size(), 1);
    const int depth = dir.path().count('/') + 1;  // "/" and every folder down to dir
    ASSERT_EQ(folders.count(), depth + 3);
    EXPECT_EQ(folders.item(0)->text(), "/");
    EXPECT_EQ(folders.currentRow(), depth - 1);
    EXPECT_EQ(folders.item(depth)->text().trimmed(), "Alpha");
    EXPECT_EQ(folders.item(depth + 2)->text().trimmed(), "gamma");

    // Choosing a subfolder opens it; a path that is no folder changes nothing.
    emit folders.itemActivated(folders.item(depth + 1));
    EXPECT_EQ(folders.Path(), dir.filePath("beta"));
    SetDirPath(&folders, dir.filePath("file.txt"));
    SetDirPath(&folders, dir.filePath("missing"));
    EXPECT_EQ(folders.Path(), dir.filePath("beta"));
    EXPECT_EQ(changes.size(), 2);

    // A stored folder with "\" and another case finds the folder on disk.
    SetDirPath(&folders, dir.path() + "\\ALPHA\\");
    EXPECT_EQ(folders.Path(), dir.filePath("Alpha"));
}

// ---- Mouse pointer and user level ---------------------------------------------

TEST(MousePointer, BusyAndNormal) {
    SetMouseBusy();
    SetMouseBusy();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetMouseNormal();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "one call ends the busy pointer";
}

TEST(IntByUserLevel, ChoosesByTheLevel) {
    ClearProgramOptions();
    for (auto [level, expected] : {std::pair{0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 10}}) {
        CurrentSession().Opts.SetInt(Opt_UserLevel, int16_t(level));
        EXPECT_EQ(IntByUserLevel(CurrentSession().Opts, 10, 20, 30), expected) << "level " << level;
    }
    ClearProgramOptions();
}

// ---- Percentage bar and picture copy -------------------------------------------

constexpr int32_t kGreen = 0x00FF00, kWhite = 0xFFFFFF, kBlack = 0;

// Number of lit segments along the bar, sampled at the first pixel of each place.
int LitSegments(const PictureBox& box, bool row, int length) {
    const QImage& img = box.Image();
    int lit = 0;
    for (int i = 0;; ++i) {
        const int along = length * i + 1;
        if (along >= (row ? img.width() : img.height())) break;
        const QRgb px = row ? img.pixel(along, img.height() / 2) : img.pixel(img.width() / 2, along);
        if (PictureBox::FromQColor(QColor(px)) == kGreen) ++lit;
    }
    return lit;
}

std::unique_ptr<PictureBox> MakeBar(QSize size, int mode) {
    auto box = std::make_unique<PictureBox>();
    box->resize(size);
    box->SetScaleMode(mode);
    box->SetBackColor(kWhite);
    box->SetForeColor(kGreen);
    return box;
}

TEST(DrawPercentBar, LightsSegmentsByThePercentage) {
    struct Case {
        float percent, limited;
        int lit;
        const char* tip;
    } cases[] = {{50, 50, 4, "50%"},    {100, 100, 8, "100%"},    {0, 0, 0, "0%"},  {-7, 0, 0, "0%"},
                 {130, 100, 8, "100%"}, {12.5f, 12.5f, 1, "12%"}, {NAN, 0, 0, "0%"}};  // a share of nothing
    // Inner size 102 by 22 as a row: H = 20, L = 14, places 100 / 14; also as a column.
    for (bool row : {true, false}) {
        for (const Case& c : cases) {
            auto box = MakeBar(row ? QSize(102, 22) : QSize(22, 102), vbPixels);
            float percent = c.percent;
            DrawPercentBar(box.get(), percent, row);
            EXPECT_EQ(percent, c.limited);
            EXPECT_EQ(LitSegments(*box, row, 14), c.lit) << c.percent << " row " << row;
            EXPECT_EQ(box->property("Tag").toString(), QString::number(c.lit));
            EXPECT_EQ(box->ToolTipText(), c.tip);
        }
    }
}

TEST(DrawPercentBar, MeasuresInTheBoxScaleUnits) {
    // In twips the same box has W = 1528, H = 328, L = 229 and 1528 / 229 places.
    auto box = MakeBar(QSize(102, 22), vbTwips);
    float percent = 100;
    DrawPercentBar(box.get(), percent, true);
    EXPECT_EQ(box->property("Tag").toString(), "7");
    percent = 50;
    DrawPercentBar(box.get(), percent, true);
    EXPECT_EQ(box->property("Tag").toString(), "4");
    const auto at = [&](int twips) { return PictureBox::FromQColor(QColor(box->Image().pixel(twips / 15, 11))); };
    EXPECT_EQ(at(229 * 3 + 115), kGreen);  // middle of segment 4
    EXPECT_EQ(at(229 * 4 + 115), kWhite);  // middle of segment 5
}

TEST(DrawPercentBar, SegmentsLeaveAOnePixelFrameAndGap) {
    auto box = MakeBar(QSize(102, 22), vbPixels);
    float percent = 30;  // 3 segments
    DrawPercentBar(box.get(), percent, true);
    const QImage& img = box->Image();
    auto at = [&](int x, int y) { return PictureBox::FromQColor(QColor(img.pixel(x, y))); };
    for (int x : {1, 13, 15, 27, 29, 41}) EXPECT_EQ(at(x, 1), kGreen) << x;
    for (int x : {0, 14, 28, 42}) EXPECT_EQ(at(x, 10), kWhite) << x;
    EXPECT_EQ(at(5, 20), kGreen);
    EXPECT_EQ(at(5, 0), kWhite);
    EXPECT_EQ(at(5, 21), kWhite);
}

TEST(DrawPercentBar, RedrawsOnlyWhenTheSegmentCountChanges) {
    auto box = MakeBar(QSize(102, 22), vbPixels);
    float percent = 50;
    DrawPercentBar(box.get(), percent, true);
    box->FillBox(90, 5, 90, 5, kBlack);  // a mark that a redraw would clear
    percent = 51;
    DrawPercentBar(box.get(), percent, true);
    EXPECT_EQ(PictureBox::FromQColor(QColor(box->Image().pixel(90, 5))), kBlack);
    EXPECT_EQ(box->ToolTipText(), "51%");
    percent = 80;
    DrawPercentBar(box.get(), percent, true);
    EXPECT_EQ(PictureBox::FromQColor(QColor(box->Image().pixel(90, 5))), kWhite);
    EXPECT_EQ(LitSegments(*box, true, 14), 6);
}

TEST(PaintPic, CopiesAScaledPartAndIgnoresFailures) {
    PictureBox source;
    source.resize(20, 20);
    source.SetScaleMode(vbPixels);
    source.SetBackColor(kWhite);
    source.FillBox(10, 0, 19, 19, kGreen);
    PictureBox target;
    target.resize(40, 40);
    target.SetBackColor(kWhite);
    // Target in twips, source in pixels: the green right half fills the target.
    PaintPic(&target, &source, 0, 0, 600, 600, 10, 0, 10, 20);
    for (QPoint p : {QPoint(1, 1), QPoint(38, 38), QPoint(20, 5)})
        EXPECT_EQ(PictureBox::FromQColor(QColor(target.Image().pixel(p))), kGreen);

    // A box can copy a part of itself.
    PaintPic(&source, &source, 0, 0, 10, 20, 10, 0, 10, 20);
    EXPECT_EQ(PictureBox::FromQColor(QColor(source.Image().pixel(2, 2))), kGreen);

    PictureBox empty;
    empty.resize(0, 0);
    PaintPic(&target, &empty, 0, 0, 10, 10, 0, 0, 5, 5);
    PaintPic(&empty, &source, 0, 0, 10, 10, 0, 0, 5, 5);
}

// ---- Printer -------------------------------------------------------------------

TEST(Printer, OrientationKeepsThePageSize) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    struct Case {
        int16_t orient;
        int32_t w, h;
    } cases[] = {{2, 16838, 11906}, {3, 16838, 11906}, {1, 11906, 16838}, {0, 11906, 16838}};
    for (const Case& c : cases) {
        const PrinterPageSize page = ApplyPrinterOrient(printer, c.orient);
        EXPECT_EQ(page.Width, c.w) << c.orient;
        EXPECT_EQ(page.Height, c.h) << c.orient;
    }
}

TEST(Printer, WithoutAPrinterThePageSizeIsTheFixedOne) {
    if (PrinterInstalled()) GTEST_SKIP() << "this machine has a printer";
    struct Case {
        int16_t orient;
        int32_t w, h;
    } cases[] = {{2, 16834, 11904}, {1, 11904, 16834}, {7, 16834, 11904}};
    QPrinter printer;
    for (const Case& c : cases) {
        const PrinterPageSize page = SetPrinterOrient(printer, c.orient);
        EXPECT_EQ(page.Width, c.w) << c.orient;
        EXPECT_EQ(page.Height, c.h) << c.orient;
    }
}

TEST(Printer, DrawingColour) {
    SetPrinterColor(0x123456);
    EXPECT_EQ(PrinterForeColor(), 0x123456);
    SetPrinterColor(0);
}

// ---- Shared tables -------------------------------------------------------------

TEST(GrowSysTable, GrowsBothKindsKeepingEveryRowAndNeverShrinks) {
    const TestSession session;
    session->Systems.Rows = {std::vector<SysRec>(2), std::vector<SysRec>(2)};
    session->Systems.Rows[0][1].Name = "Lernsystem";
    session->Systems.Rows[1][1].Name = "Tutorsystem";
    GrowSysTable(session->Systems, 12);
    ASSERT_EQ(session->Systems.Rows[0].size(), 13u);
    ASSERT_EQ(session->Systems.Rows[1].size(), 13u);
    EXPECT_EQ(session->Systems.Rows[0][1].Name, "Lernsystem");
    EXPECT_EQ(session->Systems.Rows[1][1].Name, "Tutorsystem");
    session->Systems.Rows[0][12].Name = "zwölf";
    GrowSysTable(session->Systems, 3);
    EXPECT_EQ(session->Systems.Rows[0].size(), 13u);
    EXPECT_EQ(session->Systems.Rows[0][12].Name, "zwölf");
}

}  // namespace
