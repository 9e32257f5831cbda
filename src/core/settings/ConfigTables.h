#pragma once
// The read-only tables of Data/Cfg/: nine spare texts, the Tutorium's lesson
// sizes and strictness levels, the fonts that come with the program, the language
// table, the last-resort lesson setup, the letters allowed in puzzles, the
// misspelling rules and the conversion table of the version-1 import; besides them
// the colour scheme (Colors-A.dat, read by core/window/ColorScheme) and the list
// of keyboard maps (Data/Pic/, read by media/FontMaps). The program never writes
// them. Apart from them the display styles of the chapter tree (DirStyle.dat): the
// chapter directory holds them and sets their sizes at run time.
//
// Each loader reads its whole file from Program().Paths.Cfg into the table it is
// given; the start gathers the tables in ProgramTables. A failure (missing file,
// missing or oversized value, a count no real file can hold, a row beyond a fixed
// table) ends the reading: the loader reports it at level 0 with "modMain." + its
// name and the file's path, keeps what it read and returns, so the start goes on
// with what the tables hold.
#include "core/window/ColorSlots.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// ---------------------------------------------------------------- DirStyle.dat

// Display style of one level of the chapter tree.
struct DirStyleRec {
    QString FontName;
    float BaseSize = 0;  // size in the file
    float Size = 0;      // effective size, set by the chapter tree from BaseSize
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int32_t Reserved1 = 0;  // stored in the file, read by nobody
    int32_t Reserved2 = 0;
    int32_t SpaceAbove = 0;  // pixels
    int32_t SpaceBelow = 0;
    int32_t RowHeight = 0;  // replaced by the chapter tree at run time
    int32_t Indent = 0;
};
constexpr int kDirStyleSlots = 10;  // levels 0 to 9
// The styles of the levels of the chapter tree.
struct DirStyleTable {
    std::array<DirStyleRec, kDirStyleSlots> Levels;
    int16_t Max = 0;  // highest level described; a row of level L uses Levels[Min(L, Max)]
};
void LoadDirStyle(DirStyleTable& styles);

// ---------------------------------------------------------------- Strings.dat

// Nine texts, slots 1 to 9 (slot 0 unused). Nothing reads them.
using CfgStrings = std::array<QString, 10>;
void LoadStrings(CfgStrings& strings);

// ---------------------------------------------------------------- Tutor.dat

// A strictness level of the Tutorium. Elements 1 and 2 of RefuseMin and RefuseMax
// are the first and the second set-back range of the file (element 0 unused).
struct TutStrictRec {
    QString Name;  // German, shown through LocBuiltinName kind 0
    int16_t AcceptPct = 0;
    std::array<int16_t, 3> RefuseMin{};
    std::array<int16_t, 3> RefuseMax{};
};
struct TutorTable {
    std::array<int16_t, 6> UnitSizes{};  // lesson sizes of choices 1 to 5 (0 unused)
    int32_t StrictCount = 0;
    std::vector<TutStrictRec> StrictLevels = std::vector<TutStrictRec>(1);  // 1 to StrictCount (0 unused)
};
void LoadTutor(TutorTable& tutor);

// ---------------------------------------------------------------- FontInst.dat

// The fonts installed together with the program, each enclosed in "###".
void LoadFontInst(QString& fontInst);

// ---------------------------------------------------------------- LangInfo.dat

struct LangInfoRec {
    QString Names;  // lower-case names, each between "/": "/hebräisch/althebräisch/"
    int16_t Charset = 0;
    QString SpecialChars;
    bool EastAsian = false;
    bool RightToLeft = false;
};
// Entries 1 to Count; entry 0 stays empty (no characters, character set 0).
struct LangInfoTable {
    std::vector<LangInfoRec> Rows = std::vector<LangInfoRec>(1);
    int32_t Count = 0;
};
void LoadLangInfo(LangInfoTable& langs);

// ---------------------------------------------------------------- Training.dat

constexpr int kTrainDefaultTexts = 41;
struct TrainDefaultsTable {
    int16_t Type = 0;
    // Text 0: general lesson setup (option group 10); texts 2t-1 and 2t: the two
    // lesson-setup texts of training type t (option group 6).
    std::array<QString, kTrainDefaultTexts> Texts;
};
void LoadTrain(TrainDefaultsTable& train);

// ---------------------------------------------------------------- PuzzleChar.dat

struct PuzzleCharRec {
    QString FontName;
    int16_t Charset = 0;  // negative: any character set
    QString Chars;        // the characters that may be typed in that font
};
struct PuzzleCharTable {
    std::vector<PuzzleCharRec> Rows = std::vector<PuzzleCharRec>(1);  // 1 to Count (0 unused)
    int32_t Count = 0;
};
void LoadPuzzleChar(PuzzleCharTable& chars);

// ---------------------------------------------------------------- SpellWrong.dat

// Misspelling rules: per language entry (0 to LangMax) its name patterns and, per
// rule group (0 to GroupMax), the first and last rule number; the rules themselves
// share one numbering, 0 to RuleMax.
struct SpellWrongTable {
    std::vector<QString> LangNames;
    std::vector<std::vector<int16_t>> RuleFirst;  // [language][group]
    std::vector<std::vector<int16_t>> RuleLast;
    std::vector<QString> RuleFrom;
    std::vector<QString> RuleTo;
    int16_t LangMax = 0;
    int16_t GroupMax = 0;
    int32_t RuleMax = 0;
};
void LoadSpellWrong(SpellWrongTable& spell);

// ---------------------------------------------------------------- Convert.dat

// One known version-1 vocabulary file and where its conversion goes.
struct ConvertRec {
    QString OldFileName;
    QString Lang1;
    QString Lang2;
    int32_t EntryCount = 0;  // number of entries less one
    int32_t RangeCount = 0;  // number of entry ranges less one
    QString LangFolder;      // target language folder
    QString NewFileName;
};
struct ConvertTable {
    std::vector<ConvertRec> Rows = std::vector<ConvertRec>(1);  // 1 to Count (0 unused)
    int32_t Count = 0;
};
void LoadConvert(ConvertTable& table);

// ---------------------------------------------------------------- all of them

// The tables of Data/Cfg/ that the program reads (the chapter tree's styles stay
// apart: the chapter tree sets their sizes at run time). Before the start loads
// them they hold what a program without its files has.
struct ProgramTables {
    ColorTable Colors = DefaultColors();
    // The keyboard maps of Data/Pic/: "*" + each map name in upper case + "*".
    QString FontMapList = QStringLiteral("*");
    CfgStrings Strings;
    TutorTable Tutor;
    QString FontInst;
    LangInfoTable Langs;
    TrainDefaultsTable Train;
    PuzzleCharTable PuzzleChars;
    SpellWrongTable Spell;
    ConvertTable Convert;
};
