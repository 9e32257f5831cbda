#pragma once
// The record steps of ending a query lesson: whether it is kept for later, the
// adapted learning system, the results of an evaluated exam and the points of
// Superlearning. The window's cancel command runs them between its own steps.
#include <QString>

#include <functional>

struct Lesson;
struct MainState;
struct OptTable;
struct OpenVocFile;
struct SysTables;

enum class KeepUnit {
    Keep,      // save the lesson for later
    DontKeep,  // the lesson file goes
    GoOn,      // the learner cancelled (or the lesson cannot be kept): the lesson goes on
};

// Step of the cancel command that decides about the lesson file: a correction
// request keeps it without asking; an exam not yet evaluated, or a lesson whose
// queue is not empty, asks AskSaveUnit; anything else is not kept. A lesson that
// cannot be kept (no lesson file name) is told to the learner, with the reason
// the open file gives, instead of being saved, and goes on. On GoOn the caller
// clears the main window's NavRequest and Closing. On Keep with the correction
// request its CorrectUnitPath and CorrectUnitIsTut are set.
KeepUnit DecideKeepUnit(const Lesson& lesson, MainState& main, const OpenVocFile& file);

// The adapted delays go into the lesson's stored learning system of systems (the
// session's) and the systems are saved, when adapted systems are to be saved
// (the session's options 71042, 71044 in sessionOpts).
void SaveAdaptedSys(const Lesson& lesson, const OptTable& sessionOpts, SysTables& systems);

// An evaluated exam: every row gets its exam values back, its error percent, and
// counts as passed (Box 100, AskCount 1) when it was answered with a share above
// 0; Opt_UnitLearned becomes the number passed.
void ConvertExamResults(Lesson& lesson);

// Superlearning: the lesson's points are its answer time in whole seconds, at most
// 15 per learned entry.
void SetSuperPoints(Lesson& lesson);

// Opens the evaluation window at the end of a lesson. The evaluation window sets
// it when it is registered; while it is unset the lesson end goes back to the
// selection of entries instead.
extern std::function<void()> gShowEvaluation;
