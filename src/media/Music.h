#pragma once
// Background music: the tracks of the program's and the user's music folders with
// their descriptions from Music.dat, chosen at random among the selected ones
// whenever the situation of the program wants music, and the next track drawn
// when one has played to its end. The music device is frmTest.mmcMid.
#include <QString>
#include <cstdint>
#include <vector>

struct OptTable;
struct UserRec;

struct MusicRec {
    QString FileName;
    QString Composer;
    QString Title;
    QString Performer;
    int32_t Duration = 0;  // seconds
    int32_t Reserved = 0;
    bool UserFolder = false;
    bool Selected = false;
    QString DisplayName;
};

// Situations of PlayMusic besides the training types.
constexpr int16_t kMusicStop = -3;
constexpr int16_t kMusicRest = -2;
constexpr int16_t kMusicBreak = -1;

// The track list and what plays of it: the state of the background music, with
// what is done to it.
class BackgroundMusic {
public:
    std::vector<MusicRec> Tracks = std::vector<MusicRec>(1);  // 1-based: element 0 unused
    int32_t Count = 0;        // the tracks listed (Tracks may hold free places behind them)
    MusicRec Current;         // the track playing (empty: none)
    int32_t CurrentIdx = 0;   // its number, 0 when none was drawn
    int16_t Situation = 0;    // the situation Play was last called for
    bool TrackEnded = false;  // a track played to its end (a break waits for one)
    // The options of the user whose tracks were loaded: they say in which situations
    // music plays (none before a load).
    const OptTable* UserOpts = nullptr;
    // The user's music folder the user's tracks were listed from.
    QString UserFolder;

    // Lists the tracks of the program's and the user's music folders with their
    // descriptions; a track is selected unless its folder's option (in the user's
    // options) names it. The user's options are kept for Play.
    void Load(const UserRec& user, const OptTable& userOpts);
    // Gives the tracks from number from on the descriptions of the program's
    // Music.dat and then the user's own (when the user has a folder); a file is
    // taken only when it reads whole, and the user's damaged copy is named once
    // (ReadSettingsWhole).
    void LoadInfo(int32_t from, const UserRec& user);
    void MakeNames(int32_t from);
    // Appends a track (ten free places follow a grown list).
    void AddTrack(const MusicRec& rec);
    // Stops the music, or plays a selected track at random when the situation
    // wants music and none plays.
    void Play(int16_t situation);
    void Clear();
    // The music device's Done event: code 1 (played to its end) starts the next track.
    void TrackDone(int16_t notifyCode);
};

// The program's background music, which the music device plays (frmTest.mmcMid)
// and whose end of a track reaches it through the device holder's hook.
BackgroundMusic& ProgramMusic();

// The calls of the situations that want music or none, on the program's music.
void LoadMusic(const UserRec& user, const OptTable& userOpts);
void PlayMusic(int16_t situation);
void ClearMusic();
void mmcMid_Done(int16_t notifyCode);
