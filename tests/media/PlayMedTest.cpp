// Showing an entry's media: pictures fitted into a training window's picture area
// or the media window, sounds after their delay, missing files offered to the
// missing-media window; the media window's fitting and placement.
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/Units.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "core/window/frmTest.h"
#include "media/MedFolders.h"
#include "media/PlayMed.h"
#include "media/frmMedNotFound.h"
#include "media/frmMedShow.h"
#include "platform/PictureBox.h"
#include "platform/media/MMControl.h"
#include "platform/media/WavFile.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EntryWork.h"
#include "support/CurrentMediaOwners.h"
#include "support/HostileFiles.h"
#include "support/KeptValue.h"
#include "support/PictureAreaWindow.h"
#include "support/TempProgramFolder.h"
#include "training/query/QueryOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A shown training window with a large picture area.
struct ShownTrainingWindow : TrainingWindow {
    ShownTrainingWindow() : TrainingWindow(1200, 1200) { window.show(); }
};

class PlayMedTest : public testing::Test {
protected:
    KeptValue<OpenVocFile> vocFile_{CurrentVocFile()};
    void SetUp() override {
        MediaSeam::SetSilentDevices(true);
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
        vocFile_->File = {"Basis", prg.file("Vokabeln/Latein/"), "Latein", false};
        for (int k = 0; k < 4; ++k) CurrentVocFile().Opts().SetStr(35020 + k, prg.file("Medien/"));
        CurrentSession().Opts.SetInt(72108 + 1, 0);
        CurrentSession().Opts.SetSng(74008, 0);
        CurrentSession().Opts.SetBool(Opt_ShowBox, true);
        vocFile_->MedNotFoundOff = false;
        work.SlotMedia[1][1].assign(3, QString());
        work.SlotMedia[1][0].assign(3, QString());
    }
    void TearDown() override {
        frmTest::Default().mmcMed->Command("close");
        if (frmMedShow::Exists()) frmMedShow::Default().hide();
        MediaSeam::SetSilentDevices(false);
    }
    void Picture(const QString& name, int w, int h) {
        prg.write("Medien/" + name, QByteArray());
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        ASSERT_TRUE(img.save(prg.file("Medien/" + name), "PNG"));
    }
    TempProgramFolder prg{false};
    EntryWork work;  // the composed media the calls play
};

}  // namespace

TEST_F(PlayMedTest, APictureFillsThePictureAreaInOneDirectionCentredInTheOther) {
    Picture("wide.png", 200, 100);
    work.SlotMedia[1][1][1] = "wide.png";
    const struct {
        int boxW, boxH;
        QRect expected;
    } cases[] = {{1000, 1000, QRect(0, 250, 1000, 500)}, {1000, 300, QRect(200, 0, 600, 300)}};
    for (const auto& c : cases) {
        ShownTrainingWindow t;
        t.picBox->setGeometry(0, 0, c.boxW, c.boxH);
        t.picBox->show();
        PlayMed(CurrentMediaOwners(), &work, 1, 1, 1, nullptr, 0, 1, 1, &t.window);
        EXPECT_EQ(t.imgBitmap->geometry(), c.expected);
        EXPECT_TRUE(t.imgBitmap->isVisible());
        EXPECT_FALSE(t.picBox->isVisible());
    }
}

TEST_F(PlayMedTest, AnUnreadablePictureLeavesTheCardBoxByItsOption) {
    prg.write("Medien/broken.png", "no picture");
    work.SlotMedia[1][1][1] = "broken.png";
    for (bool showBox : {true, false}) {
        CurrentSession().Opts.SetBool(Opt_ShowBox, showBox);
        ShownTrainingWindow t;
        t.picBox->show();
        PlayMed(CurrentMediaOwners(), &work, 1, 1, 1, nullptr, 0, 1, 1, &t.window);
        EXPECT_FALSE(t.imgBitmap->isVisible());
        EXPECT_EQ(t.picBox->isVisible(), showBox);
    }
}

TEST_F(PlayMedTest, APictureInTheMediaWindowIsFittedByItsRatio) {
    Picture("wide.png", 200, 100);
    work.SlotMedia[1][1][1] = "wide.png";
    PlayMed(CurrentMediaOwners(), &work, 1, 1, 1, nullptr, 1, 1, 1, nullptr);
    frmMedShow& w = frmMedShow::Default();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.property("Tag").toString(), "0.5");
    w.resize(400, 267);
    w.Form_Activate();
    EXPECT_EQ(w.imgBitmap->geometry(), QRect(8, 38, 384, 192));
    EXPECT_TRUE(gSkipEditActivate);
}

TEST_F(PlayMedTest, ASoundStartsAfterItsShortDelayWhileTheCallerGoesOn) {
    prg.write("Medien/a.wav", QByteArray());
    ASSERT_TRUE(WriteWavFile(prg.file("Medien/a.wav"), QByteArray(16000, '\0'), 1, 8000));
    work.SlotMedia[1][0][1] = "a.wav";
    const struct {
        float delay;
        int atLeast, below;
    } cases[] = {{0, 0, 300}, {0.5f, 400, 900}, {2, 0, 300}};
    for (const auto& c : cases) {
        frmTest::Default().mmcMed->Command("close");
        CurrentSession().Opts.SetSng(74008, c.delay);
        QElapsedTimer clock;
        clock.start();
        PlayMed(CurrentMediaOwners(), &work, 1, 0, 1, nullptr, 0, 1, 0, nullptr);
        // The call returns at once; the sound starts when its delay has passed.
        EXPECT_LT(clock.elapsed(), 100) << c.delay;
        while (frmTest::Default().mmcMed->Mode() != kMciModePlay && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        EXPECT_GE(clock.elapsed(), c.atLeast) << c.delay;
        EXPECT_LT(clock.elapsed(), c.below) << c.delay;
        EXPECT_EQ(frmTest::Default().mmcMed->Mode(), kMciModePlay);
    }
    // A sound asked for while another waits replaces it: only the later one plays.
    prg.write("Medien/b.wav", QByteArray());
    ASSERT_TRUE(WriteWavFile(prg.file("Medien/b.wav"), QByteArray(16000, '\0'), 1, 8000));
    work.SlotMedia[1][0][2] = "b.wav";
    frmTest::Default().mmcMed->Command("close");
    CurrentSession().Opts.SetSng(74008, 0.2f);
    PlayMed(CurrentMediaOwners(), &work, 1, 0, 1, nullptr, 0, 1, 0, nullptr);
    PlayMed(CurrentMediaOwners(), &work, 1, 0, 2, nullptr, 0, 1, 0, nullptr);
    QTest::qWait(400);
    EXPECT_EQ(frmTest::Default().mmcMed->Mode(), kMciModePlay);
    EXPECT_TRUE(frmTest::Default().mmcMed->FileName.endsWith("b.wav"));
    // Sound mode 0 and 2 play nothing here.
    frmTest::Default().mmcMed->Command("close");
    PlayMed(CurrentMediaOwners(), &work, 1, 0, 1, nullptr, 0, 2, 0, nullptr);
    QTest::qWait(50);
    EXPECT_NE(frmTest::Default().mmcMed->Mode(), kMciModePlay);
}

TEST_F(PlayMedTest, AMissingFileIsOfferedOnceAndThenPassedOverWhenAsked) {
    work.SlotMedia[1][1][1] = "gone.png";
    // The user ticks "not again" and cancels.
    QTimer::singleShot(0, [] {
        frmMedNotFound& w = frmMedNotFound::Default();
        EXPECT_EQ(w.txtFile->text(), "gone.png");
        w.chkMedNotFoundDisabled->setChecked(true);
        w.cmdCancel->click();
    });
    PlayMed(CurrentMediaOwners(), &work, 1, 1, 1, nullptr, 1, 1, 1, nullptr);
    EXPECT_TRUE(CurrentVocFile().MedNotFoundOff);
    EXPECT_FALSE(frmMedNotFound::Default().isVisible());
    // Now passed over silently: no window comes (a modal one would block here).
    PlayMed(CurrentMediaOwners(), &work, 1, 1, 1, nullptr, 1, 1, 1, nullptr);
    EXPECT_FALSE(frmMedNotFound::Default().isVisible());
}

TEST_F(PlayMedTest, LinksThatClimbOutOfTheMediaFolderCountAsMissing) {
    Picture("inside.png", 10, 10);
    work.SlotMedia[1][1][1] = "..\\Medien\\inside.png";
    vocFile_->MedNotFoundOff = true;
    ShownTrainingWindow t;
    PlayMed(CurrentMediaOwners(), &work, 1, 1, 1, nullptr, 0, 1, 1, &t.window);
    EXPECT_FALSE(t.imgBitmap->isVisible());
}

TEST_F(PlayMedTest, FoundInTheFolderListAndConfirmedStoresTheFolder) {
    prg.write("Anderswo/gone.png", QByteArray());
    QImage(4, 4, QImage::Format_RGB32).save(prg.file("Anderswo/gone.png"), "PNG");
    work.SlotMedia[1][1][1] = "gone.png";
    QTimer::singleShot(0, [this] {
        frmMedNotFound& w = frmMedNotFound::Default();
        w.txtMedFolder[1]->setText(prg.file("Anderswo/"));
        w.txtMedFolder_Validate(1);
        EXPECT_TRUE(w.lblFound->isVisibleTo(&w));
        w.cmdOK->click();
    });
    PlayMed(CurrentMediaOwners(), &work, 1, 1, 1, nullptr, 1, 1, 1, nullptr);
    EXPECT_EQ(CurrentVocFile().Opts().Str(35021), prg.file("Anderswo/"));
    EXPECT_TRUE(frmMedShow::Default().isVisible()) << "the found file is shown";
}

// A picture or text far larger than any medium, or a pipe in a medium's place, is
// treated as missing: offered to the missing-media window, never read.
TEST_F(PlayMedTest, HugeMediaAndPipesAreMissing) {
    ASSERT_TRUE(MakeSparseFile(prg.file("Medien/riesig.png"), 100LL * 1024 * 1024));
    ASSERT_TRUE(MakeSparseFile(prg.file("Medien/riesig.txt"), 100LL * 1024 * 1024));
    ASSERT_TRUE(MakePipe(prg.file("Medien/rohr.png")));
    ASSERT_TRUE(MakePipe(prg.file("Medien/rohr.txt")));
    const struct {
        int16_t kind;
        const char* name;
    } cases[] = {{1, "riesig.png"}, {3, "riesig.txt"}, {1, "rohr.png"}, {3, "rohr.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        work.SlotMedia[1][c.kind].assign(3, QString());
        work.SlotMedia[1][c.kind][1] = c.name;
        QString offered;
        QTimer::singleShot(0, [&] {
            frmMedNotFound& w = frmMedNotFound::Default();
            offered = w.txtFile->text();
            w.cmdCancel->click();
        });
        EXPECT_TRUE(FinishesWithoutWaitingOn(prg.file(QString("Medien/") + c.name), [&] {
            PlayMed(CurrentMediaOwners(), &work, 1, c.kind, 1, nullptr, 1, 1, 1, nullptr);
        }));
        EXPECT_EQ(offered, c.name);
        EXPECT_FALSE(frmMedShow::Exists() && frmMedShow::Default().isVisible());
    }
}

TEST(MediaWindowPlace, KeptAtLeastEightPixelsOnTheScreen) {
    QWidget w(nullptr, Qt::Tool);
    w.resize(400, 300);
    const int32_t width = 6000;
    PlaceFormOnScreen(&w, -20000, 0, width, 4500, true);
    EXPECT_EQ(TwipsLeft(&w), 120 - width);
    PlaceFormOnScreen(&w, 30000, 0, width, 4500, true);
    EXPECT_EQ(TwipsLeft(&w), ScreenWidthTwips() - 120);
}
