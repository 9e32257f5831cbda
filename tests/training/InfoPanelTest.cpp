// The info panel's services on a window of named controls: lesson progress,
// numbers and percentages in the info lines, and the learning-aid buttons.
#include "lesson/InfoPanel.h"

#include "lesson/InfoField.h"

#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"
#include "support/KeptValue.h"
#include "core/settings/Session.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

class InfoPanel : public ::testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        for (auto& row : lesson->BoxCount) row.fill(0);
        for (int k = 0; k < 4; ++k) {
            info[k] = Button(QStringLiteral("cmdAddInfo(%1)").arg(k));
            sent[k] = Button(QStringLiteral("cmdAddSent(%1)").arg(k));
        }
        for (const char* name : {"cmdRecord", "cmdReplay", "cmdSolve2", "cmdRight2", "cmdWrong2", "cmdLearned2"})
            second.push_back(Button(QString::fromLatin1(name)));
    }
    QPushButton* Button(const QString& name) {
        auto* b = new QPushButton(&window);
        b->setObjectName(name);
        return b;
    }
    QWidget window;
    QPushButton* info[4]{};
    QPushButton* sent[4]{};
    std::vector<QPushButton*> second;
    std::array<bool, 8> aidVisible{};
};

TEST_F(InfoPanel, ProgressCountsTheStepsMadeInTheBoxes) {
    lesson->UnitSys[0].BoxCount = 3;
    CurrentLesson().Opts().SetInt(Opt_UnitMode, 0);
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 10);
    CurrentLesson().Opts().SetLong(Opt_UnitLearned, 2);
    lesson->BoxCount[0][2] = 3;
    lesson->BoxCount[0][3] = 1;
    QLabel label;
    label.setObjectName("lblInfo(1)");
    ShowUnitProgress(*lesson, 0, &label);
    EXPECT_EQ(label.text(), "37%");
    EXPECT_NEAR(CurrentLesson().Opts().Sng(Opt_UnitRating), 36.67f, 0.01f);

    // An exam: the mean of the entries' shares of answered gaps.
    CurrentLesson().Opts().SetInt(Opt_UnitMode, 1);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 3);
    GrowUnitList(*lesson, 5);
    lesson->UnitList[1].Box = 100;
    lesson->UnitList[2].Box = 50;
    lesson->UnitList[3].Box = 0;
    ShowUnitProgress(*lesson, 0, &label);
    EXPECT_EQ(label.text(), "50%");
    // An empty learning system cannot be measured: the label is emptied.
    CurrentLesson().Opts().SetInt(Opt_UnitMode, 0);
    lesson->UnitSys[0].BoxCount = 0;
    ShowUnitProgress(*lesson, 0, &label);
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(CurrentLesson().Opts().Sng(Opt_UnitRating), 0);
}

TEST_F(InfoPanel, CountsAndPercentagesLeaveTheHiddenLineAlone) {
    QLabel shown, hidden;
    shown.setObjectName("lblInfo(2)");
    hidden.setObjectName("lblInfo(0)");
    hidden.setText("x");
    ShowCountLabel(&shown, 1234567);
    EXPECT_EQ(shown.text(), "1.234.567");
    ShowCountLabel(&hidden, 1234567);
    EXPECT_EQ(hidden.text(), "x");
    ShowInfoPercent(&shown, 85);
    EXPECT_EQ(shown.text(), "85%");
    ShowInfoPercent(&hidden, 85);
    EXPECT_EQ(hidden.text(), "x");
}

TEST_F(InfoPanel, AidButtonsFollowTheirPairing) {
    constexpr int32_t Opt_ControlVis = 72119;
    CurrentSession().Opts.SetInt(Opt_ControlVis, 1);
    info[0]->setEnabled(false);
    sent[0]->setEnabled(true);
    SetTrainButtons(&window, CurrentSession().Opts, aidVisible, 1, false);
    EXPECT_FALSE(info[0]->isHidden());
    EXPECT_FALSE(sent[0]->isHidden());
    SetTrainButtons(&window, CurrentSession().Opts, aidVisible, 2, false);
    EXPECT_TRUE(info[0]->isHidden());
    EXPECT_FALSE(sent[0]->isHidden());
    // Pairing 2 shows the sentence button with its aid button.
    info[1]->setEnabled(true);
    sent[1]->setEnabled(false);
    SetTrainButtons(&window, CurrentSession().Opts, aidVisible, 2, true);
    EXPECT_FALSE(sent[1]->isHidden());
    for (QPushButton* b : second) EXPECT_TRUE(b->isHidden());
    // All buttons: the second row too.
    CurrentSession().Opts.SetInt(Opt_ControlVis, 2);
    SetTrainButtons(&window, CurrentSession().Opts, aidVisible, 0, true);
    for (QPushButton* b : second) EXPECT_FALSE(b->isHidden());
    CurrentSession().Opts.SetInt(Opt_ControlVis, 0);
    SetTrainButtons(&window, CurrentSession().Opts, aidVisible, 1, true);
    EXPECT_TRUE(info[1]->isHidden());
    EXPECT_TRUE(sent[0]->isHidden());
}

// The statistics field both training windows show: a row with a caption shows it
// as text or, with symbols, as its picture, together with its value and its grid
// lines; a row without one is hidden whole. The services find its controls by name.
TEST_F(InfoPanel, AnInfoRowShowsItsCaptionAsTextOrPicture) {
    InfoFieldControls field;
    field.MakeInfoField(&window);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblInfo(2)")), field.lblInfo[2]);
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    struct Case {
        QString text;
        bool symbols;
        bool caption, image, value;
    } cases[] = {
        {QStringLiteral("Punkte"), false, true, false, true},
        {QStringLiteral("Punkte"), true, false, true, true},
        {QString(), false, false, false, false},
        {QString(), true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.toStdString() << " symbols " << c.symbols);
        field.ShowInfoRow(2, c.text, &picture, c.symbols);
        EXPECT_EQ(!field.lblInfoCapt[2]->isHidden(), c.caption);
        EXPECT_EQ(!field.imgInfoCapt[2]->isHidden(), c.image);
        for (QLabel* l : {field.lblInfo[2], field.lblLinInfoHor[2], field.lblLinInfoVert[2]})
            EXPECT_EQ(!l->isHidden(), c.value) << l->objectName().toStdString();
        EXPECT_EQ(field.lblInfo[2]->toolTip(), c.text);
        if (c.caption) {
            EXPECT_EQ(field.lblInfoCapt[2]->text(), c.text + ":");
        }
        if (c.image) {
            EXPECT_FALSE(field.imgInfoCapt[2]->pixmap().isNull());
        }
        // the other rows stay as they were made: hidden
        EXPECT_TRUE(field.lblInfo[1]->isHidden());
    }
}

}  // namespace
