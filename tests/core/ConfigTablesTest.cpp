// The loaders of the Data/Cfg tables on small files written by the tests.
#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/settings/ConfigTables.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

// Writes a table file into Data/Cfg/ of the program folder: the lines joined with
// CR LF, in Windows-1252.
void WriteCfg(const TempProgramFolder& prg, const QString& name, const QStringList& lines) {
    prg.write("Data/Cfg/" + name, EncodeCp1252(lines.join("\r\n") + "\r\n"));
}

// Runs a loader that must fail and checks its one message: the routine and the
// file's full path.
void ExpectReport(const std::function<void()>& loader, const QString& routine, const QString& path) {
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    loader();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const ShownDialog& d = DialogSeam::Shown().first();
    EXPECT_EQ(d.title, "Fehler");
    EXPECT_TRUE(d.text.contains("(" + path + ")")) << d.text.toStdString();
    EXPECT_TRUE(d.text.endsWith("[Routine " + routine + "]")) << d.text.toStdString();
}

void ExpectQuiet(const std::function<void()>& loader) {
    DialogSeam::Clear();
    loader();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

const QString kHeader = "20000,20033";

QString DirStyleLevel(int level) {
    return QString("\"Arial\",%1,1,0,0,7,8,%2,2,0,%3").arg(8 + level).arg(level).arg(16 * level);
}

}  // namespace

// ---------------------------------------------------------------- common failure rule

// Every loader on a missing and on a cut-off file: one message naming the loader
// and the full path; the start goes on (the loader returns).
TEST(ConfigTables, BrokenFileOfEachKindIsReportedWithRoutineAndPath) {
    ProgramTables t;
    DirStyleTable dirStyles;
    struct Case {
        const char* file;
        const char* routine;
        std::function<void()> load;
        QStringList truncated;  // a file that ends in the middle of its records
    };
    const Case cases[] = {
        {"DirStyle.dat",
         "modMain.LoadDirStyle",
         [&] { LoadDirStyle(dirStyles); },
         {kHeader, "1", DirStyleLevel(0), "\"Arial\",9,1"}},
        {"Strings.dat", "modMain.LoadStrings", [&] { LoadStrings(t.Strings); }, {kHeader, "\"a\",\"b\",\"c\""}},
        {"Tutor.dat",
         "modMain.LoadTutor",
         [&] { LoadTutor(t.Tutor); },
         {
             kHeader,
             "10,15,20,30",
         }},
        {"FontInst.dat", "modMain.LoadFontInst", [&] { LoadFontInst(t.FontInst); }, {kHeader}},
        {"LangInfo.dat",
         "modMain.LoadLangInfo",
         [&] { LoadLangInfo(t.Langs); },
         {kHeader, "2", "\"/deutsch/\",0,\"äöü\",#FALSE#,#FALSE#"}},
        {"Training.dat", "modMain.LoadTrain", [&] { LoadTrain(t.Train); }, {kHeader, "3", "\"t0\",\"t1\""}},
        {"PuzzleChar.dat",
         "modMain.LoadPuzzleChar",
         [&] { LoadPuzzleChar(t.PuzzleChars); },
         {kHeader, "1", "\"bwhebb\""}},
        {"SpellWrong.dat",
         "modMain.LoadSpellWrong",
         [&] { LoadSpellWrong(t.Spell); },
         {kHeader, "0,2,3", "\"*deutsch*\"", "1,1,\"ie\""}},
        {"Convert.dat",
         "modMain.LoadConvert",
         [&] { LoadConvert(t.Convert); },
         {kHeader, "1", "\"a.voc\",\"Latein\",\"Deutsch\",99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempProgramFolder prg(false);
        const QString path = prg.file(QString("Data/Cfg/") + c.file);
        ExpectReport(c.load, c.routine, path);
        WriteCfg(prg, c.file, c.truncated);
        ExpectReport(c.load, c.routine, path);
    }
}

// A count that no real file can hold is refused before anything is made for it;
// the table keeps its former size and counts as empty.
TEST(ConfigTables, AbsurdCountsAreRefusedBeforeAllocation) {
    ProgramTables t;
    TempProgramFolder prg(false);
    const QString big = "2000000000";
    struct Case {
        const char* file;
        const char* routine;
        std::function<void()> load;
        QStringList lines;
        std::function<size_t()> size;
        std::function<int64_t()> count;
    };
    const Case cases[] = {
        {"LangInfo.dat",
         "modMain.LoadLangInfo",
         [&] { LoadLangInfo(t.Langs); },
         {kHeader, big},
         [&] { return t.Langs.Rows.size(); },
         [&] { return int64_t(t.Langs.Count); }},
        {"PuzzleChar.dat",
         "modMain.LoadPuzzleChar",
         [&] { LoadPuzzleChar(t.PuzzleChars); },
         {kHeader, big},
         [&] { return t.PuzzleChars.Rows.size(); },
         [&] { return int64_t(t.PuzzleChars.Count); }},
        {"Convert.dat",
         "modMain.LoadConvert",
         [&] { LoadConvert(t.Convert); },
         {kHeader, big},
         [&] { return t.Convert.Rows.size(); },
         [&] { return int64_t(t.Convert.Count); }},
        // More rows than the file has bytes, though small in itself.
        {"PuzzleChar.dat",
         "modMain.LoadPuzzleChar",
         [&] { LoadPuzzleChar(t.PuzzleChars); },
         {kHeader, "500", "\"x\",0,\"y\""},
         [&] { return t.PuzzleChars.Rows.size(); },
         [&] { return int64_t(t.PuzzleChars.Count); }},
        {"PuzzleChar.dat",
         "modMain.LoadPuzzleChar",
         [&] { LoadPuzzleChar(t.PuzzleChars); },
         {kHeader, "-3"},
         [&] { return t.PuzzleChars.Rows.size(); },
         [&] { return int64_t(t.PuzzleChars.Count); }},
        {"Tutor.dat",
         "modMain.LoadTutor",
         [&] { LoadTutor(t.Tutor); },
         {kHeader, "10,15,20,30,40", big},
         [&] { return t.Tutor.StrictLevels.size(); },
         [] { return int64_t(0); }},
        {"SpellWrong.dat",
         "modMain.LoadSpellWrong",
         [&] { LoadSpellWrong(t.Spell); },
         {kHeader, "30000,30000,5"},
         [&] { return t.Spell.LangNames.size(); },
         [] { return int64_t(0); }},
        {"SpellWrong.dat",
         "modMain.LoadSpellWrong",
         [&] { LoadSpellWrong(t.Spell); },
         {kHeader, "0,2," + big},
         [&] { return t.Spell.RuleFrom.size(); },
         [] { return int64_t(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(" | ").toStdString());
        const size_t before = c.size();
        WriteCfg(prg, c.file, c.lines);
        ExpectReport(c.load, c.routine, prg.file(QString("Data/Cfg/") + c.file));
        EXPECT_EQ(c.size(), before);
        EXPECT_EQ(c.count(), 0);
    }
}

// ---------------------------------------------------------------- DirStyle.dat

TEST(ConfigTables, DirStyleWithOneLevelServesEveryLevel) {
    TempProgramFolder prg(false);
    const QString esc = QString(Chr(255)) + "3";  // an escaped double quote in the font name
    WriteCfg(prg, "DirStyle.dat", {kHeader, "0", "\"Times" + esc + "\",10.5,-1,1,0,7,8,3,2,99,12"});
    DirStyleTable styles;
    styles.Max = 4;
    ExpectQuiet([&] { LoadDirStyle(styles); });
    EXPECT_EQ(styles.Max, 0);
    const DirStyleRec& s = styles.Levels[0];
    EXPECT_EQ(s.FontName, "Times\"");
    EXPECT_FLOAT_EQ(s.BaseSize, 10.5f);
    EXPECT_TRUE(s.Bold);
    EXPECT_TRUE(s.Italic);
    EXPECT_FALSE(s.Underline);
    EXPECT_EQ(s.Reserved1, 7);
    EXPECT_EQ(s.Reserved2, 8);
    EXPECT_EQ(s.SpaceAbove, 3);
    EXPECT_EQ(s.SpaceBelow, 2);
    EXPECT_EQ(s.RowHeight, 99);
    EXPECT_EQ(s.Indent, 12);
}

TEST(ConfigTables, DirStyleBeyondTenLevelsStoresTenThenFails) {
    TempProgramFolder prg(false);
    QStringList lines = {kHeader, "10"};
    for (int level = 0; level <= 10; ++level) lines << DirStyleLevel(level);
    WriteCfg(prg, "DirStyle.dat", lines);
    DirStyleTable styles;
    ExpectReport([&] { LoadDirStyle(styles); }, "modMain.LoadDirStyle", prg.file("Data/Cfg/DirStyle.dat"));
    EXPECT_EQ(styles.Max, 9);  // never past the ten slots
    EXPECT_FLOAT_EQ(styles.Levels[9].BaseSize, 17);
    EXPECT_EQ(styles.Levels[9].Indent, 144);
}

// ---------------------------------------------------------------- Strings.dat, FontInst.dat

TEST(ConfigTables, StringsDecodesNineTextsAfterTheSettingsHeader) {
    ProgramTables t;
    TempProgramFolder prg(false);
    QStringList texts;
    for (int i = 1; i <= 9; ++i) texts << QString("\"Text %1%2\"").arg(i).arg(i == 5 ? QString(Chr(255)) + "3" : "");
    WriteCfg(prg, "Strings.dat", {"20000,20011", texts.join(",")});
    ExpectQuiet([&] { LoadStrings(t.Strings); });
    EXPECT_EQ(t.Strings[1], "Text 1");
    EXPECT_EQ(t.Strings[5], "Text 5\"");
    EXPECT_EQ(t.Strings[9], "Text 9");
}

TEST(ConfigTables, FontInstTextIsDecoded) {
    ProgramTables t;
    TempProgramFolder prg(false);
    WriteCfg(prg, "FontInst.dat", {kHeader, "\"###bwhebb###, ###bwgrkl###\""});
    ExpectQuiet([&] { LoadFontInst(t.FontInst); });
    EXPECT_EQ(t.FontInst, "###bwhebb###, ###bwgrkl###");
}

// ---------------------------------------------------------------- Tutor.dat

TEST(ConfigTables, TutorLevelsAndSizes) {
    ProgramTables t;
    TempProgramFolder prg(false);
    WriteCfg(prg, "Tutor.dat",
             {kHeader, "50,35,25,15,10", "2", "\"Mittel\",80,15,60,15,30", "\"Sehr streng\",95,30,100,30,60"});
    ExpectQuiet([&] { LoadTutor(t.Tutor); });
    EXPECT_EQ(t.Tutor.UnitSizes[1], 50);
    EXPECT_EQ(t.Tutor.UnitSizes[5], 10);
    ASSERT_EQ(t.Tutor.StrictCount, 2);
    ASSERT_EQ(t.Tutor.StrictLevels.size(), 3u);
    const TutStrictRec& hard = t.Tutor.StrictLevels[2];
    EXPECT_EQ(hard.Name, "Sehr streng");
    EXPECT_EQ(hard.AcceptPct, 95);
    EXPECT_EQ(hard.RefuseMin[1], 30);
    EXPECT_EQ(hard.RefuseMax[1], 100);
    EXPECT_EQ(hard.RefuseMin[2], 30);
    EXPECT_EQ(hard.RefuseMax[2], 60);

    // The sizes start from zero at every call, also when the file is missing.
    QFile::remove(prg.file("Data/Cfg/Tutor.dat"));
    ExpectReport([&] { LoadTutor(t.Tutor); }, "modMain.LoadTutor", prg.file("Data/Cfg/Tutor.dat"));
    EXPECT_EQ(t.Tutor.UnitSizes[1], 0);
    EXPECT_EQ(t.Tutor.StrictCount, 2);  // the levels read before stay
}

// ---------------------------------------------------------------- LangInfo.dat

TEST(ConfigTables, LangInfoFlagsFromNamesBeforeVersion20022AndFromFileAfter) {
    ProgramTables t;
    TempProgramFolder prg(false);
    WriteCfg(prg, "LangInfo.dat", {"20000,20021", "2", "\"/hebräisch/\",177,\"àáâ\"", "\"/japanisch/\",128,\"\""});
    ExpectQuiet([&] { LoadLangInfo(t.Langs); });
    ASSERT_EQ(t.Langs.Count, 2);
    EXPECT_TRUE(t.Langs.Rows[1].RightToLeft);
    EXPECT_FALSE(t.Langs.Rows[1].EastAsian);
    EXPECT_EQ(t.Langs.Rows[1].Charset, 177);
    EXPECT_EQ(t.Langs.Rows[1].SpecialChars, "àáâ");
    EXPECT_TRUE(t.Langs.Rows[2].EastAsian);
    EXPECT_FALSE(t.Langs.Rows[2].RightToLeft);
    EXPECT_TRUE(t.Langs.Rows[0].Names.isEmpty());

    // The same entry in a file of 20022 takes both flags from the file; the derived
    // names are compared with regard to case.
    WriteCfg(prg, "LangInfo.dat",
             {"20000,20022", "2", "\"/hebräisch/\",177,\"àáâ\",#TRUE#,#FALSE#", "\"/Hebräisch/\",177,\"\",0,-1"});
    ExpectQuiet([&] { LoadLangInfo(t.Langs); });
    EXPECT_TRUE(t.Langs.Rows[1].EastAsian);
    EXPECT_FALSE(t.Langs.Rows[1].RightToLeft);
    EXPECT_TRUE(t.Langs.Rows[2].RightToLeft);
}

TEST(ConfigTables, LangInfoCapacityAndEmptyCount) {
    ProgramTables t;
    TempProgramFolder prg(false);
    auto entry = [](int i) { return QString("\"/l%1/\",0,\"\",0,0").arg(i); };
    WriteCfg(prg, "LangInfo.dat", {kHeader, "3", entry(1), entry(2), entry(3)});
    ExpectQuiet([&] { LoadLangInfo(t.Langs); });
    ASSERT_EQ(t.Langs.Count, 3);
    const size_t capacity = t.Langs.Rows.size();

    // A smaller count reuses the table.
    WriteCfg(prg, "LangInfo.dat", {kHeader, "2", entry(7), entry(8)});
    ExpectQuiet([&] { LoadLangInfo(t.Langs); });
    EXPECT_EQ(t.Langs.Count, 2);
    EXPECT_EQ(t.Langs.Rows.size(), capacity);
    EXPECT_EQ(t.Langs.Rows[1].Names, "/l7/");

    // A count of 0 is an empty table, not a failure.
    WriteCfg(prg, "LangInfo.dat", {kHeader, "0"});
    ExpectQuiet([&] { LoadLangInfo(t.Langs); });
    EXPECT_EQ(t.Langs.Count, 0);

    // A broken entry empties the count; the rows read stay.
    WriteCfg(prg, "LangInfo.dat", {kHeader, "2", entry(5), "\"/l6/\",99999"});
    ExpectReport([&] { LoadLangInfo(t.Langs); }, "modMain.LoadLangInfo", prg.file("Data/Cfg/LangInfo.dat"));
    EXPECT_EQ(t.Langs.Count, 0);
    EXPECT_EQ(t.Langs.Rows[1].Names, "/l5/");
}

// ---------------------------------------------------------------- Training.dat

TEST(ConfigTables, TrainingTypeAndFortyOneTexts) {
    ProgramTables t;
    TempProgramFolder prg(false);
    QStringList texts;
    for (int i = 0; i <= 40; ++i) texts << QString("\"T%1\"").arg(i);
    texts[7] = QString("\"a") + Chr(255) + "0b\"";  // character 0 inside a text
    WriteCfg(prg, "Training.dat", {kHeader, "3", texts.join("\r\n")});
    ExpectQuiet([&] { LoadTrain(t.Train); });
    EXPECT_EQ(t.Train.Type, 3);
    EXPECT_EQ(t.Train.Texts[0], "T0");
    EXPECT_EQ(t.Train.Texts[7], QString("a") + QChar(0) + "b");
    EXPECT_EQ(t.Train.Texts[40], "T40");

    // Missing: reported with the path in Data/Cfg/, the texts read before stay.
    QFile::remove(prg.file("Data/Cfg/Training.dat"));
    ExpectReport([&] { LoadTrain(t.Train); }, "modMain.LoadTrain", Program().Paths.Cfg + "Training.dat");
    EXPECT_EQ(t.Train.Texts[40], "T40");
}

// ---------------------------------------------------------------- PuzzleChar.dat

TEST(ConfigTables, PuzzleCharsAndMissingFileEmptiesTheTable) {
    ProgramTables t;
    TempProgramFolder prg(false);
    WriteCfg(prg, "PuzzleChar.dat", {kHeader, "2", "\"bwhebb\",-1,\"abg\"", "\"bwgrkl\",161,\"abgd\""});
    ExpectQuiet([&] { LoadPuzzleChar(t.PuzzleChars); });
    ASSERT_EQ(t.PuzzleChars.Count, 2);
    EXPECT_EQ(t.PuzzleChars.Rows[1].FontName, "bwhebb");
    EXPECT_EQ(t.PuzzleChars.Rows[1].Charset, -1);
    EXPECT_EQ(t.PuzzleChars.Rows[2].Chars, "abgd");

    QFile::remove(prg.file("Data/Cfg/PuzzleChar.dat"));
    ExpectReport([&] { LoadPuzzleChar(t.PuzzleChars); }, "modMain.LoadPuzzleChar", prg.file("Data/Cfg/PuzzleChar.dat"));
    EXPECT_EQ(t.PuzzleChars.Count, 0);
}

// ---------------------------------------------------------------- SpellWrong.dat

TEST(ConfigTables, SpellWrongRulesLandAtTheirNumbers) {
    ProgramTables t;
    TempProgramFolder prg(false);
    WriteCfg(prg, "SpellWrong.dat",
             {kHeader, "1,2,4", "\"*standard*\"", "1,2,\"VK\",\"21\",\"LL\",\"1\"", "1,0", "0,-1", "\"*deutsch*\"",
              "1,0", "3,4,\"ie\",\"i\",\"ß\",\"ss\"", "0,0,\"x\",\"y\""});
    ExpectQuiet([&] { LoadSpellWrong(t.Spell); });
    EXPECT_EQ(t.Spell.LangMax, 1);
    EXPECT_EQ(t.Spell.GroupMax, 2);
    EXPECT_EQ(t.Spell.RuleMax, 4);
    EXPECT_EQ(t.Spell.LangNames[1], "*deutsch*");
    EXPECT_EQ(t.Spell.RuleFirst[0][1], 1);
    EXPECT_EQ(t.Spell.RuleLast[0][1], 0);
    EXPECT_EQ(t.Spell.RuleFirst[1][1], 3);
    EXPECT_EQ(t.Spell.RuleLast[1][1], 4);
    EXPECT_EQ(t.Spell.RuleFrom[3], "ie");
    EXPECT_EQ(t.Spell.RuleTo[4], "ss");
    EXPECT_EQ(t.Spell.RuleFrom[1], "VK");
    EXPECT_EQ(t.Spell.RuleFrom[0], "x");
}

TEST(ConfigTables, SpellWrongRuleOutsideItsTableFails) {
    ProgramTables t;
    TempProgramFolder prg(false);
    WriteCfg(prg, "SpellWrong.dat", {kHeader, "0,0,2", "\"*a*\"", "2,3,\"a\",\"b\",\"c\",\"d\""});
    ExpectReport([&] { LoadSpellWrong(t.Spell); }, "modMain.LoadSpellWrong", prg.file("Data/Cfg/SpellWrong.dat"));
    EXPECT_EQ(t.Spell.RuleFrom.size(), 3u);
    EXPECT_EQ(t.Spell.RuleFrom[2], "a");  // read before the fault
    EXPECT_EQ(t.Spell.LangMax, 0);
}

// ---------------------------------------------------------------- Convert.dat

TEST(ConfigTables, ConvertKeepsItsRowsWhenReadWithASmallerCount) {
    ProgramTables t;
    TempProgramFolder prg(false);
    auto row = [](int i) {
        return QString("\"alt%1.voc\",\"Latein\",\"Deutsch\",%1,%2,\"Latein\",\"Neu%1\"").arg(i).arg(i + 10);
    };
    WriteCfg(prg, "Convert.dat", {kHeader, "5", row(1), row(2), row(3), row(4), row(5)});
    ExpectQuiet([&] { LoadConvert(t.Convert); });
    ASSERT_EQ(t.Convert.Count, 5);
    WriteCfg(prg, "Convert.dat",
             {kHeader, "3", row(6), row(7), QString("\"x") + Chr(255) + "3\",\"a\",\"b\",1,2,\"c\",\"d\""});
    ExpectQuiet([&] { LoadConvert(t.Convert); });
    EXPECT_EQ(t.Convert.Count, 3);
    ASSERT_GE(t.Convert.Rows.size(), 6u);
    EXPECT_EQ(t.Convert.Rows[1].OldFileName, "alt6.voc");
    EXPECT_EQ(t.Convert.Rows[2].RangeCount, 17);
    EXPECT_EQ(t.Convert.Rows[3].OldFileName, QString("x") + Chr(255) + "3");  // not unescaped
    EXPECT_EQ(t.Convert.Rows[4].OldFileName, "alt4.voc");
    EXPECT_EQ(t.Convert.Rows[5].NewFileName, "Neu5");
}
