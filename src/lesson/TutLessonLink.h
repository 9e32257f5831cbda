#pragma once
// What the lesson setup and the evaluation share with the Tutorium above them: the
// way to ask the Tutorium's lesson window to compose its next lesson at its next
// activation. (The learning system the Tutorium proposes for its composed lesson is
// the lesson's TutLessonSys.)
#include <functional>

// Set once by the Tutorium's hooks at start: marks the program's course so that its
// lesson window composes anew when it is next shown. Empty until they are set.
extern std::function<void()> gTutComposeHook;
// The lesson settings and the evaluation ask for the new composition on leaving.
inline void RequestTutCompose() {
    if (gTutComposeHook) gTutComposeHook();
}
