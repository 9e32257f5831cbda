#include "core/window/FormTracking.h"
#include "support/KeptValue.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

namespace {

class Tracking : public testing::Test {
protected:
    KeptValue<QString> openForms_{gOpenForms};
    KeptValue<bool> skipActivate_{gSkipActivate};
    void SetUp() override {
        openForms_->clear();
        *skipActivate_ = false;
    }
};

}  // namespace

TEST_F(Tracking, ShowAddsTheNameEachTimeAndHideRemovesEveryEntry) {
    QWidget a, b;
    a.setObjectName("frmFilter");
    b.setObjectName("frmTitle");
    ShowFormTracked(&b, 0);
    ShowFormTracked(&a, 0);
    ShowFormTracked(&a, 0);
    EXPECT_EQ(gOpenForms, "frmTitle/frmFilter/frmFilter/");
    EXPECT_TRUE(a.isVisible());
    HideFormTracked(&a);
    EXPECT_EQ(gOpenForms, "frmTitle/");
    EXPECT_FALSE(a.isVisible());
}

TEST_F(Tracking, ShowingClearsTheSkipFlagExceptForTheHintWindow) {
    QWidget hint, other;
    hint.setObjectName("frmHint");
    other.setObjectName("frmSort");
    *skipActivate_ = true;
    ShowFormTracked(&hint, 0);
    EXPECT_TRUE(gSkipActivate);
    ShowFormTracked(&other, 0);
    EXPECT_FALSE(gSkipActivate);
}

TEST_F(Tracking, ModalShowReturnsWhenTheWindowIsHidden) {
    QWidget dlg;
    dlg.setObjectName("frmOptions");
    bool wasModalVisible = false;
    QTimer::singleShot(0, [&] {
        wasModalVisible = dlg.isVisible() && dlg.isModal();
        HideFormTracked(&dlg);
    });
    ShowFormTracked(&dlg, 1);
    EXPECT_TRUE(wasModalVisible);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(gOpenForms, "");
}
