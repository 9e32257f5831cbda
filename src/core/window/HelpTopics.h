#pragma once
// The current help topic (0 to 132, 0 none): it names the user's present
// situation, chooses the short information shown and the page of the help file
// that F1 opens. Whenever a child window of the main window or a dialog becomes
// active, the topic is set from the window and its state, the window's help
// context is set, the time spent on the previous topic is booked into the user's
// statistics and the short information of the new topic is offered.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;
struct OptTable;
struct UserRec;

constexpr int kHelpTopicMax = 132;

// The current topic.
extern int32_t gHelpTopic;
// The help context number of each topic 0..132 (0: no page), a fixed table.
extern const std::array<int32_t, kHelpTopicMax + 1> gHelpIds;

// State that chooses a topic but is kept by other subsystems: the main window's
// step (title window), the file-settings window's mode and the text-file window's
// import flag. Each owner sets its reader at start; while a reader is missing the
// window's topic stays the one chosen before.
// topicUser names the record that the time on each topic is booked into (the
// signed-in user's, set at start); while it is missing the topic is timed but the
// time is booked nowhere.
// lessonOpts names the option table of the program's lesson, whose training type
// chooses the topic of a training window; while it is missing that topic stays
// the one chosen before. userOpts names the session's option table, whose window
// options hold the switch and the counters of the short information (ShowShortInfo).
struct HelpStateReaders {
    std::function<int()> menuStep;
    std::function<int()> fileInfoMode;
    std::function<bool()> textImportMode;
    std::function<UserRec&()> topicUser;
    std::function<const OptTable&()> lessonOpts;
    std::function<OptTable&()> userOpts;
};
extern HelpStateReaders gHelpStateReaders;

// The property of the systems editor that holds the kind it edits (0 learning
// systems, 1 tutor systems); its help topic follows it.
constexpr const char* kSysEditKindProperty = "SysEditKind";

// The topic of a child window of the main window by its name and state; previous
// is returned where the state has none of the listed values.
int32_t HelpTopicOfChild(const QWidget* child, int32_t previous);
// The topic of a dialog by its name and state (0 for names without one).
int32_t HelpTopicOfDialog(const QWidget* dialog);

// topic 0: sets the topic from the main window's active child window (0 when
// there is none); another topic is set as it is. Sets the window's help context,
// books the time into the record of gHelpStateReaders.topicUser (CountTopicTime)
// and offers the short information. Called in a window's activation.
void SetHelpTopic(int32_t topic = 0);
// Sets the topic from a dialog's name, its help context, books the time, sets
// gSkipActivate and offers the short information. Called last in a dialog's activation.
void SetDlgHelpTopic(QWidget* window);
// Books the time since the last call against the topic current then (at most
// three hours a stretch) into the user's topic statistics, and starts timing
// gHelpTopic.
void CountTopicTime(UserRec& user);

// The help context number a window carries (its "HelpContextID"); 0 when none.
int32_t HelpContextOf(const QWidget* window);

namespace TopicClockSeam {
// Tests only: forget the previous topic and stamp, as at program start.
void Reset();
// Tests only: let the clock run this many seconds further.
void Advance(double seconds);
}  // namespace TopicClockSeam
