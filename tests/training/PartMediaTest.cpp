// Media of entry parts: which file of a part plays, the delayed sound through the
// media timer of the hidden holder window (its request text and its decisions),
// and the situations of automatic playing.
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "core/window/FormRegistry.h"
#include "core/window/frmTest.h"
#include "media/MedFolders.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/media/MMControl.h"
#include "platform/media/WavFile.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EntryWork.h"
#include "support/CurrentMediaOwners.h"
#include "support/KeptValue.h"
#include "support/PictureAreaWindow.h"
#include "support/TempProgramFolder.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/ResultParts.h"
#include "vocdb/VocDb.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// A training window with its picture area, as the query and matching windows have.
struct QueryWindow : TrainingWindow {
    QueryWindow() : TrainingWindow(600, 400) { picBox->setGeometry(0, 0, 300, 300); }
};

class PartMediaTest : public testing::Test {
protected:
    // The open file's name and whether it passes over a missing medium, put back after the test.
    KeptValue<OpenFileRec> openFile_{CurrentVocFile().File};
    KeptValue<bool> medNotFoundOff_{CurrentVocFile().MedNotFoundOff, false};
    void SetUp() override {
        MediaSeam::SetSilentDevices(true);
        *openFile_ = {"Basis", prg.file("Vokabeln/Latein/"), "Latein", false};
        for (int k = 0; k < 4; ++k) CurrentVocFile().Opts().SetStr(35020 + k, prg.file("Medien/"));
        for (int k = 1; k <= 3; ++k) CurrentSession().Opts.SetInt(72108 + k, 0);
        CurrentSession().Opts.SetSng(74008, 0);
        CurrentSession().Opts.SetSng(74007, 0);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
        for (int slot = 0; slot < kTextSlots; ++slot) {
            work.SlotMediaCount[slot] = 2;
            for (auto& kind : work.SlotMedia[slot]) kind.assign(3, QString());
        }
        // Requests the tests leave on the timer play from these.
        SetMediaRequestWork(&work, &CurrentVocFile(), &CurrentLesson().Opts(), &CurrentSession().Opts,
                            &CurrentSession().User.MediaPath);
        for (auto& kind : editor.Media[1].File) kind.assign(3, QString());
        prg.write("Medien/a.wav", QByteArray());
        ASSERT_TRUE(WriteWavFile(prg.file("Medien/a.wav"), QByteArray(8000, '\0'), 1, 8000));
        RegisterForm("frmAbfrage", [this] { return &training.window; });
        RegisterForm("frmBreak", [this] { return &pause; });
        FormByName("frmAbfrage");
        FormByName("frmBreak");
        training.window.show();
        Device().Command("close");
    }
    void TearDown() override {
        frmTest::Default().tmrMedia->stop();
        frmTest::Default().tmrMedia->setProperty("Tag", QString());
        SetMediaRequestWork(nullptr, nullptr, nullptr, nullptr, nullptr);
        Device().Command("close");
        if (frmMedShow::Exists()) frmMedShow::Default().hide();
        UnregisterForm("frmAbfrage");
        UnregisterForm("frmBreak");
        MediaSeam::SetSilentDevices(false);
    }
    static MMControl& Device() { return *frmTest::Default().mmcMed; }
    static bool SoundPlays() { return Device().Mode() == kMciModePlay; }
    void Picture(const QString& name) {
        prg.write("Medien/" + name, QByteArray());
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        ASSERT_TRUE(img.save(prg.file("Medien/" + name), "PNG"));
    }

    TempProgramFolder prg{false};
    EntryWork work;    // the composed media of the training window
    PartBoxes editor;  // the layers the entry editor read from the parser
    QueryWindow training;
    QWidget pause;
};

}  // namespace

TEST(PartMediaOptions, SituationAndPlayModeFollowTypeSideAndOptionValue) {
    const struct {
        int16_t type, sideFlag, situation;
        int16_t modes[5];  // play mode for option values 0..4
    } cases[] = {
        {1, 1, 0, {0, 1, 2, 1, 2}},   {1, 2, 0, {0, 1, 2, 1, 2}}, {2, 1, 1, {0, 1, 2, 2, 2}},
        {3, 1, 2, {0, 1, 2, 2, 2}},   {4, 1, 3, {0, 1, 1, 1, 1}}, {5, 2, 4, {0, 1, 1, 1, 1}},
        {6, 1, 5, {0, 1, 2, 2, 2}},   {6, 0, 6, {0, 1, 1, 1, 1}}, {7, 1, 7, {0, 1, 2, 2, 2}},
        {8, 1, 8, {0, 1, 1, 1, 1}},   {8, 2, 9, {0, 1, 1, 1, 1}}, {9, 1, 10, {0, 1, 1, 1, 1}},
        {9, -1, 11, {0, 1, 1, 1, 1}}, {0, 1, 2, {0, 1, 2, 2, 2}}, {11, 2, 2, {0, 1, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        const int16_t situation = AudioSituation(c.type, c.sideFlag);
        EXPECT_EQ(situation, c.situation) << "type " << c.type << " side " << c.sideFlag;
        for (int16_t v = 0; v < 5; ++v)
            EXPECT_EQ(AudioPlayMode(situation, v), c.modes[v]) << "situation " << situation << " value " << v;
    }
    const struct {
        int16_t type;
        const char* window;
        int16_t kind;
    } windows[] = {{1, "frmConnect", 2}, {4, "frmConnect", 2}, {6, "frmConnect", 2},   {2, "frmAbfrage", 2},
                   {3, "frmAbfrage", 2}, {5, "frmAbfrage", 2}, {8, "frmCrossword", 1}, {9, "frmCrossword", 1},
                   {7, "frmMemory", 1},  {0, "frmMemory", 1},  {10, "frmMemory", 1},   {-1, "frmMemory", 1}};
    for (const auto& w : windows) {
        EXPECT_EQ(TrainingWindowName(w.type), w.window) << w.type;
        EXPECT_EQ(TrainingWindowKind(w.type), w.kind) << w.type;
    }
}

TEST_F(PartMediaTest, ADelayedSoundIsRequestedThroughTheTimerAndPlaysWhenItFires) {
    work.SlotMedia[1][0][2] = "a.wav";
    CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + 2, 2);  // query: delayed
    CurrentSession().Opts.SetSng(74007, 0.25f);
    QTimer* timer = frmTest::Default().tmrMedia;
    PlayMedByOpt(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, CurrentSession().User.MediaPath, work,
                 1, 1, -1, 2, 1);
    EXPECT_EQ(timer->property("Tag").toString(), " 1/-1/ 2/ 1");
    EXPECT_EQ(timer->interval(), 250);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(SoundPlays()) << "nothing plays before the delay";
    ASSERT_TRUE(QTest::qWaitFor([] { return SoundPlays(); }, 3000));
    EXPECT_TRUE(Device().FileName.endsWith("a.wav"));
    EXPECT_EQ(timer->property("Tag").toString(), "");
    EXPECT_FALSE(timer->isActive());
}

TEST_F(PartMediaTest, PlayModesAtOnceAndNeverStartNoTimer) {
    work.SlotMedia[1][0][1] = "a.wav";
    for (int16_t value : {1, 0}) {
        CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + 2, value);
        Device().Command("close");
        PlayMedByOpt(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, CurrentSession().User.MediaPath,
                     work, 1, 1, -1, 1, 1);
        EXPECT_FALSE(frmTest::Default().tmrMedia->isActive()) << value;
        EXPECT_EQ(SoundPlays(), value == 1) << value;
    }
}

TEST_F(PartMediaTest, TheTimerPlaysOnlyForAWellFormedRequestWhileTheTrainingIsShown) {
    work.SlotMedia[1][0][1] = "a.wav";
    work.SlotMedia[2][0][2] = "a.wav";
    work.SlotMedia[3][0][1] = "a.wav";
    work.SlotMedia[1][1][1] = "";
    const struct {
        const char* tag;
        int16_t type;
        bool trainingShown, breakShown, plays;
    } cases[] = {
        {" 1/ 0/ 1/ 1", 3, true, false, true},
        {" 2/-1/ 2/ 2", 5, true, false, true},
        {"1/0/1/1", 2, true, false, true},
        {" 1/ 0/ 1/ 1", 3, false, false, false},  // training window hidden
        {" 1/ 0/ 1/ 1", 3, true, true, false},    // relaxation break shown
        {" 1/ 0/ 1/ 1", 7, true, false, false},   // memory game: its window does not exist
        {" 3/ 0/ 1/ 1", 3, true, false, false},   // only text slots 1 and 2
        {" 0/ 0/ 1/ 1", 3, true, false, false},
        {" 1/ 0/ 0/ 1", 3, true, false, false},  // no part
        {"", 3, true, false, false},
        {"abc", 3, true, false, false},
        {" 1/ 0", 3, true, false, false},
        {"99999/ 0/ 1/ 1", 3, true, false, false},  // out of range
        {" 1/ 0/ 1/ 99999", 3, true, false, false},
    };
    frmTest& holder = frmTest::Default();
    for (const auto& c : cases) {
        Device().Command("close");
        CurrentLesson().Opts().SetInt(Opt_TrainingType, c.type);
        training.window.setVisible(c.trainingShown);
        pause.setVisible(c.breakShown);
        holder.tmrMedia->setProperty("Tag", QString::fromLatin1(c.tag));
        holder.tmrMedia->start(60000);
        holder.tmrMedia_Timer();
        EXPECT_EQ(SoundPlays(), c.plays) << c.tag << " type " << c.type;
        EXPECT_EQ(holder.tmrMedia->property("Tag").toString(), "") << c.tag;
        EXPECT_FALSE(holder.tmrMedia->isActive()) << c.tag;
    }
}

TEST_F(PartMediaTest, TheTimerPlaysTheSoundButShowsNoPicture) {
    Picture("p.png");
    work.SlotMedia[1][1][1] = "p.png";
    work.SlotMedia[1][0][1] = "a.wav";
    training.picBox->show();
    frmTest& holder = frmTest::Default();
    holder.tmrMedia->setProperty("Tag", MediaRequestText(1, -1, 1, 1));
    holder.tmrMedia_Timer();
    EXPECT_TRUE(SoundPlays());
    EXPECT_FALSE(training.imgBitmap->isVisible());
    EXPECT_FALSE(frmMedShow::Exists() && frmMedShow::Default().isVisible());
}

TEST_F(PartMediaTest, ARequestNamedWithoutAnyOfItsOwnersPlaysNothing) {
    work.SlotMedia[1][0][1] = "a.wav";
    frmTest& holder = frmTest::Default();
    const OpenVocFile* file = &CurrentVocFile();
    const OptTable* lessonOpts = &CurrentLesson().Opts();
    const OptTable* userOpts = &CurrentSession().Opts;
    const QString* mediaRoot = &CurrentSession().User.MediaPath;
    const struct {
        const char* missing;
        const OpenVocFile* file;
        const OptTable *lessonOpts, *userOpts;
        const QString* mediaRoot;
        bool plays;
    } cases[] = {{"the lesson's options", file, nullptr, userOpts, mediaRoot, false},
                 {"the file", nullptr, lessonOpts, userOpts, mediaRoot, false},
                 {"the user's options", file, lessonOpts, nullptr, mediaRoot, false},
                 {"the user's media folder", file, lessonOpts, userOpts, nullptr, false},
                 {"nothing", file, lessonOpts, userOpts, mediaRoot, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        Device().Command("close");
        SetMediaRequestWork(&work, c.file, c.lessonOpts, c.userOpts, c.mediaRoot);
        holder.tmrMedia->setProperty("Tag", MediaRequestText(1, 0, 1, 1));
        holder.tmrMedia_Timer();
        EXPECT_EQ(SoundPlays(), c.plays);
    }
}

TEST_F(PartMediaTest, AGivenKindWithoutAFileTellsTheUser) {
    DialogSeam::QueueButton(vbOK);
    int16_t kind = 1;
    PlayPartMed(CurrentMediaOwners(), &work, 1, kind, 1, nullptr, 1, 0, 1, 1, &training.window);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text, "Dieser Text ist mit keiner Media-Datei verknüpft!");
    EXPECT_EQ(DialogSeam::Shown()[0].buttons, vbOKOnly);
    EXPECT_EQ(kind, 1);
}

TEST_F(PartMediaTest, SilentCasesShowNoMessage) {
    work.SlotMedia[1][0][2] = "a.wav";
    editor.Media[1].File[0][2] = "";
    const struct {
        int16_t kind, part;
        bool fromParser;
        const char* what;
    } cases[] = {
        {0, 3, false, "part above the slot's media part count"},
        {-1, 2, true, "parser's table without a kind"},
        {0, 2, true, "parser's table, empty cell"},
        {-1, 1, false, "search finds nothing"},
    };
    for (const auto& c : cases) {
        int16_t kind = c.kind;
        PlayPartMed(CurrentMediaOwners(), &work, 1, kind, c.part, c.fromParser ? &editor : nullptr, 1, 0, 1, 1,
                    &training.window);
        EXPECT_FALSE(SoundPlays()) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
    }
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    // The parser's own table plays its cell.
    editor.Media[1].File[0][2] = "a.wav";
    int16_t kind = 0;
    PlayPartMed(CurrentMediaOwners(), &work, 1, kind, 2, &editor, 1, 1, 1, 1, nullptr);
    EXPECT_TRUE(SoundPlays());
}

TEST_F(PartMediaTest, ASearchShowsTheFirstOfPictureTextVideoAndThenPlaysTheSound) {
    Picture("p.png");
    prg.write("Medien/t.txt", "Ein Text");
    *medNotFoundOff_ = true;  // the video file is missing and passed over
    const struct {
        const char *picture, *text, *video, *sound;
        int16_t kindAfter;
        bool pictureShown, textShown, plays;
    } cases[] = {
        {"p.png", "t.txt", "v.avi", "a.wav", 0, true, false, true},
        {"", "t.txt", "v.avi", "", 3, false, true, false},
        {"", "", "v.avi", "", 2, false, false, false},
        {"", "", "", "a.wav", 0, false, false, true},
    };
    for (const auto& c : cases) {
        QueryWindow t;
        t.window.show();
        t.picBox->show();
        Device().Command("close");
        work.SlotMedia[1][1][1] = c.picture;
        work.SlotMedia[1][3][1] = c.text;
        work.SlotMedia[1][2][1] = c.video;
        work.SlotMedia[1][0][1] = c.sound;
        int16_t kind = -1;
        PlayPartMed(CurrentMediaOwners(), &work, 1, kind, 1, nullptr, 1, 0, 1, 1, &t.window);
        EXPECT_EQ(kind, c.kindAfter) << c.picture << c.text << c.video << c.sound;
        EXPECT_EQ(t.imgBitmap->isVisible(), c.pictureShown) << c.picture;
        EXPECT_EQ(t.rtfDisplay->isVisible(), c.textShown) << c.text;
        EXPECT_EQ(SoundPlays(), c.plays) << c.sound;
    }
}

TEST_F(PartMediaTest, TheEditorsLayersPlayWhateverTheComposedCount) {
    // The editor plays a layer of its own table; the composed slots' count is no bound for it.
    work.SlotMediaCount[1] = 0;
    // The fixture sets the parser's table to 3 layers directly, so the table's own
    // capacity count may be higher already and not grow it: size it here.
    for (auto& files : editor.Media[1].File) files.assign(6, QString());
    editor.Media[1].File[0][3] = "a.wav";
    int16_t kind = 0;
    PlayPartMed(CurrentMediaOwners(), &work, 1, kind, 3, &editor, 1, 1, 1, 1, nullptr);
    EXPECT_TRUE(SoundPlays());
}
