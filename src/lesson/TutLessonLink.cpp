#include "lesson/TutLessonLink.h"

int32_t gTutLessonSys = 0;
void (*gTutComposeHook)() = nullptr;
