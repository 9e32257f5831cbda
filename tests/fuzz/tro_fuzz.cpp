// Feeds arbitrary per-file options files (".tro") to their reader and to the
// Tutorium that is loaded from them, as opening a vocabulary file does: the input
// is the whole file, read into option group 1, then LoadTutorium takes the course
// out of it (day numbers, window position, used positions). Failures are reported
// to the dialog queue of the test mode and answered at once. Besides crashes,
// memory faults and hangs it checks that the used positions never outgrow the file.
#include "../support/ProgramOptions.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "lesson/SysChart.h"
#include "platform/Dialogs.h"
#include "training/services/Lesson.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "vocdb/OpenVocFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* gDir = nullptr;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ClearProgramOptions();
    DialogSeam::SetTestMode(true);
    gDir = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = gDir->path() + QStringLiteral("/Cicero.tro");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TutCourse course;
    Lesson lesson;     // takes the course's tutor system
    OpenVocFile file;  // no entries: the course counts none
    SysChartState chart;
    GroupLoad(file.Opts(), 1, path);
    LoadTutorium(course, lesson, file, chart);
    DialogSeam::Clear();
    // Every used position takes at least two bytes of the file ("1/").
    Check(size_t(course.Rec.UsedCount) <= size / 2 + 1, "used positions within the file");
    Check(course.Rec.PlanDays >= 0, "plan days not negative");
    return 0;
}
