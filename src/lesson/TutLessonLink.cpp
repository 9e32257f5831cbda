#include "lesson/TutLessonLink.h"

void (*gTutComposeHook)() = nullptr;
