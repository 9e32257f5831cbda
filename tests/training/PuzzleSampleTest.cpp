// The puzzle words of the three shipped sample files: every word of two letters or
// more is placed by "use all", in both directions of asking and every shape; the
// letters of the legacy fonts are only those the puzzle letter table lists.
#include "PuzzleLayoutCheck.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzleGenerator.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/PuzzleWords.h"
#include "training/services/Lesson.h"
#include "vocdb/FieldNames.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocLoadFixture.h"
#include "vocdb/VocSchema.h"
#include "support/TestLesson.h"
#include "core/settings/Session.h"
#include "vocdb/SelectionGlobals.h"

#include <QFileInfo>

#include <filesystem>
#include <map>
#include <memory>

namespace {

class PuzzleSamples : public VocLoadFixture {
protected:
    TestLesson lesson;
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
        LoadProgramTable(LoadPuzzleChar, &ProgramTables::PuzzleChars);
        std::filesystem::copy((ShippedDataDir() + "Vokabeln").toStdString(), prg_.file("Vokabeln").toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        VocLoadFixture::TearDown();
    }
};

}  // namespace

TEST_F(PuzzleSamples, UseAllPlacesEveryWordOfTheSampleFiles) {
    ASSERT_GT(Program().Tables.PuzzleChars.Count, 0);
    for (const char* rel : {"Latein/Grundwortschatz", "Hebräisch/Grundwortschatz", "Griechisch/Grundwortschatz"}) {
        const QString file = QString::fromUtf8(rel);
        SCOPED_TRACE(rel);
        ASSERT_TRUE(LoadFile(prg_.file("Vokabeln/" + file.section('/', 0, 0) + "/"), file.section('/', 1) + ".vt2",
                             false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles()));
        lesson->VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
        lesson->VocRs.SetIndex(gKeyField);
        std::vector<int32_t> numbers;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT Nr FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext()) numbers.push_back(int32_t(rs.Value(0).asInteger()));
        rs.Close();
        const int32_t n = int32_t(numbers.size());
        ASSERT_GT(n, 100);
        GrowUnitList(*lesson, n + 1);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, n);
        for (int16_t dir : {0, 1}) {
            for (int32_t i = 1; i <= n; ++i) {
                lesson->UnitList[size_t(i)] = gEmptyEntry;
                lesson->UnitList[size_t(i)].VocNr = numbers[size_t(i - 1)];
                lesson->UnitList[size_t(i)].Direction = dir;
            }
            for (int16_t shape : {4, 6, 8}) {
                const std::string what =
                    std::string(rel) + " direction " + std::to_string(dir) + " shape " + std::to_string(shape);
                auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
                SetCellShape(*s, shape);
                PuzzleWordOptions wo;
                wo.StyleSens = true;
                std::array<int32_t, 3> sides{};
                const bool special = LoadPuzzleWords(*s, *lesson, CurrentVocFile().Opts(), wo, sides, ProgramStyles());
                s->StyleSens = true;
                // Language 1 of Hebrew and Greek is a legacy font.
                EXPECT_EQ(special, dir == 1 && !file.startsWith(QStringLiteral("Latein"))) << what;
                EXPECT_EQ(sides[size_t(dir == 0 ? 1 : 2)], n);
                Randomize(uint64_t(shape) + uint64_t(dir) * 10);
                PuzzleGenOptions o;
                PuzzleGenerator g(*s, o, ProgramStyles());
                g.RunAttempt();
                g.PlayBest();
                ExpectSoundLayout(*s, false, what);
                EXPECT_EQ(n - s->Unplaced, Placeable(*s)) << what;
                EXPECT_GT(Placeable(*s), n * 9 / 10) << what;
                // Hebrew reads from right to left across and diagonally, downwards when it runs down.
                int backwards = 0;
                for (int i = s->Unplaced + 1; i <= n; ++i) {
                    const PuzzleWord& w = s->Words[size_t(i)];
                    if (!LetterStyleBackwards(*s, ProgramStyles(), uint8_t(w.LetterStyles[0].unicode()))) continue;
                    ++backwards;
                    if (w.StepX != 0) EXPECT_EQ(w.StepX, -1) << what;
                    else EXPECT_EQ(w.StepY, 1) << what;
                }
                EXPECT_EQ(backwards > 0, dir == 1 && file.startsWith(QStringLiteral("Heb"))) << what;
            }
        }
        lesson->VocRs.Close();
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
}

namespace {

// The groups of words that hang together through shared cells.
int Islands(const PuzzleState& s) {
    const int n = s.WordCount();
    std::vector<int> group(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) group[size_t(i)] = i;
    auto find = [&](int i) {
        while (group[size_t(i)] != i) i = group[size_t(i)] = group[size_t(group[size_t(i)])];
        return i;
    };
    std::map<std::pair<int, int>, int> owner;
    for (int i = s.Unplaced + 1; i <= n; ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        for (int k = 0; k < w.Length; ++k) {
            const auto cell = std::make_pair(w.StartX + k * w.StepX, w.StartY + k * w.StepY);
            const auto it = owner.find(cell);
            if (it == owner.end()) owner[cell] = i;
            else group[size_t(find(i))] = find(it->second);
        }
    }
    int islands = 0;
    for (int i = s.Unplaced + 1; i <= n; ++i) islands += find(i) == i;
    return islands;
}

// Letter cells per field cell.
double Density(const PuzzleState& s) {
    int field = 0, letters = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 250; ++x) {
            if (!s.InField(x, y)) continue;
            ++field;
            letters += IsLetter(s.Cell(0, y, x));
        }
    return field ? double(letters) / field : 0.0;
}

}  // namespace

// 25 words of each sample file make one connected crossword in at least half the
// draws on every cell shape, about as dense on hexagonal and octagonal cells as on
// square ones.
TEST_F(PuzzleSamples, TwentyFiveWordsCrossIntoOneCrosswordOnEveryShape) {
    constexpr int kWords = 25, kDraws = 8, kAttempts = 30;
    for (const char* rel : {"Latein/Grundwortschatz", "Hebräisch/Grundwortschatz", "Griechisch/Grundwortschatz"}) {
        const QString file = QString::fromUtf8(rel);
        ASSERT_TRUE(LoadFile(prg_.file("Vokabeln/" + file.section('/', 0, 0) + "/"), file.section('/', 1) + ".vt2",
                             false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles()));
        lesson->VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
        lesson->VocRs.SetIndex(gKeyField);
        std::vector<int32_t> numbers;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT Nr FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext()) numbers.push_back(int32_t(rs.Value(0).asInteger()));
        rs.Close();
        ASSERT_GT(numbers.size(), size_t(kWords));
        GrowUnitList(*lesson, kWords + 1);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, kWords);
        double squareDensity = 0;
        for (int16_t shape : {4, 6, 8}) {
            const std::string what = std::string(rel) + " shape " + std::to_string(shape);
            int connected = 0;
            double density = 0;
            for (int draw = 0; draw < kDraws; ++draw) {
                Randomize(uint64_t(draw) * 31 + 7);
                // The same entries for every shape of one draw, asked in either direction.
                for (int i = 1; i <= kWords; ++i) {
                    lesson->UnitList[size_t(i)] = gEmptyEntry;
                    lesson->UnitList[size_t(i)].VocNr = numbers[size_t(Rnd() * float(numbers.size())) % numbers.size()];
                    lesson->UnitList[size_t(i)].Direction = int16_t(draw % 2);
                }
                auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
                SetCellShape(*s, shape);
                PuzzleWordOptions wo;
                wo.StyleSens = true;
                std::array<int32_t, 3> sides{};
                LoadPuzzleWords(*s, *lesson, CurrentVocFile().Opts(), wo, sides, ProgramStyles());
                s->StyleSens = true;
                PuzzleGenOptions o;
                PuzzleGenerator g(*s, o, ProgramStyles());
                for (int a = 0; a < kAttempts; ++a) g.RunAttempt();
                g.PlayBest();
                ExpectSoundLayout(*s, false, what);
                connected += Islands(*s) == 1;
                density += Density(*s) / kDraws;
            }
            // Half the draws at least; the short right-to-left Hebrew words keep the
            // square shape itself at about half.
            EXPECT_GE(connected, kDraws / 2) << what;
            if (shape == 4) squareDensity = density;
            else
                EXPECT_GT(density, squareDensity * 0.7)
                    << what << " density " << density << " square " << squareDensity;
        }
        lesson->VocRs.Close();
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
}

// The words of each sample file in its own script (Latin; Greek with its accents;
// Hebrew with its points and final forms) make one connected crossword in nearly
// every draw: a letter crosses the same letter whatever points it carries, and a
// word goes apart only when no word can cross the others. Hebrew words of two to
// four consonants often share no letter at all when only 8 are drawn, and on square
// cells a letter joins two words only: there 25 words on hexagonal and octagonal
// cells are asked for.
TEST_F(PuzzleSamples, WordsOfEveryScriptCrossIntoOneBlock) {
    constexpr int kDraws = 8, kAttempts = 30;
    const struct {
        const char* file;
        std::vector<int> words;
        std::vector<int16_t> shapes;
        int atLeast;
    } cases[] = {{"Latein/Grundwortschatz", {8, 25}, {4, 6, 8}, kDraws - 1},
                 {"Griechisch/Grundwortschatz", {8, 25}, {4, 6, 8}, kDraws - 1},
                 {"Hebräisch/Grundwortschatz", {25}, {6, 8}, kDraws - 2}};
    for (const auto& c : cases) {
        const QString file = QString::fromUtf8(c.file);
        ASSERT_TRUE(LoadFile(prg_.file("Vokabeln/" + file.section('/', 0, 0) + "/"), file.section('/', 1) + ".vt2",
                             false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles()));
        lesson->VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
        lesson->VocRs.SetIndex(gKeyField);
        std::vector<int32_t> numbers;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT Nr FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext()) numbers.push_back(int32_t(rs.Value(0).asInteger()));
        rs.Close();
        for (const int words : c.words) {
            GrowUnitList(*lesson, words + 1);
            CurrentLesson().Opts().SetLong(Opt_UnitCount, words);
            for (const int16_t shape : c.shapes) {
                const std::string what =
                    std::string(c.file) + " " + std::to_string(words) + " words shape " + std::to_string(shape);
                int connected = 0;
                for (int draw = 0; draw < kDraws; ++draw) {
                    Randomize(uint64_t(draw) * 17 + uint64_t(words) + 3);
                    // Asked from German: the answers are written in the file's own script.
                    for (int i = 1; i <= words; ++i) {
                        lesson->UnitList[size_t(i)] = gEmptyEntry;
                        lesson->UnitList[size_t(i)].VocNr =
                            numbers[size_t(Rnd() * float(numbers.size())) % numbers.size()];
                        lesson->UnitList[size_t(i)].Direction = 1;
                    }
                    auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
                    SetCellShape(*s, shape);
                    PuzzleWordOptions wo;
                    wo.StyleSens = true;
                    std::array<int32_t, 3> sides{};
                    LoadPuzzleWords(*s, *lesson, CurrentVocFile().Opts(), wo, sides, ProgramStyles());
                    s->StyleSens = true;
                    PuzzleGenerator g(*s, PuzzleGenOptions(), ProgramStyles());
                    for (int a = 0; a < kAttempts; ++a) g.RunAttempt();
                    g.PlayBest();
                    ExpectSoundLayout(*s, false, what);
                    EXPECT_EQ(s->Unplaced, 0) << what;
                    connected += Islands(*s) == 1;
                }
                EXPECT_GE(connected, c.atLeast) << what;
            }
        }
        lesson->VocRs.Close();
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
}

// "Bei Komma oder Semikolon abtrennen" cuts at the comma the learner sees: in the
// Greek glyph font "," is an accent and "(" shows the comma, so λόγος, -ου, ὁ keeps
// all of λόγος and nothing after it. Its final sigma ("j") is kept as the ordinary
// one ("s"): a grid cell has no word end, and the learner types "s" for it.
TEST_F(PuzzleSamples, FirstMeaningOfGreekEndsAtTheShownComma) {
    ASSERT_TRUE(LoadFile(prg_.file("Vokabeln/Griechisch/"), QStringLiteral("Grundwortschatz.vt2"), false,
                         CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles()));
    lesson->VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
    lesson->VocRs.SetIndex(gKeyField);
    const QString greek = CurrentVocFile().Opts().Str(Opt_LangName1);
    DbRecordset rs = CurrentVocFile().Db.OpenRecordset(
        QStringLiteral("SELECT Nr FROM Voc WHERE \"") + greek + QStringLiteral("\" LIKE ?"),
        {DbValue(QStringLiteral("%lo,goj( &ou( o`%"))});
    ASSERT_FALSE(rs.Eof());
    const int32_t nr = int32_t(rs.Value(0).asInteger());
    rs.Close();
    GrowUnitList(*lesson, 2);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 1);
    lesson->UnitList[1] = gEmptyEntry;
    lesson->UnitList[1].VocNr = nr;
    lesson->UnitList[1].Direction = 1;
    for (bool cut : {true, false}) {
        auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
        PuzzleWordOptions wo;
        wo.CutComma = cut;
        std::array<int32_t, 3> sides{};
        EXPECT_TRUE(LoadPuzzleWords(*s, *lesson, CurrentVocFile().Opts(), wo, sides, ProgramStyles()));
        if (cut) EXPECT_EQ(s->Words[1].Letters, QStringLiteral("logos"));
        else
            EXPECT_TRUE(s->Words[1].Letters.startsWith(QStringLiteral("logosou"))) << s->Words[1].Letters.toStdString();
    }
    lesson->VocRs.Close();
    CloseVocFile(CurrentVocFile(), CurrentSelection());
}

// A letter goes into a cell in one form, so words cross wherever the reader sees
// the same letter: either sigma as the ordinary sigma; a Hebrew letter with a
// dagesh, a shin or sin dot, a holam or in its final form as the bare letter. Other
// fonts and letters keep their codes.
TEST(PuzzleLetters, ALetterGoesIntoACellInItsOrdinaryForm) {
    const struct {
        const char* font;
        ushort code, expected;
    } cases[] = {{"bwgrkl", 'j', 's'},
                 {"bwgrkl", 's', 's'},
                 {"bwgrkl", 'a', 'a'},
                 {"Arial", 0x03C2, 0x03C3},
                 {"Arial", 'j', 'j'},
                 {"bwhebb", 'j', 'j'},
                 {"bwhebb", 'B', 'b'},
                 {"bwhebb", 'b', 'b'},
                 {"bwhebb", '~', 'm'},
                 {"bwhebb", '!', 'n'},
                 {"bwhebb", '$', 'k'},
                 {"bwhebb", '%', 'k'},
                 {"bwhebb", '@', 'p'},
                 {"bwhebb", '#', 'c'},
                 {"bwhebb", 'v', 'X'},
                 {"bwhebb", 'f', 'X'},
                 {"bwhebb", 'V', 'X'},
                 {"bwhebb", 'A', 'w'},
                 {"bwhebb", ';', ';'},
                 {"Arial", 'B', 'B'},
                 // a style set to a generated family is read as the legacy font it stands for
                 {"Glossa Greek A", 'j', 's'},
                 {"Glossa Hebrew A", '~', 'm'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.code));
        EXPECT_EQ(PuzzleCellLetter(QString::fromLatin1(c.font), QChar(c.code)).unicode(), c.expected);
    }
}

// The special-character bar offers the languages the words are written in: words
// asked from language 1 are written in language 2 and the other way round.
TEST(PuzzleLetters, TheBarOffersTheLanguagesTheWordsAreWrittenIn) {
    const struct {
        int32_t from1, from2;
        bool lang1, lang2;
    } cases[] = {{5, 0, false, true}, {0, 5, true, false}, {3, 2, true, true}, {0, 0, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from1) + "/" + std::to_string(c.from2));
        const std::array<int32_t, 3> asked{0, c.from1, c.from2};
        EXPECT_EQ(PuzzleWrittenIn(asked, 1), c.lang1);
        EXPECT_EQ(PuzzleWrittenIn(asked, 2), c.lang2);
        EXPECT_FALSE(PuzzleWrittenIn(asked, 3));
    }
}
