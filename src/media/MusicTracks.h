#pragma once
// Adding a title to the music list (gMusic of Music.h).
#include "media/Music.h"

// Appends a track to gMusic (ten free places follow a grown list).
void AddMusicTrack(const MusicRec& rec);
