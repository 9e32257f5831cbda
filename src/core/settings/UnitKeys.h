#pragma once
// Keys of option group 2, the state of the running lesson (Booleans 21001-21011,
// Integers 22001-22020, Longs 23001-23018, Singles 24001-24006, Strings
// 25001-25003). The group is reset when a lesson starts, except the Tutorium
// flag, and saved inside the lesson file. The gap keys 21007, 21008 and 22005 to
// 22011 are named in core/settings/OptKeys.h together with the composer's other keys.
#include "core/settings/OptKeys.h"

#include <cstdint>

constexpr int kOptGroupUnit = 2;

constexpr int32_t Opt_UnitIsTut = 21001;          // Tutorium lesson (file ".tut")
constexpr int32_t Opt_UnitShowPho = 21002;        // show the transcription; off at every start
constexpr int32_t Opt_UnitShowRestForms = 21003;  // forms/gaps: the other forms shown filled in
constexpr int32_t Opt_UnitShowRestSent = 21004;   // the other sentences shown too
constexpr int32_t Opt_UnitTimeUse = 21005;        // a time limit is set
constexpr int32_t Opt_SuperKeepQu = 21006;        // Superlearning: question stays with the solution
constexpr int32_t Opt_AltWrong = 21009;           // matching: use the given wrong alternatives
constexpr int32_t Opt_UnitIsTest = 21010;         // evaluated as a test at its end
constexpr int32_t Opt_UnitIsForms = 21011;        // content forms/gaps rather than translation

constexpr int32_t Opt_UnitSaved = 22001;       // 1 after the lesson was written to its file
constexpr int32_t Opt_TrainingType = 22002;    // training type 1..9 (-1 none)
constexpr int32_t Opt_UnitLearnSys = 22003;    // number of the lesson's learning system
constexpr int32_t Opt_UnitMode = 22004;        // 0 learning system, 1 exam
constexpr int32_t Opt_ConFieldsTotal = 22013;  // matching: fields in all
constexpr int32_t Opt_ConFieldsLeft = 22014;   // matching: fields on the left
constexpr int32_t Opt_ConPairs = 22015;        // matching: entries per screen on the left
constexpr int32_t Opt_ConWrongL = 22016;       // matching: unpaired fields on the left
constexpr int32_t Opt_ConFieldsRight = 22017;  // matching: fields on the right
constexpr int32_t Opt_ConPairsR = 22018;       // matching: entries per screen on the right
constexpr int32_t Opt_ConWrongR = 22019;       // matching: unpaired fields on the right

constexpr int32_t Opt_UnitDrawn = 23001;        // rows drawn from the first stock
constexpr int32_t Opt_UnitLearned = 23002;      // entries in the learned box
constexpr int32_t Opt_UnitCount = 23003;        // length of the lesson list
constexpr int32_t Opt_UnitCount2 = 23004;       // length of the first stock
constexpr int32_t Opt_UnitRemoved = 23005;      // rows appended by splitting
constexpr int32_t Opt_UnitPoints = 23006;       // points of the lesson
constexpr int32_t Opt_UnitGameValue = 23007;    // summed answer time / game points / puzzle time
constexpr int32_t Opt_UnitQueueLen = 23008;     // length of the query queue
constexpr int32_t Opt_UnitLastPos = 23009;      // row asked last
constexpr int32_t Opt_UnitExamPos = 23010;      // row shown in exam mode
constexpr int32_t Opt_UnitAdded = 23011;        // rows waiting in the put-back list
constexpr int32_t Opt_UnitStartDate = 23012;    // day number of the start
constexpr int32_t Opt_UnitStartTime = 23013;    // whole seconds of the day of the start
constexpr int32_t Opt_UnitSaveDate = 23014;     // day number of the last save
constexpr int32_t Opt_UnitSaveTime = 23015;     // seconds of the day of the last save
constexpr int32_t Opt_UnitTimeLimit = 23016;    // time limit in seconds
constexpr int32_t Opt_UnitSessionDate = 23017;  // start of the time limit's current run: day
constexpr int32_t Opt_UnitSessionTime = 23018;  // ... and whole seconds of the day

constexpr int32_t Opt_UnitRating = 24001;  // lesson progress in percent
constexpr int32_t Opt_SuperTime1 = 24002;  // Superlearning seconds: question shown
constexpr int32_t Opt_SuperTime2 = 24003;  // solution shown
constexpr int32_t Opt_SuperTime3 = 24004;  // pause
constexpr int32_t Opt_SuperTime4 = 24005;  // fade-in
constexpr int32_t Opt_SuperTime5 = 24006;  // extra reading time per 100 characters

constexpr int32_t Opt_UnitAddedList = 25001;  // put-back list of rows returned to the stock
constexpr int32_t Opt_UnitText2 = 25002;      // cleared at the start
constexpr int32_t Opt_CatMatch = 25003;       // matching: preferred categories of alternatives
