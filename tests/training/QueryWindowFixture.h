#pragma once
// The query window offscreen on a real vocabulary file with entries of the test's
// own, a lesson of those entries, and silent media devices with a media folder in
// the program folder (sound and picture files written by the test).
#include "QueryWindowSetup.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/FormRegistry.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmTest.h"
#include "mainwin/mdiFrame.h"
#include "media/frmMedShow.h"
#include "platform/media/MMControl.h"
#include "platform/media/WavFile.h"
#include "training/query/QueryOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocSchema.h"
#include "support/TestLesson.h"
#include "support/KeptStyleTable.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <utility>
#include <vector>

class QueryWindowFixture : public VocFileFixture {
public:
    KeptStyleTable styles_;  // the styles a test sets go with it
    TestLesson lesson;
    // One entry of the lesson: its two sides as entry markup and its lesson row.
    struct Entry {
        QString question, answer;
        int16_t isForms = 0;
        QString quWordMask = QStringLiteral("3"), anWordMask = QStringLiteral("3");
        QString quSentMask = QString(), anSentMask = QString();
    };

protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        MediaSeam::SetSilentDevices(true);
        LoadQueryOptions(prg_);
        MakeOpenFile();
        // Media of every kind come from one folder of the program folder (the
        // file's own settings are loaded with it, so they are set after).
        for (int k = 0; k < 4; ++k) CurrentVocFile().Opts().SetStr(35020 + k, prg_.file("Medien/"));
        for (int k = 1; k <= 3; ++k) CurrentSession().Opts.SetInt(72108 + k, 0);
        CurrentSession().Opts.SetSng(74007, 0);
        // A missing file fails the test instead of waiting on the missing-media window.
        CurrentVocFile().MedNotFoundOff = true;
        Device().Command("close");
    }
    void TearDown() override {
        StopQueryWindow();
        frmTest::Default().tmrMedia->stop();
        frmTest::Default().tmrMedia->setProperty("Tag", QString());
        Device().Command("close");
        if (frmMedShow::Exists()) frmMedShow::Default().hide();
        CloseMainWindow();
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        MediaSeam::SetSilentDevices(false);
        VocFileFixture::TearDown();
    }

    // Writes the entries into the file and starts a lesson of them (training type
    // 3 query or 5 dictation), a learning system of 5 boxes, all in the stock.
    void StartLesson(int16_t type, const std::vector<Entry>& entries) {
        if (frmAbfrage::Exists()) frmAbfrage::Default().Ending = true;
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        std::vector<EntrySides> sides;
        for (const Entry& e : entries) sides.push_back({e.question, e.answer});
        WriteEntries(*lesson, sides);
        const int32_t first = added_ + 1;
        added_ += int32_t(entries.size());

        const int32_t n = int32_t(entries.size());
        StartQueryLesson(*lesson, type, n, n + 10, first);
        for (int32_t i = 1; i <= n; ++i) {
            const Entry& src = entries[size_t(i - 1)];
            UnitEntry& e = lesson->UnitList[size_t(i)];
            e.IsForms = src.isForms;
            e.QuWordMask = src.quWordMask;
            e.AnWordMask = src.anWordMask;
            e.QuSentMask = src.quSentMask;
            e.AnSentMask = src.anSentMask;
        }
        Randomize(11);
    }

    // Shows the window the way the lesson start does, loaded by its name (the media
    // services find it so) inside the main window; the first entry is asked.
    frmAbfrage& Show(int width = 1280, int height = 900) {
        ShowMainWindow(QSize(width, height));
        RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
        return ShowInMainWindow(*static_cast<frmAbfrage*>(FormByName(QStringLiteral("frmAbfrage"))));
    }

    // A sound file of half a second in the media folder.
    void Sound(const QString& name) {
        prg_.write("Medien/" + name, QByteArray());
        // Five seconds of silence: long enough that a loaded machine cannot end the
        // play before a test looks at what plays.
        ASSERT_TRUE(WriteWavFile(prg_.file("Medien/" + name), QByteArray(160000, '\0'), 1, 16000));
    }
    void Picture(const QString& name) {
        prg_.write("Medien/" + name, QByteArray());
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        ASSERT_TRUE(img.save(prg_.file("Medien/" + name), "PNG"));
    }

    static MMControl& Device() { return *frmTest::Default().mmcMed; }
    static bool SoundPlays() { return Device().Mode() == kMciModePlay; }
    // The file the sound device plays, without its folder; "" when none plays.
    static QString Playing() { return SoundPlays() ? Device().FileName.section('/', -1) : QString(); }

private:
    int32_t added_ = 0;
};
