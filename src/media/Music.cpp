#include "media/Music.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/MusicKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/UserRec.h"
#include "core/text/Random.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/frmTest.h"
#include "media/MediaDevices.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/media/MMControl.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>

#include <cmath>
#include <vector>

namespace {

bool MusicWanted(const OptTable* userOpts, int16_t situation) {
    if (situation == kMusicStop || !userOpts) return false;
    if (situation == kMusicRest) return userOpts->Bool(Opt_MusicRest);
    if (situation == kMusicBreak) return userOpts->Bool(Opt_MusicBreak);
    const int type = std::clamp<int>(situation, 1, 9);
    return userOpts->Bool(Opt_MusicTrain) && userOpts->Bool(Opt_MusicTrainType0 + type);
}

// The main window's menu item that names the track playing.
void ShowMusicMenu(bool visible) {
    if (!MainWindow()) return;
    if (auto* item = MainWindow()->findChild<QAction*>("mnuInfoMusic")) item->setVisible(visible);
}

MMControl& Mid() { return *frmTest::Default().mmcMid; }

// The music device of the holder reports the end of a track here from the
// program's start on.
[[maybe_unused]] const bool kMusicDoneHooked = (gMusicDoneHook = &mmcMid_Done, true);
}  // namespace

BackgroundMusic& ProgramMusic() {
    static BackgroundMusic music;
    return music;
}

void LoadMusic(const UserRec& user, const OptTable& userOpts) { ProgramMusic().Load(user, userOpts); }
void PlayMusic(int16_t situation) { ProgramMusic().Play(situation); }
void ClearMusic() { ProgramMusic().Clear(); }
void mmcMid_Done(int16_t notifyCode) { ProgramMusic().TrackDone(notifyCode); }

void BackgroundMusic::AddTrack(const MusicRec& rec) {
    ++Count;
    if (Count >= static_cast<int32_t>(Tracks.size())) Tracks.resize(Count + 10 + 1);
    Tracks[Count] = rec;
}

void BackgroundMusic::Load(const UserRec& user, const OptTable& userOpts) {
    UserOpts = &userOpts;
    UserFolder = user.MidPath;
    Count = 0;
    try {
        const struct {
            QString folder;
            bool user;
            int32_t option;
        } folders[] = {{Program().Paths.Data + "Mid/", false, Opt_MusicTitlesTrain},
                       {user.MidPath, true, Opt_MusicTitlesBreak}};
        for (const auto& f : folders) {
            if (f.folder.isEmpty() || !DirExists(f.folder)) continue;
            const QString deselected = userOpts.Str(f.option);
            const QDir dir(ToFsPath(f.folder));
            for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted)) {
                MusicRec rec;
                rec.FileName = name;
                rec.UserFolder = f.user;
                rec.Selected = !deselected.contains("*" + name + "*");
                AddTrack(rec);
            }
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.LoadMusic"), QString());
        return;
    }
    LoadInfo(1, user);
    MakeNames(1);
}

namespace {

const QString kMusicInfoFile = QStringLiteral("Music.dat");

// The values of one description: file name, composer, title, performer, length,
// and a further number.
constexpr int kMusicInfoValues = 6;

// Reads the descriptions of a whole Music.dat: the settings header, then one line of
// six values for each track, the last closed by its line end. Raises the reader's
// error for a file cut short or of another form: a header that is not the settings
// header, a line of fewer or more values (a record cut at its end would take its
// missing values from the next line).
std::vector<MusicRec> ReadWholeMusicInfo(const QByteArray& bytes) {
    SeqReader in;
    in.OpenBytes(bytes);
    if (in.Header().format != kFileFormat) RaiseError(errTypeMismatch);
    std::vector<MusicRec> recs;
    while (!in.AtWholeEnd()) {
        if (in.ValuesOnLine() != kMusicInfoValues) RaiseError(errInputPastEnd);
        MusicRec rec;
        rec.FileName = in.Str();
        rec.Composer = in.Str();
        rec.Title = in.Str();
        rec.Performer = in.Str();
        rec.Duration = in.Long();
        rec.Reserved = in.Long();
        recs.push_back(rec);
    }
    return recs;
}

// Gives the tracks from number from on the descriptions of their files.
void ApplyMusicInfo(const std::vector<MusicRec>& recs, int32_t from, BackgroundMusic& music) {
    for (const MusicRec& rec : recs) {
        for (int32_t i = std::max(from, 1); i <= music.Count; ++i) {
            MusicRec& t = music.Tracks[i];
            if (t.FileName != rec.FileName) continue;
            t.Composer = rec.Composer;
            t.Title = rec.Title;
            t.Performer = rec.Performer;
            t.Duration = rec.Duration;
            t.Reserved = rec.Reserved;
        }
    }
}

}  // namespace

void BackgroundMusic::LoadInfo(int32_t from, const UserRec& user) {
    std::vector<MusicRec> recs;
    const SettingsReader read = [&](const QByteArray& bytes, const QString&) { recs = ReadWholeMusicInfo(bytes); };
    // The program's descriptions, then the user's own over them; each only when
    // it reads whole. A damaged program's list is not worth a message: the tracks
    // keep their file names.
    if (ReadSettingsWhole(false, kMusicInfoFile, "modMain.LoadMusicInfo", read, QString(), false) ==
        SettingsTaken::File)
        ApplyMusicInfo(recs, from, *this);
    if (user.ShortName.isEmpty() || user.DefPath.isEmpty()) return;
    recs.clear();
    if (ReadSettingsWhole(true, kMusicInfoFile, "modMain.LoadMusicInfo", read, QString(), false) == SettingsTaken::File)
        ApplyMusicInfo(recs, from, *this);
}

void BackgroundMusic::MakeNames(int32_t from) {
    for (int32_t i = std::max(from, 1); i <= Count; ++i) {
        MusicRec& t = Tracks[i];
        QString text = t.Composer;
        if (!t.Title.isEmpty()) text = text.isEmpty() ? t.Title : text + " - " + t.Title;
        t.DisplayName = text.isEmpty() ? t.FileName : text;
    }
}

void BackgroundMusic::Clear() {
    Current = MusicRec();
    ShowMusicMenu(false);
    CurrentIdx = 0;
}

void BackgroundMusic::Play(int16_t situation) {
    Situation = situation;
    MMControl& dev = Mid();
    try {
        const bool playing = dev.Mode() == kMciModePlay;
        if (!MusicWanted(UserOpts, situation)) {
            if (playing) {
                dev.Wait = true;
                dev.Command("close");
            }
            Clear();
            return;
        }
        CurrentIdx = 0;
        if (!playing) {
            std::vector<int32_t> selected;
            for (int32_t i = 1; i <= Count; ++i)
                if (Tracks[i].Selected) selected.push_back(i);
            const int n = static_cast<int>(selected.size());
            if (n > 0) {
                // Every selected track has the same chance (the generator was seeded at start).
                const int k = std::clamp(static_cast<int>(std::floor(n * Rnd())), 0, n - 1);
                CurrentIdx = selected[k];
            }
        }
        if (CurrentIdx < 1) return;
        MouseBusyScope busy;
        Current = Tracks[CurrentIdx];
        ShowMusicMenu(true);
        const QString path = (Current.UserFolder ? UserFolder : Program().Paths.Data + "Mid/") + Current.FileName;
        if (!FileExists(path)) return;
        dev.Command("close");
        dev.Notify = false;
        dev.Wait = true;
        dev.Shareable = false;
        dev.DeviceType = GetMciDevType(path);
        dev.FileName = path;
        dev.Command("open");
        dev.Notify = true;
        dev.Wait = false;
        dev.Command("play");
    } catch (const RunTimeError&) {
        try {
            dev.Command("close");
        } catch (const RunTimeError&) {
        }
        Clear();
    }
}

void BackgroundMusic::TrackDone(int16_t notifyCode) {
    if (notifyCode != kMciNotifySuccessful) return;
    TrackEnded = true;
    Clear();
    MMControl& dev = Mid();
    dev.Wait = true;
    dev.Command("close");
    Play(Situation);
}
