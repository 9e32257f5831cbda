// New files made in a loop and the process killed at random moments: every file a
// folder lists passes the engine's integrity check and is complete.
#include "FileInfoFixture.h"
#include "../editor/IntegrityCheck.h"

#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "files/NewVocFile.h"
#include "support/KillChild.h"
#include "core/settings/Session.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "vocdb/SelectionGlobals.h"

#include <random>

namespace {

class NewFileKill : public FileInfoFixture {};

TEST_F(NewFileKill, KilledCreationsLeaveOnlyCompleteFiles) {
    const QString folder = Program().Paths.Voc + "Latein/";
    std::mt19937 gen(61);
    for (int round = 0; round < 50; ++round) {
        RunChildKilledAfter(
            [&] {
                for (int k = 0;; ++k) {
                    // The last round is not killed: one creation ends, however slow the build.
                    if (round == 49 && k == 1) return;
                    NewFileRequest r;
                    r.Folder = folder;
                    r.FileName = QStringLiteral("R%1-%2.vt2").arg(round).arg(k);
                    r.LangFolder = "Latein";
                    r.Lang1 = "Latein";
                    r.Lang2 = "Deutsch";
                    r.Categories.fill(true);
                    CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r,
                                  {});
                    CloseVocDB(true, CurrentVocFile());
                }
            },
            useconds_t(1000 + gen() % 150000), {}, round < 49);
    }
    const QStringList files = VocFiles(folder);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QString path = folder + name;
        ASSERT_EQ(IntegrityCheck(path), "ok") << name.toStdString();
        // Complete: the seven example categories and the stored options with the identity.
        EXPECT_EQ(Sql(path,
                      "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                      "('Voc', 'Style', '_Properties', 'sqlite_sequence')"),
                  QStringList{"7"})
            << name.toStdString();
        ClearProgramOptions();
        const OptTable stored = ReadStoredOptions(path);
        EXPECT_FALSE(stored.Str(Opt_FileId + 10000).isEmpty()) << name.toStdString();
    }
    // What killed attempts left behind is hidden and goes with the next attempt.
    for (const QString& name : WorkFiles(folder)) EXPECT_FALSE(name.endsWith(".vt2")) << name.toStdString();
    for (const QString& name : WorkFiles(folder)) {
        QString target = name;
        while (target.startsWith('.')) target.remove(0, 1);
        ClearStaleNewFileWork(folder + target.left(target.indexOf(".vt2") + 4));
    }
    EXPECT_TRUE(WorkFiles(folder).isEmpty()) << WorkFiles(folder).join(", ").toStdString();
}

}  // namespace
