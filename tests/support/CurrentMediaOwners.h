#pragma once
// The owners of playing media as the program holds them for a test that is not
// a window: the open file, the session's options and the training type the
// lesson holds at the call.
#include "core/settings/Session.h"
#include "media/PlayMed.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "vocdb/OpenVocFile.h"

inline MediaOwners CurrentMediaOwners() {
    return LessonMediaOwners(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts,
                             CurrentSession().User.MediaPath);
}
