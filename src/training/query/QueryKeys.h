#pragma once
// Keyboard commands of the query window. The 18 command keys are training
// options stored as Windows virtual-key codes with shift states (1 Shift, 2 Ctrl,
// 4 Alt); QueryKeyCode turns a key event into such a code by the key's place on
// the keyboard, so that Shift+1 is code 49 on any layout. KeyCommand decides what
// a key does; the window carries it out on its buttons.
#include <array>
#include <cstdint>

class QKeyEvent;
struct GapTable;
struct OptTable;

constexpr int kQueryCommandKeys = 18;

// The key code of a key event: the digit row as 48 to 57 also with Shift (where
// the layout gives "!" or "="), otherwise as KeyCodeOf; 0 for a key without one.
int16_t QueryKeyCode(const QKeyEvent& event);

// What the window knows when a key comes.
struct KeyContext {
    bool superlearning = false;  // WindowMode 2
    bool judgeByKey = false;     // JudgeByKey: judging allowed (solution shown or skipped) and the focus on the text
    int32_t boxCount = 0;        // query boxes n of the lesson's learning system
    bool recordUsable = false;   // cmdRecord visible and enabled
    // Command keys and shift states, index 1..18 (Opt_CmdKey1.., Opt_CmdShift1..).
    std::array<int16_t, kQueryCommandKeys + 1> keys{};
    std::array<int16_t, kQueryCommandKeys + 1> shifts{};
};

// The command keys of the session's training options.
void LoadCommandKeys(const OptTable& sessionOpts, KeyContext& context);
// Judging by key is allowed: the solution may be skipped (a session's training
// option) or is shown, and the focus is on the entry text rather than in the
// answer box.
bool JudgeByKey(const OptTable& sessionOpts, bool solutionShown, bool focusOnText);

struct KeyOutcome {
    int16_t record = 0;   // 1 start the recording, -1 stop it
    int16_t command = 0;  // 1..18: run that command's button (when usable)
    int32_t box = -1;     // 0..n + 1: put the entry into that box (PutIntoBox)
    bool solve = false;   // Enter: run "Lösung" when usable
    int16_t tab = 0;      // 1 Tab, -1 Shift+Tab: move the focus to TabTarget
};

// Decides what a key does, in the order: recording key (also on key up), command
// table (the lowest command wins; a judging command only when judging by key is
// allowed), box keys Shift+48..49+n, Enter, Tab. A key that is taken gets the
// code 0, also when its command cannot run. recordKeyHeld is the window's flag.
KeyOutcome KeyCommand(int16_t& keyCode, int16_t shift, bool keyDown, const KeyContext& context, bool& recordKeyHeld,
                      bool hasGaps);

// The gap Tab (forward) or Shift+Tab moves the focus to: the next active gap of
// the entry from the focused gap, wrapping round; without a focused gap from
// before the first gap, ending at the last gap (Tab) or the first (Shift+Tab).
int32_t TabTarget(const GapTable& gaps, int32_t focusGap, bool backward);

// The judgement button the check suggests: -1 Wrong, 1 Right, 0 none.
// ratingRight: the rating row's Tag is "Right"; entryJudgement from CalcTMFate.
// focusAnswerBox receives whether the window then gives the answer box the focus
// (SetInputFocus with True).
int16_t SuggestJudgement(bool solutionShown, bool gapFocused, bool selfJudged, bool ratingRight, int16_t entryJudgement,
                         bool& focusAnswerBox);
