// The new-user window driven by keys and clicks, offscreen.
#include "support/ProgramOptions.h"
#include "users/frmNewUser.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/frmHint.h"
#include "platform/Dialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/Digest.h"
#include "users/UserFile.h"
#include "users/UserFileFormat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A new user is offered the short information of the window that follows: it is
// closed with OK as soon as it is shown, and the showings are counted.
class HintCloser {
public:
    HintCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!frmHint::Exists() || !frmHint::Default().isVisible()) return;
            ++shown;
            frmHint::Default().cmdOK->click();
        });
        timer_.start(0);
    }
    int shown = 0;

private:
    QTimer timer_;
};

class NewUserWindowTest : public testing::Test {
protected:
    TestSession session_;
    TempProgramFolder prg;
    HintCloser hints;
    void SetUp() override {
        ClearProgramOptions();
        session_.User() = gUserTemplate;
        session_->TesterLevel = 0;
    }
    void TearDown() override {
        if (frmNewUser::Exists()) delete &frmNewUser::Default();
    }
    frmNewUser& Show() {
        frmNewUser& w = frmNewUser::Default();
        w.show();
        QApplication::processEvents();
        return w;
    }
    // Fills the four boxes as typed.
    static void Fill(frmNewUser& w, const QString& name, const QString& shortcut, const QString& pw1,
                     const QString& pw2) {
        for (QLineEdit* box : {w.txtName, w.txtShortcut, w.txtPassword, w.txtPassword2}) box->clear();
        QTest::keyClicks(w.txtName, name);
        QTest::keyClicks(w.txtShortcut, shortcut);
        QTest::keyClicks(w.txtPassword, pw1);
        QTest::keyClicks(w.txtPassword2, pw2);
    }
    UserRec FileOf(const QString& name) const {
        UserRec r;
        QString digest;
        ReadUserFile(r, prg.file("Anwender/" + name + "/Data/User.dat"), digest);
        return r;
    }
    QStringList UserFolders() const { return QDir(prg.file("Anwender")).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
};

}  // namespace

TEST_F(NewUserWindowTest, CreatesAUserWithoutPassword) {
    frmNewUser& w = Show();
    EXPECT_EQ(w.lblNewUserWelcome->text(), "Herzlich willkommen zum Glossamarunder !");
    EXPECT_TRUE(w.lblInfo->text().startsWith("Damit das Programm"));
    EXPECT_FALSE(w.lblProceed->isVisible());
    QTest::keyClicks(w.txtName, "Anna Berg");
    EXPECT_FALSE(w.lblProceed->isVisible());
    QTest::keyClicks(w.txtShortcut, "anna");
    EXPECT_TRUE(w.lblProceed->isVisible());
    QTest::keyClick(w.txtShortcut, Qt::Key_Return);  // Enter in the short-name box is Next

    EXPECT_TRUE(DialogSeam::Shown().isEmpty());  // no password: no warning
    EXPECT_EQ(session_.User().ShortName, "anna");
    EXPECT_TRUE(session_.User().PasswordDigest.isEmpty());
    EXPECT_GT(session_.User().LoginAt, 0);
    EXPECT_FALSE(w.isVisible());
    for (QLineEdit* box : {w.txtName, w.txtShortcut, w.txtPassword, w.txtPassword2}) EXPECT_TRUE(box->text().isEmpty());
    const UserRec stored = FileOf("anna");
    EXPECT_EQ(stored.FullName, "Anna Berg");
    EXPECT_TRUE(stored.PasswordDigest.isEmpty());
    EXPECT_NE(stored.UserId, 0);
    EXPECT_EQ(hints.shown, 1);
}

TEST_F(NewUserWindowTest, PasswordIsConfirmedAndWarnedAbout) {
    frmNewUser& w = Show();
    Fill(w, "Bernd", "bernd", "Sesam", "Sesam");
    DialogSeam::QueueButton(vbNo);
    QTest::keyClick(w.txtPassword2, Qt::Key_Return);  // Enter in the repetition is Next
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const ShownDialog warning = DialogSeam::Shown()[0];
    EXPECT_TRUE(warning.text.startsWith("Warnung\n\nSie haben ein Passwort eingegeben"));
    EXPECT_TRUE(warning.text.endsWith("Sind Sie sicher, dass Sie dieses Passwort verwenden möchten?"));
    EXPECT_EQ(warning.title, "Neuer Anwender");
    EXPECT_EQ(warning.buttons, vbYesNo);
    EXPECT_EQ(warning.icon, vbExclamation);
    EXPECT_EQ(warning.defaultButton, 2);
    EXPECT_TRUE(w.txtPassword->text().isEmpty());  // No empties both password boxes
    EXPECT_TRUE(w.txtPassword2->text().isEmpty());
    EXPECT_EQ(w.txtShortcut->text(), "bernd");
    EXPECT_TRUE(UserFolders().isEmpty());

    Fill(w, "Bernd", "bernd", "Sesam", "Sesam");
    DialogSeam::QueueButton(vbYes);
    w.cmdOK_Click();
    EXPECT_EQ(session_.User().ShortName, "bernd");
    EXPECT_TRUE(PasswordMatches(FileOf("bernd").PasswordDigest, "sesam"));
}

TEST_F(NewUserWindowTest, RefusedInputStays) {
    frmNewUser& w = Show();
    const struct {
        const char* name;
        const char* shortcut;
        const char* pw1;
        const char* pw2;
        const char* message;  // "" when nothing is shown
        const char* title;
        int icon;
    } cases[] = {
        {"Anna", "", "", "", "Bitte geben Sie ein Kürzel (z.B. Ihre Initialen) ein!", "Neuer Anwender", vbExclamation},
        {"Anna", " WPX ", "", "", "Dieses Kürzel ist leider nicht erlaubt! Bitte verwenden Sie ein anderes Kürzel.",
         "Neuer Anwender", vbExclamation},
        {"Anna", "anna", "eins", "zwei",
         "Die beiden Passwort-Felder stimmen nicht überein! Bitte geben Sie zweimal dasselbe Passwort ein.", "Passwort",
         0},
        {"Anna", "..", "", "", "Dieses Kürzel ist nicht zulässig.", "Neuer Anwender", vbExclamation},
        {"Anna", ".", "", "", "Dieses Kürzel ist nicht zulässig.", "Neuer Anwender", vbExclamation},
        {"Anna", " anna", "", "", "Dieses Kürzel ist nicht zulässig.", "Neuer Anwender", vbExclamation},
        {"Anna", "anna ", "", "", "Dieses Kürzel ist nicht zulässig.", "Neuer Anwender", vbExclamation},
        {"  ", "anna", "", "", "", "", 0},  // an empty name with a new short name does nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shortcut);
        DialogSeam::Clear();
        Fill(w, c.name, c.shortcut, c.pw1, c.pw2);
        if (*c.message) DialogSeam::QueueButton(vbOK);
        w.cmdOK_Click();
        if (*c.message) {
            ASSERT_EQ(DialogSeam::Shown().size(), 1);
            EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QString::fromUtf8(c.message)));
            EXPECT_EQ(DialogSeam::Shown()[0].title, c.title);
            EXPECT_EQ(DialogSeam::Shown()[0].icon, c.icon);
        } else {
            EXPECT_TRUE(DialogSeam::Shown().isEmpty());
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtShortcut->text(), c.shortcut);  // the input stays for correction
        EXPECT_EQ(w.txtPassword->text(), c.pw1);
        EXPECT_TRUE(UserFolders().isEmpty());
        EXPECT_TRUE(session_.User().ShortName.isEmpty());
    }
    // The bare tester name is an ordinary short name.
    Fill(w, "Tester", "wpx", "", "");
    w.cmdOK_Click();
    EXPECT_EQ(session_.User().ShortName, "wpx");
}

TEST_F(NewUserWindowTest, ShortNameBoxTakesNoSeparatorsAndAtMostEightCharacters) {
    frmNewUser& w = Show();
    QTest::keyClicks(w.txtShortcut, "a/b:c*d?e");
    EXPECT_EQ(w.txtShortcut->text(), "abcde");
    QTest::keyClicks(w.txtShortcut, "123456");
    EXPECT_EQ(w.txtShortcut->text(), "abcde123");
    // Pasted text passes the same filter.
    for (const QString& pasted : {QString("../x"), QString("a\\b"), QString("x\ty"), QString("\"q\"")}) {
        w.txtShortcut->clear();
        w.txtShortcut->insert(pasted);
        EXPECT_TRUE(w.txtShortcut->text().isEmpty()) << pasted.toStdString();
    }
    w.txtShortcut->insert("Jö Weiß");
    EXPECT_EQ(w.txtShortcut->text(), "Jö Weiß");
}

TEST_F(NewUserWindowTest, ExistingShortNameIsTakenOverOnlyWithItsPassword) {
    MakeUserRec(session_.User(), "bernd", "Bernd", "Sesam", &CurrentSession());
    session_.User().Sessions = 5;
    SaveUser(session_.User(), &CurrentSession());
    session_.User() = gUserTemplate;
    prg.write("Anwender/bernd/Training/keep.tro", "kept");
    const QByteArray before = prg.read("Anwender/bernd/Data/User.dat");
    frmNewUser& w = Show();

    // Wrong password: refused; the signed-in user and the account stay as they were.
    Fill(w, "Eve", "BERND", "x", "x");
    DialogSeam::QueueButton(vbOK);
    w.cmdOK_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              "Dieses Kürzel existiert bereits! Sie können nur mit dem richtigen Passwort darauf zugreifen.");
    EXPECT_TRUE(session_.User().ShortName.isEmpty());
    EXPECT_EQ(prg.read("Anwender/bernd/Data/User.dat"), before);

    // Right password, Cancel: nothing.
    DialogSeam::Clear();
    Fill(w, "Bernd", "bernd", "sesam", "sesam");
    DialogSeam::QueueButton(vbCancel);
    w.cmdOK_Click();
    EXPECT_EQ(DialogSeam::Shown()[0].text, "Dieses Kürzel existiert bereits! Soll es überschrieben werden?");
    EXPECT_EQ(DialogSeam::Shown()[0].title, "Warnung");
    EXPECT_EQ(DialogSeam::Shown()[0].buttons, vbYesNoCancel);
    EXPECT_TRUE(session_.User().ShortName.isEmpty());
    EXPECT_TRUE(w.isVisible());

    // No: the existing user signs in.
    DialogSeam::QueueButton(vbNo);
    w.cmdOK_Click();
    EXPECT_EQ(session_.User().ShortName, "bernd");
    EXPECT_EQ(session_.User().Sessions, 5);
    EXPECT_FALSE(w.isVisible());

    // Yes: a new record replaces User.dat; the rest of the folder stays.
    session_.User() = gUserTemplate;
    frmNewUser& w2 = Show();
    Fill(w2, "Bernd Neu", "bernd", "Sesam", "Sesam");
    DialogSeam::QueueButton(vbYes);  // overwrite
    DialogSeam::QueueButton(vbYes);  // the password warning
    w2.cmdOK_Click();
    const UserRec stored = FileOf("bernd");
    EXPECT_EQ(stored.FullName, "Bernd Neu");
    EXPECT_EQ(stored.Sessions, 0);
    EXPECT_EQ(prg.read("Anwender/bernd/Training/keep.tro"), "kept");
    EXPECT_EQ(session_.User().ShortName, "bernd");
}

TEST_F(NewUserWindowTest, BackEmptiesTheBoxesAndClearsTheModes) {
    frmNewUser& w = Show();
    Fill(w, "Anna", "anna", "a", "a");
    session_->TesterLevel = 20;
    w.cmdBack_Click();
    for (QLineEdit* box : {w.txtName, w.txtShortcut, w.txtPassword, w.txtPassword2}) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(session_->TesterLevel, 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(UserFolders().isEmpty());
    // Closing by the user acts as Back and keeps the window from closing itself.
    frmNewUser& w2 = Show();
    Fill(w2, "Anna", "anna", "", "");
    EXPECT_FALSE(w2.Form_QueryUnload());
    EXPECT_FALSE(w2.isVisible());
    EXPECT_TRUE(w2.txtShortcut->text().isEmpty());
}
