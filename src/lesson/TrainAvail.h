#pragma once
// Which training types and modes this build can start: a type is offered when the
// window it opens exists, a mode (Superlearning, exam) when the training windows
// that run it have registered it. Types and modes that cannot start are shown
// disabled, never started into a missing window.
#include <QString>

constexpr const char* kTrainModeSuper = "Superlearning";
constexpr const char* kTrainModeExam = "Exam";

// The window that training type t (1..9) opens; "" for any other number.
QString TrainWindowName(int t);
// True when a lesson of type t can start in this build.
bool TrainTypeAvailable(int t);
// Registers a mode that the training windows carry (their subsystems call it when
// the program's windows are registered).
void RegisterTrainMode(const QString& mode);
void UnregisterTrainMode(const QString& mode);
bool TrainModeAvailable(const QString& mode);
