// The multimedia device's command contract on the silent back end (timing kept,
// nothing played), the WAV header checks, MIDI rendering, and one real play of a
// short WAV through Qt Multimedia where the machine has an audio output.
#include "platform/RunTimeError.h"
#include "platform/media/MMControl.h"
#include "platform/media/MidiRender.h"
#include "platform/media/SoundThread.h"
#include "platform/media/WavFile.h"
#include "support/TempProgramFolder.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

QByteArray Pcm(int ms, int rate = 8000) { return QByteArray(rate * ms / 1000 * 2, '\0'); }

class MMControlTest : public testing::Test {
protected:
    void SetUp() override { MediaSeam::SetSilentDevices(true); }
    void TearDown() override { MediaSeam::SetSilentDevices(false); }
    QString Wav(const QString& name, int ms) {
        const QString path = prg.file(name);
        EXPECT_TRUE(WriteWavFile(path, Pcm(ms), 1, 8000));
        return path;
    }
    void Open(MMControl& dev, const QString& path) {
        dev.Command("close");
        dev.Wait = true;
        dev.DeviceType = "WaveAudio";
        dev.FileName = path;
        dev.Command("open");
    }
    TempProgramFolder prg{false};
};

}  // namespace

TEST_F(MMControlTest, PlayWithNotifyEndsWithDoneOneAfterTheFilesLength) {
    MMControl dev("mmcTest");
    QSignalSpy done(&dev, &MMControl::Done);
    Open(dev, Wav("a.wav", 300));
    EXPECT_EQ(dev.Mode(), kMciModeStop);
    EXPECT_EQ(dev.Length(), 300);
    QElapsedTimer clock;
    clock.start();
    dev.Notify = true;
    dev.Command("Play");
    EXPECT_EQ(dev.Mode(), kMciModePlay);
    EXPECT_FALSE(dev.Notify) << "Notify holds for one command only";
    ASSERT_TRUE(done.wait(2000));
    EXPECT_GE(clock.elapsed(), 280);
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).value<int16_t>(), kMciNotifySuccessful);
    EXPECT_EQ(dev.Mode(), kMciModeStop);
}

TEST_F(MMControlTest, WaitReturnsWhenThePartHasPlayed) {
    MMControl dev("mmcTest");
    Open(dev, Wav("a.wav", 1000));
    QElapsedTimer clock;
    clock.start();
    dev.TimeFormat = 0;
    dev.Wait = true;
    dev.From = 200;
    dev.To = 450;
    dev.Command("play");
    const qint64 took = clock.elapsed();
    EXPECT_GE(took, 230);
    EXPECT_LT(took, 800);
    EXPECT_EQ(dev.Mode(), kMciModeStop);
}

TEST_F(MMControlTest, ClosingAPlayCutsItOffWithoutDoneOne) {
    MMControl dev("mmcTest");
    QSignalSpy done(&dev, &MMControl::Done);
    Open(dev, Wav("a.wav", 400));
    dev.Notify = true;
    dev.Command("play");
    dev.Command("close");
    EXPECT_EQ(dev.Mode(), kMciModeNotOpen);
    QTest::qWait(600);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).value<int16_t>(), kMciNotifyAborted);
}

TEST_F(MMControlTest, FailuresRaiseErrors) {
    MMControl dev("mmcTest");
    prg.write("broken.wav", "RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\x7f");
    prg.write("nomidi.mid", "this is text");
    const struct {
        const char* name;
        int32_t error;
    } cases[] = {{"missing.wav", errFileNotFound}, {"broken.wav", errDeviceIO}, {"nomidi.mid", errDeviceIO}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dev.FileName = prg.file(c.name);
        dev.DeviceType = QString();
        try {
            dev.Command("open");
            ADD_FAILURE() << "opened";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        EXPECT_EQ(dev.Mode(), kMciModeNotOpen);
    }
    EXPECT_THROW(dev.Command("play"), RunTimeError);
}

TEST_F(MMControlTest, RecordingIsSavedAsAWavFileAndCanBeReplayed) {
    MMControl dev("mmcTest");
    const QString path = prg.file("RecUnit.tmp");
    dev.Wait = true;
    dev.DeviceType = "WaveAudio";
    dev.FileName = path;
    dev.Command("Open");
    dev.RecordMode = 1;
    dev.Command("Record");
    EXPECT_EQ(dev.Mode(), kMciModeRecord);
    QTest::qWait(250);
    dev.Wait = true;
    dev.Command("Stop");
    dev.FileName = path;
    dev.Command("Save");
    const WavInfo info = ReadWavInfo(path);
    ASSERT_TRUE(info.valid);
    EXPECT_GE(info.durationMs(), 200);
    dev.Command("Prev");
    dev.Command("Play");
    EXPECT_EQ(dev.Mode(), kMciModePlay);
}

TEST(WavHeader, OffsetsAndLengthsAreCheckedAgainstTheFile) {
    QByteArray good;
    {
        TempProgramFolder prg(false);
        ASSERT_TRUE(WriteWavFile(prg.file("g.wav"), Pcm(500), 1, 8000));
        good = prg.read("g.wav");
    }
    WavInfo info = ParseWavHeader(good, good.size());
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.durationMs(), 500);
    // A data chunk that claims more than the file holds is cut to the file.
    info = ParseWavHeader(good.left(44 + 800), 44 + 800);
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.durationMs(), 50);
    // Chunk lengths that lead past the end, and headers too short, are refused.
    QByteArray huge = good;
    huge[16] = '\xff', huge[17] = '\xff', huge[18] = '\xff', huge[19] = '\x7f';
    EXPECT_FALSE(ParseWavHeader(huge, huge.size()).valid);
    EXPECT_FALSE(ParseWavHeader(good.left(30), 30).valid);
    EXPECT_FALSE(ParseWavHeader(QByteArray("RIFF....WAVE"), 12).valid);
    QByteArray noRate = good;
    noRate[28] = noRate[29] = noRate[30] = noRate[31] = '\0';
    EXPECT_FALSE(ParseWavHeader(noRate, noRate.size()).valid);
}

TEST(MidiRender, AShippedPieceRendersToSound) {
    if (MidiSoundFont().isEmpty()) GTEST_SKIP() << "no General MIDI sound font installed";
    TempProgramFolder prg(false);
    QString why;
    ASSERT_TRUE(RenderMidiToWav(ShippedDataDir() + "Data/Mid/Spaziergang.mid", prg.file("out.wav"), &why))
        << why.toStdString();
    const WavInfo info = ReadWavInfo(prg.file("out.wav"));
    ASSERT_TRUE(info.valid);
    EXPECT_GT(info.durationMs(), 20000);
    prg.write("text.mid", "not a midi file");
    EXPECT_FALSE(RenderMidiToWav(prg.file("text.mid"), prg.file("bad.wav"), &why));
}

// Through the real back end (a machine without sound plays into a null output):
// a play that waits returns when the sound has played, every time, and a play
// with Notify tells its end once.
TEST(QtMediaDevice, PlaysThatWaitLastAsLongAsTheSound) {
    if (MediaSeam::SilentByEnvironment())
        GTEST_SKIP() << "GLOSSA_SILENT_MEDIA is set: this run has no real sound back end";
    MediaSeam::SetSilentDevices(false);
    const QString gong = ShippedDataDir() + "Data/Wav/Gong1.wav";
    const int32_t length = ReadWavInfo(gong).durationMs();
    ASSERT_GT(length, 200);
    MMControl dev("mmcReal");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        dev.Command("close");
        dev.Wait = true;
        dev.DeviceType = "WaveAudio";
        dev.FileName = gong;
        dev.Command("open");
        QElapsedTimer clock;
        clock.start();
        dev.Wait = true;
        dev.Command("play");
        // The sound system reports the end when its last data has gone to the sound
        // output, whose buffer may still hold a little of it on a busy machine.
        EXPECT_GE(clock.elapsed(), length - 250);
        EXPECT_LT(clock.elapsed(), length + 5000);
        EXPECT_NE(dev.Mode(), kMciModePlay);
    }
    QSignalSpy done(&dev, &MMControl::Done);
    dev.Command("close");
    dev.Wait = true;
    dev.FileName = ShippedDataDir() + "Data/Wav/Sound_Exam.wav";
    dev.Command("open");
    dev.Notify = true;
    dev.Command("play");
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(done.takeFirst().at(0).value<int16_t>(), kMciNotifySuccessful);
    QTest::qWait(100);
    EXPECT_TRUE(done.isEmpty());
    dev.Command("close");
}

// A sound system that hangs while it opens a file (as a stuck decoder did in the
// memory game) never holds the window: opening and playing return at once, the
// window's timers run while a play waits, the play ends a little after the sound's
// length, the next sound gets a new player, and once the sound system has hung
// twice sounds are refused at once as an unavailable device.
TEST(QtMediaDevice, ASoundSystemThatHangsNeverHoldsTheWindow) {
    if (MediaSeam::SilentByEnvironment())
        GTEST_SKIP() << "GLOSSA_SILENT_MEDIA is set: this run has no real sound back end";
    MediaSeam::SetSilentDevices(false);
    MediaSeam::ResetHangingSoundThreads();
    const QString gong = ShippedDataDir() + "Data/Wav/Gong1.wav";
    const int32_t length = ReadWavInfo(gong).durationMs();
    ASSERT_GT(length, 200);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    MMControl dev("mmcHang");
    auto open = [&] {
        dev.Command("close");
        dev.DeviceType = "WaveAudio";
        dev.FileName = gong;
        dev.Command("open");
    };

    MediaSeam::SetSoundLoadStall(20000);
    QElapsedTimer clock;
    clock.start();
    open();
    dev.Command("play");
    // Far below the stall: a loaded machine may take a while to start the sound thread.
    EXPECT_LT(clock.elapsed(), 1500) << "opening and playing waited for the sound system";
    EXPECT_EQ(dev.Mode(), kMciModePlay);
    dev.Command("close");
    open();
    dev.Wait = true;
    dev.Command("play");
    EXPECT_LT(clock.elapsed(), length + 2500);
    EXPECT_GT(ticks, 10) << "the window's timers stood still while the play waited";
    EXPECT_NE(dev.Mode(), kMciModePlay);

    // Past the hanging time the next sound is played by a new player.
    QTest::qWait(2100);
    MediaSeam::SetSoundLoadStall(0);
    open();
    EXPECT_EQ(HangingSoundThreads(), 1);
    clock.restart();
    dev.Wait = true;
    dev.Command("play");
    EXPECT_GE(clock.elapsed(), length - 250) << "the new player did not play the sound";
    EXPECT_LT(clock.elapsed(), length + 2500);

    // A second hang gives the sound system up for the session.
    MediaSeam::SetSoundLoadStall(20000);
    open();
    QTest::qWait(2100);
    clock.restart();
    try {
        open();
        ADD_FAILURE() << "opened";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), errDeviceUnavailable);
    }
    EXPECT_LT(clock.elapsed(), 1500) << "the refusal waited for the hanging time";
    EXPECT_EQ(HangingSoundThreads(), 2);
    MediaSeam::SetSoundLoadStall(0);
    MediaSeam::ResetHangingSoundThreads();
}

// A film opens in the sound thread too: a decoder that hangs while it opens the
// film never holds the window. Opening and playing return at once, the window's
// timers run while the play waits, the play ends when the film has not opened
// within its time, and a broken film ends its play with its failure.
TEST(QtMediaDevice, AFilmThatHangsWhileItOpensNeverHoldsTheWindow) {
    if (MediaSeam::SilentByEnvironment())
        GTEST_SKIP() << "GLOSSA_SILENT_MEDIA is set: this run has no real sound back end";
    MediaSeam::SetSilentDevices(false);
    MediaSeam::ResetHangingSoundThreads();
    TempProgramFolder dir(false);
    dir.write("film.avi", QByteArray("RIFF\x10\0\0\0AVI LIST", 16) + QByteArray(200, '\x7f'));
    QWidget display;
    display.resize(160, 120);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    MMControl dev("mmcFilm");
    dev.hWndDisplay = &display;
    auto open = [&] {
        dev.Command("close");
        dev.DeviceType = "AviVideo";
        dev.FileName = dir.file("film.avi");
        dev.Command("open");
    };

    MediaSeam::SetSoundLoadStall(60000);
    QElapsedTimer clock;
    clock.start();
    open();
    dev.Command("play");
    EXPECT_LT(clock.elapsed(), 1500) << "opening and playing waited for the film";
    dev.Wait = true;
    try {
        dev.Command("play");
    } catch (const RunTimeError&) {
        // The play ends with the failure of a film that never opened: reported, nothing lost.
    }
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_GT(ticks, 50) << "the window's timers stood still while the film was opened";
    EXPECT_NE(dev.Mode(), kMciModePlay);
    dev.Command("close");

    // With the decoder answering again the broken film fails, and the play ends
    // without waiting for a film length nobody knows.
    QTest::qWait(2100);
    MediaSeam::SetSoundLoadStall(0);
    clock.restart();
    open();
    dev.Wait = true;
    try {
        dev.Command("play");
    } catch (const RunTimeError&) {
        // the broken film's failure
    }
    EXPECT_LT(clock.elapsed(), 7000);
    EXPECT_NE(dev.Mode(), kMciModePlay);
    dev.Command("close");
    MediaSeam::ResetHangingSoundThreads();
}

// A MIDI file of one short note (about a quarter of a second).
QByteArray OneNoteMidi() {
    QByteArray track(
        "\x00\x90\x3C\x64"
        "\x30\x80\x3C\x40"
        "\x00\xFF\x2F\x00",
        12);
    QByteArray midi("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    midi += "MTrk";
    midi += QByteArray("\x00\x00\x00", 3) + char(track.size());
    return midi + track;
}

// Music is streamed: the window thread never waits for the synthesizer, no file is
// written, and the end of the piece is told.
TEST(QtMediaDevice, MidiStartsAtOnceWithoutAFileAndTellsItsEnd) {
    if (MediaSeam::SilentByEnvironment())
        GTEST_SKIP() << "GLOSSA_SILENT_MEDIA is set: this run has no real sound back end";
    if (MidiSoundFont().isEmpty()) GTEST_SKIP() << "no General MIDI sound font installed";
    MediaSeam::SetSilentDevices(false);
    TempProgramFolder prg(false);
    prg.write("note.mid", OneNoteMidi());
    // A temporary folder of its own, so that only this test's files are seen.
    QDir().mkpath(prg.file("tmp"));
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(prg.file("tmp")));
    const QStringList tempBefore = QDir::temp().entryList(QDir::Files | QDir::Hidden);
    ASSERT_TRUE(tempBefore.isEmpty());
    MMControl dev("mmcMid");
    QSignalSpy done(&dev, &MMControl::Done);
    // The first opening of a device sets up the sound system; the change of title is timed after it.
    dev.Wait = true;
    dev.FileName = prg.file("note.mid");
    dev.Command("open");
    QElapsedTimer clock;
    clock.start();
    dev.Command("close");
    dev.Wait = true;
    dev.FileName = prg.file("note.mid");
    dev.Command("open");
    dev.Notify = true;
    dev.Command("play");
    // Loading the sound font and rendering happen in the synthesizer's thread.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(dev.Mode(), kMciModePlay);
    EXPECT_EQ(QDir::temp().entryList(QDir::Files | QDir::Hidden), tempBefore);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(done.takeFirst().at(0).value<int16_t>(), kMciNotifySuccessful);
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_NE(dev.Mode(), kMciModePlay);

    // A long piece closed while it plays stops at once.
    dev.Command("close");
    dev.Wait = true;
    dev.FileName = ShippedDataDir() + "Data/Mid/Spaziergang.mid";
    dev.Command("open");
    dev.Command("play");
    QTest::qWait(300);
    clock.restart();
    dev.Command("close");
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(QDir::temp().entryList(QDir::Files | QDir::Hidden), tempBefore);
    qputenv("TMPDIR", oldTemp);

    // A file that is no MIDI file is refused at the opening.
    prg.write("text.mid", "not a midi file");
    dev.Wait = true;
    dev.FileName = prg.file("text.mid");
    EXPECT_THROW(dev.Command("open"), RunTimeError);
}

TEST(ShippedSounds, AreWhatTheGeneratorBuilds) {
    TempProgramFolder out(false);
    QProcess gen;
    gen.start("python3", {QStringLiteral(GLOSSA_SOURCE_DIR) + "/tools/make_sounds/make_sounds.py", out.path()});
    ASSERT_TRUE(gen.waitForFinished(120000)) << "the generator did not finish";
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    for (const char* rel :
         {"Wav/Sound_Error.wav", "Wav/Sound_Exam.wav", "Wav/Gong1.wav", "Wav/Gong2.wav", "Wav/Gong3.wav",
          "Mid/Morgenruhe.mid", "Mid/Spaziergang.mid", "Mid/Abendlied.mid", "Def/Music.dat"}) {
        SCOPED_TRACE(rel);
        QFile shipped(ShippedDataDir() + "Data/" + rel);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        EXPECT_TRUE(shipped.readAll() == out.read(rel)) << "run tools/make_sounds/make_sounds.py data/Data";
    }
}
