#pragma once
// Empties the option tables of the program's objects as the start does: the
// session's (the user's groups), the open file's and the lesson's, so that one
// test's options never reach the next.
#include "core/settings/Session.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

inline void ClearProgramOptions() {
    CurrentSession().Opts.Clear();
    CurrentVocFile().Opts().Clear();
    CurrentLesson().Opts().Clear();
}
