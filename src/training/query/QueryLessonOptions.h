#pragma once
// Training options (group 7) that the answer box, the judgement and the keys of
// the query window read.
#include <cstdint>

constexpr int32_t Opt_InputMarkPerm = 71021;     // Boolean: mark errors while typing once the gap is checked
constexpr int32_t Opt_InputMarkShEnter = 71022;  // Boolean: Shift+Enter marks the errors
constexpr int32_t Opt_RateLimitUse = 71025;      // Boolean: the rate limit decides right and wrong
constexpr int32_t Opt_JumpImmediately = 71027;   // Boolean: book as soon as every gap is judged
constexpr int32_t Opt_SplitFate = 71028;         // Boolean: split an entry with mixed results
constexpr int32_t Opt_RateStyle = 72040;         // Integer: rating as 0 percent, 1 colour, 2 words
constexpr int32_t Opt_RateLimit = 72041;         // Integer: least grade of a right answer
constexpr int32_t Opt_CmdKey1 = 72043;           // Integer: key of the "Lösung" command
constexpr int32_t Opt_CmdKey4 = 72046;           // Integer: key of the Learned command
constexpr int32_t Opt_CmdShift1 = 72076;         // Integer: its shift state
constexpr int32_t Opt_CmdShift4 = 72079;         // Integer: its shift state
