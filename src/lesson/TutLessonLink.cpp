#include "lesson/TutLessonLink.h"

std::function<void()> gTutComposeHook;
