#pragma once
// The exam of the query window as records: which task the navigation buttons
// lead to, and the evaluation that grades every task, sums the exam points and
// works out the exam percentage. Tasks are the rows 1..Opt_UnitCount of the
// lesson list; while the test runs a task is "open" until all its gaps are
// answered (Box 100), after the evaluation it is "wrong" unless its mean grade is
// 100 (ErrSum 100). Row 0 and the spare rows after the last task hold no task,
// so the searches stop there at the latest and the window sounds the error signal.
#include <cstdint>

struct Lesson;

// The exam use of the judgement and solution buttons.
enum class ExamNav {
    NextOpen,   // "Ü&brig ->" / "&Falsch ->" (cmdRight)
    PrevOpen,   // "<- Üb&rig" / "<- F&alsch" (cmdWrong)
    Previous,   // "&Voriges" (cmdLearned)
    LastOpen,   // cmdRight2
    FirstOpen,  // cmdWrong2
    First,      // cmdLearned2
    Next,       // "&Nächstes" (cmdSolve)
    Last,       // cmdSolve2
};

// The task a button leads to from the current task; a number outside
// 1..Opt_UnitCount means there is none.
int32_t ExamNavTarget(const Lesson& lesson, ExamNav nav, int32_t current);

struct ExamEvaluation {
    int32_t points = 0;
    int32_t percent = 0;
    int32_t answered = 0;  // tasks with answers
    int32_t graded = 0;    // gaps counted
    int32_t sum = 0;       // their grades
};

// Evaluates the test: every task gets its exam copies, every active gap of a
// task with gap records (the lesson's Gaps) becomes finished, the gaps of answered
// tasks are graded (5 points plus up to 10 by the grade); Opt_UnitPoints and the
// lesson's ExamPercent are set.
ExamEvaluation EvaluateExam(Lesson& lesson);
