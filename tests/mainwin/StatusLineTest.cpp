// The status line: the counts behind the file name, the whole text, and the
// status bar and caption of the main window.
#include "mainwin/StatusLine.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"

#include "core/settings/UserRec.h"
#include "mainwin/mdiFrame.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "support/TestSession.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocCount.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

namespace {

class StatusLineTest : public testing::Test {
protected:
    // What the status line reads, put back when the test ends.
    TestSession session_;
    KeptValue<MainState> mainState_{CurrentMainState()};
    KeptValue<OpenVocFile> vocFile_{CurrentVocFile()};
    KeptValue<Selection> selection_{CurrentSelection()};
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        if (mdiFrame::Exists()) delete &mdiFrame::Default();
    }
    // The status text of what the fixture holds.
    QString Text() const { return StatusLineText(session_.User(), *mainState_, *vocFile_, *selection_); }
    void Reset() {
        session_.User() = gUserTemplate;
        mainState_->CurLangRec.clear();
        mainState_->StatusFile.clear();
        selection_->chapText.clear();
        mainState_->StatusTrain.clear();
        mainState_->StatusTut = false;
        vocFile_->Count = 0;
        selection_->shownCount = 0;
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
    EXPECT_EQ(Text(), "");
    session_.User().ShortName = "anna";
    session_.User().FullName = "Anna Berg";
    EXPECT_EQ(Text(), "[Anna Berg]  ");
    mainState_->CurLangRec = "Latein";
    EXPECT_EQ(Text(), "[Anna Berg]  Latein");
    mainState_->StatusFile = "Cicero";
    vocFile_->Count = 240;
    selection_->shownCount = 36;
    EXPECT_EQ(Text(), "[Anna Berg]  Latein / Cicero  (36 von 240 Vokabeln)");
    mainState_->StatusTrain = "Abfrage";
    mainState_->StatusTut = true;
    selection_->chapText = "Lektion 1, Lektion 2";
    EXPECT_EQ(Text(),
              "[Anna Berg]  Latein / Cicero - Tutorium   (36 von 240 Vokabeln) / Abfrage / Lektion 1, Lektion 2");

    // Without a user and language the file comes first; an empty file shows no counts.
    Reset();
    mainState_->StatusFile = "Neu";
    EXPECT_EQ(Text(), "Neu  ");
}

TEST_F(StatusLineTest, MainWindowShowsTheLineAndTheCaption) {
    mainState_->StatusFile = "Cicero";
    vocFile_->Count = 1;
    UpdateStatusLine();  // no main window yet: nothing happens
    EXPECT_FALSE(mdiFrame::Exists());

    // The status line is shown while its menu entry is checked (option 81002).
    ClearProgramOptions();
    CurrentSession().Opts.SetBool(Opt_MainStatusLine, true);
    mdiFrame& frame = mdiFrame::Default();
    frame.show();
    mainState_->CurLangRec = "Latein";
    UpdateStatusLine();
    auto* label = frame.findChild<QLabel*>("lblStatus");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Latein / Cicero  (1 Vokabel)");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(frame.windowTitle(), "Glossamarunder Latein / Cicero");

    // A new file clears the language and refreshes the line.
    mainState_->CurLangRec.clear();
    mainState_->StatusFile.clear();
    UpdateStatusLine();
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(frame.windowTitle(), "Glossamarunder ");
}

// At the default window size with both side panels, a lesson's line ("... / Superlearning")
// is longer than the room between the panels: it must be shown whole, on the bar's
// whole row or, when even that is too short, in a smaller font.
TEST_F(StatusLineTest, TheLineFitsItsTextBetweenOrBelowTheSidePanels) {
    ClearProgramOptions();
    CurrentSession().Opts.SetBool(Opt_MainStatusLine, true);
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
        session_.User().ShortName = "a";
        session_.User().FullName = c.user;
        mainState_->CurLangRec = "Hebräisch";
        mainState_->StatusFile = c.file;
        vocFile_->Count = 40;
        selection_->shownCount = 40;
        mainState_->StatusTrain = c.train;
        selection_->chapText = c.chapters;
        UpdateStatusLine();
        frame.PlaceStatusLine();
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(fits()) << label->text().toStdString() << " in " << label->width();
    }
    // The short line keeps its place between the panels and the window's font.
    mainState_->StatusTrain.clear();
    selection_->chapText.clear();
    mainState_->StatusFile = "Cicero";
    UpdateStatusLine();
    EXPECT_EQ(label->x(), 8 + frame.picLeft->width());
    EXPECT_EQ(label->font(), frame.font());
}
