// The signal sounds played for real (test mode off) from a temporary program
// folder. The sound files are not sound: the effect refuses them whether or not
// the machine has an audio device, so the failure comes on every machine.
#include "media/Sound.h"

#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

namespace {

struct Report {
    int16_t level;
    int32_t number;
    QString routine;
    QString detail;
};

std::vector<Report> gReports;

void Record(int16_t level, int32_t number, const QString& routine, const QString& detail) {
    gReports.push_back({level, number, routine, detail});
}

class SoundTest : public testing::Test {
protected:
    void SetUp() override {
        gReports.clear();
        ErrorReportSeam::SetListener(&Record);
        SoundSeam::SetTestMode(false);
        InstallSignalPlayer();
    }
    void TearDown() override {
        SoundSeam::SetTestMode(false);
        ErrorReportSeam::SetListener(nullptr);
    }
    // Lets the effect load; true when a report came within the time.
    static bool WaitForReports(size_t count) {
        return QTest::qWaitFor([&] { return gReports.size() >= count; }, 5000);
    }
    TempProgramFolder prg{false};
};

}  // namespace

TEST_F(SoundTest, FileThatCannotBePlayedIsReportedWithoutAMessage) {
    // Long enough for the effect to read a header and refuse it (a file shorter
    // than a header leaves the effect loading for ever, without a failure).
    prg.write("Data/Wav/Sound_Error.wav", "RIFF this is not a wave file at all");
    prg.write("Data/Wav/Sound_Exam.wav", QByteArray(100, 'x'));
    const struct {
        int16_t signal;
        const char* file;
    } cases[] = {{1, "Sound_Error.wav"}, {1, "Sound_Error.wav"}, {2, "Sound_Exam.wav"}};  // each call reports
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        gReports.clear();
        Sound(c.signal);
        ASSERT_TRUE(WaitForReports(1)) << "the failure was not reported";
        QTest::qWait(50);  // and only once
        ASSERT_EQ(gReports.size(), 1u);
        EXPECT_EQ(gReports[0].level, 2);
        EXPECT_EQ(gReports[0].number, errDeviceIO);
        EXPECT_EQ(gReports[0].routine, "modMain.Sound");
        EXPECT_EQ(gReports[0].detail, "Fehler beim Abspielen der Datei " + prg.file("Data/Wav/") + c.file);
    }
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SoundTest, MissingFilesAndOtherSignalsDoNothing) {
    prg.write("Data/Wav/Sound_Error.wav", "not a sound");
    Sound(2);  // its file is missing
    Sound(0);
    Sound(3);
    QTest::qWait(200);
    EXPECT_TRUE(gReports.empty());
    // The recording test mode plays nothing at all.
    SoundSeam::SetTestMode(true);
    SoundSeam::Clear();
    Sound(1);
    Sound(5);
    QTest::qWait(200);
    EXPECT_TRUE(gReports.empty());
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
    SoundSeam::Clear();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}
