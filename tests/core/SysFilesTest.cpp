#include "core/settings/SysFiles.h"

#include "core/files/SeqFile.h"
#include "core/files/StartPaths.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UserRec.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// A system with standard arrows and the given delays per box (right delay of the
// last box 0: it leads to the learned box).
SysRec StandardSys(const QString& name, std::initializer_list<float> delays, int16_t lessonSys = 0) {
    SysRec s;
    s.Name = name;
    s.Info = "Info, mit Komma und \"Zitat\"";
    s.BoxCount = int32_t(delays.size());
    int i = 1;
    for (float d : delays) {
        s.RightTarget[i] = int16_t(i + 1);
        s.WrongTarget[i] = int16_t(std::max(i - 1, 1));
        s.WrongDelay[i] = d;
        s.RightDelay[i] = i < s.BoxCount ? d * 2 : 0;
        s.LessonSys[i] = lessonSys;
        ++i;
    }
    s.Final = 1.5f;
    return s;
}

// A program folder with an empty default settings folder and empty system tables.
class SysFiles : public testing::Test {
protected:
    TestSession session_;
    void SetUp() override {
        QDir().mkpath(prg.file("Data/Def"));
        session_.User() = gUserTemplate;
        for (int kind = 0; kind < 2; ++kind) {
            session_->Systems.Rows[kind].assign(2, SysRec{});
            session_->Systems.Count[kind] = 0;
            session_->Systems.BuiltinCount[kind] = 0;
        }
    }

    // Writes a system file from its lines (joined with CR LF).
    void WriteFile(const QString& name, const QStringList& lines) {
        prg.write("Data/Def/" + name, (lines.join("\r\n") + "\r\n").toLatin1());
    }

    // Expects one error box naming the routine and the file.
    void ExpectReported(const QString& routine, const QString& fileName) {
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(routine)) << DialogSeam::Shown()[0].text.toStdString();
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(fileName));
    }

    void SetSystems(int kind, const std::vector<SysRec>& systems, int16_t builtIn) {
        GrowSysTable(session_->Systems, int32_t(systems.size()));
        for (size_t i = 0; i < systems.size(); ++i) session_->Systems.Rows[kind][i + 1] = systems[i];
        session_->Systems.Count[kind] = int32_t(systems.size());
        session_->Systems.BuiltinCount[kind] = builtIn;
    }

    // The full text of a plain three-box system.
    QString StandardSysText() { return FormatSys(StandardSys("Drei", {3, 4, 5})); }

    TempProgramFolder prg{false};
};

// The short form of one system: name, info, box count, eight (delay, lesson system) pairs.
QStringList ShortForm(const QString& name, int boxes, std::initializer_list<QString> pairs) {
    QStringList lines = {'"' + name + '"', "\"\"", QString::number(boxes)};
    for (const QString& p : pairs) lines << p;
    while (lines.size() < 11) lines << "0,0";
    return lines;
}

}  // namespace

TEST_F(SysFiles, SaveAndLoadKeepEverySystemWhole) {
    SysRec twelve = StandardSys("Zwölf Fächer", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    twelve.WrongTarget[12] = 13;  // both arrows of the last box lead to the learned box
    SysRec tutor = StandardSys("Tutor", {0.5f, 1.5f, 2.25f}, 4);
    SetSystems(0, {StandardSys("Eins", {3}), twelve}, 1);
    SetSystems(1, {tutor}, 1);
    SaveSys(session_->Systems, false, 0);
    SaveSys(session_->Systems, false, 1);
    ASSERT_TRUE(DialogSeam::Shown().isEmpty());

    const std::vector<SysRec> learn(session_->Systems.Rows[0].begin() + 1, session_->Systems.Rows[0].begin() + 3);
    for (int kind = 0; kind < 2; ++kind) {
        session_->Systems.Rows[kind].assign(2, SysRec{});
        session_->Systems.Count[kind] = 0;
    }
    LoadSys(session_->Systems, false, 0);
    LoadSys(session_->Systems, false, 1);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(session_->Systems.Count[0], 2);
    EXPECT_EQ(session_->Systems.BuiltinCount[0], 1);
    EXPECT_EQ(session_->Systems.Rows[0][1], learn[0]);
    EXPECT_EQ(session_->Systems.Rows[0][2], learn[1]);
    EXPECT_EQ(session_->Systems.Rows[1][1], tutor);

    // The short form holds only the first 8 boxes; tutor delays there are 20 times larger.
    SeqReader in;
    in.Open(prg.file("Data/Def/LearnSys.dat"));
    EXPECT_EQ(in.Header().version, kFileVersion);
    EXPECT_EQ(in.Long(), 2);
    in.Int();
    for (int i = 0; i < 19; ++i) in.Str();  // system 1's short form
    EXPECT_EQ(DecodeDatText(in.Str()), "Zwölf Fächer");
    in.Str();
    EXPECT_EQ(in.Long(), 8);
    SeqReader tut;
    tut.Open(prg.file("Data/Def/TutSys.dat"));
    tut.Header();
    for (int i = 0; i < 5; ++i) tut.Str();
    EXPECT_FLOAT_EQ(tut.Sng(), 10.0f);  // box 1 is reached after 0.5 lessons
}

TEST_F(SysFiles, ShortFormOfVersion20029IsConverted) {
    // A tutor system with an old default series and a one-box learning system
    // without a delay.
    QStringList tutor = {"20000,20029", "1,1"};
    tutor << ShortForm("Alt", 4, {"60,1", "90,2", "180,3", "540,4"});
    WriteFile("TutSys.dat", tutor);
    QStringList learn = {"20000,20029", "1,0"};
    learn << ShortForm("Einer", 1, {"0,0"});
    WriteFile("LearnSys.dat", learn);

    LoadSys(session_->Systems, false, 1);
    LoadSys(session_->Systems, false, 0);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    const SysRec& t = session_->Systems.Rows[1][1];
    EXPECT_EQ(t.Name, "Alt");
    EXPECT_EQ(t.BoxCount, 4);
    const float right[] = {5, 10, 30, 0}, wrong[] = {3, 3, 5, 10};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(t.RightDelay[i], right[i - 1]) << i;
        EXPECT_FLOAT_EQ(t.WrongDelay[i], wrong[i - 1]) << i;
        EXPECT_EQ(t.RightTarget[i], i + 1);
        EXPECT_EQ(t.WrongTarget[i], std::max(i - 1, 1));
        EXPECT_EQ(t.LessonSys[i], i);
    }
    EXPECT_EQ(session_->Systems.Rows[0][1].WrongTarget[1], 2);
}

TEST_F(SysFiles, FullTextWinsFromVersion20030) {
    SetSystems(0, {StandardSys("Alt", {3, 4})}, 0);
    QStringList lines = {"20000,20030", "1,0"};
    lines << ShortForm("Alt", 2, {"3,0", "6,0"});
    lines << '"' + EncodeDatText(FormatSys(StandardSys("Neu", {7, 8, 9}))) + '"';
    WriteFile("LearnSys.dat", lines);
    LoadSys(session_->Systems, false, 0);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(session_->Systems.Rows[0][1], StandardSys("Neu", {7, 8, 9}));
}

TEST_F(SysFiles, TableGrowsAndKeepsRowsBeyondASmallerCount) {
    SetSystems(0, {StandardSys("A", {3}), StandardSys("B", {4}), StandardSys("C", {5})}, 3);
    SaveSys(session_->Systems, false, 0);
    session_->Systems.Rows[0].assign(2, SysRec{});
    LoadSys(session_->Systems, false, 0);
    ASSERT_GE(session_->Systems.Rows[0].size(), 4u);
    EXPECT_EQ(session_->Systems.Rows[0][3].Name, "C");

    SetSystems(0, {StandardSys("X", {3})}, 1);
    session_->Systems.Count[0] = 1;
    SaveSys(session_->Systems, false, 0);
    session_->Systems.Rows[0][3].Name = "C";
    LoadSys(session_->Systems, false, 0);
    EXPECT_EQ(session_->Systems.Count[0], 1);
    EXPECT_EQ(session_->Systems.Rows[0][1].Name, "X");
    EXPECT_EQ(session_->Systems.Rows[0][3].Name, "C");  // outside the count, left as it was
}

// A file cut short is taken whole or not at all: none of its rows mix with the
// systems held before.
TEST_F(SysFiles, TruncatedFileIsRefusedWholeAndTheSystemsBeforeStay) {
    SetSystems(0, {StandardSys("Alt1", {3}), StandardSys("Alt2", {3})}, 2);
    QStringList lines = {"20000,20033", "3,3"};
    lines << ShortForm("Neu1", 1, {"5,0"});
    lines << "\"Neu2\""
          << "\"\"";  // ends inside the second system
    WriteFile("LearnSys.dat", lines);
    DialogSeam::QueueButton(vbOK);
    LoadSys(session_->Systems, false, 0);
    ExpectReported("modMain.LoadSys", "LearnSys.dat");
    EXPECT_EQ(session_->Systems.Rows[0][1].Name, "Alt1");
    EXPECT_EQ(session_->Systems.Rows[0][2].Name, "Alt2");
    EXPECT_EQ(session_->Systems.Count[0], 2);
    EXPECT_EQ(session_->Systems.BuiltinCount[0], 2);
}

TEST_F(SysFiles, BrokenFilesAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        QStringList lines;
    };
    const Case cases[] = {
        {"count beyond the file", {"20000,20033", "2000000000,10"}},
        {"negative count", {"20000,20033", "-4,0"}},
        {"more than 16 boxes in the full text",
         [] {
             QStringList l = {"20000,20033", "1,1"};
             l << ShortForm("X", 1, {"3,0"});
             l << QString("\"X") + QChar(0xFF) + "0" + QChar(0xFF) + "017/\"";
             return l;
         }()},
        {"header only", {"20000,20033"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogSeam::Clear();
        session_->Systems.Rows[0].assign(2, SysRec{});
        session_->Systems.Count[0] = 0;
        WriteFile("LearnSys.dat", c.lines);
        DialogSeam::QueueButton(vbOK);
        LoadSys(session_->Systems, false, 0);
        ExpectReported("modMain.LoadSys", "LearnSys.dat");
        EXPECT_LE(session_->Systems.Rows[0].size(), 2u);
        EXPECT_EQ(session_->Systems.Count[0], 0);
    }

    DialogSeam::Clear();
    QFile::remove(prg.file("Data/Def/TutSys.dat"));
    DialogSeam::QueueButton(vbOK);
    LoadSys(session_->Systems, false, 1);
    ExpectReported("modMain.LoadSys", "TutSys.dat");
}

// A file without its header (here the short form of one system alone) read as
// no systems and said nothing; it is refused, and the systems loaded before stay.
TEST_F(SysFiles, FileWithoutItsHeaderIsRefusedAndTheSystemsBeforeStay) {
    SetSystems(0, {StandardSys("Programm", {3})}, 1);
    QStringList lines = {"1,1"};
    lines << ShortForm("Fremd", 1, {"5,0"});
    WriteFile("LearnSys.dat", lines);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    LoadSys(session_->Systems, false, 0);
    ExpectReported("modMain.LoadSys", "LearnSys.dat");
    EXPECT_EQ(session_->Systems.Count[0], 1);
    EXPECT_EQ(session_->Systems.Rows[0][1].Name, "Programm");
}

TEST_F(SysFiles, UserCopyIsReadWhenPresentAndSavedIntoTheUsersFolder) {
    SetSystems(0, {StandardSys("Programm", {3})}, 1);
    SaveSys(session_->Systems, false, 0);

    session_.User().ShortName = "anna";
    SetUserFolders(session_.User());
    LoadSys(session_->Systems, true, 0);
    EXPECT_EQ(session_->Systems.Rows[0][1].Name, "Programm");

    session_->Systems.Rows[0][1].Name = "Anna";
    SaveSys(session_->Systems, true, 0);
    EXPECT_TRUE(QFileInfo::exists(session_.User().DefPath + "LearnSys.dat"));
    session_->Systems.Rows[0][1].Name.clear();
    LoadSys(session_->Systems, true, 0);
    EXPECT_EQ(session_->Systems.Rows[0][1].Name, "Anna");
    LoadSys(session_->Systems, false, 0);
    EXPECT_EQ(session_->Systems.Rows[0][1].Name, "Programm");

    // Without a signed-in user there is no personal folder to write to.
    session_.User() = gUserTemplate;
    DialogSeam::QueueButton(vbOK);
    SaveSys(session_->Systems, true, 0);
    ExpectReported("modMain.SaveSys", "LearnSys.dat");
}

TEST(CalcSysChangeFactor, DownFactorKeepsTheTargetRate) {
    struct Case {
        float goal;
        float down;
    };
    const Case cases[] = {
        {40, 0.985185f},      {50, 1 / 1.01f},       {100, 1.0f},
        {0, 100.0f / 101.0f}, {-5, 100.0f / 101.0f}, {1e-30f, 100.0f / 101.0f},  // the power overflows
    };
    for (const Case& c : cases) {
        SysChangeFactors change{0, 0};
        CalcSysChangeFactor(change, c.goal);
        EXPECT_FLOAT_EQ(change.Up, 1.01f) << c.goal;
        EXPECT_NEAR(change.Down, c.down, 1e-6) << c.goal;
    }
    // At the target rate 40 wrong and 60 right answers leave a delay unchanged.
    SysChangeFactors change;
    CalcSysChangeFactor(change, 40);
    EXPECT_NEAR(std::pow(double(change.Down), 40) * std::pow(1.01, 60), 1.0, 1e-4);
}

TEST_F(SysFiles, SystemsFromAFileAreBoundedBeforeUse) {
    // A short form that claims 40 boxes, and a full text whose targets and delays
    // lie outside the system.
    SysRec wildSys;
    wildSys.Name = "Wild";
    wildSys.BoxCount = 2;
    wildSys.RightDelay = {0, 5000, 0};
    wildSys.RightTarget = {0, -3, 9};
    wildSys.WrongDelay = {0, 0.1f, 2};
    wildSys.WrongTarget = {0, 0, 1};
    const QString wild = FormatSys(wildSys);
    QStringList lines = {"20000,20030", "2,0"};
    lines << ShortForm("Vierzig", 40, {"3,0"}) << ShortForm("Wild", 2, {"3,0", "6,0"});
    lines << '"' + EncodeDatText(StandardSysText()) + '"' << '"' + EncodeDatText(wild) + '"';
    WriteFile("LearnSys.dat", lines);
    LoadSys(session_->Systems, false, 0);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ASSERT_EQ(session_->Systems.Count[0], 2);
    const SysRec& w = session_->Systems.Rows[0][2];
    EXPECT_EQ(w.BoxCount, 2);
    EXPECT_EQ(w.RightTarget[1], 2);
    EXPECT_FLOAT_EQ(w.RightDelay[1], 1000);
    EXPECT_EQ(w.WrongTarget[1], 1);
    EXPECT_FLOAT_EQ(w.WrongDelay[1], 3);
    EXPECT_EQ(w.RightTarget[2], 3);

    // Without the full text the short form's 40 boxes end at 16.
    lines = {"20000,20029", "1,0"};
    lines << ShortForm("Vierzig", 40, {"3,0"});
    WriteFile("LearnSys.dat", lines);
    LoadSys(session_->Systems, false, 0);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    const SysRec& f = session_->Systems.Rows[0][1];
    EXPECT_EQ(f.BoxCount, 16);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_GT(f.RightTarget[i], i);
        EXPECT_LE(f.RightTarget[i], 17);
        EXPECT_GE(f.WrongTarget[i], 1);
        if (f.WrongTarget[i] <= 16) {
            EXPECT_GE(f.WrongDelay[i], 3) << i;
        }
    }
}
