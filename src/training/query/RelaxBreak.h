#pragma once
// A relaxation break of a query lesson: when a booking is due and the interval
// since the last break has passed, the booking is held back, the training window
// hides behind the break window, break music plays; when the break time is over
// (with "music until the title ends": when a title has ended), or the learner
// ends it, the gong may sound, the training window returns and the held-back
// booking is completed.
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

struct OptTable;

constexpr int32_t Opt_BreakOn = 71040;
constexpr int32_t Opt_BreakGong = 71041;
constexpr int32_t Opt_MusicBreak = 71061;
constexpr int32_t Opt_MusicBreakFinish = 71062;
constexpr int32_t Opt_BreakMin = 74009;
constexpr int32_t Opt_BreakSec = 74010;

// What the training window does around a break.
struct BreakHooks {
    std::function<void()> pauseTimers;                                 // stop the window's timers
    std::function<void()> hideWindow;                                  // hide the training window
    std::function<void()> showWindow;                                  // show it again through the main window
    std::function<void()> resumeTimers;                                // run its timers again (shifts the stamps)
    std::function<void()> redrawBoxes;                                 // draw the box chart again
    std::function<void(int16_t target, bool silent)> completeBooking;  // the held-back booking
};

class RelaxBreak : public QObject {
    Q_OBJECT
public:
    // The break's interval, length, gong and music are the session's training
    // options (sessionOpts); the music after the break is the lesson's (lessonOpts).
    RelaxBreak(const OptTable& sessionOpts, const OptTable& lessonOpts, BreakHooks hooks, QObject* parent = nullptr);

    // The window opened or a break ended: the interval counts from now.
    void MarkBreakEnd();
    // A pause of the lesson: the interval since the last break loses the paused time.
    void ShiftLastBreak(double seconds) { lastBreakMono_ += seconds; }
    // A break is due: breaks are on, not silent, there is work left and more than
    // the set minutes have passed since the last break.
    bool IsDue(bool superlearning, bool silent, bool workLeft) const;
    // Starts a break holding back the booking of target.
    void Start(int16_t target, bool silent);
    bool Running() const { return running_; }
    // One tick of the break timer (every 100 ms while a break runs).
    void tmrBreak_Timer();

    QTimer tmrBreak;

private:
    void End();
    const OptTable& sessionOpts_;
    const OptTable& lessonOpts_;
    BreakHooks hooks_;
    bool running_ = false;
    double startMono_ = 0;
    double lastBreakMono_ = 0;
    int16_t target_ = 0;
    bool silent_ = false;
};
