#pragma once
// Option keys of the vocabulary editor: group 8 holds the settings for every file,
// group 1 those of the user and the open file, and group 8 also the copies that a
// file opened for the first time starts with.
#include <cstdint>

// Group 8: window and program options.
constexpr int32_t Opt_EdPlayBackRec = 81055;
constexpr int32_t Opt_EdNoOverwriteCheck = 81056;
constexpr int32_t Opt_EdShowImmediately = 81057;
constexpr int32_t Opt_EdLayoutVok = 82035;
constexpr int32_t Opt_EdInsertFont = 81058;
constexpr int32_t Opt_EdCorrectSGreek = 81059;
constexpr int32_t Opt_EdCorrectSHebrew = 81060;
constexpr int32_t Opt_EdCompressSave = 81061;
constexpr int32_t Opt_EdDelEmptyEntries = 81080;
constexpr int32_t Opt_EdViewWithRigWro = 81075;
constexpr int32_t Opt_EdViewWithInf = 81076;
constexpr int32_t Opt_EdViewWithPuz = 81077;
constexpr int32_t Opt_EdViewWithMed = 81078;
constexpr int32_t Opt_EdViewRefreshPerm = 81079;
constexpr int32_t Opt_EdExpMin = 84012;
constexpr int32_t Opt_EdExpMax = 84013;
constexpr int32_t Opt_EdGridFontSize = 82039;
// Defaults for files without personal options: 81062-81074 copy 11005-11017,
// 82036-82038 copy 12017-12019, 84010 and 84011 copy 14004 and 14005.
constexpr int32_t Opt_EdDefaultApplyFilter = 81062;
constexpr int32_t Opt_EdLinesDefault1 = 82036;
constexpr int32_t Opt_EdFontFactorDefault = 84010;
constexpr int32_t Opt_EdLineFactorDefault = 84011;

// Group 1: the user's settings of the open file.
constexpr int32_t Opt_FiEdApplyFilter = 11005;
constexpr int32_t Opt_FiEdEmpty = 11006;
constexpr int32_t Opt_FiEdVok1 = 11007;  // 11007-11016: the ten panel switches
constexpr int32_t Opt_FiEdSearch = 11016;
constexpr int32_t Opt_FiEdAutoComma = 11017;
constexpr int32_t Opt_FiEdVokLines = 12017;
constexpr int32_t Opt_FiEdAddLines = 12018;
constexpr int32_t Opt_FiEdTabLines = 12019;
constexpr int32_t Opt_FiEdFontFactor = 14004;
constexpr int32_t Opt_FiEdLineFactor = 14005;
// Opt_FiEdLastNr (13016) is declared in core/hooks/MainGlobals.h.
