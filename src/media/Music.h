#pragma once
// Background music: the tracks of the program's and the user's music folders with
// their descriptions from Music.dat, chosen at random among the selected ones
// whenever the situation of the program wants music, and the next track drawn
// when one has played to its end. The music device is frmTest.mmcMid.
#include <QString>
#include <cstdint>
#include <vector>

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

extern std::vector<MusicRec> gMusic;  // 1-based: element 0 unused
extern int32_t gMusicCount;
extern MusicRec gMusicCur;
extern int32_t gMusicCurIdx;
extern int16_t gMusicSituation;
extern bool gMusicTrackEnded;

void LoadMusic();
// Gives the tracks from number from on the descriptions of the program's Music.dat
// and then the user's own; a file is taken only when it reads whole, and the user's
// damaged copy is named once (ReadSettingsWhole).
void LoadMusicInfo(int32_t from);
void MakeMusicNames(int32_t from);
void PlayMusic(int16_t situation);
void ClearMusic();
// The music device's Done event: code 1 (played to its end) starts the next track.
void mmcMid_Done(int16_t notifyCode);
