#include "core/settings/SettingsFileLoaders.h"

#include "core/files/SeqFile.h"
#include "core/files/StartPaths.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "lesson/SysChart.h"
#include "platform/Dialogs.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "training/query/QueryLessonOptions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <functional>

namespace {

class SettingsLoaders : public testing::Test {
protected:
    TestSession session_;
    PrinterSettings printer_;  // the printer settings the loaders read into and save
    void SetUp() override {
        ClearProgramOptions();
        QDir().mkpath(prg.file("Data/Def"));
        session_.User() = gUserTemplate;
    }

    // Writes an option-group file of the given version from the group's present values.
    void WriteGroupFile(const QString& name, int group, int32_t version) {
        const QString text = GroupToStr(CurrentSession().Opts, group);
        QByteArray bytes = "20000," + QByteArray::number(version) + "\r\n\"";
        for (QChar c : EncodeDatText(text)) bytes += char(c.unicode());
        bytes += "\"\r\n";
        prg.write("Data/Def/" + name, bytes);
    }

    void ExpectReported(const QString& routine, const QString& fileName) {
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(routine)) << DialogSeam::Shown()[0].text.toStdString();
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(fileName));
    }

    void SignIn(const QString& shortName) {
        session_.User().ShortName = shortName;
        SetUserFolders(session_.User());
    }

    TempProgramFolder prg{false};
};

// Values that no migration gives, so that a migrated option shows.
void FillTrainGroupWithMarkers() {
    CurrentSession().Opts.SetBool(Opt_AutoSaveUnit, false);
    CurrentSession().Opts.SetInt(Opt_AutoSaveUnitMin, 7);
    CurrentSession().Opts.SetBool(Opt_AnswerLinesShow, false);
    CurrentSession().Opts.SetBool(Opt_MisExtra, true);
    CurrentSession().Opts.SetBool(Opt_TutFillLearned, true);
    for (int j = 0; j < 12; ++j) CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + j, 9);
    CurrentSession().Opts.SetBool(Opt_CrossSkipChars, true);
    CurrentSession().Opts.SetBool(Opt_FrmMedShowMove, false);
    CurrentSession().Opts.SetInt(Opt_FrmMedShowPos, 3);
    CurrentSession().Opts.SetInt(Opt_FrmMedShowSize, 60);
    CurrentSession().Opts.SetBool(Opt_RateAccents, false);
    CurrentSession().Opts.SetInt(Opt_PlayMode0, 7);
    CurrentSession().Opts.SetInt(Opt_SysChangeGoal, 40);
}

}  // namespace

TEST(ShippedTrainOptions, TheCardMoveOfTheBoxChartTakesAtMostAThirdOfASecond) {
    // Every booking waits for the move: a longer default makes each entry feel slow.
    TempProgramFolder shipped;
    ClearProgramOptions();
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
    EXPECT_GT(CurrentSession().Opts.Sng(Opt_BoxAnimLen), 0.0f);   // the move stays visible
    EXPECT_LE(CurrentSession().Opts.Sng(Opt_BoxAnimLen), 30.0f);  // hundredths of a second
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SettingsLoaders, OptTrainOfVersion20010GetsEveryMigration) {
    FillTrainGroupWithMarkers();
    WriteGroupFile("OptTrain-A.dat", 7, 20010);
    ClearProgramOptions();
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_AutoSaveUnit));
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_AutoSaveUnitMin), 2);
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_AnswerLinesShow));
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_MisExtra));
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_TutFillLearned));
    const int16_t modes[12] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2};
    for (int j = 0; j < 12; ++j) EXPECT_EQ(CurrentSession().Opts.Int(Opt_AudioPlayMode0 + j), modes[j]) << j;
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_CrossSkipChars));
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_FrmMedShowMove));
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_FrmMedShowPos), 0);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_FrmMedShowSize), 25);
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_RateAccents));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

// The file, its migrations and the factors go by the table handed in; the
// session's table stays as it was.
TEST_F(SettingsLoaders, OptTrainLoadsIntoTheTableItIsGiven) {
    FillTrainGroupWithMarkers();
    CurrentSession().Opts.SetInt(Opt_SysChangeGoal, 25);
    WriteGroupFile("OptTrain-A.dat", 7, 20010);
    ClearProgramOptions();
    const QString session = GroupToStr(CurrentSession().Opts, 7);
    OptTable own;
    SysChangeFactors change;
    LoadOptTrain(own, change, false);
    EXPECT_TRUE(own.Bool(Opt_AutoSaveUnit));
    EXPECT_EQ(own.Int(Opt_AutoSaveUnitMin), 2);
    EXPECT_EQ(own.Int(Opt_AudioPlayMode0 + 8), 2);
    EXPECT_NEAR(change.Down, 1 / std::pow(1.01, 3.0), 1e-6);
    EXPECT_EQ(GroupToStr(CurrentSession().Opts, 7), session);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SettingsLoaders, OptTrainOfVersion20030GetsNoMigrationButTheFactors) {
    FillTrainGroupWithMarkers();
    CurrentSession().Opts.SetInt(Opt_SysChangeGoal, 25);
    WriteGroupFile("OptTrain-A.dat", 7, 20030);
    const QString before = GroupToStr(CurrentSession().Opts, 7);
    ClearProgramOptions();
    session_->Systems.Change.Down = 0;
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
    EXPECT_EQ(GroupToStr(CurrentSession().Opts, 7), before);
    EXPECT_NEAR(session_->Systems.Change.Down, 1 / std::pow(1.01, 3.0), 1e-6);
}

TEST_F(SettingsLoaders, OldSoundPlayModeDecidesTwoSituations) {
    struct Case {
        int16_t oldMode;
        bool deferred;
        int16_t superlearning, training;
    };
    const Case cases[] = {{0, false, 1, 1}, {1, true, 0, 0}, {2, true, 1, 2}, {2, false, 2, 2}, {5, false, 1, 1}};
    for (const Case& c : cases) {
        ClearProgramOptions();
        CurrentSession().Opts.SetInt(Opt_PlayMode0, c.oldMode);
        CurrentSession().Opts.SetBool(71030, c.deferred);
        WriteGroupFile("OptTrain-A.dat", 7, 20029);
        ClearProgramOptions();
        LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
        EXPECT_EQ(CurrentSession().Opts.Int(Opt_AudioPlayMode0 + 1), c.superlearning) << c.oldMode << c.deferred;
        EXPECT_EQ(CurrentSession().Opts.Int(Opt_AudioPlayMode0 + 2), c.training) << c.oldMode << c.deferred;
    }
}

TEST_F(SettingsLoaders, OptTrainFromAnExplicitPathAndTheUsersCopy) {
    CurrentSession().Opts.SetInt(Opt_SysChangeGoal, 30);
    WriteGroupFile("OptTrain-A.dat", 7, kFileVersion);
    SignIn("ben");
    CurrentSession().Opts.SetInt(Opt_SysChangeGoal, 60);
    SaveOptTrain(CurrentSession().Opts, true);
    ASSERT_TRUE(QFileInfo::exists(session_.User().DefPath + "OptTrain-A.dat"));

    ClearProgramOptions();
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, true);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_SysChangeGoal), 60);
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_SysChangeGoal), 30);
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false,
                 session_.User().DefPath + "OptTrain-A.dat");
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_SysChangeGoal), 60);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SettingsLoaders, BrokenOptionFilesKeepTheGroupAndReport) {
    struct Case {
        const char* what;
        QByteArray bytes;  // nullptr: no file
    };
    const Case cases[] = {
        {"missing", QByteArray()},
        {"header only", "20000,20033\r\n"},
        {"truncated header", "20000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"OptTrain-A.dat", "OptWin.dat"}) {
            DialogSeam::Clear();
            QFile::remove(prg.file(QString("Data/Def/") + name));
            if (!c.bytes.isEmpty()) prg.write(QString("Data/Def/") + name, c.bytes);
            ClearProgramOptions();
            CurrentSession().Opts.SetInt(Opt_SysChangeGoal, 33);
            CurrentSession().Opts.SetInt(Opt_DictMedPlay, 3);
            session_->Systems.Change.Down = 0.5f;
            const QString train = GroupToStr(CurrentSession().Opts, 7), win = GroupToStr(CurrentSession().Opts, 8);
            DialogSeam::QueueButton(vbOK);
            if (QString(name) == "OptWin.dat") {
                LoadOptWin(CurrentSession().Opts, false);
                ExpectReported("modMain.LoadOptWin", name);
            } else {
                LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
                ExpectReported("modMain.LoadOptTrain", name);
            }
            EXPECT_EQ(GroupToStr(CurrentSession().Opts, 7), train);
            EXPECT_EQ(GroupToStr(CurrentSession().Opts, 8), win);
            EXPECT_EQ(session_->Systems.Change.Down, 0.5f);  // no factors without a file
        }
    }
}

// A user's own options file that cannot be read whole (empty, cut short anywhere,
// a byte damaged) gives the program's defaults, not the values of the user loaded
// before, with one message naming it; it stays byte for byte through the saves that
// follow (a sign-out saves the window options). A byte damaged so that the file
// still has the form reads as a file whose one value is another: never the values
// after it shifted.
TEST_F(SettingsLoaders, UsersDamagedOptionFileGivesTheDefaultsAndIsNeverSavedOver) {
    struct Kind {
        const char* name;
        int group;
        void (*load)(bool);
        void (*save)(bool);
    };
    const auto loadTrain = [](bool user) {
        LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, user);
    };
    const auto loadWin = [](bool user) { LoadOptWin(CurrentSession().Opts, user); };
    const auto saveTrain = [](bool user) { SaveOptTrain(CurrentSession().Opts, user); };
    const auto saveWin = [](bool user) { SaveOptWin(CurrentSession().Opts, user); };
    const Kind kinds[] = {{"OptTrain-A.dat", 7, loadTrain, saveTrain}, {"OptWin.dat", 8, loadWin, saveWin}};
    // The values of the program's file, of the user's file and of the user loaded before.
    const auto fill = [](int group, int marker) {
        ClearProgramOptions();
        for (int type = optBool; type <= optStr; ++type)
            for (int32_t i = 1; i <= gOptCount[group][type]; ++i) {
                const int32_t key = group * 10000 + type * 1000 + i;
                switch (type) {
                    case optBool: CurrentSession().Opts.SetBool(key, (i + marker) % 3 == 0); break;
                    case optInt: CurrentSession().Opts.SetInt(key, int16_t(marker * 100 + i)); break;
                    case optLong: CurrentSession().Opts.SetLong(key, marker * 100000 + i); break;
                    case optSng: CurrentSession().Opts.SetSng(key, float(marker) + i / 4.0f); break;
                    default: CurrentSession().Opts.SetStr(key, QStringLiteral("Wert %1-%2").arg(marker).arg(i)); break;
                }
            }
        CurrentSession().Opts.SetBool(Opt_ConvEvalMisTime, true);
        CurrentSession().Opts.SetBool(Opt_ConvEvalThisPrev, true);
        CurrentSession().Opts.SetBool(Opt_ConvEvalMisTime2, true);
        CurrentSession().Opts.SetInt(Opt_SysChangeGoal, int16_t(20 + marker));
    };
    const auto fields = [](int group) {
        return GroupToStr(CurrentSession().Opts, group).split(QChar(char16_t(gOptSepFlag[group])));
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        fill(k.group, 1);
        k.save(false);
        fill(k.group, 1);
        k.load(false);
        const QString defaults = GroupToStr(CurrentSession().Opts, k.group);
        SignIn("bea");
        fill(k.group, 2);
        k.save(true);
        const QString userFile = session_.User().DefPath + k.name;
        const QByteArray whole = prg.read(QString("Anwender/bea/Data/Def/") + k.name);
        ASSERT_FALSE(whole.isEmpty());
        k.load(true);
        const QStringList userValues = fields(k.group);
        ASSERT_TRUE(DialogSeam::Shown().isEmpty());

        struct Damage {
            QString what;
            QByteArray bytes;
        };
        std::vector<Damage> damages = {{"empty", QByteArray()}};
        for (const int percent : {10, 20, 30, 40, 50, 60, 70, 80, 90, 95})
            damages.push_back({QStringLiteral("cut at %1 %").arg(percent), whole.left(whole.size() * percent / 100)});
        // Each byte of the text with one bit flipped, the bit going round.
        for (qsizetype at = whole.indexOf('"'); at < whole.size(); ++at) {
            QByteArray flipped = whole;
            flipped[at] = char(flipped[at] ^ (1 << (at % 8)));
            damages.push_back({QStringLiteral("byte %1 flipped").arg(at), flipped});
        }
        int refused = 0;
        for (const Damage& d : damages) {
            SCOPED_TRACE(d.what.toStdString());
            QFile::remove(userFile);
            QFile out(userFile);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(d.bytes), d.bytes.size());
            out.close();
            fill(k.group, 3);  // the user loaded before
            DialogSeam::Clear();
            DialogSeam::QueueButton(vbOK);
            k.load(true);
            if (DialogSeam::PendingAnswers() == 1) {
                // Read as a file of the form: one value is another, no more.
                ASSERT_TRUE(DialogSeam::Shown().isEmpty());
                const QStringList got = fields(k.group);
                ASSERT_EQ(got.size(), userValues.size());
                int differ = 0;
                for (qsizetype i = 0; i < got.size(); ++i) differ += got[i] != userValues[i];
                EXPECT_LE(differ, 1);
                DialogSeam::Clear();
                continue;
            }
            ++refused;
            ASSERT_EQ(DialogSeam::Shown().size(), 1);
            EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(userFile)) << DialogSeam::Shown()[0].text.toStdString();
            EXPECT_EQ(GroupToStr(CurrentSession().Opts, k.group), defaults);
            // Loaded again (a dialog cancelled): no second message.
            k.load(true);
            EXPECT_EQ(DialogSeam::Shown().size(), 1);
            CurrentSession().Opts.SetLong(k.group * 10000 + optLong * 1000 + 1, 77);
            k.save(true);
            k.save(true);
            EXPECT_EQ(prg.read(QString("Anwender/bea/Data/Def/") + k.name), d.bytes);
        }
        EXPECT_GT(refused, int(damages.size()) / 2);
        // The file written whole again by hand reads as before, and is saved again.
        QFile::remove(userFile);
        prg.write(QString("Anwender/bea/Data/Def/") + k.name, whole);
        DialogSeam::Clear();
        k.load(true);
        EXPECT_EQ(fields(k.group), userValues);
        CurrentSession().Opts.SetLong(k.group * 10000 + optLong * 1000 + 1, 66);
        k.save(true);
        EXPECT_NE(prg.read(QString("Anwender/bea/Data/Def/") + k.name), whole);
        EXPECT_TRUE(DialogSeam::Shown().isEmpty());
        session_.User() = gUserTemplate;
    }
}

TEST_F(SettingsLoaders, OptWinMigrationsByVersion) {
    struct Case {
        int32_t version;
        bool personal, dict, account, medSymbol;
    };
    const Case cases[] = {
        {20012, true, true, true, true},   {20018, false, true, true, true},   {20020, false, true, true, true},
        {20022, false, false, true, true}, {20024, false, false, false, true}, {20025, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ClearProgramOptions();
        CurrentSession().Opts.SetBool(81085, false);
        CurrentSession().Opts.SetBool(Opt_FiDBAge, true);
        CurrentSession().Opts.SetBool(81004, true);
        CurrentSession().Opts.SetStr(Opt_AccountRemote, "fern");
        CurrentSession().Opts.SetInt(Opt_DictMedPlay, 2);
        WriteGroupFile("OptWin.dat", 8, c.version);
        ClearProgramOptions();
        LoadOptWin(CurrentSession().Opts, false);
        // Before 20013 the old switch is set, and before 20019 it is copied to the three columns.
        EXPECT_EQ(CurrentSession().Opts.Bool(81085), c.version < 20013);
        EXPECT_EQ(CurrentSession().Opts.Bool(Opt_FiDBAge), c.version < 20019 ? c.version < 20013 : true);
        EXPECT_EQ(CurrentSession().Opts.Bool(Opt_FiDBSmiley), c.version < 20013);
        EXPECT_EQ(CurrentSession().Opts.Bool(Opt_DictEnterAdd), c.dict);
        EXPECT_EQ(CurrentSession().Opts.Bool(Opt_DictApprox), c.dict);
        EXPECT_EQ(CurrentSession().Opts.Bool(81004), !c.account);
        EXPECT_EQ(CurrentSession().Opts.Str(Opt_AccountExportFlags), c.account ? "11100000" : "");
        EXPECT_EQ(CurrentSession().Opts.Str(Opt_AccountImportFlags), c.account ? "11111111" : "");
        EXPECT_EQ(CurrentSession().Opts.Str(Opt_AccountRemote), c.account ? "" : "fern");
        EXPECT_EQ(CurrentSession().Opts.Bool(Opt_DictMedSymbol), c.medSymbol);
        EXPECT_EQ(CurrentSession().Opts.Int(Opt_DictMedPlay), c.medSymbol ? 0 : 2);
    }
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SettingsLoaders, SaveOptWinConvertsTheEvaluationSharesOnce) {
    // Error shares on the wrong side of 50 for types 1, 2, 7 (above) and the others (below).
    const int16_t stored[9] = {70, 80, 30, 40, 50, 10, 90, 45, 55};
    for (int t = 1; t <= 9; ++t) CurrentSession().Opts.SetInt(Opt_EvalMisTime1 + t - 1, stored[t - 1]);
    CurrentSession().Opts.SetInt(Opt_EvalMisTime1 + 9, 12);  // type 10 is not converted
    SaveOptWin(CurrentSession().Opts, false);
    ASSERT_TRUE(DialogSeam::Shown().isEmpty());

    const int16_t mis[10] = {30, 100, 70, 60, 50, 90, 100, 100, 100, 12};
    for (int t = 1; t <= 10; ++t) EXPECT_EQ(CurrentSession().Opts.Int(Opt_EvalMisTime1 + t - 1), mis[t - 1]) << t;
    const int16_t prev[10] = {20, 20, 40, 30, 40, 30, 10, 10, 20, 10};
    for (int t = 1; t <= 10; ++t) EXPECT_EQ(CurrentSession().Opts.Int(Opt_EvalThisPrev1 + t - 1), prev[t - 1]) << t;
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ConvEvalMisTime));
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ConvEvalThisPrev));
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ConvEvalMisTime2));

    // A second save changes nothing: the flags are set.
    const QByteArray first = prg.read("Data/Def/OptWin.dat");
    CurrentSession().Opts.SetInt(Opt_EvalMisTime1, 80);
    CurrentSession().Opts.SetInt(Opt_EvalThisPrev1, 55);
    SaveOptWin(CurrentSession().Opts, false);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_EvalMisTime1), 80);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_EvalThisPrev1), 55);
    ClearProgramOptions();
    LoadOptWin(CurrentSession().Opts, false);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_EvalMisTime1), 80);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_EvalMisTime1 + 2), 70);
    EXPECT_NE(prg.read("Data/Def/OptWin.dat"), first);
}

TEST_F(SettingsLoaders, SaversReportAFailure) {
    // No user signed in: there is no personal folder.
    const std::function<void(bool)> savers[] = {[](bool user) { SaveOptTrain(CurrentSession().Opts, user); },
                                                [](bool user) { SaveOptWin(CurrentSession().Opts, user); },
                                                [this](bool user) { SavePrinter(printer_, user); }};
    for (const auto& save : savers) {
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        save(true);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
    }
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("modMain.SavePrinter"));
    // A folder in place of the file.
    QDir().mkpath(prg.file("Data/Def/OptTrain-A.dat/x"));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    SaveOptTrain(CurrentSession().Opts, false);
    ExpectReported("modMain.SaveOptTrain", "OptTrain-A.dat");
}

TEST_F(SettingsLoaders, PrinterSettingsRoundTripAndFallBackToTheDefaults) {
    printer_.Margins.Left = 0.5f;
    printer_.Margins.Right = 1.25f;
    printer_.Margins.Top = 2;
    printer_.Margins.Bottom = 0;
    printer_.InColor = true;
    SavePrinter(printer_, false);
    EXPECT_EQ(prg.read("Data/Def/Printer.dat"), "20000,20033\r\n.5,1.25\r\n2,0\r\n-1\r\n");

    printer_.Margins.Left = printer_.Margins.Right = printer_.Margins.Top = 9;
    printer_.InColor = false;
    SignIn("cara");  // no personal copy yet: the program's file is read
    LoadPrinter(printer_, true);
    EXPECT_FLOAT_EQ(printer_.Margins.Left, 0.5f);
    EXPECT_FLOAT_EQ(printer_.Margins.Right, 1.25f);
    EXPECT_FLOAT_EQ(printer_.Margins.Top, 2);
    EXPECT_TRUE(printer_.InColor);

    printer_.InColor = false;
    SavePrinter(printer_, true);
    printer_.InColor = true;
    LoadPrinter(printer_, true);
    EXPECT_FALSE(printer_.InColor);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

// The program's own file cut short, of another form or missing is silent and takes
// nothing: the settings stay as they were, none half-read.
TEST_F(SettingsLoaders, BrokenProgramPrinterFileIsSilentAndTakesNothing) {
    printer_.Margins.Left = 3;
    printer_.Margins.Top = 7;
    printer_.InColor = true;
    for (const QByteArray& bytes : {QByteArray("20000,20033\r\n1.5,2.5\r\n"), QByteArray(),
                                    QByteArray("20000,20033\r\n1.5,2.5\r\n1,1\r\n0\r\n7\r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        prg.write("Data/Def/Printer.dat", bytes);
        LoadPrinter(printer_, false);
        EXPECT_FLOAT_EQ(printer_.Margins.Left, 3);
        EXPECT_FLOAT_EQ(printer_.Margins.Top, 7);
        EXPECT_TRUE(printer_.InColor);
    }
    QFile::remove(prg.file("Data/Def/Printer.dat"));
    LoadPrinter(printer_, false);
    EXPECT_FLOAT_EQ(printer_.Margins.Left, 3);
    // A user without a file of his own reads the program's: he gets no values of
    // whoever was loaded before.
    SignIn("cara");
    LoadPrinter(printer_, true);
    EXPECT_FLOAT_EQ(printer_.Margins.Left, 0);
    EXPECT_FLOAT_EQ(printer_.Margins.Top, 0);
    EXPECT_FALSE(printer_.InColor);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

// A user's own printer file that cannot be read whole (empty, cut short, a byte
// damaged) gives the program's values, not those of the user loaded before, with
// one message naming it, and stays byte for byte through the saves that follow.
TEST_F(SettingsLoaders, UsersDamagedPrinterFileGivesTheDefaultsAndIsNeverSavedOver) {
    const auto set = [this](float margin, bool color) {
        printer_.Margins.Left = printer_.Margins.Right = printer_.Margins.Top = printer_.Margins.Bottom = margin;
        printer_.InColor = color;
    };
    set(1, false);
    SavePrinter(printer_, false);
    SignIn("bea");
    set(2, true);
    SavePrinter(printer_, true);
    const QString userFile = session_.User().DefPath + "Printer.dat";
    const QByteArray whole = prg.read("Anwender/bea/Data/Def/Printer.dat");
    ASSERT_FALSE(whole.isEmpty());
    std::vector<std::pair<QString, QByteArray>> damages = {{"empty", QByteArray()}};
    for (const int percent : {10, 30, 50, 70, 90, 95})
        damages.push_back({QStringLiteral("cut at %1 %").arg(percent), whole.left(whole.size() * percent / 100)});
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray flipped = whole;
        flipped[at] = char(flipped[at] ^ (1 << (at % 8)));
        damages.push_back({QStringLiteral("byte %1 flipped").arg(at), flipped});
    }
    int refused = 0;
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what.toStdString());
        prg.write("Anwender/bea/Data/Def/Printer.dat", bytes);
        set(3, true);  // the user loaded before
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        LoadPrinter(printer_, true);
        const bool damaged = DialogSeam::Shown().size() == 1 && DialogSeam::Shown()[0].text.contains("beschädigt");
        // Cut short it is always refused; a flipped byte may still read as a file of
        // the form (a margin out of range is then limited, with its own message).
        EXPECT_TRUE(damaged || what.startsWith("byte"));
        if (!damaged) {
            for (float m :
                 {printer_.Margins.Left, printer_.Margins.Right, printer_.Margins.Top, printer_.Margins.Bottom})
                EXPECT_NE(m, 3.0f);
            continue;
        }
        ++refused;
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(userFile)) << DialogSeam::Shown()[0].text.toStdString();
        EXPECT_FLOAT_EQ(printer_.Margins.Left, 1);
        EXPECT_FLOAT_EQ(printer_.Margins.Bottom, 1);
        EXPECT_FALSE(printer_.InColor);
        LoadPrinter(printer_, true);  // loaded again: no second message
        EXPECT_EQ(DialogSeam::Shown().size(), 1);
        set(4, true);
        SavePrinter(printer_, true);
        EXPECT_EQ(prg.read("Anwender/bea/Data/Def/Printer.dat"), bytes);
    }
    EXPECT_GT(refused, 7);
    // Written whole again by hand, it reads as before and is saved again.
    prg.write("Anwender/bea/Data/Def/Printer.dat", whole);
    DialogSeam::Clear();
    LoadPrinter(printer_, true);
    EXPECT_FLOAT_EQ(printer_.Margins.Left, 2);
    EXPECT_TRUE(printer_.InColor);
    set(0.5f, true);
    SavePrinter(printer_, true);
    EXPECT_NE(prg.read("Anwender/bea/Data/Def/Printer.dat"), whole);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SettingsLoaders, NewUserStartsFromTheProgramsDefaults) {
    CurrentSession().Opts.SetInt(Opt_SysChangeGoal, 40);
    CurrentSession().Opts.SetInt(Opt_DictMedPlay, 1);
    CurrentSession().Opts.SetBool(Opt_ConvEvalMisTime, true);
    CurrentSession().Opts.SetBool(Opt_ConvEvalThisPrev, true);
    CurrentSession().Opts.SetBool(Opt_ConvEvalMisTime2, true);
    SaveOptTrain(CurrentSession().Opts, false);
    SaveOptWin(CurrentSession().Opts, false);
    const QString train = GroupToStr(CurrentSession().Opts, 7), win = GroupToStr(CurrentSession().Opts, 8);

    // The user signed in before has personal copies with other values.
    SignIn("dora");
    CurrentSession().Opts.SetInt(Opt_SysChangeGoal, 70);
    CurrentSession().Opts.SetInt(Opt_DictMedPlay, 3);
    SaveOptTrain(CurrentSession().Opts, true);
    SaveOptWin(CurrentSession().Opts, true);
    session_.User().Sessions = 12;
    session_.User().Reserved[3] = 5;
    session_.User().HiddenTemplates = "x";
    session_->StartCount = 4;

    ResetUserDefaults(session_.User(), session_->StartCount, session_->Opts, session_->Systems.Change);
    EXPECT_EQ(GroupToStr(CurrentSession().Opts, 7), train);
    EXPECT_EQ(GroupToStr(CurrentSession().Opts, 8), win);
    EXPECT_TRUE(session_.User().ShortName.isEmpty());
    EXPECT_EQ(session_.User().DayIndex, 1);
    EXPECT_GT(session_.User().CreatedAt, 40000);
    EXPECT_EQ(session_.User().LoginAt, 0);
    EXPECT_EQ(session_.User().Sessions, 0);
    EXPECT_EQ(session_->StartCount, 0);
    EXPECT_EQ(session_.User().Reserved[3], 0);
    EXPECT_TRUE(session_.User().HiddenTemplates.isEmpty());
    EXPECT_EQ(session_.User().MainWinPlacement[0], 0);
    EXPECT_EQ(session_.User().MainWinPlacement[3], 12120);
    EXPECT_EQ(session_.User().MainWinPlacement[4], 9120);
    EXPECT_GE(session_.User().MainWinPlacement[1], 0);
    EXPECT_GE(session_.User().MainWinPlacement[2], 0);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

namespace {

QByteArray ShippedFile(const QString& name) {
    QFile f(ShippedDataDir() + "Data/Def/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char* const kLearnNames[] = {
    "Schnelldurchgang für sicher gelernte Vokabeln",   "Schnelldurchgang für mäßig bekannte Vokabeln",
    "Schnelldurchgang für neue/schwierige Vokabeln",   "Normaldurchgang für einprägsame Vokabeln",
    "Normaldurchgang für gewöhnliche Vokabeln",        "Normaldurchgang für schwierige Vokabeln",
    "Gründlicher Durchgang für leichtere Vokabeln",    "Gründlicher Durchgang für normale Vokabeln",
    "Gründlicher Durchgang für schwierigere Vokabeln", "Durchgang ohne Wiederholungen",
};
const char* const kTutorNames[] = {
    "Sehr kurzes Tutorium für leichte Vokabeln",    "Sehr kurzes Tutorium für mittlere Vokabeln",
    "Sehr kurzes Tutorium für schwierige Vokabeln", "Kurzes Tutorium für leichte Vokabeln",
    "Kurzes Tutorium für mittlere Vokabeln",        "Kurzes Tutorium für schwierige Vokabeln",
    "Normales Tutorium für leichte Vokabeln",       "Normales Tutorium für mittlere Vokabeln",
    "Normales Tutorium für schwierige Vokabeln",    "Gründliches Tutorium für leichte Vokabeln",
    "Gründliches Tutorium für mittlere Vokabeln",   "Gründliches Tutorium für schwierige Vokabeln",
};

// The arrows of a shipped system: targets in range, the right arrows lead from
// box 1 up to the learned box, delays in the kind's range and none on an arrow
// into the learned box.
void ExpectSoundSystem(int kind, const SysRec& s) {
    SCOPED_TRACE(s.Name.toStdString());
    const int n = s.BoxCount;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, kSysMaxBoxes);
    for (int i = 1; i <= n; ++i) {
        EXPECT_GT(s.RightTarget[i], i);
        EXPECT_LE(s.RightTarget[i], n + 1);
        EXPECT_GE(s.WrongTarget[i], 1);
        EXPECT_LE(s.WrongTarget[i], n + 1);
        for (auto [target, delay] :
             {std::pair{s.RightTarget[i], s.RightDelay[i]}, {s.WrongTarget[i], s.WrongDelay[i]}}) {
            if (target == n + 1) {
                EXPECT_EQ(delay, 0);
            } else {
                EXPECT_GE(delay, kSysDelayMin[kind]);
                EXPECT_LE(delay, kSysDelayMax[kind]);
            }
        }
        if (kind == 1) {
            EXPECT_GE(s.LessonSys[i], 1);
            EXPECT_LE(s.LessonSys[i], CurrentSession().Systems.Count[0]);
        }
    }
    int box = 1, steps = 0;
    while (box <= n && steps++ <= n) box = s.RightTarget[box];
    EXPECT_EQ(box, n + 1);
}

}  // namespace

TEST(ShippedSettings, LoadWithoutAMessageAndHoldRealContent) {
    TempProgramFolder prg;
    ClearProgramOptions();
    const TestSession session;
    // The order of the start procedure.
    LoadStylesDat(false, ProgramStyles());
    LoadSys(session->Systems, false, 0);
    LoadSys(session->Systems, false, 1);
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
    LoadOptWin(CurrentSession().Opts, false);
    LoadPrinter(session->Printer, false);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());

    ASSERT_EQ(session->Systems.Count[0], 10);
    ASSERT_EQ(session->Systems.Count[1], 12);
    EXPECT_EQ(session->Systems.BuiltinCount[0], 10);
    EXPECT_EQ(session->Systems.BuiltinCount[1], 12);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(session->Systems.Rows[0][i].Name, QString::fromUtf8(kLearnNames[i - 1]));
        EXPECT_EQ(LocBuiltinName(session->Systems.Rows[0][i].Name, 1), session->Systems.Rows[0][i].Name);
        EXPECT_FALSE(session->Systems.Rows[0][i].Info.isEmpty());
        ExpectSoundSystem(0, session->Systems.Rows[0][i]);
    }
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(session->Systems.Rows[1][i].Name, QString::fromUtf8(kTutorNames[i - 1]));
        ExpectSoundSystem(1, session->Systems.Rows[1][i]);
    }
    // Quick runs have fewer boxes than thorough ones; the run without repetitions asks once.
    EXPECT_LT(session->Systems.Rows[0][1].BoxCount, session->Systems.Rows[0][9].BoxCount);
    EXPECT_LT(session->Systems.Rows[1][1].BoxCount, session->Systems.Rows[1][12].BoxCount);
    EXPECT_TRUE(IsSysBoxFinal(session->Systems.Rows[0][10], 1));

    EXPECT_GE(CurrentSession().Opts.Int(Opt_SysChangeGoal), 10);
    EXPECT_LE(CurrentSession().Opts.Int(Opt_SysChangeGoal), 90);
    EXPECT_LT(session->Systems.Change.Down, 1.0f);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_AutoSaveUnitMin), 2);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_CmdKey1), 40);  // the solution key
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_ConvEvalMisTime) && CurrentSession().Opts.Bool(Opt_ConvEvalThisPrev) &&
                CurrentSession().Opts.Bool(Opt_ConvEvalMisTime2));
    EXPECT_EQ(CurrentSession().Opts.Str(Opt_AccountExportFlags), "11100000");
    EXPECT_TRUE(session->Printer.InColor);
    EXPECT_EQ(session->Printer.Margins.Left, 0);
}

TEST(ShippedSettings, SavingThemChangesNoByte) {
    TempProgramFolder prg;
    ClearProgramOptions();
    const TestSession session;
    LoadSys(session->Systems, false, 0);
    LoadSys(session->Systems, false, 1);
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
    LoadOptWin(CurrentSession().Opts, false);
    LoadPrinter(session->Printer, false);
    const QString win = GroupToStr(CurrentSession().Opts, 8);
    SaveSys(session->Systems, false, 0);
    SaveSys(session->Systems, false, 1);
    SaveOptTrain(CurrentSession().Opts, false);
    SaveOptWin(CurrentSession().Opts, false);  // its one-time conversions are done already
    SavePrinter(session->Printer, false);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(GroupToStr(CurrentSession().Opts, 8), win);
    for (const char* name : {"LearnSys.dat", "TutSys.dat", "OptTrain-A.dat", "OptWin.dat", "Printer.dat"}) {
        const QByteArray shipped = ShippedFile(name);
        EXPECT_FALSE(shipped.isEmpty()) << name;
        EXPECT_TRUE(shipped.startsWith("20000,20033\r\n")) << name;
        EXPECT_EQ(prg.read(QString("Data/Def/") + name), shipped) << name;
    }
}

// The shipped options already hold every value that reading an older file
// gives: read again as a file of the oldest versions, with every migration
// running, they stay as they are.
TEST(ShippedSettings, HoldTheValuesThatOlderFilesAreGiven) {
    TempProgramFolder prg;
    ClearProgramOptions();
    const TestSession session;
    struct Case {
        const char* name;
        int group;
        void (*load)(bool);
    };
    const auto loadTrain = [](bool user) {
        LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, user);
    };
    const auto loadWin = [](bool user) { LoadOptWin(CurrentSession().Opts, user); };
    for (const Case& c : {Case{"OptTrain-A.dat", 7, loadTrain}, Case{"OptWin.dat", 8, loadWin}}) {
        c.load(false);
        const QString shipped = GroupToStr(CurrentSession().Opts, c.group);
        QByteArray old = "20000,20010\r\n\"";
        for (QChar ch : EncodeDatText(GroupToStr(CurrentSession().Opts, c.group))) old += char(ch.unicode());
        prg.write(QString("Data/Def/") + c.name, old + "\"\r\n");
        GroupReset(CurrentSession().Opts, c.group);  // what the group holds next comes from the older file
        c.load(false);
        EXPECT_EQ(GroupToStr(CurrentSession().Opts, c.group), shipped) << c.name;
    }
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(SettingsLoaders, PrinterMarginsOutOfTheirRangeAreKeptInItWithAMessage) {
    prg.write("Data/Def/Printer.dat", "20000,20033\r\n15,-3\r\n1.5,1E+30\r\n0\r\n");
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    LoadPrinter(printer_, false);
    EXPECT_FLOAT_EQ(printer_.Margins.Left, 5);
    EXPECT_FLOAT_EQ(printer_.Margins.Right, 0);
    EXPECT_FLOAT_EQ(printer_.Margins.Top, 1.5f);
    EXPECT_FLOAT_EQ(printer_.Margins.Bottom, 5);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Printer.dat"));
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("0 bis 5 cm"));
    // Values in their range load without a word.
    prg.write("Data/Def/Printer.dat", "20000,20033\r\n0,5\r\n.3,2\r\n0\r\n");
    DialogSeam::Clear();
    LoadPrinter(printer_, false);
    EXPECT_FLOAT_EQ(printer_.Margins.Right, 5);
    EXPECT_FLOAT_EQ(printer_.Margins.Top, 0.3f);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

// Margins out of range are named once: the program's own file once a run, a
// user's file once for good, since it gets the limited values back.
TEST_F(SettingsLoaders, PrinterMarginsOutOfTheirRangeAreNamedOnce) {
    const QByteArray wide = "20000,20033\r\n15,-3\r\n1.5,2\r\n1\r\n";
    prg.write("Data/Def/Printer.dat", wide);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);  // a second message would come unasked and fail the test
    LoadPrinter(printer_, false);
    LoadPrinter(printer_, false);
    EXPECT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(prg.read("Data/Def/Printer.dat"), wide);  // the program's file stays as it is

    SignIn("Anna");
    const QString userFile = session_.User().DefPath + "Printer.dat";
    QDir().mkpath(session_.User().DefPath);
    {
        QFile f(userFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(wide);
    }
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    for (int signIn = 0; signIn < 2; ++signIn) LoadPrinter(printer_, true);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Anna")) << DialogSeam::Shown()[0].text.toStdString();
    EXPECT_FLOAT_EQ(printer_.Margins.Left, 5);
    EXPECT_FLOAT_EQ(printer_.Margins.Right, 0);
    EXPECT_FLOAT_EQ(printer_.Margins.Top, 1.5f);
    EXPECT_TRUE(printer_.InColor);
}
