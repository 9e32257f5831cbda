// The simple output format dialog: a format shown in the controls, the controls
// stored back, OK and Cancel with the summary of the result, and the lists and
// the frame that follow their check boxes.
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "render/presets/PrintItems.h"
#include "selection/frmOutSimple.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

PrintItemRec Format(int16_t showMean, int16_t maxMean, int16_t showSent, int16_t maxSent, int16_t gapCont,
                    int16_t gapStyle, int16_t showMed, int16_t medStyle, std::array<int16_t, 4> add) {
    PrintItemRec p;
    p.ShowMean = showMean;
    p.MaxMean = maxMean;
    p.ShowSent = showSent;
    p.MaxSent = maxSent;
    p.GapCont = gapCont;
    p.GapStyle = gapStyle;
    p.ShowMed = showMed;
    p.MedStyle = medStyle;
    p.ShowAdd = add;
    return p;
}

bool SameFields(const PrintItemRec& a, const PrintItemRec& b) {
    return a.ShowMean == b.ShowMean && a.MaxMean == b.MaxMean && a.ShowSent == b.ShowSent && a.MaxSent == b.MaxSent &&
           a.GapCont == b.GapCont && a.GapStyle == b.GapStyle && a.ShowMed == b.ShowMed && a.MedStyle == b.MedStyle &&
           a.ShowAdd == b.ShowAdd;
}

class OutSimpleDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
    }
    void TearDown() override { delete &frmOutSimple::Default(); }
    // Opens the dialog on the format; the action runs while it is shown. Returns
    // what the dialog gave back.
    PrintItemRec Run(const PrintItemRec& format, const std::function<void(frmOutSimple&)>& action) {
        QTimer::singleShot(0, [&] {
            frmOutSimple& d = frmOutSimple::Default();
            ASSERT_TRUE(d.isVisible());
            action(d);
        });
        const PrintItemRec result = ShowOutSimple(format);
        EXPECT_FALSE(frmOutSimple::Default().isVisible());
        return result;
    }
    TempProgramFolder prg_;
};

TEST_F(OutSimpleDialogTest, OkStoresTheControlsAndBuildsTheSummary) {
    const PrintItemRec start = Format(-1, 0, -1, 3, 0, 0, -1, 1, {-1, -1, 0, -1});
    const PrintItemRec result = Run(start, [](frmOutSimple& d) {
        EXPECT_EQ(d.cboShowMean->currentText(), "Alle");
        EXPECT_EQ(d.cboShowSent->currentText(), "Maximal 3");
        EXPECT_EQ(d.cboGapCont->currentText(), "Leer zum Ausfüllen");
        EXPECT_EQ(d.cboMedStyle->currentText(), "Als Symbole");
        d.cmdOK->click();
    });
    EXPECT_TRUE(SameFields(result, start));
    EXPECT_EQ(result.Capt, QString::fromUtf8("Alle Stichwörter, maximal 3 Sätze; Lücken unmarkiert zum Ausfüllen. "
                                             "Media-Verweise als Symbole; Zusatzinformationen: richtige Alternativen, "
                                             "Info-Texte. "));
}

TEST_F(OutSimpleDialogTest, ValuesTheListsDoNotOfferAreMappedOnOkAndKeptOnCancel) {
    // A given gap text (1) shows as "Text ganz eintragen" and is stored as 2; small
    // symbols (0) show as "Als Symbole" and are stored as 1.
    const PrintItemRec start = Format(-1, 1, 0, 0, 1, 2, -1, 0, {0, 0, 0, 0});
    const PrintItemRec stored = Run(start, [](frmOutSimple& d) {
        EXPECT_EQ(d.cboGapCont->currentText(), "Text ganz eintragen");
        EXPECT_EQ(d.cboMedStyle->currentText(), "Als Symbole");
        d.cmdOK->click();
    });
    EXPECT_EQ(stored.GapCont, 2);
    EXPECT_EQ(stored.MedStyle, 1);
    EXPECT_EQ(stored.MaxMean, 1);
    EXPECT_EQ(stored.Capt, QString::fromUtf8("Maximal 1 Stichwort; Lücken als Rahmen mit eingetragenem Text. "
                                             "Media-Verweise als Symbole"));

    // Cancel (button, Escape, close box) after changes leaves the start format,
    // with its summary rebuilt.
    const std::function<void(frmOutSimple&)> cancels[] = {
        [](frmOutSimple& d) { d.cmdCancel->click(); },
        [](frmOutSimple& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmOutSimple& d) { d.close(); },
    };
    for (const auto& cancel : cancels) {
        const PrintItemRec kept = Run(start, [&](frmOutSimple& d) {
            d.chkShowMean->click();
            d.chkShowAdd[0]->click();
            cancel(d);
        });
        EXPECT_TRUE(SameFields(kept, start));
        EXPECT_EQ(kept.GapCont, 1);
        EXPECT_EQ(kept.Capt, QString::fromUtf8("Maximal 1 Stichwort; Lücken als Rahmen mit Vorgabetext. "
                                               "Media-Verweise als kleine Symbole"));
    }
}

TEST_F(OutSimpleDialogTest, DependentControlsFollowTheirBoxes) {
    PrintItemRec result = Run(Format(0, 4, -1, 0, 0, 0, 0, 2, {0, -1, -1, -1}), [](frmOutSimple& d) {
        EXPECT_FALSE(d.cboShowMean->isVisibleTo(&d));
        EXPECT_TRUE(d.cboShowSent->isVisibleTo(&d));
        EXPECT_FALSE(d.cboMedStyle->isVisibleTo(&d));
        EXPECT_FALSE(d.f3dShowAdd->isVisibleTo(&d));
        EXPECT_TRUE(d.cboGapCont->isVisibleTo(&d));
        EXPECT_TRUE(d.cboGapStyle->isVisibleTo(&d));
        d.chkShowMean->click();
        d.chkShowMed->click();
        d.chkShowAdd[0]->click();
        EXPECT_TRUE(d.cboShowMean->isVisibleTo(&d));
        EXPECT_EQ(d.cboShowMean->currentText(), "Maximal 4");
        EXPECT_TRUE(d.cboMedStyle->isVisibleTo(&d));
        EXPECT_EQ(d.cboMedStyle->currentText(), "Dateinamen");
        EXPECT_TRUE(d.f3dShowAdd->isVisibleTo(&d));
        d.cmdOK->click();
    });
    // Additional information on with none of its parts adds nothing.
    result.ShowAdd = {-1, 0, 0, 0};
    CalcOutSimpleCapt(result);
    EXPECT_EQ(result.Capt, QString::fromUtf8("Maximal 4 Stichwörter, alle Sätze; Lücken unmarkiert zum Ausfüllen. "
                                             "Media-Verweise als Dateinamen"));
}

}  // namespace
