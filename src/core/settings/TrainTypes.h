#pragma once
// The training types by their numbers, as the lesson setting Opt_TrainingType, the
// lesson files and the training-type panel hold them.
#include <cstdint>

constexpr int16_t kTrainingView = 1;        // "Ansehen"
constexpr int16_t kTrainingSuper = 2;       // "Superlearning"
constexpr int16_t kTrainingQuery = 3;       // "Trainieren"
constexpr int16_t kTrainingMatch = 4;       // "Zuordnen"
constexpr int16_t kTrainingDictation = 5;   // "Diktat"
constexpr int16_t kTrainingChoice = 6;      // "Multiple Choice"
constexpr int16_t kTrainingMemo = 7;        // "Memo"
constexpr int16_t kTrainingWordSearch = 8;  // "Suchrätsel"
constexpr int16_t kTrainingCrossword = 9;   // "Kreuzworträtsel"
constexpr int16_t kTrainingCards = 10;      // "Kärtchen" (printing)
constexpr int16_t kTrainingList = 11;       // "Liste" (printing)
