#include "render/styles/StyleFiles.h"
#include "core/settings/Session.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

#include "StylesTestTable.h"
#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "support/KeptStyleTable.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace styletest;

namespace {

// The last message box must name the routine and the file.
void ExpectReported(const QString& routine, const QString& path) {
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const ShownDialog& d = DialogSeam::Shown().first();
    EXPECT_EQ(d.title, "Fehler");
    EXPECT_TRUE(d.text.contains("[Routine " + routine + "]")) << d.text.toStdString();
    EXPECT_TRUE(d.text.contains(path)) << d.text.toStdString();
}

class StyleFiles : public testing::Test {
protected:
    void SetUp() override { ResetStyles(); }
    KeptStyleTable styles_;  // the program's table the files are read into, put back after the test
    TestSession session_;    // nobody signed in unless a test signs in
    TempProgramFolder prg;
};

}  // namespace

TEST_F(StyleFiles, ShippedStylesDatLoadsAndSavesByteForByte) {
    const QByteArray shipped = prg.read("Data/Def/Styles.dat");
    ASSERT_FALSE(shipped.isEmpty());
    LoadStylesDat(false, *styles_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(styles_->Count, 18);
    EXPECT_EQ(styles_->Add1, 9);
    // The built-in style names, in their order: eight user styles, then the ten
    // text kinds 0 to 9 from the first text-kind style on.
    const QString names[] = {"Standard",
                             "Arial fett",
                             "Arial kursiv",
                             "Arial unterstrichen",
                             "Arial rot",
                             "Arial blau",
                             "Arial blau fett",
                             "Arial blau unterstrichen",
                             "* Vokabeln",
                             QString("* S") + Chr(228) + "tze",
                             QString("* L") + Chr(252) + "cken",
                             "* Vorgegeben",
                             "* Richtig",
                             "* Falsch",
                             "* Info",
                             QString("* R") + Chr(228) + "tsel",
                             "* Zwischentexte",
                             "* Media-Pfade"};
    for (int i = 1; i <= 18; ++i) {
        const StyleRec& s = styles_[size_t(i)];
        EXPECT_EQ(s.StyleName, names[i - 1]) << i;
        EXPECT_EQ(s.Shortcut.size(), 1) << i;
        EXPECT_EQ(styles_->Shortcuts.count(s.Shortcut), 1) << i;  // unique within the set
        if (i >= 9) {
            EXPECT_FALSE(s.FixStyle[kFixFont]) << i;  // Hebrew and Greek keep their fonts
        }
    }
    EXPECT_EQ(styles_[1].Shortcut, "0");  // "<sty 0>" names the base style
    EXPECT_EQ(styles_->Shortcuts, GetStyShortcuts(*styles_));
    for (int i = 1; i <= kParaFactCount; ++i) {
        EXPECT_GE(styles_->ParaFact[size_t(i)], 1) << i;
        EXPECT_LE(styles_->ParaFact[size_t(i)], 10) << i;
    }

    SaveStyles(prg.file("Copy/Styles.dat"), *styles_);  // also creates the folder
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(prg.read("Copy/Styles.dat"), shipped);
}

TEST_F(StyleFiles, EveryTextAndAttributeSurvivesSaveAndLoad) {
    MakeStyles(4, 3);
    const QString odd = QString("a\"b") + Chr(0) + "c" + Chr(26) + "d" + Chr(255) + "e, f";
    styles_->Name = "Satz " + odd;
    styles_[2].StyleName = odd;
    styles_[2].FontName = "Font, with comma";
    styles_[2].Shortcut = QString(Chr(34));
    styles_[2].Size = -2.5f;
    styles_[2].Color = int32_t(0x80000008);  // a system colour
    styles_[3].Bold = styles_[3].Italic = styles_[3].Underline = styles_[3].StrikeThrough = true;
    styles_[4].SuperScript = styles_[4].SubScript = styles_[4].Hidden = styles_[4].Backwards = true;
    styles_[6].FixStyle = {true, false, true, false, false, true, false, false, false, true, true};
    styles_->Shortcuts = "not recomputed";
    for (int i = 1; i <= kParaFactCount; ++i) styles_->ParaFact[size_t(i)] = .1f * float(i);
    const auto saved = styles_->Styles;
    const QString path = prg.file("Data/Sty/Odd.sty");
    SaveStyles(path, *styles_);

    ResetStyles();
    LoadStyles(path, false, *styles_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(styles_->Name, "Satz " + odd);
    EXPECT_EQ(styles_->Count, 7);
    EXPECT_EQ(styles_->Add1, 5);
    EXPECT_EQ(styles_->Shortcuts, "not recomputed");
    for (int i = 1; i <= 7; ++i) ExpectSameStyle(styles_[size_t(i)], saved[size_t(i)], i);
    for (int i = 1; i <= kParaFactCount; ++i) EXPECT_EQ(styles_->ParaFact[size_t(i)], .1f * float(i));
    EXPECT_TRUE(styles_->Back);  // style 4 is a user style with backwards
    EXPECT_TRUE(prg.read("Data/Sty/Odd.sty").contains("\r\n\"10100100011\"\r\n"));  // flags unescaped
}

TEST_F(StyleFiles, MergeReplacesOnlyStylesOfEqualNameAndShortcut) {
    // The personal file: a style matching by name and shortcut, one by name only.
    MakeStyles(3, 1);
    styles_->Name = "personal";
    styles_[2].Color = 255;           // "User 2", "a": matches
    styles_[3].StyleName = "User 2";  // name of style 2 with shortcut "b": no match
    styles_[3].Color = 999;
    for (int i = 1; i <= kParaFactCount; ++i) styles_->ParaFact[size_t(i)] = 2;
    const QString path = prg.file("personal.sty");
    SaveStyles(path, *styles_);

    MakeStyles(5, 2);
    styles_->Name = "shared";
    LoadStyles(path, true, *styles_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(styles_->Count, 7);
    EXPECT_EQ(styles_->Add1, 6);
    EXPECT_EQ(styles_->Name, "shared");
    EXPECT_EQ(styles_[2].Color, 255);
    EXPECT_EQ(styles_[3].StyleName, "User 3");
    EXPECT_EQ(styles_[3].Color, 0);
    EXPECT_EQ(styles_[4].StyleName, "User 4");
    EXPECT_EQ(styles_->ParaFact[7], 2);  // the factors always come from the merged file
}

// A set is read whole before it is taken: a broken file leaves every style, the
// count and the paragraph factors as they were.
TEST_F(StyleFiles, BrokenFilesAreReportedAndChangeNothing) {
    MakeStyles(3, 1);
    styles_[3].Backwards = true;
    SaveStyles(prg.file("good.sty"), *styles_);
    const QByteArray good = prg.read("good.sty");

    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file at all
        int32_t count;     // the table's count afterwards
        QString style2;    // name of style 2 afterwards
    };
    // A table of 12 styles named "User n" stands before each load.
    const int cut = good.indexOf("\"User 3\"");
    const Case cases[] = {
        {"missing file", QByteArray(), 12, "User 2"},
        {"truncated after style 2", good.left(cut), 12, "User 2"},
        {"truncated in the paragraph factors", good.left(good.size() - 6), 12, "User 2"},
        {"count beyond the file", "20000,20033\r\n\"x\"\r\n99999\r\n1\r\n\"\"\r\n", 12, "User 2"},
        {"first text-kind style beyond the set", "20000,20033\r\n\"x\"\r\n1\r\n7\r\n\"\"\r\n", 12, "User 2"},
        {"size out of range", QByteArray(good).replace("\"a\"\r\n\"Arial\"\r\n0,", "\"a\"\r\n\"Arial\"\r\n1e99,"), 12,
         "User 2"},
        {"header only", "20000,20033\r\n", 12, "User 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeStyles(12, 0);
        for (int i = 2; i <= 12; ++i) styles_[size_t(i)].StyleName = "User " + QString::number(i);
        const int32_t capacity = styles_->Capacity();
        const auto stylesBefore = styles_->Styles;
        const auto paraBefore = styles_->ParaFact;
        const QString setBefore = styles_->Name;
        const QString path = prg.file("broken.sty");
        QFile::remove(path);
        if (!c.bytes.isEmpty()) prg.write("broken.sty", c.bytes);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        LoadStyles(path, false, *styles_);
        ExpectReported("modMain.LoadStyles", path);
        EXPECT_EQ(styles_->Count, c.count);
        EXPECT_EQ(styles_[2].StyleName, c.style2);
        for (int32_t i = 1; i <= 12; ++i) {
            const StyleRec &now = styles_[size_t(i)], &was = stylesBefore[size_t(i)];
            EXPECT_TRUE(now.StyleName == was.StyleName && now.FontName == was.FontName && now.Size == was.Size &&
                        now.Color == was.Color && now.Backwards == was.Backwards)
                << i;
        }
        EXPECT_EQ(styles_->ParaFact, paraBefore);
        EXPECT_EQ(styles_->Name, setBefore);
        EXPECT_EQ(styles_->Capacity(), capacity);  // nothing was allocated for a refused count
        EXPECT_FALSE(styles_->Back);               // CheckBackStyles did not run
    }
}

TEST_F(StyleFiles, SaveFailureIsReported) {
    MakeStyles(2, 0);
    prg.write("blocker", "a file where a folder should be");
    const QString path = prg.file("blocker/Styles.dat");
    DialogSeam::QueueButton(vbOK);
    SaveStyles(path, *styles_);
    ExpectReported("modMain.SaveStyles", path);
}

TEST_F(StyleFiles, StylesDatComesFromTheUsersCopyWhenThereIsOne) {
    session_.User().ShortName = "anna";
    SetUserFolders(CurrentSession().User);
    LoadStylesDat(true, *styles_);  // no copy yet: the program's default
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ASSERT_EQ(styles_->Count, 18);
    styles_[1].FontName = "Times New Roman";
    SaveStylesDat(true, *styles_);
    EXPECT_TRUE(QFileInfo::exists(CurrentSession().User.DefPath + "Styles.dat"));
    LoadStylesDat(false, *styles_);
    EXPECT_EQ(styles_[1].FontName, "Arial");
    LoadStylesDat(true, *styles_);
    EXPECT_EQ(styles_[1].FontName, "Times New Roman");
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());

    // Without a signed-in user there is no personal folder to save into.
    session_.User() = gUserTemplate;
    DialogSeam::QueueButton(vbOK);
    SaveStylesDat(true, *styles_);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown().first().text.contains("modMain.SaveStyles"));
}

// A user's own style set that cannot be read (empty, cut short) gives the program's
// set, not the styles of the user signed in before, with one message naming it; it
// stays byte for byte through the saves that follow until it reads whole again.
TEST_F(StyleFiles, UsersDamagedStylesDatGivesTheProgramsSetAndIsNeverSavedOver) {
    session_.User().ShortName = "anna";
    SetUserFolders(CurrentSession().User);
    LoadStylesDat(false, *styles_);
    styles_[1].FontName = "Times New Roman";
    SaveStylesDat(true, *styles_);
    const QString userFile = CurrentSession().User.DefPath + "Styles.dat";
    QFile in(userFile);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    in.close();
    for (const int percent : {0, 5, 25, 50, 75, 95}) {
        SCOPED_TRACE(percent);
        const QByteArray cut = whole.left(whole.size() * percent / 100);
        QFile out(userFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(cut);
        out.close();
        styles_[1].FontName = "Courier New";  // the styles of the user loaded before
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        LoadStylesDat(true, *styles_);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(userFile)) << DialogSeam::Shown()[0].text.toStdString();
        EXPECT_EQ(styles_[1].FontName, "Arial");
        EXPECT_EQ(styles_->Count, 18);
        LoadStylesDat(true, *styles_);  // loaded again: no second message
        EXPECT_EQ(DialogSeam::Shown().size(), 1);
        styles_[1].FontName = "Verdana";
        SaveStylesDat(true, *styles_);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), cut);
        in.close();
    }
    QFile out(userFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(whole);
    out.close();
    DialogSeam::Clear();
    LoadStylesDat(true, *styles_);
    EXPECT_EQ(styles_[1].FontName, "Times New Roman");
    styles_[1].FontName = "Verdana";
    SaveStylesDat(true, *styles_);
    LoadStylesDat(true, *styles_);
    EXPECT_EQ(styles_[1].FontName, "Verdana");
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(StyleFiles, LoadStyAddTakesTheTextKindStylesOfStylesDat) {
    // Styles.dat with 12 styles of which 9 to 12 are text-kind styles.
    MakeStyles(8, 4);
    for (int i = 9; i <= 12; ++i) styles_[size_t(i)].StyleName = "file kind " + QString::number(i);
    styles_[2].Backwards = true;
    styles_->Name = "file";
    SaveStyles(Program().Paths.Def + "Styles.dat", *styles_);

    // The table of the imported file: 6 user styles, text-kind styles from 7.
    MakeStyles(6, 1);
    styles_[3].Backwards = true;
    styles_->Name = "imported";
    styles_->ParaFact[1] = 3;
    LoadStyAdd(*styles_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(styles_->Count, 10);
    EXPECT_EQ(styles_->Add1, 7);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(styles_[size_t(i)].StyleName.startsWith(i == 1 ? "Standard" : "User"));
    for (int i = 7; i <= 10; ++i) EXPECT_EQ(styles_[size_t(i)].StyleName, "file kind " + QString::number(i + 2));
    EXPECT_EQ(styles_->Name, "imported");
    EXPECT_EQ(styles_->ParaFact[1], 3);
    EXPECT_TRUE(styles_->Back);  // from the table's own style 3
}

TEST_F(StyleFiles, LoadStyAddRefusesFilesThatWouldLeaveTheTable) {
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
    };
    const Case cases[] = {
        {"missing Styles.dat", QByteArray()},
        {"first text-kind style beyond the file", "20000,20033\r\n\"x\"\r\n2\r\n9\r\n\"\"\r\n"},
        {"count beyond the file", "20000,20033\r\n\"x\"\r\n30000\r\n1\r\n\"\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeStyles(4, 2);
        QFile::remove(Program().Paths.Def + "Styles.dat");
        if (!c.bytes.isEmpty()) prg.write("Data/Def/Styles.dat", c.bytes);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        LoadStyAdd(*styles_);
        ExpectReported("modMain.LoadStyAdd", Program().Paths.Def + "Styles.dat");
        EXPECT_EQ(styles_->Count, 6);
    }
}

namespace {

// Writes a style file of n styles whose text-kind styles start at k; the
// text-kind styles are named prefix + their number in the file.
void WriteStyleFile(const QString& path, int n, int k, const QString& prefix) {
    StyleTable t = NewStyles(k - 1, n - k + 1);
    for (int i = k; i <= n; ++i) t.Styles[size_t(i)].StyleName = prefix + QString::number(i);
    SaveStyles(path, t);
    ResetStyles();
}

}  // namespace

TEST_F(StyleFiles, LoadStyAddTakesNothingOfAFileCutShort) {
    // Styles.dat with 12 styles, text-kind styles from 9; the table of the
    // imported file has 6 user styles and its text-kind styles from 7.
    WriteStyleFile(Program().Paths.Def + "Styles.dat", 12, 9, "file kind ");
    const QByteArray whole = prg.read("Data/Def/Styles.dat");
    ASSERT_FALSE(whole.isEmpty());
    // The file up to the font name of the style with the given name.
    auto cutInside = [&](const QByteArray& name) {
        const qsizetype start = whole.indexOf('"' + name + '"');
        const qsizetype shortcutEnd = whole.indexOf("\r\n", whole.indexOf("\r\n", start) + 2) + 2;
        return whole.left(shortcutEnd);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"cut inside a dropped user style", cutInside("User 3")},
        {"cut inside the first text-kind style", cutInside("file kind 9")},
        {"cut inside the third text-kind style", cutInside("file kind 11")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prg.write("Data/Def/Styles.dat", c.bytes);
        MakeStyles(6, 1);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        LoadStyAdd(*styles_);
        ExpectReported("modMain.LoadStyAdd", Program().Paths.Def + "Styles.dat");
        EXPECT_TRUE(DialogSeam::Shown().value(0).text.startsWith("Einlesen hinter Dateiende"));
        // The table stays as it was: none of the file's styles, no empty places.
        EXPECT_EQ(styles_->Count, 7);
        EXPECT_EQ(styles_->Add1, 7);
        for (int i = 2; i <= 6; ++i) EXPECT_EQ(styles_[size_t(i)].StyleName, "User " + QString::number(i)) << i;
        EXPECT_EQ(styles_[7].StyleName, "* Kind 0");
    }
}

TEST_F(StyleFiles, LoadStyAddReadsTheUsersOwnStylesDat) {
    session_.User().ShortName = "anna";
    SetUserFolders(CurrentSession().User);
    WriteStyleFile(Program().Paths.Def + "Styles.dat", 5, 4, "program kind ");
    ASSERT_TRUE(QDir().mkpath(CurrentSession().User.DefPath));
    WriteStyleFile(CurrentSession().User.DefPath + "Styles.dat", 4, 2, "own kind ");

    MakeStyles(3, 1);
    LoadStyAdd(*styles_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ASSERT_EQ(styles_->Count, 6);
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(styles_[size_t(i)].StyleName, "own kind " + QString::number(i - 2)) << i;

    // Without the user's copy the program's file is read.
    ASSERT_TRUE(QFile::remove(CurrentSession().User.DefPath + "Styles.dat"));
    MakeStyles(3, 1);
    LoadStyAdd(*styles_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ASSERT_EQ(styles_->Count, 5);
    for (int i = 4; i <= 5; ++i) EXPECT_EQ(styles_[size_t(i)].StyleName, "program kind " + QString::number(i)) << i;
}

TEST_F(StyleFiles, RestoreStylesFileLoadsTheCopyAndDeletesIt) {
    MakeStyles(3, 2);
    styles_->Name = "work copy";
    const QString path = prg.file("Styles.tmp");
    SaveStyles(path, *styles_);
    MakeStyles(1, 0);
    RestoreStylesFile(path, *styles_);
    EXPECT_EQ(styles_->Name, "work copy");
    EXPECT_EQ(styles_->Count, 5);
    EXPECT_FALSE(QFileInfo::exists(path));
    RestoreStylesFile(path, *styles_);  // gone: nothing happens
    RestoreStylesFile(QString(), *styles_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}
