#pragma once
// The option keys of the puzzle window. Creation and screen settings are kept per
// type: the key plus 1 for a word search.
#include <cstdint>

constexpr int32_t Opt_CrossOptionsShow = 81025;
constexpr int32_t Opt_CrossUseAll = 81027;
constexpr int32_t Opt_CrossFillField = 81029;
constexpr int32_t Opt_CrossCapitals = 81031;
constexpr int32_t Opt_CrossReverse = 81033;
constexpr int32_t Opt_CrossStyleSens = 81035;
constexpr int32_t Opt_CrossAllowTwins = 81037;
constexpr int32_t Opt_CrossCutComma = 81039;
constexpr int32_t Opt_CrossShowMistakes = 81041;
constexpr int32_t Opt_CrossShape = 82010;
constexpr int32_t Opt_CrossFieldSizeX = 82012;
constexpr int32_t Opt_CrossFieldSizeY = 82014;
constexpr int32_t Opt_CrossTextPos = 82016;
constexpr int32_t Opt_CrossTextSize = 82018;
constexpr int32_t Opt_CrossListFontSize = 82020;

constexpr int32_t Opt_PuzzleDispInfo = 72029;   // learning aids in a clue, 0 to 3
constexpr int32_t Opt_PuzzleDispSent = 72031;   // example sentences in a clue
constexpr int32_t Opt_PuzzleAlign = 72025;      // alignment code of the clue texts
constexpr int32_t Opt_PuzzleExpMin = 74001;     // smallest clue text size (points)
constexpr int32_t Opt_PuzzleExpMax = 74002;     // largest clue text size
constexpr int32_t Opt_AudioPlayMode9 = 72169;   // word search: play on a right marking
constexpr int32_t Opt_AudioPlayMode10 = 72170;  // crossword: play a clue's media when it is shown
constexpr int32_t Opt_AudioPlayMode11 = 72171;  // crossword: play after a word is filled in
