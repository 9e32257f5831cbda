// The room of the query window's parts: hiding the box chart and the statistics
// keeps their room, and a style list of hidden styles gives the answer row its
// least height.
#include "QueryWindowFixture.h"

#include "core/settings/Session.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/fonts/TextDraw.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"

#include <QFrame>
#include <QTextDocument>

#include <cmath>

namespace {

class PanelRoom : public QueryWindowFixture {
protected:
    void SetUp() override {
        QueryWindowFixture::SetUp();
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
        StartLesson(3,
                    {{"x\r\n<ent><wrd><lin>amicus</lin></wrd></ent>", "x\r\n<ent><wrd><lin>Freund</lin></wrd></ent>"}});
    }
};

TEST_F(PanelRoom, HiddenBoxChartAndStatisticsKeepTheirRoom) {
    CurrentSession().Opts.SetBool(Opt_ShowBox, true);
    CurrentSession().Opts.SetBool(Opt_ShowStat, true);
    frmAbfrage& w = Show(800, 600);
    const QRect question = w.picText[0]->geometry(), solution = w.picText[1]->geometry();
    EXPECT_FALSE(w.picBox->isHidden());
    EXPECT_FALSE(w.f3dInfo->isHidden());
    CurrentSession().Opts.SetBool(Opt_ShowBox, false);
    CurrentSession().Opts.SetBool(Opt_ShowStat, false);
    w.RestorePictures();
    EXPECT_TRUE(w.picBox->isHidden());
    EXPECT_TRUE(w.f3dInfo->isHidden());
    EXPECT_EQ(w.picText[0]->geometry(), question);
    EXPECT_EQ(w.picText[1]->geometry(), solution);
}

TEST_F(PanelRoom, AllStylesHiddenGiveTheLeastLineHeight) {
    frmAbfrage& w = Show(800, 600);
    const int shown = w.rtfInput->height();
    EXPECT_GT(shown, 8);
    const std::vector<StyleRec> kept = styles_->Styles;
    for (int32_t s = 1; s <= styles_->Count && s < int32_t(styles_->Styles.size()); ++s)
        styles_[size_t(s)].Hidden = true;
    w.RestorePictures();
    // The least line of 8 pixels, inside the box's frame and margins.
    const int chrome = 2 * w.rtfInput->frameWidth() + 2 * int(std::ceil(w.rtfInput->document()->documentMargin()));
    EXPECT_EQ(w.rtfInput->height(), 8 + chrome);
    for (size_t s = 0; s < kept.size(); ++s) styles_[s] = kept[s];
    w.RestorePictures();
    EXPECT_EQ(w.rtfInput->height(), shown);
}

TEST_F(PanelRoom, TheAnswerBoxKeepsRoomForTwentyLettersAndThePaletteMovesBelow) {
    // A long palette, as the Latin and German presets give.
    // The palette offers the answer's language only: the whole set is language 2's.
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
    CurrentVocFile().Opts().SetStr(
        Opt_SpecialChars2, QStringLiteral("\u00E4\u00F6\u00FC\u00DF\u00E9\u00E8\u00EA\u00E1\u00E0\u00E2\u00ED\u00EC"
                                          "\u00C4\u00D6\u00DC\u00F3\u00F2\u00F4\u00FA\u00F9"));
    CurrentSession().Opts.SetBool(Opt_ShowSpecialChar, true);
    FontSpec font;
    font.Name = styles_[1].FontName;
    font.Size = 14;
    const double twenty = 20.0 * TextWidth(font, QStringLiteral("abcdefghijklmnopqrstuvwxyz")) / 26.0;
    struct Case {
        int width, height;
        bool below;
    } cases[] = {{420, 600, true}, {800, 600, false}, {1600, 1200, false}};
    for (const Case& c : cases) {
        frmAbfrage& w = Show(c.width, c.height);
        w.RestorePictures();
        const QRect box = w.rtfInput->geometry(), palette = w.picSpecialChar->geometry();
        EXPECT_GE(box.width(), int(twenty * 0.95)) << c.width;
        ASSERT_TRUE(w.picSpecialChar->isVisibleTo(&w)) << c.width;
        EXPECT_FALSE(box.intersects(palette)) << c.width;
        EXPECT_EQ(palette.top() >= box.bottom(), c.below)
            << c.width << ": box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height()
            << ", palette " << palette.x() << "," << palette.y() << " " << palette.width();
        // Nothing else covers the row: the question field keeps clear of box and palette.
        EXPECT_FALSE(w.picText[0]->geometry().intersects(box)) << c.width;
        EXPECT_FALSE(w.picText[0]->geometry().intersects(palette)) << c.width;
        EXPECT_TRUE(w.rect().contains(palette)) << c.width;
    }
}

}  // namespace
