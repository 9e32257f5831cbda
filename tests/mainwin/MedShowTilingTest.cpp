// The media window beside the main window: how the area is divided by side and
// size, and what ShowWithCmdGen does with both windows.
#include "MainWindowFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/TrainTypes.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/MedShowTiling.h"
#include "media/PlayMed.h"
#include "media/frmMedShow.h"
#include "platform/media/MMControl.h"
#include "render/EntryWork.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "support/CurrentMediaOwners.h"

#include <QApplication>
#include <QImage>

#include <QMdiSubWindow>

namespace {

WinRect RectOf(const QWidget* w) { return {TwipsLeft(w), TwipsTop(w), TwipsWidth(w), TwipsHeight(w)}; }

}  // namespace

// Lets a failed comparison print both rectangles (found beside WinRect).
static std::ostream& operator<<(std::ostream& os, const WinRect& r) {
    return os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

TEST(MedShowTilingTest, EachSideGivesTheMediaWindowItsShareAndTheMainWindowTheRest) {
    const WinRect R{1500, 750, 12000, 9000};
    struct Case {
        int16_t side, percent;
        WinRect media, main;
    } cases[] = {
        {kMedShowTop, 25, {1500, 750, 12000, 2250}, {1500, 3000, 12000, 6750}},
        {kMedShowBottom, 25, {1500, 7500, 12000, 2250}, {1500, 750, 12000, 6750}},
        {kMedShowLeft, 30, {1500, 750, 3600, 9000}, {5100, 750, 8400, 9000}},
        {kMedShowRight, 25, {10500, 750, 3000, 9000}, {1500, 750, 9000, 9000}},
    };
    for (const Case& c : cases) {
        const MedShowTiling t = TileMedShow(R, c.side, c.percent);
        EXPECT_TRUE(t.move) << c.side;
        EXPECT_EQ(t.media, c.media) << c.side;
        EXPECT_EQ(t.main, c.main) << c.side;
        // Together they cover the area exactly.
        EXPECT_EQ(UnionRect(t.media, t.main), R) << c.side;
    }
    // A side the arrangement does not know moves nothing.
    EXPECT_FALSE(TileMedShow(R, 4, 25).move);
    EXPECT_FALSE(TileMedShow(R, -1, 25).move);
}

TEST(MedShowTilingTest, TheShareIsRoundedToWholeTwipsHalvesToEven) {
    // 6010 / 100 * 25 = 1502.5 -> 1502; 6030 / 100 * 25 = 1507.5 -> 1508.
    EXPECT_EQ(TileMedShow({0, 0, 100, 6010}, kMedShowBottom, 25).media, (WinRect{0, 4508, 100, 1502}));
    EXPECT_EQ(TileMedShow({0, 0, 6030, 100}, kMedShowRight, 25).media, (WinRect{4522, 0, 1508, 100}));
    // The main window gets the rest, so no twip is lost.
    EXPECT_EQ(TileMedShow({0, 0, 6030, 100}, kMedShowRight, 25).main.width, 4522);
}

TEST(MedShowTilingTest, UnionHoldsBothRectangles) {
    EXPECT_EQ(UnionRect({0, 0, 6000, 4500}, {6000, 1500, 3000, 6000}), (WinRect{0, 0, 9000, 7500}));
    EXPECT_EQ(UnionRect({3000, 3000, 10, 10}, {0, 0, 100, 100}), (WinRect{0, 0, 3010, 3010}));
}

class MedShowWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CurrentSession().Opts.SetBool(Opt_FrmMedShowMove, true);
        CurrentSession().Opts.SetInt(Opt_FrmMedShowPos, kMedShowRight);
        CurrentSession().Opts.SetInt(Opt_FrmMedShowSize, 25);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
        Frame();
        MoveTwips(&Frame(), 1500, 1500, 10800, 7200);
    }
};

TEST_F(MedShowWindowTest, DuringATrainingBothWindowsShareTheMainWindowsArea) {
    frmMedShow& media = frmMedShow::Default();
    Frame().ShowWithCmdGen(&media, "frmMedShow");
    EXPECT_TRUE(media.isVisible());
    // A window of its own beside the main window, never a child window inside it.
    EXPECT_TRUE(media.isWindow());
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(media.parentWidget()), nullptr);
    EXPECT_EQ(RectOf(&media), (WinRect{9600, 1500, 2700, 7200}));
    EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 8100, 7200}));
    // Shown again while visible: they share the rectangle they hold together, so
    // nothing changes; the activation keeps the new place.
    Frame().ShowWithCmdGen(&media, "frmMedShow");
    EXPECT_EQ(RectOf(&media), (WinRect{9600, 1500, 2700, 7200}));
    EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 8100, 7200}));
    // Another side divides the joint area anew.
    CurrentSession().Opts.SetInt(Opt_FrmMedShowPos, kMedShowTop);
    Frame().ShowWithCmdGen(&media, "frmMedShow");
    EXPECT_EQ(RectOf(&media), (WinRect{1500, 1500, 10800, 1800}));
    EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 3300, 10800, 5400}));
    // Hiding gives the area back to the main window.
    media.HideForm();
    EXPECT_FALSE(media.isVisible());
    EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 10800, 7200}));
}

TEST_F(MedShowWindowTest, WithoutTrainingOrArrangementTheMainWindowStays) {
    // Outside a lesson the training type is -1; 0 before any step has set it.
    const struct {
        int type;
        bool arrange;
    } cases[] = {{-1, true}, {0, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, int16_t(c.type));
        CurrentSession().Opts.SetBool(Opt_FrmMedShowMove, c.arrange);
        frmMedShow& media = frmMedShow::Default();
        Frame().ShowWithCmdGen(&media, "frmMedShow");
        EXPECT_TRUE(media.isVisible());
        EXPECT_TRUE(media.isWindow());
        EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 10800, 7200}));
        // The step, the panels and the command bar stay as they were.
        EXPECT_EQ(CurrentMainState().MenuStep, 0);
        // Hiding it does not move or grow the main window either.
        media.move(media.x() + 300, media.y() + 200);
        media.HideForm();
        EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 10800, 7200}));
    }
}

// A keyboard map is shown on its own, without dividing the area; hiding it during a
// training must not grow the main window over the area the map took.
TEST_F(MedShowWindowTest, AWindowShownOnItsOwnDuringATrainingGivesNoAreaBack) {
    frmMedShow& media = frmMedShow::Default();
    ShowFormTracked(&media, 0);
    MoveTwips(&media, 600, 3000, 14000, 4000);
    media.HideForm();
    EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 10800, 7200}));
    // After an arranged showing the joined area still comes back.
    Frame().ShowWithCmdGen(&media, "frmMedShow");
    EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 8100, 7200}));
    media.HideForm();
    EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 10800, 7200}));
}

TEST_F(MedShowWindowTest, APicturePlayedDuringATrainingIsShownBesideTheMainWindow) {
    MediaSeam::SetSilentDevices(true);
    prg->write("Medien/bild.png", QByteArray());
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(prg->file("Medien/bild.png"), "PNG"));
    file_.File = {"Basis", prg->file("Vokabeln/Latein/"), "Latein", false};
    for (int k = 0; k < 4; ++k) CurrentVocFile().Opts().SetStr(35020 + k, prg->file("Medien/"));
    EntryWork work;  // the composed media of a training window
    work.SlotMedia[1][1].assign(2, QString());
    work.SlotMedia[1][1][1] = "bild.png";
    PlayMed(CurrentMediaOwners(), &work, 1, 1, 1, nullptr, 1, 1, 1, nullptr);
    frmMedShow& media = frmMedShow::Default();
    EXPECT_TRUE(media.isVisible());
    EXPECT_EQ(RectOf(&media), (WinRect{9600, 1500, 2700, 7200}));
    EXPECT_EQ(RectOf(&Frame()), (WinRect{1500, 1500, 8100, 7200}));
    media.HideForm();
    file_.File = OpenFileRec();
    MediaSeam::SetSilentDevices(false);
}

TEST_F(MainWindowTest, TheMediaWindowOpensCentredOnTheMainWindowWithTheShippedOptions) {
    // The window options a new user starts with.
    LoadOptWin(CurrentSession().Opts, false);
    CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
    CurrentLesson().Opts().SetInt(Opt_TrainingType, -1);
    mdiFrame& f = Frame();
    MoveTwips(&f, 3000, 2250, 10800, 7200);
    QApplication::processEvents();
    if (frmMedShow::Exists()) delete &frmMedShow::Default();  // loaded anew, as at the first use in a run
    frmMedShow& media = frmMedShow::Default();
    f.ShowWithCmdGen(&media, "frmMedShow");
    QApplication::processEvents();
    EXPECT_TRUE(media.isVisible());
    const QPoint centre = f.frameGeometry().center(), mediaCentre = media.frameGeometry().center();
    EXPECT_NEAR(mediaCentre.x(), centre.x(), 2);
    EXPECT_NEAR(mediaCentre.y(), centre.y(), 2);
    // Not at the screen's corner over the menu bar.
    EXPECT_GT(media.frameGeometry().top(), f.frameGeometry().top());
    media.HideForm();
    delete &media;
}
