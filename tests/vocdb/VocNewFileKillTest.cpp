// NewDatabase builds the file under a hidden work name and gives it its name when it
// is complete: killed at any moment, it leaves no file or a whole one, and the next
// use of the name clears the work files of the killed attempts.
#include "VocFileFixture.h"

#include "core/hooks/MainState.h"
#include "platform/db/DbEngine.h"
#include "vocdb/VocDb.h"
#include "support/KillChild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <random>

namespace {

class VocNewFileKill : public VocFileFixture {
protected:
    QStringList Hidden() const {
        return QDir(folder_).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(VocNewFileKill, NewFileKilledAtAnyMomentIsAbsentOrWhole) {
    const QString name = QStringLiteral("Kill.vt2");
    const QString path = folder_ + name;
    QDir().mkpath(folder_);
    std::mt19937 gen(13);
    int leftBehind = 0;
    for (int round = 0; round < 30; ++round) {
        // Once the child is at work (its work file is there), a kill at a random moment.
        RunChildKilledAfter(
            [&] {
                for (;;)
                    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder_, name,
                                QStringLiteral("Latein"), QStringLiteral("Latein"), QStringLiteral("Deutsch"));
            },
            useconds_t(gen() % 10000), [&] { return !Hidden().isEmpty(); });
        if (!Hidden().isEmpty()) ++leftBehind;
        if (QFileInfo::exists(path)) {
            DbDatabase db = DbOpenDatabase(path, false, true);  // whole, and the next use
            EXPECT_TRUE(db.TableExists(QStringLiteral("Voc"))) << "round " << round;
            db.Close();
        } else {
            MakeFile(name);  // the next use of the name
        }
        ASSERT_TRUE(Hidden().isEmpty()) << "round " << round << ": " << Hidden().join(' ').toStdString();
    }
    EXPECT_GT(leftBehind, 0);  // the kills did hit files being built
}

}  // namespace
