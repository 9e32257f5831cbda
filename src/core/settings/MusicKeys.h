#pragma once
// Option keys of the background music, shared by the training options dialog and
// the music player.
#include <cstdint>

constexpr int32_t Opt_MusicTrain = 71060;        // Boolean: music during training
constexpr int32_t Opt_MusicBreak = 71061;        // Boolean: music during breaks
constexpr int32_t Opt_MusicBreakFinish = 71062;  // Boolean: breaks last to the end of the title
constexpr int32_t Opt_MusicRest = 71063;         // Boolean: music during the rest of the work
constexpr int32_t Opt_MusicTrainType0 = 71064;   // Boolean: + training type 1..9, music in that type
// The titles switched off, "*name*name*" ("*" alone for none).
constexpr int32_t Opt_MusicTitlesTrain = 75001;   // String: excluded titles of the program's music folder
constexpr int32_t Opt_MusicTitlesBreak = 75002;   // String: excluded titles of the user's music folder
constexpr int32_t Opt_MusicImportFolder = 85040;  // String: folder of the last imported title (window option)
