// Media of a newly asked entry in the query window: the asked word's sound at
// once, later or only on a click, a picture that waits for a click, and which part
// plays when the entry's masks ask no line.
#include "QueryWindowFixture.h"

#include "core/settings/Session.h"
#include "render/RunRec.h"
#include "render/layout/LayoutModel.h"
#include "training/services/TextBoxServices.h"
#include "training/services/Lesson.h"
#include "support/CurrentMediaOwners.h"

#include <QLabel>
#include <QTest>

namespace {

// A word line with a media link.
QString Line(const QString& word, const QString& media) {
    return "<lin>" + word + (media.isEmpty() ? QString() : "<med>" + media + "</med>") + "</lin>";
}
QString Side(const QString& words, const QString& sentences = QString()) {
    return "x\r\n<ent><wrd>" + words + "</wrd>" + (sentences.isEmpty() ? QString() : "<phr>" + sentences + "</phr>") +
           "</ent>";
}

class AutoPlay : public QueryWindowFixture {
protected:
    void SetUp() override {
        QueryWindowFixture::SetUp();
        CurrentSession().Opts.SetSng(74008, 0);  // no set delay before a sound starts
        Sound("a.wav");
        Sound("b.wav");
        Sound("s.wav");
        Picture("p.png");
    }
    // Clicks the first word of the question field that carries media, as the mouse
    // in the question field does.
    int16_t ClickMediaWord(frmAbfrage& w) {
        const SlotLayout& layout = w.Work.SlotLayouts[1];
        const auto& runs = w.Work.Runs[1];
        for (const FragmentRec& f : layout.Fragments) {
            if (f.Run < 1 || f.Run >= int32_t(runs.size())) continue;
            const RunRec& run = runs[size_t(f.Run)];
            if ((run.kind == 1 || run.kind == 2) && run.mediaSet >= 1)
                return ClickTextPart(CurrentMediaOwners(), w.Work, w.Parsed, 1, (f.X + f.Right) / 2.0,
                                     (f.Y + f.Bottom) / 2.0, 1, 12, &w, lesson->TextBoxes[1].Side);
        }
        return -1;
    }
    static bool PictureShown(frmAbfrage& w) {
        return w.imgBitmap->isVisible() || (frmMedShow::Exists() && frmMedShow::Default().isVisible());
    }
};

TEST_F(AutoPlay, AskedWordsSoundFollowsTheQueryOption) {
    CurrentSession().Opts.SetSng(74007, 0.3f);  // Opt_PlayAudioDelay
    const struct {
        int16_t option;  // Opt_AudioPlayMode2
        bool atOnce, delayed;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + 2, c.option);
        StartLesson(3, {{Side(Line("amicus", "<aud>a.wav</aud>")), Side(Line("Freund", ""))}});
        Device().Command("close");
        frmAbfrage& w = Show();
        QTimer* timer = frmTest::Default().tmrMedia;
        EXPECT_EQ(Playing(), c.atOnce ? "a.wav" : "");
        EXPECT_EQ(timer->isActive(), c.delayed);
        if (c.delayed) {
            EXPECT_EQ(timer->interval(), 300);
            ASSERT_TRUE(QTest::qWaitFor([] { return SoundPlays(); }, 3000));
            EXPECT_EQ(Playing(), "a.wav");
        }
        // A click on the word plays it whatever the option says.
        Device().Command("close");
        EXPECT_EQ(ClickMediaWord(w), 1);
        EXPECT_EQ(Playing(), "a.wav");
    }
}

TEST_F(AutoPlay, PictureWaitsForAClickWhenItsOptionSaysSo) {
    const struct {
        int16_t option;  // Opt_PlayMode1
        bool inWindow, inMediaWindow;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        CurrentSession().Opts.SetInt(72109, c.option);
        if (frmMedShow::Exists()) frmMedShow::Default().hide();
        // The previous entry's picture stays until it is clicked away.
        if (frmAbfrage::Exists()) frmAbfrage::Default().imgBitmap->hide();
        StartLesson(3, {{Side(Line("domus", "<pic>p.png</pic>")), Side(Line("Haus", ""))}});
        frmAbfrage& w = Show();
        EXPECT_EQ(w.imgBitmap->isVisible(), c.inWindow);
        EXPECT_EQ(frmMedShow::Exists() && frmMedShow::Default().isVisible(), c.inMediaWindow);
        if (!c.inWindow && !c.inMediaWindow) {
            EXPECT_EQ(ClickMediaWord(w), 1);
            EXPECT_TRUE(PictureShown(w));
        }
    }
}

TEST_F(AutoPlay, TheAskedLineOrElseTheFirstPartWithMediaPlays) {
    CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + 2, 1);
    CurrentSession().Opts.SetInt(Opt_DispSentAbf, 0);  // example sentences shown at once
    const struct {
        const char* what;
        QString words, sentences, wordMask, sentMask;
        const char* plays;
    } cases[] = {
        {"asked second line", Line("a", "<aud>a.wav</aud>") + Line("b", "<aud>b.wav</aud>"), "", "23", "", "b.wav"},
        {"nothing asked: first part", Line("a", "<aud>a.wav</aud>") + Line("b", "<aud>b.wav</aud>"), "", "22", "",
         "a.wav"},
        {"nothing asked, only the second has media", Line("a", "") + Line("b", "<aud>b.wav</aud>"), "", "22", "",
         "b.wav"},
        {"asked line without media", Line("a", "") + Line("b", "<aud>b.wav</aud>"), "", "32", "", ""},
        {"asked sentence", Line("a", "<aud>a.wav</aud>"), Line("s", "<aud>s.wav</aud>"), "2", "3", "s.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entry e{Side(c.words, c.sentences), Side(Line("w", ""))};
        e.quWordMask = c.wordMask;
        e.quSentMask = c.sentMask;
        e.anSentMask = c.sentMask.isEmpty() ? QString() : QStringLiteral("0");
        StartLesson(3, {e});
        Device().Command("close");
        Show();
        EXPECT_EQ(Playing(), QString::fromLatin1(c.plays));
    }
}

}  // namespace
