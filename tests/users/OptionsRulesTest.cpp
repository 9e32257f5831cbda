// The rules of the training options dialog that need no window.
#include "support/ProgramOptions.h"
#include "users/OptionsRules.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "media/Music.h"
#include "support/KeptValue.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsRules, NumberFormsBetweenFieldsAndOptions) {
    EXPECT_EQ(OptNumText(40), " 40");
    EXPECT_EQ(OptNumText(0.3f), " 0.3");
    EXPECT_EQ(OptNumText(-2), "-2");
    // Integers round halves to the even neighbour; too large a number gives the fallback.
    EXPECT_EQ(OptTextToInt(" 2.5", 7), 2);
    EXPECT_EQ(OptTextToInt("3.5%", 7), 4);
    EXPECT_EQ(OptTextToInt("", 7), 0);
    EXPECT_EQ(OptTextToInt("99999", 7), 7);
    EXPECT_EQ(OptTextToSng("1e39", 50), 50);
    EXPECT_EQ(OptTextToSng("1e999", 50), 50);
    EXPECT_FLOAT_EQ(OptTextToSng(" 12.5", 0), 12.5f);
    // The smooth-scroll field shows hundredths, the option holds seconds.
    EXPECT_EQ(SlowScrollToText(0.257f), " 25");
    EXPECT_EQ(SlowScrollToText(0.29f), " 29");
    EXPECT_FLOAT_EQ(SlowScrollFromText("50"), 0.5f);
}

TEST(OptionsRules, FontSizesSnapAndStepThroughTheList) {
    const struct {
        const char* text;
        float fallback;
        const char* snapped;
        const char* up;
        const char* down;
    } cases[] = {
        {"13", 8, " 12", " 14", " 11"}, {"3", 8, " 6", " 7", " 6"}, {"100", 18, " 80", " 80", " 72"},
        {"1e39", 8, " 8", " 9", " 7"},  {"", 18, " 6", " 7", " 6"}, {"18", 18, " 18", " 20", " 16"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SnapFontSizeText(c.text, c.fallback), c.snapped) << c.text;
        EXPECT_EQ(StepFontSizeText(c.text, true, c.fallback), c.up) << c.text;
        EXPECT_EQ(StepFontSizeText(c.text, false, c.fallback), c.down) << c.text;
    }
}

TEST(OptionsRules, ErrorRateGoalIsLimitedWithItsPercentSign) {
    EXPECT_EQ(SysChangeGoalText("95%", 40), " 90%");
    EXPECT_EQ(SysChangeGoalText("abc", 40), " 10%");
    EXPECT_EQ(SysChangeGoalText("1e39", 40), " 40%");
    EXPECT_EQ(SysChangeGoalText(" 35%", 40), " 35%");
}

TEST(OptionsRules, UnitCaptionsFollowTheNumber) {
    EXPECT_EQ(UnitCaptionFor("txtBreakMin", "1"), "Minute für");
    EXPECT_EQ(UnitCaptionFor("txtBreakMin", "2"), "Minuten für");
    EXPECT_EQ(UnitCaptionFor("txtBreakSec", "1"), "Sekunde");
    EXPECT_EQ(UnitCaptionFor("txtBreakSec", "1.4"), "Sekunden");
    EXPECT_EQ(UnitCaptionFor("txtAutoSaveUnitMin", "1.4"), "Minute");
    EXPECT_EQ(UnitCaptionFor("txtAutoSaveUnitMin", "x"), "Minuten");
}

TEST(OptionsRules, MultipleChoiceLayoutRebuiltAndDerived) {
    ClearProgramOptions();
    // A negative index is rebuilt from the derived keys.
    CurrentSession().Opts.SetInt(72020, -1);
    CurrentSession().Opts.SetBool(71004, true);
    CurrentSession().Opts.SetLong(73008, 3);
    EXPECT_EQ(MCLayoutIndexToShow(CurrentSession().Opts), 2);  // "Immer in 3 Spalten"
    CurrentSession().Opts.SetInt(72020, -3);
    CurrentSession().Opts.SetBool(71004, false);
    CurrentSession().Opts.SetLong(73007, 5);
    EXPECT_EQ(MCLayoutIndexToShow(CurrentSession().Opts), 7);  // "Maximal 5 pro Spalte"
    // "Maximal 4 pro Spalte" keeps the column count.
    CurrentSession().Opts.SetLong(73008, 2);
    MCLayoutToStore(CurrentSession().Opts, 6);
    EXPECT_FALSE(CurrentSession().Opts.Bool(71004));
    EXPECT_EQ(CurrentSession().Opts.Long(73007), 4);
    EXPECT_EQ(CurrentSession().Opts.Long(73008), 2);
    MCLayoutToStore(CurrentSession().Opts, 1);
    EXPECT_TRUE(CurrentSession().Opts.Bool(71004));
    EXPECT_EQ(CurrentSession().Opts.Long(73008), 2);
    EXPECT_EQ(CurrentSession().Opts.Long(73007), 4);
}

TEST(OptionsRules, PositionListsAndConflicts) {
    EXPECT_EQ(PosRTFItems(2).size(), 2);
    EXPECT_EQ(PosRTFItems(0).value(2), "Zwischen Frage / Antwort");
    EXPECT_TRUE(PosRTFItems(-1).isEmpty());
    EXPECT_EQ(PosBoxItems(2).value(2), "Zwischen Steuerung und Statistik");
    EXPECT_EQ(PosStatItems(2, 2).value(2), "Unter Grafik / Steuerung");
    EXPECT_EQ(PosStatItems(0, 1).value(0), "Links von Grafik / Steuerung");
    EXPECT_EQ(PosStatItems(3, 4).value(2), "Unter Grafik / Steuerung");
    const struct {
        bool box;
        int b, s, other;
    } cases[] = {{true, 0, 0, 1}, {false, 0, 0, 2}, {true, 1, 0, 1},  {false, 1, 0, 4},
                 {true, 2, 1, 2}, {false, 2, 1, 0}, {true, 3, 2, 1},  {false, 3, 2, 2},
                 {true, 4, 2, 1}, {false, 4, 2, 1}, {true, 2, 2, -1}, {false, 0, 2, -1}};
    for (const auto& c : cases) EXPECT_EQ(PosConflictFix(c.box, c.b, c.s), c.other) << c.b << "/" << c.s;
}

TEST(OptionsRules, MusicMarksGiveTheExclusionKey) {
    BackgroundMusic music;
    music.Tracks.assign(6, MusicRec{});
    music.Count = 4;
    const char* files[] = {"", "a.mid", "b.mid", "c.mid", "d.mid"};
    for (int i = 1; i <= 4; ++i) {
        music.Tracks[size_t(i)].FileName = files[i];
        music.Tracks[size_t(i)].DisplayName = QString("T") + files[i];
        music.Tracks[size_t(i)].UserFolder = i == 4;
        music.Tracks[size_t(i)].Selected = true;
    }
    EXPECT_EQ(TakeMusicMarks(music, {{"Ta.mid", false}, {"Tb.mid", false}, {"Tc.mid", true}}, false), "*a.mid*b.mid*");
    EXPECT_FALSE(music.Tracks[1].Selected);
    EXPECT_TRUE(music.Tracks[3].Selected);
    EXPECT_EQ(TakeMusicMarks(music, {{"Td.mid", true}}, true), "*");
    // A program title of the same name is not a personal one.
    EXPECT_EQ(TakeMusicMarks(music, {{"Ta.mid", false}}, true), "*");
}

}  // namespace
