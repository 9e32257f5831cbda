// A new file made through Vokabeldatei > Neu in the 800x600 main window: the editor
// opens on it with a blank entry to type into, which the status line does not count,
// and the information panel shows its rows in view.
#include "OwnScriptFixture.h"

#include "core/settings/Session.h"
#include "core/window/HelpTopics.h"

namespace {

class NewFileEditorTest : public OwnScriptFixture {};

TEST_F(NewFileEditorTest, TheBlankEntryIsNotCountedAndTheInformationRowsStandInView) {
    SignIn();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Frame().size(), QSize(800, 600));
    ASSERT_NO_FATAL_FAILURE(NewFile("Latein", "Latein", "Deutsch"));
    frmDBEdit& ed = frmDBEdit::Default();
    ASSERT_EQ(ed.List.Count(), 1) << "the blank entry to type into";
    const QString status = Frame().lblStatus->text();
    EXPECT_TRUE(status.contains("Eigene")) << status.toStdString();
    EXPECT_FALSE(status.contains("Vokabel")) << status.toStdString();

    // The information panel of part 1 shows several rows, each box whole inside the
    // panel, and the panel whole inside the editor.
    EditInputPage& page = Page();
    const auto& panel = page.panels[1];
    ASSERT_TRUE(panel.f3dAdd->isVisible());
    const QRect shownPage(page.mapTo(&ed, QPoint(0, 0)), page.size());
    const QRect panelRect(panel.f3dAdd->mapTo(&ed, QPoint(0, 0)), panel.f3dAdd->size());
    EXPECT_TRUE(ed.rect().contains(panelRect));
    EXPECT_TRUE(shownPage.contains(panelRect));
    int inView = 0;
    for (const RichTextBox* box : panel.rtfAdd) {
        if (!box->isVisible()) continue;
        EXPECT_TRUE(panel.f3dAdd->rect().contains(box->geometry()));
        ++inView;
    }
    EXPECT_GE(inView, 5) << "Vorgeben, Richtig, Falsch, Info and Rätsel each have a row";

    // Once typed into, the entry counts.
    QWidget* line = Focus(1);
    ASSERT_NE(line, nullptr);
    Keys(line, "amicus");
    NextEntry();
    EXPECT_TRUE(Frame().lblStatus->text().contains("(1 Vokabel)")) << Frame().lblStatus->text().toStdString();
}

// Vokabeldatei > Neu with a file open closes it on the way to the new-file window:
// the language step it passes does not explain itself first, and no hint of the
// language list stays behind; the new-file window explains itself as always.
TEST_F(NewFileEditorTest, TheLanguageHintDoesNotShowOnTheWayToTheNewFileWindow) {
    SignIn();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(NewFile("Latein", "Latein", "Deutsch"));
    frmDBEdit::Default().mnuOK->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(CurrentVocFile().File.Name.isEmpty());
    // Every step's short information is due once more, as for a new learner.
    hintCloser_.stop();
    CurrentSession().Opts.SetBool(kOptHintOff, false);
    for (int32_t topic = 1; topic <= 132; ++topic) SetHintAutoLeft(CurrentSession().Opts, topic, 1);
    QList<int32_t> shown;
    QObject::disconnect(&hintCloser_, nullptr, nullptr, nullptr);
    QObject::connect(&hintCloser_, &QTimer::timeout, [&shown] {
        if (!frmHint::Exists() || !frmHint::Default().isVisible()) return;
        shown << gHelpTopic;
        frmHint::Default().cmdOK->click();
    });
    hintCloser_.start(0);
    Frame().mnuFileNew->trigger();
    QApplication::processEvents();
    hintCloser_.stop();
    EXPECT_FALSE(shown.contains(27)) << "the language list's hint";
    EXPECT_FALSE(shown.contains(28)) << "the language list's hint";
    EXPECT_TRUE(frmFileInfo::Default().isVisible());
    EXPECT_EQ(shown, QList<int32_t>{gHelpTopic}) << "the new-file window's own hint";
    EXPECT_FALSE(frmHint::Default().isVisible());
}

}  // namespace
