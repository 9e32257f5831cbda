#include "media/MediaDevices.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "core/text/Random.h"
#include "core/window/ErrorReport.h"
#include "core/window/frmTest.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/media/MMControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cmath>

namespace {
constexpr int kMaxGongs = 100;
// The file types of audio media.
const QString kAudioTypes = QStringLiteral("*wav*mid*mp3*");

MMControl& Med() { return *frmTest::Default().mmcMed; }

void OpenOn(MMControl& dev, const QString& path, bool wait) {
    dev.Command("close");
    dev.Notify = false;
    dev.Wait = wait;
    dev.Shareable = false;
    dev.DeviceType = GetMciDevType(path);
    dev.FileName = path;
    dev.Command("open");
}
}  // namespace

QString GetMciDevType(const QString& path) {
    const QString ext = GetFileExt(path).toLower();
    return ext == "wav" || ext == "tmp" ? QStringLiteral("WaveAudio") : QString();
}

void PlayWave(const QString& path, int32_t from, int32_t to) {
    if (!FileExists(path)) return;
    try {
        MMControl& dev = Med();
        OpenOn(dev, path, true);
        if (from >= 0) {
            dev.TimeFormat = 0;
            dev.Wait = true;
            dev.From = from;
            dev.To = to;
        }
        dev.Command("play");
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("modMain.PlayWave"),
                    FormatMsg(QStringLiteral("Fehler beim Abspielen der Datei ~1"), {path}));
    }
}

bool StartRecord(const QString& path, QString* why) {
    MMControl& dev = Med();
    try {
        dev.Command("Close");
        if (QFile::exists(ToFsPath(path))) QFile::remove(ToFsPath(path));
        dev.Notify = false;
        dev.Wait = true;
        dev.Shareable = false;
        dev.DeviceType = "WaveAudio";
        dev.FileName = path;
        dev.Command("Open");
        dev.Notify = true;
        dev.Wait = false;
        dev.RecordMode = 1;
        dev.Command("Record");
        return true;
    } catch (const RunTimeError& e) {
        if (why) *why = e.detail();
        dev.Notify = false;
        dev.Wait = true;
        dev.Command("Close");
        return false;
    }
}

void StopRecord(const QString& path) {
    MMControl& dev = Med();
    dev.Notify = false;
    dev.Wait = true;
    dev.Command("Stop");
    dev.Notify = false;
    dev.Wait = true;
    dev.FileName = path;
    dev.Command("Save");
}

QStringList GongCandidates() {
    QStringList out;
    const QDir dir(ToFsPath(Program().Paths.Data + "Wav/"));
    for (const QString& name : dir.entryList({"Gong*.*"}, QDir::Files, QDir::Unsorted)) {
        const QString ext = GetFileExt(name).toLower();
        if (ext.isEmpty() || !kAudioTypes.contains("*" + ext + "*")) continue;
        out << name;
        if (out.size() >= kMaxGongs) break;
    }
    return out;
}

void PlayGong(MMControl& device) {
    const QStringList gongs = GongCandidates();
    if (gongs.isEmpty()) {
        QApplication::beep();
        return;
    }
    // Every gong has the same chance (the generator was seeded at start).
    const int n = static_cast<int>(gongs.size());
    const int k = std::clamp(static_cast<int>(std::floor(n * Rnd())), 0, n - 1);
    const QString path = Program().Paths.Data + "Wav/" + gongs[k];
    try {
        OpenOn(device, path, true);
        device.Wait = true;
        device.Command("play");
    } catch (const RunTimeError&) {
        device.Command("close");
    }
}

int16_t HapiLangIdx(const QString& code) {
    static const char* const kCodes[] = {"GE", "UK", "US", "FR", "IT", "SP"};
    for (int16_t i = 0; i < 6; ++i)
        if (code == QLatin1String(kCodes[i])) return i;
    return -1;
}

void HapiNoOp(const QString&) {}
