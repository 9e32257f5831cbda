#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"

#include "core/settings/OptStore.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/ShortInfoTexts.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/frmHint.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

namespace {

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
    KeptValue<QString> openForms_{gOpenForms};
    KeptValue<int32_t> helpTopic_{gHelpTopic};
    void SetUp() override {
        ClearProgramOptions();
        openForms_->clear();
    }
    void TearDown() override { ClearProgramOptions(); }
};

}  // namespace

TEST(ShortInfoTexts, QuotedTextsJoinTheirSentences) {
    EXPECT_EQ(GetShortInfo(28),
              "Dateiwahl#Bitte wählen Sie eine Vokabeldatei aus der Liste, indem Sie mit der Maus darauf klicken!");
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
    *helpTopic_ = 28;
    ShowShortInfo(true);
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(closer.title, "Dateiwahl");
    EXPECT_EQ(CurrentSession().Opts.Str(kOptHintAutoState), QString(27, Chr(1)) + Chr(0));
    EXPECT_EQ(CurrentSession().Opts.Str(kOptHintViewCount), QString(27, Chr(0)) + Chr(1));
    EXPECT_EQ(gOpenForms, "");

    ShowShortInfo(true);
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(CurrentSession().Opts.Str(kOptHintViewCount), QString(27, Chr(0)) + Chr(1));

    // On request it is shown again and counted.
    ShowShortInfo(false);
    EXPECT_EQ(closer.shown, 2);
    EXPECT_EQ(CurrentSession().Opts.Str(kOptHintViewCount), QString(27, Chr(0)) + Chr(2));
}

TEST_F(ShortInfo, SwitchedOffOnlyStopsTheAutomaticShowing) {
    HintCloser closer;
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    *helpTopic_ = 64;
    ShowShortInfo(true);
    EXPECT_EQ(closer.shown, 0);
    EXPECT_EQ(CurrentSession().Opts.Str(kOptHintAutoState), "");
    ShowShortInfo(false);
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(Asc(CurrentSession().Opts.Str(kOptHintViewCount).at(63)), 1);
    EXPECT_TRUE(CurrentSession().Opts.Bool(kOptHintOff));  // the window kept the switch
}

TEST_F(ShortInfo, TopicWithoutTextGivesAMessageOnRequestOnly) {
    for (int topic : {19, 0}) {
        *helpTopic_ = topic;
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
    *helpTopic_ = 28;
    CurrentSession().Opts.SetStr(kOptHintViewCount, QString(27, Chr(0)) + Chr(250));
    ShowShortInfo(false);
    EXPECT_EQ(Asc(CurrentSession().Opts.Str(kOptHintViewCount).at(27)), 250);
}

TEST_F(ShortInfo, WindowSwitchesWriteTheOptionsBack) {
    *helpTopic_ = 28;
    // Ticking "not again" before closing sets the topic's count to 0; unticking grants one more.
    QTimer::singleShot(0, [] {
        frmHint& h = frmHint::Default();
        EXPECT_FALSE(h.chkHintAuto->isChecked());
        h.chkHintAuto->setChecked(true);
        h.chkHintOff->setChecked(true);
        h.cmdOK->click();
    });
    ShowShortInfo(false);
    EXPECT_EQ(CurrentSession().Opts.Str(kOptHintAutoState), QString(27, Chr(1)) + Chr(0));
    EXPECT_TRUE(CurrentSession().Opts.Bool(kOptHintOff));

    QTimer::singleShot(0, [] {
        frmHint& h = frmHint::Default();
        EXPECT_TRUE(h.chkHintAuto->isChecked());
        EXPECT_TRUE(h.chkHintOff->isChecked());
        h.chkHintAuto->setChecked(false);
        h.chkHintOff->setChecked(false);
        h.cmdOK->click();
    });
    ShowShortInfo(false);
    EXPECT_EQ(CurrentSession().Opts.Str(kOptHintAutoState), QString(27, Chr(1)) + Chr(1));
    EXPECT_FALSE(CurrentSession().Opts.Bool(kOptHintOff));
}

// Every topic of the list has its title, at least two sentences, and each
// sentence a marker of its own in the range of the short information.
TEST(ShortInfoTexts, EveryListedTopicHasItsText) {
    const std::pair<int, const char*> topics[] = {
        {16, "Kurzinformationen und Hilfetext"},
        {17, "Daten aus Version 1 übertragen"},
        {18, "Datenimport aus Version 1"},
        {25, "Login"},
        {27, "Sprachwahl"},
        {28, "Dateiwahl"},
        {29, "Vokabelauswahl"},
        {30, "Trainingstyp wählen"},
        {36, "Superlearning"},
        {37, "Trainieren"},
        {38, "Diktat"},
        {40, "Vokabeln ansehen"},
        {41, "Vokabeln zuordnen"},
        {42, "Multiple Choice"},
        {44, "Suchrätsel erstellen"},
        {45, "Suchrätsel lösen"},
        {46, "Kreuzworträtsel erstellen"},
        {47, "Kreuzworträtsel lösen"},
        {48, "Memo - Spielregeln"},
        {49, "Memo - Bilder auswählen"},
        {52, "Media-Anzeige"},
        {54, "Entspannungspause"},
        {55, "Auswertung des Vokabel-Trainings"},
        {56, "Unterbrochene Lektion fortsetzen"},
        {57, "Prüfungsergebnis"},
        {62, "Tutorium beginnen"},
        {63, "Zeitplan für das Tutorium"},
        {64, "Ihr Tutor"},
        {65, "Tutoriums-Lektion"},
        {70, "Vokabelkärtchen drucken"},
        {71, "Vokabelkärtchen drucken"},
        {72, "Vokabelliste drucken"},
        {73, "Vokabelliste drucken"},
        {74, "Ausgabeformat einstellen"},
        {75, "Druck-Vorschau"},
        {77, "Textdatei speichern"},
        {78, "Textdatei laden"},
        {79, "Vokabeln exportieren"},
        {80, "Vokabeldateien aus dem Internet laden"},
        {81, "Sortierung einstellen"},
        {89, "Einstellungen zur Vokabeldatei"},
        {90, "Einstellungen zur Vokabeldatei"},
        {91, "Schriftstile bearbeiten"},
        {93, "Vokabeltabelle und Zusatzkategorien"},
        {94, "Vokabeln eingeben"},
        {95, "Einstellungen zur Vokabeleingabe"},
        {96, "Ansicht"},
        {97, "Zusatzkategorien erstellen / löschen"},
        {98, "Zusatzkategorien bearbeiten"},
        {99, "Media-Verweis erstellen"},
        {106, "Eingabehilfen"},
        {107, "Doppelte Vokabeleinträge suchen"},
        {110, "Optionen"},
        {118, "Lernsysteme bearbeiten"},
        {119, "Tutorsysteme bearbeiten"},
        {120, "Drucker-Einstellungen"},
        {125, "Wörterbuch"},
        {126, "Persönliche Lernstatistik"},
        {127, "Bestenliste"},
        {129, "Benutzerkonto exportieren und importieren"},
        {130, "Glossamarunder im Internet"},
        {131, "Informationen zum Programm"},
        {132, "Danksagungen"},
    };
    EXPECT_EQ(ShortInfoTexts().size(), std::size(topics));
    int withText = 0;
    for (int t = -1; t <= 133; ++t) withText += !GetShortInfo(t).isEmpty();
    EXPECT_EQ(withText, 63);

    QSet<QString> markers;
    for (auto [topic, title] : topics) {
        const QString text = GetShortInfo(topic);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(title) + '#')) << topic;
        const ShortInfoText* info = FindShortInfo(topic);
        ASSERT_NE(info, nullptr) << topic;
        int sentences = 0;
        for (const auto& paragraph : info->paragraphs) {
            for (const char* s : paragraph) {
                ++sentences;
                const QString raw = QString::fromUtf8(s);
                const QRegularExpressionMatch m = QRegularExpression("§xm(13[0-9A-F]{2})§$").match(raw);
                ASSERT_TRUE(m.hasMatch()) << topic << " " << raw.toStdString();
                const int code = m.captured(1).toInt(nullptr, 16);
                EXPECT_TRUE(code >= 0x1303 && code <= 0x13F6) << topic;
                EXPECT_FALSE(markers.contains(m.captured(1))) << "marker used twice: " << m.captured(1).toStdString();
                markers.insert(m.captured(1));
                EXPECT_EQ(raw.count(QChar(0xA7)), 2) << topic;
            }
        }
        EXPECT_GE(sentences, topic == 28 ? 1 : 2) << topic;
        EXPECT_FALSE(text.contains(QChar(0xA7))) << topic;
    }
}

// Activating the query window with training type 3 sets topic 37 and shows
// "Trainieren" the first time only; a topic without text shows nothing.
TEST_F(ShortInfo, SetHelpTopicOffersTheTopicsTextOnce) {
    HintCloser closer;
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    QWidget child;
    child.setObjectName("frmAbfrage");
    *helpTopic_ = HelpTopicOfChild(&child, 0);
    ShowShortInfo(true);
    EXPECT_EQ(closer.shown, 1);
    EXPECT_EQ(closer.title, "Trainieren");
    SetHelpTopic(37);
    EXPECT_EQ(closer.shown, 1);
    SetHelpTopic(26);  // the title window at step 0: no short information
    EXPECT_EQ(closer.shown, 1);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}
