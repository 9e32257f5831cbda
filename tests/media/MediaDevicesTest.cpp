// The sound services on the hidden window's devices (silent back end): device
// types, playing a file or a part of it, recording, the gong candidates and the
// speech-recognizer codes.
#include "core/window/ErrorReport.h"
#include "core/window/frmTest.h"
#include "media/MediaDevices.h"
#include "platform/Dialogs.h"
#include "platform/media/MMControl.h"
#include "platform/media/WavFile.h"
#include "support/ErrorOf.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

class MediaDevicesTest : public testing::Test {
protected:
    void SetUp() override { MediaSeam::SetSilentDevices(true); }
    void TearDown() override {
        frmTest::Default().mmcMed->Command("close");
        MediaSeam::SetSilentDevices(false);
    }
    void Wav(const QString& rel, int ms) {
        prg.write(rel, QByteArray());
        ASSERT_TRUE(WriteWavFile(prg.file(rel), QByteArray(8000 * ms / 1000 * 2, '\0'), 1, 8000));
    }
    TempProgramFolder prg{false};
};

}  // namespace

TEST(MciDevType, ByExtension) {
    const struct {
        const char* path;
        const char* type;
    } cases[] = {{"a.wav", "WaveAudio"}, {"B.WAV", "WaveAudio"}, {"x/RecUnit.tmp", "WaveAudio"},
                 {"a.mid", ""},          {"a.mp3", ""},          {"a.avi", ""},
                 {"noext", ""},          {"dir.wav/file", ""}};
    for (const auto& c : cases) EXPECT_EQ(GetMciDevType(c.path), c.type) << c.path;
}

TEST(HapiCodes, ExactAndCaseSensitive) {
    const struct {
        const char* code;
        int16_t idx;
    } cases[] = {{"GE", 0}, {"UK", 1}, {"US", 2}, {"FR", 3}, {"IT", 4}, {"SP", 5}, {"ge", -1}, {"", -1}, {"DE", -1}};
    for (const auto& c : cases) EXPECT_EQ(HapiLangIdx(c.code), c.idx) << c.code;
}

TEST_F(MediaDevicesTest, PlayWaveWholeReturnsAtOncePartWaits) {
    Wav("s.wav", 600);
    MMControl& med = *frmTest::Default().mmcMed;
    QElapsedTimer clock;
    clock.start();
    PlayWave(prg.file("s.wav"), -1, -1);
    EXPECT_LT(clock.elapsed(), 300);
    EXPECT_EQ(med.Mode(), kMciModePlay);
    clock.restart();
    PlayWave(prg.file("s.wav"), 100, 400);
    EXPECT_GE(clock.elapsed(), 280);
    EXPECT_EQ(med.Mode(), kMciModeStop);
    // A missing file does nothing and shows nothing.
    PlayWave(prg.file("none.wav"), -1, -1);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(MediaDevicesTest, PlayWaveOfABrokenFileShowsTheError) {
    prg.write("bad.wav", "RIFF but nothing else of a wave file");
    DialogSeam::QueueButton(vbOK);
    PlayWave(prg.file("bad.wav"), -1, -1);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Fehler beim Abspielen der Datei " + prg.file("bad.wav")));
}

TEST_F(MediaDevicesTest, RecordingReplacesAnOldFile) {
    const QString path = prg.file("Temp/RecUnit.tmp");
    prg.write("Temp/RecUnit.tmp", "old content that is no recording");
    StartRecord(path);
    EXPECT_EQ(frmTest::Default().mmcMed->Mode(), kMciModeRecord);
    QTest::qWait(150);
    StopRecord(path);
    const WavInfo info = ReadWavInfo(path);
    ASSERT_TRUE(info.valid);
    EXPECT_GE(info.durationMs(), 100);
}

// A link put in the place of the recording's work file is not written through: the
// save fails with a device error and the file the link names is not made.
TEST_F(MediaDevicesTest, RecordingIsNotSavedThroughALink) {
    const QString path = prg.file("Temp/RecUnit.tmp"), elsewhere = prg.file("elsewhere.wav");
    QDir().mkpath(prg.file("Temp"));
    ASSERT_TRUE(QFile::link(elsewhere, path));
    StartRecord(path);
    QTest::qWait(50);
    EXPECT_EQ(ErrorOf([&] { StopRecord(path); }), errDeviceIO);
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

TEST_F(MediaDevicesTest, GongCandidatesAreAudioFilesNamedGongAtMostAHundred) {
    prg.write("Data/Wav/Gong1.wav", "x");
    prg.write("Data/Wav/Gong2.MID", "x");
    prg.write("Data/Wav/Gong3.txt", "x");
    prg.write("Data/Wav/Gongless", "x");
    prg.write("Data/Wav/Other.wav", "x");
    QStringList got = GongCandidates();
    got.sort();
    EXPECT_EQ(got, QStringList({"Gong1.wav", "Gong2.MID"}));
    for (int i = 0; i < 150; ++i) prg.write(QString("Data/Wav/Gong_%1.mp3").arg(i), "x");
    EXPECT_EQ(GongCandidates().size(), 100);
}

TEST_F(MediaDevicesTest, TheOnlyGongAlwaysPlaysAndBlocksUntilItEnds) {
    Wav("Data/Wav/Gong1.wav", 300);
    MMControl& med = *frmTest::Default().mmcMed;
    for (int i = 0; i < 2; ++i) {
        QElapsedTimer clock;
        clock.start();
        PlayGong(med);
        EXPECT_GE(clock.elapsed(), 280);
        EXPECT_TRUE(med.FileName.endsWith("Gong1.wav"));
    }
}
