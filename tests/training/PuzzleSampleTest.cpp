// The puzzle words of the three shipped sample files: every word of two letters or
// more is placed by "use all", in both directions of asking and every shape; the
// letters of the legacy fonts are only those the puzzle letter table lists.
#include "PuzzleLayoutCheck.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "training/puzzle/PuzzleGenerator.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/PuzzleWords.h"
#include "training/services/LessonRecords.h"
#include "vocdb/FieldNames.h"
#include "vocdb/LoadFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocLoadFixture.h"
#include "vocdb/VocSchema.h"

#include <QFileInfo>

#include <filesystem>
#include <memory>

namespace {

class PuzzleSamples : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        LoadLangInfo();
        LoadPuzzleChar();
        std::filesystem::copy((ShippedDataDir() + "Vokabeln").toStdString(), prg_.file("Vokabeln").toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        if (gVocRs.IsOpen()) gVocRs.Close();
        VocLoadFixture::TearDown();
    }
};

}  // namespace

TEST_F(PuzzleSamples, UseAllPlacesEveryWordOfTheSampleFiles) {
    ASSERT_GT(gPuzzleCharCount, 0);
    for (const char* rel : {"Latein/Grundwortschatz", "Hebräisch/Grundwortschatz", "Griechisch/Grundwortschatz"}) {
        const QString file = QString::fromUtf8(rel);
        SCOPED_TRACE(rel);
        LoadFile(prg_.file("Vokabeln/" + file.section('/', 0, 0) + "/"), file.section('/', 1) + ".vt2", false);
        ASSERT_FALSE(gLoadFailed);
        gVocRs = gVocDb.OpenTable(kVocTable);
        gVocRs.SetIndex(gKeyField);
        std::vector<int32_t> numbers;
        DbRecordset rs = gVocDb.OpenRecordset(QStringLiteral("SELECT Nr FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext()) numbers.push_back(int32_t(rs.Value(0).asInteger()));
        rs.Close();
        const int32_t n = int32_t(numbers.size());
        ASSERT_GT(n, 100);
        GrowUnitList(n + 1);
        SetOptLong(Opt_UnitCount, n);
        for (int16_t dir : {0, 1}) {
            for (int32_t i = 1; i <= n; ++i) {
                gUnitList[size_t(i)] = gEmptyEntry;
                gUnitList[size_t(i)].VocNr = numbers[size_t(i - 1)];
                gUnitList[size_t(i)].Direction = dir;
            }
            for (int16_t shape : {4, 6, 8}) {
                const std::string what = std::string(rel) + " direction " + std::to_string(dir) + " shape " +
                                         std::to_string(shape);
                auto s = std::make_unique<PuzzleState>();
                SetCellShape(*s, shape);
                PuzzleWordOptions wo;
                wo.StyleSens = true;
                std::array<int32_t, 3> sides{};
                const bool special = LoadPuzzleWords(*s, wo, sides);
                s->StyleSens = true;
                // Language 1 of Hebrew and Greek is a legacy font.
                EXPECT_EQ(special, dir == 1 && !file.startsWith(QStringLiteral("Latein"))) << what;
                EXPECT_EQ(sides[size_t(dir == 0 ? 1 : 2)], n);
                Randomize(uint64_t(shape) + uint64_t(dir) * 10);
                PuzzleGenOptions o;
                PuzzleGenerator g(*s, o);
                g.RunAttempt();
                g.PlayBest();
                ExpectSoundLayout(*s, false, what);
                EXPECT_EQ(n - gPuzzleUnplaced, Placeable(*s)) << what;
                EXPECT_GT(Placeable(*s), n * 9 / 10) << what;
                // Hebrew reads from right to left across and diagonally, downwards when it runs down.
                int backwards = 0;
                for (int i = gPuzzleUnplaced + 1; i <= n; ++i) {
                    const PuzzleWord& w = s->Words[size_t(i)];
                    if (!LetterStyleBackwards(*s, uint8_t(w.LetterStyles[0].unicode()))) continue;
                    ++backwards;
                    if (w.StepX != 0) EXPECT_EQ(w.StepX, -1) << what;
                    else EXPECT_EQ(w.StepY, 1) << what;
                }
                EXPECT_EQ(backwards > 0, dir == 1 && file.startsWith(QStringLiteral("Heb"))) << what;
            }
        }
        gVocRs.Close();
        CloseVocFile();
    }
}
