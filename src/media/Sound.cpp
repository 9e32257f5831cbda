#include "media/Sound.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "core/window/frmTest.h"
#include "media/MediaDevices.h"
#include "platform/RunTimeError.h"
#include "platform/media/MMControl.h"

namespace {

void PlaySignalFile(int16_t n) {
    QString file;
    if (n == 1) file = "Sound_Error.wav";
    else if (n == 2) file = "Sound_Exam.wav";
    else return;
    // The sound folder and file are found whatever the case of their names.
    const QString path = Program().Paths.Data + "Wav/" + file;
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

}  // namespace

void InstallSignalPlayer() { gSignalPlayer = &PlaySignalFile; }
