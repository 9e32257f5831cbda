// The pause notice: shown modally, every way of confirming it (OK, Enter,
// Escape, the close box) ends the wait and hides it.
#include "core/settings/Session.h"
#include "lesson/frmPause.h"

#include "core/settings/OptStore.h"
#include "core/window/ShortInfo.h"
#include "support/ProgramOptions.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

TEST(PauseDialog, EveryWayOfConfirmingEndsThePause) {
    ClearProgramOptions();
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    const std::function<void(frmPause&)> confirms[] = {
        [](frmPause& d) { d.cmdCancel->click(); },
        [](frmPause& d) { QTest::keyClick(&d, Qt::Key_Return); },
        [](frmPause& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmPause& d) { d.close(); },
    };
    for (const auto& confirm : confirms) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            frmPause& d = frmPause::Default();
            shown = d.isVisible();
            EXPECT_EQ(d.windowTitle(), "Pause");
            EXPECT_EQ(d.lblPause->text(),
                      "Die Lektion wurde angehalten. Bitte klicken Sie auf OK, um sie fortzusetzen.");
            confirm(d);
        });
        ShowPauseDialog();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(frmPause::Default().isVisible());
    }
    delete &frmPause::Default();
}
