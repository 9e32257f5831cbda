// The window "Glossamarunder im Internet": the configured address, handed to the
// desktop by its button; Escape, Enter and the close box close it.
#include "WebFixtures.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "files/web/WebConfig.h"
#include "files/web/frmInternet.h"
#include "platform/Dialogs.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Takes the addresses the program hands to the desktop (set as the URL handler
// of a scheme), so no browser starts in a test.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class InternetWindowTest : public testing::Test {
protected:
    TempProgramFolder prg_;
    UrlCatcher catcher_;
    void SetUp() override {
        DialogSeam::SetTestMode(true);
        ClearProgramOptions();
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
        QDesktopServices::setUrlHandler("https", &catcher_, "open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("https");
        if (frmInternet::Exists()) delete &frmInternet::Default();
    }
    void WriteAddresses(const QString& list, const QString& page) {
        SeqWriter out;
        out.Open(Program().Paths.Cfg + "Web.dat");
        out.Header();
        out.Str(list);
        out.EndRecord();
        out.Str(page);
        out.EndRecord();
        out.Close();
    }
};

TEST_F(InternetWindowTest, TheConfiguredAddressGoesToTheDesktop) {
    // The shipped configuration names the program's page and no download server.
    EXPECT_FALSE(WebListAddress().isValid());
    EXPECT_EQ(WebPageAddress(), "https://www.glossamarunder.de/");
    WriteAddresses("ftp://example.org/webdir.dat", "https://example.org/glossa/");
    EXPECT_FALSE(WebListAddress().isValid());  // only http and https are fetched
    frmInternet& w = frmInternet::Default();
    ShowFormTracked(&w, 0);
    EXPECT_EQ(w.windowTitle(), "Glossamarunder im Internet");
    EXPECT_TRUE(w.lblInfo->text().startsWith("Neuigkeiten, Hilfe, Updates und Downloads zum Glossamarunder"));
    EXPECT_EQ(w.txtURL->text(), "https://example.org/glossa/");
    EXPECT_TRUE(w.txtURL->isReadOnly());
    SaveShot(w.window(), QStringLiteral("internet"));
    QTest::mouseClick(w.cmdOpen, Qt::LeftButton);
    ASSERT_EQ(catcher_.urls.size(), 1);
    EXPECT_EQ(catcher_.urls[0], QUrl("https://example.org/glossa/"));
    // Escape, Enter and the close box all close it as OK does.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    ShowFormTracked(&w, 0);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    ShowFormTracked(&w, 0);
    w.close();
    EXPECT_FALSE(w.isVisible());
    // An address that is no web address is not taken: the built-in one stands.
    WriteAddresses("", "javascript:alert(1)");
    ShowFormTracked(&w, 0);
    EXPECT_EQ(w.txtURL->text(), "https://www.glossamarunder.de/");
}
}  // namespace

#include "InternetWindowTest.moc"
