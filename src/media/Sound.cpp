#include "media/Sound.h"

#include "core/ErrorReport.h"
#include "core/LocText.h"
#include "core/PathHelpers.h"
#include "mainwin/StartPaths.h"
#include "mainwin/frmTest.h"
#include "media/MediaDevices.h"
#include "platform/RunTimeError.h"
#include "platform/media/MMControl.h"

namespace {
bool gTestMode = false;
QList<int16_t> gPlayed;
}  // namespace

void Sound(int16_t n) {
    QString file;
    if (n == 1) file = "Sound_Error.wav";
    else if (n == 2) file = "Sound_Exam.wav";
    else return;
    if (gTestMode) {
        gPlayed << n;
        return;
    }
    // The sound folder and file are found whatever the case of their names.
    const QString path = gDataPath + "Wav/" + file;
    if (!FileExists(path)) return;
    MMControl& dev = *frmTest::Default().mmcMed;
    try {
        dev.Command("Close");
        dev.Notify = false;
        dev.Wait = false;
        dev.Shareable = false;
        dev.DeviceType = GetMciDevType(path);
        dev.FileName = path;
        dev.Command("open");
        dev.Command("play");
    } catch (const RunTimeError& e) {
        dev.Command("close");
        ReportError(2, e.number(), QStringLiteral("modMain.Sound"),
                    FormatMsg(QStringLiteral("Fehler beim Abspielen der Datei ~1"), {path}));
    }
}

namespace SoundSeam {
void SetTestMode(bool on) { gTestMode = on; }
const QList<int16_t>& Played() { return gPlayed; }
void Clear() { gPlayed.clear(); }
}  // namespace SoundSeam
