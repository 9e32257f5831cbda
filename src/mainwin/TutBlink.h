#pragma once
// The blinking of due Tutoriums in the file list: the check of all Tutoriums
// switches the timer on while it found a running Tutorium; every 250 ms the names
// of their files are underlined, steady or blinking by urgency.
#include <cstdint>
#include <memory>

class QTimer;
class VocBrowser;
struct MainState;
struct TutCourse;

constexpr int32_t Opt_TutBlink = 71050;  // Boolean: due Tutoriums blink in the file list

// Whether the underline of a file of the given status is on in the blink phase
// (0 .. 3) at the main window's step: status 0 off, 1 on in phase 0, 2 on in
// phases 0 and 2, 3 always; at step 3 always off.
bool TutBlinkOn(int16_t status, int phase, int16_t step);
// Lets the check of all Tutoriums switch the timer of the main window's blink
// (the start calls it); without the main window there is nothing to blink.
void InstallTutBlink();

// The blink of one browser's file rows, for the statuses of the course's
// Tutoriums and the main window's step and language folder; the main window owns
// it.
class TutBlink {
public:
    TutBlink(VocBrowser& browser, const TutCourse& course, const MainState& state);
    ~TutBlink();
    TutBlink(const TutBlink&) = delete;
    TutBlink& operator=(const TutBlink&) = delete;
    // Starts or stops the timer.
    void Switch(bool on);
    // One tick of the timer: the next phase, then the rows of the list.
    void Tick();
    int Phase() const { return phase_; }
    bool Running() const;

private:
    VocBrowser& browser_;
    const TutCourse& course_;
    const MainState& state_;
    int phase_ = 0;
    std::unique_ptr<QTimer> timer_;
};
