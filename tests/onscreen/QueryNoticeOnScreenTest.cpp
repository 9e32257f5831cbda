// The answer box of the query window on a real display, typed into with the X
// keyboard as a learner types (tests/support/run_on_x_display.sh).
#include "ScreenWait.h"
#include "core/settings/Session.h"
#include "training/QueryWindowFixture.h"

#include "core/window/FormTracking.h"
#include "mainwin/frmSaveAs.h"
#include "platform/Dialogs.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"
#include "XPointer.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iterator>

namespace {

constexpr int kPollMs = 50;        // how often the learner looks for the message box
constexpr int kGiveUpPolls = 100;  // 5 s: the box never took the keyboard

class QueryNoticeOnScreen : public QueryWindowFixture {
protected:
    void TearDown() override {
        if (QMessageBox* m = OpenNotice()) m->close();
        DialogSeam::SetTestMode(true);
        QueryWindowFixture::TearDown();
    }
    // A lesson asking one German word into Hebrew (אָדָם) in a Hebrew glyph font,
    // typed right to left; the learner clicks into the answer box (the nth time at
    // another point: the X pointer waits for a move that changes its place).
    frmAbfrage& AskHebrew(int nth) {
        constexpr int32_t kGerman = 1, kHebrew = 2;
        styles_[size_t(kHebrew)].FontName = QStringLiteral("Bwhebb");
        styles_[size_t(kHebrew)].Backwards = true;
        CurrentVocFile().Opts().SetInt(Opt_MainSty1, int16_t(kGerman));
        CurrentVocFile().Opts().SetInt(Opt_MainSty2, int16_t(kHebrew));
        CurrentSession().Opts.SetBool(Opt_InputOn, true);
        const QString answer = "<sty " + styles_[size_t(kHebrew)].Shortcut + ">'a'd~";
        StartLesson(3, {Entry{"x\r\n<ent><wrd><lin>Mensch</lin></wrd></ent>",
                              "x\r\n<ent><wrd><lin>" + answer + "</lin></wrd></ent>"}});
        for (int32_t i = 1; i <= CurrentLesson().Opts().Long(Opt_UnitCount); ++i)
            lesson->UnitList[size_t(i)].Direction = 0;
        frmAbfrage& w = Show(800, 600);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.window()));
        constexpr int kStep = 12;
        QWidget* box = w.rtfInput->viewport();
        EXPECT_TRUE(XClick(box, QPoint(box->width() / 2 + nth * kStep, box->height() / 2)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.rtfInput; }, kScreenWaitMs));
        return w;
    }
    // Runs `modal`, which waits in its own event loop until the learner answers it;
    // the learner acts (`act`) from inside that loop as soon as the modal window has
    // the keyboard, or gives up after a while and closes it. True when `act` was.
    static bool AnswerFromInside(const std::function<void()>& modal, const std::function<bool(QWidget&)>& act) {
        bool acted = false;
        int polls = 0;
        QTimer learner;
        learner.setInterval(kPollMs);
        QObject::connect(&learner, &QTimer::timeout, [&] {
            QWidget* open = QApplication::activeModalWidget();
            if (open && open->isActiveWindow()) {
                learner.stop();
                acted = act(*open);
            } else if (++polls > kGiveUpPolls) {
                learner.stop();
                if (open) open->close();
            }
        });
        learner.start();
        modal();
        return acted;
    }
};

// A Greek letter typed into the Hebrew answer is refused in a notice. The learner
// closes it (by Return, Escape or its button) and types on at once: the next letter
// is in the answer, also when the window system sent its key to the notice before
// the notice had given the keyboard back.
TEST_F(QueryNoticeOnScreen, TheLetterTypedRightAfterTheNoticeIsInTheAnswer) {
    const XKeyboardLayouts keyboard(QStringLiteral("us,gr"));
    ASSERT_TRUE(keyboard.Ok()) << "setxkbmap";
    const struct {
        const char* name;
        const char* key;  // the key that answers the notice; none: its OK button
    } answers[] = {{"Return", "Return"}, {"Escape", "Escape"}, {"OK button", nullptr}};
    for (int nth = 0; nth < int(std::size(answers)); ++nth) {
        const auto& a = answers[nth];
        SCOPED_TRACE(a.name);
        frmAbfrage& w = AskHebrew(nth);
        ASSERT_EQ(QApplication::focusWidget(), w.rtfInput);
        DialogSeam::SetTestMode(false);                                   // the real notice
        ASSERT_TRUE(XDo({QStringLiteral("type"), QStringLiteral("a")}));  // alef
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.rtfInput->Text() == QLatin1String("a"); }, kScreenWaitMs))
            << w.rtfInput->Text().toStdString();
        ASSERT_TRUE(XDo({QStringLiteral("type"), QString::fromUtf8("\u03BB")}));
        QMessageBox* notice = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (notice = OpenNotice()) != nullptr && notice->isActiveWindow(); },
                                    kScreenWaitMs))
            << "no notice took the keyboard";
        // The answer and the dalet right after it, as fast as a learner types.
        if (a.key) ASSERT_TRUE(XDo({QStringLiteral("key"), QString::fromLatin1(a.key), QStringLiteral("d")}));
        else ASSERT_TRUE(XClick(notice->button(QMessageBox::Ok)) && XKey(QStringLiteral("d")));
        EXPECT_TRUE(QTest::qWaitFor([] { return !OpenNotice(); }, kScreenWaitMs)) << "the notice stayed open";
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.rtfInput->Text() == QLatin1String("da"); }, kScreenWaitMs))
            << w.rtfInput->Text().toStdString();
        EXPECT_FALSE(w.SolutionShown) << "the key that closed the notice handed the answer in";
        if (QMessageBox* m = OpenNotice()) m->close();
        DialogSeam::SetTestMode(true);
    }
}

// A message of the lesson stands over the answer box; the learner answers it (by
// Return or its button) and types on at once: the next letter is in the answer,
// also when the window system sent its key to the box before the box was gone, and
// the Return that answered the box hands no answer in.
TEST_F(QueryNoticeOnScreen, TheLetterTypedRightAfterAMessageIsInTheAnswer) {
    const struct {
        const char* name;
        const char* key;  // the key that answers the message; none: its OK button
    } answers[] = {{"Return", "Return"}, {"OK button", nullptr}};
    for (int nth = 0; nth < int(std::size(answers)); ++nth) {
        const auto& a = answers[nth];
        SCOPED_TRACE(a.name);
        frmAbfrage& w = AskHebrew(nth);
        ASSERT_EQ(QApplication::focusWidget(), w.rtfInput);
        ASSERT_TRUE(XDo({QStringLiteral("type"), QStringLiteral("a")}));  // alef
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.rtfInput->Text() == QLatin1String("a"); }, kScreenWaitMs))
            << w.rtfInput->Text().toStdString();
        DialogSeam::SetTestMode(false);  // the real message box
        int answered = 0;
        const bool typed = AnswerFromInside(
            [&] { answered = MsgBox(QStringLiteral("Weiter?"), vbOKCancel); },
            [&](QWidget& box) {
                return a.key ? XDo({QStringLiteral("key"), QString::fromLatin1(a.key), QStringLiteral("d")})
                             : XClick(qobject_cast<QMessageBox*>(&box)->defaultButton()) && XKey(QStringLiteral("d"));
            });
        DialogSeam::SetTestMode(true);
        ASSERT_TRUE(typed) << "no message took the keyboard";
        EXPECT_EQ(answered, vbOK);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.rtfInput->Text() == QLatin1String("da"); }, kScreenWaitMs))
            << w.rtfInput->Text().toStdString();
        EXPECT_FALSE(w.SolutionShown) << "the key that answered the message handed the answer in";
    }
}

// A window shown modally over the lesson, answered by a line and Return; the
// learner types on at once: the next letter is in the answer, not in the line of
// the hidden window.
TEST_F(QueryNoticeOnScreen, TheLetterTypedRightAfterAModalWindowIsInTheAnswer) {
    frmAbfrage& w = AskHebrew(0);
    ASSERT_EQ(QApplication::focusWidget(), w.rtfInput);
    ASSERT_TRUE(XDo({QStringLiteral("type"), QStringLiteral("a")}));  // alef
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.rtfInput->Text() == QLatin1String("a"); }, kScreenWaitMs))
        << w.rtfInput->Text().toStdString();
    QWidget form(w.window(), Qt::Dialog);
    form.setObjectName(QStringLiteral("frmAsk"));
    auto* line = new QLineEdit(&form);
    QObject::connect(line, &QLineEdit::returnPressed, &form, [&form] { HideFormTracked(&form); });
    const bool typed =
        AnswerFromInside([&] { ShowFormTracked(&form, 1); },
                         [](QWidget&) {
                             return XDo({QStringLiteral("type"), QStringLiteral("x")}) &&
                                    XDo({QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("d")});
                         });
    ASSERT_TRUE(typed) << "the window did not take the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.rtfInput->Text() == QLatin1String("da"); }, kScreenWaitMs))
        << w.rtfInput->Text().toStdString();
    EXPECT_EQ(line->text(), QLatin1String("x"));
    EXPECT_FALSE(w.SolutionShown) << "the key that answered the window handed the answer in";
}

// The copy window, kept and run again, answered by Return; the learner types on at
// once: the next letter is in the answer.
TEST_F(QueryNoticeOnScreen, TheLetterTypedRightAfterTheCopyWindowIsInTheAnswer) {
    frmAbfrage& w = AskHebrew(2);  // another point than the window before
    ASSERT_EQ(QApplication::focusWidget(), w.rtfInput);
    SaveAsAnswer answer;
    const bool typed =
        AnswerFromInside([&answer] { answer = ShowSaveAs(SaveAsMode::Copy); },
                         [](QWidget&) {
                             return XDo({QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("d")});
                         });
    ASSERT_TRUE(typed) << "the copy window did not take the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.rtfInput->Text() == QLatin1String("d"); }, kScreenWaitMs))
        << w.rtfInput->Text().toStdString();
    EXPECT_FALSE(answer.Cancel);
}

}  // namespace
