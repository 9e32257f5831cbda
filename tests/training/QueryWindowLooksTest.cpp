// What the query window keeps on screen while the learner does something else
// with it: the typed-input switch of the command bar, and a modal message box
// over the window, during which the question and the typed answer stay drawn.
#include "training/QueryLessonFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "training/services/Lesson.h"

#include <QLabel>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

// Pixels of the question field's place in a picture of the whole window that
// differ from the field's background: what the learner sees of the question,
// with every control above the field.
int VisibleQuestionInk(frmAbfrage& w) {
    PictureBox* field = w.picText[0];
    const QImage shot = w.grab().toImage();
    const QRect place = field->geometry().intersected(shot.rect());
    const QRgb back = PictureBox::ToQColor(field->BackColor()).rgb() & 0xFFFFFFu;
    int inked = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFFu) != back) ++inked;
    return inked;
}

TEST_F(QueryLessonWindow, TheInputSwitchKeepsTheBookmarkAndTheAnswerCountGoesWithTheBox) {
    session->User.ShortName = "LP";
    session->User.DefPath = prg_.file("Anwender/LP/Def/");
    CurrentSession().Opts.SetBool(Opt_AnswerLinesShow, true);
    frmAbfrage& w = Show();
    mdiFrame& main = mdiFrame::Default();
    ASSERT_TRUE(w.EntryShown);
    ASSERT_EQ(w.WindowMode, -2);
    ASSERT_FALSE(main.imgBook->isHidden());
    ASSERT_FALSE(w.lblAnswerLines->isHidden());
    ASSERT_EQ(w.lblAnswerLines->text(), "(1)");
    const int32_t shown = lesson->CurEntry.VocNr;

    struct Step {
        int16_t mode;
        bool answerBox;
    };
    // Off to self-judging and back to typed answers.
    for (const Step& step : {Step{-1, false}, Step{-2, true}}) {
        SCOPED_TRACE(step.mode);
        main.imgGen_Click(8);
        QApplication::processEvents();
        ASSERT_EQ(w.WindowMode, step.mode);
        EXPECT_EQ(lesson->CurEntry.VocNr, shown);
        // The entry on display keeps its bookmark button in the command bar.
        EXPECT_FALSE(main.imgBook->isHidden());
        EXPECT_EQ(main.BookEntryNr, shown);
        // The count of the answers sought stands beside the answer box, not alone.
        EXPECT_EQ(!w.rtfInput->isHidden(), step.answerBox);
        EXPECT_EQ(!w.lblAnswerLines->isHidden(), step.answerBox);
    }
}

TEST_F(QueryLessonWindow, TheQuestionStaysDrawnBehindAModalMessageBox) {
    frmAbfrage& w = Show();
    ASSERT_TRUE(w.EntryShown);
    Type(w, QStringLiteral("Fre"));
    const int before = VisibleQuestionInk(w);
    ASSERT_GT(before, 0);

    // A real modal box: the timer looks at the window while the box waits, then closes it.
    const bool testMode = DialogSeam::TestMode();
    DialogSeam::SetTestMode(false);
    int during = -1, storedDuring = -1;
    bool seen = false, answerShown = false;
    QString answerDuring;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        look.stop();
        seen = true;
        during = VisibleQuestionInk(w);
        storedDuring = InkedPixels(w.picText[0]);
        answerShown = w.rtfInput->isVisible();
        answerDuring = w.rtfInput->Text();
        if (!box->buttons().isEmpty()) box->buttons().first()->click();
        if (box->isVisible()) box->done(0);
    });
    look.start();
    MsgBox(QStringLiteral("Nachricht während der Lektion"), vbOKOnly | vbInformation);
    look.stop();
    DialogSeam::SetTestMode(testMode);

    ASSERT_TRUE(seen);
    EXPECT_GT(storedDuring, 0);
    EXPECT_GT(during, before / 2);
    // The typed answer stays in its box.
    EXPECT_TRUE(answerShown);
    EXPECT_EQ(answerDuring.trimmed(), "Fre");
    // And after the box, the question is still there.
    QApplication::processEvents();
    EXPECT_GT(VisibleQuestionInk(w), before / 2);
}

}  // namespace
