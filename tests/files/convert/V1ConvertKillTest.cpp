// Conversions of a version-1 file run in a loop and the process killed at random
// moments: every file the language folder lists passes the engine's integrity check
// and holds all entries and chapters.
#include "../FileInfoFixture.h"
#include "../../editor/IntegrityCheck.h"
#include "V1Fixtures.h"

#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "files/NewVocFile.h"
#include "files/convert/ConvertVoc.h"
#include "support/KillChild.h"
#include "support/TestSession.h"
#include "render/styles/Styles.h"
#include "vocdb/SelectionGlobals.h"

#include <random>

namespace {

class V1ConvertKill : public FileInfoFixture {
protected:
    TestSession session_;
};

TEST_F(V1ConvertKill, KilledConversionsLeaveOnlyCompleteFiles) {
    session_.User().ShortName = QStringLiteral("anna");
    SetUserFolders(session_.User());
    const QString source = prg_.file("Alt/");
    QDir().mkpath(source);
    V1FixtureVoc voc;
    voc.Chapters = {QStringLiteral("Eins"), QStringLiteral("Zwei")};
    for (int i = 0; i < 200; ++i)
        voc.Entries.push_back({QStringLiteral("verbum %1, verbi").arg(i),
                               QStringLiteral("Wort %1").arg(i),
                               1 + i % 2,
                               i % 3 == 0,
                               i % 5 == 0,
                               QStringLiteral("s"),
                               {},
                               {}});
    ASSERT_TRUE(voc.Save(source + "caesar.voc"));
    const QString folder = Program().Paths.Voc + "Latein/";
    std::mt19937 gen(61);
    for (int round = 0; round < 50; ++round) {
        RunChildKilledAfter(
            [&] {
                for (int k = 0;; ++k) {
                    // The last round is not killed: one conversion ends, however slow the build.
                    if (round == 49 && k == 1) return;
                    V1ConvertRequest r;
                    r.SourceFolder = source;
                    r.FileName = "caesar.voc";
                    r.TargetRoot = Program().Paths.Voc;
                    r.TargetName = QStringLiteral("R%1-%2").arg(round).arg(k);
                    r.Results = true;
                    ConvertVoc(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r);
                }
            },
            useconds_t(1000 + gen() % 150000), {}, round < 49);
    }
    const QStringList files = VocFiles(folder);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QString path = folder + name;
        ASSERT_EQ(IntegrityCheck(path), "ok") << name.toStdString();
        EXPECT_EQ(Sql(path, "SELECT COUNT(*) FROM Voc"), QStringList{"200"}) << name.toStdString();
        EXPECT_EQ(Sql(path, "SELECT COUNT(*) FROM Kapitel"), QStringList{"2"}) << name.toStdString();
    }
    for (const QString& name : WorkFiles(folder)) EXPECT_FALSE(name.endsWith(".vt2")) << name.toStdString();
}

}  // namespace
