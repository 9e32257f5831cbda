#pragma once
// What the lesson setup and the evaluation share with the Tutorium above them: the
// way to ask the Tutorium's lesson window to compose its next lesson at its next
// activation. (The learning system the Tutorium proposes for its composed lesson is
// the lesson's TutLessonSys.)
// Set once by the Tutorium: marks the program's course so that its lesson window
// composes anew when it is next shown. Empty in a program without the Tutorium.
extern void (*gTutComposeHook)();
// The lesson settings and the evaluation ask for the new composition on leaving.
inline void RequestTutCompose() {
    if (gTutComposeHook) gTutComposeHook();
}
