// The training options changed from a running lesson's menu take effect at once.
#include "training/QueryLessonFixture.h"

#include "core/settings/Session.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/frmHint.h"
#include "users/UserFile.h"
#include "users/frmOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace {

TEST_F(QueryLessonWindow, OptionsFromTheLessonMenuSwitchTypedInputOff) {
    MakeUserRec(CurrentSession().User, "tom", "Tom Test", "", nullptr);
    RegisterForm("frmOptions", [] { return &frmOptions::Default(); });
    frmAbfrage& w = Show();
    ASSERT_FALSE(w.rtfInput->isHidden());
    ASSERT_TRUE(w.mnuOptions->isEnabled());
    // The dialog is modal: it is answered as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        if (!frmOptions::Exists() || !frmOptions::Default().isVisible()) return;
        frmOptions& o = frmOptions::Default();
        o.chkInputOn->setChecked(false);
        o.cmdOK->click();
        closer.stop();
    });
    closer.start(0);
    w.mnuOptions->trigger();
    EXPECT_FALSE(CurrentSession().Opts.Bool(Opt_InputOn));
    EXPECT_TRUE(w.rtfInput->isHidden());
    if (frmOptions::Exists()) delete &frmOptions::Default();
    UnregisterForm("frmOptions");
}

}  // namespace
