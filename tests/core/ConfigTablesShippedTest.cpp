// The shipped tables of Data/Cfg/: written from their sources, carrying the
// current header, loading in the order of the start without a message, and
// holding content that the consumers can work with.
#include "CfgData.h"
#include "core/files/SeqFile.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "platform/Dialogs.h"
#include "platform/fonts/FontPresence.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "training/services/Lesson.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ShippedCfgFolder() { return ShippedDataDir() + "Data/Cfg/"; }

// The entry of the language table holding "/" + name + "/", the way the file settings look
// a language up; 0 when none.
int FindLang(const QString& name) {
    for (int i = 1; i <= Program().Tables.Langs.Count; ++i)
        if (Program().Tables.Langs.Rows[i].Names.toLower().contains("/" + name.toLower() + "/")) return i;
    return 0;
}

// The entry of the misspelling rules for a language name, as the generator picks it.
int FindSpellEntry(const QString& name) {
    for (int i = 1; i <= Program().Tables.Spell.LangMax; ++i)
        if (Program().Tables.Spell.LangNames[i].toLower().contains("*" + name.trimmed().toLower() + "*")) return i;
    return 0;
}

class ShippedCfg : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        // In the order of the start procedure, then the two loaded on demand.
        AmendProgramData([this](ProgramData& d) {
            ProgramTables& t = d.Tables;
            LoadStrings(t.Strings);
            LoadTutor(t.Tutor);
            LoadDirStyle(dirStyles_);
            LoadFontInst(t.FontInst);
            LoadLangInfo(t.Langs);
            LoadTrain(t.Train);
            LoadPuzzleChar(t.PuzzleChars);
            LoadSpellWrong(t.Spell);
            LoadConvert(t.Convert);
        });
        ASSERT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().first().text.toStdString();
    }
    void TearDown() override { ClearProgramOptions(); }
    TempProgramFolder prg_;
    DirStyleTable dirStyles_;  // the chapter tree's styles, which the start hands to the chapter directory
};

}  // namespace

// The shipped files are exactly what their sources give; regenerate them with
// `cmake --build build --target cfg_data` after changing tools/cfgdata/.
TEST(ShippedCfgFiles, AreUpToDateWithTheirSources) {
    QTemporaryDir out;
    WriteCfgData(out.path() + '/');
    for (const QString& name : CfgDataFiles()) {
        const QByteArray shipped = ReadAll(ShippedCfgFolder() + name);
        EXPECT_FALSE(shipped.isEmpty()) << name.toStdString() << " is not shipped";
        EXPECT_TRUE(shipped == ReadAll(out.path() + '/' + name))
            << name.toStdString() << " differs from tools/cfgdata/: run the cfg_data target";
        EXPECT_TRUE(shipped.startsWith("20000,20033\r\n")) << name.toStdString();
    }
}

// Files that an installation adds itself are not shipped: ReadExclusive.dat,
// UserPath.dat (it moves the users' folders) and InstallPath.dat.
TEST(ShippedCfgFiles, InstallationFilesAreNotShipped) {
    for (const char* name : {"Data/Cfg/ReadExclusive.dat", "Data/ReadExclusive.dat", "Data/Def/ReadExclusive.dat",
                             "Data/Cfg/UserPath.dat", "Data/InstallPath.dat"})
        EXPECT_FALSE(QFile::exists(ShippedDataDir() + name)) << name;
}

TEST_F(ShippedCfg, TutorOffersFiveSizesAndTheFiveLevels) {
    for (int i = 1; i <= 5; ++i) {
        EXPECT_GE(Program().Tables.Tutor.UnitSizes[i], 5);
        EXPECT_LE(Program().Tables.Tutor.UnitSizes[i], 250);
        if (i > 1) {
            EXPECT_LT(Program().Tables.Tutor.UnitSizes[i], Program().Tables.Tutor.UnitSizes[i - 1])
                << "from \"Sehr groß\" to \"Sehr klein\"";
        }
    }
    const char* names[] = {"Völlig harmlos", "Eher nett", "Mittel", "Anspruchsvoll", "Sehr streng"};
    ASSERT_EQ(Program().Tables.Tutor.StrictCount, 5);
    for (int k = 1; k <= 5; ++k) {
        const TutStrictRec& l = Program().Tables.Tutor.StrictLevels[k];
        EXPECT_EQ(l.Name, QString::fromUtf8(names[k - 1]));
        EXPECT_EQ(LocBuiltinName(l.Name, kBuiltinTutorLevel), l.Name);
        // The boxes of the setup limit the second range to 0..40 and 0..100.
        EXPECT_LE(l.RefuseMin[2], l.RefuseMax[2]);
        EXPECT_LE(l.RefuseMin[2], 40);
        EXPECT_LE(l.RefuseMin[1], l.RefuseMax[1]);
        EXPECT_LE(l.RefuseMax[1], 100);
        if (k > 1) {
            EXPECT_GT(l.AcceptPct, Program().Tables.Tutor.StrictLevels[k - 1].AcceptPct)
                << "stricter levels ask for more";
        }
    }
    // The level preselected (position Int(5 / 2)) shows the setup's own defaults.
    const TutStrictRec& preselected = Program().Tables.Tutor.StrictLevels[5 / 2 + 1];
    EXPECT_EQ(preselected.AcceptPct, 80);
    EXPECT_EQ(preselected.RefuseMin[2], 15);
    EXPECT_EQ(preselected.RefuseMax[2], 30);
}

TEST_F(ShippedCfg, ChapterTreeStylesAndTheirFontsComeWithTheProgram) {
    EXPECT_EQ(dirStyles_.Max, 9);
    for (int level = 0; level <= dirStyles_.Max; ++level) {
        const DirStyleRec& s = dirStyles_.Levels[level];
        EXPECT_GE(s.BaseSize, 6);
        EXPECT_TRUE(Program().Tables.FontInst.toLower().contains("###" + s.FontName.toLower() + "###"));
        if (level > 0) {
            EXPECT_GT(s.Indent, dirStyles_.Levels[level - 1].Indent);
        }
    }
}

// The fonts listed as coming with the program are the ones the font module counts
// as present without the machine having them: its legacy Greek and Hebrew fonts
// and the Windows names served by installed twins.
TEST_F(ShippedCfg, FontListAgreesWithTheFontModule) {
    const QString list = Program().Tables.FontInst.toLower();
    QStringList listed;
    for (const QString& part : list.split("###"))
        if (!part.isEmpty() && part != ", ") listed << part;
    EXPECT_GE(listed.size(), 20);
    for (const char* font :
         {"bwgrkl", "sgreek", "greek", "sgfixed", "bwhebb", "shebrew", "shalom old style", "davidd__", "davidy",
          "elronm", "elronp", "globs3", "globsb3", "globsi3", "globsbi3", "ntextmon", "ntxtpro", "wehad", "wehm"}) {
        EXPECT_TRUE(IsModuleFont(font)) << font;
        EXPECT_TRUE(listed.contains(font)) << font;
    }
    for (const char* font : {"arial", "times new roman", "courier new", "ms sans serif"})
        EXPECT_TRUE(listed.contains(font)) << font;
}

TEST_F(ShippedCfg, LanguagesOfTheBuiltInNames) {
    struct Case {
        const char* name;
        int charset;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"Deutsch", 0, false},     {"Englisch", 0, false},     {"Französisch", 0, false},
        {"Italienisch", 0, false}, {"Spanisch", 0, false},     {"Türkisch", 162, false},
        {"Hebräisch", 177, true},  {"Griechisch", 161, false}, {"Latein", 0, false},
    };
    EXPECT_EQ(Program().Tables.Langs.Count, 9);
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocBuiltinName(name, kBuiltinLanguage), name);
        const int i = FindLang(name);
        ASSERT_GT(i, 0);
        const LangInfoRec& l = Program().Tables.Langs.Rows[i];
        EXPECT_EQ(l.Names, l.Names.toLower());  // looked up as stored by some consumers
        EXPECT_TRUE(l.Names.startsWith('/') && l.Names.endsWith('/'));
        EXPECT_EQ(l.Charset, c.charset);
        EXPECT_EQ(l.RightToLeft, c.rightToLeft);
        EXPECT_FALSE(l.EastAsian);
    }
    // The dictionary finds the old forms of the subject languages too.
    EXPECT_EQ(FindLang("Althebräisch"), FindLang("Hebräisch"));
    EXPECT_EQ(FindLang("Altgriechisch"), FindLang("Griechisch"));
    // Hebrew offers alef to tav in code page 1255, Greek alpha to omega in 1253.
    const QString hebrew = Program().Tables.Langs.Rows[FindLang("Hebräisch")].SpecialChars;
    EXPECT_TRUE(hebrew.startsWith(QString::fromUtf8("àáâ"))) << hebrew.toStdString();
    EXPECT_TRUE(hebrew.contains(QString::fromUtf8("ú")));
    const QString greek = Program().Tables.Langs.Rows[FindLang("Griechisch")].SpecialChars;
    EXPECT_TRUE(greek.startsWith(QString::fromUtf8("áâã"))) << greek.toStdString();
    EXPECT_TRUE(Program().Tables.Langs.Rows[FindLang("Französisch")].SpecialChars.contains(
        QChar(0xFF)));  // ÿ, the escape character
}

// Every training type can start from the program's own setup: the texts read
// back into their option groups and name a part to learn, a direction and a
// learning system.
TEST_F(ShippedCfg, TrainingDefaultsStartEveryType) {
    EXPECT_GE(Program().Tables.Train.Type, 1);
    EXPECT_LE(Program().Tables.Train.Type, 9);

    StrToGroup(CurrentLesson().Opts(), 10, Program().Tables.Train.Texts[0]);
    EXPECT_EQ(CurrentLesson().Opts().Int(102023), 4);  // entries per screen of "Ansehen"
    EXPECT_EQ(CurrentLesson().Opts().Int(102032), 5);  // alternatives of a multiple-choice gap
    EXPECT_EQ(CurrentLesson().Opts().Int(102024), 300);
    // Multiple-choice gaps take generated misspellings only where the entry gives no alternatives.
    EXPECT_TRUE(CurrentLesson().Opts().Bool(101004));
    EXPECT_TRUE(CurrentLesson().Opts().Bool(101005));
    StrToGroup(CurrentLesson().Opts(), 5, Program().Tables.Train.Texts[0]);  // the general setup also reads as group 5
    EXPECT_EQ(CurrentLesson().Opts().Int(52040), 4);

    for (int type = 1; type <= 9; ++type) {
        for (int content = 0; content <= 1; ++content) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", content " << content);
            const QString text = Program().Tables.Train.Texts[2 * type - 1 + content];
            ASSERT_FALSE(text.trimmed().isEmpty());
            StrToGroup(CurrentLesson().Opts(), 6, text);
            EXPECT_TRUE(CurrentLesson().Opts().Bool(61002));              // the vocabulary part is learned
            EXPECT_EQ(CurrentLesson().Opts().Bool(61003), content == 1);  // gaps with forms
            EXPECT_EQ(CurrentLesson().Opts().Int(62003), 1);              // a direction digit the lesson start knows
            EXPECT_EQ(CurrentLesson().Opts().Int(62002), 5);              // a system row, not a separator (3, 7, 11)
            EXPECT_EQ(CurrentLesson().Opts().Int(62001), (type == 1 || type >= 7) ? 1 : 0);
            EXPECT_GE(CurrentLesson().Opts().Int(62007), 1);
        }
    }
    for (int k = 19; k <= 40; ++k) EXPECT_TRUE(Program().Tables.Train.Texts[k].isEmpty());
}

TEST_F(ShippedCfg, PuzzleLettersOfTheSpecialFonts) {
    EXPECT_GE(Program().Tables.PuzzleChars.Count, 2);
    QSet<QString> fonts;
    for (int i = 1; i <= Program().Tables.PuzzleChars.Count; ++i) {
        const PuzzleCharRec& p = Program().Tables.PuzzleChars.Rows[i];
        fonts.insert(p.FontName);
        EXPECT_EQ(p.FontName, p.FontName.toLower());
        EXPECT_LT(p.Charset, 0);
        EXPECT_FALSE(p.Chars.isEmpty());
        for (QChar c : p.Chars) EXPECT_FALSE(c.isDigit() || c.isSpace()) << p.FontName.toStdString();
    }
    EXPECT_TRUE(fonts.contains("bwhebb"));
    EXPECT_TRUE(fonts.contains("bwgrkl"));
}

// The rule table as the misspelling generator uses it: entry 0 and at least
// groups 0 to 2, no group empty, rule 0 unused, every rule in exactly one group.
TEST_F(ShippedCfg, MisspellingRulesForTheSubjectLanguages) {
    ASSERT_GE(Program().Tables.Spell.LangMax, 1);
    ASSERT_GE(Program().Tables.Spell.GroupMax, 2);
    std::vector<int> owners(size_t(Program().Tables.Spell.RuleMax) + 1, 0);
    for (int i = 0; i <= Program().Tables.Spell.LangMax; ++i) {
        const QString& names = Program().Tables.Spell.LangNames[i];
        EXPECT_TRUE(names.startsWith('*') && names.endsWith('*')) << names.toStdString();
        for (int j = 0; j <= 2; ++j) {
            const int first = Program().Tables.Spell.RuleFirst[i][j], last = Program().Tables.Spell.RuleLast[i][j];
            EXPECT_GE(first, 1);
            EXPECT_GE(last, first) << "entry " << i << ", group " << j << " is empty";
            for (int r = first; r <= last; ++r) {
                ++owners[size_t(r)];
                EXPECT_FALSE(Program().Tables.Spell.RuleFrom[r].isEmpty());
            }
        }
    }
    EXPECT_EQ(owners[0], 0);
    EXPECT_TRUE(Program().Tables.Spell.RuleFrom[0].isEmpty());
    for (int r = 1; r <= Program().Tables.Spell.RuleMax; ++r) EXPECT_EQ(owners[size_t(r)], 1) << "rule " << r;

    for (const char* lang : {"Deutsch", "Latein", "Griechisch", "Altgriechisch", "Hebräisch", "Althebräisch"})
        EXPECT_GT(FindSpellEntry(QString::fromUtf8(lang)), 0) << lang;
    // Greek and Hebrew entries are the ones the generator runs in their script mode.
    EXPECT_TRUE(Program().Tables.Spell.LangNames[FindSpellEntry("Griechisch")].contains("*griechisch*"));
    EXPECT_TRUE(Program().Tables.Spell.LangNames[FindSpellEntry(QString::fromUtf8("Hebräisch"))].contains(
        QString::fromUtf8("*hebräisch*")));
    EXPECT_EQ(FindSpellEntry("Englisch"), 0);  // the default set
}

TEST_F(ShippedCfg, ConversionTableIsEmpty) { EXPECT_EQ(Program().Tables.Convert.Count, 0); }
