#include "core/window/WindowPlacement.h"

#include "core/text/NumberRules.h"
#include "mainwin/mdiFrame.h"
#include "platform/RunTimeError.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QThread>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}
QT_END_NAMESPACE

namespace {

// ---- Pure computations -------------------------------------------------------

struct CalcCase {
    int32_t w, h, cx, cy;
    int32_t left, top;
};

TEST(CalcFormPos, KeepsTheWindowOnTheScreenWithin60Twips) {
    const CalcCase cases[] = {
        {4000, 3000, 1000, 1000, -60, -60},       // pushed in at the top left
        {4000, 3000, 15000, 11000, 11420, 8580},  // pushed in at the bottom right
        {4000, 3000, 7680, 5760, 5680, 4260},     // centred, nothing to do
        {4001, 3001, 7680, 5760, 5680, 4260},     // halves round to even
        {20000, 3000, 7680, 5760, -60, 4260},     // wider than the screen: left edge wins
    };
    for (const CalcCase& c : cases) {
        const FormRect r = CalcFormPosOn(15360, 11520, c.w, c.h, c.cx, c.cy);
        EXPECT_EQ(r.left, c.left) << c.w << "x" << c.h << " at " << c.cx << "," << c.cy;
        EXPECT_EQ(r.top, c.top) << c.w << "x" << c.h << " at " << c.cx << "," << c.cy;
        EXPECT_EQ(r.width, c.w);
        EXPECT_EQ(r.height, c.h);
    }
}

TEST(ParseTagRect, ReadsFourNumbersMissingOnesAreZero) {
    struct Case {
        const char* tag;
        int32_t x, y, w, h;
    } cases[] = {
        {"100,200,1000,1000", 100, 200, 1000, 1000}, {"1,2", 1, 2, 0, 0},        {"", 0, 0, 0, 0}, {"abc", 0, 0, 0, 0},
        {" 7 , x,2.5,3.5,99", 7, 0, 2, 4},           {"-15,,30", -15, 0, 30, 0},
    };
    for (const auto& c : cases) {
        int32_t x = -1, y = -1, w = -1, h = -1;
        ParseTagRect(c.tag, x, y, w, h);
        EXPECT_EQ((std::array<int32_t, 4>{x, y, w, h}), (std::array<int32_t, 4>{c.x, c.y, c.w, c.h})) << c.tag;
    }
}

TEST(FitRectToPicture, KeepsThePictureProportions) {
    struct Case {
        int16_t pw, ph;
        double left, top, width, height;
    } cases[] = {
        {200, 100, 100, 450, 1000, 500},  // wide picture: centred vertically
        {100, 200, 350, 200, 500, 1000},  // tall picture: centred horizontally
        {50, 50, 100, 200, 1000, 1000},   // same proportions
        {0, 50, 100, 200, 1000, 1000},    // no picture size: the whole rectangle
    };
    for (const auto& c : cases) {
        const TwipsRect r = FitRectToPicture(100, 200, 1000, 1000, c.pw, c.ph);
        EXPECT_DOUBLE_EQ(r.left, c.left) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(r.top, c.top) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(r.width, c.width) << c.pw << "x" << c.ph;
        EXPECT_DOUBLE_EQ(r.height, c.height) << c.pw << "x" << c.ph;
    }
}

TEST(FitToTagRect, PlacesTheControlAndFailsOnAnEmptyRectWithAPicture) {
    QWidget container;
    QWidget control(&container);
    control.setProperty("Tag", "150,300,1500,1500");
    FitToTagRect(&control, 200, 100);
    EXPECT_EQ(control.geometry(), QRect(10, 45, 100, 50));

    control.setProperty("Tag", "not a rectangle");
    FitToTagRect(&control, 0, 0);
    EXPECT_EQ(control.geometry(), QRect(0, 0, 0, 0));
    EXPECT_THROW(FitToTagRect(&control, 10, 10), RunTimeError);
}

// ---- Placements in the main window ---------------------------------------------

class PlacementTest : public testing::Test {
protected:
    static constexpr int kClientW = 800, kClientH = 600;

    void SetUp() override {
        main_ = &mdiFrame::Default();
        main_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_));
        // Size the frame so that the client area has an exact size.
        QWidget* viewport = main_->mdiClient()->viewport();
        main_->resize(main_->size() + QSize(kClientW, kClientH) - viewport->size());
        QCoreApplication::processEvents();
        ASSERT_EQ(viewport->size(), QSize(kClientW, kClientH));

        form_ = new QWidget;
        form_->setObjectName("frmProbe");
        form_->resize(300, 200);
        sub_ = main_->mdiClient()->addSubWindow(form_, Qt::FramelessWindowHint);
        sub_->resize(300, 200);
        sub_->show();
    }
    void TearDown() override {
        if (sub_) delete sub_.data();
    }

    mdiFrame* main_ = nullptr;
    QWidget* form_ = nullptr;
    QPointer<QMdiSubWindow> sub_;
};

TEST_F(PlacementTest, ChildWindowRules) {
    struct Case {
        const char* name;
        void (*place)(QWidget*);
        QRect expected;
    } cases[] = {
        {"CenterInMdi", CenterInMdi, QRect(250, 200, 300, 200)},
        {"FitToMdi", FitToMdi, QRect(0, 0, kClientW, kClientH)},
        {"MoveTopLeft", MoveTopLeft, QRect(0, 0, 300, 200)},
        {"PlaceOffRight", PlaceOffRight, QRect(kClientW, 0, 300, 200)},
        {"PlaceRightFull", PlaceRightFull, QRect(500, 0, 300, kClientH)},
        {"PlaceCenterFull", PlaceCenterFull, QRect(250, 0, 300, kClientH)},
    };
    for (const Case& c : cases) {
        sub_->setGeometry(37, 41, 300, 200);
        c.place(form_);
        EXPECT_EQ(sub_->geometry(), c.expected) << c.name;
        EXPECT_EQ(form_->size(), c.expected.size()) << c.name;
    }
    sub_->setGeometry(37, 41, 300, 200);
    PlaceOffRightOuter(form_);
    EXPECT_EQ(sub_->geometry(), QRect(main_->frameGeometry().width(), 0, 300, 200));
}

TEST_F(PlacementTest, RightPanelTakesTheYellowShapeOrTheMinimumHeight) {
    main_->lblShpYellow->resize(10, 400);
    PlaceRightPanel(form_, 3000);  // 200 pixels: the shape is higher
    EXPECT_EQ(sub_->geometry(), QRect(500, 0, 300, 400));
    PlaceRightPanel(form_, 9000);  // 600 pixels: the minimum wins
    EXPECT_EQ(sub_->geometry(), QRect(500, 0, 300, 600));
}

TEST_F(PlacementTest, CenterOnMainUsesTheOuterFramesOnTheScreen) {
    main_->move(100, 80);
    QWidget dialog;
    dialog.resize(200, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CenterOnMain(&dialog);
    const QRect m = main_->frameGeometry(), d = dialog.frameGeometry();
    EXPECT_LE(std::abs(d.center().x() - m.center().x()), 1);
    EXPECT_LE(std::abs(d.center().y() - m.center().y()), 1);
    EXPECT_EQ(TwipsWidth(&dialog), d.width() * kTwipsPerPixel);
    EXPECT_EQ(TwipsLeft(main_), m.x() * kTwipsPerPixel);
}

TEST_F(PlacementTest, SlideEndsExactlyAtTheTargetAfterEightTenthsOfASecond) {
    sub_->move(700, 0);
    QElapsedTimer clock;
    clock.start();
    SlideFormTo(form_, 700 * kTwipsPerPixel);  // already there
    EXPECT_LT(clock.elapsed(), 100);

    QList<int> seen;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { seen << sub_->x(); });
    probe.start(50);
    clock.restart();
    SlideFormTo(form_, 100 * kTwipsPerPixel);
    const qint64 took = clock.elapsed();
    EXPECT_GE(took, 790);
    EXPECT_LT(took, 2000);
    EXPECT_EQ(sub_->x(), 100);
    // Other events ran meanwhile and saw the window on its way, moving left only.
    ASSERT_GE(seen.size(), 5);
    for (int i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1]);
    EXPECT_LT(seen[seen.size() / 2], 700);
    EXPECT_GT(seen[seen.size() / 2], 100);
}

TEST_F(PlacementTest, SlowEventHandlingMakesTheSlideJumpToTheTarget) {
    sub_->move(0, 0);
    QList<int> moves;
    QTimer blocker;
    blocker.setSingleShot(true);
    bool blocked = false;
    QObject::connect(&blocker, &QTimer::timeout, [&] {
        QThread::msleep(1000);  // one event that takes longer than the whole slide
        blocked = true;
        moves << sub_->x();
    });
    blocker.start(20);
    SlideFormTo(form_, 600 * kTwipsPerPixel);
    EXPECT_TRUE(blocked);
    EXPECT_LT(moves.value(0, -1), 600);
    EXPECT_EQ(sub_->x(), 600);
}

TEST_F(PlacementTest, WindowDeletedDuringTheSlideFailsWithError91) {
    sub_->move(0, 0);
    QTimer::singleShot(200, [this] { delete sub_.data(); });
    try {
        SlideFormTo(form_, 600 * kTwipsPerPixel);
        FAIL() << "no failure";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), errObjectVariableNotSet);
    }
}

// ---- Tab background ------------------------------------------------------------

TEST(PlaceTabBack, CoversThePageAreaAndGoesToTheBack) {
    for (QTabWidget::TabPosition where : {QTabWidget::North, QTabWidget::South, QTabWidget::West}) {
        QWidget page;
        QTabWidget& tab = *new QTabWidget(&page);
        tab.setTabPosition(where);
        tab.addTab(new QWidget, "Eins");
        tab.addTab(new QWidget, "Zwei");
        tab.setGeometry(0, 0, 300, 200);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        auto* label = new QLabel(&tab);
        label->setGeometry(5, 6, 7, 8);
        label->show();
        PlaceTabBack(label, &tab);
        const int row = tab.tabBar()->height();
        QRect expected(5, 6, 7, 8);
        if (where == QTabWidget::North) expected = QRect(1, row + 1, 298, 200 - row - 2);
        if (where == QTabWidget::South) expected = QRect(1, 1, 299, 200 - row - 1);
        EXPECT_EQ(label->geometry(), expected) << int(where);
        EXPECT_EQ(tab.children().indexOf(label), 0) << "label not at the back";
    }
}

TEST(PlaceTabBack, LabelBesideTheTabControlIsPlacedInItsOwnContainer) {
    QWidget page;
    page.resize(500, 400);
    auto* tab = new QTabWidget(&page);
    tab->addTab(new QWidget, "Eins");
    tab->setGeometry(40, 30, 300, 200);
    auto* label = new QLabel(&page);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    PlaceTabBack(label, tab);
    const int row = tab->tabBar()->height();
    EXPECT_EQ(label->geometry(), QRect(41, 30 + row + 1, 298, 200 - row - 2));
}

}  // namespace
