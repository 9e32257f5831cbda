#include "core/window/HelpTopics.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UserRec.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "mainwin/mdiFrame.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "support/TestSession.h"
#include "training/services/Lesson.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace {

constexpr int32_t kOptTrainingType = 22002;

// A clean option store, user and topic state for each test.
class HelpState : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        *helpTopic_ = 0;
        *skipActivate_ = false;
        openForms_->clear();
        *helpStateReaders_ = {};
        helpStateReaders_->lessonOpts = []() -> const OptTable& { return CurrentLesson().Opts(); };
        helpStateReaders_->userOpts = []() -> OptTable& { return CurrentSession().Opts; };
        TopicClockSeam::Reset();
    }
    void TearDown() override { ClearProgramOptions(); }
    TestSession session_;
    KeptValue<int32_t> helpTopic_{gHelpTopic};
    KeptValue<bool> skipActivate_{gSkipActivate};
    KeptValue<QString> openForms_{gOpenForms};
    KeptValue<HelpStateReaders> helpStateReaders_{gHelpStateReaders};
};

QWidget* Named(QWidget& w, const char* name) {
    w.setObjectName(name);
    return &w;
}

}  // namespace

TEST(HelpIds, TableHoldsTheContextNumbers) {
    const std::pair<int, int32_t> cases[] = {{0, 0},       {1, 1000},    {4, 3100},   {13, 0},     {16, 12000},
                                             {37, 31040},  {49, 31320},  {50, 0},     {83, 59500}, {107, 0},
                                             {119, 72200}, {128, 84000}, {132, 93000}};
    for (auto [topic, id] : cases) EXPECT_EQ(gHelpIds[topic], id) << topic;
    int listed = 0;
    for (int32_t id : gHelpIds) listed += id != 0;
    EXPECT_EQ(listed, 90);
}

TEST_F(HelpState, ChildWindowsGiveTheirTopics) {
    struct Case {
        const char* name;
        int trainingType;
        int32_t expected;
    };
    const Case cases[] = {
        {"frmAbfrage", 2, 36},   {"frmAbfrage", 3, 37},     {"frmAbfrage", 5, 38},
        {"frmAbfrage", 7, -1},   {"frmConnect", 1, 40},     {"frmConnect", 4, 41},
        {"frmConnect", 6, 42},   {"frmConnect", 2, -1},     {"frmAskConvert", 0, 17},
        {"frmAvi", 0, 53},       {"frmBreak", 0, 54},       {"frmCalendar", 0, 63},
        {"frmConvert", 0, 18},   {"frmEvaluate", 0, 55},    {"frmExportDB", 0, 79},
        {"frmFilter", 0, 29},    {"frmHallOfFame", 0, 127}, {"frmHint", 0, 0},
        {"frmImportWeb", 0, 80}, {"frmInfoUser", 0, 126},   {"frmMedShow", 0, 52},
        {"frmPrgInfo", 0, 131},  {"frmPrintCard", 0, 70},   {"frmPrintList", 0, 72},
        {"frmStyle", 0, 91},     {"frmTest", 0, 0},         {"frmThanks", 0, 132},
        {"frmTutEnd", 0, 66},    {"frmTutStart", 0, 62},    {"frmTutUnit", 0, 65},
        {"frmUnit", 0, 30},      {"frmSonstwas", 0, 0},     {"", 0, 0},
    };
    const int32_t previous = 77;
    for (const Case& c : cases) {
        CurrentLesson().Opts().SetInt(kOptTrainingType, int16_t(c.trainingType));
        QWidget w;
        EXPECT_EQ(HelpTopicOfChild(Named(w, c.name), previous), c.expected < 0 ? previous : c.expected)
            << c.name << " type " << c.trainingType;
    }
    EXPECT_EQ(HelpTopicOfChild(nullptr, previous), 0);

    // Without the lesson's options to read, a training window keeps the topic before.
    helpStateReaders_->lessonOpts = nullptr;
    CurrentLesson().Opts().SetInt(kOptTrainingType, kTrainingQuery);
    QWidget query;
    EXPECT_EQ(HelpTopicOfChild(Named(query, "frmAbfrage"), previous), previous);
}

TEST_F(HelpState, ChildWindowStateChoosesTheTopic) {
    // Crossword: setting up while the board is hidden, solving while it is shown.
    QWidget cross;
    cross.setObjectName("frmCrossword");
    QWidget* board = new QWidget(&cross);
    board->setObjectName("picCrossword");
    for (auto [type, hidden, topic] : {std::tuple{8, true, 44}, {8, false, 45}, {9, true, 46}, {9, false, 47}}) {
        CurrentLesson().Opts().SetInt(kOptTrainingType, int16_t(type));
        board->setHidden(hidden);
        EXPECT_EQ(HelpTopicOfChild(&cross, 5), topic) << type << hidden;
    }
    CurrentLesson().Opts().SetInt(kOptTrainingType, kTrainingQuery);
    EXPECT_EQ(HelpTopicOfChild(&cross, 5), 5);

    // Memory: the picture choice frame.
    QWidget memo;
    memo.setObjectName("frmMemory");
    QWidget* choice = new QWidget(&memo);
    choice->setObjectName("f3dChooseWmfs");
    EXPECT_EQ(HelpTopicOfChild(&memo, 5), 49);
    choice->hide();
    EXPECT_EQ(HelpTopicOfChild(&memo, 5), 48);

    // Entry editor: the tab shown.
    QWidget edit;
    edit.setObjectName("frmDBEdit");
    auto* tab = new QTabWidget(&edit);
    tab->setObjectName("tabEdit");
    for (int i = 0; i < 4; ++i) tab->addTab(new QWidget, QString::number(i));
    for (auto [index, topic] : {std::pair{0, 93}, {1, 94}, {2, 95}, {3, 5}}) {
        tab->setCurrentIndex(index);
        EXPECT_EQ(HelpTopicOfChild(&edit, 5), topic) << index;
    }

    // Systems editor by the kind it edits.
    QWidget sys;
    sys.setObjectName("frmSys");
    EXPECT_EQ(HelpTopicOfChild(&sys, 5), 118);  // no kind named: learning systems
    sys.setProperty(kSysEditKindProperty, 1);
    EXPECT_EQ(HelpTopicOfChild(&sys, 5), 119);
    sys.setProperty(kSysEditKindProperty, 0);
    EXPECT_EQ(HelpTopicOfChild(&sys, 5), 118);

    // State kept by other subsystems: the topic stays until their reader is set.
    QWidget title, info, text;
    title.setObjectName("frmTitle");
    info.setObjectName("frmFileInfo");
    text.setObjectName("frmTextSave");
    EXPECT_EQ(HelpTopicOfChild(&title, 5), 5);
    EXPECT_EQ(HelpTopicOfChild(&info, 5), 5);
    EXPECT_EQ(HelpTopicOfChild(&text, 5), 5);
    int step = 0, mode = 0;
    bool import = true;
    helpStateReaders_->menuStep = [&] { return step; };
    helpStateReaders_->fileInfoMode = [&] { return mode; };
    helpStateReaders_->textImportMode = [&] { return import; };
    for (auto [s, topic] : {std::pair{0, 26}, {1, 27}, {2, 28}, {3, 26}}) {
        step = s;
        EXPECT_EQ(HelpTopicOfChild(&title, 5), topic) << s;
    }
    for (auto [m, topic] : {std::pair{0, 89}, {1, 90}, {2, 90}, {3, 88}, {-1, 88}}) {
        mode = m;
        EXPECT_EQ(HelpTopicOfChild(&info, 5), topic) << m;
    }
    EXPECT_EQ(HelpTopicOfChild(&text, 5), 78);
    import = false;
    EXPECT_EQ(HelpTopicOfChild(&text, 5), 77);
}

TEST_F(HelpState, DialogsGiveTheirTopics) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},
        {"frmAccount", 129},
        {"frmAskUser", 25},
        {"frmContUnit", 56},
        {"frmDBCat", 98},
        {"frmDBTables", 97},
        {"frmDBTwins", 107},
        {"frmDBView", 96},
        {"frmDict", 125},
        {"frmExamResult", 57},
        {"frmInternet", 130},
        {"frmMedia", 99},
        {"frmMedNotFound", 51},
        {"frmMedShow", 52},
        {"frmNewShortcut", 19},
        {"frmNewUser", 16},
        {"frmOptions", 110},
        {"frmOutSimple", 74},
        {"frmPause", 0},
        {"frmPreview", 75},
        {"frmPrintCardInfo", 71},
        {"frmPrinter", 120},
        {"frmPrintListInfo", 73},
        {"frmSaveAs", 82},
        {"frmSort", 81},
        {"frmTutRemark", 64},
        {"frmUnbekannt", 0},
        {"frmAbfrage", 0},
    };
    QWidget dialog;
    for (auto [name, topic] : cases) EXPECT_EQ(HelpTopicOfDialog(Named(dialog, name)), topic) << name;
    EXPECT_EQ(HelpTopicOfDialog(nullptr), 0);
    Named(dialog, "frmSys")->setProperty(kSysEditKindProperty, 0);
    EXPECT_EQ(HelpTopicOfDialog(&dialog), 118);
    dialog.setProperty(kSysEditKindProperty, 1);
    EXPECT_EQ(HelpTopicOfDialog(&dialog), 119);
}

TEST_F(HelpState, SetDlgHelpTopicSetsContextSkipFlagAndTopic) {
    CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information in this test
    QWidget dlg;
    dlg.setObjectName("frmSort");
    SetDlgHelpTopic(&dlg);
    EXPECT_EQ(gHelpTopic, 81);
    EXPECT_EQ(HelpContextOf(&dlg), 58000);
    EXPECT_TRUE(gSkipActivate);
}

// A dialog's activation books the time of the topic it leaves into the record the
// reader names; without a reader the topic is timed all the same, so the first
// booking after the reader is set covers the whole stay.
TEST_F(HelpState, DialogTopicsBookIntoTheReadersUser) {
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    QWidget sort;
    sort.setObjectName("frmSort");  // topic 81
    QWidget options;
    options.setObjectName("frmOptions");  // topic 110

    SetDlgHelpTopic(&sort);
    TopicClockSeam::Advance(30);
    SetDlgHelpTopic(&options);  // no reader: nothing is booked anywhere
    EXPECT_EQ(session_.User().TopicTime[81], 0);

    helpStateReaders_->topicUser = [this]() -> UserRec& { return session_.User(); };
    TopicClockSeam::Advance(12.5);
    SetDlgHelpTopic(&sort);
    EXPECT_EQ(session_.User().TopicTime[81], 0);
    EXPECT_NEAR(session_.User().TopicTime[110], 1250, 50);
    EXPECT_EQ(session_.User().TopicVisits[110], 1);
}

TEST_F(HelpState, SetHelpTopicTakesTheActiveChildOfTheMainWindow) {
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    CurrentLesson().Opts().SetInt(kOptTrainingType, kTrainingQuery);
    mdiFrame& main = mdiFrame::Default();
    main.show();
    auto* child = new QWidget;
    child->setObjectName("frmAbfrage");
    QMdiSubWindow* sub = main.mdiClient()->addSubWindow(child);
    sub->show();
    main.mdiClient()->setActiveSubWindow(sub);
    QApplication::processEvents();
    ASSERT_EQ(main.mdiClient()->activeSubWindow(), sub);
    SetHelpTopic();
    EXPECT_EQ(gHelpTopic, 37);
    EXPECT_EQ(HelpContextOf(child), 31040);
    main.mdiClient()->removeSubWindow(child);
    delete child;
    delete sub;
    main.hide();
}

TEST_F(HelpState, CountTopicTimeBooksTimeFirstUseAndVisits) {
    // The first call after start books nothing.
    *helpTopic_ = 37;
    TopicClockSeam::Advance(100);
    CountTopicTime(session_.User());
    EXPECT_EQ(session_.User().TopicTime[37], 0);

    // Same topic again: time but no visit. The clock also runs for real between the
    // calls (a few milliseconds on a busy machine), hence the tolerance.
    TopicClockSeam::Advance(12.5);
    CountTopicTime(session_.User());
    EXPECT_NEAR(session_.User().TopicTime[37], 1250, 50);
    const int32_t booked = session_.User().TopicTime[37];
    EXPECT_EQ(session_.User().TopicVisits[37], 0);
    EXPECT_GT(session_.User().TopicFirstUse[37], 0);
    const int32_t firstUse = session_.User().TopicFirstUse[37];

    // Five hours count as three; leaving the topic counts a visit.
    *helpTopic_ = 28;
    TopicClockSeam::Advance(5 * 3600);
    CountTopicTime(session_.User());
    EXPECT_EQ(session_.User().TopicTime[37], booked + 1080000);
    EXPECT_EQ(session_.User().TopicVisits[37], 1);
    EXPECT_EQ(session_.User().TopicFirstUse[37], firstUse);
    EXPECT_EQ(session_.User().TopicTime[28], 0);

    // The time stops growing at 2,000,000,000; the visits at the 16-bit limit.
    session_.User().TopicTime[28] = 2000000000;
    session_.User().TopicVisits[28] = 32767;
    *helpTopic_ = 29;
    TopicClockSeam::Advance(60);
    CountTopicTime(session_.User());
    EXPECT_EQ(session_.User().TopicTime[28], 2000000000);
    EXPECT_EQ(session_.User().TopicVisits[28], 32767);

    // Topic 0 books nothing.
    *helpTopic_ = 0;
    CountTopicTime(session_.User());
    TopicClockSeam::Advance(60);
    *helpTopic_ = 29;
    CountTopicTime(session_.User());
    EXPECT_EQ(session_.User().TopicTime[0], 0);
}
