// Background music: the track list of both folders with its descriptions, the
// situations that want music, the random choice among selected tracks and the
// next track after Done (silent devices keep the timing).
#include "core/settings/OptStore.h"
#include "core/settings/MusicKeys.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/window/frmTest.h"
#include "media/Music.h"
#include "platform/Dialogs.h"
#include "platform/media/MMControl.h"
#include "platform/media/WavFile.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

class MusicTest : public testing::Test {
protected:
    TestSession session_;
    KeptValue<bool> musicTrackEnded_{ProgramMusic().TrackEnded};
    void SetUp() override {
        MediaSeam::SetSilentDevices(true);
        session_.User() = gUserTemplate;
        session_.User().ShortName = "ute";
        session_.User().DefPath = prg.file("Anwender/ute/Data/Def/");
        session_.User().MidPath = prg.file("Anwender/ute/Data/Mid/");
        for (int32_t key : {71060, 71061, 71063}) CurrentSession().Opts.SetBool(key, false);
        for (int t = 1; t <= 9; ++t) CurrentSession().Opts.SetBool(71064 + t, false);
        CurrentSession().Opts.SetStr(Opt_MusicTitlesTrain, "*");
        CurrentSession().Opts.SetStr(Opt_MusicTitlesBreak, "*");
    }
    void TearDown() override {
        PlayMusic(kMusicStop);
        frmTest::Default().mmcMid->Command("close");
        MediaSeam::SetSilentDevices(false);
    }
    void Track(const QString& rel, int ms = 200) {
        prg.write(rel, QByteArray());
        ASSERT_TRUE(WriteWavFile(prg.file(rel), QByteArray(8000 * ms / 1000 * 2, '\0'), 1, 8000));
    }
    QStringList Names() const {
        QStringList out;
        for (int32_t i = 1; i <= ProgramMusic().Count; ++i) out << ProgramMusic().Tracks[i].DisplayName;
        out.sort();
        return out;
    }
    TempProgramFolder prg{false};
};

}  // namespace

TEST_F(MusicTest, ListJoinsBothFoldersWithDescriptionsAndSelection) {
    Track("Data/Mid/a.wav");
    Track("Data/Mid/b.wav");
    Track("Data/Mid/c.wav");
    Track("Anwender/ute/Data/Mid/a.wav");
    Track("Anwender/ute/Data/Mid/mine.wav");
    prg.write("Data/Def/Music.dat",
              "20000,20033\r\n\"a.wav\",\"Komponist\",\"Titel\",\"Spieler\",61,7\r\n"
              "\"b.wav\",\"\",\"Nur Titel\",\"\",5,0\r\n\"c.wav\",\"Nur Komponist\",\"\",\"\",5,0\r\n"
              "\"unknown.wav\",\"X\",\"Y\",\"Z\",1,0\r\n");
    prg.write("Anwender/ute/Data/Def/Music.dat", "20000,20033\r\n\"a.wav\",\"Eigener\",\"Satz\",\"\",9,0\r\n");
    CurrentSession().Opts.SetStr(Opt_MusicTitlesTrain, "*b.wav*");
    CurrentSession().Opts.SetStr(Opt_MusicTitlesBreak, "*A.wav*");  // case matters: a.wav stays selected
    LoadMusic(session_.User(), CurrentSession().Opts);
    ASSERT_EQ(ProgramMusic().Count, 5);
    EXPECT_EQ(Names(), QStringList({"Eigener - Satz", "Eigener - Satz", "Nur Komponist", "Nur Titel", "mine.wav"}));
    int selected = 0, user = 0;
    for (int32_t i = 1; i <= ProgramMusic().Count; ++i) {
        selected += ProgramMusic().Tracks[i].Selected;
        user += ProgramMusic().Tracks[i].UserFolder;
        if (ProgramMusic().Tracks[i].FileName == "b.wav") {
            EXPECT_FALSE(ProgramMusic().Tracks[i].Selected);
        }
        if (ProgramMusic().Tracks[i].FileName == "a.wav") {
            EXPECT_EQ(ProgramMusic().Tracks[i].Duration, 9);
        }
    }
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(user, 2);
}

// A user's damaged description list is taken not at all: the tracks keep the
// program's descriptions, and the damage is named once.
TEST_F(MusicTest, UsersDamagedDescriptionsAreNotTakenInPart) {
    Track("Data/Mid/a.wav");
    Track("Data/Mid/b.wav");
    prg.write("Data/Def/Music.dat",
              "20000,20033\r\n\"a.wav\",\"Komponist\",\"Titel\",\"\",61,0\r\n"
              "\"b.wav\",\"\",\"Zweiter\",\"\",5,0\r\n");
    const char* damaged[] = {
        // cut short inside a value
        "20000,20033\r\n\"a.wav\",\"Eigener\",\"Satz\",\"\",9,0\r\n\"b.wav\",\"Abge",
        // a damaged header
        "2OOOO,20033\r\n\"a.wav\",\"Eigener\",\"Satz\",\"\",9,0\r\n",
        // two records cut at their ends: six values on two lines
        "20000,20033\r\n\"a.wav\",\"Eigener\",\"Satz\"\r\n\"b.wav\",\"Neu\",\"Anders\"\r\n",
    };
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        prg.write("Anwender/ute/Data/Def/Music.dat", bytes);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        LoadMusic(session_.User(), CurrentSession().Opts);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Music.dat"));
        EXPECT_EQ(Names(), QStringList({"Komponist - Titel", "Zweiter"}));
        DialogSeam::Clear();
        LoadMusic(session_.User(), CurrentSession().Opts);
        EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    }
}

TEST_F(MusicTest, SituationsDecideWhetherMusicPlays) {
    Track("Data/Mid/only.wav", 5000);
    LoadMusic(session_.User(), CurrentSession().Opts);
    MMControl& mid = *frmTest::Default().mmcMid;
    CurrentSession().Opts.SetBool(Opt_MusicRest, true);   // rest of the work
    CurrentSession().Opts.SetBool(Opt_MusicTrain, true);  // training ...
    CurrentSession().Opts.SetBool(71064 + 1, true);       // ... of type 1 only
    const struct {
        int16_t situation;
        bool plays;
    } cases[] = {{kMusicRest, true}, {kMusicBreak, false},     {1, true},          {0, true} /* type 1 */,
                 {2, false},         {12, false} /* type 9 */, {kMusicStop, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        PlayMusic(kMusicStop);
        PlayMusic(c.situation);
        EXPECT_EQ(mid.Mode() == kMciModePlay, c.plays);
        EXPECT_EQ(ProgramMusic().CurrentIdx, c.plays ? 1 : 0);
        EXPECT_EQ(ProgramMusic().Current.FileName, c.plays ? "only.wav" : "");
    }
    // A track already playing goes on undisturbed; no new track is chosen.
    PlayMusic(kMusicRest);
    PlayMusic(1);
    EXPECT_EQ(mid.Mode(), kMciModePlay);
    EXPECT_EQ(ProgramMusic().CurrentIdx, 0);
    EXPECT_EQ(ProgramMusic().Current.FileName, "only.wav");
}

TEST_F(MusicTest, NoSelectedTrackPlaysNothing) {
    Track("Data/Mid/a.wav");
    CurrentSession().Opts.SetStr(Opt_MusicTitlesTrain, "*a.wav*");
    CurrentSession().Opts.SetBool(Opt_MusicRest, true);
    LoadMusic(session_.User(), CurrentSession().Opts);
    PlayMusic(kMusicRest);
    EXPECT_EQ(ProgramMusic().CurrentIdx, 0);
    EXPECT_NE(frmTest::Default().mmcMid->Mode(), kMciModePlay);
}

TEST_F(MusicTest, TheNextTrackStartsWhenOneHasPlayedToItsEnd) {
    Track("Data/Mid/short.wav", 150);
    CurrentSession().Opts.SetBool(Opt_MusicRest, true);
    LoadMusic(session_.User(), CurrentSession().Opts);
    MMControl& mid = *frmTest::Default().mmcMid;
    *musicTrackEnded_ = false;
    PlayMusic(kMusicRest);
    ASSERT_TRUE(QTest::qWaitFor([] { return ProgramMusic().TrackEnded; }, 2000));
    EXPECT_EQ(mid.Mode(), kMciModePlay) << "the next track was drawn";
    // A track cut off by stopping starts nothing.
    PlayMusic(kMusicStop);
    QTest::qWait(300);
    EXPECT_NE(mid.Mode(), kMciModePlay);
}

TEST_F(MusicTest, ShippedMusicIsDescribed) {
    TempProgramFolder shipped(true);
    session_.User().MidPath.clear();
    session_.User().DefPath.clear();
    LoadMusic(session_.User(), CurrentSession().Opts);
    ASSERT_EQ(ProgramMusic().Count, 3);
    for (int32_t i = 1; i <= ProgramMusic().Count; ++i) {
        EXPECT_FALSE(ProgramMusic().Tracks[i].Title.isEmpty()) << ProgramMusic().Tracks[i].FileName.toStdString();
        EXPECT_GT(ProgramMusic().Tracks[i].Duration, 0);
    }
}
