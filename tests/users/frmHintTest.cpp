#include "core/window/frmHint.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/UserRec.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "platform/Dialogs.h"
#include "platform/help/HelpFile.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "support/UserInput.h"
#include "support/WindowShot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

class HintWindow : public testing::Test {
protected:
    TestSession session_;
    KeptValue<int32_t> helpTopic_{gHelpTopic};
    KeptValue<QString> helpFile_{gHelpFile};
    // The built-in colour scheme, whatever a test before loaded.
    ProgramDataScope scheme_{[](ProgramData& d) { d.Tables.Colors = DefaultColors(); }};
    void SetUp() override {
        ClearProgramOptions();
        session_.User() = gUserTemplate;
        *helpFile_ = prg_.file("Marnoxe-V2-A.hlp");
    }
    void TearDown() override {
        ClearProgramOptions();
        HelpSeam::SetOpener(nullptr);
    }
    // Shows the window on request for the topic and runs check while it is open.
    void ShowWith(int32_t topic, const std::function<void(frmHint&)>& check) {
        *helpTopic_ = topic;
        QTimer::singleShot(0, [&] {
            frmHint& h = frmHint::Default();
            check(h);
            if (h.isVisible()) h.cmdOK->click();
        });
        ShowShortInfo(false);
    }
    TempProgramFolder prg_{false};
};

}  // namespace

TEST_F(HintWindow, ShowsTitleTextAndSchemeColoursAndGrowsWithTheText) {
    int tallHeight = 0, shortHeight = 0;
    ShowWith(16, [&](frmHint& h) {
        EXPECT_EQ(h.lblTitle->text(), "Kurzinformationen und Hilfetext");
        EXPECT_TRUE(h.lblHint->text().startsWith("Wenn Sie eine Funktion"));
        EXPECT_EQ(h.cmdShowHelp->text(), "&Einführung ins Programm anzeigen");
        EXPECT_EQ(h.palette().color(QPalette::Window), QColor(87, 132, 223));
        EXPECT_EQ(h.lblHint->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        EXPECT_EQ(GetColorProp(h.cmdOK, ColorProp::BackColor), SchemeColors()[clrTabButtons]);
        tallHeight = h.height();
        SaveShot(&h, QStringLiteral("frmHint-16"));
    });
    ShowWith(28, [&](frmHint& h) {
        EXPECT_EQ(h.lblTitle->text(), "Dateiwahl");
        EXPECT_EQ(h.cmdShowHelp->text(), "Ausführliche &Hilfe zu diesem Kontext anzeigen");
        shortHeight = h.height();
        EXPECT_GE(h.f3dOptions->y(), h.lblHint->y() + h.lblHint->height() + 12);
        SaveShot(&h, QStringLiteral("frmHint-28"));
    });
    EXPECT_GT(tallHeight, shortHeight);
    EXPECT_EQ(gOpenForms, "");
}

TEST_F(HintWindow, EscapeAndClosingKeepTheSwitches) {
    ShowWith(64, [](frmHint& h) {
        h.chkHintOff->setChecked(true);
        h.close();  // the user closing the window
        EXPECT_FALSE(h.isVisible());
    });
    EXPECT_TRUE(CurrentSession().Opts.Bool(kOptHintOff));
}

TEST_F(HintWindow, ReturnAndEnterCloseTheHintAsOKDoesWhereverTheFocusIs) {
    // Return (main keys) and Enter (number pad), with the focus where the window puts it
    // and on a switch the user ticked with the space bar: the window closes, the tick stays.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const bool tickFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "key " << key << " tick " << tickFirst);
            CurrentSession().Opts.SetBool(kOptHintOff, false);
            bool closed = false;
            ShowWith(28, [&](frmHint& h) {
                // The off-screen platform keeps a window shown again inactive; a desktop
                // activates it, as the program asks.
                ActivateWindowOf(&h);
                ASSERT_EQ(KeyTarget() ? KeyTarget()->window() : nullptr, &h);
                if (tickFirst) {
                    for (int tabs = 0; tabs < 5 && KeyTarget() != h.chkHintOff; ++tabs) PressKey(Qt::Key_Tab);
                    ASSERT_EQ(KeyTarget(), h.chkHintOff);
                    PressKey(Qt::Key_Space);
                }
                PressKey(key);
                closed = !h.isVisible();
            });
            EXPECT_TRUE(closed);
            EXPECT_EQ(CurrentSession().Opts.Bool(kOptHintOff), tickFirst);
            EXPECT_EQ(gOpenForms, "");
        }
    }
}

TEST_F(HintWindow, HelpButtonOpensTheTopicsPageOrSaysNoHelpIsInstalled) {
    // No help file installed: one message, no help call counted.
    DialogSeam::QueueButton(vbOK);
    ShowWith(28, [](frmHint& h) { h.cmdShowHelp->click(); });
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text, "Es ist keine Hilfedatei installiert.");
    EXPECT_EQ(session_.User().HelpCalls, 0);

    // Installed: topic 16 opens the page of topic 3.
    prg_.write("Marnoxe-V2-A.html", "<html></html>");
    QUrl opened;
    HelpSeam::SetOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    DialogSeam::Clear();
    ShowWith(16, [](frmHint& h) { h.cmdShowHelp->click(); });
    EXPECT_EQ(opened.fragment(), "3000");
    EXPECT_EQ(session_.User().HelpCalls, 1);

    // A help file that cannot be shown.
    HelpSeam::SetOpener([](const QUrl&) { return false; });
    DialogSeam::QueueButton(vbOK);
    ShowWith(28, [](frmHint& h) { h.cmdShowHelp->click(); });
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text, "Fehler beim Anzeigen des Hilfetextes!");
    EXPECT_EQ(session_.User().HelpCalls, 1);
}

// The first-start hint offers the introduction only when a help file is there to
// show it; without one it names neither the introduction nor the help.
TEST_F(HintWindow, WithoutAHelpFileTheHintOffersNoHelp) {
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        if (installed) prg_.write("Marnoxe-V2-A.html", "<html></html>");
        ShowWith(16, [&](frmHint& h) {
            EXPECT_EQ(h.cmdShowHelp->isVisible(), installed);
            EXPECT_TRUE(h.lblHint->text().startsWith("Wenn Sie eine Funktion"));
            EXPECT_EQ(h.lblHint->text().contains("Einführung ins Programm"), installed);
            EXPECT_EQ(h.lblHint->text().contains("F1"), installed);
        });
        ShowWith(28, [&](frmHint& h) { EXPECT_EQ(h.cmdShowHelp->isVisible(), installed); });
    }
}

// Before anyone signs in, the switches are the program's own: ticked at the sign-in
// hint they must come back at the next start, although signing in replaces the window
// options with the user's copy. A signed-in user's switches go with the user's copy.
TEST_F(HintWindow, SwitchesTickedBeforeSignInAreKeptForTheNextStart) {
    QDir().mkpath(Program().Paths.Def);
    ShowWith(16, [](frmHint& h) {
        h.chkHintOff->setChecked(true);
        h.chkHintAuto->setChecked(true);
    });
    ClearProgramOptions();  // the next start
    LoadOptWin(CurrentSession().Opts, false);
    EXPECT_TRUE(CurrentSession().Opts.Bool(kOptHintOff));
    EXPECT_EQ(HintAutoLeft(CurrentSession().Opts, 16), 0);

    QFile::remove(Program().Paths.Def + "OptWin.dat");
    ClearProgramOptions();
    session_.User().ShortName = "anna";
    ShowWith(28, [](frmHint& h) { h.chkHintOff->setChecked(true); });
    EXPECT_FALSE(QFileInfo::exists(Program().Paths.Def + "OptWin.dat"));
}

// A signed-in user who switches the automatic hints off, or turns the sign-in hint
// off when changing the user, does not meet the sign-in hint at the next start:
// the program's copy, read before anyone signs in, marks it as shown. The user's
// own options in memory stay the user's, and the program's copy keeps the hints
// on, so a new user still gets them.
TEST_F(HintWindow, SwitchingHintsOffWhenSignedInKeepsTheSignInHintAwayAfterARestart) {
    struct Case {
        int32_t topic;
        bool off, autoOff, loginHintGone;
    };
    const Case cases[] = {
        {16, true, false, true}, {25, false, true, true}, {28, false, true, false}, {28, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        QDir().mkpath(Program().Paths.Def);
        QFile::remove(Program().Paths.Def + "OptWin.dat");
        ClearProgramOptions();
        session_.User() = gUserTemplate;
        SaveOptWin(CurrentSession().Opts, false);  // the program's copy, every hint due
        session_.User().ShortName = "anna";
        CurrentSession().Opts.SetStr(kOptHintViewCount, QStringLiteral("x"));  // something only the user's options hold
        ShowWith(c.topic, [&](frmHint& h) {
            h.chkHintOff->setChecked(c.off);
            h.chkHintAuto->setChecked(c.autoOff);
        });
        EXPECT_EQ(CurrentSession().Opts.Bool(kOptHintOff), c.off);
        EXPECT_EQ(CurrentSession().Opts.Str(kOptHintViewCount).left(1), QStringLiteral("x"));

        ClearProgramOptions();  // the next start, before anyone signs in
        session_.User() = gUserTemplate;
        LoadOptWin(CurrentSession().Opts, false);
        EXPECT_FALSE(CurrentSession().Opts.Bool(kOptHintOff));
        EXPECT_EQ(HintAutoLeft(CurrentSession().Opts, 25) == 0, c.loginHintGone);
        EXPECT_EQ(HintAutoLeft(CurrentSession().Opts, 16), 1);
        *helpTopic_ = 25;
        int shown = 0;
        QTimer::singleShot(0, [&] {
            if (frmHint::Default().isVisible()) {
                ++shown;
                frmHint::Default().cmdOK->click();
            }
        });
        ShowShortInfo(true);
        QApplication::processEvents();
        EXPECT_EQ(shown, c.loginHintGone ? 0 : 1);
    }
}

// The program's own window options, damaged, are read at the start with a message
// and are never written over: neither the switches ticked before anyone signs in nor
// a signed-in user's "hints off" write a whole group over them.
TEST_F(HintWindow, DamagedProgramOptionsAreNeverWrittenOverByTheSwitches) {
    QDir().mkpath(Program().Paths.Def);
    const QString file = Program().Paths.Def + "OptWin.dat";
    ClearProgramOptions();
    SaveOptWin(CurrentSession().Opts, false);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    ASSERT_GT(whole.size(), 20);
    QByteArray flipped = whole;
    flipped[0] = char(flipped[0] ^ 1);
    const std::pair<const char*, QByteArray> damages[] = {
        {"emptied", QByteArray()},
        {"cut in half", whole.left(whole.size() / 2)},
        {"cut before the closing quote", whole.left(whole.lastIndexOf('"'))},
        {"format bit flipped", flipped},
    };
    for (const auto& [what, damaged] : damages) {
        SCOPED_TRACE(what);
        for (const bool signedIn : {false, true}) {
            SCOPED_TRACE(signedIn ? "signed in" : "before sign-in");
            prg_.write("Data/Def/OptWin.dat", damaged);
            ClearProgramOptions();  // the start
            session_.User() = gUserTemplate;
            DialogSeam::Clear();
            DialogSeam::QueueButton(vbOK);
            LoadOptWin(CurrentSession().Opts, false);
            EXPECT_EQ(DialogSeam::Shown().size(), 1);
            if (signedIn) session_.User().ShortName = "anna";
            ShowWith(signedIn ? 28 : 25, [](frmHint& h) { ClickCheck(h.chkHintOff, true); });
            EXPECT_EQ(prg_.read("Data/Def/OptWin.dat"), damaged);
            EXPECT_EQ(DialogSeam::Shown().size(), 1);
        }
    }
}
