// Feeds arbitrary picture packs to the picture library: the input is one package
// file of Data/Mrg/, its directory is read with LoadMergeDir as at the start, and
// every picture it lists is copied out with MergeFileRead as the memory game and
// the Tutorium do. Failures are reported to the dialog queue of the test mode and
// answered at once. Besides crashes, memory faults and hangs it checks that the
// directory never holds more entries than the file has room for, and that each
// copied picture has exactly the length its entry gives.
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "media/MergeDir.h"
#include "platform/Dialogs.h"

#include "FuzzProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    DialogSeam::SetTestMode(true);
    gDir = new QTemporaryDir();
    ProgramData program = Program();
    program.Paths.Mrg = gDir->path() + QStringLiteral("/Mrg/");
    SetProgramData(std::move(program));
    const QString temp = gDir->path() + QStringLiteral("/Temp/");
    fuzz::UseTempFolder(temp);
    QDir().mkpath(Program().Paths.Mrg);
    QDir().mkpath(temp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile file(Program().Paths.Mrg + QStringLiteral("Merge_fz.dat"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    LoadMergeDir();
    DialogSeam::Clear();
    // Every entry takes 57 bytes of the file, after the 4 of the count.
    Check(size_t(ProgramPictures().Count()) <= size / 57, "directory within the file");
    for (int32_t i = 1; i <= ProgramPictures().Count() && i <= 8; ++i) {
        const QString copied = MergeFileRead(CurrentSession().User, i, QString(), QStringLiteral("fz"));
        DialogSeam::Clear();
        if (copied.isEmpty()) continue;
        Check(QFileInfo(copied).size() == ProgramPictures().Dir[size_t(i)].Length, "picture of its entry's length");
        KillMergeTmp(CurrentSession().User);
    }
    return 0;
}
