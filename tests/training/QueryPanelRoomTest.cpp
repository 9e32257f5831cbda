// The room of the query window's parts: hiding the box chart and the statistics
// keeps their room, and a style list of hidden styles gives the answer row its
// least height.
#include "QueryWindowFixture.h"

#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"

#include <QFrame>

namespace {

class PanelRoom : public QueryWindowFixture {
protected:
    void SetUp() override {
        QueryWindowFixture::SetUp();
        SetOptStr(Opt_SpecialChars1, QString());
        SetOptStr(Opt_SpecialChars2, QString());
        StartLesson(3, {{"x\r\n<ent><wrd><lin>amicus</lin></wrd></ent>", "x\r\n<ent><wrd><lin>Freund</lin></wrd></ent>"}});
    }
};

TEST_F(PanelRoom, HiddenBoxChartAndStatisticsKeepTheirRoom) {
    SetOptBool(Opt_ShowBox, true);
    SetOptBool(Opt_ShowStat, true);
    frmAbfrage& w = Show(800, 600);
    const QRect question = w.picText[0]->geometry(), solution = w.picText[1]->geometry();
    EXPECT_FALSE(w.picBox->isHidden());
    EXPECT_FALSE(w.f3dInfo->isHidden());
    SetOptBool(Opt_ShowBox, false);
    SetOptBool(Opt_ShowStat, false);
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
    const std::vector<StyleRec> kept = gStyles;
    for (int32_t s = 1; s <= gStyleCount && s < int32_t(gStyles.size()); ++s) gStyles[size_t(s)].Hidden = true;
    w.RestorePictures();
    EXPECT_EQ(w.rtfInput->height(), 8);
    gStyles = kept;
    w.RestorePictures();
    EXPECT_EQ(w.rtfInput->height(), shown);
}

}  // namespace
