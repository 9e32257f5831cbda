// The editor's options: the preview's size steps, the size boxes' input rule, the
// cell boxes' font size, and the settings stored with their defaults for new files.
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/EditOptions.h"
#include "editor/model/EditView.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/ProgramOptions.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

namespace {

class EditOptionsTest : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        styles_->Grow(1);
        styles_->Count = std::max(styles_->Count, 1);
        SetStyleOneSize(10);
    }
    void TearDown() override { ClearProgramOptions(); }
    void SetStyleOneSize(float size) { styles_[1].Size = size; }
    KeptStyleTable styles_;  // the base style whose size the steps start from, put back after the test
};

TEST_F(EditOptionsTest, PreviewStepsCountListPlacesFromTheFirstStyle) {
    struct Case {
        const char* min;
        const char* max;
        int16_t minStep, maxStep, midStep;
    };
    const Case cases[] = {
        {" 8", " 18", -2, 5, 2},  // 1.5 rounds to 2
        {" 9", " 12", -1, 2, 0},  // 0.5 rounds to 0
        {"80", "6", 19, -4, 8},   // no order between the boxes is enforced
        {"10,5", "13", 0, 2, 1},  // "," is no decimal point; 13 counts as 12
    };
    for (const Case& c : cases) {
        EditOptions o;
        o.txtExpMin = QString::fromLatin1(c.min);
        o.txtExpMax = QString::fromLatin1(c.max);
        CalcPreviewSizes(o, *styles_);
        EXPECT_EQ(o.PreviewMinStep, c.minStep) << c.min;
        EXPECT_EQ(o.PreviewMaxStep, c.maxStep) << c.max;
        EXPECT_EQ(o.PreviewMidStep, c.midStep) << c.min;
    }
}

TEST_F(EditOptionsTest, SizeBoxesSnapToTheStandardSizes) {
    const char* cases[][2] = {{"10,5", " 10"}, {"5", " 6"},   {"100", " 80"}, {"abc", " 6"},
                              {"1e99", " 16"}, {"13", " 12"}, {" 18 ", " 18"}};
    for (const auto& c : cases) EXPECT_EQ(ValidateSizeBox(QString::fromLatin1(c[0])).toStdString(), c[1]) << c[0];
}

TEST_F(EditOptionsTest, CellBoxesFollowTheFactorWithinSixAndFortyEight) {
    SetStyleOneSize(12);
    EXPECT_FLOAT_EQ(InputFontSize(5.0f, *styles_), 48.0f);
    EXPECT_FLOAT_EQ(InputFontSize(0.2f, *styles_), 6.0f);
    EXPECT_FLOAT_EQ(InputFontSize(1.0f, *styles_), 12.0f * 0.9f);
}

TEST_F(EditOptionsTest, SavingStoresTheSettingsTheDefaultsAndTheCurrentEntry) {
    EditOptions o;
    o.chkEmpty = true;
    o.Panels[kChkView2] = true;
    o.chkAutoComma = true;
    o.txtVokLines = QStringLiteral("6");
    o.txtAddLines = QStringLiteral("2.5");  // halves to even
    o.txtTabLines = QStringLiteral("12");   // stored as typed, limited when loaded
    o.txtExpMin = QStringLiteral(" 9");
    o.FontSizeFactor = 1.2f;
    o.cboLayoutVok = 2;
    SaveEditOpt(o, CurrentSession().Opts, CurrentVocFile().Opts(), std::nullopt);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_FiEdLastNr), 1);  // an empty list
    EXPECT_TRUE(CurrentVocFile().Opts().Bool(Opt_FiEdEmpty));
    EXPECT_TRUE(CurrentVocFile().Opts().Bool(Opt_FiEdVok1 + kChkView2));
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_EdDefaultApplyFilter + 1));   // default copy of 11006
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_EdDefaultApplyFilter + 12));  // of 11017
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FiEdAddLines), 2);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_EdLinesDefault1 + 2), 12);
    EXPECT_FLOAT_EQ(CurrentSession().Opts.Sng(Opt_EdFontFactorDefault), 1.2f);
    EXPECT_FLOAT_EQ(CurrentSession().Opts.Sng(Opt_EdExpMin), 9.0f);
    SaveEditOpt(o, CurrentSession().Opts, CurrentVocFile().Opts(), 417);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_FiEdLastNr), 417);

    EditOptions back;
    int arranged = 0;
    int16_t lockDuringArrange = 0;
    int16_t pageLock = 0;
    LoadEditOpt(back, CurrentSession().Opts, CurrentVocFile().Opts(), true, pageLock, *styles_, [&] { ++arranged; });
    EXPECT_EQ(arranged, 0);  // on load: no sizes, counts, factors or arrangement
    EXPECT_EQ(back.txtVokLines, QStringLiteral("5"));
    EXPECT_FLOAT_EQ(back.FontSizeFactor, 1.0f);
    EXPECT_TRUE(back.chkEmpty);
    EXPECT_EQ(back.cboLayoutVok, 2);
    LoadEditOpt(back, CurrentSession().Opts, CurrentVocFile().Opts(), false, pageLock, *styles_, [&] {
        ++arranged;
        lockDuringArrange = pageLock;
    });
    EXPECT_EQ(arranged, 1);
    EXPECT_GT(lockDuringArrange, 0);
    EXPECT_EQ(pageLock, 0);
    EXPECT_EQ(back.txtTabLines, QStringLiteral("9"));
    EXPECT_EQ(back.txtExpMin, QStringLiteral(" 9"));
    EXPECT_EQ(back.PreviewMinStep, -1);
    EXPECT_FLOAT_EQ(back.FontSizeFactor, 1.2f);
    // A stored list index outside the list is limited to it.
    CurrentSession().Opts.SetInt(Opt_EdLayoutVok, 7);
    CurrentSession().Opts.SetInt(Opt_EdGridFontSize, -5);
    LoadEditOpt(back, CurrentSession().Opts, CurrentVocFile().Opts(), true, pageLock, *styles_);
    EXPECT_EQ(back.cboLayoutVok, 2);
    EXPECT_EQ(back.cboDbgFontSize, -1);
    // Factors from a damaged file are kept in their ranges.
    CurrentVocFile().Opts().SetSng(Opt_FiEdFontFactor, 1e30f);
    CurrentVocFile().Opts().SetSng(Opt_FiEdLineFactor, -2.0f);
    LoadEditOpt(back, CurrentSession().Opts, CurrentVocFile().Opts(), false, pageLock, *styles_);
    EXPECT_FLOAT_EQ(back.FontSizeFactor, 5.0f);
    EXPECT_FLOAT_EQ(back.LineHeightFactor, 0.5f);
}

}  // namespace
