// The wait between two entries of a lesson, in the real windows offscreen: in the
// query window the Enter that books an entry has its work done and the next
// question painted within 50 ms (the card move off), also when every entry has a
// sound that starts after its set delay, and the sound still comes after that
// delay; in the matching and multiple-choice window a judged answer is painted
// before the card move, which runs at the speed of the screen's entries.
#include "QueryWindowFixture.h"

#include "core/settings/Session.h"
#include "lesson/SysChart.h"
#include "training/connect/ConnectArea.h"
#include "training/connect/ConnectJudge.h"
#include "training/connect/ConnectRounds.h"
#include "training/connect/ConnectLessonStart.h"
#include "training/connect/frmConnect.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "support/SlowBuild.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The moment of the first paint of the watched fields, since armed, at which the
// awaited state holds (a paint of the field just cleared does not count).
struct FirstPaint : QObject {
    QElapsedTimer* clock = nullptr;
    qint64 at = -1;
    std::function<bool()> awaited;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && at < 0 && awaited && awaited()) at = clock->nsecsElapsed();
        return false;
    }
};

QString Side(const QString& word, const QString& sound) {
    return word + "\r\n<ent><wrd><lin>" + word + "<med><aud>" + sound + "</aud></med></lin></wrd></ent>";
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class LessonWait : public QueryWindowFixture {};

TEST_F(LessonWait, TheNextQuestionIsPaintedWithin50msOfEnterAndItsSoundKeepsItsDelay) {
    const char* words[][2] = {{"amicus", "Freund"}, {"domus", "Haus"}, {"via", "Weg"},
                              {"aqua", "Wasser"},   {"terra", "Erde"}, {"porta", "Tor"}};
    std::vector<Entry> entries;
    for (const auto& w : words) {
        Sound(QString(w[0]) + ".wav");
        entries.push_back({Side(w[0], QString(w[0]) + ".wav"), Side(w[1], QString(w[0]) + ".wav")});
    }
    StartLesson(3, entries);
    CurrentSession().Opts.SetBool(Opt_InputOn, true);
    CurrentSession().Opts.SetBool(Opt_BoxAnim, false);
    CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + 2, 1);  // the asked word's sound at once
    CurrentSession().Opts.SetSng(74008, 0.3f);                // the sound's start delay (Opt_PlayAudioDelayClick)
    frmAbfrage& w = Show(800, 600);
    ASSERT_TRUE(w.EntryShown);

    QElapsedTimer clock;
    clock.start();
    FirstPaint paint;
    paint.clock = &clock;
    w.picText[0]->installEventFilter(&paint);
    std::vector<double> waits;
    for (int k = 0; k < 5 && w.EntryShown; ++k) {
        SCOPED_TRACE(k);
        const int32_t voc = lesson->CurEntry.VocNr;
        QTest::keyClicks(w.rtfInput, QString(words[voc - 1][1]));
        QTest::keyClick(w.rtfInput, Qt::Key_Return);
        ASSERT_TRUE(w.SolutionShown);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.picText[0];
        Device().Command("close");
        paint.at = -1;
        paint.awaited = [this, voc] { return lesson->CurEntry.VocNr != voc; };
        const qint64 start = clock.nsecsElapsed();
        QTest::keyClick(focus, Qt::Key_Return);
        // The key's work is done: the window is ready for the next key.
        const qint64 handled = clock.nsecsElapsed();
        ASSERT_NE(lesson->CurEntry.VocNr, voc);
        // The new entry's sound waits for its delay, then plays.
        EXPECT_EQ(Playing(), "");
        while (paint.at < 0 && clock.nsecsElapsed() - start < 3'000'000'000) QApplication::processEvents();
        ASSERT_GE(paint.at, 0);
        waits.push_back(double(std::max(handled, paint.at) - start) / 1e6);
        ASSERT_TRUE(QTest::qWaitFor([] { return SoundPlays(); }, 1500));
        EXPECT_GE(double(clock.nsecsElapsed() - handled) / 1e6, 250);
        EXPECT_EQ(Playing(), QString(words[lesson->CurEntry.VocNr - 1][0]) + ".wav");
    }
    w.picText[0]->removeEventFilter(&paint);
    ASSERT_GE(waits.size(), 3u);
    // The median, so that a moment of load on a busy machine does not decide.
    EXPECT_LT(Median(waits), 50.0 * kSlowBuildFactor);
}

}  // namespace

// ---- The matching and multiple-choice window

namespace {

class ConnectWait : public testing::Test {
protected:
    TestLesson lesson;
    void TearDown() override {
        if (frmConnect::Exists()) delete &frmConnect::Default();
    }
    // A learning lesson of ten entries in a system of three boxes, with the card
    // move on (a quarter of a second), shown offscreen.
    frmConnect& Start(int16_t type, int16_t pairs) {
        ConnectLessonStart c;
        c.type = type;
        c.pairs = pairs;
        c.cardMove = true;
        frmConnect& w = StartConnectLesson(*lesson, c);
        QApplication::processEvents();
        return w;
    }
};

// A right answer is painted in its colours at once; the card move of the box chart
// follows, a screen's moves at the speed of its number of entries.
TEST_F(ConnectWait, TheJudgedFieldIsPaintedBeforeTheCardMoveWhichRunsAtTheScreensSpeed) {
    const struct { int16_t type, pairs; } cases[] = {{6, 1}, {4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        frmConnect& w = Start(c.type, c.pairs);
        ASSERT_TRUE(w.picBox->isVisible());
        const int16_t screen = w.CurrentScreen();
        const std::vector<int32_t> items = ItemsOfScreen(*lesson, screen);
        ASSERT_EQ(items.size(), size_t(c.pairs));
        const ConItemRec item = lesson->ConItems[size_t(items[0])];
        if (c.type == 4)
            QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(1, item.Ints[kConLeft]).center());
        QElapsedTimer clock;
        clock.start();
        FirstPaint paint;
        paint.clock = &clock;
        paint.awaited = [&] { return lesson->ConItems[size_t(items[0])].Longs[kConState] != kConOpen; };
        w.picField->installEventFilter(&paint);
        QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(2, item.Ints[kConRight]).center());
        const double handled = double(clock.nsecsElapsed()) / 1e6;
        QApplication::processEvents();
        w.picField->removeEventFilter(&paint);
        EXPECT_EQ(lesson->ConItems[size_t(items[0])].Longs[kConState], kConRight1);
        ASSERT_GE(paint.at, 0);
        EXPECT_LT(double(paint.at) / 1e6, 50.0);
        // One move of 250 ms, divided by the entries of the screen.
        const double move = 250.0 / c.pairs;
        EXPECT_GE(handled, 0.8 * move);
        EXPECT_LT(handled, move + 100);
        delete &w;
    }
}

}  // namespace
