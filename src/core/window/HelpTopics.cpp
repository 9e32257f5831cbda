#include "core/window/HelpTopics.h"

#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <cmath>

int32_t gHelpTopic = 0;
HelpStateReaders gHelpStateReaders;

namespace {

constexpr int32_t kOptTrainingType = 22002;

struct TopicId {
    int topic;
    int32_t id;
};

constexpr TopicId kHelpIds[] = {
    {1, 1000},    {2, 2000},    {3, 3000},    {4, 3100},    {5, 3200},    {6, 3300},    {7, 3400},    {8, 3500},
    {9, 3600},    {10, 3700},   {11, 4000},   {12, 5000},   {15, 11000},  {16, 12000},  {17, 13000},  {18, 14000},
    {19, 15000},  {25, 21000},  {26, 22000},  {27, 22100},  {28, 22200},  {29, 23000},  {30, 24000},  {35, 31000},
    {36, 31020},  {37, 31040},  {38, 31060},  {39, 31100},  {40, 31120},  {41, 31140},  {42, 31160},  {43, 31200},
    {44, 31220},  {45, 31230},  {46, 31240},  {47, 31250},  {48, 31300},  {49, 31320},  {51, 32000},  {52, 33000},
    {53, 34000},  {54, 35000},  {55, 36000},  {56, 37000},  {57, 38000},  {62, 41000},  {63, 42000},  {64, 43000},
    {65, 44000},  {66, 45000},  {70, 51100},  {71, 51200},  {72, 52100},  {73, 52200},  {74, 53000},  {75, 54000},
    {76, 55000},  {77, 55100},  {78, 55200},  {79, 56000},  {80, 57000},  {81, 58000},  {82, 59000},  {83, 59500},
    {88, 61000},  {89, 61100},  {90, 61200},  {91, 62000},  {92, 63000},  {93, 63100},  {94, 63200},  {95, 63300},
    {96, 64000},  {97, 65000},  {98, 66000},  {99, 67000},  {106, 68000}, {110, 71000}, {117, 72000}, {118, 72100},
    {119, 72200}, {120, 73000}, {125, 81000}, {126, 82000}, {127, 83000}, {128, 84000}, {129, 85000}, {130, 91000},
    {131, 92000}, {132, 93000},
};

constexpr std::array<int32_t, kHelpTopicMax + 1> HelpIdsByTopic() {
    std::array<int32_t, kHelpTopicMax + 1> ids{};
    for (const TopicId& t : kHelpIds) ids[size_t(t.topic)] = t.id;
    return ids;
}

struct NameTopic {
    const char* name;
    int32_t topic;
};

// Child windows whose topic does not depend on their state.
const NameTopic kChildTopics[] = {
    {"frmAskConvert", 17}, {"frmAvi", 53},       {"frmBreak", 54},   {"frmCalendar", 63},    {"frmConvert", 18},
    {"frmEvaluate", 55},   {"frmExportDB", 79},  {"frmFilter", 29},  {"frmHallOfFame", 127}, {"frmHint", 0},
    {"frmImportWeb", 80},  {"frmInfoUser", 126}, {"frmMedShow", 52}, {"frmPrgInfo", 131},    {"frmPrintCard", 70},
    {"frmPrintList", 72},  {"frmStyle", 91},     {"frmTest", 0},     {"frmThanks", 132},     {"frmTutEnd", 66},
    {"frmTutStart", 62},   {"frmTutUnit", 65},   {"frmUnit", 30},
};

const NameTopic kDialogTopics[] = {
    {"frmAccount", 129},   {"frmAskUser", 25},       {"frmContUnit", 56}, {"frmDBCat", 98},
    {"frmDBTables", 97},   {"frmDBTwins", 107},      {"frmDBView", 96},   {"frmDict", 125},
    {"frmExamResult", 57}, {"frmInternet", 130},     {"frmMedia", 99},    {"frmMedNotFound", 51},
    {"frmMedShow", 52},    {"frmNewShortcut", 19},   {"frmNewUser", 16},  {"frmOptions", 110},
    {"frmOutSimple", 74},  {"frmPause", 0},          {"frmPreview", 75},  {"frmPrintCardInfo", 71},
    {"frmPrinter", 120},   {"frmPrintListInfo", 73}, {"frmSaveAs", 82},   {"frmSort", 81},
    {"frmTutRemark", 64},
};

int32_t ByType(int type, std::initializer_list<std::pair<int, int32_t>> table, int32_t previous) {
    for (const auto& [t, topic] : table)
        if (t == type) return topic;
    return previous;
}

// True while the named control of the window is shown (not hidden by the window).
bool ControlShown(const QWidget* window, const char* name) {
    const QWidget* w = window->findChild<QWidget*>(QLatin1String(name));
    return w && !w->isHidden();
}

// The systems editor's topic by the kind it edits (learning systems when the
// window names none).
int32_t SysKindTopic(const QWidget* window) { return window->property(kSysEditKindProperty).toInt() == 1 ? 119 : 118; }

QWidget* ActiveChild() {
    if (!MainWindow()) return nullptr;
    QMdiSubWindow* sub = MainClientArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void SetHelpContext(QWidget* window, int32_t topic) {
    if (window) window->setProperty("HelpContextID", gHelpIds[topic]);
}

// The clock of CountTopicTime: monotonic, so that a change of the system time
// books no time and no negative time.
struct TopicClock {
    int32_t previousTopic = 0;
    bool started = false;
    QElapsedTimer timer;
    double lastSeconds = 0;
    double offset = 0;  // added by tests
    double Now() {
        if (!timer.isValid()) timer.start();
        return timer.nsecsElapsed() / 1e9 + offset;
    }
};
TopicClock gClock;

// Starts timing gHelpTopic at now (seconds of gClock).
void RestartTopicClock(double now) {
    gClock.previousTopic = gHelpTopic;
    gClock.lastSeconds = now;
    gClock.started = true;
}

}  // namespace

constinit const std::array<int32_t, kHelpTopicMax + 1> gHelpIds = HelpIdsByTopic();

int32_t HelpTopicOfChild(const QWidget* child, int32_t previous) {
    if (!child) return 0;
    const QString name = child->objectName();
    const int type = gHelpStateReaders.lessonOpts ? gHelpStateReaders.lessonOpts().Int(kOptTrainingType) : 0;
    if (name == QLatin1String("frmAbfrage")) return ByType(type, {{2, 36}, {3, 37}, {5, 38}}, previous);
    if (name == QLatin1String("frmConnect")) return ByType(type, {{1, 40}, {4, 41}, {6, 42}}, previous);
    if (name == QLatin1String("frmCrossword")) {
        const bool solving = ControlShown(child, "picCrossword");
        return ByType(type, {{8, solving ? 45 : 44}, {9, solving ? 47 : 46}}, previous);
    }
    if (name == QLatin1String("frmDBEdit")) {
        const auto* tab = child->findChild<const QTabWidget*>(QStringLiteral("tabEdit"));
        return tab ? ByType(tab->currentIndex(), {{0, 93}, {1, 94}, {2, 95}}, previous) : previous;
    }
    if (name == QLatin1String("frmFileInfo")) {
        if (!gHelpStateReaders.fileInfoMode) return previous;
        const int mode = gHelpStateReaders.fileInfoMode();
        return mode == 0 ? 89 : (mode == 1 || mode == 2) ? 90 : 88;
    }
    if (name == QLatin1String("frmMemory")) return ControlShown(child, "f3dChooseWmfs") ? 49 : 48;
    if (name == QLatin1String("frmSys")) return SysKindTopic(child);
    if (name == QLatin1String("frmTextSave")) {
        if (!gHelpStateReaders.textImportMode) return previous;
        return gHelpStateReaders.textImportMode() ? 78 : 77;
    }
    if (name == QLatin1String("frmTitle")) {
        if (!gHelpStateReaders.menuStep) return previous;
        const int step = gHelpStateReaders.menuStep();
        return step == 1 ? 27 : step == 2 ? 28 : 26;
    }
    for (const NameTopic& t : kChildTopics)
        if (name == QLatin1String(t.name)) return t.topic;
    return 0;
}

int32_t HelpTopicOfDialog(const QWidget* dialog) {
    if (!dialog) return 0;
    const QString name = dialog->objectName();
    if (name == QLatin1String("frmSys")) return SysKindTopic(dialog);
    for (const NameTopic& t : kDialogTopics)
        if (name == QLatin1String(t.name)) return t.topic;
    return 0;
}

namespace {

// Books the time into the record the reader names (CountTopicTime); without a
// reader nothing is booked and the clock starts timing the new topic all the same.
void RunTopicClock(const std::function<UserRec&()>& topicUser) {
    if (topicUser) {
        CountTopicTime(topicUser());
    } else {
        RestartTopicClock(gClock.Now());
    }
}

}  // namespace

void SetHelpTopic(int32_t topic) {
    QWidget* child = ActiveChild();
    if (topic == 0) {
        topic = HelpTopicOfChild(child, gHelpTopic);
    } else if (topic < 0 || topic > kHelpTopicMax) {
        topic = 0;
    }
    SetHelpContext(child ? child : (MainWindow()), topic);
    gHelpTopic = topic;
    RunTopicClock(gHelpStateReaders.topicUser);
    ShowShortInfo(true);
}

void SetDlgHelpTopic(QWidget* window) {
    const int32_t topic = HelpTopicOfDialog(window);
    SetHelpContext(window, topic);
    gHelpTopic = topic;
    RunTopicClock(gHelpStateReaders.topicUser);
    gSkipActivate = true;
    ShowShortInfo(true);
}

void CountTopicTime(UserRec& user) {
    const double now = gClock.Now();
    const int32_t p = gClock.previousTopic;
    if (p >= 1 && p <= kHelpTopicMax && gClock.started) {
        double s = now - gClock.lastSeconds;
        s = s < 0 ? 0 : (s > 10800 ? 10800 : s);
        if (user.TopicTime[p] < 2000000000) user.TopicTime[p] += int32_t(std::nearbyint(s * 100));
        if (user.TopicFirstUse[p] == 0) user.TopicFirstUse[p] = int32_t(std::nearbyint(NowDayNumber() * 8640));
        // The visit count is 16 bits wide: it stops at its largest value.
        if (gHelpTopic != p && user.TopicVisits[p] < INT16_MAX) user.TopicVisits[p] += 1;
    }
    RestartTopicClock(now);
}

int32_t HelpContextOf(const QWidget* window) { return window ? window->property("HelpContextID").toInt() : 0; }

namespace TopicClockSeam {
void Reset() {
    gClock.previousTopic = 0;
    gClock.started = false;
}
void Advance(double seconds) { gClock.offset += seconds; }
}  // namespace TopicClockSeam
