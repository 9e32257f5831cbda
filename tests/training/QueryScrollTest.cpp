// Moving the input focus from gap to gap in the query window: the smooth scroll
// of the question field, the threshold below which it stays, and the gap's sound
// in dictation.
#include "QueryWindowFixture.h"

#include "core/settings/Session.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/layout/LayoutModel.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// A forms entry of `lines` lines, each with a typed gap; with a sound per line
// when `sounds` is set (line i links "a.wav" for odd i, "b.wav" for even).
QueryWindowFixture::Entry FormsEntry(int lines, bool sounds) {
    QString text = "x\r\n<ent><wrd>";
    for (int i = 1; i <= lines; ++i) {
        const QString media = !sounds ? QString()
                              : i % 2 ? "<med><aud>a.wav</aud></med>"
                                      : "<med><aud>b.wav</aud></med>";
        text += QStringLiteral("<lin.f>amo%1%2</lin>").arg(i).arg(media);
    }
    text += "</wrd></ent>";
    QueryWindowFixture::Entry e{text, text, 1};
    e.quWordMask = e.anWordMask = QString(lines, QLatin1Char('3'));
    return e;
}

class FocusMove : public QueryWindowFixture {
protected:
    void SetUp() override {
        QueryWindowFixture::SetUp();
        CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 100);
        CurrentLesson().Opts().SetInt(Opt_GapPercMC, 0);
        CurrentLesson().Opts().SetInt(Opt_GapPercCross, 0);
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
        // One text size, so that a long entry overflows the question field.
        CurrentSession().Opts.SetSng(Opt_ExpMinAbf, 14);
        CurrentSession().Opts.SetSng(Opt_ExpMaxAbf, 14);
    }
};

// The question field of the long entry, shown in a small window with the first
// gap focused at the top.
class LongEntry : public FocusMove {
protected:
    frmAbfrage& ShowLong() {
        StartLesson(3, {FormsEntry(60, false)});
        frmAbfrage& w = Show(800, 600);
        EXPECT_TRUE(w.Work.SlotLayouts[1].Overflow);
        EXPECT_EQ(lesson->FocusGap, 1);
        EXPECT_EQ(w.vsbText[0]->value(), 0);
        return w;
    }
    // Every value the question field's bar takes from now on.
    void Record(frmAbfrage& w) {
        values_.clear();
        QObject::disconnect(recording_);
        recording_ = QObject::connect(w.vsbText[0], &QScrollBar::valueChanged, [this](int v) { values_.push_back(v); });
    }
    // Moves the bar as code does, without the window taking it for the user's scroll.
    static void SetBar(frmAbfrage& w, int value) {
        ++w.EventGuard;
        w.vsbText[0]->setValue(value);
        --w.EventGuard;
        w.PrintVoc(1, true);
    }
    void TearDown() override {
        QObject::disconnect(recording_);
        FocusMove::TearDown();
    }
    std::vector<int> values_;
    QMetaObject::Connection recording_;
};

TEST_F(LongEntry, SmoothScrollOrJumpEndsOnTheSameTarget) {
    frmAbfrage& w = ShowLong();
    const int last = int(lesson->Gaps.Count);
    int target = -1;
    for (float seconds : {0.0f, 0.25f}) {
        SCOPED_TRACE(seconds);
        CurrentSession().Opts.SetSng(Opt_SlowScrollTime, 0);
        w.FillInFocus(1);
        ASSERT_EQ(w.vsbText[0]->value(), 0);
        CurrentSession().Opts.SetSng(Opt_SlowScrollTime, seconds);
        Record(w);
        w.FillInFocus(last);
        ASSERT_FALSE(values_.empty());
        if (target < 0) target = values_.back();
        EXPECT_GT(target, 0);
        EXPECT_EQ(values_.back(), target);
        EXPECT_EQ(w.vsbText[0]->value(), target);
        if (seconds == 0) {
            EXPECT_EQ(values_.size(), 1u) << "without a scroll time the field jumps in one pass";
        } else {
            EXPECT_GT(values_.size(), 2u) << "the field passes through the values between";
            EXPECT_TRUE(std::is_sorted(values_.begin(), values_.end()));
        }
        // The answer box lies over the gap, inside the question field.
        EXPECT_EQ(lesson->FocusGap, last);
        EXPECT_FALSE(w.rtfInput->isHidden());
        EXPECT_GE(w.rtfInput->y(), w.picText[0]->y());
        EXPECT_LE(w.rtfInput->y() + w.rtfInput->height(), w.picText[0]->y() + w.picText[0]->height());
    }
}

TEST_F(LongEntry, ATargetWithinTenBarUnitsDoesNotScroll) {
    CurrentSession().Opts.SetSng(Opt_SlowScrollTime, 0);
    frmAbfrage& w = ShowLong();
    // A gap below the first view whose target lies inside the bar's range.
    int gap = int(lesson->Gaps.Count), target = 0;
    for (; gap > 1; --gap) {
        SetBar(w, 0);
        w.FillInFocus(gap);
        target = w.vsbText[0]->value();
        if (target < w.vsbText[0]->maximum() - 20) break;
    }
    ASSERT_GT(target, 20);
    ASSERT_LT(target, w.vsbText[0]->maximum() - 20);
    const struct {
        int offset;
        int stays;  // where the bar ends
    } cases[] = {{0, 0}, {-10, -10}, {10, 10}, {-11, 0}, {11, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        SetBar(w, target + c.offset);
        Record(w);
        w.FillInFocus(gap);
        EXPECT_EQ(w.vsbText[0]->value(), target + c.stays);
        EXPECT_EQ(values_.size(), c.stays == c.offset ? 0u : 1u);
        EXPECT_EQ(lesson->FocusGap, gap);
    }
}

TEST_F(LongEntry, ScrollingByTheUserKeepsTheTypedTextAndDropsTheFocus) {
    frmAbfrage& w = ShowLong();
    ASSERT_FALSE(w.rtfInput->isHidden());
    w.rtfInput->setText(QStringLiteral("amo"));
    w.vsbText[0]->setValue(w.vsbText[0]->maximum() / 2);
    EXPECT_EQ(lesson->FocusGap, 0);
    EXPECT_TRUE(w.rtfInput->isHidden());
    EXPECT_TRUE(GapTypedText(*GapAt(lesson->Gaps, 1)).contains(QStringLiteral("amo")))
        << GapTypedText(*GapAt(lesson->Gaps, 1)).toStdString();
    // Focusing the gap again brings the text back into the answer box.
    CurrentSession().Opts.SetSng(Opt_SlowScrollTime, 0);
    w.FillInFocus(1);
    EXPECT_EQ(w.vsbText[0]->value(), 0);
    EXPECT_EQ(w.rtfInput->Text(), QStringLiteral("amo"));
}

TEST_F(FocusMove, DictationPlaysTheGapsSoundOncePerChangeOfFocus) {
    Sound("a.wav");
    Sound("b.wav");
    CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + 4, 1);  // dictation: at once
    CurrentSession().Opts.SetSng(74008, 0);
    StartLesson(5, {FormsEntry(3, true)});
    frmAbfrage& w = Show(800, 600);
    ASSERT_EQ(w.WindowMode, 5);
    EXPECT_EQ(lesson->FocusGap, 1);
    EXPECT_EQ(Playing(), "a.wav") << "the first gap's sound when the entry is shown";
    const struct {
        int gap;
        bool solutionShown;
        const char* plays;
    } moves[] = {
        {1, false, ""},       // the same gap again
        {2, false, "b.wav"},  //
        {2, false, ""},       //
        {3, false, "a.wav"},  //
        {0, false, ""},       // no gap
        {3, false, "a.wav"},  // back to the gap last focused before
        {2, true, ""},        // the solution is shown: dictation is over
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.gap);
        w.SolutionShown = m.solutionShown;
        Device().Command("close");
        w.FillInFocus(m.gap);
        EXPECT_EQ(lesson->FocusGap, m.gap);
        EXPECT_EQ(Playing(), QString::fromLatin1(m.plays));
    }
}

// A translation entry has no gaps of its own: in dictation each asked line becomes
// one, the line's sound plays when it is focused, and the learner writes that line.
TEST_F(FocusMove, DictationOfATranslationEntryPlaysAndTakesTheLineToWrite) {
    Sound("a.wav");
    Sound("b.wav");
    CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + 4, 1);  // dictation: at once
    CurrentSession().Opts.SetSng(74008, 0);
    CurrentSession().Opts.SetSng(Opt_SlowScrollTime, 0);
    const QString word =
        "x\r\n<ent><wrd><lin>amo<med><aud>a.wav</aud></med></lin>"
        "<lin>amas<med><aud>b.wav</aud></med></lin></wrd></ent>";
    QueryWindowFixture::Entry e{word, "x\r\n<ent><wrd><lin>ich liebe</lin><lin>du liebst</lin></wrd></ent>"};
    e.quWordMask = e.anWordMask = QStringLiteral("33");
    StartLesson(5, {e});
    frmAbfrage& w = Show(800, 600);
    ASSERT_EQ(w.WindowMode, 5);
    ASSERT_EQ(lesson->Gaps.Count, 2);
    EXPECT_EQ(GapKind(*GapAt(lesson->Gaps, 1)), 1);
    EXPECT_EQ(lesson->FocusGap, 1);
    EXPECT_EQ(Playing(), "a.wav") << "the sound of the first line to write";
    for (const auto& [gap, plays] : {std::pair{2, "b.wav"}, std::pair{1, "a.wav"}}) {
        Device().Command("close");
        w.FillInFocus(gap);
        EXPECT_EQ(Playing(), QString::fromLatin1(plays));
    }
    // The answer box lies over the hidden line in the question field; the line typed is right.
    ASSERT_FALSE(w.rtfInput->isHidden());
    EXPECT_GE(w.rtfInput->y(), w.picText[0]->y());
    QTest::keyClicks(w.rtfInput, "amo");
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    EXPECT_EQ(GapFirstGrade(*GapAt(lesson->Gaps, 1)), 100);
    EXPECT_EQ(GapResult(*GapAt(lesson->Gaps, 1)), 1);
}

// A resize lays the dictation out again: the line to write stays hidden under its
// answer box, which keeps its size over the question field.
TEST_F(FocusMove, DictationKeepsItsLinesHiddenWhenTheWindowIsResized) {
    CurrentSession().Opts.SetSng(74008, 0);
    const QString word = "x\r\n<ent><wrd><lin>amo</lin><lin>amas</lin></wrd></ent>";
    QueryWindowFixture::Entry e{word, "x\r\n<ent><wrd><lin>ich liebe</lin><lin>du liebst</lin></wrd></ent>"};
    e.quWordMask = e.anWordMask = QStringLiteral("33");
    StartLesson(5, {e});
    frmAbfrage& w = Show(800, 600);
    ASSERT_EQ(lesson->FocusGap, 1);
    const int boxWidth = w.rtfInput->width();
    for (const QSize size : {QSize(934, 600), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        w.resize(size);
        QApplication::processEvents();
        ASSERT_FALSE(w.rtfInput->isHidden());
        EXPECT_GE(w.rtfInput->width(), boxWidth * 3 / 4);
        EXPECT_GE(w.rtfInput->y(), w.picText[0]->y());
        EXPECT_EQ(lesson->Gaps.Count, 2);
        EXPECT_EQ(lesson->FocusGap, 1);
    }
    QTest::keyClicks(w.rtfInput, "amo");
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    EXPECT_EQ(GapFirstGrade(*GapAt(lesson->Gaps, 1)), 100);
}

}  // namespace
