#include "core/ShortInfo.h"

#include "core/FormTracking.h"
#include "core/HelpTopics.h"
#include "core/OptStore.h"
#include "core/ShortInfoTexts.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "users/frmHint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QString Codes(const QList<int>& codes) {
    QString s;
    for (int c : codes) s += Chr(c);
    return s;
}

// Closes frmHint with OK as soon as it is shown, counting the showings.
class HintCloser {
public:
    HintCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!frmHint::Exists() || !frmHint::Default().isVisible()) return;
            ++shown;
            title = frmHint::Default().lblTitle->text();
            text = frmHint::Default().lblHint->text();
            frmHint::Default().cmdOK->click();
        });
        timer_.start(0);
    }
    int shown = 0;
    QString title, text;

private:
    QTimer timer_;
};

class ShortInfo : public testing::Test {
protected:
    void SetUp() override {
        OptStore();
        FillHelpIds();
        gOpenForms.clear();
    }
    void TearDown() override { OptStore(); gHelpTopic = 0; }
};

}  // namespace

TEST(ShortInfoTexts, QuotedTextsJoinTheirSentences) {
    EXPECT_EQ(GetShortInfo(28), "Sprachwahl#Bitte wählen Sie eine Sprache aus der Liste, indem Sie mit der Maus darauf klicken!");
    EXPECT_EQ(GetShortInfo(16),
              "Kurzinformationen und Hilfetext#Wenn Sie eine Funktion des Glossamarunders das erste Mal aufrufen, "
              "erscheint automatisch eine Kurzinformation zu dieser Funktion. Mit Hilfe des Info-Symbols (i) in der "
              "Statusleiste können Sie diese Kurzinformationen jederzeit wieder aufrufen.\r\n\r\nAusführliche, "
              "kontextbezogene Hilfe erhalten Sie mit der Funktionstaste F1 und mit dem ?-Menü!\r\n\r\nWenn Sie jetzt "
              "einen Einführungstext lesen möchten, der Sie in wenigen Schritten mit den wichtigsten Funktionen des "
              "Programms vertraut macht, klicken Sie bitte unten auf 'Einführung ins Programm anzeigen'.");
    EXPECT_TRUE(GetShortInfo(64).startsWith("Ihr Tutor#Ihr Tutor begleitet"));
    for (int t : {-1, 0, 19, 26, 133}) EXPECT_EQ(GetShortInfo(t), "") << t;
}

TEST_F(ShortInfo, AutomaticShowsOnceAndCounts) {
    HintCloser closer;
    gHelpTopic = 28;
    ShowShortInfo(true);
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(closer.title, "Sprachwahl");
    EXPECT_EQ(GetOptStr(kOptHintAutoState), QString(27, Chr(1)) + Chr(0));
    EXPECT_EQ(GetOptStr(kOptHintViewCount), QString(27, Chr(0)) + Chr(1));
    EXPECT_EQ(gOpenForms, "");

    ShowShortInfo(true);
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(GetOptStr(kOptHintViewCount), QString(27, Chr(0)) + Chr(1));

    // On request it is shown again and counted.
    ShowShortInfo(false);
    EXPECT_EQ(closer.shown, 2);
    EXPECT_EQ(GetOptStr(kOptHintViewCount), QString(27, Chr(0)) + Chr(2));
}

TEST_F(ShortInfo, SwitchedOffOnlyStopsTheAutomaticShowing) {
    HintCloser closer;
    SetOptBool(kOptHintOff, true);
    gHelpTopic = 64;
    ShowShortInfo(true);
    EXPECT_EQ(closer.shown, 0);
    EXPECT_EQ(GetOptStr(kOptHintAutoState), "");
    ShowShortInfo(false);
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(Asc(GetOptStr(kOptHintViewCount).at(63)), 1);
    EXPECT_TRUE(GetOptBool(kOptHintOff));  // the window kept the switch
}

TEST_F(ShortInfo, TopicWithoutTextGivesAMessageOnRequestOnly) {
    for (int topic : {19, 0}) {
        gHelpTopic = topic;
        ShowShortInfo(true);
        EXPECT_TRUE(DialogSeam::Shown().isEmpty());
        DialogSeam::QueueButton(vbOK);
        ShowShortInfo(false);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_EQ(DialogSeam::Shown()[0].text, "Zu diesem diesem Thema ist leider keine Kurzinformation vorhanden!");
        DialogSeam::Clear();
    }
}

TEST_F(ShortInfo, ViewCountStopsAt250) {
    HintCloser closer;
    gHelpTopic = 28;
    SetOptStr(kOptHintViewCount, QString(27, Chr(0)) + Chr(250));
    ShowShortInfo(false);
    EXPECT_EQ(Asc(GetOptStr(kOptHintViewCount).at(27)), 250);
}

TEST_F(ShortInfo, WindowSwitchesWriteTheOptionsBack) {
    gHelpTopic = 28;
    // Ticking "not again" before closing sets the topic's count to 0; unticking grants one more.
    QTimer::singleShot(0, [] {
        frmHint& h = frmHint::Default();
        EXPECT_FALSE(h.chkHintAuto->isChecked());
        h.chkHintAuto->setChecked(true);
        h.chkHintOff->setChecked(true);
        h.cmdOK->click();
    });
    ShowShortInfo(false);
    EXPECT_EQ(GetOptStr(kOptHintAutoState), QString(27, Chr(1)) + Chr(0));
    EXPECT_TRUE(GetOptBool(kOptHintOff));

    QTimer::singleShot(0, [] {
        frmHint& h = frmHint::Default();
        EXPECT_TRUE(h.chkHintAuto->isChecked());
        EXPECT_TRUE(h.chkHintOff->isChecked());
        h.chkHintAuto->setChecked(false);
        h.chkHintOff->setChecked(false);
        h.cmdOK->click();
    });
    ShowShortInfo(false);
    EXPECT_EQ(GetOptStr(kOptHintAutoState), QString(27, Chr(1)) + Chr(1));
    EXPECT_FALSE(GetOptBool(kOptHintOff));
}
