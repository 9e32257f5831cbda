#pragma once
// What the lesson setup and the evaluation share with the Tutorium above them: the
// learning system that the Tutorium proposes for its composed lesson (the lesson
// settings preselect it), and the request that the Tutorium's lesson window
// compose its next lesson at its next activation.
#include <cstdint>

extern int32_t gTutLessonSys;
extern bool TutUnitRefreshPending;
