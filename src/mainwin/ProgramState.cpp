#include "mainwin/ProgramState.h"

#include "core/hooks/MainState.h"
#include "core/settings/Session.h"
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "print/PrintGlobals.h"
#include "render/styles/Styles.h"
#include "selection/ChapterDirectory.h"
#include "training/services/Lesson.h"
#include "tutorium/TutRecord.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

ProgramState ProgramState::Make() {
    return ProgramState{CurrentSession(),   CurrentVocFile(),  CurrentSelection(), CurrentLesson(),
                        CurrentMainState(), CurrentTutorium(), CurrentSysChart(),  ProgramStyles(),
                        CurrentChapters(),  CurrentSysEdit(),  CurrentPrintRun()};
}
