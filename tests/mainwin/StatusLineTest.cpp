// The status line: the counts behind the file name, the whole text, and the
// status bar and caption of the main window.
#include "mainwin/StatusLine.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"

#include "core/settings/UserRec.h"
#include "mainwin/mdiFrame.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocCount.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

namespace {

class StatusLineTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
    }
    static void Reset() {
        CurrentSession().User = gUserTemplate;
        CurrentMainState().CurLangRec.clear();
        CurrentMainState().StatusFile.clear();
        CurrentSelection().chapText.clear();
        CurrentMainState().StatusTrain.clear();
        CurrentMainState().StatusTut = false;
        CurrentVocFile().Count = 0;
        CurrentSelection().shownCount = 0;
    }
};

}  // namespace

TEST_F(StatusLineTest, CountsOfTheOpenFile) {
    struct Case {
        int32_t total, inUse;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, ""},
        {0, 5, ""},
        {1, 0, "(1 Vokabel)"},
        {1, -1, "(1 Vokabel)"},
        {1, 1, "(1 von 1 Vokabel)"},
        {1, 3, "(3 von 1 Vokabel)"},
        {240, 0, "(240 Vokabeln)"},
        {240, 240, "(alle 240 Vokabeln)"},
        {240, 36, "(36 von 240 Vokabeln)"},
        {12345, 1, "(1 von 12345 Vokabeln)"},  // plain decimal, no thousands mark
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusCountText(c.total, c.inUse).toStdString(), c.text) << c.total << " " << c.inUse;
}

TEST_F(StatusLineTest, TextNamesUserLanguageFileAndCounts) {
    EXPECT_EQ(StatusLineText(), "");
    CurrentSession().User.ShortName = "anna";
    CurrentSession().User.FullName = "Anna Berg";
    EXPECT_EQ(StatusLineText(), "[Anna Berg]  ");
    CurrentMainState().CurLangRec = "Latein";
    EXPECT_EQ(StatusLineText(), "[Anna Berg]  Latein");
    CurrentMainState().StatusFile = "Cicero";
    CurrentVocFile().Count = 240;
    CurrentSelection().shownCount = 36;
    EXPECT_EQ(StatusLineText(), "[Anna Berg]  Latein / Cicero  (36 von 240 Vokabeln)");
    CurrentMainState().StatusTrain = "Abfrage";
    CurrentMainState().StatusTut = true;
    CurrentSelection().chapText = "Lektion 1, Lektion 2";
    EXPECT_EQ(StatusLineText(),
              "[Anna Berg]  Latein / Cicero - Tutorium   (36 von 240 Vokabeln) / Abfrage / Lektion 1, Lektion 2");

    // Without a user and language the file comes first; an empty file shows no counts.
    Reset();
    CurrentMainState().StatusFile = "Neu";
    EXPECT_EQ(StatusLineText(), "Neu  ");
}

TEST_F(StatusLineTest, MainWindowShowsTheLineAndTheCaption) {
    CurrentMainState().StatusFile = "Cicero";
    CurrentVocFile().Count = 1;
    UpdateStatusLine();  // no main window yet: nothing happens
    EXPECT_FALSE(mdiFrame::Exists());

    // The status line is shown while its menu entry is checked (option 81002).
    OptStore();
    SetOptBool(Opt_MainStatusLine, true);
    mdiFrame& frame = mdiFrame::Default();
    frame.show();
    CurrentMainState().CurLangRec = "Latein";
    UpdateStatusLine();
    auto* label = frame.findChild<QLabel*>("lblStatus");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Latein / Cicero  (1 Vokabel)");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(frame.windowTitle(), "Glossamarunder Latein / Cicero");

    // A new file clears the language and refreshes the line.
    CurrentMainState().CurLangRec.clear();
    CurrentMainState().StatusFile.clear();
    UpdateStatusLine();
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(frame.windowTitle(), "Glossamarunder ");
}

// At the default window size with both side panels, a lesson's line ("... / Superlearning")
// is longer than the room between the panels: it must be shown whole, on the bar's
// whole row or, when even that is too short, in a smaller font.
TEST_F(StatusLineTest, TheLineFitsItsTextBetweenOrBelowTheSidePanels) {
    OptStore();
    SetOptBool(Opt_MainStatusLine, true);
    mdiFrame& frame = mdiFrame::Default();
    frame.show();
    frame.resize(800, 600);
    frame.picLeft->show();
    frame.picRight->show();
    QApplication::processEvents();
    QLabel* label = frame.lblStatus;
    const auto fits = [&] {
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width() &&
               label->x() >= 0 && label->x() + label->width() <= frame.picBottom->width();
    };
    struct Case {
        const char* user;
        const char* file;
        const char* train;
        const char* chapters;
    };
    const Case cases[] = {
        {"Anna", "Cicero", "", ""},  // short: between the panels
        {"Anna Muster", "Genesis Kapitel eins bis drei", "Superlearning", ""},
        {"Anna Muster", "Grundwortschatz zum Neuen Testament", "Multiple Choice", "Kapitel 1, 2, 3, 4, 5, 6, 7, 8, 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CurrentSession().User.ShortName = "a";
        CurrentSession().User.FullName = c.user;
        CurrentMainState().CurLangRec = "Hebräisch";
        CurrentMainState().StatusFile = c.file;
        CurrentVocFile().Count = 40;
        CurrentSelection().shownCount = 40;
        CurrentMainState().StatusTrain = c.train;
        CurrentSelection().chapText = c.chapters;
        UpdateStatusLine();
        frame.PlaceStatusLine();
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(fits()) << label->text().toStdString() << " in " << label->width();
    }
    // The short line keeps its place between the panels and the window's font.
    CurrentMainState().StatusTrain.clear();
    CurrentSelection().chapText.clear();
    CurrentMainState().StatusFile = "Cicero";
    UpdateStatusLine();
    EXPECT_EQ(label->x(), 8 + frame.picLeft->width());
    EXPECT_EQ(label->font(), frame.font());
}
