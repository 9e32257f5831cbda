// The menu state table for every step and window, the captions that name the open
// file, and the training-type panel's colours and clicks.
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/window/ColorScheme.h"
#include "core/window/FormRegistry.h"
#include "mainwin/MenuStates.h"
#include "mainwin/TrainPanel.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// "ve" for visible and enabled, "-" for kept, as two characters.
std::string Code(const QHash<QString, EntryState>& s, const QString& name) {
    if (!s.contains(name)) return "--";
    const EntryState e = s.value(name);
    auto c = [](int v) { return v < 0 ? '-' : v ? '1' : '0'; };
    return {c(e.visible), c(e.enabled)};
}

}  // namespace

TEST(MenuStatesTest, EnableTableForEveryStepAndWindow) {
    struct Case {
        int step;
        const char* active;
        bool fileOpen, tut, saved;
        // mnuFile mnuUnit mnuGap mnuLoad mnuClose mnuLektion mnuTutNew mnuTutUnit imgEdit mnuUnitContinue mnuInfo
        // mnuVPath
        std::vector<std::string> want;
    };
    const std::vector<const char*> names = {"mnuFile",  "mnuUnit",         "mnuGap",    "mnuLoad",
                                            "mnuClose", "mnuLektion",      "mnuTutNew", "mnuTutUnit",
                                            "imgEdit",  "mnuUnitContinue", "mnuInfo",   "mnuVPath"};
    const Case cases[] = {
        {0, "frmTitle", false, false, false, {"01", "01", "1-", "-0", "-0", "-0", "-0", "-0", "0-", "-0", "01", "0-"}},
        {0,
         "frmAskUser",
         false,
         false,
         false,
         {"-0", "-0", "--", "--", "--", "--", "--", "--", "0-", "--", "-1", "--"}},
        {1, "", false, false, false, {"11", "01", "0-", "-1", "-0", "-0", "-0", "-0", "0-", "-0", "11", "--"}},
        {2, "frmTitle", false, false, false, {"11", "11", "0-", "-1", "-0", "-0", "-0", "-0", "0-", "-0", "11", "0-"}},
        {3, "frmFilter", true, false, true, {"11", "11", "0-", "-1", "-1", "-1", "-1", "-0", "1-", "-1", "11", "0-"}},
        {3, "frmTutUnit", true, true, false, {"11", "11", "0-", "-1", "-1", "-1", "-0", "-1", "1-", "-0", "11", "0-"}},
        {4, "frmUnit", true, false, false, {"11", "11", "0-", "-1", "-1", "-0", "-1", "-0", "1-", "-0", "11", "0-"}},
        {5, "frmAbfrage", true, false, true, {"-0", "-0", "--", "--", "--", "--", "--", "--", "0-", "--", "-1", "--"}},
        {5, "frmBreak", true, false, false, {"-0", "-0", "--", "--", "--", "--", "--", "--", "0-", "--", "-0", "--"}},
        {5,
         "frmPrintList",
         true,
         false,
         false,
         {"11", "11", "0-", "-0", "-0", "-0", "-0", "-0", "0-", "-0", "11", "0-"}},
    };
    for (const Case& c : cases) {
        MenuStateInput in;
        in.step = c.step;
        in.active = QString::fromLatin1(c.active);
        in.fileOpen = c.fileOpen;
        in.tutRunning = c.tut;
        in.unitSaved = c.saved;
        const auto s = MenuStates(in);
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(Code(s, names[i]), c.want[i]) << "step " << c.step << " " << c.active << " " << names[i];
    }
    // The information image in step 0 only with the new-user or conversion windows;
    // the dictionary follows its offer.
    MenuStateInput in;
    in.active = "frmNewUser";
    EXPECT_EQ(Code(MenuStates(in), "imgInfo"), "1-");
    in.active = "frmTitle";
    EXPECT_EQ(Code(MenuStates(in), "imgInfo"), "0-");
    in.step = 2;
    in.dictAvailable = true;
    EXPECT_EQ(Code(MenuStates(in), "mnuDict"), "11");
    EXPECT_EQ(Code(MenuStates(in), "imgDict"), "11");
}

TEST(MenuStatesTest, CaptionsNameTheOpenFileAndSavedLessonsAreFound) {
    EXPECT_EQ(FontPrefCaption(""), "&Schriftstile");
    EXPECT_EQ(FontPrefCaption("Cicero"), "&Schriftstile für Cicero");
    EXPECT_EQ(FileInfoCaption("Cicero"), "&Einstellungen für Cicero");
    EXPECT_EQ(TutUnitCaption("Cicero", true), "Tutorium Cicero &fortsetzen");
    EXPECT_EQ(TutUnitCaption("Cicero", false), "Tutorium &fortsetzen");
    QTemporaryDir dir;
    const QString t = dir.path() + "/";
    EXPECT_FALSE(UnitSavedFor(t, "Lat-1"));
    QFile(t + "Lat-1.tut").open(QIODevice::WriteOnly);
    EXPECT_FALSE(UnitSavedFor(t, "Lat-1"));
    QFile(t + "Lat-1 Lektion.tru").open(QIODevice::WriteOnly);
    QFile(t + "Lat-10_001.tru").open(QIODevice::WriteOnly);
    EXPECT_FALSE(UnitSavedFor(t, "Lat-1"));
    QFile(t + "Lat-1_001.tru").open(QIODevice::WriteOnly);
    EXPECT_TRUE(UnitSavedFor(t, "Lat-1"));
    EXPECT_FALSE(UnitSavedFor(t, "Lat-2"));
}

TEST(TrainPanelTest, ColoursFollowMouseSelectionAndOffer) {
    struct Case {
        int i, hovered;
        bool onMain;
        int selected;
        const char* tag;
        int want;
    };
    const Case cases[] = {
        {3, 3, false, 0, "1", clrPanelHover},    {3, 3, true, 0, "1", clrPanelNotChosen},
        {3, 3, false, 3, "1", clrPanelChosen},   {3, 3, false, 3, "0", clrPanelDisabled},
        {3, 0, false, 0, "", clrPanelDisabled},  {10, 10, false, 0, "", clrPanelHover},
        {11, 0, false, 11, "0", clrPanelChosen}, {9, 1, false, 0, "1", clrPanelNotChosen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrainTypeColorSlot(c.i, c.hovered, c.onMain, c.selected, c.tag), c.want) << c.i << " " << c.tag;
    EXPECT_EQ(TrainName(0), "Vokabel-Training");
    EXPECT_EQ(TrainName(12), "Vokabel-Training");
    EXPECT_EQ(TrainName(8), "Suchrätsel");
}

TEST(TrainPanelTest, FlagsOfTheOpenFileAndTheMarker) {
    QFrame frame;
    frame.resize(137, 488);
    QLabel marker(&frame);
    TrainPanel panel(CurrentVocFile());
    panel.Create(&frame, &marker);
    frame.show();
    ClearProgramOptions();
    const KeptValue<OpenVocFile> vocFile(CurrentVocFile());
    vocFile->File.Name = "Cicero";
    CurrentVocFile().Opts().SetStr(Opt_TrainTypes, "101");  // shorter than nine places
    // Type 1 has its window in this test, type 3 not: a type without its window is not offered.
    QWidget connect;
    RegisterForm("frmConnect", [&connect] { return &connect; });
    UnregisterForm("frmAbfrage");
    panel.SetAvail(11);
    UnregisterForm("frmConnect");
    EXPECT_EQ(panel.Tag(1), "1");
    EXPECT_EQ(panel.Tag(2), "0");
    EXPECT_EQ(panel.Tag(3), "0");
    EXPECT_EQ(panel.Tag(4), "");
    EXPECT_EQ(panel.Selected(), 11);
    EXPECT_TRUE(marker.isVisible());
    auto* liste = frame.findChild<QLabel*>("lblTrainSub(11)");
    auto* super = frame.findChild<QLabel*>("lblTrainSub(2)");
    ASSERT_TRUE(liste && super);
    EXPECT_EQ(liste->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(super->palette().color(QPalette::WindowText), QColor(80, 80, 80));
    EXPECT_NEAR(marker.y() + marker.height() / 2, liste->y() + liste->height() / 2, 1);
    ClearProgramOptions();
}
