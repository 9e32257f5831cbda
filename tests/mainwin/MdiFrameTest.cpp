#include "core/text/LocText.h"
#include "mainwin/mdiFrame.h"
#include "platform/RunTimeError.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

TEST(MdiFrame, ClientSizeInTwipsAndActiveChildName) {
    mdiFrame& frame = mdiFrame::Default();
    frame.show();
    // The caption is the program title without the subject languages.
    EXPECT_TRUE(frame.windowTitle().startsWith(GetPrgTitle(false, 0)));
    EXPECT_EQ(frame.ScaleWidth(), frame.mdiClient()->viewport()->width() * 15);
    EXPECT_EQ(frame.ScaleHeight(), frame.mdiClient()->viewport()->height() * 15);

    // No active child: the name cannot be read.
    try {
        frame.ActiveFormName();
        ADD_FAILURE() << "no error raised";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), errObjectVariableNotSet);
    }

    auto* child = new QWidget;
    child->setObjectName("frmAbfrage");
    QMdiSubWindow* sub = frame.mdiClient()->addSubWindow(child);
    sub->show();
    frame.mdiClient()->setActiveSubWindow(sub);
    EXPECT_EQ(frame.ActiveFormName(), "frmAbfrage");
    delete &frame;
    EXPECT_FALSE(mdiFrame::Exists());
}
