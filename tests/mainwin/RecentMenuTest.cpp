// The recent-files entries of the file menu: taking a slot apart, the captions,
// and the menu with no, one and ten entries.
#include "mainwin/RecentMenu.h"

#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "mainwin/mdiFrame.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace {

class RecentMenuTest : public testing::Test {
protected:
    TestSession session_;
    void TearDown() override {
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
    }
    static QStringList Shown(const mdiFrame& frame) {
        QStringList out;
        for (int n = 1; n <= 10; ++n)
            if (frame.mnuLoadLast[n]->isVisible()) out << frame.mnuLoadLast[n]->text();
        return out;
    }
};

}  // namespace

TEST_F(RecentMenuTest, SlotsAreTakenApartAtTheirFirstTwoDollars) {
    struct Case {
        const char* entry;
        bool isPrivate;
        const char* language;
        const char* fileName;
    };
    const Case cases[] = {
        {"0$Latein$Cicero.vt2", false, "Latein", "Cicero.vt2"},
        {"1$Griechisch$Homer$2.vt2", true, "Griechisch", "Homer$2.vt2"},
        {"1$Latein", true, "", ""},  // no second "$"
        {"Latein", false, "", ""},   // no "$" at all
        {"", false, "", ""},
        {"x$$", false, "", ""},
    };
    for (const Case& c : cases) {
        session_.User().RecentFiles[4] = c.entry;
        bool isPrivate = !c.isPrivate;
        QString language = "stale", fileName = "stale";
        GetLoadLastItem(session_.User(), 4, isPrivate, language, fileName);
        EXPECT_EQ(isPrivate, c.isPrivate) << c.entry;
        EXPECT_EQ(language.toStdString(), c.language) << c.entry;
        EXPECT_EQ(fileName.toStdString(), c.fileName) << c.entry;
    }
    for (const int16_t n : {0, 11, -1}) {
        bool isPrivate = true;
        QString language = "stale", fileName = "stale";
        GetLoadLastItem(session_.User(), n, isPrivate, language, fileName);
        EXPECT_FALSE(isPrivate);
        EXPECT_TRUE(language.isEmpty() && fileName.isEmpty());
    }
}

TEST_F(RecentMenuTest, CaptionsCarryAccessKeyLanguageAndMarkedName) {
    session_.User().RecentFiles[1] = "1$Latein$Cicero.VT2";
    session_.User().RecentFiles[2] = "0$Hebräisch$Genesis.vt2";
    session_.User().RecentFiles[3] = "0$Latein$.vt2";  // no name left: hidden
    EXPECT_EQ(LoadLastCaption(session_.User(), 1), QString("&1 Latein: *") + QChar(160) + "Cicero");
    EXPECT_EQ(LoadLastCaption(session_.User(), 2), QString("&2 Hebräisch: Genesis"));
    EXPECT_EQ(LoadLastCaption(session_.User(), 3), QString());
}

TEST_F(RecentMenuTest, MenuWithNoOneAndTenEntries) {
    mdiFrame& frame = mdiFrame::Default();
    frame.show();
    for (int n = 1; n <= 10; ++n) {
        ASSERT_EQ(frame.findChild<QAction*>(QStringLiteral("mnuLoadLast(%1)").arg(n)), frame.mnuLoadLast[n]);
        EXPECT_EQ(frame.mnuLoadLast[n]->parent(), frame.mnuFile);
    }

    ShowLoadLastMenu();
    EXPECT_TRUE(Shown(frame).isEmpty());
    EXPECT_FALSE(frame.mnuSepLoadLast->isVisible());

    // One entry, not in the first slot: an empty slot ends nothing.
    session_.User().RecentFiles[3] = "0$Latein$Cicero.vt2";
    ShowLoadLastMenu();
    EXPECT_EQ(Shown(frame), QStringList{"&3 Latein: Cicero"});
    EXPECT_TRUE(frame.mnuSepLoadLast->isVisible());

    for (int n = 1; n <= 10; ++n) session_.User().RecentFiles[n] = QStringLiteral("0$Latein$Datei%1.vt2").arg(n);
    ShowLoadLastMenu();
    const QStringList shown = Shown(frame);
    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(shown[0], "&1 Latein: Datei1");
    EXPECT_EQ(shown[8], "&9 Latein: Datei9");
    EXPECT_EQ(shown[9], "&0 Latein: Datei10");

    // Entries removed again are hidden, and with them the separator.
    for (int n = 1; n <= 10; ++n) session_.User().RecentFiles[n].clear();
    ShowLoadLastMenu();
    EXPECT_TRUE(Shown(frame).isEmpty());
    EXPECT_FALSE(frame.mnuSepLoadLast->isVisible());
}
